#pragma once
// The step between the labelled divisions of a scale.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFScaleDiv : public DDouble {
public:
    using DDouble::DDouble;

    const char* GetKeyword() const override { return "ScaleDiv"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::ScaleDiv || DDouble::IsFieldKind(kind);
    }
};

} // namespace td
