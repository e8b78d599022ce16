/*
 * Draws the slider, VU meter, round meter and analog clock previews from pixels, lines, arcs and
 * the shared scale routines. Sliders hand their scale to the integer or float scale drawing. The
 * two meters turn a tick's index into an angle by fixed-point steps, then place tick and label
 * with Cos and Sin, at 1080 units a turn with 810 straight up. The raster pattern and the line
 * width are shared drawing state: they are changed for single steps here and set back at once, so
 * later drawing does not inherit them.
 */
#include "render/LegacyInstruments.h"

#include "platform/Numbers.h"
#include "render/LegacyLayouts.h"
#include "render/LegacyRasterRenderer.h"
#include "render/LegacyScaleValues.h"
#include "render/LegacyScales.h"
#include "render/MeterLayouts.h"
#include "render/MostScaleMarks.h"
#include "render/RasterPrimitives.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace td::LegacyRasterRenderer {

namespace {

// The dial reaches 102 units, or 34 degrees, to either side of 810, straight up.
constexpr int32_t kVuStart = 708;
constexpr int32_t kVuLast = 912;
// The 204 units from 708 to 912 in 16.16 fixed point.
constexpr int32_t kVuSweep = 0xCC0000;

// The whole steps of the range, or none when that is no number, negative or more than any
// scale can show apart.
std::optional<int32_t> tickCount(double range, double step)
{
    const double n = std::floor(range / step);
    // The check has to come before the cast, because converting a NaN or a double too large for
    // int32_t is undefined.
    if (!MarksDrawable(n))
        return std::nullopt;
    return static_cast<int32_t>(n);
}

std::string labelText(double value, bool floatLabels)
{
    if (floatLabels)
        return FormatC("%g", value);
    // NaN becomes 0 and huge values are clamped just inside the 64-bit range, since the cast is
    // undefined beyond it. The fraction is cut off, so 2.9 is labelled 2.
    return std::to_string(static_cast<int64_t>(std::clamp(std::isnan(value) ? 0.0 : value, -9e18, 9e18)));
}

template <class Number>
Scale<Number> scaleOn(const LayoutBox& r, const InstrumentScale& s, uint8_t orientation);

template <>
Scale<float> scaleOn(const LayoutBox& r, const InstrumentScale& s, uint8_t orientation)
{
    return {r.x1, r.y1, r.x2, r.y2, float(s.minimum), float(s.maximum), float(s.minorStep), float(s.majorStep),
            orientation, 0, false, kLabelKind};
}

template <>
Scale<int32_t> scaleOn(const LayoutBox& r, const InstrumentScale& s, uint8_t orientation)
{
    return {r.x1, r.y1, r.x2, r.y2, ScaleIntegerOf(s.minimum), ScaleIntegerOf(s.maximum), ScaleIntegerOf(s.minorStep),
            ScaleIntegerOf(s.majorStep), orientation, 0, false, kLabelKind};
}

void drawScale(const LayoutBox& r, const InstrumentScale& s, uint8_t orientation)
{
    if (s.floatLabels)
        DrawFloatScale(scaleOn<float>(r, s, orientation));
    else
        DrawIntScale(scaleOn<int32_t>(r, s, orientation));
}

void halftoneFill(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    SetRasterPattern(1);
    FillRect(x1, y1, x2, y2);
    SetRasterPattern(0);
}

void dot(int32_t x, int32_t y, int32_t x2, int32_t y2)
{
    // Both corners are included and may come in either order; the meter's minor ticks rely on that
    // when they extend to the left.
    for (int32_t py = std::min(y, y2); py <= std::max(y, y2); ++py)
        for (int32_t px = std::min(x, x2); px <= std::max(x, x2); ++px)
            RasterSetPixel(px, py);
}

} // namespace

