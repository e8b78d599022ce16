#pragma once
// The value scales of the oldest generation's analog previews: minor and major ticks along
// an axis and labels at the major ticks, in integers or in single-precision numbers.

#include <cstdint>

namespace td::LegacyRasterRenderer {

// Orientations: 0 vertical growing upwards from y2, 1 vertical growing downwards from y1,
// 2 horizontal growing right from x1 and 3 left from x2 (ticks and labels above y1), 4
// horizontal from x1 with ticks and labels below y1 (integer scales only).
template <class Number>
struct Scale {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    Number minimum = 0;
    Number maximum = 0;
    Number minorStep = 0;
    Number majorStep = 0;
    uint8_t orientation = 0;
    // Vertical scales: 0 ticks and labels on the left, 1 on the right.
    uint8_t labelSide = 0;
    // The first major tick gets no label.
    bool skipFirst = false;
    uint32_t kind = 0;
};

// Draws the scale and returns the greatest label length drawn. A step whose count is
// negative, no number or more than any axis has pixels draws none of its ticks.
int32_t DrawIntScale(const Scale<int32_t>& scale);
// The same with "%g" labels and the last tick exactly at the end of the axis.
int32_t DrawFloatScale(const Scale<float>& scale);

} // namespace td::LegacyRasterRenderer
