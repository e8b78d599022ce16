#pragma once
// The needle instruments of both drawing sets: the round meter (an arc of any span with
// its scale, the colour set's zone band and a tapered needle) and the VU meter (a 68
// degree arc seen through a window, its needle pivoting below it). The needle rests at
// the scale's minimum. The boxes come from MeterLayout and VuLayout
// (render/MeterLayouts.h); angles are in 1080 units a turn, 810 straight up.

#include "render/BarSlideLayouts.h"

#include <cstdint>
#include <string_view>

namespace td {

// What a round meter's drawing needs; the colours, zones and needle mode count only in
// the colour set.
struct MeterDrawing {
    int32_t cx = 0;
    int32_t cy = 0;
    LayoutBox box {};
    int32_t r = 0;
    int32_t spanDegrees = 0;
    float min = 0;
    float max = 0;
    float tickStep = 0;
    float labelStep = 0;
    int32_t frame = 0;
    bool needle = true;
    uint32_t font = 0;
    uint32_t objectColour = 0;
    uint32_t scaleColour = 0;
    uint32_t needleColour = 0;
    uint32_t zoneColours[3] = {};
    // The values where the second and the third zone begin.
    float zone1 = 0;
    float zone2 = 0;
    // 0 the needle, 1 the zone band, 2 both.
    int32_t needleMode = 0;
};

// The scale around a meter's arc of v thirds of a degree centred on the top: 2 by 2 tick
// dots and "%g" labels inside them with a 3 by 3 mark at each label. The colour set writes
// the labels on the background colour in the colour.
struct MeterScale {
    int32_t cx = 0;
    int32_t cy = 0;
    int32_t r = 0;
    int32_t v = 0;
    float min = 0;
    float max = 0;
    float tickStep = 0;
    float labelStep = 0;
    bool ticks = true;
    bool labels = true;
    uint32_t font = 0;
    uint32_t background = 0;
    uint32_t colour = 0;
};

// What a VU meter's drawing needs: the object box, the needle window of its layout, the
// scale and (colour set only) the colours.
struct VuDrawing {
    LayoutBox box {};
    LayoutBox window {};
    int32_t frame = 0;
    float min = 0;
    float max = 0;
    float tickStep = 0;
    float labelStep = 0;
    // "%g" labels rather than truncated integers.
    bool floatLabels = false;
    bool needle = true;
    uint32_t font = 0;
    uint32_t objectColour = 0;
    uint32_t scaleColour = 0;
    uint32_t needleColour = 0;
};

namespace RasterQ300 {
void DrawMeter(const MeterDrawing& meter);
void DrawMeterScale(const MeterScale& scale);
// A needle of length from (cx, cy) at the angle, tapering from about length / 20 pixels
// at its base (length / 10 when fine) to its tip, with a round hub when asked.
void DrawNeedle(int32_t cx, int32_t cy, int32_t length, int32_t angle, bool hub, bool fine);
void DrawVu(const VuDrawing& vu);
// The arc and its ticks between the limits xa and xb of the window (wx1, wy1)-(wx2, ..).
void DrawVuScale(int32_t xa, int32_t xb, const LayoutBox& window, const VuDrawing& vu);
// A tick of 2, 4 or 5 pixels outward from (x, y) by the angle, with its text above it.
void DrawVuTick(int32_t x, int32_t y, int32_t length, int32_t angle, std::string_view text, uint32_t font);
void DrawVuNeedle(int32_t cx, int32_t cy, int32_t r, int32_t angle, int32_t yEnd);
} // namespace RasterQ300

namespace RasterQ700 {
void DrawMeter(const MeterDrawing& meter);
void DrawMeterScale(const MeterScale& scale);
void DrawNeedle(int32_t cx, int32_t cy, int32_t length, int32_t angle, bool hub, bool fine, uint32_t colour);
// The zone band from radius r to r + 10 between the start and end angles: c1 from the
// start, c2 from p1, c3 from p2.
void DrawMeterZones(int32_t cx, int32_t cy, int32_t r, int32_t start, int32_t p1, int32_t p2, int32_t end,
                    const uint32_t (&colours)[3]);
void DrawVu(const VuDrawing& vu);
void DrawVuScale(int32_t xa, int32_t xb, const LayoutBox& window, const VuDrawing& vu);
void DrawVuTick(int32_t x, int32_t y, int32_t length, int32_t angle, std::string_view text, uint32_t font,
                uint32_t colour);
// The tip's y is kept at most yEnd.
void DrawVuNeedle(int32_t cx, int32_t cy, int32_t r, int32_t angle, int32_t yEnd, uint32_t colour);
} // namespace RasterQ700

} // namespace td
