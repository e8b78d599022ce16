// The later generations' previews of bars, slides, round meters, VU meters and clocks on
// projects of both drawing sets: the label font follows the layout, and hostile numbers
// from a damaged project file draw within the screen without hanging.

#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/graphics/DGrAnaVU.h"
#include "objects/graphics/DGrClockAnalog.h"
#include "objects/graphics/DGrClockDigital.h"
#include "render/ClockText.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"
#include "render/TerminalBars.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"
#include "support/InstrumentScale.h"
#include "support/PaintedPoints.h"

#include <gtest/gtest.h>

#include <limits>

namespace td {
namespace {

using test::DrawnBy;
using test::PaintedPoints;
using test::Points;
using test::SetScale;

class InstrumentPreview : public ::testing::Test {
protected:
    ~InstrumentPreview() override
    {
        RasterQ300::ResetForTest();
        RasterQ700::ResetForTest();
    }
};

TEST_F(InstrumentPreview, HostileNumbersFromAFileDrawWithinTheScreenOnBothSets)
{
    // Ranges that are no numbers, steps of 1e-30, reversed ranges and rectangles far
    // larger than the display once divided by zero or looped over billions of marks.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double values[][4] = {{nan, nan, nan, nan}, {-inf, inf, 1e-30, 1e-30}, {0, 1e300, 1e-300, 1}, {5, -5, 1, -1},
                                {7, 7, 1, 1}};
    for (const bool colour : {true, false}) {
        std::unique_ptr<test::ProjectWithTerminal> model;
        if (colour)
            model = std::make_unique<test::ColorModel>(test::DisplayOf {.width = 96, .height = 96});
        else
            model = std::make_unique<test::TwoColorModel>(test::DisplayOf {.width = 96, .height = 96, .colors = 2});
        for (const auto& v : values) {
            DGrAnaSMeter meter;
            meter.angle.SetValue(0xFFFFFFFFu);
            SetScale(meter, v[0], v[1], v[2], v[3], 1);
            meter.DGrObject::SetRect(GrRect(-100000, -100000, 100000, 100000));
            DGrAnaBar bar;
            bar.DGrObject::SetRect(GrRect(-5, -5, 2000000, 90));
            bar.direction.SetValue(DGrAnaBar::kDown);
            bar.scale.SetValue(true);
            SetScale(bar, v[0], v[1], v[2], v[3], 1);
            DGrAnaVU vu;
            vu.DGrObject::SetRect(GrRect(0, 0, 1000000, 95));
            SetScale(vu, v[0], v[1], v[2], v[3], 1);
            DGrAnaSlide slide;
            slide.DGrObject::SetRect(GrRect(0, 0, 95, 1000000));
            SetScale(slide, v[0], v[1], v[2], v[3], 0);
            DGrClockAnalog clock;
            clock.DGrObject::SetRect(GrRect(-100000, -100000, 100000, 100000));
            for (DGrObject* object : std::initializer_list<DGrObject*> {&meter, &bar, &vu, &slide, &clock}) {
                for (const auto& [x, y] : PaintedPoints(*object)) {
                    EXPECT_TRUE(x >= 0 && x < 96 && y >= 0 && y < 96) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(InstrumentPreview, TheLabelFontFollowsTheLayoutOfTheDrawing)
{
    // A horizontal bar 101 pixels wide: labels every 100 up to 1000 overlap down to font 0;
    // without labels the font its width picks (1) stays.
    test::ColorModel model({.width = 160, .height = 96});
    struct Case {
        double labelStep;
        int32_t font;
    };
    for (const Case& c : {Case {100, 0}, Case {0, 1}}) {
        DGrAnaBar bar;
        bar.DGrObject::SetRect(GrRect(0, 0, 100, 40));
        bar.direction.SetValue(DGrAnaBar::kRight);
        bar.scale.SetValue(true);
        SetScale(bar, 0, 1000, 0, c.labelStep, 0);
        PaintedPoints(bar);
        EXPECT_EQ(LabelFontIndex(*model.GetTerminal(), bar), c.font) << c.labelStep;
    }
}

TEST_F(InstrumentPreview, DigitalClockShowsTheClockReadingInItsFramedField)
{
    // The frame of the field alone, then the date and time of the reading in the project's
    // formats, left-aligned in a field as long as the text.
    test::ColorModel model({.width = 160, .height = 64});
    ASSERT_TRUE(model.Project().CreateParts(0));
    GetSetupClock()->dateFormat.SetText("YY-MM-DD");
    GetSetupClock()->timeFormat.SetText("HH:MM:SS");
    DGrClockDigital clock;
    clock.DGrObject::SetRect(GrRect(4, 6, 150, 20));
    clock.date.SetValue(true);
    clock.time.SetValue(true);
    clock.frame.SetValue(1);
    const auto field = [&](bool frameDrawing) {
        return TextField {.x1 = clock.GetX(), .y1 = clock.GetY(),
                          .font = uint32_t(FontIndexOf(*model.GetTerminal(), clock)), .length = 17, .frame = 1,
                          .x2 = clock.GetRight(), .y2 = clock.GetBottom(), .style = uint8_t(FontStyleOf(clock)),
                          .frameDrawing = frameDrawing, .background = clock.bgColor.GetValue(),
                          .textColour = clock.textColor.GetValue()};
    };
    const auto expected = [&](const char16_t* shown) {
        return DrawnBy([&] {
            TextField frame = field(true);
            DrawTextField(RasterQ700::FieldSet(), frame, nullptr);
            const RenderText text = shown;
            TextField withText = field(false);
            DrawTextField(RasterQ700::FieldSet(), withText, &text);
        });
    };
    SetClockReading(ClockReading {.dateTime = {2026, 12, 14, 9, 41, 7}, .weekday = 1});
    EXPECT_EQ(PaintedPoints(clock), expected(u"26-12-14 09:41:07"));
    SetClockReading(ClockReading {.dateTime = {2027, 1, 2, 23, 5, 59}, .weekday = 6});
    EXPECT_EQ(PaintedPoints(clock), expected(u"27-01-02 23:05:59"));
    SetClockReading(std::nullopt);
}

} // namespace
} // namespace td
