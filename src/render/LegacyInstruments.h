#pragma once
// The oldest generation's previews of its moving instruments: slider bars with their knob,
// VU meters, round meters and analog clocks (the layouts are in render/LegacyLayouts.h
// and render/MeterLayouts.h). Labels are in font kind 0; angles in 1080 units a turn,
// 810 straight up.

#include "render/LegacyAnalogObjects.h"

#include <cstdint>

namespace td::LegacyRasterRenderer {

// What the instruments' scales show.
struct InstrumentScale {
    double minimum = 0;
    double maximum = 0;
    double minorStep = 0;
    double majorStep = 0;
    // "%g" labels rather than integers.
    bool floatLabels = false;
};

// The slider in its frame rectangle with its scale along the knob's track rectangle.
void DrawSlider(const LayoutBox& frame, const LayoutBox& track, const InstrumentScale& scale, bool horizontal, bool framed,
                bool knob);

// A VU meter: the arc of the scale window's width, its ticks from 708 to at most 912 units,
// every major tick labelled, and the needle resting at the start.
void DrawVu(const LayoutBox& box, int32_t scaleX1, int32_t scaleY1, int32_t scaleX2, int32_t baseY, bool framed,
            const InstrumentScale& scale, bool needle);
// One tick of size 2 to 5 pixels pointing along the angle, with its label above it.
void DrawVuTick(int32_t x, int32_t y, int32_t size, int32_t angle, const char* label);
void DrawVuNeedle(int32_t cx, int32_t cy, int32_t r, int32_t angle, int32_t baseY);

// A round meter spanning spanDegrees centred on the top, its frame box, dots for the ticks,
// labels inside the major ticks, the centre dot and the needle at the start.
void DrawMeter(int32_t cx, int32_t cy, const LayoutBox& frame, int32_t r, int32_t spanDegrees,
               const InstrumentScale& scale, bool framed, bool needle);

// The dial of an analog clock without hands.
void DrawAnalogClock(int32_t cx, int32_t cy, int32_t r, bool framed);

} // namespace td::LegacyRasterRenderer
