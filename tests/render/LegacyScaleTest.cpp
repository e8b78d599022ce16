// The oldest generation's scales, time axis and the layouts of its trends, diagrams and
// bars, pixel by pixel on a small two-colour display against the drawing rules.

#include "render/LegacyAnalogObjects.h"
#include "render/LegacyRasterRenderer.h"
#include "render/LegacyScales.h"
#include "render/RasterPaintScope.h"
#include "render/SmallDisplay.h"
#include "support/JoinedPoints.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>

namespace td {
namespace {

using test::DrawnBy;
using test::JoinedPoints;
using test::Points;
namespace Legacy = LegacyRasterRenderer;

Points textAt(int32_t x, int32_t y, const char* text)
{
    return DrawnBy([&] { Legacy::DrawString(x, y, text, 0); });
}

class LegacyScales : public ::testing::Test {
protected:
    void SetUp() override
    {
        Legacy::ResetForTest();
        Legacy::SetCodePage(437);
        SetRasterPattern(0);
        ASSERT_TRUE(m_model.Project().CreateParts(0));
        GetSetupClock()->timeFormat.SetText("HH:MM:SS");
    }
    void TearDown() override { Legacy::ResetForTest(); }

    test::LegacyModel m_model {{.width = 256, .height = 120, .colors = 2}};
};

// 0 to 100, minor step 10, major step 50, upwards on the 100 pixels from y 105 to 5, the
// labels left of x 30.
Legacy::Scale<int32_t> hundredUpwards(bool skipFirst)
{
    return {30, 5, 40, 105, 0, 100, 10, 50, 0, 0, skipFirst, 0};
}

TEST_F(LegacyScales, AnIntegerScaleTicksEveryStepAndLabelsItsMajorTicks)
{
    for (const bool skipFirst : {false, true}) {
        Points expected;
        for (int32_t y = 5; y <= 105; y += 10)
            expected.insert({{28, y}, {29, y}});
        for (const int32_t y : {5, 55, 105}) {
            if (skipFirst && y == 105)
                continue;
            expected.insert({27, y});
        }
        // Labels right-aligned 4 pixels left of the axis, 2 above the tick.
        expected = JoinedPoints(expected, textAt(30 - 15 - 4, 3, "100"));
        expected = JoinedPoints(expected, textAt(30 - 10 - 4, 53, "50"));
        if (!skipFirst)
            expected = JoinedPoints(expected, textAt(30 - 5 - 4, 103, "0"));
        int32_t longest = 0;
        EXPECT_EQ(DrawnBy([&] { longest = Legacy::DrawIntScale(hundredUpwards(skipFirst)); }), expected) << skipFirst;
        EXPECT_EQ(longest, 3);
    }
}

TEST_F(LegacyScales, DegenerateScalesDrawOnlyWhatTheirStepsAllow)
{
    // Range 0: only the ticks at the start, labelled once, centred 7 pixels above.
    Points expected {{10, 19}, {10, 18}, {10, 17}};
    expected = JoinedPoints(expected, DrawnBy([] { Legacy::DrawStringCentered(10, 20 - 2 - 5, "5", 0); }));
    int32_t longest = 0;
    EXPECT_EQ(DrawnBy([&] { longest = Legacy::DrawIntScale({10, 20, 60, 20, 5, 5, 1, 1, 2, 0, false, 0}); }), expected);
    EXPECT_EQ(longest, 1);
    // The float scale has no orientation 4; neither scale has 5.
    EXPECT_TRUE(DrawnBy([&] { longest = Legacy::DrawFloatScale({10, 20, 60, 20, 0, 10, 1, 5, 4, 0, false, 0}); }).empty());
    EXPECT_EQ(longest, 0);
    EXPECT_TRUE(DrawnBy([&] { longest = Legacy::DrawIntScale({10, 20, 60, 20, 0, 10, 1, 5, 5, 0, false, 0}); }).empty());
    EXPECT_EQ(longest, 0);
    // The float scale's last tick sits at the end of the axis even where the steps fall
    // short of it (49 steps of 1/49 pixel).
    EXPECT_EQ(DrawnBy([] { Legacy::DrawFloatScale({10, 20, 11, 20, 0, 49, 1, 0, 2, 0, false, 0}); }),
              (Points {{10, 18}, {10, 19}, {11, 18}, {11, 19}}));
    EXPECT_EQ(DrawnBy([] { Legacy::DrawIntScale({10, 20, 11, 20, 0, 49, 1, 0, 2, 0, false, 0}); }),
              (Points {{10, 18}, {10, 19}}));
}

TEST_F(LegacyScales, StepsThatCannotBeCountedDrawNoTicks)
{
    // A step of 1e-30 once looped for ever; negative and endless counts drew at random.
    // (More ticks than the axis has pixels are drawn: MoreThan255StepsDrawEveryTick.)
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Legacy::Scale<float>& scale : {Legacy::Scale<float> {10, 20, 60, 20, 0, 100, 1e-30f, 1e-30f, 2},
                                              Legacy::Scale<float> {10, 20, 60, 20, 0, 100, -10, -10, 2},
                                              Legacy::Scale<float> {10, 20, 60, 20, 0, inf, 10, 10, 2},
                                              Legacy::Scale<float> {10, 20, 60, 20, nan, 100, 10, 10, 2},
                                              Legacy::Scale<float> {10, 20, 60, 20, 0, 100, 0.001f, 0.001f, 3}}) {
        EXPECT_TRUE(DrawnBy([&] { Legacy::DrawFloatScale(scale); }).empty()) << scale.minorStep;
    }
    EXPECT_TRUE(DrawnBy([] { Legacy::DrawIntScale({INT_MIN, 0, INT_MAX, 0, INT_MIN, INT_MAX, 1, 1, 2}); }).empty());
}

// A scale of 300 steps drew no ticks at all: every tick is drawn while there are no more
// than the axis has pixels (here 400; the part on the display shows).
TEST_F(LegacyScales, MoreThan255StepsDrawEveryTick)
{
    Points expected;
    for (int32_t i = 0; i <= 300; ++i) {
        const int32_t x = i * 400 / 300;
        if (x < 256)
            expected.insert({{x, 18}, {x, 19}});
    }
    EXPECT_EQ(DrawnBy([] { Legacy::DrawIntScale({0, 20, 400, 20, 0, 300, 1, 0, 2, 0, false, 0}); }), expected);
    EXPECT_EQ(DrawnBy([] { Legacy::DrawFloatScale({0, 20, 400, 20, 0, 300, 1, 0, 2, 0, false, 0}); }), expected);
}

TEST_F(LegacyScales, TheTimeAxisStepsBackFromItsEndTime)
{
    Points expected;
    for (int32_t x = 20; x <= 80; x += 10)
        expected.insert({{x, 10}, {x, 11}});
    // Major ticks at 80, 50 and 20: 23:00:00 and 30 and 60 seconds earlier, labels half
    // their width to the left, 3 pixels below the axis.
    for (const auto& [x, text] : {std::pair {80, "23:00:00"}, std::pair {50, "22:59:30"}, std::pair {20, "22:59:00"}}) {
        expected.insert({x, 12});
        expected = JoinedPoints(expected, textAt(x - 20, 13, text));
    }
    EXPECT_EQ(DrawnBy([] { Legacy::DrawTimeAxis(20, 80, 10, 60, 30, 10, 82800, false); }), expected);
    // A span or step of 0 once divided by zero: no ticks.
    EXPECT_TRUE(DrawnBy([] { Legacy::DrawTimeAxis(20, 80, 10, 0, 30, 10, 82800, false); }).empty());
    EXPECT_TRUE(DrawnBy([] { Legacy::DrawTimeAxis(20, 80, 10, 60, 0, 0, 82800, true); }).empty());
}

TEST_F(LegacyScales, TheTimeAxisNeverClearsBeyondTheLastColumn)
{
    RasterPaintScope scope(1);
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 256; ++x)
            scope.Screen().SetPixelColor(uint32_t(x), uint32_t(y), 1);
    // A margin of 4 cells: cleared from 180 to 239 (not 250), rows 11 to 17.
    Legacy::DrawTimeAxis(200, 230, 10, 0, 0, 0, 0, false);
    for (int32_t y = 0; y < 40; ++y) {
        for (int32_t x = 0; x < 256; ++x) {
            const bool cleared = x >= 180 && x <= 239 && y >= 11 && y <= 17;
            EXPECT_EQ(scope.Screen().GetPixel(uint32_t(x), uint32_t(y)) == scope.Screen().GetBackground(), cleared)
                << x << "," << y;
        }
    }
}

