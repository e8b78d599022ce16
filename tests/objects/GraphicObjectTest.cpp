// The geometry protocol of graphic objects: rectangles, fitting onto the screen, handles
// and resizing, ordering, hit tests, the type display name and the print lines.

#include "core/PrintContext.h"
#include "objects/ScreenFixture.h"
#include "objects/graphics/DGrDynFreeSize.h"
#include "objects/graphics/DGrRectangle.h"
#include "support/ObjectRect.h"

#include <gtest/gtest.h>

#include <vector>

namespace td {
namespace {

using test::RectOf;
using test::Screen;

// A free-size object whose painted extent reaches `margin` pixels beyond its rectangle.
class Box : public DGrDynFreeSize {
public:
    // The default margin of 0 makes the extent equal the rectangle, so tests that say nothing
    // about margins measure the rectangle alone.
    explicit Box(int32_t margin = 0) : m_margin(margin) {}
    // The id must sort after that of a plain DGrObject: the position-order test puts both at the
    // same point and lets the type decide.
    int32_t GetTypeId() const override { return 49; }
    // Hands the margin on, so that a new box paints as far beyond its rectangle as this one.
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<Box>(m_margin); }
    void GetExtent(GrRect& extent) const override
    {
        // Starts from the rectangle and pushes both corners outwards. With margin 2 the rectangle
        // 10,10,19,19 becomes the extent 8,8,21,21.
        GetRect(extent);
        extent.topLeft.Offset({-m_margin, -m_margin});
        extent.bottomRight.Offset({m_margin, m_margin});
    }

private:
    int32_t m_margin;
};

// An object that takes widths and heights only in steps of 10.
class SteppedBox : public Box {
public:
    // The integer division drops the remainder before multiplying back: 55 / 10 * 10 gives 50. A
    // size below 10 would become 0, so the tests ask for larger ones.
    void SetXSize(int32_t size) override { Box::SetXSize(size / 10 * 10); }
    void SetYSize(int32_t size) override { Box::SetYSize(size / 10 * 10); }
};

TEST(GraphicObject, APlainObjectIsOnePixelAtItsPosition)
{
    DGrObject plain;
    // Rectangles include both corners, so equal corners mean one pixel and not an empty area.
    EXPECT_EQ(RectOf(plain), GrRect(0, 0, 0, 0));
    DGrObject placed(7, 9);
    EXPECT_EQ(RectOf(placed), GrRect(7, 9, 7, 9));
    Box box;
    box.SetX(10);
    box.SetXSize(5);
    // The right edge is the last column covered: 10 + 5 - 1 = 14.
    EXPECT_EQ(box.GetRight(), 14);
    box.SetY(10);
    // Setting the bottom keeps the top and changes the height to 20 - 10 + 1 = 11. The call
    // returns the bottom that was reached.
    EXPECT_EQ(box.SetBottom(20), 20);
    EXPECT_EQ(box.GetYSize(), 11);
}

TEST(GraphicObject, SetRectFitsTheExtentOnTheScreen)
{
    // Must exist before a box is placed, because SetRect fits the extent to this display.
    Screen screen(320, 240);
    struct Case {
        int32_t margin;
        GrRect asked;
        GrRect placed;
    };
    // In the third case the 500 columns shrink to 314, which with 3 pixels on both sides fill the
    // 320 columns exactly. The top then moves from 0 to 3, as the extent would start at -3. In the
    // fifth case the extent starts at -17, so the box moves right by 17 and keeps its 20 columns.
    const std::vector<Case> cases = {
        {0, {10, 10, 59, 29}, {10, 10, 59, 29}},
        // Wider than the screen: the screen's width, the extent ending at the last column.
        {0, {0, 0, 499, 9}, {0, 0, 319, 9}},
        // The extent reaches 3 pixels beyond: shrunk by 2 until it fits, then moved on.
        {3, {0, 0, 499, 9}, {3, 3, 316, 12}},
        // A negative x moves right by the overhang.
        {0, {-15, 5, 4, 24}, {0, 5, 19, 24}},
        {2, {-15, 5, 4, 24}, {2, 5, 21, 24}},
        // Reaching below the screen moves it up to H - height.
        {0, {5, 230, 14, 249}, {5, 220, 14, 239}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.margin << " " << c.asked.Left() << "," << c.asked.Top());
        Box box(c.margin);
        box.SetRect(c.asked);
        EXPECT_EQ(RectOf(box), c.placed);
    }
}

TEST(GraphicObject, HandlesSitAtTheCornersAndEdgeMiddles)
{
    Screen screen(320, 240);
    Box box;
    box.SetRect(GrRect(10, 20, 19, 29));
    // The list is in index order, row by row from the top left; the first number of a pair is the
    // handle's kind, which ResizeByHandle takes. Middles round down: (10 + 19) / 2 gives 14 and
    // (20 + 29) / 2 gives 24.
    const std::vector<std::pair<int32_t, GrPoint>> expected = {
        {7, {10, 20}}, {3, {14, 20}}, {8, {19, 20}}, {6, {10, 24}},
        {5, {19, 24}}, {9, {10, 29}}, {4, {14, 29}}, {10, {19, 29}},
    };
    for (int32_t index = 0; index < 8; ++index) {
        int32_t kind = 0;
        GrPoint position;
        ASSERT_TRUE(box.GetHandle(index, kind, position));
        EXPECT_EQ(kind, expected[static_cast<size_t>(index)].first) << index;
        EXPECT_EQ(position, expected[static_cast<size_t>(index)].second) << index;
    }
    int32_t kind = 0;
    GrPoint position;
    // Valid indexes run from 0 to 7, and the result is what tells a caller walking the handles to
    // stop.
    EXPECT_FALSE(box.GetHandle(8, kind, position));
    EXPECT_FALSE(box.GetHandle(-1, kind, position));
}

TEST(GraphicObject, ResizeByHandleMovesTheDraggedEdgeAndNeverCrossesCorners)
{
    Screen screen(320, 240);
    struct Case {
        int32_t kind;
        GrPoint to;
        GrRect result;
    };
    // The edge kinds 3 to 6 use one coordinate of the target and ignore the other: kind 3 dragged
    // to 0,5 moves the top to 5 and leaves the left at 10. Kinds 7 to 10 move the two edges that
    // meet in their corner. Kinds 1 and 2, which GetHandle does not offer here, move the top left
    // and the bottom right corner.
    const std::vector<Case> cases = {
        {3, {0, 5}, {10, 5, 19, 29}},
        {4, {0, 40}, {10, 20, 19, 40}},
        {5, {30, 0}, {10, 20, 30, 29}},
        {6, {2, 0}, {2, 20, 19, 29}},
        {7, {5, 6}, {5, 6, 19, 29}},
        {8, {25, 15}, {10, 15, 25, 29}},
        {9, {8, 35}, {8, 20, 19, 35}},
        {10, {40, 50}, {10, 20, 40, 50}},
        // Beyond the opposite corner: one pixel before the opposite edge.
        {6, {100, 0}, {18, 20, 19, 29}},
        {3, {0, 100}, {10, 28, 19, 29}},
        {10, {0, 0}, {10, 20, 11, 21}},
        {7, {50, 50}, {18, 28, 19, 29}},
        {1, {12, 22}, {12, 22, 19, 29}},
        {2, {15, 25}, {10, 20, 15, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new box for every case, so that a drag starts from the same rectangle and not from the
        // previous result.
        Box box;
        box.SetRect(GrRect(10, 20, 19, 29));
        EXPECT_TRUE(box.ResizeByHandle(c.kind, c.to));
        EXPECT_EQ(RectOf(box), c.result);
    }
    Box box;
    box.SetRect(GrRect(10, 20, 19, 29));
    // The kinds just outside 1 to 10 are refused, and the rectangle must stay as it was.
    EXPECT_FALSE(box.ResizeByHandle(11, {0, 0}));
    EXPECT_FALSE(box.ResizeByHandle(0, {0, 0}));
    EXPECT_EQ(RectOf(box), GrRect(10, 20, 19, 29));
}

TEST(GraphicObject, ARefusedSizeKeepsTheEdgeOppositeTheDragWhereTheDragAskedForIt)
{
    Screen screen(320, 240);
    struct Case {
        int32_t kind;
        GrPoint to;
        GrRect result;
    };
    // The start is 40 x 20. A moved left or top edge is worked out again from the size taken: 59 -
    // 50 + 1 = 10 for the first case. In the second the bottom asks for 26 rows and gets 20, so
    // the height does not change. In the fourth the right edge asks for 46 columns and stays at
    // 59.
    const std::vector<Case> cases = {
        // Left edge dragged to 5 asks for 55 wide; 50 is taken and the right edge stays.
        {6, {5, 0}, {10, 20, 59, 39}},
        {9, {5, 45}, {10, 20, 59, 39}},
        {3, {0, 3}, {20, 10, 59, 39}},
        {8, {65, 3}, {20, 10, 59, 39}},
        {7, {5, 3}, {10, 10, 59, 39}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SteppedBox box;
        box.SetRect(GrRect(20, 20, 59, 39));
        // Both starting sizes are multiples of 10 and pass unchanged; without this check a wrong
        // start could be mistaken for a wrong drag.
        ASSERT_EQ(RectOf(box), GrRect(20, 20, 59, 39));
        EXPECT_TRUE(box.ResizeByHandle(c.kind, c.to));
        EXPECT_EQ(RectOf(box), c.result);
    }
}

TEST(GraphicObject, PositionOrderIsYThenXThenType)
{
    DGrObject a(5, 10);
    DGrObject b(3, 11);
    DGrObject c(6, 10);
    Box d;
    d.SetX(5);
    d.SetY(10);
    // The smaller y wins although a has the larger x, which shows that y is compared first.
    EXPECT_EQ(DGrObject::ComparePosition(a, b), -1);
    EXPECT_EQ(DGrObject::ComparePosition(b, a), 1);
    EXPECT_EQ(DGrObject::ComparePosition(a, c), -1);
    // Same position, so the type decides.
    EXPECT_EQ(DGrObject::ComparePosition(a, d), -1);
    EXPECT_EQ(DGrObject::ComparePosition(a, a), 0);
}

TEST(GraphicObject, InsideAndHitTestsUseTheInclusiveRectangleAndTheExtent)
{
    Screen screen(320, 240);
    Box box(2);
    box.SetRect(GrRect(10, 10, 19, 19));
    // IsInside measures the rectangle, not the extent: the extent starts at 8 and would not fit
    // into an area starting at 10. Equal edges count as inside.
    EXPECT_TRUE(box.IsInside(10, 10, 19, 19));
    EXPECT_FALSE(box.IsInside(11, 10, 19, 19));
    EXPECT_FALSE(box.IsInside(10, 10, 19, 18));
    // The hit tests use the extent 8,8,21,21 with its edges included, so its bottom left corner is
    // a hit and column 7 is not.
    EXPECT_TRUE(box.ContainsXY(8, 21));
    EXPECT_FALSE(box.ContainsXY(7, 15));
    EXPECT_TRUE(box.ContainsPoint({21, 8}));
    EXPECT_TRUE(box.IntersectsLTRB(20, 0, 30, 30));
    // Sharing only the extent's edge column is no overlap.
    EXPECT_FALSE(box.IntersectsLTRB(21, 0, 30, 30));
}

TEST(GraphicObject, TypeDisplayNameShowsBlockTypeAndPosition)
{
    Screen screen(320, 240);
    DGrRectangle rectangle;
    rectangle.SetX(3);
    rectangle.SetY(4);
    std::string name;
    rectangle.GetTypeDisplayName(name);
    // The -1 is shown in place of a block number while the object belongs to no block.
    EXPECT_EQ(name, "Block -1: Rectangle, [3,4]");
    // In no block the object is not editable.
    EXPECT_FALSE(rectangle.IsEditable());
    EXPECT_FALSE(rectangle.AllowsEditing());
    EXPECT_EQ(rectangle.GetGraphicBlock(), nullptr);
}

TEST(GraphicObject, CopyTakesPositionAndEditorButNotTheGroup)
{
    Box source;
    source.SetX(12);
    source.SetY(13);
    // The test needs just a recognisable pointer that is not null. No editor stands behind it, so
    // nothing may be called through it.
    auto* editor = reinterpret_cast<GraphBlockEditor*>(&source);
    source.SetEditor(editor);
    // The group is set so that a copy taking it over would show up as not null below.
    source.SetGroup(&source);
    Box copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetX(), 12);
    EXPECT_EQ(copy.GetY(), 13);
    EXPECT_EQ(copy.GetEditor(), editor);
    EXPECT_EQ(copy.GetGroup(), nullptr);
    // The source still has its group and the copy has none, so equality leaves the group out.
    EXPECT_TRUE(copy.IsEqualGrObject(source));
    EXPECT_TRUE(copy.IsEqualTo(source));
    copy.SetX(1);
    EXPECT_FALSE(copy.IsEqualTo(source));
}

// Records the lines it is given; refuses lines once full.
class RecordingPage : public PrintContext {
public:
    bool IsCountingPass() const override { return false; }
    bool IsAtPageTop() const override { return lines.empty(); }
    bool NewPage() override { return true; }
    int32_t GetPage() const override { return 1; }
    PagePos GetPagePos() const override { return {}; }
    void SetPagePos(const PagePos&) override {}
    TabStops SetTabStops(TabStops stops) override { return stops; }
    bool PrintSeparator() override { return true; }
    // Ignores the number that comes with the line; the tests compare text alone.
    bool PrintLine(const std::string& text, int32_t) override
    {
        if (full)
            return false;
        lines.push_back(text);
        return true;
    }
    // Accepts the call without recording it, so output sent this way would not appear in the
    // lines.
    bool PrintLabelValueMode(const std::string&, const std::string&, int32_t) override { return true; }
    bool PrintDoubleSeparator() override { return true; }
    // Goes through PrintLine, so that a heading is recorded and is refused on a full page like
    // other lines.
    bool PrintHeading(const std::string& text) override { return PrintLine(text, 0); }
    bool IsTableMode() const override { return false; }
    int32_t GetTextWidth(const std::string& text) const override { return static_cast<int32_t>(text.size()); }
    int32_t GetPrintableWidth() const override { return 200; }

    std::vector<std::string> lines;
    bool full = false;
};

TEST(GraphicObject, PrintLinesHaveTheirLayouts)
{
    Screen screen(320, 240);
    DGrRectangle rectangle;
    rectangle.SetX(5);
    rectangle.SetY(42);
    RecordingPage page;
    EXPECT_TRUE(rectangle.PrintHeading(page, "Rectangle"));
    EXPECT_TRUE(rectangle.PrintRow(page, 14840, "a", "b", "c"));
    EXPECT_TRUE(DGrObject::PrintColumns(page, "1", "2", "3", "4"));
    // The empty value suppresses the whole line, its further columns included. That is why the six
    // successful calls leave five lines.
    EXPECT_TRUE(DGrObject::PrintValueLine(page, "Label", "", "x", "y"));
    EXPECT_TRUE(DGrObject::PrintValueLine(page, "Label", "a", "b", "c"));
    DFFrame frame(2);
    EXPECT_TRUE(DGrObject::PrintFrameLine(page, "Frame", frame));
    // The heading prints the position unpadded, while the row pads both coordinates to three
    // characters so that columns line up.
    const std::vector<std::string> expected = {
        "RECTANGLE  [5,42]", "RECTANGLE\t[  5, 42]\ta\tb\tc", "   1\t2\t3\t4", "Label\t: a\t\tb\tc",
        "\tFrame\t: Inset",
    };
    EXPECT_EQ(page.lines, expected);
    // From here the page refuses lines, which shows whether a refusal reaches the caller.
    page.full = true;
    EXPECT_FALSE(rectangle.PrintHeading(page, "Rectangle"));
    // An empty value prints nothing and so never fails.
    EXPECT_TRUE(DGrObject::PrintValueLine(page, "Label", "", "b", "c"));
}

} // namespace
} // namespace td
