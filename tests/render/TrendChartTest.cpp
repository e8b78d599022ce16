// The trend and diagram previews of the later generations and the first colour models'
// trend preview: time axes labelled as the terminal does, grid lines, frames and the
// behaviour on counts and ranges no terminal would accept.

#include "core/ProjectAccessors.h"
#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/RenderText.h"
#include "render/SmallDisplay.h"
#include "render/TerminalScales.h"
#include "render/TrendCharts.h"
#include "render/TrendPreview.h"
#include "render/TimeFormat.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"
#include "support/DrawnPicture.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace td {
namespace {

using test::DrawnPicture;

// The project's clock shows hours, minutes and seconds and the date as year, month, day.
void useClockFormats(test::ProjectWithTerminal& model)
{
    // The clock can be fetched only after the parts are created. A failed assertion leaves just
    // this helper, and the calling test goes on.
    ASSERT_TRUE(model.Project().CreateParts(0));
    DSetupClock* clock = GetSetupClock();
    ASSERT_NE(clock, nullptr);
    clock->dateFormat.SetText("YY-MM-DD");
    clock->timeFormat.SetText("HH:MM:SS");
}

// The columns holding a pixel of the colour in the row.
std::set<int32_t> columnsIn(const std::function<void()>& draw, int32_t row, uint32_t colour)
{
    // The scope has to be open before the drawing starts and stay open while the pixels are read
    // back from its screen.
    RasterPaintScope scope(0);
    draw();
    std::set<int32_t> columns;
    for (int32_t x = 0; x < scope.Screen().GetWidth(); ++x)
        if (scope.Screen().GetPixel(uint32_t(x), uint32_t(row)) == colour)
            columns.insert(x);
    return columns;
}

// Scans one column from top to bottom, so a horizontal line crossing it shows up as a single row.
// Choose a column that no vertical line of the same colour runs through, or its rows are counted
// too.
std::set<int32_t> rowsIn(const std::function<void()>& draw, int32_t column, uint32_t colour)
{
    RasterPaintScope scope(0);
    draw();
    std::set<int32_t> rows;
    for (int32_t y = 0; y < scope.Screen().GetHeight(); ++y)
        if (scope.Screen().GetPixel(uint32_t(column), uint32_t(y)) == colour)
            rows.insert(y);
    return rows;
}

// The two-colour time axis drawn literally, mark by mark: 2-pixel ticks clipped to the
// chart columns, and for each label its 3-pixel tick and the given text centred on it in
// the label band.
void literalTwoColourAxis(const TrendTimeAxis& axis, const std::vector<std::string>& labels)
{
    const int32_t w = axis.cx2 - axis.cx1;
    // An interval of 0 means no short ticks, and skipping the block also avoids dividing by it.
    if (axis.tickInterval != 0) {
        // c is the number of whole intervals in the span, and p the pixels by which the marks move
        // left because the current time lies past a multiple of the interval. The 64-bit type
        // keeps the products from overflowing.
        const int64_t c = axis.span / axis.tickInterval;
        const int64_t p = int64_t(axis.now % axis.tickInterval) * w / axis.span;
        SetRasterClipWindow(axis.cx1, axis.cy1, axis.cx2, axis.axisY + 4);
        // Runs one mark past c, since a shift to the left can bring that mark into the chart.
        // Without a shift it falls beyond the right end and the clip window removes it.
        for (int64_t k = 0; k <= c + 1; ++k)
            RasterQ300::DrawLine(int32_t(axis.cx1 + k * w / c - p), axis.axisY, int32_t(axis.cx1 + k * w / c - p),
                                 axis.axisY + 1, 0);
        ClearRasterClipWindow();
    }
    // The same sum for the labels: 3600 / 600 gives c = 6, so k runs from 0 to 7 and eight texts
    // are needed. With 120 pixels the marks stand 20 apart, from 40 to 180.
    const int64_t c = axis.span / axis.labelInterval;
    const int64_t p = int64_t(axis.now % axis.labelInterval) * w / axis.span;
    int32_t cw = 0, ch = 0;
    RasterQ300::GetFontCell(axis.font, cw, ch);
    // With a frame the text keeps 3 pixels away from both ends of the band.
    const int32_t inset = axis.frame != 0 ? 3 : 0;
    for (int64_t k = 0; k <= c + 1; ++k) {
        const auto x = int32_t(axis.cx1 + k * w / c - p);
        // The tick is clipped to the chart columns, the text to the wider band, so a label at the
        // chart's edge may reach past it while its tick may not.
        SetRasterClipWindow(axis.cx1, axis.cy1, axis.cx2, axis.axisY + 4);
        RasterQ300::DrawLine(x, axis.axisY, x, axis.axisY + 2, 0);
        SetRasterClipWindow(axis.bandLeft + inset, axis.axisY + 5, axis.bandRight - inset, axis.axisY + 4 + ch);
        const std::string& text = labels.at(size_t(k));
        // Starts half the text's width left of the mark. A list with too few labels throws here
        // instead of passing unnoticed.
        RasterQ300::DrawString8(x - int32_t(text.size()) * cw / 2, axis.axisY + 5, text, uint8_t(axis.font));
        ClearRasterClipWindow();
    }
}

TEST(TrendCharts, TimeLabelsRunToTheSampleTimeAtTheChartsRightEnd)
{
    test::TwoColorModel model {{.width = 200, .height = 64, .colors = 2}};
    useClockFormats(model);
    // The right end is the sample time, 23:00:00, and the first label lies one span earlier: 3600
    // seconds back is 22:00, 60 seconds back 22:59:00. The second case has no short ticks.
    struct Case {
        uint32_t span;
        uint32_t label;
        uint32_t tick;
        std::vector<std::string> labels;
    };
    // Labels of a minute or more have no seconds; the one past the right end is clipped
    // to the label band.
    for (const Case& c : {Case {3600, 600, 60, {"22:00", "22:10", "22:20", "22:30", "22:40", "22:50", "23:00", "23:10"}},
                          Case {60, 10, 0,
                                {"22:59:00", "22:59:10", "22:59:20", "22:59:30", "22:59:40", "22:59:50", "23:00:00",
                                 "23:00:10"}}}) {
        const TrendTimeAxis axis {.bandLeft = 2, .bandRight = 197, .cx1 = 40, .cy1 = 2, .cx2 = 160, .axisY = 30,
                                  .span = c.span, .labelInterval = c.label, .tickInterval = c.tick,
                                  .withoutSeconds = c.label >= 60, .frame = 1, .font = 1};
        EXPECT_EQ(DrawnPicture([&] { RasterQ300::DrawTrendTimeAxis(axis); }),
                  DrawnPicture([&] { literalTwoColourAxis(axis, c.labels); }))
            << c.span;
    }
}

TEST(TrendCharts, TheDateStandsUnderTheFirstLabelAfterMidnight)
{
    test::ColorModel model {{.width = 200, .height = 64}};
    useClockFormats(model);
    // Labels every 2 hours over 4: 18:00 left of the chart, 20:00, 22:00, and 00:00 of the
    // next day (the hours unpadded) 25 pixels right of it.
    const TrendTimeAxis axis {.bandLeft = 0, .bandRight = 199, .cx1 = 20, .cy1 = 2, .cx2 = 120, .axisY = 30,
                              .span = 14400, .labelInterval = 7200, .tickInterval = 0, .withoutSeconds = true,
                              .frame = 0, .font = 1, .frameColour = 5, .scaleColour = 9};
    // The span covers 100 pixels, so 7200 seconds are 50. The sample time, 23:00, is 3600 seconds
    // past the last label time, which moves the marks 25 pixels left: 20 - 25 = -5, then 45, 95
    // and 145.
    const auto expected = [&] {
        int32_t cw = 0, ch = 0;
        RasterQ700::GetFontCell(1, cw, ch);
        // The axis strip is cleared to colour 0 before the ticks are drawn; in the other order the
        // ticks would be lost.
        RasterFillRectColor(20, 30, 120, 34, 0);
        for (const auto& [x, text] : {std::pair {-5, "18:00"}, std::pair {45, "20:00"}, std::pair {95, "22:00"},
                                      std::pair {145, " 0:00"}}) {
            // Only the ticks at 45 and 95 lie inside this window; those at -5 and 145 are cut
            // away, though their texts may still show in part.
            SetRasterColorClipWindow(20, 2, 120, 34);
            RasterVLineColor(x, 30, 3, 9);
            // The band is two text rows high: the times start at row 35 and the date below them at
            // 37 + ch, ending on the window's last row, 36 + 2 * ch.
            SetRasterColorClipWindow(0, 35, 199, 30 + 2 * ch + 6);
            RasterQ700::DrawString8(x - 5 * cw / 2, 35, text, 1, 254, 9);
            ClearRasterColorClipWindow();
        }
        std::string date;
        // One hour after the sample time is midnight, so this is the date of the new day, centred
        // on the same mark as " 0:00".
        FormatEpochDateTime(nullptr, &date, nullptr, kTrendSampleTime + 3600);
        SetRasterColorClipWindow(0, 35, 199, 30 + 2 * ch + 6);
        RasterQ700::DrawString8(145 - int32_t(date.size()) * cw / 2, 30 + ch + 7, date, 1, 254, 9);
        ClearRasterColorClipWindow();
    };
    EXPECT_EQ(DrawnPicture([&] { RasterQ700::DrawTrendTimeAxis(axis); }), DrawnPicture(expected));
}

TEST(TrendCharts, CrowdedTimeLinesDrawOnlyEveryStepthLine)
{
    test::ColorModel model {{.width = 160, .height = 64}};
    // 200 tick intervals over 100 pixels: every 50th line, the edges left out.
    TrendChart trend {.box = {0, 0, 150, 60}, .area = {20, 5, 120, 40}, .span = 200, .tickInterval = 1,
                      .gridColour = 12};
    // Each interval is half a pixel wide, so 50 of them are 25 pixels: 20 + 25 = 45, then 70 and
    // 95. The lines at 20 and 120 would be the chart's edges.
    EXPECT_EQ(columnsIn([&] { RasterQ700::DrawTrendGrid(trend); }, 20, 12), (std::set<int32_t> {45, 70, 95}));
    // A span shorter than the tick interval gives no time lines.
    trend.span = 0;
    EXPECT_TRUE(columnsIn([&] { RasterQ700::DrawTrendGrid(trend); }, 20, 12).empty());
}

TEST(TrendCharts, ValueLinesStandAtTheTickStepsInsideTheChart)
{
    test::ColorModel model {{.width = 160, .height = 128}};
    // A range of 100 over 100 pixels puts a step of 10 every 10 rows. The lines for 0 and 100
    // would fall on the edges, rows 110 and 10, and are left out.
    const std::set<int32_t> nine {20, 30, 40, 50, 60, 70, 80, 90, 100};
    const TrendChart trend {.box = {0, 0, 150, 120}, .area = {20, 10, 120, 110}, .min = 0, .max = 100,
                            .tickStep = 10, .gridColour = 12};
    EXPECT_EQ(rowsIn([&] { RasterQ700::DrawTrendGrid(trend); }, 60, 12), nine);
    const TrendChart preview {.box = {0, 0, 150, 120}, .area = {20, 10, 120, 110}, .min = 0, .max = 100,
                                         .tickStep = 10, .gridColour = 12};
    // The preview's own grid routine has to agree with the one above for the same numbers.
    EXPECT_EQ(rowsIn([&] { TrendPreview::DrawTrendGrid(preview, kTrendSampleTime); }, 60, 12), nine);
}

TEST(TrendCharts, ThePreviewsTimeAxisTicksEvery25PixelsAndLabelsTheEnds)
{
    test::ColorModel model {{.width = 260, .height = 64}};
    useClockFormats(model);
    // 240 seconds over 200 pixels: a tick every 30 seconds is 25 pixels, a label every 120 seconds
    // is 100 pixels.
    const TrendChart preview {.box = {0, 0, 259, 60}, .area = {30, 5, 230, 30}, .span = 240,
                                         .labelInterval = 120, .tickInterval = 30, .font = 1, .scaleColour = 9};
    // The ticks' second row: 2-pixel ticks and 3-pixel label ticks.
    std::set<int32_t> ticks;
    // Both ends are included, unlike the grid lines, which leave out the edges.
    for (int32_t x = 30; x <= 230; x += 25)
        ticks.insert(x);
    // The axis stands at row 32, so row 33 is crossed by both kinds of tick and row 34 only by the
    // longer label ticks.
    EXPECT_EQ(columnsIn([&] { TrendPreview::DrawTrendTimeAxis(preview, 32, kTrendSampleTime); }, 33, 9), ticks);
    EXPECT_EQ(columnsIn([&] { TrendPreview::DrawTrendTimeAxis(preview, 32, kTrendSampleTime); }, 34, 9),
              (std::set<int32_t> {30, 130, 230}));
    const auto labels = [] {
        // The times run from 240 seconds before 23:00 up to it. Each text has 5 characters of 6
        // pixels and starts 15 pixels left of its tick.
        for (const auto& [x, text] : {std::pair {30, "22:56"}, std::pair {130, "22:58"}, std::pair {230, "23:00"}})
            RasterQ700::DrawString8(x - 5 * 6 / 2, 37, text, 1, 254, 9);
    };
    const std::string shown = DrawnPicture([&] { TrendPreview::DrawTrendTimeAxis(preview, 32, kTrendSampleTime); });
    const std::string expected = DrawnPicture(labels);
    // A picture row is 260 characters and a line break. Skipping the first 37 rows leaves out the
    // ticks, which the expected picture doesn't draw.
    const size_t bandRow = 37 * 261;
    EXPECT_EQ(shown.substr(bandRow), expected.substr(bandRow));
    std::string text;
    // With false as the last argument the seconds stay in the text.
    TrendPreview::TrendTimeLabel(kTrendSampleTime + 59, text, false);
    EXPECT_EQ(text, "23:00:59");
}

TEST(TrendCharts, APreviewTimeScaleLongerThanTheRangeDrawsNothing)
{
    test::ColorModel model {{.width = 260, .height = 64}};
    // A span of 20 holds no whole tick interval of 30 and no label interval of 120, so neither
    // ticks nor grid lines may appear.
    TrendChart preview {.box = {0, 0, 259, 60}, .area = {30, 5, 230, 30}, .span = 20, .labelInterval = 120,
                                   .tickInterval = 30, .font = 1, .scaleColour = 9, .gridColour = 12};
    EXPECT_TRUE(columnsIn([&] { TrendPreview::DrawTrendTimeAxis(preview, 32, kTrendSampleTime); }, 33, 9).empty());
    EXPECT_TRUE(columnsIn([&] { TrendPreview::DrawTrendGrid(preview, kTrendSampleTime); }, 20, 12).empty());
}

TEST(TrendCharts, ATouchModelsPreviewFrameEnds31RowsHigher)
{
    test::ColorModel model {{.width = 200, .height = 128}};
    for (const bool touch : {false, true}) {
        const TrendChart preview {.box = {0, 0, 180, 120}, .area = {40, 5, 170, 60}, .span = 240,
                                             .labelInterval = 120, .tickInterval = 30, .frame = 1, .font = 1, .objectColour = 7,
                                             .scaleColour = 9, .reserve = touch, .pens = {10, 11}};
        // 120 - 31 = 89 when the reserve is set.
        const int32_t bottom = touch ? 89 : 120;
        // The frame's rows end at its bottom; the row below is empty.
        EXPECT_NE(DrawnPicture([&] { TrendPreview::DrawTrendPreview(preview); }).substr(size_t(bottom) * 201, 201),
                  std::string(200, '.') + "\n")
            << touch;
        EXPECT_EQ(DrawnPicture([&] { TrendPreview::DrawTrendPreview(preview); }).substr(size_t(bottom + 1) * 201, 201),
                  std::string(200, '.') + "\n")
            << touch;
    }
}

TEST(TrendCharts, ADiagramWithoutStepsDrawsNoAxes)
{
    // The label and tick steps are not set. Although the grid is switched on, the picture must
    // then equal the bare frame.
    const DiagramChart diagram {.box = {0, 0, 90, 60}, .area = {20, 5, 80, 45}, .yMin = 0, .yMax = 100, .xMin = 0,
                                .xMax = 100, .frame = 1, .font = 1, .objectColour = 3, .scaleColour = 9,
                                .gridColour = 12, .grid = true};
    {
        // The inner block ends the two-colour model before the colour model is created, so the two
        // never exist together.
        test::TwoColorModel model {{.width = 96, .height = 64, .colors = 2}};
        EXPECT_EQ(DrawnPicture([&] { RasterQ300::DrawDiagram(diagram); }),
                  DrawnPicture([] { RasterQ300::Draw3DFrame(0, 0, 90, 60); }));
    }
    test::ColorModel model {{.width = 96, .height = 64}};
    EXPECT_EQ(DrawnPicture([&] { RasterQ700::DrawDiagram(diagram); }),
              DrawnPicture([] { RasterQ700::DrawBevelFrame(0, 0, 90, 60, 3, true, 2, true); }));
}

TEST(TrendCharts, DiagramGridLinesFollowTheTickSteps)
{
    test::ColorModel model {{.width = 96, .height = 64}};
    const DiagramChart diagram {.box = {0, 0, 90, 60}, .area = {20, 5, 80, 45}, .yMin = 0, .yMax = 40, .yLabel = 20,
                                .yTick = 10, .xMin = 0, .xMax = 3, .xLabel = 1, .xTick = 1, .gridColour = 12,
                                .grid = true};
    // x: 3 steps over 60 pixels; y: 4 steps over 40 pixels, from the bottom.
    EXPECT_EQ(columnsIn([&] { RasterQ700::DrawDiagramGrid(diagram); }, 7, 12), (std::set<int32_t> {20, 40, 60, 80}));
    EXPECT_EQ(rowsIn([&] { RasterQ700::DrawDiagramGrid(diagram); }, 30, 12), (std::set<int32_t> {5, 15, 25, 35, 45}));
}

// No picture is compared: the test passes when each drawing call returns without a crash or an
// endless loop.
TEST(TrendCharts, HostileRangesAndCountsFinish)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 3.4e38f;
    test::ColorModel model {{.width = 96, .height = 64}};
    // The cases are a step count far beyond any integer, a minimum that is no number, a range
    // whose width itself overflows a float (6.8e38), and a step that leads away from the maximum.
    for (const auto& [min, max, step] : {std::tuple {0.0f, huge, 1e-30f}, std::tuple {nan, 1.0f, 0.1f},
                                         std::tuple {-huge, huge, 1e-38f}, std::tuple {0.0f, 100.0f, -1.0f}}) {
        // The time axis is extreme as well: over four billion intervals of one second on 60
        // pixels, so a loop over every interval would take far too long.
        const TrendChart trend {.box = {0, 0, 90, 60}, .area = {20, 5, 80, 40}, .min = min, .max = max,
                                .tickStep = step, .labelStep = step, .sides = 3, .span = 0xFFFFFFFFu,
                                .labelInterval = 1, .tickInterval = 1, .frame = 2, .font = 1, .grid = true};
        DrawnPicture([&] { RasterQ700::DrawTrend(trend); });
        DrawnPicture([&] { RasterQ300::DrawTrend(trend); });
        const DiagramChart diagram {.box = {0, 0, 90, 60}, .area = {20, 5, 80, 40}, .yMin = min, .yMax = max,
                                    .yLabel = step, .yTick = step, .xMin = min, .xMax = max, .xLabel = step,
                                    .xTick = step, .font = 1, .grid = true};
        DrawnPicture([&] { RasterQ700::DrawDiagram(diagram); });
        // The preview has its own drawing code, so it gets the same ranges and counts as the two
        // sets above.
        const TrendChart preview {.box = {0, 0, 90, 60}, .area = {20, 5, 80, 40}, .min = min, .max = max,
                                             .tickStep = step, .labelStep = step, .sides = 3, .span = 0xFFFFFFFFu,
                                             .labelInterval = 1, .tickInterval = 1, .font = 1, .grid = true};
        DrawnPicture([&] { TrendPreview::DrawTrendPreview(preview); });
    }
    // A chart one pixel wide or inverted still draws its axis.
    const TrendChart narrow {.box = {0, 0, 90, 60}, .area = {50, 5, 40, 40}, .span = 600, .labelInterval = 60,
                             .tickInterval = 10, .font = 1, .grid = true};
    // The area runs from column 50 back to 40, a width of -10, while the times are ordinary: 600 /
    // 60 gives 10 label intervals.
    DrawnPicture([&] { RasterQ700::DrawTrend(narrow); });
}

} // namespace
} // namespace td
