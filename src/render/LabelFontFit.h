#pragma once
// The label font search of the scale layouts of both drawing sets: from the font kind an
// object's size picks, one kind smaller at a time while the labels do not fit, down to
// kind 0.

#include "render/FontForSize.h"

#include <cstdint>

namespace td {

// A drawing set's cell of a font kind.
using CellOf = void (*)(uint32_t, int32_t&, int32_t&);

// layout(cw, ch) lays the object out for the cell and answers whether the labels still
// overlap; font ends as the kind of the last layout.
template <class Layout>
void FitLabelFont(int32_t size, CellOf cellOf, uint32_t& font, Layout layout)
{
    font = FontForSize(size);
    for (;;) {
        int32_t cw = 0;
        int32_t ch = 0;
        cellOf(font, cw, ch);
        if (!layout(cw, ch) || font == 0)
            return;
        --font;
    }
}

} // namespace td
