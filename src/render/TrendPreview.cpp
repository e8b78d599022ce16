/*
 * Draws a sample trend into an area that has already been laid out. DrawTrendPreview goes from
 * back to front: frames, value scales, time axis, grid and last the two curves, so that the curves
 * stay on top of the grid. Axis and grid both take the time at the right end and shift their steps
 * by the same phase, which keeps grid lines above their ticks. The axis sets the raster's shared
 * clip window and clears it before the grid is drawn.
 */
#include "render/TrendPreview.h"

#include "render/ClockText.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ700.h"
#include "render/RenderText.h"
#include "render/TerminalScales.h"

namespace td::TrendPreview {

namespace {

// Must equal the rows the layout takes off the curve area for the buttons, or frame and area no
// longer fit together.
constexpr int32_t kButtonRows = 31;
constexpr uint32_t kSecondsADay = 86400;

bool minutesOnly(const TrendChart& trend) { return trend.labelInterval >= 60; }

// Pixels from the last full step back to the right end. At 23:00 with steps of 7200 s, 3600 s are
// left over; on 300 pixels for 28800 s that gives 37. The product is 64 bits wide, and range must
// not be 0, which the callers check first.
int64_t phaseOf(uint32_t t0, uint32_t step, int64_t width, uint32_t range)
{
    return int64_t(t0 % step) * width / range;
}

} // namespace

void DrawTrendPreview(const TrendChart& trend)
{
    const LayoutBox& a = trend.area;
    if (trend.frame != 0)
        RasterQ700::DrawBevelFrame(trend.box.x1, trend.box.y1, trend.box.x2,
                                   trend.reserve ? trend.box.y2 - kButtonRows : trend.box.y2, trend.objectColour, true, 2,
                                   trend.frame == 1);
    // One pixel outside the area, so the border takes no row or column from the curves.
    RasterQ700::DrawBevelFrame(a.x1 - 1, a.y1 - 1, a.x2 + 1, a.y2 + 1, trend.objectColour, trend.frame == 0, 1,
                               trend.frame == 2);
    if (trend.sides == 1 || trend.sides == 3)
        RasterQ700::DrawScale(TrendValueScale(trend, a.x1 - 1, a.x2, 0));
    if (trend.sides == 2 || trend.sides == 3)
        RasterQ700::DrawScale(TrendValueScale(trend, a.x1, a.x2 + 1, 1));
    DrawTrendTimeAxis(trend, a.y2 + 2, kTrendSampleTime);
    if (trend.grid)
        DrawTrendGrid(trend, kTrendSampleTime);
    // Quarter heights place the curves at any size: over 100 rows the first falls from row 25 to
    // 75, the second rises from 75 to 50.
    const int32_t g = (a.y2 - a.y1) / 4;
    RasterQ700::DrawLine(int16_t(a.x1 + 1), int16_t(a.y1 + g), int16_t(a.x2 - 1), int16_t(a.y2 - g), trend.pens[0]);
    RasterQ700::DrawLine(int16_t(a.x1 + 1), int16_t(a.y2 - g), int16_t(a.x2 - 1), int16_t(a.y1 + 2 * g), trend.pens[1]);
}

void DrawTrendTimeAxis(const TrendChart& trend, int32_t baseLine, uint32_t t0)
{
    const LayoutBox& a = trend.area;
    const int64_t width = int64_t(a.x2) - a.x1;
    int32_t w = 0, h = 0;
    RasterQ700::GetFontCell(trend.font, w, h);
    const int32_t inset = trend.frame != 0 ? 2 : 0;
    const LayoutBox band {trend.box.x1 + inset, baseLine + 5, trend.box.x2 - inset, baseLine + 5 + h};
    // Without a frame the colour is picked up from the screen at the box's left edge, before the
    // fills below run.
    const uint32_t background =
        trend.frame != 0 ? trend.objectColour : RasterGetPixel(trend.box.x1, baseLine + 4);
    if (trend.tickInterval != 0 || trend.labelInterval != 0)
        RasterFillRectColor(a.x1, baseLine, a.x2, baseLine + 4, background);
    if (trend.labelInterval != 0)
        RasterFillRectColor(band.x1, band.y1, band.x2, band.y2, background);
    if (trend.tickInterval != 0 && trend.span / trend.tickInterval != 0) {
        // The steps run from 0 to count + 1 and are shifted left by the phase, so the outer ones
        // can miss the chart; the clip drops them.
        SetRasterColorClipWindow(a.x1, a.y1, a.x2, baseLine + 4);
        ForEachTimeStep(trend.span / trend.tickInterval, width, a.x1, phaseOf(t0, trend.tickInterval, width, trend.span),
                        [&](int64_t, int64_t x) { RasterVLineColor(int32_t(x), baseLine, 2, trend.scaleColour); });
    }
    if (trend.labelInterval != 0 && trend.span / trend.labelInterval != 0) {
        const uint32_t d = trend.labelInterval;
        const int64_t n = trend.span / d;
        // Time of step 0: the last full step at or before t0, less n steps. For 23:00, d = 7200
        // and n = 4 this is 14:00; step 4 is 22:00 and lies one phase left of the right end.
        const int64_t first = int64_t(t0) - int64_t(t0 % d) - n * d;
        ForEachTimeStep(n, width, a.x1, phaseOf(t0, d, width, trend.span), [&](int64_t k, int64_t x64) {
            const int32_t x = int32_t(x64);
            // Set again for every label, as the text's clip starts below the tick rows and would
            // swallow the next tick.
            SetRasterColorClipWindow(a.x1, a.y1, a.x2, baseLine + 4);
            RasterVLineColor(x, baseLine, 3, trend.scaleColour);
            SetRasterColorClipWindow(band.x1, band.y1, band.x2, band.y2);
            std::string text;
            TrendTimeLabel(uint32_t(first + k * d), text, minutesOnly(trend));
            RasterQ700::DrawString8(x - int32_t(TextLength(text)) * w / 2, baseLine + 5, text, trend.font,
                                    kTransparentColor, trend.scaleColour);
        });
    }
    ClearRasterColorClipWindow();
}

void DrawTrendGrid(const TrendChart& trend, uint32_t t0)
{
    const LayoutBox& a = trend.area;
    const int64_t width = int64_t(a.x2) - a.x1;
    if (trend.tickInterval != 0 && trend.span != 0)
        ForEachTimeLine(trend.span / trend.tickInterval, width, a.x1, phaseOf(t0, trend.tickInterval, width, trend.span),
                        [&](int32_t x) { RasterVLineColor(x, a.y1, a.y2 - a.y1 + 1, trend.gridColour); });
    if (trend.tickStep != 0 || trend.labelStep != 0) {
        // Ticks take precedence over labels. A range of 100 in steps of 25 gives q = 4; over 90
        // rows the lines lie 22, 45 and 67 above the bottom.
        const double q = (double(trend.max) - trend.min) / (trend.tickStep != 0 ? trend.tickStep : trend.labelStep);
        ForEachValueLine(q, a.y2 - a.y1, true,
                         [&](int32_t offset) { RasterHLineColor(a.x1, a.y2 - offset, a.x2, trend.gridColour); });
    }
}

void TrendTimeLabel(uint32_t t, std::string& text, bool minutesOnly)
{
    const uint32_t r = t % kSecondsADay;
    FormatTimeText(text, r / 3600, (r % 3600) / 60, r % 60, minutesOnly);
}

} // namespace td::TrendPreview
