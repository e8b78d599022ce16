// The oldest generation's previews of the drawing primitives and the fill point on a
// project of that generation: each object's Draw in a paint lands the pixels its pattern
// and line width give, and the renderer's pattern and line width come back afterwards.

#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "render/LegacyRasterRenderer.h"
#include "render/SmallDisplay.h"
#include "support/PaintedPoints.h"

#include <gtest/gtest.h>

#include <map>

namespace td {
namespace {

using test::PaintedPoints;
using test::Points;

Points box(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Points points;
    for (int32_t y = y1; y <= y2; ++y)
        for (int32_t x = x1; x <= x2; ++x)
            points.insert({x, y});
    return points;
}

Points without(Points points, const Points& holes)
{
    for (const auto& point : holes)
        points.erase(point);
    return points;
}

// The halftone of patterns 1 and 2: the pixels whose x + y is even.
Points halftone(const Points& points)
{
    Points kept;
    for (const auto& [x, y] : points)
        if ((x + y) % 2 == 0)
            kept.insert({x, y});
    return kept;
}

void place(DGrPrimitive& shape, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t lineWidth,
           int32_t pattern)
{
    shape.SetX(x);
    shape.SetY(y);
    shape.SetXSize(width);
    shape.SetYSize(height);
    shape.LineWidth().SetValue(lineWidth);
    shape.Pattern().SetValue(pattern);
}

class LegacyShapePreview : public ::testing::Test {
protected:
    LegacyShapePreview()
    {
        LegacyRasterRenderer::ResetForTest();
        SetRasterPattern(0);
    }
    ~LegacyShapePreview() override { LegacyRasterRenderer::ResetForTest(); }

    test::LegacyModel m_model {{.width = 64, .height = 40, .colors = 2}};
};

TEST_F(LegacyShapePreview, RectanglesOutlineOrFillInTheirPatternAndWidth)
{
    DGrRectangle rectangle;
    place(rectangle, 2, 3, 6, 4, 1, DGrPrimitive::kSolid);
    EXPECT_EQ(PaintedPoints(rectangle), without(box(2, 3, 7, 6), box(3, 4, 6, 5)));
    rectangle.Pattern().SetValue(DGrPrimitive::kDashed);
    EXPECT_EQ(PaintedPoints(rectangle), halftone(without(box(2, 3, 7, 6), box(3, 4, 6, 5))));
    // Filled: the whole rectangle, halftoned when dashed.
    rectangle.Filled().SetValue(true);
    EXPECT_EQ(PaintedPoints(rectangle), halftone(box(2, 3, 7, 6)));
    rectangle.Pattern().SetValue(DGrPrimitive::kSolid);
    EXPECT_EQ(PaintedPoints(rectangle), box(2, 3, 7, 6));

    // Width 3: bands of 3 pixels centred on the edges, the horizontal ones over the corners.
    DGrRectangle wide;
    place(wide, 10, 10, 11, 7, 3, DGrPrimitive::kSolid);
    EXPECT_EQ(PaintedPoints(wide), without(box(9, 9, 21, 17), box(12, 12, 18, 14)));
}

TEST_F(LegacyShapePreview, PatternAndWidthComeBackAfterEachPreview)
{
    SetRasterPattern(2);
    LegacyLineWidth = 2;
    DGrRectangle rectangle;
    place(rectangle, 2, 3, 6, 4, 5, DGrPrimitive::kSolid);
    DGrLine line;
    line.SetEnds({0, 20}, {10, 25});
    line.LineWidth().SetValue(4);
    line.Pattern().SetValue(DGrPrimitive::kDashed);
    DGrDigFill fill(30, 30);
    for (DGrObject* object : std::initializer_list<DGrObject*> {&rectangle, &line, &fill}) {
        EXPECT_FALSE(PaintedPoints(*object).empty());
        // A preview that kept its style would draw every later one in it.
        EXPECT_EQ(GetRasterPattern(), 2);
        EXPECT_EQ(LegacyLineWidth, 2);
    }
}

TEST_F(LegacyShapePreview, SlopedLinesPlotOnePixelPerColumnOrEveryOtherWhenDashed)
{
    DGrLine line;
    line.SetEnds({0, 20}, {10, 25});
    line.LineWidth().SetValue(1);
    line.Pattern().SetValue(DGrPrimitive::kSolid);
    std::map<int32_t, int32_t> columns;
    for (const auto& [x, y] : PaintedPoints(line))
        ++columns[x];
    EXPECT_EQ(columns.size(), 11u);
    for (const auto& [x, count] : columns) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 10);
        EXPECT_EQ(count, 1) << x;
    }
    const Points solid = PaintedPoints(line);
    EXPECT_TRUE(solid.count({0, 20}) && solid.count({10, 25}));

    // Dashed: the pattern's flags 1, 0, 1, 0 ... plot steps 0, 2, 4 ... only.
    line.Pattern().SetValue(DGrPrimitive::kDashed);
    Points everyOther;
    for (const auto& [x, y] : solid)
        if (x % 2 == 0)
            everyOther.insert({x, y});
    EXPECT_EQ(PaintedPoints(line), everyOther);
}

TEST_F(LegacyShapePreview, EllipsesAndArcsFollowTheirRectangle)
{
    DGrEllipse ellipse;
    place(ellipse, 10, 10, 9, 5, 1, DGrPrimitive::kSolid);  // centre (14, 12), semi-axes 4 and 2
    EXPECT_EQ(PaintedPoints(ellipse), test::MidpointOutline(14, 12, 4, 2));
    ellipse.Filled().SetValue(true);
    EXPECT_EQ(PaintedPoints(ellipse), test::MidpointFilled(14, 12, 4, 2));

    DGrArc arc;
    place(arc, 30, 10, 10, 10, 1, DGrPrimitive::kSolid);  // centre (34, 14), radius 5
    arc.StartAngle().SetValue(0);
    arc.EndAngle().SetValue(90);
    Points quarter;
    for (const auto& [x, y] : test::MidpointOutline(34, 14, 5, 5))
        if (x >= 34 && y >= 14)
            quarter.insert({x, y});
    EXPECT_EQ(PaintedPoints(arc), quarter);
    // Width 0 draws no curve.
    arc.LineWidth().SetValue(0);
    EXPECT_TRUE(PaintedPoints(arc).empty());
}

TEST_F(LegacyShapePreview, FillPointIsMarkedByFourStrokesAroundIt)
{
    DGrDigFill fill(50, 20);
    EXPECT_EQ(PaintedPoints(fill), (Points {{49, 19}, {48, 18}, {49, 21}, {48, 22}, {51, 19}, {52, 18}, {51, 21}, {52, 22}}));
}

} // namespace
} // namespace td