void DrawSlider(const LayoutBox& frame, const LayoutBox& track, const InstrumentScale& scale, bool horizontal, bool framed,
                bool knob)
{
    const LayoutBox& s = track;
    if (horizontal) {
        drawScale(s, scale, 2);
        if (framed) {
            // The track runs 8 pixels past the scale at each end, so that the knob, which reaches
            // 7 pixels to either side of its position, stays inside it at the end of the scale.
            DrawRect(s.x1 - 8, s.y1, s.x2 + 8, s.y2);
            halftoneFill(s.x1 - 7, s.y1 + 1, s.x2 + 7, s.y2 - 1);
            DrawFrameBox(frame.x1, frame.y1, frame.x2, frame.y2);
        }
        if (knob) {
            const int32_t t = (s.y1 + s.y2) >> 1;
            DrawRect(s.x1, t - 1, s.x2, t + 1);
            DrawLine(s.x1 + 1, t, s.x2 - 1, t);
            // The knob rests at the left end, or at the bottom of a vertical slider, and comes
            // after the groove so that it lies over it.
            DrawKnobV(s.x1 - 7, s.y1, s.x1 + 7, s.y2);
        }
        return;
    }
    drawScale(s, scale, 0);
    if (framed) {
        halftoneFill(s.x1 + 1, s.y1 - 7, s.x2 - 1, s.y2 + 7);
        DrawRect(s.x1, s.y1 - 8, s.x2, s.y2 + 8);
        DrawFrameBox(frame.x1, frame.y1, frame.x2, frame.y2);
    }
    if (knob) {
        const int32_t t = (s.x1 + s.x2) >> 1;
        DrawRect(t - 1, s.y1, t + 1, s.y2);
        DrawLine(t, s.y1 + 1, t, s.y2 - 1);
        DrawKnobH(s.x1, s.y2 - 7, s.x2, s.y2 + 7);
    }
}

void DrawVu(const LayoutBox& box, int32_t scaleX1, int32_t scaleY1, int32_t scaleX2, int32_t baseY, bool framed,
            const InstrumentScale& scale, bool needle)
{
    const int32_t cx = (box.x1 + box.x2) >> 1;
    if (framed) {
        DrawFrameBox(box.x1, box.y1, box.x2, box.y2);
        halftoneFill(box.x1 + 3, baseY, box.x2 - 3, box.y2 - 3);
        DrawLine(box.x1 + 3, baseY, box.x2 - 3, baseY);
    }
    // t is the dial's radius and (cx, f) its centre; the arc, the ticks and the needle share them.
    const int32_t t = ScaleDifference(scaleX2, scaleX1);
    const int32_t f = scaleY1 + (t & 0xFF);
    // The arc takes degrees where Cos and Sin take units: 236 and 304 are 708 and 912 divided by
    // 3.
    DrawArc(cx, f + 1, t, 236, 304, 1);
    if (scale.minorStep != 0) {
        if (const auto n = tickCount(scale.maximum - scale.minimum, scale.minorStep)) {
            // A count of 0 leaves a single tick at the start instead of dividing by zero. With ten
            // steps, tick 5 comes to 102 units after rounding and stands at 810, straight up.
            const int32_t step = *n == 0 ? 0 : kVuSweep / *n;
            // Every k-th tick, from the first, is a labelled major tick.
            const double k = std::floor(scale.majorStep / scale.minorStep);
            // A major step of 10 over a minor one of 5 labels every second tick; 0 means no
            // labels. The cap at one more than the count keeps the cast in range and leaves just
            // the first tick labelled.
            const int32_t every = k >= 1 ? static_cast<int32_t>(std::min(k, double(*n) + 1)) : 0;
            double value = scale.minimum;
            for (int32_t i = 0; i <= *n; ++i) {
                const int32_t angle = std::min(RoundFixed16(i * step) + kVuStart, kVuLast);
                const int32_t x = cx + Cos(t, angle);
                const int32_t y = f + Sin(t, angle);
                if (every != 0 && i % every == 0) {
                    DrawVuTick(x, y, 4, angle, labelText(value, scale.floatLabels).c_str());
                    // The value advances on labelled ticks only, by the major step, so it stays in
                    // step with the labels.
                    value += scale.majorStep;
                } else {
                    DrawVuTick(x, y, 2, angle, nullptr);
                }
            }
        }
    }
    if (needle)
        DrawVuNeedle(cx, f, t - 1, kVuStart, baseY - 1);
}

