// Both drawing sets' value scales: where ticks and label marks fall, which labels are
// drawn and where, on small displays.

#include "platform/Numbers.h"
#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"
#include "render/TerminalScales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

namespace td {
namespace {

using test::DrawnPoints;
using test::Points;

constexpr uint32_t kColour = 3;

Points colourDrawing(const std::function<void()>& draw)
{
    test::ColorModel model {{.width = 128, .height = 64}};
    RasterPaintScope scope(0);
    draw();
    return DrawnPoints(scope.Screen());
}

// The x of every pixel in row y between x1 and x2.
std::set<int32_t> columnsInRow(const Points& points, int32_t y, int32_t x1, int32_t x2)
{
    std::set<int32_t> columns;
    for (const auto& [x, py] : points)
        if (py == y && x >= x1 && x <= x2)
            columns.insert(x);
    return columns;
}

TEST(TerminalScales, LabelsSitOnTheTicksOnlyWhereTheirStepIsAWholeNumberOfTicks)
{
    // 99 pixels from x 10: ticks every 9.9 pixels; label marks reach 3 pixels up.
    struct Case {
        float labelStep;
        std::set<int32_t> labelMarks;
        int32_t longest;
    };
    for (const Case& c : {Case {20, {10, 30, 50, 69, 89, 109}, 3}, Case {25, {10, 35, 60, 84, 109}, 3}}) {
        int32_t longest = 0;
        const Points points = colourDrawing([&] {
            longest = RasterQ700::DrawScale({10, 40, 109, 40, 0, 100, 10, c.labelStep, 2, 0, false, 0, kColour});
        });
        EXPECT_EQ(columnsInRow(points, 37, 0, 127), c.labelMarks) << c.labelStep;
        std::set<int32_t> ticks;
        for (int32_t i = 0; i <= 10; ++i)
            ticks.insert(i == 10 ? 109 : 10 + int32_t(i * 9.9f + 0.5f));
        ticks.insert(c.labelMarks.begin(), c.labelMarks.end());
        EXPECT_EQ(columnsInRow(points, 39, 0, 127), ticks) << c.labelStep;
        EXPECT_EQ(longest, c.longest);
    }
}

TEST(TerminalScales, VerticalLabelsStandRightAlignedLeftOfTheScale)
{
    // -50 to 50 upwards from y 60 to 10, labels every 25 (12.5 pixels, halves rounded up),
    // on the left of x 60.
    const Points expected = colourDrawing([] {
        for (const auto& [y, text] : {std::pair {60, "-50"}, std::pair {47, "-25"}, std::pair {35, "0"},
                                      std::pair {22, "25"}, std::pair {10, "50"}}) {
            int32_t w = 0;
            int32_t h = 0;
            RasterQ700::GetFontCell(0, w, h);
            RasterQ700::DrawString8(60 - int32_t(std::string(text).size()) * w - 4, y - h / 2 + 1, text, 0, 254, kColour);
            for (int32_t k = 1; k <= 3; ++k)
                RasterPutPixelColor(60 - k, y, kColour);
        }
    });
    int32_t longest = 0;
    EXPECT_EQ(colourDrawing([&] {
                  longest = RasterQ700::DrawScale({60, 10, 70, 60, -50, 50, 0, 25, 0, 0, false, 0, kColour});
              }),
              expected);
    EXPECT_EQ(longest, 3);
}

TEST(TerminalScales, TheTwoColourSetDrawsTheSameMarksInIndexOne)
{
    test::TwoColorModel model {{.width = 128, .height = 64, .colors = 2}};
    RasterPaintScope scope(1);
    RasterQ300::DrawScale({10, 40, 110, 40, 0, 100, 10, 50, 4, 0, true, 0});
    const Points points = DrawnPoints(scope.Screen());
    // Orientation 4: below y 40; skip first leaves the label mark at min out.
    EXPECT_EQ(columnsInRow(points, 43, 0, 127), (std::set<int32_t> {60, 110}));
    EXPECT_EQ(columnsInRow(points, 42, 0, 127).size(), 11u);
    EXPECT_TRUE(columnsInRow(points, 37, 0, 127).empty());
}

TEST(TerminalScales, UncountableStepsDrawNothing)
{
    // A step of 1e-30 once looped for ever.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float step : {1e-30f, -10.0f, nan}) {
        int32_t longest = -1;
        EXPECT_TRUE(colourDrawing([&] {
                        longest = RasterQ700::DrawScale({10, 40, 110, 40, 0, 100, step, step, 2, 0, false, 0, kColour});
                    }).empty())
            << step;
        EXPECT_EQ(longest, 0);
    }
    EXPECT_TRUE(colourDrawing([] { RasterQ700::DrawScale({10, 40, 110, 40, 0, 100, 10, 20, 5, 0, false, 0, kColour}); })
                    .empty());
}

// A horizontal scale above y1 drawn literally, step by step: ticks of 2 pixels, label
// marks of 3 and each label centred 5 pixels above its cell's middle, the last step at x2.
void literalScaleAbove(int32_t x1, int32_t x2, int32_t y1, float min, float max, float tick, float label)
{
    int32_t cw = 0;
    int32_t ch = 0;
    RasterQ700::GetFontCell(0, cw, ch);
    const float length = float(x2 - x1);
    const auto at = [&](int32_t i, float n, float offset) { return float(i) == n ? x2 : x1 + int32_t(std::trunc(offset + 0.5f)); };
    if (tick != 0) {
        const float n = (max - min) / tick;
        for (int32_t i = 0; i <= n; ++i)
            for (int32_t k = 1; k <= 2; ++k)
                RasterPutPixelColor(at(i, n, i * (length / n)), y1 - k, kColour);
    }
    // Labels on the ticks where the label step is a whole number k of tick steps.
    const float k = tick != 0 ? std::trunc(label / tick) : 0;
    const bool onTicks = tick != 0 && k * tick == label;
    const float m = (max - min) / label;
    for (int32_t t = 0; t <= m; ++t) {
        const int32_t p = at(t, m, onTicks ? t * k * (length / ((max - min) / tick)) : t * (length / m));
        for (int32_t k = 1; k <= 3; ++k)
            RasterPutPixelColor(p, y1 - k, kColour);
        RasterQ700::DrawString8Centred(p, y1 - ch / 2 - 5, FormatC("%g", double(min + label * float(t))), 0, 254,
                                       kColour);
    }
}

// A bar from 0 to 250 with a label every 20 left labels out where they would run into the
// one before; 0 to 30000 labelled every 100 (more than 255 steps) showed a bare axis.
TEST(TerminalScales, EveryTickAndLabelIsDrawnAlsoWhereTheLabelsOverlap)
{
    struct Case {
        int32_t x2;
        float max;
        float tick;
        float label;
    };
    for (const Case& c : {Case {109, 250, 0, 20}, Case {410, 30000, 100, 100}, Case {410, 3000, 10, 500}}) {
        test::ColorModel model {{.width = 424, .height = 64}};
        const auto drawn = [](const std::function<void()>& draw) {
            RasterPaintScope scope(0);
            draw();
            return DrawnPoints(scope.Screen());
        };
        int32_t longest = 0;
        EXPECT_EQ(drawn([&] { longest = RasterQ700::DrawScale({10, 40, c.x2, 40, 0, c.max, c.tick, c.label, 2, 0, false, 0, kColour}); }),
                  drawn([&] { literalScaleAbove(10, c.x2, 40, 0, c.max, c.tick, c.label); }))
            << c.max;
        EXPECT_EQ(longest, int32_t(FormatC("%g", double(c.max)).size())) << c.max;
    }
}

TEST(TerminalScales, MarksCloserThanAPixelAreAllDrawnAndOnlyEndlessCountsLeftOut)
{
    // 0 to 100 on 100 pixels: ticks every 0.5 (201 of them) fill every column.
    const Points dense = colourDrawing([] { RasterQ700::DrawScale({10, 40, 110, 40, 0, 100, 0.5f, 0, 2, 0, false, 0, kColour}); });
    EXPECT_EQ(columnsInRow(dense, 39, 0, 127).size(), 101u);
    // More ticks than any base line has pixels (100001): none, the labels stay.
    const Points endless = colourDrawing([] { RasterQ700::DrawScale({10, 40, 110, 40, 0, 100, 0.001f, 25, 2, 0, false, 0, kColour}); });
    EXPECT_EQ(columnsInRow(endless, 39, 0, 127), (std::set<int32_t> {10, 35, 60, 85, 110}));
}

} // namespace
} // namespace td
