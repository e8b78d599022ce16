#pragma once
// The bar graphs and slides of both drawing sets: the frame, the scale with its base lines
// and, for slides, the track and the knob at the minimum end. The bar's value and the
// knob's position are the terminal's; the preview shows the empty bar and the knob at the
// start. The boxes come from BarLayout and SlideLayout (render/BarSlideLayouts.h).

#include "render/BarSlideLayouts.h"

#include <cstdint>

namespace td {

// What a bar's drawing needs: the object box, the bar area and font of its layout, the
// scale and (colour set only) the colours.
struct BarDrawing {
    LayoutBox box {};
    // The bar area's outline is drawn.
    bool outline = false;
    bool showScale = false;
    // 0 none; the colour set draws 1 raised and 2 sunken, the two-colour set any non-zero
    // style alike.
    int32_t frame = 0;
    float min = 0;
    float max = 0;
    float tickStep = 0;
    float labelStep = 0;
    // 0 up, 1 down, 2 right, 3 left; 4 and above have no scale.
    int32_t kind = 0;
    LayoutBox bar {};
    uint32_t font = 0;
    uint32_t objectColour = 0;
    uint32_t scaleColour = 0;
};

// What a slide's drawing needs: the object box, the track and font of its layout, the
// scale and (colour set only) the colours.
struct SlideDrawing {
    LayoutBox box {};
    LayoutBox track {};
    uint32_t font = 0;
    float min = 0;
    float max = 0;
    float tickStep = 0;
    float labelStep = 0;
    bool horizontal = false;
    int32_t frame = 0;
    // The slot and the knob are drawn.
    bool knob = false;
    uint32_t objectColour = 0;
    uint32_t scaleColour = 0;
    uint32_t knobColour = 0;
};

namespace RasterQ300 {
void DrawBar(const BarDrawing& bar);
void DrawSlide(const SlideDrawing& slide);
// The knob of a horizontal slide in (a, b)-(c, d): a cleared double frame with a grip line
// from the top to the middle; the vertical knob turned by a quarter.
void DrawSlideKnobH(int32_t a, int32_t b, int32_t c, int32_t d);
void DrawSlideKnobV(int32_t a, int32_t b, int32_t c, int32_t d);
} // namespace RasterQ300

namespace RasterQ700 {
void DrawBar(const BarDrawing& bar);
void DrawSlide(const SlideDrawing& slide);
// The same knobs as a filled bevel of width 2 in the colour; the grip line in colour 8 on
// a knob of colour 0, else in colour 0.
void DrawSlideKnobH(int32_t a, int32_t b, int32_t c, int32_t d, uint32_t colour, bool raised);
void DrawSlideKnobV(int32_t a, int32_t b, int32_t c, int32_t d, uint32_t colour, bool raised);
} // namespace RasterQ700

} // namespace td
