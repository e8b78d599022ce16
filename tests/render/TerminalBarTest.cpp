// Both drawing sets' bar graphs and slides on small screens: frame, scale, base lines,
// track well, slot and knob where the object's box and its layout place them, against
// pictures drawn from the sets' primitives by the drawing rules.

#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"
#include "render/TerminalBars.h"
#include "render/TerminalScales.h"
#include "support/InstrumentColours.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace td {
namespace {

using test::kBackground;
using test::kObject;
using test::kScale;
constexpr uint32_t kKnob = 6;

class TerminalBars : public ::testing::Test {
protected:
    ~TerminalBars() override
    {
        RasterQ300::ResetForTest();
        RasterQ700::ResetForTest();
    }

    // The screen after the drawing, as a picture of its colour indices.
    static std::string picture(const std::function<void()>& draw)
    {
        RasterPaintScope scope(kBackground);
        draw();
        return test::Picture(scope.Screen(), kBackground);
    }
};

class ColourBars : public TerminalBars {
protected:
    test::ColorModel m_model {{.width = 96, .height = 64}};
};

class TwoColourBars : public TerminalBars {
protected:
    test::TwoColorModel m_model {{.width = 96, .height = 64, .colors = 2}};

    static std::string picture(const std::function<void()>& draw)
    {
        RasterPaintScope scope(1);
        draw();
        return test::Picture(scope.Screen(), 0);
    }
};

TEST_F(ColourBars, EachKindDrawsItsBaseLinesAndScaleOnTheLabelSide)
{
    // A raised frame, then the base line along the labels' side of the well and the line
    // across the bar at the minimum end in the scale colour, then the scale.
    const LayoutBox box {2, 2, 90, 60};
    const LayoutBox area {30, 20, 80, 50};
    for (int32_t kind = 0; kind <= 3; ++kind) {
        const BarDrawing bar {.box = box, .showScale = true, .frame = 1, .min = 0, .max = 100, .tickStep = 10,
                              .labelStep = 50, .kind = kind, .bar = area, .font = 0, .objectColour = kObject,
                              .scaleColour = kScale};
        const std::string expected = picture([&] {
            RasterQ700::DrawBevelFrame(2, 2, 90, 60, kObject, true, 2, true);
            ScaleRecord scale {.min = 0, .max = 100, .tickStep = 10, .labelStep = 50,
                               .orientation = uint8_t(kind), .font = 0, .colour = kScale};
            if (kind >= 2) {
                RasterQ700::DrawLine(29, 19, 81, 19, kScale);
                const int16_t x = kind == 2 ? 30 : 80;
                RasterQ700::DrawLine(x, 20, x, 50, kScale);
                scale.x1 = 29, scale.y1 = 19, scale.x2 = 81, scale.y2 = 50;
            } else {
                RasterQ700::DrawLine(29, 19, 29, 51, kScale);
                const int16_t y = kind == 0 ? 51 : 19;
                RasterQ700::DrawLine(30, y, 80, y, kScale);
                scale.x1 = 29, scale.y1 = 19, scale.x2 = 80, scale.y2 = 51;
            }
            RasterQ700::DrawScale(scale);
        });
        EXPECT_EQ(picture([&] { RasterQ700::DrawBar(bar); }), expected) << "kind " << kind;
    }
}

TEST_F(ColourBars, TheOutlineReplacesTheBaseLinesAndIsFilledOnlyWithoutFrame)
{
    struct Case {
        int32_t frame;
        bool filled;
        bool raised;
    };
    for (const Case& c : {Case {0, true, false}, Case {1, false, false}, Case {2, false, true}}) {
        const BarDrawing bar {.box = {2, 2, 90, 60}, .outline = true, .showScale = true, .frame = c.frame, .min = 0,
                              .max = 100, .tickStep = 25, .kind = 2, .bar = {30, 20, 80, 50},
                              .objectColour = kObject, .scaleColour = kScale};
        const std::string expected = picture([&] {
            if (c.frame != 0)
                RasterQ700::DrawBevelFrame(2, 2, 90, 60, kObject, true, 2, c.frame == 1);
            RasterQ700::DrawScale({29, 19, 81, 50, 0, 100, 25, 0, 2, 0, false, 0, kScale});
            RasterQ700::DrawBevelFrame(29, 19, 81, 51, kObject, c.filled, 1, c.raised);
        });
        EXPECT_EQ(picture([&] { RasterQ700::DrawBar(bar); }), expected) << "frame " << c.frame;
    }
}

TEST_F(TwoColourBars, KindFourDrawsNoScaleWhateverItsSteps)
{
    // Kinds from 4 on have no scale: only the outline of the well is drawn.
    const BarDrawing bar {.box = {2, 2, 90, 60}, .outline = true, .showScale = true, .min = 0, .max = 100,
                          .tickStep = 10, .labelStep = 20, .kind = 4, .bar = {2, 2, 90, 60}};
    EXPECT_EQ(picture([&] { RasterQ300::DrawBar(bar); }),
              picture([] { RasterQ300::DrawRect(1, 1, 91, 61, 0); }));
    BarDrawing bare = bar;
    bare.outline = false;
    EXPECT_EQ(picture([&] { RasterQ300::DrawBar(bare); }), picture([] {}));
}

TEST_F(TwoColourBars, SlideWithStepsHasACheckeredWellUnderItsScale)
{
    // A vertical slide: the well 8 pixels past both ends of the track, checkered and
    // outlined, the scale on the left, the slot and the knob at the bottom.
    const SlideDrawing slide {.box = {0, 0, 60, 63}, .track = {30, 10, 44, 50}, .min = 0, .max = 100,
                              .tickStep = 10, .labelStep = 50, .frame = 1, .knob = true};
    const std::string expected = picture([] {
        RasterQ300::DrawFrame(0, 0, 60, 63, false, 3);
        RasterQ300::FillRect(30, 2, 44, 58, true);
        RasterQ300::DrawRect(30, 2, 44, 58, 0);
        RasterQ300::DrawScale({30, 10, 44, 50, 0, 100, 10, 50, 0, 0, false, 0, 0});
        RasterQ300::DrawRect(36, 10, 38, 50, 0);
        RasterQ300::DrawLine(37, 11, 37, 49, 0);
        RasterQ300::DrawFrame(32, 43, 42, 57, true, 3);
        RasterQ300::DrawLine(33, 50, 37, 50, 0);
    });
    EXPECT_EQ(picture([&] { RasterQ300::DrawSlide(slide); }), expected);
}

TEST_F(ColourBars, SlideWithoutStepsDrawsOnlyItsSlotAndKnob)
{
    // No tick and no label step: no well and no scale, the slot and the knob in the line
    // colour (8 on an object of colour 0, else 0).
    for (const uint32_t object : {kObject, 0u}) {
        const uint32_t line = object == 0 ? 8 : 0;
        const SlideDrawing slide {.box = {0, 0, 90, 30}, .track = {10, 5, 80, 25}, .horizontal = true,
                                  .knob = true, .objectColour = object, .scaleColour = kScale, .knobColour = kKnob};
        const std::string expected = picture([&] {
            RasterQ700::DrawRect(10, 14, 80, 16, line);
            RasterQ700::DrawLine(11, 15, 79, 15, line);
            RasterQ700::DrawBevelFrame(3, 6, 17, 24, kKnob, true, 2, true);
            RasterQ700::DrawLine(10, 8, 10, 15, 0);
        });
        EXPECT_EQ(picture([&] { RasterQ700::DrawSlide(slide); }), expected) << object;
    }
}

TEST_F(ColourBars, KnobGripLinesRunFromTheEdgeToTheMiddle)
{
    // (a, b)-(c, d) = (10, 2)-(24, 20): the horizontal knob's grip at x 17 from y 5 to 11,
    // the vertical knob's at y 11 from x 13 to 17; colour 8 on a black knob, else black.
    struct Case {
        bool horizontal;
        uint32_t knob;
        uint32_t grip;
    };
    for (const Case& c : {Case {true, kKnob, 0}, Case {true, 0, 8}, Case {false, kKnob, 0}, Case {false, 0, 8}}) {
        RasterPaintScope scope(kBackground);
        if (c.horizontal)
            RasterQ700::DrawSlideKnobH(10, 2, 24, 20, c.knob, true);
        else
            RasterQ700::DrawSlideKnobV(10, 2, 24, 20, c.knob, true);
        for (int32_t k = 0; k <= 6; ++k) {
            const auto [x, y] = c.horizontal ? std::pair {17, 5 + k} : std::pair {13 + k % 5, 11};
            EXPECT_EQ(scope.Screen().GetPixel(uint32_t(x), uint32_t(y)), c.grip) << x << "," << y;
        }
        const auto [fx, fy] = c.horizontal ? std::pair {17, 12} : std::pair {18, 11};
        EXPECT_EQ(scope.Screen().GetPixel(uint32_t(fx), uint32_t(fy)), c.knob) << "the knob's face";
    }
}

TEST_F(TwoColourBars, KnobsAreClearedDoubleFramesWithTheirGrip)
{
    // The horizontal knob's frame is 2 rows shorter at both ends, the vertical one 2
    // columns narrower; whatever was under it is cleared.
    EXPECT_EQ(picture([] {
                  RasterQ300::FillRect(0, 0, 40, 30, false);
                  RasterQ300::DrawSlideKnobH(10, 2, 24, 20);
              }),
              picture([&] {
                  RasterQ300::FillRect(0, 0, 40, 30, false);
                  RasterQ300::DrawFrame(10, 4, 24, 18, true, 3);
                  RasterQ300::DrawLine(17, 5, 17, 11, 0);
              }));
    EXPECT_EQ(picture([] { RasterQ300::DrawSlideKnobV(10, 2, 24, 20); }), picture([] {
                  RasterQ300::DrawFrame(12, 2, 22, 20, true, 3);
                  RasterQ300::DrawLine(13, 11, 17, 11, 0);
              }));
}

} // namespace
} // namespace td
