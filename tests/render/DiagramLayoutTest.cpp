// The chart area of an X-Y diagram: room for the Y labels on the left, the X labels below
// and half an X label on the right, a frame's 5 pixels on each side, and a smaller label
// font while the labels of either axis would overlap.

#include "render/DiagramLayouts.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

struct Cell {
    int32_t w = 0;
    int32_t h = 0;
};

Cell q700Cell(uint32_t font)
{
    Cell cell;
    RasterQ700::GetFontCell(font, cell.w, cell.h);
    return cell;
}

DiagramLayoutInput input(LayoutBox box, float yStep, float xStep)
{
    DiagramLayoutInput in;
    in.box = box;
    in.yMin = 0;
    in.yMax = 100;
    in.yStep = yStep;
    in.xMin = 0;
    in.xMax = 100;
    in.xStep = xStep;
    return in;
}

TEST(DiagramLayout, ChartAreaLeavesRoomForTheLabelsOfBothAxes)
{
    // A 220-row box takes font 3; labels "100" are 3 characters on both axes.
    LayoutBox area;
    uint32_t font = 9;
    DiagramLayoutInput in = input({0, 0, 299, 219}, 10, 50);
    RasterQ700::DiagramLayout(in, area, font);
    const Cell c3 = q700Cell(3);
    EXPECT_EQ(font, 3u);
    EXPECT_EQ(area, (LayoutBox {4 * c3.w, c3.h / 2, 299 - c3.w * 3 / 2, 219 - c3.h - 5}));
    // A frame takes 5 pixels on each side.
    in.frame = true;
    RasterQ700::DiagramLayout(in, area, font);
    EXPECT_EQ(area, (LayoutBox {4 * c3.w + 5, c3.h / 2 + 5, 299 - c3.w * 3 / 2 - 5, 219 - c3.h - 10}));
    // The monochrome set lays out alike with its own cells.
    Cell q300;
    RasterQ300::GetFontCell(3, q300.w, q300.h);
    in.frame = false;
    RasterQ300::DiagramLayout(in, area, font);
    EXPECT_EQ(area, (LayoutBox {4 * q300.w, q300.h / 2, 299 - q300.w * 3 / 2, 219 - q300.h - 5}));
}

TEST(DiagramLayout, OverlappingLabelsStepTheFontDown)
{
    const Cell c3 = q700Cell(3);
    const Cell c2 = q700Cell(2);
    // Twenty Y labels: the chart's height over 20 is below font 3's cell, not below font 2's.
    const int32_t height3 = (219 - c3.h - 5) - c3.h / 2;
    const int32_t height2 = (219 - c2.h - 5) - c2.h / 2;
    ASSERT_LT(height3 / 20.0, c3.h);
    ASSERT_GE(height2 / 20.0, c2.h);
    LayoutBox area;
    uint32_t font = 9;
    RasterQ700::DiagramLayout(input({0, 0, 299, 219}, 5, 0), area, font);
    EXPECT_EQ(font, 2u);
    EXPECT_EQ(area.y2, 219 - c2.h - 5);
    // X labels of 3 characters every 1 of 100 never fit: the font ends at 0.
    RasterQ700::DiagramLayout(input({0, 0, 299, 219}, 0, 1), area, font);
    EXPECT_EQ(font, 0u);
    // Without steps the box's own font stands, however small the chart.
    RasterQ700::DiagramLayout(input({0, 0, 20, 219}, 0, 0), area, font);
    EXPECT_EQ(font, 3u);
    // An axis of equal ends has no label step to overlap.
    DiagramLayoutInput flat = input({0, 0, 299, 219}, 10, 50);
    flat.xMax = 0;
    RasterQ700::DiagramLayout(flat, area, font);
    EXPECT_EQ(font, 3u);
}

} // namespace
} // namespace td::test
