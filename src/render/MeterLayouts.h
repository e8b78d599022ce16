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

// The arc of a round meter spanning a number of degrees, centred on the top of the circle,
// in 1080 units a turn: the end is pulled back by 3 where it would meet the start. The
// drawing sets keep an end above 1080 less 1080 (a half circle ends at 1080); the legacy
// set keeps both ends modulo 1080 (a half circle ends at 0).
struct MeterArc {
    int32_t start = 0;
    int32_t end = 0;

    explicit MeterArc(int32_t spanDegrees, bool moduloEnds = false);
};

namespace RasterQ300 {
void VuLayout(const VuLayoutInput& input, LayoutBox& window, uint32_t& font);
// As the colour set's, with the bottom cut to the display's last row; false when the
// centre or the box leaves the display.
bool MeterLayout(int32_t x, int32_t y, int32_t r, int32_t spanDegrees, LayoutBox& box, uint32_t& font);
} // namespace RasterQ300

namespace RasterQ700 {
void VuLayout(const VuLayoutInput& input, LayoutBox& window, uint32_t& font);
// The box of a round meter whose circle has its top left corner at (x, y), and the label
// font its diameter picks. Always succeeds.
bool MeterLayout(int32_t x, int32_t y, int32_t r, int32_t spanDegrees, LayoutBox& box, uint32_t& font);
// The outline of a round meter about (cx, cy) as the colour preview measures it: the box
// of the dial, with a frame 4 pixels wider on three sides and 7 below; and the label font
// its diameter picks.
void MeterOutline(int32_t cx, int32_t cy, int32_t r, int32_t spanDegrees, bool framed, LayoutBox& box,
                  uint32_t& font);
} // namespace RasterQ700

namespace LegacyRasterRenderer {
// The needle window of a VU meter in (x1, y1)-(x2, y2), labels in the 5 x 5 font kind.
void VuLayout(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t& wx1, int32_t& wy1, int32_t& wx2, int32_t& wy2,
              bool framed, double minimum, double maximum);
// The box of a round meter about (cx, cy), 4 pixels wider each way with a frame.
void MeterLayout(int32_t cx, int32_t cy, int32_t r, int32_t spanDegrees, bool framed, int32_t& x1, int32_t& y1,
                 int32_t& x2, int32_t& y2);
} // namespace LegacyRasterRenderer

} // namespace td
