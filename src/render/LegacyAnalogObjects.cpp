/*
 * Lays out and draws the trend, X-Y diagram and bar previews of the oldest terminals. A layout
 * takes the outer box, deducts the room that labels, frame and marker need in the label font, and
 * returns the inner rectangle. The trend and diagram drawings expect that rectangle as their area,
 * while DrawBar runs its layout itself and returns the result. Value scales are left to the shared
 * scale routines; the ticks of the time axis are stepped here.
 */
#include "render/LegacyAnalogObjects.h"

#include "render/LegacyLayouts.h"
#include "render/LegacyRasterRenderer.h"
#include "render/LegacyScaleValues.h"
#include "render/LegacyScales.h"
#include "render/RasterPrimitives.h"
#include "render/TimeFormat.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace td::LegacyRasterRenderer {

namespace {

// The last column of the oldest terminals' displays.
constexpr int32_t kLastColumn = 239;
// The time at the right end of a trend's time axis: 23:00:00.
constexpr uint32_t kTrendAxisEnd = 82800;
// More ticks than this on one time axis are not drawn: they would fill it solid.
constexpr uint32_t kMostTimeTicks = 65535;

int32_t decimalLength(int64_t value)
{
    // A minus sign counts as a character, so -100 needs 4.
    return static_cast<int32_t>(std::to_string(value).size());
}

bool scaleOnLeft(uint8_t side)
{
    return side == 1 || side == 3;
}

bool scaleOnRight(uint8_t side)
{
    return side == 2 || side == 3;
}

bool vertical(uint8_t direction)
{
    return direction <= 1;
}

bool horizontal(uint8_t direction)
{
    return direction == 2 || direction == 3;
}

// The ticks of one step from x2 back towards x1: at(x, seconds stepped back).
template <class At>
void walkTimeTicks(int32_t x1, int32_t x2, uint32_t span, uint32_t step, At at)
{
    if (span == 0 || step == 0 || span / step > kMostTimeTicks)
        return;
    // The counter is signed and 64 bits wide so that the last subtraction can go below zero and
    // end the loop. With x1 0, x2 100, span 60 and step 20 the ticks fall at 100, 66, 33 and 0. A
    // span that is no multiple of the step leaves the last tick short of x1.
    for (int64_t t = span; t >= 0; t -= step)
        at(static_cast<int32_t>(x1 + (int64_t(x2) - x1) * t / span), static_cast<uint32_t>(span - t));
}

} // namespace

LayoutBox TrendLayout(int32_t minimum, int32_t maximum, uint8_t scaleSide, const LayoutBox& box, bool shortTime)
{
    const FontKindMetrics cell = GetFontMetrics(kLabelKind);
    const int32_t labels = std::max(decimalLength(minimum), decimalLength(maximum)) * cell.width;
    // Half of a label of 5 or 8 characters, as the labels are centred on their ticks and overhang
    // the ends: 15 or 24 pixels for a cell 6 wide.
    const int32_t halfTimeLabel = (shortTime ? 5 : 8) * cell.width / 2;
    LayoutBox area {box.x1 + halfTimeLabel, box.y1 + 3, box.x2 - halfTimeLabel, box.y2 - cell.height - 3};
    // Value labels and the half time label share one margin, so the wider one counts and not their
    // sum. With a cell 6 wide, four-digit values need 28 pixels and win over the 24 of a long time
    // label.
    if (scaleOnLeft(scaleSide))
        area.x1 = std::max(area.x1, box.x1 + labels + 4);
    if (scaleOnRight(scaleSide))
        area.x2 = std::min(area.x2, box.x2 - (labels + 3));
    return area;
}

