#pragma once
// The colour index of a scale's marks and labels.

#include "core/fields/DFColor.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFScaleColor : public DFColor {
public:
    using DFColor::DFColor;
    const char* GetKeyword() const override { return "ScaleColor"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::ScaleColor || DFColor::IsFieldKind(kind);
    }
};

} // namespace td
