/*
 * Draws trend and X/Y diagram charts for two drawing sets, RasterQ300 with one-bit output and
 * RasterQ700 with colours. Each chart is built from the back forward: object frame, chart area,
 * scales, time axis, then in the colour set the grid and, for a trend, six sample pen lines. The
 * order matters because later steps draw over earlier ones and some sample the background already
 * on the screen. Both time axes share drawTimeAxis, which takes the differences between the sets
 * as an AxisSet.
 */
#include "render/TrendCharts.h"

#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/RenderText.h"
#include "render/TerminalScales.h"
#include "render/TimeFormat.h"

#include <string>

namespace td {

namespace {

// With reserve set, the object frame ends this many rows above the box bottom: a box ending at row
// 200 gets a frame ending at 171.
constexpr int32_t kButtonFrameRows = 29;
// The strips cleared behind the value scales stop this far up plus 2 more rows: at 167 for a box
// ending at 200, which stays inside the shortened frame.
constexpr int32_t kButtonScaleRows = 31;
// The fonts from this kind up draw their labels widened.
constexpr uint32_t kWidenedFrom = 2;

// Sides is 1 for a left scale, 2 for a right one and 3 for both; other values give none.
bool hasLeftScale(int32_t sides) { return sides == 1 || sides == 3; }
bool hasRightScale(int32_t sides) { return sides == 2 || sides == 3; }

// The axis starts two rows below the area because the row directly below it holds the base line or
// the edge of the well. Seconds are dropped from the labels once they are a minute or more apart.
TrendTimeAxis timeAxisOf(const TrendChart& trend)
{
    return {.bandLeft = trend.box.x1,
            .bandRight = trend.box.x2,
            .cx1 = trend.area.x1,
            .cy1 = trend.area.y1,
            .cx2 = trend.area.x2,
            .axisY = trend.area.y2 + 2,
            .span = trend.span,
            .labelInterval = trend.labelInterval,
            .tickInterval = trend.tickInterval,
            .now = kTrendSampleTime,
            .withoutSeconds = trend.labelInterval >= 60,
            .frame = trend.frame,
            .font = trend.font,
            .frameColour = trend.objectColour,
            .scaleColour = trend.scaleColour};
}

// What differs between the two sets' time axes.
struct AxisSet {
    // Chooses between the colour and one-bit raster calls throughout the shared axis code.
    bool colour;
    int32_t bandInset;
    // With 2 the label band has room for a date under the time.
    int32_t labelRows;
};

// The phase of the first mark: (now mod interval) x width / span.
int64_t phaseOf(const TrendTimeAxis& axis, uint32_t interval, int64_t width)
{
    // Example: 20 seconds past a mark, 300 pixels for a span of 600 seconds, gives 10 pixels. The
    // product is formed in 64 bits to avoid overflow. The span must not be 0; drawTimeAxis makes
    // sure of that by first checking that span / interval is not 0.
    return int64_t(axis.now % interval) * width / axis.span;
}

void clip(bool colour, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (colour)
        SetRasterColorClipWindow(left, top, right, bottom);
    else
        SetRasterClipWindow(left, top, right, bottom);
}

// Must be given the same flag as the matching clip, since each set is cleared through its own
// function.
void unclip(bool colour)
{
    if (colour)
        ClearRasterColorClipWindow();
    else
        ClearRasterClipWindow();
}

void verticalMark(bool colour, int32_t x, int32_t y, int32_t length, uint32_t scaleColour)
{
    // The colour call takes a length and the one-bit call an end row, hence the - 1 there: length
    // 3 from row 100 covers rows 100 to 102.
    if (colour)
        RasterVLineColor(x, y, length, scaleColour);
    else
        RasterQ300::DrawLine(x, y, x, y + length - 1, 0);
}

void drawLabel(bool colour, const TrendTimeAxis& axis, int32_t x, int32_t y, const std::string& text)
{
    int32_t cw = 0, ch = 0;
    if (colour)
        RasterQ700::GetFontCell(axis.font, cw, ch);
    else
        RasterQ300::GetFontCell(axis.font & 0x3F, cw, ch);
    // Centres the label on its mark: 8 characters in 8-pixel cells start 32 pixels left of x.
    const int32_t left = x - int32_t(TextLength(text)) * cw / 2;
    const bool widened = axis.font >= kWidenedFrom;
    if (colour && widened)
        RasterQ700::DrawString(left, y, OemToText(text), axis.font, kTransparentColor, axis.scaleColour);
    else if (colour)
        RasterQ700::DrawString8(left, y, text, axis.font, kTransparentColor, axis.scaleColour);
    else if (widened)
        RasterQ300::DrawString(left, y, OemToText(text), uint8_t(axis.font));
    else
        RasterQ300::DrawString8(left, y, text, uint8_t(axis.font));
}

// Clears the strip for the marks and the band for the labels, then draws the tick marks and
// finally the labels with their longer marks. The clip window is set around each group and removed
// again, so later drawing is not cut.
void drawTimeAxis(const TrendTimeAxis& axis, const AxisSet& set)
{
    int32_t cw = 0, ch = 0;
    if (set.colour)
        RasterQ700::GetFontCell(axis.font, cw, ch);
    else
        RasterQ300::GetFontCell(axis.font & 0x3F, cw, ch);
    // Keeps the label band off the object's frame; without a frame the band uses the full box
    // width.
    const int32_t inset = axis.frame != 0 ? set.bandInset : 0;
    const int32_t bandLeft = axis.bandLeft + inset;
    const int32_t bandRight = axis.bandRight - inset;
    const int32_t bandTop = axis.axisY + 5;
    // The band fits the text exactly. With the axis at row 100 and cells 16 high it starts at 105
    // and ends at 120 for one row, or at 138 for two, where the date takes rows 123 to 138.
    const int32_t bandBottom = set.labelRows == 2 ? axis.axisY + 2 * ch + 6 : axis.axisY + 4 + ch;
    // False when both intervals are 0, in which case there is nothing to draw and the background
    // stays untouched.
    if (axis.tickInterval != 0 || axis.tickInterval != axis.labelInterval) {
        if (set.colour) {
            // Without a frame the background colour is read from the screen, so this has to happen
            // before the fills below overwrite that pixel.
            const uint32_t fill = axis.frame != 0 ? axis.frameColour : RasterGetPixel(axis.cx1, axis.axisY + 4);
            RasterFillRectColor(axis.cx1, axis.axisY, axis.cx2, axis.axisY + 4, fill);
            if (axis.labelInterval != 0)
                RasterFillRectColor(bandLeft, bandTop, bandRight, bandBottom, fill);
        } else {
            RasterClearRect(axis.cx1, axis.axisY, axis.cx2, axis.axisY + 4);
            if (axis.labelInterval != 0)
                RasterClearRect(bandLeft, bandTop, bandRight, bandBottom);
        }
    }
    const int64_t width = int64_t(axis.cx2) - axis.cx1;
    // An interval longer than the span gives a quotient of 0 and no marks; the test also rules out
    // a span of 0 before phaseOf divides by it.
    if (axis.tickInterval != 0 && axis.span / axis.tickInterval != 0) {
        clip(set.colour, axis.cx1, axis.cy1, axis.cx2, axis.axisY + 4);
        ForEachTimeStep(axis.span / axis.tickInterval, width, axis.cx1, phaseOf(axis, axis.tickInterval, width),
                        [&](int64_t, int64_t x) { verticalMark(set.colour, int32_t(x), axis.axisY, 2, axis.scaleColour); });
        unclip(set.colour);
    }
    // The noLabels flag counts in the colour set alone. It drops the labels and their marks, while
    // the band has already been cleared above.
    const bool labels = axis.labelInterval != 0 && !(set.colour && axis.noLabels);
    if (!labels || axis.span / axis.labelInterval == 0)
        return;
    const uint32_t l = axis.labelInterval;
    const int64_t count = axis.span / l;
    // The time of step 0, chosen so that step count falls on the last multiple of the interval not
    // after now. With now 1000, interval 300 and count 3 it is 0, and the steps read 0, 300, 600
    // and 900. Signed 64-bit arithmetic allows a result below 0.
    const int64_t first = int64_t(axis.now) - int64_t(l) * count - int64_t(axis.now % l);
    ForEachTimeStep(count, width, axis.cx1, phaseOf(axis, l, width), [&](int64_t k, int64_t x64) {
        const int32_t x = int32_t(x64);
        const auto time = uint32_t(first + k * l);
        clip(set.colour, axis.cx1, axis.cy1, axis.cx2, axis.axisY + 4);
        verticalMark(set.colour, x, axis.axisY, 3, axis.scaleColour);
        // The mark is clipped to the chart's columns but the label to the wider band, so a label
        // centred on an edge mark can reach past the chart without running over the frame.
        clip(set.colour, bandLeft, bandTop, bandRight, bandBottom);
        std::string text;
        FormatTimeOfDay(time, text, axis.withoutSeconds);
        drawLabel(set.colour, axis, x, bandTop, text);
        // A date goes under a label that falls on another day than the label before it. Step 0 has
        // no predecessor and therefore gets none.
        if (set.colour && k > 0 && DayChanged(uint32_t(time - l), time)) {
            std::string date;
            FormatEpochDateTime(nullptr, &date, nullptr, time);
            drawLabel(set.colour, axis, x, axis.axisY + ch + 7, date);
        }
        unclip(set.colour);
    });
}

// An axis with neither a label nor a tick step counts as switched off.
bool hasStep(float label, float tick) { return label != 0 || tick != 0; }

// The scale record is a line of no thickness one pixel outside the area: below it for the x axis,
// left of it for the y axis.
ScaleRecord axisScale(const DiagramChart& d, bool xAxis)
{
    const LayoutBox& a = d.area;
    if (xAxis)
        return {.x1 = a.x1, .y1 = a.y2 + 1, .x2 = a.x2, .y2 = a.y2 + 1, .min = d.xMin, .max = d.xMax,
                .tickStep = d.xTick, .labelStep = d.xLabel, .orientation = 4, .side = 0, .font = d.font,
                .colour = d.scaleColour};
    return {.x1 = a.x1 - 1, .y1 = a.y1, .x2 = a.x1 - 1, .y2 = a.y2, .min = d.yMin, .max = d.yMax,
            .tickStep = d.yTick, .labelStep = d.yLabel, .orientation = 0, .side = 0, .font = d.font,
            .colour = d.scaleColour};
}

// The object's frame of the colour set: a filled bevel of width 2, raised for style 1.
void drawObjectFrame(const LayoutBox& box, int32_t bottom, int32_t frame, uint32_t colour)
{
    if (frame != 0)
        RasterQ700::DrawBevelFrame(box.x1, box.y1, box.x2, bottom, colour, true, 2, frame == 1);
}

// The colour set's chart well one pixel outside the area: filled without a frame style,
// raised for style 2.
void drawWell(const LayoutBox& area, int32_t frame, uint32_t colour)
{
    RasterQ700::DrawBevelFrame(area.x1 - 1, area.y1 - 1, area.x2 + 1, area.y2 + 1, colour, frame == 0, 1, frame == 2);
}

// Lines at k x extent / n for k = 0 .. n + 1, n = trunc(range / tick), within 0 .. extent.
template <class Line>
void tickLines(float min, float max, float tick, int32_t extent, Line line)
{
    const double n = std::trunc((double(max) - min) / tick);
    // Written as a negated comparison so that a NaN, as from 0 / 0, also returns here. An infinite
    // n passes and is limited by the cap below.
    if (!(n >= 1))
        return;
    // Beyond a line a pixel every column is drawn whatever n is.
    const int64_t count = int64_t(std::min(n, double(std::max(extent, 0)) + 1));
    // Range 10 with tick 3 gives n = 3, so an extent of 300 has lines at 0, 100, 200 and 300; the
    // extra step at 400 is dropped by the test inside.
    ForEachTimeStep(count, extent, 0, 0, [&](int64_t, int64_t offset) {
        if (offset <= extent)
            line(int32_t(offset));
    });
}

} // namespace

// The caller passes x1 and x2 so that the side carrying the scale reaches one column outside the
// area, onto its axis line, while the other side stays at the area's edge.
ScaleRecord TrendValueScale(const TrendChart& trend, int32_t x1, int32_t x2, uint8_t side)
{
    return {.x1 = x1,
            .y1 = trend.area.y1,
            .x2 = x2,
            .y2 = trend.area.y2,
            .min = trend.min,
            .max = trend.max,
            .tickStep = trend.tickStep,
            .labelStep = trend.labelStep,
            .orientation = 0,
            .side = side,
            .font = trend.font,
            .colour = trend.scaleColour};
}

namespace RasterQ300 {

void DrawTrend(const TrendChart& trend)
{
    const LayoutBox& a = trend.area;
    if (trend.frame != 0)
        Draw3DFrame(trend.box.x1, trend.box.y1, trend.box.x2, trend.box.y2);
    RasterClearRect(a.x1, a.y1, a.x2, a.y2);
    // The base line is drawn whatever the sides are, and runs one pixel past the area at both ends
    // to meet the vertical axis lines at the corners.
    DrawLine(a.x1 - 1, a.y2 + 1, a.x2 + 1, a.y2 + 1, 0);
    if (hasLeftScale(trend.sides)) {
        DrawLine(a.x1 - 1, a.y1 - 1, a.x1 - 1, a.y2 + 1, 0);
        DrawScale(TrendValueScale(trend, a.x1 - 1, a.x2, 0));
    }
    if (hasRightScale(trend.sides)) {
        DrawLine(a.x2 + 1, a.y1 - 1, a.x2 + 1, a.y2 + 1, 0);
        DrawScale(TrendValueScale(trend, a.x1, a.x2 + 1, 1));
    }
    if (trend.timeAxis)
        DrawTrendTimeAxis(timeAxisOf(trend));
}

void DrawTrendTimeAxis(const TrendTimeAxis& axis)
{
    // One label row means the band has no space for a date, and the shared code draws dates for
    // the colour set alone.
    drawTimeAxis(axis, {.colour = false, .bandInset = 3, .labelRows = 1});
}

void DrawDiagram(const DiagramChart& diagram)
{
    const LayoutBox& a = diagram.area;
    if (diagram.frame != 0)
        Draw3DFrame(diagram.box.x1, diagram.box.y1, diagram.box.x2, diagram.box.y2);
    RasterClearRect(a.x1, a.y1, a.x2, a.y2);
    // The axis line and its scale go together: an axis without steps gets neither.
    if (hasStep(diagram.xLabel, diagram.xTick)) {
        DrawLine(a.x1 - 1, a.y2 + 1, a.x2 + 1, a.y2 + 1, 0);
        DrawScale(axisScale(diagram, true));
    }
    if (hasStep(diagram.yLabel, diagram.yTick)) {
        DrawLine(a.x1 - 1, a.y1 - 1, a.x1 - 1, a.y2 + 1, 0);
        DrawScale(axisScale(diagram, false));
    }
}

} // namespace RasterQ300

namespace RasterQ700 {

// The frame and well come first because the scales, and an unframed time axis, read their
// background colour from the screen. The pens come last so that they lie over the grid.
void DrawTrend(const TrendChart& trend)
{
    const LayoutBox& a = trend.area;
    drawObjectFrame(trend.box, trend.reserve ? trend.box.y2 - kButtonFrameRows : trend.box.y2, trend.frame,
                    trend.objectColour);
    drawWell(a, trend.frame, trend.objectColour);
    DrawTrendScales(trend);
    if (trend.timeAxis)
        DrawTrendTimeAxis(timeAxisOf(trend));
    if (trend.grid)
        DrawTrendGrid(trend);
    // A sixth of the height places the sample lines. For an area from row 0 to 120 it is 20, so
    // the first pen runs from row 20 to 40 and the second from 100 to 119.
    const int32_t h = (a.y2 - a.y1) / 6;
    const std::array<std::pair<int32_t, int32_t>, 6> levels {{{a.y1 + h, a.y1 + 2 * h},
                                                              {a.y2 - h, a.y2 - 1},
                                                              {a.y2 + 1, a.y1 + 1},
                                                              {a.y2 - 2 * h, a.y1 + h},
                                                              {a.y1 + 2 * h, a.y1 + 3 * h},
                                                              {a.y1 + 1, a.y2 - 2 * h}}};
    // Coordinates are narrowed to 16 bits here, so the chart must lie within that range. The lines
    // stay one column inside the area on both sides.
    for (size_t pen = 0; pen < levels.size(); ++pen)
        DrawLine(int16_t(a.x1 + 1), int16_t(levels[pen].first), int16_t(a.x2 - 1), int16_t(levels[pen].second),
                 trend.pens[pen]);
}

void DrawTrendTimeAxis(const TrendTimeAxis& axis)
{
    // The inset of 2 matches the width of the bevel drawn by drawObjectFrame.
    drawTimeAxis(axis, {.colour = true, .bandInset = 2, .labelRows = 2});
}

// Wipes the strip beside the chart before drawing each scale, so calling it again replaces the old
// figures instead of writing over them.
void DrawTrendScales(const TrendChart& trend)
{
    const LayoutBox& a = trend.area;
    const int32_t top = trend.box.y1 + 2;
    const int32_t bottom = (trend.reserve ? trend.box.y2 - kButtonScaleRows : trend.box.y2) - 2;
    if (hasLeftScale(trend.sides)) {
        // The strip runs from just inside the 2-pixel bevel to just outside the well's edge. Its
        // own top left pixel supplies the fill colour and is read before the fill starts.
        RasterFillRectColor(trend.box.x1 + 2, top, a.x1 - 2, bottom, RasterGetPixel(trend.box.x1 + 2, top));
        DrawScale(TrendValueScale(trend, a.x1 - 1, a.x2, 0));
    }
    if (hasRightScale(trend.sides)) {
        RasterFillRectColor(a.x2 + 2, top, trend.box.x2 - 2, bottom, RasterGetPixel(a.x2 + 2, top));
        DrawScale(TrendValueScale(trend, a.x1, a.x2 + 1, 1));
    }
}

void DrawTrendGrid(const TrendChart& trend)
{
    const LayoutBox& a = trend.area;
    const int64_t w = int64_t(a.x2) - a.x1;
    // Uses the same phase formula and width as the tick marks of drawTimeAxis, so the grid follows
    // the time axis. The span is tested separately because the phase is worked out even when there
    // are no lines to draw.
    if (trend.tickInterval != 0)
        ForEachTimeLine(trend.span / trend.tickInterval, w, a.x1,
                        trend.span != 0 ? int64_t(kTrendSampleTime % trend.tickInterval) * w / trend.span : 0,
                        [&](int32_t x) { RasterVLineColor(x, a.y1, a.y2 - a.y1 + 1, trend.gridColour); });
    if (hasStep(trend.labelStep, trend.tickStep)) {
        // The tick step sets the spacing, with the label step as fallback: 0 to 100 with no tick
        // step and labels every 25 gives 4. hasStep has already ruled out a zero divisor.
        const double q = (double(trend.max) - trend.min) / (trend.tickStep != 0 ? trend.tickStep : trend.labelStep);
        ForEachValueLine(q, a.y2 - a.y1, false,
                         [&](int32_t offset) { RasterHLineColor(a.x1, a.y2 - offset, a.x2, trend.gridColour); });
    }
}

void DrawDiagram(const DiagramChart& diagram)
{
    const LayoutBox& a = diagram.area;
    drawObjectFrame(diagram.box, diagram.box.y2, diagram.frame, diagram.objectColour);
    const bool xSteps = hasStep(diagram.xLabel, diagram.xTick);
    const bool ySteps = hasStep(diagram.yLabel, diagram.yTick);
    // One active axis is enough for the well; with none, the object frame is all that is drawn
    // before the grid.
    if (xSteps || ySteps)
        drawWell(a, diagram.frame, diagram.objectColour);
    if (xSteps)
        DrawScale(axisScale(diagram, true));
    if (ySteps)
        DrawScale(axisScale(diagram, false));
    if (diagram.grid)
        DrawDiagramGrid(diagram);
}

void DrawDiagramGrid(const DiagramChart& diagram)
{
    const LayoutBox& a = diagram.area;
    // Stricter than hasStep: grid lines need both steps of the axis to be set, though the tick
    // step alone decides their number.
    if (diagram.xTick != 0 && diagram.xLabel != 0)
        tickLines(diagram.xMin, diagram.xMax, diagram.xTick, a.x2 - a.x1, [&](int32_t offset) {
            RasterVLineColor(a.x1 + offset, a.y1, a.y2 - a.y1 + 1, diagram.gridColour);
        });
    // Offsets count upwards from the bottom row, as values do, hence the subtraction from y2.
    if (diagram.yTick != 0 && diagram.yLabel != 0)
        tickLines(diagram.yMin, diagram.yMax, diagram.yTick, a.y2 - a.y1,
                  [&](int32_t offset) { RasterHLineColor(a.x1, a.y2 - offset, a.x2, diagram.gridColour); });
}

} // namespace RasterQ700

} // namespace td
