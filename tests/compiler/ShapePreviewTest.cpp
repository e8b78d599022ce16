// The previews of the drawing primitives and the fill point on real projects of both
// renderer generations: each object's Draw in a paint lands the pixels the drawing rules
// give, nothing without a paint, and the renderers' line width and pattern come back.

#include "core/DrawingState.h"
#include "objects/graphics/DGrAnaFill.h"
#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "render/RasterPaintScope.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "support/MidpointEllipse.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace td {
namespace {

using test::Points;
using test::ProjectWithTerminal;

// Every pixel that is not the background, with its index.
std::map<std::pair<int32_t, int32_t>, uint32_t> drawnOn(const ColorScreen& screen)
{
    std::map<std::pair<int32_t, int32_t>, uint32_t> pixels;
    for (int32_t y = 0; y < screen.GetHeight(); ++y)
        for (int32_t x = 0; x < screen.GetWidth(); ++x)
            if (const uint32_t pixel = screen.GetPixel(uint32_t(x), uint32_t(y)); pixel != screen.GetBackground())
                pixels[{x, y}] = pixel;
    return pixels;
}

// Gives an expected point set the same map form that drawnOn returns, so one comparison fails on a
// missing pixel, an extra pixel and a wrong colour alike.
std::map<std::pair<int32_t, int32_t>, uint32_t> inColour(const Points& points, uint32_t colour)
{
    std::map<std::pair<int32_t, int32_t>, uint32_t> pixels;
    for (const auto& point : points)
        pixels[point] = colour;
    return pixels;
}

// Both corners are inclusive, so a shape placed at 2, 3 with size 6 x 4 has the border from (2, 3)
// to (7, 6): the far edge is position plus size minus 1.
Points border(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Points points;
    for (int32_t x = x1; x <= x2; ++x)
        points.insert({{x, y1}, {x, y2}});
    for (int32_t y = y1; y <= y2; ++y)
        points.insert({{x1, y}, {x2, y}});
    return points;
}

// Colour, fill, frame and pattern are left as they are, so a test can place the same shape again
// and keep what it set before.
void place(DGrPrimitive& shape, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t lineWidth)
{
    shape.SetX(x);
    shape.SetY(y);
    shape.SetXSize(width);
    shape.SetYSize(height);
    shape.LineWidth().SetValue(lineWidth);
}

// The drawing of one object in a paint of block background 3 (colour) or 1 (two colours,
// background index 0).
template <class Object>
std::map<std::pair<int32_t, int32_t>, uint32_t> painted(Object& object, int32_t background)
{
    // The scope has to live through both the drawing and the reading of its screen. The map
    // returned is a copy and may outlast it.
    RasterPaintScope scope(background);
    object.Draw(nullptr, 0);
    return drawnOn(scope.Screen());
}

class ShapePreview : public ::testing::Test {
protected:
    // Line width and pattern are static state of the two renderers, so a test that changes them,
    // such as the one that sets width 3, would otherwise change what the next test draws.
    ~ShapePreview() override
    {
        RasterQ300::ResetForTest();
        RasterQ700::ResetForTest();
    }
};

TEST_F(ShapePreview, ColourRectanglesOutlineFillOrBevelInTheirColour)
{
    // The project comes first because the shapes draw by the rules of the model it holds.
    ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    DGrRectangle rectangle;
    place(rectangle, 2, 3, 6, 4, 1);
    rectangle.FgColor().SetValue(5);
    EXPECT_EQ(painted(rectangle, 3), inColour(border(2, 3, 7, 6), 5));
    rectangle.Filled().SetValue(true);
    Points whole;
    for (int32_t y = 3; y <= 6; ++y)
        for (int32_t x = 2; x <= 7; ++x)
            whole.insert({x, y});
    EXPECT_EQ(painted(rectangle, 3), inColour(whole, 5));
    // A raised frame of the line width in the bevel colours of 12, filled inside.
    rectangle.FgColor().SetValue(12);
    rectangle.Frame().SetValue(1);
    place(rectangle, 10, 10, 10, 10, 2);
    // The renderer's width is set to 1 while the rectangle's own is 2, so the check after the
    // drawing shows that the renderer got its earlier value back.
    RasterQ700::SetLineWidth(1);
    const auto bevel = painted(rectangle, 3);
    // The rectangle covers 10 to 19 both ways, so this is its top right corner and (10, 19) its
    // bottom left. (18, 11) lies one pixel further in and still has the bevel colour, since the
    // frame is 2 wide; (14, 14) is inside and keeps 12. A pixel that was not drawn makes at()
    // throw and the test fail.
    EXPECT_EQ(bevel.at({19, 10}), 15u);
    EXPECT_EQ(bevel.at({10, 19}), 4u);
    EXPECT_EQ(bevel.at({18, 11}), 15u);
    EXPECT_EQ(bevel.at({14, 14}), 12u);
    EXPECT_EQ(RasterQ700::GetLineWidth(), 1);
    rectangle.Frame().SetValue(2);  // any other frame is sunken
    // Sunken swaps the two bevel colours: the top right corner that was 15 when raised is now 4.
    EXPECT_EQ(painted(rectangle, 3).at({19, 10}), 4u);
}

TEST_F(ShapePreview, ColourEllipseArcAndLineFollowTheirGeometry)
{
    ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    DGrEllipse ellipse;
    // The centre is 10 + (9 - 1) / 2 = 14 and 10 + (5 - 1) / 2 = 12; the odd sizes give it an
    // exact middle pixel.
    place(ellipse, 10, 10, 9, 5, 1);  // centre (14, 12), semi-axes 4 and 2
    ellipse.FgColor().SetValue(6);
    EXPECT_EQ(painted(ellipse, 3), inColour(test::MidpointOutline(14, 12, 4, 2), 6));
    ellipse.Filled().SetValue(true);
    Points filled = test::MidpointFilled(14, 12, 4, 2);
    const Points outline = test::MidpointOutline(14, 12, 4, 2);
    // The outline is added to the filled set because a filled ellipse is expected to cover both,
    // wherever the two differ at the edge.
    filled.insert(outline.begin(), outline.end());
    EXPECT_EQ(painted(ellipse, 3), inColour(filled, 6));

    DGrArc arc;
    // An even size has no middle pixel: 30 + (10 - 1) / 2 gives 34 in integers, while the radius
    // is 10 / 2 = 5. The full circle would therefore reach from 29 to 39.
    place(arc, 30, 10, 10, 10, 1);  // centre (34, 14), radius 5
    arc.StartAngle().SetValue(0);
    arc.EndAngle().SetValue(90);
    arc.FgColor().SetValue(9);
    Points quarter;
    // Angles 0 to 90 are the quarter to the right and downwards, as y grows down the screen. Both
    // end points, (39, 14) and (34, 19), belong to it.
    for (const auto& [x, y] : test::MidpointOutline(34, 14, 5, 5))
        if (x >= 34 && y >= 14)
            quarter.insert({x, y});
    EXPECT_EQ(painted(arc, 3), inColour(quarter, 9));

    DGrLine line;
    line.SetEnds({0, 20}, {10, 25});
    line.LineWidth().SetValue(1);
    line.FgColor().SetValue(2);
    // The line falls 5 rows over 10 columns, so odd columns lie exactly between two rows and take
    // the upper one: x = 1 is at 20.5 and lands on 20, x = 3 is at 21.5 and lands on 21.
    EXPECT_EQ(painted(line, 3), inColour({{0, 20}, {1, 20}, {2, 21}, {3, 21}, {4, 22}, {5, 22}, {6, 23}, {7, 23},
                                          {8, 24}, {9, 24}, {10, 25}},
                                         2));
}

TEST_F(ShapePreview, FillPointIsMarkedByItsPointAndFourStrokes)
{
    // Four diagonal strokes of two pixels each, starting one pixel away from the point. The point
    // itself is left out here because only the colour model is expected to mark it.
    const Points strokes {{49, 49}, {48, 48}, {49, 51}, {48, 52}, {51, 49}, {52, 48}, {51, 51}, {52, 52}};
    {
        ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
        DGrDigFill fill(50, 50);
        Points marked = strokes;
        marked.insert({50, 50});
        EXPECT_EQ(painted(fill, 3), inColour(marked, 0));
        // The analog fill's seed point is marked alike, one pixel wide whatever the width.
        DGrAnaFill analog(50, 50);
        // A width other than 1 is needed to tell the two rules apart: the strokes must stay one
        // pixel wide, and the 3 must be there again afterwards.
        RasterQ700::SetLineWidth(3);
        EXPECT_EQ(painted(analog, 3), inColour(marked, 0));
        EXPECT_EQ(RasterQ700::GetLineWidth(), 3);
    }
    // The colour model's project has ended with its block before this one begins. On this model
    // the mark is the eight stroke pixels without the centre.
    ProjectWithTerminal project(std::make_unique<TAVIRO30_420>());
    DGrDigFill fill(50, 50);
    EXPECT_EQ(painted(fill, 1), inColour(strokes, 1));
}

TEST_F(ShapePreview, TwoColourShapesDrawWithThePatternCodeAsStyle)
{
    ProjectWithTerminal project(std::make_unique<TAVIRO30_420>());
    DGrRectangle rectangle;
    place(rectangle, 2, 3, 6, 4, 1);
    rectangle.Pattern().SetValue(DGrPrimitive::kDashed);
    Points dashed;
    // The dashed style keeps the pixels whose x + y is even, so the corner (2, 3) stays empty and
    // (3, 3) is the first one drawn on the top edge.
    for (const auto& [x, y] : border(2, 3, 7, 6))
        if ((x + y) % 2 == 0)
            dashed.insert({x, y});
    RasterQ300::SetPattern(0);
    EXPECT_EQ(painted(rectangle, 1), inColour(dashed, 1));
    EXPECT_EQ(RasterQ300::GetPattern(), 0);
    // Pattern 1 is the solid one: the same rectangle now has its whole border.
    rectangle.Pattern().SetValue(1);
    EXPECT_EQ(painted(rectangle, 1), inColour(border(2, 3, 7, 6), 1));

    DGrLine line;
    line.SetEnds({0, 20}, {10, 20});
    line.LineWidth().SetValue(3);
    line.Pattern().SetValue(1);
    Points band;
    // A width of 3 spreads one row to each side of y = 20. The ends are not lengthened, so the
    // columns remain 0 to 10.
    for (int32_t y = 19; y <= 21; ++y)
        for (int32_t x = 0; x <= 10; ++x)
            band.insert({x, y});
    EXPECT_EQ(painted(line, 1), inColour(band, 1));
    // The line was drawn with width 3, and the renderer must be back at 1, which nothing in this
    // test has changed.
    EXPECT_EQ(RasterQ300::GetLineWidth(), 1);

    DGrEllipse ellipse;
    place(ellipse, 10, 10, 11, 11, 1);
    EXPECT_EQ(painted(ellipse, 1), inColour(test::MidpointOutline(15, 15, 5, 5), 1));
}

TEST_F(ShapePreview, WithoutAPaintObjectsDrawNothing)
{
    ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    DGrRectangle rectangle;
    place(rectangle, 2, 3, 6, 4, 1);
    DGrDigFill fill(5, 5);
    ColorScreen screen(320, 240, 3);
    SetCurrentColorScreen(&screen);  // a screen alone is no paint
    rectangle.Draw(nullptr, 0);
    fill.Draw(nullptr, 0);
    // The screen is a local object, so the global pointer to it has to be cleared before the test
    // returns.
    SetCurrentColorScreen(nullptr);
    EXPECT_FALSE(screen.IsDirty());
}

} // namespace
} // namespace td
