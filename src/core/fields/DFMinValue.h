#pragma once
// The lowest value of a scale or an entry.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFMinValue : public DDouble {
public:
    using DDouble::DDouble;

    const char* GetKeyword() const override { return "MinValue"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::MinValue || DDouble::IsFieldKind(kind);
    }
};

} // namespace td
