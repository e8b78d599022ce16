// Screen geometry: inclusive rectangles, the strict overlap test, and the firmware's sine.

#include "core/GrRect.h"
#include "core/SineTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace td {
namespace {

TEST(GrRect, CornersAreInclusive)
{
    // Both edges belong to the rectangle, so a width is right - left + 1 and the default rectangle
    // already covers one pixel.
    GrRect one;
    EXPECT_EQ(one.Width(), 1);
    EXPECT_EQ(one.Height(), 1);
    GrRect r(10, 20, 10, 20);
    // SetWidth keeps the left edge and moves the right one to 10 + 5 - 1 = 14; SetHeight likewise
    // puts the bottom at 20 + 3 - 1 = 22.
    r.SetWidth(5);
    r.SetHeight(3);
    EXPECT_EQ(r, GrRect(10, 20, 14, 22));
    EXPECT_EQ(r.Width(), 5);
    EXPECT_EQ(r.Height(), 3);
    r.SetPoint({4, 7});
    EXPECT_EQ(r, GrRect(4, 7, 4, 7));
    r.SetCorners({9, 8}, {1, 2});
    r.Normalize();
    EXPECT_EQ(r, GrRect(1, 2, 9, 8));
}

TEST(GrRect, MovesAndGrowsByPointsAndRectangles)
{
    GrRect r(0, 0, 4, 4);
    r.Offset(GrPoint(3, -2));
    EXPECT_EQ(r, GrRect(3, -2, 7, 2));
    r.OffsetBack(3, -2);
    EXPECT_EQ(r, GrRect(0, 0, 4, 4));
    // Just the edges the point lies beyond move: left goes to -3 and bottom to 9, while top and
    // right stay.
    r.IncludePoint({-3, 9});
    EXPECT_EQ(r, GrRect(-3, 0, 4, 9));
    r.Union(GrRect(1, -5, 12, 2));
    EXPECT_EQ(r, GrRect(-3, -5, 12, 9));
    GrPoint p(1, 1);
    p.Offset({2, 3});
    p.OffsetBack({1, 1});
    EXPECT_EQ(p, GrPoint(2, 3));
    EXPECT_NE(p, GrPoint(3, 2));
}

TEST(GrRect, IntersectIsStrictAndLeavesMissesUnchanged)
{
    struct Case {
        GrRect a;
        GrRect b;
        bool overlaps;
        GrRect result;
    };
    // The results fit comparing each low edge with the other rectangle's high edge. Pixel 3 in
    // 0..10 passes, as 3 < 10 and 0 < 3; two equal pixels fail on 3 < 3.
    const std::vector<Case> cases = {
        // Sharing only the edge column is no overlap.
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false, {0, 0, 10, 10}},
        {{0, 0, 10, 10}, {0, 10, 10, 20}, false, {0, 0, 10, 10}},
        {{0, 0, 10, 10}, {9, 0, 20, 10}, true, {9, 0, 10, 10}},
        {{0, 0, 10, 10}, {2, 3, 5, 6}, true, {2, 3, 5, 6}},
        {{5, 5, 15, 15}, {0, 0, 10, 10}, true, {5, 5, 10, 10}},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, false, {0, 0, 10, 10}},
        // A pixel inside a larger rectangle overlaps it; two equal pixels do not.
        {{3, 3, 3, 3}, {0, 0, 10, 10}, true, {3, 3, 3, 3}},
        {{3, 3, 3, 3}, {3, 3, 3, 3}, false, {3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        GrRect r = c.a;
        EXPECT_EQ(r.Intersect(c.b), c.overlaps) << c.b.Left() << "," << c.b.Top();
        EXPECT_EQ(r, c.result);
    }
}

TEST(Sine, TableHasTheFirmwareEntries)
{
    const auto& table = SineTable();
    EXPECT_EQ(table[0], 0);
    // These are not rounded sines: 32767 * sin(1/3 degree) is about 190.6. A table regenerated
    // that way would fail here.
    EXPECT_EQ(table[1], 189);
    EXPECT_EQ(table[2], 379);
    EXPECT_EQ(table[3], 569);
    EXPECT_EQ(table[269], 32765);
    EXPECT_EQ(table[270], 32767);
}

TEST(Sine, LookUpCoversEveryQuarterAndWrapsBothWays)
{
    // A full turn is 1080 steps and a quarter 270. So 539 mirrors to 1, 541 is its negative, and
    // -810 + 1080 = 270 gives the peak.
    const std::vector<std::pair<int64_t, int32_t>> cases = {
        {0, 0}, {270, 32767}, {540, 0}, {810, -32767}, {1080, 0}, {1, 189}, {539, 189},
        {541, -189}, {1079, -189}, {-1, -189}, {1081, 189}, {-1080, 0}, {2160 + 270, 32767},
        {-810, 32767},
    };
    for (const auto& [angle, value] : cases)
        EXPECT_EQ(Sine(angle), value) << angle;
}

} // namespace
} // namespace td
