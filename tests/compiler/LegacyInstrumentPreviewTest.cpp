// The oldest generation's previews of its round meters, bars, VU meters and sliders on a
// project of that generation: each object's Draw in a paint puts the dial, scale, frame,
// knob and needle where the object's rectangle, range and steps place them (the layouts
// worked out by hand below), with "%g" labels for a signal that may carry fractions.

#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/graphics/DGrAnaVU.h"
#include "objects/graphics/GraphicTypes.h"
#include "project/ProjectFixture.h"
#include "render/LegacyInstruments.h"
#include "render/LegacyLayouts.h"
#include "render/LegacyRasterRenderer.h"
#include "render/LegacyScales.h"
#include "render/SmallDisplay.h"
#include "support/InstrumentScale.h"
#include "support/InternDriverProject.h"
#include "support/PaintedPoints.h"

#include <gtest/gtest.h>

#include <limits>

namespace td {
namespace {

using test::DrawnBy;
using test::PaintedPoints;
using test::Points;
using test::SetScale;
namespace Legacy = LegacyRasterRenderer;

bool hasAll(const Points& drawn, const Points& wanted)
{
    for (const auto& point : wanted)
        if (!drawn.count(point))
            return false;
    return true;
}

Points column(int32_t x, int32_t y1, int32_t y2)
{
    Points points;
    for (int32_t y = y1; y <= y2; ++y)
        points.insert({x, y});
    return points;
}

Points row(int32_t y, int32_t x1, int32_t x2)
{
    Points points;
    for (int32_t x = x1; x <= x2; ++x)
        points.insert({x, y});
    return points;
}

Points outline(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Points points = row(y1, x1, x2);
    points.merge(row(y2, x1, x2));
    points.merge(column(x1, y1, y2));
    points.merge(column(x2, y1, y2));
    return points;
}

class LegacyInstrumentPreview : public ::testing::Test {
protected:
    LegacyInstrumentPreview()
    {
        Legacy::ResetForTest();
        Legacy::SetCodePage(437);
        SetRasterPattern(0);
    }
    ~LegacyInstrumentPreview() override { Legacy::ResetForTest(); }