TEST_F(LegacyScales, LayoutsLeaveRoomForLabelsFramesAndMarkers)
{
    const LayoutBox box {0, 0, 200, 100};
    // Half an 8-character time label (20) or a 5-character one (12) at each end, the value
    // labels on the scale's side.
    EXPECT_EQ(Legacy::TrendLayout(-50, 100, 1, box, false), (LayoutBox {20, 3, 180, 92}));
    EXPECT_EQ(Legacy::TrendLayout(-1000, 10000, 3, box, false), (LayoutBox {29, 3, 172, 92}));
    EXPECT_EQ(Legacy::TrendLayout(-1000, 10000, 2, box, true), (LayoutBox {12, 3, 172, 92}));
    EXPECT_EQ(Legacy::DiagramLayout(-50, 100, 0, 1000, box), (LayoutBox {19, 3, 190, 91}));

    const LayoutBox bar {10, 10, 110, 60};
    Legacy::BarShape shape {.withScale = true, .framed = true, .minimum = 0, .maximum = 100, .majorStep = 25,
                            .roomForMarker = true};
    struct Case {
        uint8_t direction;
        LayoutBox inner;
    };
    for (const Case& c : {Case {0, {34, 18, 98, 52}}, Case {1, {34, 18, 98, 52}}, Case {2, {20, 24, 100, 48}},
                          Case {3, {20, 24, 100, 48}}, Case {4, bar}}) {
        shape.direction = c.direction;
        EXPECT_EQ(Legacy::BarLayout(bar, shape), c.inner) << int(c.direction);
    }
    EXPECT_TRUE(DrawnBy([&] { Legacy::DrawBar(bar, shape, true, false); }).empty());
}

TEST_F(LegacyScales, ABarDrawsItsAxisAcrossTheStartEndAndItsOutline)
{
    const Legacy::BarShape shape {.withScale = true, .direction = 1};
    // No major step: the scale takes half a label row at each end.
    const LayoutBox inner {10, 12, 30, 38};
    Points expected;
    for (int32_t y = 12; y <= 38; ++y)
        expected.insert({{10, y}, {30, y}});
    for (int32_t x = 10; x <= 30; ++x)
        expected.insert({{x, 12}, {x, 38}});
    LayoutBox drawn;
    EXPECT_EQ(DrawnBy([&] { drawn = Legacy::DrawBar({10, 10, 30, 40}, shape, true, false); }), expected);
    EXPECT_EQ(drawn, inner);
    // Without the outline only the axis and the line across the start end (y1 for
    // direction 1) remain.
    Points axis;
    for (int32_t y = 12; y <= 38; ++y)
        axis.insert({10, y});
    for (int32_t x = 10; x <= 30; ++x)
        axis.insert({x, 12});
    EXPECT_EQ(DrawnBy([&] { Legacy::DrawBar({10, 10, 30, 40}, shape, false, true); }), axis);
}

} // namespace
} // namespace td
