/*
 * Draws lines, frames, bevels, arcs and ellipses in a colour index given per call, through the
 * colour primitives. The one setting kept between calls is the line width; DrawBevelFrame holds it
 * at 1 while it runs. Bevels take their light and dark edges from GetBevelColors, which first
 * reduces a colour above 15 to a base colour, and fall back to plain outlines or arcs on a display
 * that dithers grey. DrawLine and the sine helpers work in 16 bits, so callers with 32-bit
 * coordinates narrow them on the way in.
 */
#include "render/RasterQ700.h"

#include "core/ProjectAccessors.h"
#include "core/SineTable.h"
#include "render/LineWidthScope.h"
#include "render/RasterCurves.h"
#include "render/RasterPrimitives.h"

#include <algorithm>
#include <array>
#include <utility>

namespace td::RasterQ700 {

namespace {

// The base colour each index of a 256-colour display shows as.
constexpr std::array<uint8_t, 256> kColorReduction = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 7,  7,  15, 7,  8,  8,  8,  7,  15, 6,  8,  8,  7,  7,  6,  6,
    8,  8,  7,  4,  6,  6,  6,  14, 4,  6,  6,  6,  14, 8,  8,  8,  7,  15, 6,  8,  8,  7,  7,  6,  6,  8,  8,  7,  2,  6,  6,  6,
    14, 2,  6,  6,  6,  14, 8,  8,  8,  7,  7,  2,  8,  8,  8,  7,  2,  2,  8,  8,  8,  2,  2,  2,  10, 10, 2,  2,  2,  10, 8,  8,
    8,  7,  15, 3,  8,  8,  7,  7,  3,  3,  8,  8,  7,  2,  3,  3,  3,  11, 2,  3,  3,  3,  11, 8,  8,  8,  7,  15, 3,  8,  8,  7,
    7,  3,  3,  8,  8,  7,  1,  3,  3,  3,  11, 1,  3,  3,  3,  11, 8,  8,  8,  7,  7,  1,  8,  8,  8,  7,  1,  1,  8,  8,  8,  1,
    1,  1,  9,  9,  1,  1,  1,  9,  8,  8,  8,  7,  15, 5,  8,  8,  7,  7,  5,  5,  8,  8,  7,  1,  5,  5,  5,  13, 1,  5,  5,  5,
    13, 8,  8,  8,  7,  15, 5,  8,  8,  7,  7,  5,  5,  8,  8,  7,  4,  5,  5,  5,  13, 4,  5,  5,  5,  13, 8,  8,  8,  7,  7,  4,
    8,  8,  8,  7,  4,  4,  8,  8,  8,  4,  4,  4,  12, 12, 4,  4,  4,  12, 0,  0,  8,  8,  8,  8,  7,  7,  15, 15, 0,  0,  0,  0,
};

uint8_t g_lineWidth = 1;


// The offsets of a band exactly w pixels wide around a line.
void bandOf(int32_t w, int32_t& from, int32_t& to)
{
    // Inclusive offsets: width 4 gives -2 to 1, width 5 gives -2 to 2. Width 0 would give the
    // empty band 0 to -1, which is why DrawLine passes at least 1.
    from = w % 2 == 0 ? -w / 2 : -(w - 1) / 2;
    to = w % 2 == 0 ? w / 2 - 1 : (w - 1) / 2;
}

} // namespace

uint8_t GetLineWidth() { return g_lineWidth; }
void SetLineWidth(uint8_t width) { g_lineWidth = width; }
void ResetForTest() { g_lineWidth = 1; }

