#pragma once
// The base of the static strings and characters: the fixed text of a text block or an
// alarm.

#include "objects/text/DTxObject.h"

namespace td {

class DTxStaticText : public DTxObject {
public:
    using DTxObject::DTxObject;

    bool IsStaticText() const override { return true; }

    // A character a static text may hold: the line-break character, or a code of 32 or
    // more taken as an unsigned byte.
    bool IsValidTextChar(char c) const
    {
        return c == GetLineBreakChar() || static_cast<unsigned char>(c) >= 32;
    }

protected:
    // The failed check of an invalid character: 1043 with the character's code and its
    // cell counted from 1; under the project test the object is reported. False.
    bool FailInvalidChar(char c, int32_t row, int32_t col);
};

} // namespace td