    test::LegacyModel m_model {{.width = 96, .height = 96, .colors = 2}};
};

TEST_F(LegacyInstrumentPreview, VuMeterDrawsArcTicksLabelsAndNeedleInItsWindow)
{
    DGrAnaVU vu;
    vu.DGrObject::SetRect(GrRect(10, 10, 69, 49));
    SetScale(vu, 0, 10, 10, 10, 0);
    // Labels "0" and "10": 9 pixels of room each side, so the needle window is (19, 21) to
    // (60, 42) (a fifth of the height above the bottom); the arc's radius 15/17 of its 41
    // pixels is 36, its centre 36 below the window's top at x 39. One tick per division,
    // each labelled, from 708 to 912 units.
    const int32_t cx = 39, f = 57, t = 36;
    const Points drawn = PaintedPoints(vu);
    EXPECT_EQ(drawn, DrawnBy([&] {
                  Legacy::DrawArc(cx, f + 1, t, 236, 304, 1);
                  Legacy::DrawVuTick(cx + Legacy::Cos(t, 708), f + Legacy::Sin(t, 708), 4, 708, "0");
                  Legacy::DrawVuTick(cx + Legacy::Cos(t, 912), f + Legacy::Sin(t, 912), 4, 912, "10");
                  Legacy::DrawVuNeedle(cx, f, t - 1, 708, 41);
              }));
    // The arc's top straight above the centre, and no frame.
    EXPECT_TRUE(drawn.count({cx, f + 1 - t}));
    EXPECT_FALSE(drawn.count({10, 10}));
    // The needle rests at the scale's start and reaches down to just above the window.
    EXPECT_TRUE(drawn.count({cx + Legacy::Cos(t - 1, 708), f + Legacy::Sin(t - 1, 708)}));
    EXPECT_TRUE(drawn.count({cx + Legacy::Cos((t - 1) / 2, 708), 41}));
    for (const auto& [x, y] : drawn)
        EXPECT_LE(y, 41) << x;
}

TEST_F(LegacyInstrumentPreview, FramedVuMeterHalftonesBelowItsBaseLine)
{
    DGrAnaVU vu;
    vu.DGrObject::SetRect(GrRect(10, 10, 69, 49));
    SetScale(vu, 0, 10, 0, 10, 1);
    // The frame moves the window 2 more pixels in: base line at 47 - 7 = 40.
    const Points drawn = PaintedPoints(vu);
    EXPECT_TRUE(hasAll(drawn, outline(10, 10, 69, 49)));
    EXPECT_TRUE(hasAll(drawn, outline(12, 12, 67, 47)));
    EXPECT_TRUE(hasAll(drawn, row(40, 13, 66)));
    for (int32_t y = 41; y <= 46; ++y)
        for (int32_t x = 13; x <= 66; ++x)
            EXPECT_EQ(drawn.count({x, y}), size_t((x + y) % 2 == 0)) << x << "," << y;
    // No ticks without a tick step: the needle rests just above the base line.
    const int32_t cx = 39, t = Legacy::ScaleDifference(58, 21), f = 23 + t;
    EXPECT_EQ(drawn, DrawnBy([&] {
                  Legacy::DrawFrameBox(10, 10, 69, 49);
                  SetRasterPattern(1);
                  Legacy::FillRect(13, 40, 66, 46);
                  SetRasterPattern(0);
                  Legacy::DrawLine(13, 40, 66, 40);
                  Legacy::DrawArc(cx, f + 1, t, 236, 304, 1);
                  Legacy::DrawVuNeedle(cx, f, t - 1, 708, 39);
              }));
}

TEST_F(LegacyInstrumentPreview, RoundMeterCentresItsDialInItsRectangle)
{
    DGrAnaSMeter meter;
    meter.angle.SetValue(360);
    SetScale(meter, 0, 100, 0, 50, 0);
    meter.DGrObject::SetRect(GrRect(10, 10, 50, 51));
    // A full circle: radius half the width, 20, about (30, 30); the needle points down
    // from the centre, 14 long, one pixel wide.
    const Points drawn = PaintedPoints(meter);
    EXPECT_EQ(drawn, DrawnBy([] {
                  Legacy::DrawMeter(30, 30, {10, 10, 50, 51}, 20, 360, {0, 100, 0, 50, false}, false, true);
              }));
    EXPECT_TRUE(hasAll(drawn, column(30, 30, 43)));
    EXPECT_TRUE(drawn.count({30, 10}));

    // Framed: 4 pixels of margin, radius 16 about the same centre, the frame on the outline.
    meter.frame.SetValue(1);
    const Points framed = PaintedPoints(meter);
    EXPECT_EQ(framed, DrawnBy([] {
                  Legacy::DrawMeter(30, 30, {10, 10, 50, 51}, 16, 360, {0, 100, 0, 50, false}, true, true);
              }));
    EXPECT_TRUE(hasAll(framed, outline(10, 10, 50, 51)));
    EXPECT_TRUE(hasAll(framed, column(30, 30, 39)));

    // No dial fits a rectangle of two pixels: nothing is drawn.
    meter.DGrObject::SetRect(GrRect(10, 10, 11, 11));
    EXPECT_TRUE(PaintedPoints(meter).empty());
}

TEST_F(LegacyInstrumentPreview, BarWithoutScaleAndFrameIsOneSolidFill)
{
    DGrAnaBar bar;
    bar.DGrObject::SetRect(GrRect(5, 5, 14, 24));
    bar.scale.SetValue(false);
    bar.frame.SetValue(0);
    SetRasterPattern(1);
    Points whole;
    for (int32_t y = 5; y <= 24; ++y)
        whole.merge(row(y, 5, 14));
    EXPECT_EQ(PaintedPoints(bar), whole);
    EXPECT_EQ(GetRasterPattern(), 1);
}

TEST_F(LegacyInstrumentPreview, FramedHorizontalBarKeepsRoomForItsLabels)
{
    DGrAnaBar bar;
    bar.DGrObject::SetRect(GrRect(10, 10, 89, 49));
    bar.direction.SetValue(DGrAnaBar::kRight);
    bar.indicator.SetValue(DGrAnaBar::kNoIndicator);
    bar.scale.SetValue(true);
    bar.box.SetValue(true);
    SetScale(bar, 0, 100, 10, 20, 1);
    // Labels of 3 characters: 3 + 7 pixels in at each side, the top 5 + 5 + 4 down and
    // the bottom 5 up; the bar's area (20, 24) to (79, 44).
    const Points drawn = PaintedPoints(bar);
    EXPECT_TRUE(hasAll(drawn, outline(10, 10, 89, 49)));
    EXPECT_TRUE(hasAll(drawn, outline(20, 24, 79, 44)));
    // Major ticks every 59 / 5 pixels, the last at the end, 3 pixels above the area.
    for (const int32_t x : {20, 31, 43, 55, 67, 79})
        EXPECT_TRUE(hasAll(drawn, column(x, 21, 23))) << x;
    EXPECT_EQ(drawn, DrawnBy([] {
                  Legacy::DrawFrameBox(10, 10, 89, 49);
                  Legacy::DrawLine(20, 24, 79, 24);
                  Legacy::DrawLine(20, 24, 20, 44);
                  Legacy::DrawFloatScale({20, 24, 79, 44, 0, 100, 10, 20, 2, 0, false, 0});
                  Legacy::DrawRect(20, 24, 79, 44);
              }));
    // Without the box the area's outline goes, the axis lines stay.
    bar.box.SetValue(false);
    const Points open = PaintedPoints(bar);
    EXPECT_FALSE(open.count({79, 34}));
    EXPECT_TRUE(open.count({20, 34}));
}

TEST_F(LegacyInstrumentPreview, FramedUpSliderHasItsKnobAtTheBottom)
{
    DGrAnaSlide slide;
    slide.direction.SetValue(DGrAnaSlide::kUp);
    SetScale(slide, 0, 100, 10, 20, 1);
    slide.DGrObject::SetRect(GrRect(10, 5, 59, 84));
    // Labels of 3 characters: the area starts 5 x 3 + 3 + 5 = 23 right of the left edge,
    // 13 in from top and bottom and 6 from the right: (33, 18) to (53, 71).
    const Points drawn = PaintedPoints(slide);
    EXPECT_TRUE(hasAll(drawn, outline(10, 5, 59, 84)));
    EXPECT_TRUE(hasAll(drawn, outline(33, 64, 53, 78)));  // the knob, 15 high
    EXPECT_TRUE(hasAll(drawn, row(71, 30, 32)));          // the minimum's major tick
    EXPECT_TRUE(hasAll(drawn, row(18, 30, 32)));          // the maximum's, at the top
    EXPECT_EQ(drawn, DrawnBy([] {
                  Legacy::DrawFloatScale({33, 18, 53, 71, 0, 100, 10, 20, 0, 0, false, 0});
                  SetRasterPattern(1);
                  Legacy::FillRect(34, 11, 52, 78);
                  SetRasterPattern(0);
                  Legacy::DrawRect(33, 10, 53, 79);
                  Legacy::DrawFrameBox(10, 5, 59, 84);
                  Legacy::DrawRect(42, 18, 44, 71);
                  Legacy::DrawLine(43, 19, 43, 70);
                  Legacy::DrawKnobH(33, 64, 53, 78);
              }));
}

TEST_F(LegacyInstrumentPreview, HostileNumbersFromAFileDrawWithinTheScreen)
{
    // Spans, ranges, steps and rectangles a damaged project file may hold once overflowed
    // the span arithmetic or looped over billions of ticks.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double steps[][4] = {{nan, nan, nan, nan}, {-inf, inf, 1e-30, 1e-30}, {0, 1e300, 1e-300, 1}, {5, -5, 1, -1}};
    for (const auto& v : steps) {
        DGrAnaSMeter meter;
        meter.angle.SetValue(0xFFFFFFFFu);
        SetScale(meter, v[0], v[1], v[2], v[3], 1);
        meter.DGrObject::SetRect(GrRect(-100000, -100000, 100000, 100000));
        DGrAnaBar bar;
        bar.DGrObject::SetRect(GrRect(-5, -5, 2000000, 90));
        bar.direction.SetValue(DGrAnaBar::kDown);
        SetScale(bar, v[0], v[1], v[2], v[3], 1);
        DGrAnaVU vu;
        vu.DGrObject::SetRect(GrRect(0, 0, 1000000, 95));
        SetScale(vu, v[0], v[1], v[2], v[3], 1);
        DGrAnaSlide slide;
        slide.DGrObject::SetRect(GrRect(0, 0, 95, 1000000));
        SetScale(slide, v[0], v[1], v[2], v[3], 0);
        for (DGrObject* object : std::initializer_list<DGrObject*> {&meter, &bar, &vu, &slide}) {
            for (const auto& [x, y] : PaintedPoints(*object)) {
                EXPECT_TRUE(x >= 0 && x < 96 && y >= 0 && y < 96) << x << "," << y;
            }
        }
    }
}

// Projects whose controller is the internal-variables driver: its words D8192 on are
// 16-bit integers.
class LegacyInstrumentLabels : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        Install("Intern", true);
        Legacy::ResetForTest();
        Legacy::SetCodePage(437);
        SetRasterPattern(0);
    }
    void TearDown() override
    {
        Legacy::ResetForTest();
        ProjectTest::TearDown();
    }
};

