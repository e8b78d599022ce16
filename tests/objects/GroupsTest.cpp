// Graphic groups: placing the members when the group's rectangle changes, fitting it onto
// the screen, its project-file section (two deep, with subsections it does not take), the
// terminal change, comparison, deep copy and archive, and the graphic block's view of its
// members.

#include "compiler/graphics/TOGrEllipse.h"
#include "compiler/graphics/TOGrRectangle.h"
#include "support/VerifyPoints.h"
#include "objects/ScreenFixture.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticText.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace td::test {
namespace {

// A screen whose model draws rectangles, and ellipses while it has their converter.
class ShapeTerminal : public ScreenTerminal {
public:
    ShapeTerminal(int32_t width, int32_t height, bool ellipses) : ScreenTerminal(width, height), m_ellipses(ellipses) {}
    TObject* GetTOGrRectangle() override { return CreateConverter<TOGrRectangle>(ConverterSlot::GrRectangle); }
    TObject* GetTOGrEllipse() override
    {
        return m_ellipses ? CreateConverter<TOGrEllipse>(ConverterSlot::GrEllipse) : nullptr;
    }

private:
    bool m_ellipses;
};

class ShapeScreen : public ProjectWithTerminal {
public:
    explicit ShapeScreen(int32_t width = 240, int32_t height = 128)
        : ProjectWithTerminal(std::make_unique<ShapeTerminal>(width, height, true))
    {
    }
    void DropEllipses()
    {
        Project().SetTerminal(std::make_unique<ShapeTerminal>(GetDisplayWidth(), GetDisplayHeight(), false));
    }
};

template <class Shape = DGrRectangle>
std::unique_ptr<DGrObject> ShapeAt(int32_t l, int32_t t, int32_t r, int32_t b)
{
    auto shape = std::make_unique<Shape>();
    shape->SetCorners(GrPoint {l, t}, GrPoint {r, b});
    return shape;
}

GrRect RectOf(const DGrObject& object)
{
    GrRect rect;
    object.GetRect(rect);
    return rect;
}

std::vector<GrRect> MemberRects(const DGrGroup& group)
{
    std::vector<GrRect> rects;
    for (const DGrObject* member : group.GetMembers())
        rects.push_back(RectOf(*member));
    return rects;
}

GrRect Rect(int32_t l, int32_t t, int32_t r, int32_t b)
{
    return GrRect(l, t, r, b);
}

// Two rectangles and a nested group of an ellipse and a rectangle.
std::unique_ptr<DGrGroup> TwoDeep()
{
    auto inner = std::make_unique<DGrGroup>(50, 10, 20, 20);
    inner->AddMember(ShapeAt<DGrEllipse>(50, 10, 59, 19));
    inner->AddMember(ShapeAt(60, 20, 69, 29));
    inner->name.SetText("inner");
    auto outer = std::make_unique<DGrGroup>(10, 10, 60, 20);
    outer->AddMember(ShapeAt(10, 10, 19, 19));
    outer->AddMember(ShapeAt(30, 10, 39, 19));
    outer->AddMember(std::move(inner));
    return outer;
}

// Computing a group's compiled size computes its members' at any depth: after a change to a
// model without ellipses the nested ellipse counts no more. Without the mend the members
// kept the sizes of the model they were made on.
TEST(Groups, ComputingTheSizeComputesEveryMemberAtAnyDepth)
{
    ShapeScreen screen;
    std::unique_ptr<DGrGroup> group = TwoDeep();
    DGrEllipse ellipse;
    ellipse.ComputeSize();
    DGrRectangle rectangle;
    rectangle.ComputeSize();
    ASSERT_GT(ellipse.GetSize(), 0);
    ASSERT_GT(rectangle.GetSize(), 0);
    group->ComputeSize();
    EXPECT_EQ(group->GetSize(), 3 * rectangle.GetSize() + ellipse.GetSize());

    screen.DropEllipses();
    group->ComputeSize();
    EXPECT_EQ(group->GetSize(), 3 * rectangle.GetSize());
}

TEST(Groups, MembersScaleFromTheRecordedFrame)
{
    ShapeScreen screen;
    struct Case {
        const char* what;
        int32_t xSize;
        int32_t recordedXSize;
        std::vector<GrRect> expected;
    };
    const Case cases[] = {
        {"twice as wide", 60, 30, {Rect(10, 10, 28, 19), Rect(50, 10, 68, 19)}},
        {"unchanged", 30, 30, {Rect(10, 10, 19, 19), Rect(30, 10, 39, 19)}},
        {"x size 0", 0, 30, {Rect(10, 10, 10, 19), Rect(10, 10, 10, 19)}},
        // A recorded frame without width moves the members by the group's own shift.
        {"no recorded width", 60, 0, {Rect(15, 10, 24, 19), Rect(35, 10, 44, 19)}},
    };
    for (const Case& c : cases) {
        DGrGroup group(10, 10, 30, 10);
        group.AddMember(ShapeAt(10, 10, 19, 19));
        group.AddMember(ShapeAt(30, 10, 39, 19));
        group.xOrgSize.SetValue(c.recordedXSize);
        if (c.recordedXSize == 0)
            group.SetX(15);
        group.SetXSize(c.xSize);
        group.UpdateMembers();
        EXPECT_EQ(MemberRects(group), c.expected) << c.what;
    }
}

TEST(Groups, ScaledPositionsBeyondTheFieldAreClamped)
{
    ShapeScreen screen;
    DGrGroup group(0, 0, 1, 1);
    group.AddMember(ShapeAt(0, 0, 30, 30));
    // A frame read from a file far outside the coordinates.
    group.xOrg.SetValue(-2000000000);
    group.SetXSize(30000);
    group.UpdateMembers();
    const GrRect placed = RectOf(*group.GetMembers().at(0));
    EXPECT_GE(placed.Left(), 0);
    EXPECT_LT(placed.Right(), GetDisplayWidth());
}

TEST(Groups, SetRectNarrowsAGroupWiderThanTheScreenAndMovesItOn)
{
    ShapeScreen screen(100, 64);
    DGrGroup group(0, 0, 150, 10);
    group.AddMember(ShapeAt(0, 0, 9, 9));
    group.AddMember(ShapeAt(140, 0, 149, 9));
    group.SetRect(Rect(60, 50, 209, 69));
    GrRect extent;
    group.GetExtent(extent);
    EXPECT_LE(extent.Width(), 100);
    EXPECT_GE(extent.Left(), 0);
    EXPECT_LT(extent.Right(), 100);
    EXPECT_LT(extent.Bottom(), 64);
    EXPECT_GE(extent.Top(), 0);
    EXPECT_EQ(group.GetXSize(), 100);
}

// Groups nested depth deep, each holding a rectangle and the next group; the innermost
// group holds two rectangles. Every group is wider than the screen of 100 pixels.
std::unique_ptr<DGrGroup> Nested(int depth)
{
    auto group = std::make_unique<DGrGroup>(0, 0, 150, 20);
    group->AddMember(ShapeAt(0, 0, 9, 9));
    group->AddMember(ShapeAt(140, 10, 149, 19));
    for (int level = 1; level < depth; ++level) {
        auto outer = std::make_unique<DGrGroup>(0, 0, 150 + 3 * level, 20 + level);
        outer->AddMember(ShapeAt(2 * level, level, 2 * level + 5, level + 5));
        outer->AddMember(std::move(group));
        group = std::move(outer);
    }
    return group;
}

std::vector<GrRect> LeafRects(const DGrGroup& group)
{
    std::vector<DGrObject*> leaves;
    group.CollectLeaves(leaves);
    std::vector<GrRect> rects;
    for (const DGrObject* leaf : leaves)
        rects.push_back(RectOf(*leaf));
    return rects;
}

// The layouts the group gave before it laid out each member group once per rectangle,
// both moved onto the screen and narrowed (down to members of negative width).
TEST(Groups, NestedGroupsAreLaidOutAsBeforeAtSmallDepths)
{
    ShapeScreen screen(100, 64);
    std::unique_ptr<DGrGroup> group = Nested(7);
    group->SetRect(Rect(30, 40, 229, 79));
    EXPECT_EQ(LeafRects(*group), (std::vector<GrRect>{Rect(37, 49, 40, 57), Rect(36, 48, 39, 55), Rect(35, 46, 38, 54),
                                                      Rect(34, 44, 37, 52), Rect(32, 43, 36, 50), Rect(31, 41, 34, 49),
                                                      Rect(30, 40, 36, 53), Rect(92, 54, 99, 63)}));
    group = Nested(5);
    group->SetRect(Rect(-20, 10, 99, 29));
    EXPECT_EQ(LeafRects(*group), (std::vector<GrRect>{Rect(-8, 13, -16, 18), Rect(0, 12, 0, 17), Rect(0, 12, 0, 16),
                                                      Rect(0, 11, -1, 15), Rect(0, 10, 1, 17), Rect(56, 18, 81, 25)}));
}

// 40 nested groups kept the program busy for good (the time doubled with every level);
// nothing bounded the nesting a file could ask for.
TEST(Groups, GroupsNested256DeepOpenAndLayOutWhile257AreRefusedWithTheLine)
{
    ShapeScreen screen(100, 64);
    const std::string text = ExportOf(*Nested(256));
    DGrGroup reopened;
    ImportInto(reopened, text);
    EXPECT_EQ(reopened.CountLeaves(), 257);
    reopened.SetRect(Rect(30, 40, 229, 79));
    EXPECT_EQ(reopened.CountLeaves(), 257);

    const std::string deeper = ExportOf(*Nested(257));
    // The first line of the innermost group, after its section line.
    const size_t section = deeper.rfind(std::string(reopened.GetKeyword()) + "]");
    const size_t line = size_t(std::count(deeper.begin(), deeper.begin() + std::ptrdiff_t(section), '\n')) + 2;
    DGrGroup refused;
    try {
        ImportInto(refused, deeper);
        ADD_FAILURE() << "257 nested groups were read";
    } catch (const ArchiveException& error) {
        EXPECT_EQ(std::string(error.what()), "line " + std::to_string(line) + ": groups nest deeper than 256 levels");
    }
}

// Groups three deep read from their text and adapted to the terminal as an open adapts
// them (each member group after the group that lays it out) stay where the file has them;
// resized, every level scales from its recorded frame.
TEST(Groups, NestedGroupsReadAndAdaptedStayAndScaleWhenResized)
{
    ShapeScreen screen;
    auto innermost = std::make_unique<DGrGroup>(60, 30, 40, 10);
    innermost->AddMember(ShapeAt(60, 30, 69, 39));
    innermost->AddMember(ShapeAt(90, 30, 99, 39));
    auto inner = std::make_unique<DGrGroup>(40, 20, 60, 20);
    inner->AddMember(ShapeAt(40, 20, 59, 29));
    inner->AddMember(std::move(innermost));
    DGrGroup outer(0, 0, 100, 50);
    outer.AddMember(ShapeAt(10, 10, 29, 19));
    outer.AddMember(std::move(inner));

    DGrGroup read;
    ImportInto(read, ExportOf(outer));
    read.OnTerminalChange(true);
    const auto groupRects = [](const DGrGroup& group) {
        const auto* inner = static_cast<const DGrGroup*>(group.GetMembers().at(1));
        return std::vector<GrRect> {RectOf(group), RectOf(*inner), RectOf(*inner->GetMembers().at(1))};
    };
    EXPECT_EQ(groupRects(read), (std::vector<GrRect> {Rect(0, 0, 99, 49), Rect(40, 20, 99, 39), Rect(60, 30, 99, 39)}));
    EXPECT_EQ(LeafRects(read), (std::vector<GrRect> {Rect(10, 10, 29, 19), Rect(40, 20, 59, 29), Rect(60, 30, 69, 39),
                                                     Rect(90, 30, 99, 39)}));

    // Twice the size: a corner c of the outer frame goes to 2c; the inner group then
    // spans 119 x 39 for its recorded 60 x 20, the innermost 78 x 18 for 40 x 10, and each
    // scaled corner is rounded half up.
    read.SetRect(Rect(0, 0, 199, 99));
    EXPECT_EQ(groupRects(read),
              (std::vector<GrRect> {Rect(0, 0, 199, 99), Rect(80, 40, 198, 78), Rect(120, 60, 197, 77)}));
    EXPECT_EQ(LeafRects(read), (std::vector<GrRect> {Rect(20, 20, 58, 38), Rect(80, 40, 118, 58),
                                                     Rect(120, 60, 138, 76), Rect(179, 60, 196, 76)}));
}

TEST(Groups, TwoDeepGroupsReopenEqualAndResaveTheSame)
{
    ShapeScreen screen;
    std::unique_ptr<DGrGroup> group = TwoDeep();
    const std::string text = ExportOf(*group);
    DGrGroup reopened;
    ImportInto(reopened, text);
    EXPECT_TRUE(reopened.IsEqualTo(*group));
    EXPECT_EQ(ExportOf(reopened), text);
    EXPECT_EQ(reopened.CountLeaves(), 4);
    // Every member knows its group, and its parent is its record.
    for (DGrObject* member : reopened.GetMembers()) {
        EXPECT_EQ(member->GetGroup(), &reopened);
        EXPECT_EQ(member->GetParent()->GetParent(), &reopened);
    }

    DGrGroup pasted;
    CopyThroughArchive(*group, pasted);
    EXPECT_TRUE(pasted.IsEqualTo(*group));
    EXPECT_EQ(pasted.CountLeaves(), 4);
}

TEST(Groups, ImportSkipsSubsectionsAGroupCannotHold)
{
    ShapeScreen screen;
    DGrGroup group(10, 10, 10, 10);
    group.AddMember(ShapeAt(10, 10, 19, 19));
    std::string text = ExportOf(group);
    // A project nested in the record, and a block beside the record.
    const std::string record = "[[GrGroupObject]]";
    const size_t at = text.find(record);
    ASSERT_NE(at, std::string::npos);
    const size_t member = text.find("[[[GrRectangle]]]");
    ASSERT_NE(member, std::string::npos);
    text.insert(member, "[[[Project]]]\n    [[[[GraphicBlock]]]]\n    No=5\n\n");
    text.insert(at, "[[GraphicBlock]]\nNo=4\n\n");
    DGrGroup read;
    ImportInto(read, text);
    ASSERT_EQ(read.GetMembers().size(), 1u);
    EXPECT_EQ(read.GetMembers()[0]->GetTypeId(), DGrRectangle::kTypeId);
    EXPECT_TRUE(read.IsEqualTo(group));
}

TEST(Groups, TerminalChangeDropsUnsupportedMembersAndEmptiedGroups)
{
    ShapeScreen screen;
    auto inner = std::make_unique<DGrGroup>(50, 10, 20, 20);
    inner->AddMember(ShapeAt<DGrEllipse>(50, 10, 59, 19));
    auto group = std::make_unique<DGrGroup>(10, 10, 60, 20);
    group->AddMember(ShapeAt(10, 10, 19, 19));
    group->AddMember(ShapeAt<DGrEllipse>(30, 10, 39, 19));
    group->AddMember(std::move(inner));
    screen.DropEllipses();
    EXPECT_TRUE(group->OnTerminalChange(false));
    EXPECT_EQ(group->GetMembers().size(), 3u);
    group->OnTerminalChange(true);
    ASSERT_EQ(group->GetMembers().size(), 1u);
    EXPECT_EQ(group->GetMembers()[0]->GetTypeId(), DGrRectangle::kTypeId);
}

TEST(Groups, ComparisonReportsADifferentNumberOfMembers)
{
    ShapeScreen screen;
    std::unique_ptr<DGrGroup> group = TwoDeep();
    std::unique_ptr<DGrGroup> shorter = TwoDeep();
    shorter->RemoveMember(shorter->GetMembers().at(1));
    std::vector<std::string> texts;
    {
        VerifyScope scope(true);
        EXPECT_FALSE(shorter->IsEqualTo(*group));
        texts = VerifyMessages();
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Number of objects differ"), texts.end());
    {
        VerifyScope scope(false);
        EXPECT_FALSE(shorter->IsEqualTo(*group));
        texts = VerifyMessages();
    }
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Number of objects differ"), texts.end());
}

// A member of another kind than the other group's member at its place has a row of its
// own in the verification list; without the mend no object of the group had one.
TEST(Groups, ComparisonListsTheMemberThatDiffers)
{
    ShapeScreen screen;
    auto groupOf = [](std::unique_ptr<DGrObject> first) {
        auto group = std::make_unique<DGrGroup>(10, 10, 30, 10);
        group->AddMember(std::move(first));
        group->AddMember(ShapeAt(30, 10, 39, 19));
        return group;
    };
    std::unique_ptr<DGrGroup> group = groupOf(ShapeAt(10, 10, 18, 18));
    std::unique_ptr<DGrGroup> other = groupOf(ShapeAt<DGrEllipse>(10, 10, 18, 18));
    const DGrObject* changed = group->GetMembers().at(0);
    std::vector<CVerifyPoint> points;
    {
        VerifyScope scope(true);
        EXPECT_FALSE(group->IsEqualTo(*other));
        points = VerifyPoints();
    }
    std::string type;
    changed->GetTypeDisplayName(type);
    const auto row = std::find_if(points.begin(), points.end(),
                                  [changed](const CVerifyPoint& point) { return point.object == changed; });
    ASSERT_NE(row, points.end());
    EXPECT_EQ(row->typeName, type);
}

TEST(Groups, CopiesAreDeepAndOperationsKeepTheLinks)
{
    ShapeScreen screen;
    std::unique_ptr<DGrGroup> group = TwoDeep();
    DGrGroup copy;
    copy.CopyFrom(*group);
    EXPECT_TRUE(copy.IsEqualTo(*group));
    group->GetMembers()[0]->SetX(99);
    EXPECT_FALSE(copy.IsEqualTo(*group));
    for (DGrObject* member : copy.GetMembers())
        EXPECT_EQ(member->GetGroup(), &copy);

    auto* inner = static_cast<DGrGroup*>(copy.GetMembers()[2]);
    DGrObject* ellipse = inner->GetMembers()[0];
    EXPECT_EQ(copy.FindMemberAt(GrPoint {55, 15}), ellipse);
    EXPECT_EQ(copy.FindMemberAt(GrPoint {0, 0}), nullptr);
    EXPECT_FALSE(copy.RemoveMember(ellipse));
    EXPECT_TRUE(copy.RemoveMemberDeep(ellipse));
    EXPECT_EQ(copy.CountLeaves(), 3);
    EXPECT_TRUE(copy.ReplaceMember(nullptr, ShapeAt(0, 0, 1, 1)));
    EXPECT_TRUE(copy.ReplaceMember(copy.GetMembers()[0], ShapeAt(0, 0, 1, 1)));
    EXPECT_EQ(RectOf(*copy.GetMembers()[0]), Rect(0, 0, 1, 1));
    EXPECT_EQ(copy.GetMembers()[0]->GetGroup(), &copy);

    std::vector<std::unique_ptr<DGrObject>> released = copy.RemoveAll(false);
    ASSERT_EQ(released.size(), 3u);
    for (const auto& member : released)
        EXPECT_EQ(member->GetGroup(), nullptr);
    EXPECT_TRUE(copy.GetMembers().empty());
    EXPECT_FALSE(copy.RemoveMember(released[0].get()));
    EXPECT_FALSE(copy.ReplaceMember(released[0].get(), nullptr));
}

TEST(Groups, GraphicBlockSeesTheMembersOfItsGroups)
{
    ShapeScreen screen;
    DGraphicBlock block(3);
    ASSERT_TRUE(block.AddTail(TwoDeep().release()));
    ASSERT_TRUE(block.AddTail(ShapeAt(0, 0, 5, 5).release()));
    std::vector<DBase*> children;
    block.CollectChildren(children);
    EXPECT_EQ(children.size(), 4u);  // the three members of the group and the rectangle
}

TEST(Groups, RefreshedFontsRefitTheFramesOfGroupsAtAnyDepth)
{
    ShapeScreen screen;
    auto text = std::make_unique<DGrStaticText>();
    text->SetX(20);
    text->SetY(20);
    DGrStaticText* member = text.get();
    auto inner = std::make_unique<DGrGroup>(20, 20, 5, 5);
    inner->AddMember(std::move(text));
    DGrGroup* innerGroup = inner.get();
    auto outer = std::make_unique<DGrGroup>(20, 20, 5, 5);
    outer->AddMember(std::move(inner));
    outer->AddMember(ShapeAt(20, 20, 22, 22));
    DGrGroup* outerGroup = outer.get();
    DGraphicBlock block(3);
    ASSERT_TRUE(block.AddTail(outer.release()));

    block.RefreshFonts();
    // The text inside the member group kept its old size and both frames their 5 x 5.
    const GrRect fitted = RectOf(*member);
    EXPECT_EQ(fitted.Width(), FixedSizeText::kWidth);
    EXPECT_EQ(RectOf(*innerGroup), fitted);
    EXPECT_EQ(RectOf(*outerGroup), fitted);
}

} // namespace
} // namespace td::test
