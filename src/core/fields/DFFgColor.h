/*
 * Adds a separate keyword and kind to DFColor, so code asking for either kind finds it; the rest
 * is inherited.
 */
#pragma once
// A foreground colour index.

#include "core/fields/DFColor.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFFgColor : public DFColor {
public:
    using DFColor::DFColor;

    const char* GetKeyword() const override { return "FgColor"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::FgColor || DFColor::IsFieldKind(kind);
    }
};

} // namespace td
