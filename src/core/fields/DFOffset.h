#pragma once
// The offset added to a scaled controller value.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFOffset : public DDouble {
public:
    using DDouble::DDouble;

    const char* GetKeyword() const override { return "Offset"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Offset || DDouble::IsFieldKind(kind);
    }
};

} // namespace td
