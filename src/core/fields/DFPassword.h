/*
 * Gives a string field its own keyword and field kind; how the text is held and written comes from
 * DString.
 */
#pragma once
// A password text.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFPassword : public DString {
public:
    using DString::DString;

    const char* GetKeyword() const override { return "Password"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Password || DString::IsFieldKind(kind);
    }
};

} // namespace td
