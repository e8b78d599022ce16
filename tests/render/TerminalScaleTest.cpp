// Both drawing sets' value scales: where ticks and label marks fall, which labels are
// drawn and where, on small displays.

#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"
#include "render/TerminalScales.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <vector>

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

// The runs of consecutive numbers in a set: their lengths.
std::vector<int32_t> runLengths(const std::set<int32_t>& numbers)
{
    std::vector<int32_t> runs;
    int32_t previous = 0;
    for (const int32_t n : numbers) {
        if (runs.empty() || n != previous + 1)
            runs.push_back(0);
        ++runs.back();
        previous = n;
    }
    return runs;
}

// A bar from 0 to 250 with a label every 20 drew its thirteen labels over each other: the
// labels that would run into the one before are left out, their marks stay.
TEST(TerminalScales, LabelsTooCloseForAllAreThinnedNotDrawnOverEachOther)
{
    int32_t cw = 0;
    int32_t ch = 0;
    RasterQ700::GetFontCell(0, cw, ch);
    // Horizontal from x 10 to 109: 7.9 pixels a label; labels above y 40 (marks up to y 37).
    const Points across = colourDrawing([] { RasterQ700::DrawScale({10, 40, 109, 40, 0, 250, 0, 20, 2, 0, false, 0, kColour}); });
    EXPECT_EQ(columnsInRow(across, 37, 0, 127).size(), 13u) << "every label keeps its mark";
    std::set<int32_t> columns;
    for (const auto& [x, y] : across)
        if (y < 37)
            columns.insert(x);
    const std::vector<int32_t> labels = runLengths(columns);
    EXPECT_GE(labels.size(), 4u);
    for (const int32_t width : labels)
        EXPECT_LE(width, 3 * cw);
    EXPECT_LE(*columns.begin(), 10) << "the first label stays";

    // Upwards from y 60 to 10: 3.9 pixels a label; labels left of x 60 (marks from x 57).
    const Points up = colourDrawing([] { RasterQ700::DrawScale({60, 10, 70, 60, 0, 250, 0, 20, 0, 0, false, 0, kColour}); });
    std::set<int32_t> rows;
    for (const auto& [x, y] : up)
        if (x < 57)
            rows.insert(y);
    const std::vector<int32_t> lines = runLengths(rows);
    EXPECT_GE(lines.size(), 2u);
    for (const int32_t height : lines)
        EXPECT_LE(height, ch);
}

} // namespace
} // namespace td
