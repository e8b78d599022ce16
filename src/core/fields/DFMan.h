#pragma once
// Whether the operator may enter the value by hand.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFMan : public DBoolean {
public:
    using DBoolean::DBoolean;

    const char* GetKeyword() const override { return "Man"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Man || DBoolean::IsFieldKind(kind);
    }
};

} // namespace td
