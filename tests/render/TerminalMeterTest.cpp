// Both drawing sets' round meters, needles, VU meters and clocks on small screens: arcs,
// chords, needles, ticks, labels, hour marks and hands where the drawing rules put them,
// against pictures drawn from the sets' primitives, and hostile ranges drawing no marks.

#include "render/MeterLayouts.h"
#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"
#include "render/TerminalClocks.h"
#include "render/TerminalMeters.h"
#include "support/InstrumentColours.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace td {
namespace {

using test::kBackground;
using test::kObject;
using test::kScale;
constexpr uint32_t kNeedle = 6;

class TerminalMeters : public ::testing::Test {
protected:
    ~TerminalMeters() override
    {
        RasterQ300::ResetForTest();
        RasterQ700::ResetForTest();
        RasterPixelMode = 1;
    }

    static std::string colourPicture(const std::function<void()>& draw)
    {
        RasterPaintScope scope(kBackground);
        draw();
        return test::Picture(scope.Screen(), kBackground);
    }

    static uint32_t pixelAfter(int32_t x, int32_t y, const std::function<void()>& draw)
    {
        RasterPaintScope scope(kBackground);
        draw();
        return scope.Screen().GetPixel(uint32_t(x), uint32_t(y));
    }

    test::ColorModel m_model {{.width = 128, .height = 96}};
};

TEST_F(TerminalMeters, ArcsAreCentredOnTheTopAndAFullCircleEndsJustBeforeItsStart)
{
    struct Case {
        int32_t span, start, end;
    };
    for (const Case& c : {Case {270, 405, 135}, Case {360, 270, 267}, Case {180, 540, 1080}}) {
        const MeterArc arc(c.span);
        EXPECT_EQ(arc.start, c.start) << c.span;
        EXPECT_EQ(arc.end, c.end) << c.span;
    }
}

TEST_F(TerminalMeters, ZoneBandTurnsItsColourAtBothLimits)
{
    // From 270 (straight down) clockwise to 810 (straight up): c1 up to 540, c2 up to 675,
    // c3 after; lines of width 2 from radius 30 to 40 about (60, 48).
    const uint32_t colours[3] = {1, 2, 9};
    RasterPaintScope scope(kBackground);
    RasterQ700::DrawMeterZones(60, 48, 30, 270, 540, 675, 810, colours);
    const auto at = [&](int32_t angle) {
        return scope.Screen().GetPixel(uint32_t(60 + RasterQ700::Cos(35, int16_t(angle))),
                                       uint32_t(48 + RasterQ700::Sin(35, int16_t(angle))));
    };
    EXPECT_EQ(at(400), 1u);
    EXPECT_EQ(at(600), 2u);
    EXPECT_EQ(at(760), 9u);
    EXPECT_EQ(at(100), uint32_t(kBackground)) << "outside the walk";
    EXPECT_EQ(RasterQ700::GetLineWidth(), 1);
}

TEST_F(TerminalMeters, SpansFrom195OnCloseTheArcWithAChordAtItsLowestRow)
{
    // Without frame the radius shrinks by 1; no steps and no needle leave the arc alone.
    for (const int32_t span : {194, 195, 270}) {
        const MeterDrawing meter {.cx = 60, .cy = 48, .box = {0, 0, 127, 95}, .r = 41, .spanDegrees = span,
                                  .needle = false};
        const MeterArc arc(span);
        const std::string expected = colourPicture([&] {
            const int32_t lowest = RasterQ300::DrawArc(60, 48, 40, arc.start / 3, arc.end / 3, 1.0, 0);
            if (span >= 195)
                RasterQ300::DrawLine(60 + RasterQ300::Cos(40, arc.start), lowest, 60 + RasterQ300::Cos(40, arc.end),
                                     lowest, 0);
        });
        EXPECT_EQ(colourPicture([&] { RasterQ300::DrawMeter(meter); }), expected) << span;
    }
}

TEST_F(TerminalMeters, NeedlesAreSingleLinesWhenShortOrAxisParallelAndTaperedOtherwise)
{
    // Length 30 straight up: m = 1, k = 2, one line of width 2.
    EXPECT_EQ(colourPicture([] { RasterQ700::DrawNeedle(60, 60, 30, 810, false, false, kNeedle); }), colourPicture([] {
                  RasterQ700::SetLineWidth(2);
                  RasterQ700::DrawLine(60, 60, 60, 30, kNeedle);
                  RasterQ700::SetLineWidth(1);
              }));
    EXPECT_EQ(RasterQ700::GetLineWidth(), 1);
    // Slanted, the same length takes the tapered form: more than the single line.
    const std::string slanted = colourPicture([] { RasterQ700::DrawNeedle(60, 60, 30, 900, false, false, kNeedle); });
    const std::string single = colourPicture([] {
        RasterQ700::SetLineWidth(2);
        RasterQ700::DrawLine(60, 60, int16_t(60 + RasterQ700::Cos(30, 900)), int16_t(60 + RasterQ700::Sin(30, 900)),
                             kNeedle);
        RasterQ700::SetLineWidth(1);
    });
    EXPECT_NE(slanted, single);
    // Length 100 fine (k = 11) pointing right: about 11 pixels high near its base, one at
    // its tip.
    RasterPaintScope scope(kBackground);
    RasterQ700::SetLineWidth(3);
    RasterQ700::DrawNeedle(12, 48, 100, 0, false, true, kNeedle);
    EXPECT_EQ(RasterQ700::GetLineWidth(), 3) << "the caller's line width comes back";
    const auto columnHeight = [&](int32_t x) {
        int32_t count = 0;
        for (int32_t y = 0; y < 96; ++y)
            count += scope.Screen().GetPixel(uint32_t(x), uint32_t(y)) == kNeedle ? 1 : 0;
        return count;
    };
    EXPECT_EQ(columnHeight(112), 1);
    EXPECT_GE(columnHeight(12), 9);
    EXPECT_LE(columnHeight(12), 17);
}

TEST_F(TerminalMeters, VuScaleHasElevenTicksWithLabelsOnEverySecond)
{
    // 0 to 100, ticks every 10, labels every 20: u = 10 steps of 20.4 units from 708.
    const LayoutBox window {20, 20, 88, 70};
    const VuDrawing vu {.min = 0, .max = 100, .tickStep = 10, .labelStep = 20, .scaleColour = kScale};
    const int32_t o = VuRadius(88, 20);
    const int32_t cx = 54;
    const std::string expected = colourPicture([&] {
        RasterQ700::DrawArc(cx, 20 + o + 1, o, 236, 304, kScale, 1.0);
        for (int32_t k = 0; k <= 10; ++k) {
            const int32_t a = std::min(708 + int32_t((int64_t(204) * 65536 / 10 * k) >> 16), 912);
            const int32_t x = cx + RasterQ700::Cos(int16_t(o), int16_t(a));
            const int32_t y = 20 + o + RasterQ700::Sin(int16_t(o), int16_t(a));
            const std::string text = k % 2 == 0 ? std::to_string(k * 10) : "";
            RasterQ700::DrawVuTick(x, y, k % 2 == 0 ? 4 : 2, a, text, 0, kScale);
        }
    });
    EXPECT_EQ(colourPicture([&] { RasterQ700::DrawVuScale(20, 88, window, vu); }), expected);
}

// A meter from 0 to 300 with a tick every 1 drew no ticks: the terminal counts its ticks in
// a byte (300 gives 44 steps over the arc). A VU meter of 300 steps drew none either: it
// draws all of them.
TEST_F(TerminalMeters, MeterTicksCountInAByteAndVuTicksPast255AreAllDrawn)
{
    const MeterScale scale {.cx = 60, .cy = 50, .r = 40, .v = 810, .min = 0, .max = 300, .tickStep = 1, .labelStep = 0,
                            .colour = kScale};
    const std::string meterTicks = colourPicture([] {
        for (int32_t k = 0; k <= 44; ++k) {
            const int32_t a = (405 + int32_t((int64_t(810) * 65536 / 44 * k) >> 16)) % 1080;
            const int32_t x = 60 + RasterQ700::Cos(37, int16_t(a));
            const int32_t y = 50 + RasterQ700::Sin(37, int16_t(a));
            const int32_t left = a > 810 ? x - 1 : x;
            for (const int32_t dy : {-1, 0})
                for (const int32_t dx : {0, 1})
                    RasterPutPixelColor(left + dx, y + dy, kScale);
        }
    });
    EXPECT_EQ(colourPicture([&] { RasterQ700::DrawMeterScale(scale); }), meterTicks);

    const LayoutBox window {20, 20, 88, 70};
    const VuDrawing vu {.min = 0, .max = 300, .tickStep = 1, .labelStep = 100, .scaleColour = kScale};
    const int32_t o = VuRadius(88, 20);
    const std::string vuTicks = colourPicture([&] {
        RasterQ700::DrawArc(54, 20 + o + 1, o, 236, 304, kScale, 1.0);
        for (int32_t k = 0; k <= 300; ++k) {
            const int32_t a = std::min(708 + int32_t((int64_t(204) * 65536 / 300 * k) >> 16), 912);
            const int32_t x = 54 + RasterQ700::Cos(int16_t(o), int16_t(a));
            const int32_t y = 20 + o + RasterQ700::Sin(int16_t(o), int16_t(a));
            const std::string text = k % 100 == 0 ? std::to_string(k) : "";
            RasterQ700::DrawVuTick(x, y, k % 100 == 0 ? 4 : 2, a, text, 0, kScale);
        }
    });
    EXPECT_EQ(colourPicture([&] { RasterQ700::DrawVuScale(20, 88, window, vu); }), vuTicks);
}

TEST_F(TerminalMeters, RangesWithoutACountDrawNoMarks)
{
    // A range of 0, a step of 1e-30 or a range that is no number once divided by zero or
    // looped for ever; now the scale draws its arc or labels only.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float min, max, step;
    };
    for (const Case& c : {Case {5, 5, 1}, Case {0, 100, 1e-30f}, Case {nan, nan, 10}, Case {0, 1e30f, 1}}) {
        const std::string arcOnly = colourPicture([] {
            RasterQ700::DrawArc(54, 20 + VuRadius(88, 20) + 1, VuRadius(88, 20), 236, 304, kScale, 1.0);
        });
        const VuDrawing vu {.min = c.min, .max = c.max, .tickStep = c.step, .labelStep = c.step, .scaleColour = kScale};
        EXPECT_EQ(colourPicture([&] { RasterQ700::DrawVuScale(20, 88, {20, 20, 88, 70}, vu); }), arcOnly) << c.max;
        const MeterScale scale {.cx = 60, .cy = 50, .r = 40, .v = 810, .min = c.min, .max = c.max, .tickStep = c.step,
                                .labelStep = c.step, .colour = kScale};
        EXPECT_EQ(colourPicture([&] { RasterQ700::DrawMeterScale(scale); }), colourPicture([] {})) << c.max;
    }
}

