#pragma once
// The layouts of trends: the object's box shrunk to the curve area, leaving room for the
// value scale labels on the chosen sides, half a time label at each end and the time
// labels below, with the largest label font (from the one the box's height picks) whose
// value labels do not overlap.

#include "render/BarSlideLayouts.h"

#include <cstdint>

namespace td {

// sides: 1 left, 2 right, 3 both, 0 none. shortTime: the time labels have no seconds (5
// characters, else 8). reserve: a touch terminal's 31 rows below the curve area for the
// trend's buttons.
struct TrendLayoutInput {
    LayoutBox box;
    float min = 0;
    float max = 0;
    float labelStep = 0;
    int32_t sides = 0;
    bool shortTime = false;
    bool frame = false;
    bool reserve = false;
};

// The first colour models' layout: one label row below the curve area.
void LayoutTrendCurveArea(const TrendLayoutInput& input, LayoutBox& area, uint32_t& font);

namespace RasterQ300 {
// One label row; the monochrome set keeps no room for buttons.
void TrendLayout(const TrendLayoutInput& input, LayoutBox& area, uint32_t& font);
} // namespace RasterQ300

namespace RasterQ700 {
// Two label rows (time and date).
void TrendLayout(const TrendLayoutInput& input, LayoutBox& area, uint32_t& font);
} // namespace RasterQ700

} // namespace td
