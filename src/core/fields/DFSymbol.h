#pragma once
// The name of a symbol of the project.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFSymbol : public DString {
public:
    using DString::DString;

    const char* GetKeyword() const override { return "Symbol"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Symbol || DString::IsFieldKind(kind);
    }
};

} // namespace td
