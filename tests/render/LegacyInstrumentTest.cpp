// The oldest generation's VU ticks, round meters, analog clocks and sliders on a small
// two-colour display, against the drawing rules.

#include "render/LegacyInstruments.h"
#include "render/LegacyLayouts.h"
#include "render/LegacyRasterRenderer.h"
#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/SmallDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace td {
namespace {

using test::DrawnBy;
using test::Points;
namespace Legacy = LegacyRasterRenderer;

class LegacyInstruments : public ::testing::Test {
protected:
    LegacyInstruments()
    {
        Legacy::ResetForTest();
        Legacy::SetCodePage(437);
        SetRasterPattern(0);
    }
    ~LegacyInstruments() override { Legacy::ResetForTest(); }

    test::LegacyModel m_model {{.width = 128, .height = 96, .colors = 2}};
};

TEST_F(LegacyInstruments, VuTicksPointAlongTheirAngleBand)
{
    struct Case {
        int32_t size;
        int32_t angle;
        Points points;
    };
    for (const Case& c : {Case {2, 700, {{20, 20}, {19, 19}}}, Case {2, 800, {{20, 20}, {20, 19}}},
                          Case {4, 700, {{20, 20}, {19, 19}, {18, 18}}}, Case {4, 740, {{20, 20}, {20, 19}, {19, 18}}},
                          Case {4, 870, {{20, 20}, {20, 19}, {21, 18}}}, Case {4, 950, {{20, 20}, {21, 19}, {22, 19}}},
                          Case {5, 600, {{20, 20}, {19, 19}, {18, 19}, {17, 18}}},
                          Case {5, 910, {{20, 20}, {21, 19}, {22, 18}, {23, 17}}}}) {
        EXPECT_EQ(DrawnBy([&] { Legacy::DrawVuTick(20, 20, c.size, c.angle, nullptr); }), c.points)
            << c.size << " at " << c.angle;
    }
    // The label sits centred 6 pixels above, shifted by the band's label offset.
    Points labelled = DrawnBy([] { Legacy::DrawStringCentered(20 + 4, 20 - 6, "7", 0); });
    labelled.insert({{20, 20}, {21, 19}, {22, 18}});
    EXPECT_EQ(DrawnBy([] { Legacy::DrawVuTick(20, 20, 4, 920, "7"); }), labelled);
}

TEST_F(LegacyInstruments, AFullCircleMeterDoesNotLabelItsMaximumOverItsMinimum)
{
    const LayoutBox frame {0, 0, 0, 0};
    const Legacy::InstrumentScale hundred {.minimum = 0, .maximum = 100, .majorStep = 100};
    const Legacy::InstrumentScale minimumOnly {.minimum = 0, .maximum = 100, .majorStep = 200};
    // On 360 degrees the tick of 100 falls on that of 0: only "0" is drawn, as with a
    // scale that has no second tick at all.
    EXPECT_EQ(DrawnBy([&] { Legacy::DrawMeter(60, 48, frame, 30, 360, hundred, false, false); }),
              DrawnBy([&] { Legacy::DrawMeter(60, 48, frame, 30, 360, minimumOnly, false, false); }));
    EXPECT_NE(DrawnBy([&] { Legacy::DrawMeter(60, 48, frame, 30, 270, hundred, false, false); }),
              DrawnBy([&] { Legacy::DrawMeter(60, 48, frame, 30, 270, minimumOnly, false, false); }));
}

// A half circle's arc ran from 180 to 360 degrees instead of 0: its right end was missing.
TEST_F(LegacyInstruments, AHalfCircleMeterArcRunsFromLeftOverTheTopToTheRightEnd)
{
    const Legacy::InstrumentScale noTicks {.minimum = 0, .maximum = 100};
    const Points drawn =
        DrawnBy([&] { Legacy::DrawMeter(60, 48, {0, 0, 0, 0}, 30, 180, noTicks, false, false); });
    const Points expected = DrawnBy([] {
        Legacy::DrawArc(60, 48, 30, 180, 0, 1);
        Legacy::FillEllipse(60, 48, 2, 1);
    });
    EXPECT_EQ(drawn, expected);
    EXPECT_TRUE(drawn.contains({30, 48}));
    EXPECT_TRUE(drawn.contains({60, 18}));
    EXPECT_TRUE(drawn.contains({90, 48}));
}

TEST_F(LegacyInstruments, SmallClocksHaveSinglePixelMarksAndNoMinuteDots)
{
    // r = 19: marks of one pixel at radius 16 and a centre dot of radius 1.
    Points expected = test::MidpointFilled(50, 40, 1, 1);
    for (const int32_t angle : {90, 180}) {
        const int32_t dx = Legacy::Cos(16, angle);
        const int32_t dy = Legacy::Sin(16, angle);
        expected.insert({{50 + dx, 40 + dy}, {50 - dx, 40 + dy}, {50 + dx, 40 - dy}, {50 - dx, 40 - dy}});
    }
    expected.insert({{66, 40}, {34, 40}, {50, 24}, {50, 56}});
    EXPECT_EQ(DrawnBy([] { Legacy::DrawAnalogClock(50, 40, 19, false); }), expected);
    // Framed, r = 21 leaves 19 inside the frame: the same dial.
    Points framed = DrawnBy([] { Legacy::DrawFrameBox(29, 19, 71, 61); });
    framed.insert(expected.begin(), expected.end());
    EXPECT_EQ(DrawnBy([] { Legacy::DrawAnalogClock(50, 40, 21, true); }), framed);
    // r = 20: 3 by 3 marks and the minute dots.
    const Points large = DrawnBy([] { Legacy::DrawAnalogClock(50, 40, 20, false); });
    EXPECT_TRUE(large.contains({50 + 17 + 1, 41}));
    EXPECT_TRUE(large.contains({50 + Legacy::Cos(17, 18), 40 + Legacy::Sin(17, 18)}));
}

TEST_F(LegacyInstruments, ASliderKnobSitsAtTheMinimumOfItsTrack)
{
    const LayoutBox track {20, 10, 80, 20};
    // Track: a 3-pixel rectangle with a line inside, the knob's frame box 7 pixels either
    // side of x 20, and its mark from the top to the middle.
    const Points expected = DrawnBy([] {
        Legacy::DrawRect(20, 14, 80, 16);
        Legacy::DrawLine(21, 15, 79, 15);
        RasterClearRect(13, 11, 27, 19);
        Legacy::DrawFrameBox(13, 10, 27, 20);
        Legacy::DrawLine(20, 11, 20, 15);
    });
    EXPECT_EQ(DrawnBy([&] { Legacy::DrawSlider({0, 0, 100, 30}, track, {}, true, false, true); }), expected);
}

TEST_F(LegacyInstruments, HostileStepsAndSizesFinish)
{
    // Steps from a damaged file once looped for ever or divided by zero.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    RasterPaintScope scope(1);
    for (const double step : {1e-30, -5.0, 0.0, nan, inf}) {
        const Legacy::InstrumentScale scale {.minimum = 0, .maximum = 100, .minorStep = step, .majorStep = step};
        Legacy::DrawVu({0, 0, 120, 90}, 20, 10, 100, 80, true, scale, true);
        Legacy::DrawMeter(60, 48, {0, 0, 120, 90}, 30, 360, scale, true, true);
        Legacy::DrawMeter(60, 48, {0, 0, 120, 90}, 30, 0, scale, true, true);
        Legacy::DrawSlider({0, 0, 120, 90}, {20, 10, 100, 80}, scale, false, true, true);
    }
    Legacy::DrawAnalogClock(60, 48, 1000000, true);
    SUCCEED();
}

} // namespace
} // namespace td