TEST_F(TerminalMeters, HandAnglesOfTheClock)
{
    EXPECT_EQ(HourHandAngle(11, 10), 735);
    EXPECT_EQ(MinuteHandAngle(10), 990);
    EXPECT_EQ(MinuteHandAngle(20), 90);
    EXPECT_EQ(HourHandAngle(3, 0), 0);
    EXPECT_EQ(MinuteHandAngle(0), 810);
}

TEST_F(TerminalMeters, DialsFromRadius40ShowSquareHourMarksAndMinuteDots)
{
    // A framed clock loses 2 pixels of radius; the dial lies 8 further in. At 40 the hour
    // mark at 3 o'clock is a 3 by 3 outline and the dot at 18 units is drawn.
    struct Case {
        int32_t radius;
        bool large;
    };
    for (const Case& c : {Case {41, false}, Case {42, true}}) {
        const int32_t r = c.radius - 2;
        const int32_t d = r - 8;
        const ClockColours colours {kObject, kScale, kNeedle};
        const auto drawn = [&](int32_t x, int32_t y) {
            return pixelAfter(x, y, [&] { RasterQ700::DrawAnalogClock(60, 48, c.radius, false, 1, false, colours); });
        };
        EXPECT_EQ(drawn(60 + d + 1, 48), c.large ? kScale : kObject) << c.radius;
        const int32_t dx = RasterQ700::Cos(int16_t(d), 18);
        const int32_t dy = RasterQ700::Sin(int16_t(d), 18);
        EXPECT_EQ(drawn(60 + dx, 48 + dy), c.large ? kScale : kObject) << c.radius;
    }
}

