// The scale label estimate and the layouts of bars and slides in the three drawing sets.

#include "render/BarSlideLayouts.h"
#include "render/LegacyLayouts.h"
#include "render/ScaleLabelLength.h"

#include <gtest/gtest.h>

#include <array>

namespace td {

void PrintTo(const LayoutBox& box, std::ostream* out)
{
    *out << "(" << box.x1 << "," << box.y1 << ")-(" << box.x2 << "," << box.y2 << ")";
}

namespace {

// A label estimate one short lets scale labels run into each other.
TEST(ScaleLabelLengthTest, TheWidestOfLimitsStepsAndNeighbours)
{
    struct Case {
        float min, max, step;
        int32_t length;
    };
    const std::array<Case, 5> cases {{
        {-5, 10, 2.5f, 4},   // -2.5 is the widest; the step's text counts one more for the sign
        {0, 100, 20, 3},
        {0, 1000, 100, 4},
        {-100, 0, 5, 4},     // the minimum's sign
        {0, 1, 0.1f, 3},     // 0.9 and 0.1
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(MaxScaleLabelLength(c.min, c.max, c.step), c.length) << c.min << " " << c.max << " " << c.step;
    }
    EXPECT_EQ(LegacyRasterRenderer::LabelWidth(0, 100, 20), 3);
    EXPECT_EQ(LegacyRasterRenderer::LabelWidth(-5, 2.5, 0), 3);
}

// Bars lose their labels' room or draw labels over each other when the layout is off.
TEST(BarLayoutTest, BothSetsShrinkTheBoxAndStepTheFontDown)
{
    struct Case {
        const char* what;
        BarLayoutInput input;
        LayoutBox bar;
        uint32_t font;
    };
    const std::array<Case, 5> cases {{
        // 0 to 1000 every 100 across 101 pixels: font 1 needs 24 pixels a label, font 0
        // still 20 against 7.8: the layout ends at font 0.
        {"labels overlap in every font", {{0, 0, 100, 40}, true, false, 0, 1000, 100, 2, false}, {11, 11, 89, 39}, 0},
        {"framed horizontal with marks", {{0, 0, 119, 49}, true, true, 0, 100, 20, 3, true}, {16, 16, 103, 35}, 0},
        {"framed vertical with marks", {{0, 0, 59, 99}, true, true, 0, 100, 20, 0, true}, {30, 18, 42, 81}, 1},
        // Kind 0's cell is 5 high: the odd pixel goes off the bottom.
        {"vertical scale without labels", {{0, 0, 39, 59}, true, false, 0, 100, 0, 1, false}, {1, 3, 38, 55}, 0},
        {"no scale kind", {{5, 6, 50, 60}, true, true, 0, 100, 20, 4, true}, {5, 6, 50, 60}, 0},
    }};
    for (const Case& c : cases) {
        for (auto layout : {&RasterQ300::BarLayout, &RasterQ700::BarLayout}) {
            LayoutBox bar;
            uint32_t font = 99;
            layout(c.input, bar, font);
            EXPECT_EQ(bar, c.bar) << c.what;
            EXPECT_EQ(font, c.font) << c.what;
        }
    }
}

// The knob leaves its track, or labels overlap, when a slide's layout is off.
TEST(SlideLayoutTest, BothSetsKeepRoomForTheKnobAndTheLabels)
{
    struct Case {
        const char* what;
        SlideLayoutInput input;
        LayoutBox track;
        uint32_t font;
    };
    const std::array<Case, 4> cases {{
        {"horizontal labels shrink to font 0", {{0, 0, 99, 34}, 0, 1000, true, 100, false}, {11, 11, 88, 33}, 0},
        // Without labels the first font stays and only the knob's 7 pixels are kept.
        {"vertical without labels", {{0, 0, 39, 99}, 0, 100, false, 0, false}, {8, 8, 38, 91}, 1},
        {"vertical labels framed", {{10, 20, 69, 169}, 0, 100, false, 20, true}, {45, 33, 63, 156}, 2},
        {"horizontal without labels framed", {{0, 0, 119, 34}, 0, 100, true, 0, true}, {13, 6, 106, 28}, 1},
    }};
    for (const Case& c : cases) {
        for (auto layout : {&RasterQ300::SlideLayout, &RasterQ700::SlideLayout}) {
            LayoutBox track;
            uint32_t font = 99;
            layout(c.input, track, font);
            EXPECT_EQ(track, c.track) << c.what;
            EXPECT_EQ(font, c.font) << c.what;
        }
    }
}

// The oldest generation's knob runs outside its frame when the slider's area is off.
TEST(LegacySliderLayoutTest, AreasOfBothDirections)
{
    struct Case {
        const char* what;
        LayoutBox box;
        bool horizontal;
        double step;
        bool framed;
        LayoutBox area;
    };
    const std::array<Case, 4> cases {{
        {"vertical framed with labels", {10, 20, 60, 120}, false, 20, true, {33, 33, 54, 107}},
        {"vertical plain without labels", {10, 20, 60, 120}, false, 0, false, {12, 27, 60, 113}},
        {"horizontal plain without labels", {0, 0, 119, 34}, true, 0, false, {7, 2, 112, 34}},
        {"horizontal framed with labels", {0, 0, 119, 34}, true, 20, true, {12, 14, 107, 28}},
    }};
    for (const Case& c : cases) {
        LayoutBox area;
        LegacyRasterRenderer::SliderLayout(c.box.x1, c.box.y1, c.box.x2, c.box.y2, area.x1, area.y1, area.x2,
                                           area.y2, 0, 100, c.horizontal, c.step, c.framed);
        EXPECT_EQ(area, c.area) << c.what;
    }
}

} // namespace
} // namespace td
