#pragma once
// A desktop colour kept as the text "red,green,blue" in decimal.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

#include <cstdint>

namespace td {

class DFRgb : public DString {
public:
    DFRgb() : DString("0,0,0") {}

    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Rgb || DString::IsFieldKind(kind);
    }

    // The colour value: red in the low byte, then green, then blue. Numbers that do not
    // parse count as 0.
    uint32_t GetRgb() const;
    void SetRgb(uint32_t color);
};

} // namespace td
