/*
 * Gives a colour field its own keyword and kind while it still answers to the kinds DFColor
 * accepts.
 */
#pragma once
// A text colour index.

#include "core/fields/DFColor.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFTextColor : public DFColor {
public:
    using DFColor::DFColor;

    const char* GetKeyword() const override { return "TextColor"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::TextColor || DFColor::IsFieldKind(kind);
    }
};

} // namespace td
