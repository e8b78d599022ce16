#pragma once
// The text compares and the copy of the alarm synchronisation with the tag server: whether
// two alarm texts or two group names differ, and a new alarm group taking an alarm's group
// name.

#include "core/DDataField.h"
#include "objects/lists/DMultiLangString.h"

namespace td {

// The stored texts differ, byte by byte and in letter case; no code page conversion.
inline bool operator!=(const DString& a, const DString& b)
{
    return a.Get() != b.Get();
}

// The current-language texts differ, byte by byte and in letter case; a reference to a
// library text that is gone reads "Text deleted".
inline bool operator!=(const DMultiLangString& a, const DMultiLangString& b)
{
    return !a.IsEqualText(b.GetCurrentText());
}

// The field takes the other's current-language text (operator= of a text).
inline void SetTextFrom(DMultiLangString& field, const DMultiLangString& other)
{
    field = other.GetCurrentText();
}

} // namespace td
