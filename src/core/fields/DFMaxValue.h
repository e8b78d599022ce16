#pragma once
// The highest value of a scale or an entry.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFMaxValue : public DDouble {
public:
    using DDouble::DDouble;

    const char* GetKeyword() const override { return "MaxValue"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::MaxValue || DDouble::IsFieldKind(kind);
    }
};

} // namespace td
