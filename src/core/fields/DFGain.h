#pragma once
// The factor a controller value is scaled by for display.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFGain : public DDouble {
public:
    using DDouble::DDouble;

    const char* GetKeyword() const override { return "Gain"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Gain || DDouble::IsFieldKind(kind);
    }
};

} // namespace td