int16_t Sine(int16_t angle) { return int16_t(td::Sine(angle)); }
// A 32-bit product is enough here: the largest, 65535 * 32767 = 2147385345, still fits. The result
// is cut to 16 bits, so it is exact for radii up to 32767.
int16_t SinDeg(uint16_t r, int16_t degrees) { return int16_t(int32_t(r) * Sine(int16_t(3 * degrees)) / 32767); }
int16_t CosDeg(uint16_t r, int16_t degrees)
{
    return int16_t(int32_t(r) * Sine(int16_t(3 * degrees + 270)) / 32767);
}
int16_t Sin(int16_t r, int16_t angle) { return int16_t(int32_t(r) * Sine(angle) / 32767); }
int16_t Cos(int16_t r, int16_t angle) { return int16_t(int32_t(r) * Sine(int16_t(angle + 270)) / 32767); }
int16_t CosDegUnit(int16_t degrees) { return Sine(int16_t(3 * degrees + 270)); }
int16_t SinDegUnit(int16_t degrees) { return Sine(int16_t(3 * degrees)); }

void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour)
{
    const int32_t w = g_lineWidth;
    int32_t from = 0, to = 0;
    bandOf(std::max(w, 1), from, to);
    // A single point is neither horizontal nor vertical here and goes to WalkLine with the full
    // band.
    const bool longer = x1 != x2 || y1 != y2;
    if (longer && y1 == y2) {
        if (w <= 1)
            RasterHLineColor(x1, y1, x2, colour);
        else
            RasterFillRectColor(x1, y1 + from, x2, y1 + to, colour);
        return;
    }
    if (longer && x1 == x2) {
        // The primitive wants a top and a row count, both ends included: y from 10 to 14 gives 5.
        // The wide case sorts the rows because a fill with y2 < y1 draws nothing.
        if (w <= 1)
            RasterVLineColor(x1, std::min(y1, y2), std::abs(y2 - y1) + 1, colour);
        else
            RasterFillRectColor(x1 + from, std::min(y1, y2), x1 + to, std::max(y1, y2), colour);
        return;
    }
    RasterCurves::WalkLine(x1, y1, x2, y2, from, to,
                           [colour](int32_t x, int32_t y, int32_t) { RasterPutPixelColor(x, y, colour); });
}

void DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour)
{
    const int32_t w = g_lineWidth;
    // RasterFrameColor makes this change itself, but the wide sides go through DrawLine, which
    // does not; doing it here gives both routes the same colour.
    if ((colour & 0xFF) == 253)
        colour = 255;
    if (w <= 1) {
        RasterFrameColor(x1, y1, x2, y2, colour);
        return;
    }
    // The set's coordinates are 16 bits wide.
    const auto line = [colour](int64_t ax, int64_t ay, int64_t bx, int64_t by) {
        DrawLine(int16_t(ax), int16_t(ay), int16_t(bx), int16_t(by), colour);
    };
    // The horizontal sides reach over the corners: width 3 with x1 = 10 and x2 = 50 runs from 9 to
    // 51, the outer edges of the vertical bands. The sums are 64-bit so that they cannot overflow
    // before the cast.
    line(int64_t(x1) - w / 2, y1, int64_t(x2) + (w - 1) / 2, y1);
    line(int64_t(x1) - w / 2, y2, int64_t(x2) + (w - 1) / 2, y2);
    line(x1, int64_t(y1) + w / 2, x1, int64_t(y2) - w / 2);
    line(x2, int64_t(y1) + w / 2, x2, int64_t(y2) - w / 2);
}

void Draw3DFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour)
{
    DrawRect(x1, y1, x2, y2, colour);
    DrawRect(x1 + 2, y1 + 2, x2 - 2, y2 - 2, colour);
    // Takes a row count where the horizontal call takes an end: y1 = 10 and y2 = 20 give 9 rows,
    // 11 to 19.
    RasterVLineColor(x2 - 1, y1 + 1, y2 - y1 - 1, colour);
    RasterHLineColor(x1 + 1, y2 - 1, x2 - 1, colour);
}

uint8_t ReduceColor(uint8_t colour) { return kColorReduction[colour]; }