void DrawTrend(const LayoutBox& area, int32_t minimum, int32_t maximum, int32_t minorStep, int32_t majorStep,
               uint8_t scaleSide, uint32_t timeSpan, uint32_t majorTimeStep, uint32_t minorTimeStep, bool timeAxis)
{
    Scale<int32_t> scale {area.x1, area.y1, area.x2, area.y2, minimum, maximum, minorStep, majorStep, 0, 0, true,
                          kLabelKind};
    if (scaleOnLeft(scaleSide)) {
        DrawLine(area.x1, area.y1, area.x1, area.y2);
        DrawLine(area.x1, area.y2, area.x2, area.y2);
        DrawIntScale(scale);
    }
    if (scaleOnRight(scaleSide)) {
        DrawLine(area.x2, area.y1, area.x2, area.y2);
        DrawLine(area.x1, area.y2, area.x2, area.y2);
        // The left scale has to be drawn before this, since the change stays in the shared scale
        // value.
        scale.labelSide = 1;
        DrawIntScale(scale);
    }
    // Labels count back from 23:00:00 at the right end, so a major step of 3600 gives 23:00, 22:00
    // and so on; steps of a minute or more use the short form.
    if (timeAxis)
        DrawTimeAxis(area.x1, area.x2, area.y2, timeSpan, majorTimeStep, minorTimeStep, kTrendAxisEnd,
                     majorTimeStep >= 60);
}

void DrawTimeAxis(int32_t x1, int32_t x2, int32_t y, uint32_t span, uint32_t majorStep, uint32_t minorStep,
                  uint32_t startSeconds, bool shortTime)
{
    const FontKindMetrics cell = GetFontMetrics(kLabelKind);
    const int32_t margin = shortTime ? cell.width / 2 + 2 * cell.width : 4 * cell.width;
    // Old labels are wiped before new ones are drawn, including the parts that overhang both ends.
    // The area starts at y + 1 so that the axis line itself stays, and is cut to the display's
    // columns.
    RasterClearRect(std::max(x1 - margin, 0), y + 1, std::min(x2 + margin, kLastColumn), y + cell.height + 2);
    walkTimeTicks(x1, x2, span, minorStep, [y](int32_t x, uint32_t) {
        RasterSetPixel(x, y);
        RasterSetPixel(x, y + 1);
    });
    walkTimeTicks(x1, x2, span, majorStep, [&](int32_t x, uint32_t back) {
        // A major tick is three pixels long from the axis line down, against two for a minor one.
        for (int32_t k = 0; k < 3; ++k)
            RasterSetPixel(x, y + k);
        std::string text;
        FormatTimeOfDay(startSeconds - back, text, shortTime);
        DrawString(x - static_cast<int32_t>(text.size()) * cell.width / 2, y + cell.height / 2 + 1, text, kLabelKind);
    });
}

LayoutBox DiagramLayout(double yMinimum, double yMaximum, double xMinimum, double xMaximum, const LayoutBox& box)
{
    const FontKindMetrics cell = GetFontMetrics(kLabelKind);
    // Measured on the integer values because the diagram is drawn with the integer scale, whose
    // labels these are.
    const int32_t yLabels = std::max(decimalLength(ScaleIntegerOf(yMinimum)), decimalLength(ScaleIntegerOf(yMaximum)));
    const int32_t xLabels = std::max(decimalLength(ScaleIntegerOf(xMinimum)), decimalLength(ScaleIntegerOf(xMaximum)));
    return {box.x1 + yLabels * cell.width + 4, box.y1 + 3, box.x2 - xLabels * cell.width / 2, box.y2 - cell.height - 4};
}

void DrawDiagram(const LayoutBox& area, double yMinimum, double yMaximum, double yMajorStep, double yMinorStep,
                 double xMinimum, double xMaximum, double xMajorStep, double xMinorStep)
{
    DrawLine(area.x1, area.y1, area.x1, area.y2);
    DrawLine(area.x1, area.y2, area.x2, area.y2);
    // The scale takes the minor step before the major one, the reverse of this function's
    // parameter order.
    DrawIntScale({area.x1, area.y1, area.x2, area.y2, ScaleIntegerOf(yMinimum), ScaleIntegerOf(yMaximum),
                  ScaleIntegerOf(yMinorStep), ScaleIntegerOf(yMajorStep), 0, 0, true, kLabelKind});
    // Both y values are the bottom edge, which collapses the scale's rectangle onto the X axis.
    DrawIntScale({area.x1, area.y2, area.x2, area.y2, ScaleIntegerOf(xMinimum), ScaleIntegerOf(xMaximum),
                  ScaleIntegerOf(xMinorStep), ScaleIntegerOf(xMajorStep), 4, 0, true, kLabelKind});
}

