/*
 * Computes the geometry of needle instruments and draws nothing itself. Angles run in 1080 units a
 * turn, three to a degree, with 810 at the top of the dial. MeterArc turns a span into two end
 * angles, and dialBox turns those into pixels with the sine and cosine routines of the drawing set
 * that calls it. The VU windows of the two newer sets share one routine that differs only in the
 * font cell lookup, while the legacy set uses a fixed cell and does its own sums.
 */
#include "render/MeterLayouts.h"

#include "core/ProjectAccessors.h"
#include "render/LabelFontFit.h"
#include "render/LegacyLayouts.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/ScaleLabelLength.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>

namespace td {

namespace {

constexpr int32_t kVuFrameInset = 5;
constexpr int32_t kLegacyCell = 5;

// The dial's box about (cx, cy) with a drawing set's point routine: the whole width from
// a half circle on, else from the start point to the end point; the bottom just below the
// start point (or the centre), the top at the circle's top.
template <class Sin, class Cos>
LayoutBox dialBox(int32_t cx, int32_t cy, int32_t r, int32_t spanDegrees, Sin sin, Cos cos)
{
    // Screen y grows downwards, so an arc of less than a half circle starts above the centre and
    // the bottom becomes cy + 3. For r = 100 and 270 degrees the start angle is 405, about 71
    // pixels below the centre, and that point sets the bottom. The term r - sin(r, 270) makes up
    // for a quarter-turn sine that is not exactly r.
    const MeterArc arc(spanDegrees);
    const int32_t startX = cx + cos(r, arc.start);
    const int32_t startY = cy + sin(r, arc.start);
    LayoutBox box;
    box.y1 = cy - r;
    box.y2 = std::max(startY + r - sin(r, 270) + 1, cy + 3);
    // From a half circle on the arc passes the leftmost and rightmost points of the circle; a
    // shorter one is widest at its two ends.
    if (spanDegrees >= 180) {
        box.x1 = cx - r;
        box.x2 = cx + r;
    } else {
        box.x1 = startX;
        box.x2 = cx + cos(r, arc.end);
    }
    return box;
}

// Narrows dialBox's 32-bit arguments to the 16 bits the colour set's routine is given here; the
// angles of a MeterArc fit, and the radius has to.
int32_t colourSin(int32_t r, int32_t angle)
{
    return RasterQ700::Sin(static_cast<int16_t>(r), static_cast<int16_t>(angle));
}

int32_t colourCos(int32_t r, int32_t angle)
{
    return RasterQ700::Cos(static_cast<int16_t>(r), static_cast<int16_t>(angle));
}

} // namespace

MeterArc::MeterArc(int32_t spanDegrees, bool moduloEnds)
{
    // The terminal keeps three times the span in 16 bits.
    const int32_t half = static_cast<uint16_t>(3u * static_cast<uint32_t>(spanDegrees)) / 2;
    // 90 degrees give a half of 135 and the ends 675 and 945; 240 degrees give 360 and the ends
    // 450 and 1170, the latter brought back to 90 below.
    start = 810 - half;
    end = 810 + half;
    // Adding 1080 before the second remainder makes a negative angle positive, as a large span can
    // push the start below 0.
    const auto modulo = [](int32_t angle) { return (angle % 1080 + 1080) % 1080; };
    if (moduloEnds) {
        start = modulo(start);
        end = modulo(end);
    } else if (end > 1080) {
        end -= 1080;
    }
    // A full circle of 360 degrees gives 270 for both ends, so the end becomes 267 and the arc
    // keeps a length; a span of 0 gives 810 and 807.
    if (start == end)
        end -= 3;
}

// The difference is taken in 64 bits so that distant coordinates cannot overflow; 120 and 20 give
// 88.
int32_t VuRadius(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<float>(int64_t(a) - b) * 0.88235295f);
}