TEST_F(LegacyInstrumentLabels, OnlyAnUnscaledIntegerSignalShowsIntegerLabels)
{
    test::InternDriverProject project(
        std::make_unique<test::SmallDisplayModel<ZEV90_100>>(test::DisplayOf {.width = 96, .height = 64, .colors = 2}));
    DGrAnaVU vu;
    vu.DGrObject::SetRect(GrRect(10, 10, 69, 49));
    SetScale(vu, 0.5, 10.5, 10, 10, 0);
    vu.io.SetText("D8192");
    ASSERT_NE(vu.io.GetDatatype() & 0x0E, 0u);
    // Labels of up to 4 characters leave the window (24, 21) to (55, 42): radius 27.
    const int32_t cx = 39, f = 48, t = 27;
    const auto expected = [&](const char* first, const char* second) {
        return DrawnBy([&] {
            Legacy::DrawArc(cx, f + 1, t, 236, 304, 1);
            Legacy::DrawVuTick(cx + Legacy::Cos(t, 708), f + Legacy::Sin(t, 708), 4, 708, first);
            Legacy::DrawVuTick(cx + Legacy::Cos(t, 912), f + Legacy::Sin(t, 912), 4, 912, second);
            Legacy::DrawVuNeedle(cx, f, t - 1, 708, 41);
        });
    };
    EXPECT_EQ(PaintedPoints(vu), expected("0", "10"));
    // A gain or an offset may give fractions.
    vu.gain.SetValue(2);
    EXPECT_EQ(PaintedPoints(vu), expected("0.5", "10.5"));
    vu.gain.SetValue(1);
    vu.offset.SetValue(1);
    EXPECT_EQ(PaintedPoints(vu), expected("0.5", "10.5"));
    // So may a signal without an integer type.
    vu.offset.SetValue(0);
    vu.io.SetText("");
    EXPECT_EQ(PaintedPoints(vu), expected("0.5", "10.5"));
}

} // namespace
} // namespace td