void DrawVuTick(int32_t x, int32_t y, int32_t size, int32_t angle, const char* label)
{
    // Per angle band: the pixel of size 2, the two of sizes 3 and 4, the one more of size
    // 5 and above (offsets from (x, y)), and the label's x offset.
    struct Band {
        int32_t below;
        int32_t small[2];
        int32_t middle[4];
        int32_t large[2];
        int32_t labelX;
    };
    static constexpr Band kBands[] = {
        {675, {-1, -1}, {-1, -1, -2, -1}, {-3, -2}, -4}, {720, {-1, -1}, {-1, -1, -2, -2}, {-3, -3}, -4},
        {765, {-1, -1}, {0, -1, -1, -2}, {-1, -3}, -1},  {795, {-1, -1}, {-1, -1, -1, -2}, {-2, -3}, -1},
        {825, {0, -1}, {0, -1, 0, -2}, {0, -3}, 0},      {855, {1, -1}, {1, -1, 1, -2}, {2, -3}, 1},
        {900, {1, -1}, {0, -1, 1, -2}, {1, -3}, 1},      {945, {1, -1}, {1, -1, 2, -2}, {3, -3}, 4},
        {INT32_MAX, {1, -1}, {1, -1, 2, -1}, {3, -2}, 4},
    };
    // The bands are in ascending order and the first bound above the angle wins: 708 falls in the
    // band below 720, whose pixels run diagonally up to the left. The INT32_MAX bound of the last
    // band catches the steep right side, so the search finds an entry for the dial's angles.
    const Band& band = *std::find_if(std::begin(kBands), std::end(kBands), [angle](const Band& b) { return angle < b.below; });
    RasterSetPixel(x, y);
    if (size <= 2) {
        RasterSetPixel(x + band.small[0], y + band.small[1]);
    } else {
        RasterSetPixel(x + band.middle[0], y + band.middle[1]);
        RasterSetPixel(x + band.middle[2], y + band.middle[3]);
        if (size >= 5)
            RasterSetPixel(x + band.large[0], y + band.large[1]);
    }
    if (label)
        DrawStringCentered(x + band.labelX, y - (size >= 5 ? 7 : 6), label, kLabelKind);
}

void DrawVuNeedle(int32_t cx, int32_t cy, int32_t r, int32_t angle, int32_t baseY)
{
    const int32_t h = Cos(r, angle);
    const int32_t v = Sin(r, angle);
    // The foot stands at baseY in the column of half the radius, which gives the needle its slant
    // without drawing it down to the centre.
    const int32_t m = Cos(r / 2, angle);
    DrawLine(cx + h, cy + v, cx + m, baseY);
    // The second line thickens the foot by one column to the left. When tip and foot share a
    // column, as on an upright needle, it starts halfway down and one column over, so that only
    // the lower half is thicker.
    DrawLine(cx + h - (h == m ? 1 : 0), h == m ? (baseY + cy + v) / 2 : cy + v, cx + m - 1, baseY);
    // More than 10 degrees from upright, a third line widens the foot to the right as well.
    if (angle < 780 || angle > 840)
        DrawLine(cx + h, cy + v, cx + m + 1, baseY);
}

