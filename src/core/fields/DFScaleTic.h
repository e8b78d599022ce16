#pragma once
// The step between the tick marks of a scale.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFScaleTic : public DDouble {
public:
    using DDouble::DDouble;

    const char* GetKeyword() const override { return "ScaleTic"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::ScaleTic || DDouble::IsFieldKind(kind);
    }
};

} // namespace td
