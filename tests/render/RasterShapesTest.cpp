// Lines, rectangles, frames, bevels, arcs and ellipses of both renderer sets, pixel by
// pixel against what the drawing rules give on small screens.

#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"
#include "support/MidpointEllipse.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

namespace td {
namespace {

using test::ColorModel;
using test::DisplayOf;
using test::DrawnPoints;
using test::Points;

// Leaves both sets' line width and pattern as every test finds them.
class RasterShapes : public ::testing::Test {
protected:
    // Width and pattern belong to the sets, not to a paint, so they would carry over into the next
    // test.
    ~RasterShapes() override
    {
        RasterQ300::ResetForTest();
        RasterQ700::ResetForTest();
        ClearRasterClipWindow();
    }
};

TEST_F(RasterShapes, TwoColourSlantedLineStepsItsMinorCoordinatePastTheMajorLength)
{
    test::TwoColorModel model {{.colors = 2}};
    RasterPaintScope scope(1);  // the inverse of block colour 1 is index 0
    // The line steps along x, its longer side, and y is x / 2 truncated: x 3 gives 1, not 2, and
    // only x 10 reaches 5.
    RasterQ300::DrawLine(0, 0, 10, 5, 0);
    EXPECT_EQ(DrawnPoints(scope.Screen()), (Points {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4},
                                                 {9, 4}, {10, 5}}));
}

TEST_F(RasterShapes, LineWidthTwoIsThreeThickInTwoColoursAndTwoInColour)
{
    ColorModel model;
    struct Case {
        bool colour;
        size_t slantedColumn;
    };
    // Both sets draw one slanted and one level line of width 2. The level one is two rows thick in
    // both, while the slanted one is three pixels thick in the two-colour set.
    for (const Case& c : {Case {false, 3}, Case {true, 2}}) {
        RasterPaintScope scope(0);
        if (c.colour) {
            RasterQ700::SetLineWidth(2);
            RasterQ700::DrawLine(0, 2, 10, 7, 4);
            RasterQ700::DrawLine(12, 5, 20, 5, 4);
        } else {
            RasterQ300::SetLineWidth(2);
            RasterQ300::DrawLine(0, 2, 10, 7, 0);
            RasterQ300::DrawLine(12, 5, 20, 5, 0);
        }
        const Points drawn = DrawnPoints(scope.Screen());
        size_t column = 0, across = 0;
        // Column 5 is crossed by the slanted line alone and column 16 by the level one alone, so
        // counting their pixels gives each line's thickness.
        for (const auto& [x, y] : drawn) {
            column += x == 5 ? 1 : 0;
            across += x == 16 ? 1 : 0;
        }
        EXPECT_EQ(column, c.slantedColumn) << c.colour;
        EXPECT_EQ(across, 2u) << c.colour;
        // The second row of the level line lies above the given y: rows 4 and 5 for y 5.
        EXPECT_TRUE(drawn.count({16, 4}) && drawn.count({16, 5})) << c.colour;
    }
}

TEST_F(RasterShapes, CheckeredFillRunsAlongTheLongerSide)
{
    ColorModel model;
    RasterPaintScope scope(0);
    // The corners come in reverse order and must give the same 4 x 4 square as (0, 0)-(3, 3).
    RasterQ300::FillRect(3, 3, 0, 0, true);
    for (int32_t y = 0; y <= 3; ++y)
        for (int32_t x = 0; x <= 3; ++x)
            EXPECT_EQ(scope.Screen().GetPixel(uint32_t(x), uint32_t(y)), (x + y) % 2 == 0 ? 1u : 0u);
    // The fill uses a pattern of its own and must leave the solid one, 0, selected.
    EXPECT_EQ(RasterQ300::GetPattern(), 0);
    // The clip window tests each line's first point: rows start at x 10, columns at y 0.
    SetRasterClipWindow(10, 1, 40, 15);
    // At 2 wide and 10 high the fill goes down the columns. Both start at y 0, above the window,
    // so nothing is drawn although rows 1 to 9 lie inside.
    RasterQ300::FillRect(10, 0, 11, 9, true);  // column by column: every first point outside
    // A square of 4 x 4 goes by rows. Row 0 starts outside the window; rows 1 to 3 start at (10,
    // y), inside.
    RasterQ300::FillRect(10, 0, 13, 3, false);  // row by row: rows 1 to 3 drawn
    EXPECT_EQ(scope.Screen().GetPixel(10, 0), 0u);
    EXPECT_EQ(scope.Screen().GetPixel(11, 5), 0u);
    EXPECT_EQ(scope.Screen().GetPixel(13, 2), 1u);
}

TEST_F(RasterShapes, BevelColoursByDisplay)
{
    struct Case {
        bool dither;
        uint32_t colour;
        uint8_t light, dark;
    };
    // A dark colour gets its bright partner as light side, so 4 gives 12 and 0 gives 8. A bright
    // one gets white and its dark partner, so 12 gives 15 and 4. Colours above 15 take the pair of
    // a basic one: 35 that of 4, 16 that of 7 and 236 that of 12. On a dithered display 4 gets 15
    // instead of 12.
    for (const Case& c : {Case {false, 4, 12, 0}, Case {false, 12, 15, 4}, Case {false, 7, 15, 8},
                          Case {false, 8, 7, 0}, Case {false, 0, 8, 0}, Case {false, 15, 15, 7},
                          Case {false, 35, 12, 0}, Case {false, 16, 15, 8}, Case {false, 236, 15, 4},
                          Case {true, 4, 15, 0}, Case {true, 0, 7, 0}, Case {true, 15, 15, 7}}) {
        // Colours above 15 exist only in the 256-colour model, so the model follows the case.
        ColorModel model({.colors = c.colour > 15 ? 256 : 16, .dither = c.dither});
        uint8_t light = 0, dark = 0;
        RasterQ700::GetBevelColors(c.colour, light, dark);
        EXPECT_EQ(std::pair(light, dark), std::pair(c.light, c.dark)) << c.colour << (c.dither ? " dithered" : "");
    }
    EXPECT_EQ(RasterQ700::ReduceColor(255), 0);
    EXPECT_EQ(RasterQ700::ReduceColor(250), 15);
}

TEST_F(RasterShapes, RaisedBevelDrawsTheTopSideLast)
{
    ColorModel model;
    RasterPaintScope scope(1);
    // Width 3 differs from the bevel's own width of 2, so the later check shows that the frame
    // neither uses nor loses the selected width.
    RasterQ700::SetLineWidth(3);
    // The corners are reversed on purpose, and the fill flag is off.
    RasterQ700::DrawBevelFrame(9, 9, 0, 0, 12, false, 2, true);
    const ColorScreen& screen = scope.Screen();
    // Each corner belongs to two sides, and the side drawn last keeps it. Top right is light, so
    // the top goes over the dark right side; bottom left is dark, so the bottom goes over the
    // light left side. This holds for both rings of the frame.
    for (uint32_t k = 0; k < 2; ++k) {
        EXPECT_EQ(screen.GetPixel(9 - k, k), 15u) << k;  // top right: light
        EXPECT_EQ(screen.GetPixel(k, 9 - k), 4u) << k;   // bottom left: dark
        EXPECT_EQ(screen.GetPixel(k, k), 15u) << k;
        EXPECT_EQ(screen.GetPixel(9 - k, 9 - k), 4u) << k;
    }
    EXPECT_EQ(screen.GetPixel(2, 2), 1u);  // not filled
    EXPECT_EQ(RasterQ700::GetLineWidth(), 3);
    // With the last flag off the two colours change places, and with the fill flag on the middle
    // takes the colour 12.
    RasterQ700::DrawBevelFrame(12, 0, 21, 9, 12, true, 2, false);
    EXPECT_EQ(screen.GetPixel(12, 0), 4u);
    EXPECT_EQ(screen.GetPixel(21, 9), 15u);
    EXPECT_EQ(screen.GetPixel(16, 4), 12u);
}

TEST_F(RasterShapes, DoubleBevelStylesAreOpposite)
{
    ColorModel model;
    struct Case {
        int32_t style;
        uint32_t outerTopLeft, innerTopLeft;
    };
    // Style 1 is raised outside and sunken inside, style 2 the reverse. 15 and 4 are the light and
    // dark sides of colour 12.
    for (const Case& c : {Case {1, 15, 4}, Case {2, 4, 15}}) {
        RasterPaintScope scope(1);
        RasterQ700::DrawDoubleBevel(0, 0, 15, 15, 12, c.style);
        const ColorScreen& screen = scope.Screen();
        EXPECT_EQ(screen.GetPixel(0, 0), c.outerTopLeft) << c.style;
        EXPECT_EQ(screen.GetPixel(15, 15), c.outerTopLeft == 15 ? 4u : 15u) << c.style;
        // (3, 3) and (12, 12) mirror each other on a box from 0 to 15, so they show opposite sides
        // of the inner bevel. Between the bevels, at (2, 2), the face colour shows.
        EXPECT_EQ(screen.GetPixel(3, 3), c.innerTopLeft) << c.style;
        EXPECT_EQ(screen.GetPixel(12, 12), c.innerTopLeft == 15 ? 4u : 15u) << c.style;
        EXPECT_EQ(screen.GetPixel(2, 2), 12u) << c.style;
        EXPECT_EQ(screen.GetPixel(7, 7), 12u) << c.style;
    }
}

TEST_F(RasterShapes, CircleAndFilledEllipseFollowTheMidpointRule)
{
    ColorModel model {{.width = 32, .height = 20}};
    {
        RasterPaintScope scope(0);
        RasterQ700::DrawEllipse(10, 8, 5, 4, 1.0);
        EXPECT_EQ(DrawnPoints(scope.Screen()), test::MidpointOutline(10, 8, 5, 5));
    }
    {
        // Vertical semi-axis 5, horizontal 10.
        RasterPaintScope scope(0);
        // The aspect 0.5 leaves the vertical semi-axis at 5 and stretches the horizontal one to 5
        // / 0.5 = 10.
        RasterQ700::FillEllipse(15, 8, 5, 4, 0.5);
        EXPECT_EQ(DrawnPoints(scope.Screen()), test::MidpointFilled(15, 8, 10, 5));
    }
    {
        // The two-colour model replaces the outer one for this block only, and the paint inside it
        // must begin after it.
        test::TwoColorModel twoColours {{.width = 32, .height = 20, .colors = 2}};
        RasterPaintScope scope(1);
        RasterQ300::DrawEllipse(10, 8, 5, 1.0, 0);
        EXPECT_EQ(DrawnPoints(scope.Screen()), test::MidpointOutline(10, 8, 5, 5));
    }
}

TEST_F(RasterShapes, ArcsKeepTheOctantsBetweenTheirAngles)
{
    ColorModel model {{.width = 32, .height = 20}};
    // An arc must be an exact subset of the full circle's points, so the expected arcs are
    // filtered from this one outline.
    const Points circle = test::MidpointOutline(10, 8, 5, 5);
    struct Case {
        int32_t start, end;
        bool (*keeps)(int32_t x, int32_t y);
    };
    // Angles are in degrees from the right and run clockwise on the screen, as y grows downwards.
    // An arc may pass through 0, as the second one does from 315 to 45; both its ends are cut at x
    // 13, from 10 + 3.5 truncated.
    const Case cases[] = {
        // The lower right quarter.
        {0, 90, [](int32_t x, int32_t y) { return x >= 10 && y >= 8; }},
        // Octants 7, 0 and 1, the end octants cut at the ends' x (10 + 5 x cos 45
        // truncated): the point at 307 degrees lies in octant 6.
        {315, 45, [](int32_t x, int32_t y) { return x >= 13 && (y >= 8 || x - 10 >= 8 - y); }},
    };
    for (const Case& c : cases) {
        RasterPaintScope scope(0);
        const int32_t lowest = RasterQ700::DrawArc(10, 8, 5, c.start, c.end, 4, 1.0);
        Points expected;
        for (const auto& [x, y] : circle)
            if (c.keeps(x, y))
                expected.insert({x, y});
        EXPECT_EQ(DrawnPoints(scope.Screen()), expected) << c.start;
        // The arc returns the largest y it drew, its lowest row on the screen. For the quarter
        // from 0 to 90 that is 8 + 5 = 13.
        int32_t largest = 0;
        for (const auto& point : expected)
            largest = std::max(largest, point.second);
        EXPECT_EQ(lowest, largest) << c.start;
    }
    // The two-colour set must give the same quarter, so the circle computed for the colour set
    // serves again.
    test::TwoColorModel twoColours {{.width = 32, .height = 20, .colors = 2}};
    RasterPaintScope scope(1);
    RasterQ300::DrawArc(10, 8, 5, 0, 90, 1.0, 0);
    Points quarter;
    for (const auto& [x, y] : circle)
        if (x >= 10 && y >= 8)
            quarter.insert({x, y});
    EXPECT_EQ(DrawnPoints(scope.Screen()), quarter);
}

TEST_F(RasterShapes, BevelArcIsLightThroughTheLeftAndTopWhenRaised)
{
    ColorModel model {{.width = 32, .height = 20}};
    RasterPaintScope scope(1);
    // The full turn reaches its lowest row at 8 + 5 = 13, which is the result. The four outermost
    // points then show where light changes to dark.
    EXPECT_EQ(RasterQ700::DrawBevelArc(10, 8, 5, 0, 360, 12, 1.0, true), 13);
    const ColorScreen& screen = scope.Screen();
    EXPECT_EQ(screen.GetPixel(10, 3), 15u);  // top
    EXPECT_EQ(screen.GetPixel(5, 8), 15u);   // left
    EXPECT_EQ(screen.GetPixel(10, 13), 4u);  // bottom
    EXPECT_EQ(screen.GetPixel(15, 8), 4u);   // right
}

TEST_F(RasterShapes, RadiusEndsAtTheAnglesPoint)
{
    ColorModel model;
    RasterPaintScope scope(0);
    int32_t x = 0, y = 0;
    // This angle counts 1080 units to a turn, so 810 is 270 degrees, straight up: 8 - 6 = 2. With
    // the last argument false only the end point is computed and nothing is drawn.
    RasterQ300::RadiusEnd(10, 8, 6, 810, x, y, false);
    EXPECT_EQ(std::pair(x, y), std::pair(10, 2));
    EXPECT_FALSE(scope.Screen().IsDirty());
    // Angle 0 points to the right, and both the centre and the end point are drawn: seven pixels,
    // x 10 to 16.
    RasterQ700::DrawRadius(10, 8, 6, 0, 9);
    for (uint32_t px = 10; px <= 16; ++px)
        EXPECT_EQ(scope.Screen().GetPixel(px, 8), 9u) << px;
}

TEST_F(RasterShapes, HostileSizesEndWithoutDrawingOffTheScreen)
{
    ColorModel model;
    RasterPaintScope scope(0);
    // The sizes here overflow 32-bit differences, and the aspects of 0.0, 1e-300 and -1.0 give
    // axes that are infinite, huge or negative. Each call must return within a bounded time.
    RasterQ300::DrawLine(INT32_MIN, 0, INT32_MAX, 5, 0);
    RasterQ300::FillRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, true);
    RasterQ300::SetLineWidth(255);
    RasterQ300::DrawRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 1);
    RasterQ300::DrawEllipse(5, 5, INT32_MAX, 0.0, 0);
    RasterQ700::SetLineWidth(255);
    // The colour set's line gets the 16-bit extremes, whose difference of 65535 no longer fits 16
    // bits.
    RasterQ700::DrawLine(INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX, 3);
    RasterQ700::DrawEllipse(5, 5, INT32_MAX, 3, 1e-300);
    RasterQ700::FillEllipse(5, 5, 30000, 3, 1e-9);
    RasterQ700::DrawArc(5, 5, INT32_MIN, -5000, 5000, 3, -1.0);
    RasterQ700::DrawBevelFrame(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 3, true, INT32_MAX, true);
    RasterQ700::DrawRect(INT32_MIN, 0, INT32_MAX, 3, 3);
    // The width cannot change, so this check mainly marks that all the calls above have returned.
    EXPECT_EQ(scope.Screen().GetWidth(), 32);
}

} // namespace
} // namespace td
