#pragma once
// The drawing context of the emulated terminal screen that graphic objects draw onto. A
// paint (render/RasterPaintScope.h) implements it and makes it current
// (core/DrawingState.h) with its screen; without a current context nothing is drawn.

#include "objects/lists/Dib.h"

#include <cstdint>

namespace td {

class TerminalDC {
public:
    virtual ~TerminalDC() = default;

    // Copies a w x h bitmap of 8 bits per pixel with its top-left corner at (x, y), index
    // by index, leaving the screen's pixel wherever the bitmap holds the transparent index
    // (-1: none); nothing when the rectangle leaves the display.
    virtual void BlitDib(int32_t x, int32_t y, int32_t w, int32_t h, const DibBytes& dib, int32_t transparent) = 0;
};

// The context being painted, or null.
TerminalDC* GetCurrentTerminalDC();

} // namespace td