LayoutBox BarLayout(const LayoutBox& box, const BarShape& bar)
{
    const FontKindMetrics cell = GetFontMetrics(kLabelKind);
    LayoutBox r = box;
    if (horizontal(bar.direction)) {
        if (bar.framed) {
            r = {r.x1 + 3, r.y1 + 5, r.x2 - 3, r.y2 - 5};
        }
        // The marker's 7 pixels come off below a horizontal bar and, further down, off the right
        // of a vertical one. The deductions add up, so frame, marker and scale room can all apply
        // to one bar.
        if (bar.roomForMarker)
            r.y2 -= 7;
        if (bar.withScale && bar.majorStep != 0) {
            // Only half a label is needed at each end: three characters of a cell 6 wide take 9
            // pixels.
            const int32_t half = (cell.width * LabelWidth(bar.minimum, bar.maximum, 0)) >> 1;
            r = {r.x1 + half, r.y1 + cell.height + 4, r.x2 - half, r.y2};
        }
    } else if (vertical(bar.direction)) {
        if (bar.framed) {
            r = {r.x1 + 5, r.y1 + cell.height / 2 + 4, r.x2 - 5, r.y2 - (cell.height / 2 + 4)};
        }
        if (bar.roomForMarker)
            r.x2 -= 7;
        if (bar.withScale) {
            // Half a cell is given up at both ends even with a major step of 0, unlike in the
            // horizontal case, where that step leaves the rectangle alone.
            r.y1 += cell.height / 2;
            r.y2 -= cell.height / 2;
            if (bar.majorStep != 0)
                r.x1 += cell.width * LabelWidth(bar.minimum, bar.maximum, bar.majorStep) + 4;
        }
    }
    return r;
}

LayoutBox DrawBar(const LayoutBox& box, const BarShape& bar, bool outline, bool floatScale)
{
    // Leaves before the frame is drawn, so an unknown direction draws nothing at all.
    if (!horizontal(bar.direction) && !vertical(bar.direction))
        return box;
    if (bar.framed)
        DrawFrameBox(box.x1, box.y1, box.x2, box.y2);
    const LayoutBox r = BarLayout(box, bar);
    if (bar.withScale) {
        uint8_t orientation = 0;
        if (horizontal(bar.direction)) {
            DrawLine(r.x1, r.y1, r.x2, r.y1);
            // The cross line marks the end the bar grows from: left for direction 2, right for 3,
            // and in the vertical case bottom for 0 and top for 1.
            const int32_t start = bar.direction == 2 ? r.x1 : r.x2;
            DrawLine(start, r.y1, start, r.y2);
            orientation = bar.direction == 2 ? 2 : 3;
        } else {
            DrawLine(r.x1, r.y1, r.x1, r.y2);
            const int32_t start = bar.direction == 0 ? r.y2 : r.y1;
            DrawLine(r.x1, start, r.x2, start);
            orientation = bar.direction == 0 ? 0 : 1;
        }
        if (floatScale)
            DrawFloatScale({r.x1, r.y1, r.x2, r.y2, float(bar.minimum), float(bar.maximum), float(bar.minorStep),
                            float(bar.majorStep), orientation, 0, false, kLabelKind});
        else
            DrawIntScale({r.x1, r.y1, r.x2, r.y2, ScaleIntegerOf(bar.minimum), ScaleIntegerOf(bar.maximum),
                          ScaleIntegerOf(bar.minorStep), ScaleIntegerOf(bar.majorStep), orientation, 0, false,
                          kLabelKind});
    }
    if (outline)
        DrawRect(r.x1, r.y1, r.x2, r.y2);
    return r;
}

} // namespace td::LegacyRasterRenderer