void DrawMeter(int32_t cx, int32_t cy, const LayoutBox& frame, int32_t r, int32_t spanDegrees,
               const InstrumentScale& scale, bool framed, bool needle)
{
    // An arc that ended at 1080 (360 degrees) lost its right end.
    const MeterArc arc(spanDegrees, true);
    DrawArc(cx, cy, r, arc.start / 3, arc.end / 3, 1);
    if (framed)
        DrawFrameBox(frame.x1, frame.y1, frame.x2, frame.y2);
    const double range = scale.maximum - scale.minimum;
    // A degree is three units, hence 0x30000 in 16.16 fixed point. A span of 270 degrees in ten
    // steps makes 81 units a step.
    const int64_t sweep = int64_t(spanDegrees) * 0x30000;
    const auto angleOf = [&](int32_t i, int32_t n) {
        int32_t angle = RoundFixed16(static_cast<int32_t>(n == 0 ? 0 : sweep / n * i)) + arc.start;
        // Angles past the full turn start again at 0, so 1100 becomes 20.
        return angle > 1079 ? angle - 1080 : angle;
    };
    if (scale.minorStep != 0) {
        const double count = range / scale.minorStep;
        // Holds back NaN, negative counts and counts too large for the cast below.
        if (count >= 0 && count < 2147483648.0) {
            // The terminal keeps the count in a byte.
            const int32_t n = static_cast<int32_t>(count) & 0xFF;
            for (int32_t i = 0; i <= n; ++i) {
                const int32_t angle = angleOf(i, n);
                const int32_t x = cx + Cos(r - 3, angle);
                const int32_t y = cy + Sin(r - 3, angle);
                // Two by two pixels: the second column lies to the right for angles up to 810 and
                // to the left beyond.
                dot(x, y, angle <= 810 ? x + 1 : x - 1, y - 1);
            }
        }
    }
    if (scale.majorStep != 0) {
        if (const auto n = tickCount(range, scale.majorStep)) {
            // On a full circle the maximum's tick would lie on the minimum's.
            const int32_t last = spanDegrees % 360 == 0 && spanDegrees != 0 && *n > 0 ? *n - 1 : *n;
            double value = scale.minimum;
            for (int32_t i = 0; i <= last; ++i, value += scale.majorStep) {
                // Spacing comes from the full count and not from the last tick drawn: twelve steps
                // round a circle stay 30 degrees apart although only ticks 0 to 11 appear.
                const int32_t angle = angleOf(i, *n);
                const int32_t x = cx + Cos(r - 3, angle);
                const int32_t y = cy + Sin(r - 3, angle);
                dot(x - 1, y - 1, x + 1, y + 1);
                const std::string text = labelText(value, scale.floatLabels);
                // Half the text's width at 5 pixels a character, rounded up: 8 for three
                // characters. Longer labels are pulled further in sideways but not vertically,
                // where the distance is a fixed 9.
                const int32_t halfWidth = (static_cast<int32_t>(text.size()) * 5 + 1) / 2;
                DrawStringCentered(cx + Cos(r - halfWidth - 5, angle) + (angle <= 810 ? 1 : 0),
                                   cy + Sin(r - 9, angle), text, kLabelKind);
            }
        }
    }
    FillEllipse(cx, cy, 2, 1);
    if (needle) {
        const uint8_t saved = LegacyLineWidth;
        LegacyLineWidth = r < 26 ? 1 : 2;
        // The needle points to the start of the arc, the place of the minimum.
        DrawRadius(cx, cy, r - 6, arc.start);
        LegacyLineWidth = saved;
    }
}

void DrawAnalogClock(int32_t cx, int32_t cy, int32_t r, bool framed)
{
    if (framed) {
        DrawFrameBox(cx - r, cy - r, cx + r, cy + r);
        // Shrinks the dial so that it stays inside the frame just drawn. The size test below uses
        // the reduced radius, so a framed clock of radius 21 counts as small.
        r -= 2;
    }
    const int32_t e = r - 3;
    const bool large = r >= 20;
    const auto mark = [large](int32_t x, int32_t y) {
        if (large)
            dot(x - 1, y - 1, x + 1, y + 1);
        else
            RasterSetPixel(x, y);
    };
    // Computes a point in one quadrant and reflects it into the other three.
    const auto mirrored = [cx, cy](int32_t radius, int32_t angle, auto plot) {
        const int32_t dx = Cos(radius, angle);
        const int32_t dy = Sin(radius, angle);
        plot(cx + dx, cy + dy);
        plot(cx - dx, cy + dy);
        plot(cx + dx, cy - dy);
        plot(cx - dx, cy - dy);
    };
    // 30 and 60 degrees mirrored give eight of the twelve hour marks; the four on the axes are set
    // singly, because mirroring would plot each of them twice.
    for (const int32_t angle : {90, 180})
        mirrored(e, angle, mark);
    mark(cx + e, cy);
    mark(cx - e, cy);
    mark(cx, cy - e);
    mark(cx, cy + e);
    if (large) {
        // Minute marks 6 degrees apart, from 0 to 84 degrees in each quadrant. The position at 90
        // degrees is left out, as the hour marks at top and bottom already cover it at the same
        // radius.
        for (int32_t i = 0; i <= 14; ++i)
            mirrored(r - 3, i * 18, [](int32_t x, int32_t y) { RasterSetPixel(x, y); });
    }
    // The hub grows with the dial, 3 pixels in radius at 45, but never falls below 1.
    FillEllipse(cx, cy, std::max(r / 15, 1), 1);
}

} // namespace td::LegacyRasterRenderer
