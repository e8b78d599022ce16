#pragma once
// The layouts of bars and slides in both drawing sets of the firmware-style renderer: the
// object's box shrunk to the bar or the slide's track, with the largest scale label font
// (from the one the box's size picks down to kind 0) whose labels do not overlap.

#include <cstdint>

namespace td {

// A box, as corners inclusive of their pixels.
struct LayoutBox {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;

    bool operator==(const LayoutBox&) const = default;
};

// What a bar's layout needs: kind 0 grows up, 1 down, 2 right, 3 left; 4 and above have
// no scale and keep the box. reserve keeps room for the indicator marks.
struct BarLayoutInput {
    LayoutBox box;
    bool showScale = false;
    bool frame = false;
    float min = 0;
    float max = 0;
    float labelStep = 0;
    int32_t kind = 0;
    bool reserve = false;
};

// What a slide's layout needs.
struct SlideLayoutInput {
    LayoutBox box;
    float min = 0;
    float max = 0;
    bool horizontal = false;
    float labelStep = 0;
    bool frame = false;
};

namespace RasterQ300 {
void BarLayout(const BarLayoutInput& input, LayoutBox& bar, uint32_t& font);
void SlideLayout(const SlideLayoutInput& input, LayoutBox& track, uint32_t& font);
} // namespace RasterQ300

namespace RasterQ700 {
void BarLayout(const BarLayoutInput& input, LayoutBox& bar, uint32_t& font);
void SlideLayout(const SlideLayoutInput& input, LayoutBox& track, uint32_t& font);
} // namespace RasterQ700

} // namespace td
