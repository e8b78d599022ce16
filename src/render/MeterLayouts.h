#pragma once
// The layouts of the needle instruments in the drawing sets of the firmware-style
// renderer: the window a VU meter's needle swings in, with the largest label font whose
// labels do not overlap, and the box a round meter's dial covers.

#include "render/BarSlideLayouts.h"

#include <cstdint>

namespace td {

// What a VU meter's layout needs.
struct VuLayoutInput {
    LayoutBox box;
    bool frame = false;
    float min = 0;
    float max = 0;
    float labelStep = 0;
};

// 15/17 of a width in single precision, truncated: the radius of a VU meter's arc.
int32_t VuRadius(int32_t a, int32_t b);

namespace RasterQ700 {
void VuLayout(const VuLayoutInput& input, LayoutBox& window, uint32_t& font);
} // namespace RasterQ700

namespace LegacyRasterRenderer {
// The needle window of a VU meter in (x1, y1)-(x2, y2), labels in the 5 x 5 font kind.
void VuLayout(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t& wx1, int32_t& wy1, int32_t& wx2, int32_t& wy2,
              bool framed, double minimum, double maximum);
} // namespace LegacyRasterRenderer

} // namespace td