namespace {

// The callback rewrites window for the cell size it is given and returns true when neighbouring
// labels would overlap, so window ends up as the last call left it.
void vuLayout(const VuLayoutInput& input, CellOf cellOf, LayoutBox& window, uint32_t& font)
{
    LayoutBox box = input.box;
    if (input.frame) {
        box.x1 += kVuFrameInset;
        box.y1 += kVuFrameInset;
        box.x2 -= kVuFrameInset;
        box.y2 -= kVuFrameInset;
    }
    const int32_t labelLength = MaxScaleLabelLength(input.min, input.max, input.labelStep);
    const int32_t widest = MaxScaleLabelLength(input.min, input.max, 0);
    FitLabelFont(input.box.x2 - input.box.x1, cellOf, font, [&](int32_t cw, int32_t ch) {
        // Half the widest label plus 5 pixels keeps the end labels inside the box: 5 characters of
        // 8 pixels give 25. The sum is kept in 8 bits.
        const int32_t inset = static_cast<uint8_t>(widest * cw / 2 + 5);
        // The bottom is raised by a fifth of the height: y1 = 10 and y2 = 110 give 90, and a cell
        // height of 8 puts the top at 26.
        window = {box.x1 + inset, box.y1 + 3 * ch / 2 + 4, box.x2 - inset, (box.y1 - box.y2) * 20 / 100 + box.y2};
        // Leaves before the division by the step, with window already set.
        if (input.labelStep == 0)
            return false;
        // A range of 100 with a step of 20 has 5 steps; in a window 200 pixels wide each gets 40,
        // enough for 3 characters of 8 pixels but not of 16.
        const float steps = (input.max - input.min) / input.labelStep;
        return static_cast<float>(labelLength * cw) > static_cast<float>(window.x2 - window.x1) / steps;
    });
}

// Only the low six bits of the font number select the cell here.
void twoColourCell(uint32_t font, int32_t& width, int32_t& height)
{
    RasterQ300::GetFontCell(font & 0x3F, width, height);
}

// The box of a meter whose circle has its top left corner at (x, y): the dial's width,
// its bottom 7 pixels below the start point (or the centre).
template <class Sin, class Cos>
LayoutBox meterBox(int32_t x, int32_t y, int32_t r, int32_t spanDegrees, Sin sin, Cos cos)
{
    const int32_t cx = x + r;
    const int32_t cy = y + r;
    LayoutBox box = dialBox(cx, cy, r, spanDegrees, sin, cos);
    // Replaces the bottom from dialBox, leaving out its quarter-turn correction and adding the 7
    // pixels.
    box.y2 = std::max(cy + sin(r, MeterArc(spanDegrees).start) + 1, cy + 3) + 7;
    return box;
}

} // namespace

void RasterQ300::VuLayout(const VuLayoutInput& input, LayoutBox& window, uint32_t& font)
{
    vuLayout(input, &twoColourCell, window, font);
}

void RasterQ700::VuLayout(const VuLayoutInput& input, LayoutBox& window, uint32_t& font)
{
    vuLayout(input, &RasterQ700::GetFontCell, window, font);
}

bool RasterQ300::MeterLayout(int32_t x, int32_t y, int32_t r, int32_t spanDegrees, LayoutBox& box, uint32_t& font)
{
    // Set before the first return, so the caller has a font even when the result is false; box is
    // written only once the centre is known to be on the display.
    font = FontForSize(2 * r);
    Terminal* terminal = GetCurrentTerminal();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    if (!display)
        return false;
    const int32_t width = display->GetWidth();
    const int32_t height = display->GetHeight();
    const int32_t cx = x + r;
    const int32_t cy = y + r;
    if (cx < 0 || cx >= width || cy < 0 || cy >= height)
        return false;
    box = meterBox(x, y, r, spanDegrees, &RasterQ300::Sin, &RasterQ300::Cos);
    // Cutting the bottom first means a dial that runs off below is shortened, while one that
    // leaves at the other three sides is refused.
    box.y2 = std::min(box.y2, height - 1);
    return box.x1 >= 0 && box.y1 >= 0 && box.x2 < width && box.y2 < height;
}

bool RasterQ700::MeterLayout(int32_t x, int32_t y, int32_t r, int32_t spanDegrees, LayoutBox& box, uint32_t& font)
{
    font = FontForSize(2 * r);
    box = meterBox(x, y, r, spanDegrees, &colourSin, &colourCos);
    return true;
}

void RasterQ700::MeterOutline(int32_t cx, int32_t cy, int32_t r, int32_t spanDegrees, bool framed, LayoutBox& box,
                              uint32_t& font)
{
    font = FontForSize(2 * r);
    box = dialBox(cx, cy, r, spanDegrees, &colourSin, &colourCos);
    if (framed) {
        box.x1 -= 4;
        box.y1 -= 4;
        box.x2 += 4;
        box.y2 += 7;
    }
}

void LegacyRasterRenderer::MeterLayout(int32_t cx, int32_t cy, int32_t r, int32_t spanDegrees, bool framed,
                                       int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2)
{
    const LayoutBox box = dialBox(cx, cy, r, spanDegrees, &LegacyRasterRenderer::Sin, &LegacyRasterRenderer::Cos);
    const int32_t frameRoom = framed ? 4 : 0;
    x1 = box.x1 - frameRoom;
    y1 = box.y1 - frameRoom;
    x2 = box.x2 + frameRoom;
    y2 = box.y2 + frameRoom;
}

void LegacyRasterRenderer::VuLayout(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t& wx1, int32_t& wy1,
                                    int32_t& wx2, int32_t& wy2, bool framed, double minimum, double maximum)
{
    // A label of 3 characters gives 15 / 2 + 4 = 11 pixels a side, again kept in 8 bits.
    const int32_t half = static_cast<uint8_t>(LabelWidth(minimum, maximum, 0) * kLegacyCell / 2 + 4);
    const int32_t frameRoom = framed ? 2 : 0;
    wx1 = x1 + half + frameRoom;
    wx2 = x2 - half - frameRoom;
    // The frame must come off before the lines below use y1 and y2: framed, 0 and 100 become 2 and
    // 98, and the window runs from 13 to 79.
    y1 += frameRoom;
    y2 -= frameRoom;
    wy1 = y1 + 11;
    wy2 = y2 + (y1 - y2) * 20 / 100;
}

} // namespace td