void GetBevelColors(uint32_t colour, uint8_t& light, uint8_t& dark)
{
    const uint8_t base = colour > 15 ? ReduceColor(uint8_t(colour)) : uint8_t(colour);
    if (GetDisplayDithersGrey()) {
        light = base == 0 ? 7 : 15;
        dark = base == 15 ? 7 : 0;
        return;
    }
    // 7 and 8 are singled out to get a dark of 8 and a light of 7. Otherwise a base below 7 pairs
    // base + 8 with 0, so 4 gives 12 and 4's dark is 0, and one above 8 pairs 15 with base - 8, so
    // 12 gives 15 and 4.
    if (base == 7) {
        light = 15;
        dark = 8;
    } else if (base == 8) {
        light = 7;
        dark = 0;
    } else if (base < 7) {
        light = uint8_t(base + 8);
        dark = 0;
    } else {
        light = 15;
        dark = uint8_t(base - 8);
    }
}

void DrawBevelFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, bool fill, int32_t width,
                    bool raised)
{
    const LineWidthScope<&GetLineWidth, &SetLineWidth> lineWidth(1);
    if (GetDisplayDithersGrey()) {
        // The fill covers the border as well, so the outline follows it.
        if (fill)
            RasterFillRectColor(x1, y1, x2, y2, colour);
        // The complement within 16 colours: 3 gives 12, 15 gives 0, and 20 wraps to 11.
        const uint32_t outline = (15 - colour) & 15;
        if (width == 3)
            Draw3DFrame(x1, y1, x2, y2, outline);
        else
            DrawRect(x1, y1, x2, y2, outline);
        return;
    }
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    uint8_t light = 0, dark = 0;
    GetBevelColors(colour, light, dark);
    const uint8_t topLeft = raised ? light : dark;
    const uint8_t bottomRight = raised ? dark : light;
    // Rings beyond half the box, or beyond any display, would only paint the same pixels
    // again or none.
    constexpr int64_t kMostRings = 65536;
    // A box from x = 0 to 10 allows 6 rings at most, and a negative width gives none. The swap
    // above keeps the upper bound at 1 or more, as clamp needs its bounds in order.
    const int32_t rings = int32_t(std::clamp<int64_t>(width, 0, std::min((int64_t(x2) - x1) / 2 + 1, kMostRings)));
    for (int32_t k = 0; k < rings; ++k) {
        // Stops one row short of the bottom line: y1 = 10 and y2 = 20 give rows 10 to 19 for k = 0
        // and 11 to 18 for k = 1.
        const int32_t length = RasterCurves::Clamped(int64_t(y2) - y1 - 2 * int64_t(k));
        // The order settles the corners: the top line comes after the right column and takes the
        // top right pixel, while the short left column leaves the bottom left one to the bottom
        // line.
        RasterHLineColor(x1 + k, y2 - k, x2 - k, bottomRight);
        RasterVLineColor(x2 - k, y1 + k, length, bottomRight);
        RasterHLineColor(x1 + k, y1 + k, x2 - k, topLeft);
        RasterVLineColor(x1 + k, y1 + k, length, topLeft);
    }
    if (fill)
        RasterFillRectColor(RasterCurves::Clamped(int64_t(x1) + width), RasterCurves::Clamped(int64_t(y1) + width),
                            RasterCurves::Clamped(int64_t(x2) - width), RasterCurves::Clamped(int64_t(y2) - width), colour);
}

// Style 1 raises the outer bevel and sinks the inner, style 2 the reverse, and other values sink
// both. The outer one is 2 wide and the inner starts 3 in, so a one-pixel ring of the fill shows
// between them. The outer call fills its whole inside and therefore has to run first.
void DrawDoubleBevel(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t style)
{
    DrawBevelFrame(x1, y1, x2, y2, colour, true, 2, style == 1);
    DrawBevelFrame(x1 + 3, y1 + 3, x2 - 3, y2 - 3, colour, true, 1, style == 2);
}

