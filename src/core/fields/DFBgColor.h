/*
 * A colour field with its own keyword and kind that also answers to DFColor's kinds; its inherited
 * Clone returns a plain DFColor.
 */
#pragma once
// A background colour index.

#include "core/fields/DFColor.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFBgColor : public DFColor {
public:
    using DFColor::DFColor;

    const char* GetKeyword() const override { return "BgColor"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::BgColor || DFColor::IsFieldKind(kind);
    }
};

} // namespace td
