#pragma once
// The number of decimals a value is shown with.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFDecimal : public DUnsigned {
public:
    using DUnsigned::DUnsigned;

    const char* GetKeyword() const override { return "Decimals"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Decimal || DUnsigned::IsFieldKind(kind);
    }
};

} // namespace td