namespace {

// Each ring's points kept by the filter, in the colour.
template <class Keep>
int32_t drawRings(int32_t cx, int32_t cy, int32_t r, double ratio, uint32_t colour, Keep keep)
{
    // The point callback below reports success whatever the colour, so without this exit an
    // invisible arc would return a largest y.
    if ((colour & 0xFF) == kTransparentColor)
        return 0;
    return RasterCurves::DrawRings(cx, cy, r, g_lineWidth, ratio, keep, [colour](int32_t x, int32_t y, int32_t) {
        RasterPutPixelColor(x, y, colour);
        return true;
    });
}

} // namespace

int32_t DrawArc(int32_t cx, int32_t cy, int32_t r, int32_t startDeg, int32_t endDeg, uint32_t colour, double ratio)
{
    return drawRings(cx, cy, r, ratio, colour, [&](int64_t a) {
        return RasterCurves::ArcFilter(startDeg, endDeg, cx, a, CosDegUnit(int16_t(startDeg)),
                                       CosDegUnit(int16_t(endDeg)));
    });
}

void DrawEllipse(int32_t cx, int32_t cy, int32_t r, uint32_t colour, double ratio)
{
    drawRings(cx, cy, r, ratio, colour, [](int64_t) { return RasterCurves::KeepAll(); });
}

void FillEllipse(int32_t cx, int32_t cy, int32_t r, uint32_t colour, double ratio)
{
    RasterCurves::WalkRings(r, g_lineWidth, ratio, [&](int64_t dx, int64_t dy, int32_t) {
        // A column from cy - dy to cy + dy has 2 * dy + 1 rows, 7 for dy = 3. At dx = 0 both sides
        // coincide and one column is enough.
        RasterVLineColor(int32_t(cx + dx), int32_t(cy - dy), int32_t(2 * dy + 1), colour);
        if (dx != 0)
            RasterVLineColor(int32_t(cx - dx), int32_t(cy - dy), int32_t(2 * dy + 1), colour);
    });
}

int32_t DrawBevelArc(int32_t cx, int32_t cy, int32_t r, int32_t startDeg, int32_t endDeg, uint32_t colour,
                     double ratio, bool raised)
{
    if (GetDisplayDithersGrey())
        return DrawArc(cx, cy, r, startDeg, endDeg, colour, ratio);
    uint8_t light = 0, dark = 0;
    GetBevelColors(colour, light, dark);
    const uint8_t topLeft = raised ? light : dark;
    const uint8_t bottomRight = raised ? dark : light;
    int32_t lowest = 0;
    // With angles clockwise from the right, 135 to 315 is the left and top half; the rest takes
    // the bottom-right colour. A full circle, 0 to 360, is drawn as 315 to 360, 0 to 135 and 135
    // to 315. An arc past 0, 200 to 20, becomes 315 to 20 and 200 to 315.
    if (endDeg > 315 || endDeg < startDeg) {
        lowest = std::max(lowest, DrawArc(cx, cy, r, 315, endDeg, bottomRight, ratio));
        endDeg = 315;
    }
    if (startDeg < 135) {
        lowest = std::max(lowest, DrawArc(cx, cy, r, startDeg, 135, bottomRight, ratio));
        startDeg = 135;
    }
    return std::max(lowest, DrawArc(cx, cy, r, startDeg, endDeg, topLeft, ratio));
}

void DrawRadius(int32_t cx, int32_t cy, int16_t r, int16_t angle, uint32_t colour)
{
    int32_t x = 0;
    int32_t y = 0;
    RadiusEnd(cx, cy, r, angle, x, y, true, colour);
}

void RadiusEnd(int32_t cx, int32_t cy, int16_t r, int16_t angle, int32_t& x, int32_t& y, bool draw, uint32_t colour)
{
    // The caller gets the end point in 32 bits, while the line drawn to it uses coordinates cut to
    // 16.
    x = cx + Cos(r, angle);
    y = cy + Sin(r, angle);
    if (draw)
        DrawLine(int16_t(cx), int16_t(cy), int16_t(x), int16_t(y), colour);
}

} // namespace td::RasterQ700