TEST_F(TerminalMeters, RedrawingTheSameHourAndMinuteChangesNothing)
{
    // The hands erase in the screen's background here, so a move leaves what a first draw
    // of the new time leaves.
    const ClockFace face {.left = 10, .top = 10, .r = 40, .colours = {uint32_t(kBackground), kScale, kNeedle}};
    ClockHands record {};
    std::string before;
    std::string same;
    const std::string moved = colourPicture([&] {
        RasterQ700::DrawClockHands(face, 11, 10, 20, &record, false);
        before = test::Picture(*RasterPaintScreen(), kBackground);
        RasterQ700::DrawClockHands(face, 11, 10, 45, &record, false);
        same = test::Picture(*RasterPaintScreen(), kBackground);
        RasterQ700::DrawClockHands(face, 2, 25, 45, &record, false);
    });
    EXPECT_EQ(same, before);
    EXPECT_EQ(record.hour, 2);
    EXPECT_EQ(record.minute, 25);
    EXPECT_EQ(moved, colourPicture([&] { RasterQ700::DrawClockHands(face, 2, 25, 45, nullptr, true); }));
}

TEST_F(TerminalMeters, TwoColourHandsLeaveThePixelModeDrawing)
{
    test::TwoColorModel model {{.width = 96, .height = 96, .colors = 2}};
    RasterPaintScope scope(1);
    ClockHands record {3, 0, 0};
    RasterQ300::DrawClockHands({.left = 0, .top = 0, .r = 40}, 3, 0, 0, &record, true);
    RasterQ300::DrawClockHands({.left = 0, .top = 0, .r = 40}, 9, 30, 0, &record, false);
    EXPECT_EQ(RasterPixelMode, 1);
    EXPECT_EQ(record.hour, 9);
}

} // namespace
} // namespace td
