// The layout, order, grouping and series commands of the graphic editor on real blocks
// of TAVIRO70_420: each placement as the layout tables give it, undone to an equal block,
// the enable rules, and series of static texts and signals stepped by the real
// internal-variables driver.

#include "GraphEditorFixture.h"

#include "core/SizeTracking.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticText.h"
#include "support/ProgramLanguageFile.h"
#include "support/TempDir.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

using Layout = GraphEditorTest;

// Every object of the two blocks equal, in order.
bool SameObjects(DGraphicBlock& a, DGraphicBlock& b)
{
    // The walk below ends with the shorter block, so without this check a block would equal a
    // longer one that begins with the same objects.
    if (a.GetCount() != b.GetCount())
        return false;
    DContainer::Position atA;
    DContainer::Position atB;
    // Each block needs its own position, as both lists are walked in step. The objects are
    // compared by content, which lets a copy or an undone block count as equal.
    for (DBase *x = a.GetFirst(atA), *y = b.GetFirst(atB); x && y; x = a.GetNext(atA), y = b.GetNext(atB)) {
        if (!x->IsEqualTo(*y))
            return false;
    }
    return true;
}

TEST_F(Layout, EachPlacementMovesTheOthersToTheReferenceAndUndoesToAnEqualBlock)
{
    Open("TAVIRO70_420");
    // One row per operation, with the rectangles expected of a and b. The reference needs no
    // column because it has to stay put in each row.
    struct Case {
        const char* name;
        void (GraphBlockEditor::*operation)();
        GrRect a, b;
    };
    // Corners are inclusive, so a is 20 x 10, b 30 x 30 and the reference 40 x 20. For the
    // vertical center, the reference's middle is 100 + 20 / 2 = 110, which puts a at 105 to 114
    // and b at 95 to 124. Tiling starts one pixel past the reference, at y = 120 or x = 140, and
    // leaves the other coordinate alone.
    const Case cases[] = {
        {"left", &GraphBlockEditor::AlignLeft, {100, 10, 119, 19}, {100, 40, 129, 69}},
        {"right", &GraphBlockEditor::AlignRight, {120, 10, 139, 19}, {110, 40, 139, 69}},
        {"top", &GraphBlockEditor::AlignTop, {10, 100, 29, 109}, {50, 100, 79, 129}},
        {"bottom", &GraphBlockEditor::AlignBottom, {10, 110, 29, 119}, {50, 90, 79, 119}},
        {"vertical center", &GraphBlockEditor::AlignVerticalCenter, {10, 105, 29, 114}, {50, 95, 79, 124}},
        {"horizontal center", &GraphBlockEditor::AlignHorizontalCenter, {110, 10, 129, 19}, {105, 40, 134, 69}},
        {"same width", &GraphBlockEditor::MakeSameWidth, {10, 10, 49, 19}, {50, 40, 89, 69}},
        {"same height", &GraphBlockEditor::MakeSameHeight, {10, 10, 29, 29}, {50, 40, 79, 59}},
        {"same size", &GraphBlockEditor::MakeSameSize, {10, 10, 49, 29}, {50, 40, 89, 59}},
        {"tile vertical", &GraphBlockEditor::TileVertical, {10, 120, 29, 129}, {50, 120, 79, 149}},
        {"tile horizontal", &GraphBlockEditor::TileHorizontal, {140, 10, 159, 19}, {140, 40, 169, 69}},
    };
    // Pointers and not references, because each pass of the loop has to turn to the objects that
    // Undo put in the block.
    DGrObject* a = &AddAtBack<DGrRectangle>(10, 10, 29, 19);
    DGrObject* b = &AddAtBack<DGrRectangle>(50, 40, 79, 69);
    DGrObject* reference = &AddAtBack<DGrRectangle>(100, 100, 139, 119);
    // One copy serves all rows: each operation is undone before the next starts, so the block must
    // equal this state each time.
    DGraphicBlock before;
    before.CopyFrom(*block);
    // Set ahead of the loop, as the hints about single objects are checked with this view open.
    host.referenceViewOpen = true;
    for (const Case& c : cases) {
        // Undo brings the selection back too, so it is cleared before selecting anew. The object
        // selected last is the reference, which makes this order part of the test.
        editor->ClearSelection();
        editor->Select(a);
        editor->Select(b);
        editor->Select(reference);
        // Hints and the modified flag are reset for each row, so that no operation passes on what
        // an earlier one left.
        host.hints.clear();
        document.modified = false;
        (editor.get()->*c.operation)();
        EXPECT_EQ(RectOf(*a), c.a) << c.name;
        EXPECT_EQ(RectOf(*b), c.b) << c.name;
        EXPECT_EQ(RectOf(*reference), GrRect(100, 100, 139, 119)) << c.name;
        EXPECT_TRUE(document.modified);
        // Each object handled gets hint 22 and the IO views hear of it, b first.
        EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintBlockChanged).size(), 2u);
        // The pointers are compared before Undo, while a and b are still the objects in the block.
        // The reference is not moved and so gets no hint.
        EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintObjectChanged), std::vector<DBase*>({b, a})) << c.name;
        editor->Undo();
        EXPECT_TRUE(SameObjects(*block, before)) << c.name;
        // Undo made new objects, selected as before: the test goes on with those.
        ASSERT_EQ(editor->GetSelectionCount(), 3);
        a = Selection()[0];
        b = Selection()[1];
        reference = Selection()[2];
        // The selection and the block must name the same objects in the same order, or the next
        // row would work on the wrong ones.
        EXPECT_EQ(Objects(), std::vector<DBase*>({a, b, reference}));
    }
}

TEST_F(Layout, SameSizeKeepsTheObjectOnTheDisplay)
{
    Open("TAVIRO70_420");
    // A 20 x 10 object in the bottom right corner has no room to grow to the reference's 60 x 40.
    DGrRectangle& object = AddAtBack<DGrRectangle>(width - 20, height - 10, width - 1, height - 1);
    DGrRectangle& reference = AddAtBack<DGrRectangle>(0, 0, 59, 39);
    editor->Select(&object);
    editor->Select(&reference);
    editor->MakeSameSize();
    // The size is taken in full and the object moves left and up instead: its right and bottom
    // edges stay, and its left edge becomes width - 60.
    EXPECT_EQ(RectOf(object), GrRect(width - 60, height - 40, width - 1, height - 1));
}

TEST_F(Layout, SpaceEvenlySharesTheGapBetweenTheOuterObjects)
{
    Open("TAVIRO70_420");
    // Heights of 10, 20 and 30. They differ so that spacing by top edges or middles would give
    // another result than sharing the free gap.
    DGrRectangle& top = AddAtBack<DGrRectangle>(10, 0, 19, 9);
    DGrRectangle& middle = AddAtBack<DGrRectangle>(40, 50, 49, 69);
    DGrRectangle& bottom = AddAtBack<DGrRectangle>(70, 200, 79, 229);
    // Selected from the bottom up, so the outer objects have to be found by position and not by
    // the order of selection.
    editor->Select(&bottom);
    editor->Select(&middle);
    // Fewer than three: nothing.
    editor->SpaceEvenlyVertical();
    EXPECT_FALSE(editor->CanUndo());
    editor->Select(&top);
    editor->SpaceEvenlyVertical();
    EXPECT_EQ(RectOf(top), GrRect(10, 0, 19, 9));
    // Between the outer objects lie y = 10 to 199, 190 pixels. Less the middle's 20 that leaves
    // 170, or 85 on each side, so the middle starts at 10 + 85 = 95.
    EXPECT_EQ(RectOf(middle), GrRect(40, 95, 49, 114));
    EXPECT_EQ(RectOf(bottom), GrRect(70, 200, 79, 229));
    // Across: widths 10, 20 and 30 at x = 0, 50 and 200 likewise.
    editor->ClearSelection();
    DGrRectangle& left = AddAtBack<DGrRectangle>(0, 150, 9, 159);
    DGrRectangle& centre = AddAtBack<DGrRectangle>(50, 160, 69, 169);
    DGrRectangle& right = AddAtBack<DGrRectangle>(200, 170, 229, 179);
    // The casts give the braced list a single element type, which differing pointer types would
    // not allow it to deduce.
    for (DGrObject* object : {static_cast<DGrObject*>(&centre), static_cast<DGrObject*>(&right), static_cast<DGrObject*>(&left)})
        editor->Select(object);
    editor->SpaceEvenlyHorizontal();
    // The same sum across: 10 + (190 - 20) / 2 = 95. Only x changes, the y of 160 stays.
    EXPECT_EQ(RectOf(centre), GrRect(95, 160, 114, 169));
    EXPECT_EQ(RectOf(right), GrRect(200, 170, 229, 179));
}

TEST_F(Layout, FrontAndBackKeepTheMovedObjectsInTheirOrder)
{
    Open("TAVIRO70_420");
    DGrRectangle& o1 = AddAtBack<DGrRectangle>(0, 0, 9, 9);
    DGrRectangle& o2 = AddAtBack<DGrRectangle>(10, 0, 19, 9);
    DGrRectangle& o3 = AddAtBack<DGrRectangle>(20, 0, 29, 9);
    DGrRectangle& o4 = AddAtBack<DGrRectangle>(30, 0, 39, 9);
    editor->Select(&o4);
    editor->Select(&o2);
    editor->BringToFront();
    // The front of the block is the start of the list. o4 was selected first, yet o2 leads,
    // because the moved objects keep the order they had in the block.
    EXPECT_EQ(Objects(), std::vector<DBase*>({&o2, &o4, &o1, &o3}));
    editor->ClearSelection();
    editor->Select(&o2);
    editor->Select(&o1);
    editor->SendToBack();
    // From o2, o4, o1, o3 the two unselected objects move up, and o2 and o1 follow at the end in
    // the order they had.
    EXPECT_EQ(Objects(), std::vector<DBase*>({&o4, &o3, &o2, &o1}));
    EXPECT_TRUE(document.modified);
    // Nothing selected: no snapshot, nothing moves.
    editor->ClearSelection();
    // The commands before have left snapshots, so the count is compared here instead of asking
    // CanUndo.
    const int32_t snapshots = editor->GetUndoCount();
    editor->BringToFront();
    EXPECT_EQ(editor->GetUndoCount(), snapshots);
}

TEST_F(Layout, GroupingTakesTheMembersBackToFrontAndUngroupingPutsThemInFront)
{
    Open("TAVIRO70_420");
    DGrRectangle& a = AddAtBack<DGrRectangle>(10, 10, 29, 19);
    DGrRectangle& b = AddAtBack<DGrRectangle>(40, 40, 49, 49);
    DGrRectangle& c = AddAtBack<DGrRectangle>(60, 5, 79, 24);
    // Brings the block's size up to date before the copy and the container's size are taken, as
    // both serve as the baseline for the size checks below.
    block->ComputeSize();
    DGraphicBlock before;
    before.CopyFrom(*block);
    const int32_t containerSize = GetBlockContainer()->GetSize();
    // b lies between a and c in the list and stays out of the group, which shows what happens to
    // an object left in the middle.
    editor->Select(&c);
    editor->Select(&a);
    editor->Group();
    const std::vector<DBase*> objects = Objects();
    ASSERT_EQ(objects.size(), 2u);
    auto* group = dynamic_cast<DGrGroup*>(objects[0]);
    ASSERT_NE(group, nullptr);
    // The group takes the front place and b ends up behind it.
    EXPECT_EQ(objects[1], &b);
    // The block runs front to back and the group's members back to front, so c comes before a
    // here. They are the same objects, moved and not copied.
    EXPECT_EQ(group->GetMembers(), std::vector<DGrObject*>({&c, &a}));
    EXPECT_EQ(a.GetGroup(), group);
    // The group's rectangle encloses its members: x from a's 10 to c's 79, y from c's 5 to 24.
    EXPECT_EQ(RectOf(*group), GrRect(10, 5, 79, 24));
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({group}));
    // The members' sizes moved into the group's: the block and its list stay as computed.
    DGraphicBlock recomputed;
    recomputed.CopyFrom(*block);
    // Computes the size of a copy from scratch, to compare with the size the block kept up to date
    // while the objects moved. Recomputing the block itself would hide a difference.
    recomputed.ComputeSize();
    EXPECT_EQ(block->GetSize(), recomputed.GetSize());
    // The container has to grow by the same amount as the block, otherwise the totals drift apart
    // with each grouping.
    EXPECT_EQ(GetBlockContainer()->GetSize() - containerSize, block->GetSize() - before.GetSize());

    editor->Ungroup();
    // Ungrouping does not restore the old order: c lay behind b and now lies in front of it. The
    // undo steps below are what bring the first order back.
    EXPECT_EQ(Objects(), std::vector<DBase*>({&a, &c, &b}));
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&c, &a}));
    EXPECT_EQ(a.GetGroup(), nullptr);
    EXPECT_EQ(RectOf(a), GrRect(10, 10, 29, 19));
    // Ungroup undone gives the group back, the group undone the block before it.
    editor->Undo();
    // Two objects, the group and b, show that this step took back only the ungrouping. The next
    // one takes back the grouping.
    ASSERT_EQ(block->GetCount(), 2);
    editor->Undo();
    // Undo puts new objects in the block, so the comparison is by content, and a, b and c are not
    // used after this point.
    EXPECT_TRUE(SameObjects(*block, before));
    EXPECT_EQ(block->GetSize(), before.GetSize());
    // Ungroup of no group and Group of nothing change nothing.
    editor->ClearSelection();
    const int32_t snapshots = editor->GetUndoCount();
    editor->Group();
    editor->Ungroup();
    EXPECT_EQ(editor->GetUndoCount(), snapshots);
}

TEST_F(Layout, TheCommandsAreEnabledByTheSelectionAndTheBlock)
{
    Open("TAVIRO70_420");
    DGrRectangle& a = AddAtBack<DGrRectangle>(10, 10, 29, 19);
    DGrRectangle& b = AddAtBack<DGrRectangle>(40, 40, 49, 49);
    DGrRectangle& c = AddAtBack<DGrRectangle>(60, 5, 79, 24);
    using E = GraphBlockEditor;
    // The columns give the expected answer with no object, one, two and three objects selected.
    struct Case {
        int32_t command;
        bool none, one, two, three;
    };
    // Aligning, sizing and tiling need a reference and at least one other object, so two. Spacing
    // needs an object between two outer ones, so three. Front and background are enabled even with
    // nothing selected, although they then do nothing. Ungroup stays off throughout, as none of
    // the three rectangles is a group.
    const Case cases[] = {
        {E::kAlignLeft, false, false, true, true},        {E::kAlignHorizontalCenter, false, false, true, true},
        {E::kSameSize, false, false, true, true},         {E::kSpaceEvenlyVertical, false, false, false, true},
        {E::kSpaceEvenlyHorizontal, false, false, false, true}, {E::kTileVertical, false, false, true, true},
        {E::kMoveToFront, true, true, true, true},        {E::kMoveToBackground, true, true, true, true},
        {E::kGroup, false, false, true, true},            {E::kUngroup, false, false, false, false},
        {E::kCreateSeries, false, false, true, true},     {30094, false, false, false, false},
    };
    for (const Case& c2 : cases) {
        // The selection grows from none to three within a row, so each row has to begin with an
        // empty one.
        editor->ClearSelection();
        EXPECT_EQ(editor->IsLayoutCommandEnabled(c2.command), c2.none) << c2.command;
        editor->Select(&a);
        EXPECT_EQ(editor->IsLayoutCommandEnabled(c2.command), c2.one) << c2.command;
        editor->Select(&b);
        EXPECT_EQ(editor->IsLayoutCommandEnabled(c2.command), c2.two) << c2.command;
        editor->Select(&c);
        EXPECT_EQ(editor->IsLayoutCommandEnabled(c2.command), c2.three) << c2.command;
    }
    editor->ClearSelection();
    editor->Select(&a);
    editor->Select(&b);
    editor->Group();
    // Group leaves the new group selected, which is the selection Ungroup needs.
    EXPECT_TRUE(editor->IsLayoutCommandEnabled(E::kUngroup));
}

TEST_F(Layout, TheSystemMonitorBlockEnablesNothingAndItsObjectsStayButAreReported)
{
    Open("TAVIRO70_420");
    const int32_t monitorNo = GetCurrentTerminal()->GetSystemBlockNo2();
    auto* monitor = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(monitorNo, true));
    ASSERT_NE(monitor, nullptr);
    // The test rests on this: a block that allowed editing would enable the commands and let the
    // object move.
    ASSERT_FALSE(monitor->AllowsEditing());
    DGrRectangle& a = AddObject<DGrRectangle>(*monitor, 10, 10, 29, 19);
    DGrRectangle& reference = AddObject<DGrRectangle>(*monitor, 100, 100, 139, 119);
    // The editor has to show the monitor block before its objects are selected. They were added to
    // that block directly, not to the one Open loaded.
    editor->SetBlock(monitor);
    editor->Select(&a);
    editor->Select(&reference);
    // Runs through the command numbers as one unbroken range, so a command numbered between these
    // two is covered without being named.
    for (int32_t command = GraphBlockEditor::kAlignLeft; command <= GraphBlockEditor::kCreateSeries; ++command)
        EXPECT_FALSE(editor->IsLayoutCommandEnabled(command)) << command;
    host.referenceViewOpen = true;
    // Calls the operation itself, past the enable rule, to show that the block also holds its
    // objects in place. With a at x = 10 and the reference at 100, an editable block would move
    // it.
    editor->AlignLeft();
    EXPECT_EQ(RectOf(a), GrRect(10, 10, 29, 19));
    EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintObjectChanged), std::vector<DBase*>({&a}));
}

TEST_F(Layout, AnEmptySelectionChangesNothing)
{
    Open("TAVIRO70_420");
    // One object that is not selected, so that an operation reaching beyond the selection would
    // have something to change.
    AddAtBack<DGrRectangle>(10, 10, 29, 19);
    for (auto operation : {&GraphBlockEditor::AlignLeft, &GraphBlockEditor::MakeSameSize, &GraphBlockEditor::TileVertical,
                           &GraphBlockEditor::SpaceEvenlyVertical, &GraphBlockEditor::BringToFront,
                           &GraphBlockEditor::SendToBack, &GraphBlockEditor::Group, &GraphBlockEditor::Ungroup,
                           &GraphBlockEditor::CreateSeries})
        (editor.get()->*operation)();
    // An operation that took its snapshot before looking at the selection would leave an undo step
    // that undoes nothing.
    EXPECT_FALSE(editor->CanUndo());
    std::vector<DGrObject*> pairs;
    std::vector<DGrObject*> unpaired;
    // The two halves of a series are also called directly, as CreateSeries could stop before it
    // reaches them.
    editor->PairSeriesObjects(GraphBlockEditor::kSeriesColumns, pairs, unpaired);
    EXPECT_TRUE(pairs.empty());
    editor->BuildSeries(GraphBlockEditor::kSeriesColumns, 0, 3, pairs);
    // Three copies were asked for, but without pairs there is nothing to copy, and the single
    // rectangle remains.
    EXPECT_EQ(block->GetCount(), 1);
}

// ---- series -----------------------------------------------------------------------------

class Series : public GraphEditorTest {
protected:
    // Adds the text at the back of the block and hands it over: the test does not delete it, and
    // the reference returned serves only to select and compare.
    DGrStaticText& Text(const char* text, int32_t x, int32_t y)
    {
        auto* object = new DGrStaticText(x, y);
        object->text.SetText(text);
        EXPECT_TRUE(block->AddTail(object));
        return *object;
    }
    // The inclusive corners make the object 30 x 10. The address is set after the object is in the
    // block.
    DGrAnaNumeric& Numeric(const char* address, int32_t x, int32_t y)
    {
        auto& object = AddAtBack<DGrAnaNumeric>(x, y, x + 29, y + 9);
        object.io.SetText(address);
        return object;
    }
    // The messages shown under the series caption.
    std::vector<std::string> SeriesMessages() const
    {
        // Filters by the English caption, so prompts of other kinds are left out. The test with a
        // German caption has to look at the prompt's list itself.
        std::vector<std::string> texts;
        for (const auto& asked : m_prompt.Asked())
            if (asked.caption == "Create series")
                texts.push_back(asked.text);
        return texts;
    }
    // Expects static texts only: an object of another type makes the cast throw, which fails the
    // test.
    std::vector<std::string> TextsOf(const std::vector<DGrObject*>& objects) const
    {
        std::vector<std::string> texts;
        for (const DGrObject* object : objects)
            texts.push_back(dynamic_cast<const DGrStaticText&>(*object).text.GetCurrentText());
        return texts;
    }
};

TEST_F(Series, ColumnsToTheRightContinueTheStepTextsAndSignals)
{
    Open("TAVIRO70_420");
    DGrStaticText& temp1 = Text("Temp1", 10, 20);
    DGrStaticText& temp2 = Text("Temp2", 40, 20);
    DGrAnaNumeric& value1 = Numeric("D8192", 10, 40);
    // One pixel lower than its partner on purpose, to see the second sample brought level with the
    // first.
    DGrAnaNumeric& value2 = Numeric("D8193", 40, 41);
    // The samples are selected crosswise, so the pairs must come from what the objects are and not
    // from which ones were selected one after the other.
    for (DGrObject* object : std::initializer_list<DGrObject*>{&temp1, &value2, &temp2, &value1})
        editor->Select(object);
    // Stands in for the answer to the series dialog: columns, the first direction, which is to the
    // right, and three copies.
    host.seriesChoice = GraphEditorHost::SeriesChoice{GraphBlockEditor::kSeriesColumns, 0, 3};
    host.referenceViewOpen = true;
    editor->CreateSeries();
    EXPECT_TRUE(SeriesMessages().empty());
    // The second samples sit exactly one step (30) from the first, level with them.
    EXPECT_EQ(value2.GetY(), 40);
    // Two pairs with three copies each make 6 new objects beside the 4 samples.
    ASSERT_EQ(block->GetCount(), 10);
    std::vector<DGrObject*> texts;
    std::vector<DGrObject*> numerics;
    // Sorts out the new objects by type. The samples are of the same types, so they have to be
    // left out by address.
    for (DBase* child : Objects()) {
        if (auto* text = dynamic_cast<DGrStaticText*>(child); text && text != &temp1 && text != &temp2)
            texts.push_back(text);
        if (auto* numeric = dynamic_cast<DGrAnaNumeric*>(child); numeric && numeric != &value1 && numeric != &value2)
            numerics.push_back(numeric);
    }
    // New objects go to the front: the last made is first.
    EXPECT_EQ(TextsOf(texts), std::vector<std::string>({"Temp5", "Temp4", "Temp3"}));
    ASSERT_EQ(numerics.size(), 3u);
    // The step of 30 counts on from the second sample at x = 40: the first copy lies at 70 and the
    // third at 40 + 3 * 30 = 130.
    EXPECT_EQ(texts[2]->GetX(), 70);
    EXPECT_EQ(texts[0]->GetX(), 130);
    EXPECT_EQ(texts[0]->GetY(), 20);
    // The driver steps the address as the samples do: from D8192 and D8193 to D8194, and for the
    // third copy to D8196.
    EXPECT_EQ(dynamic_cast<DGrAnaNumeric&>(*numerics[2]).io.GetAddress(), "D8194");
    EXPECT_EQ(dynamic_cast<DGrAnaNumeric&>(*numerics[0]).io.GetAddress(), "D8196");
    EXPECT_EQ(numerics[0]->GetX(), 130);
    // The selection is the new objects and the samples; the IO views heard of each new one.
    EXPECT_EQ(editor->GetSelectionCount(), 10);
    EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintObjectAdded).size(), 6u);
    EXPECT_TRUE(document.modified);
    editor->Undo();
    // A single undo takes back the whole series, so the copies share one snapshot.
    EXPECT_EQ(block->GetCount(), 4);
}

TEST_F(Series, RowsUpwardStepTheOtherWay)
{
    Open("TAVIRO70_420");
    DGrStaticText& first = Text("Level1", 100, 100);
    DGrStaticText& second = Text("Level2", 100, 120);
    editor->Select(&first);
    editor->Select(&second);
    // Rows in the second direction, upward, with two copies.
    host.seriesChoice = GraphEditorHost::SeriesChoice{GraphBlockEditor::kSeriesRows, 1, 2};
    editor->CreateSeries();
    const std::vector<DBase*> objects = Objects();
    ASSERT_EQ(objects.size(), 4u);
    // Upward the series continues from the first sample and counts down: Level1 is followed by
    // Level0 and then Level-1, so the number may drop below zero. The last one made is again at
    // the front.
    EXPECT_EQ(TextsOf({static_cast<DGrObject*>(objects[0]), static_cast<DGrObject*>(objects[1])}),
              std::vector<std::string>({"Level-1", "Level0"}));
    // The samples are 20 apart, so the copies lie at 100 - 20 = 80 and 100 - 40 = 60, with x
    // unchanged.
    EXPECT_EQ(static_cast<DGrObject*>(objects[1])->GetY(), 80);
    EXPECT_EQ(static_cast<DGrObject*>(objects[0])->GetY(), 60);
    EXPECT_EQ(static_cast<DGrObject*>(objects[0])->GetX(), 100);
}

TEST_F(Series, SamplesThatDoNotPairChangeNothingAndSaySo)
{
    Open("TAVIRO70_420");
    // Both are static texts and their numbers follow each other, but the words before the numbers
    // differ, so they do not form a pair.
    DGrStaticText& temp = Text("Temp1", 10, 20);
    DGrStaticText& level = Text("Level2", 40, 20);
    editor->Select(&temp);
    editor->Select(&level);
    host.seriesChoice = GraphEditorHost::SeriesChoice{GraphBlockEditor::kSeriesColumns, 0, 3};
    editor->CreateSeries();
    EXPECT_EQ(SeriesMessages(), std::vector<std::string>({"No pairs found."}));
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().icon, UserPrompt::Icon::None);
    EXPECT_EQ(block->GetCount(), 2);
    // The refusal comes before any snapshot is taken, so there is nothing to undo.
    EXPECT_FALSE(editor->CanUndo());
    // A third object without a partner.
    m_prompt.ClearAsked();
    // Takes the same place as the Level2 text, which stays in the block but is no longer selected.
    DGrStaticText& temp2 = Text("Temp2", 40, 20);
    DGrRectangle& lone = AddAtBack<DGrRectangle>(5, 100, 14, 109);
    editor->ClearSelection();
    for (DGrObject* object : std::initializer_list<DGrObject*>{&temp, &temp2, &lone})
        editor->Select(object);
    editor->CreateSeries();
    EXPECT_EQ(SeriesMessages(), std::vector<std::string>({"Object not part of a pair found."}));
    // Temp1 and Temp2 would make a pair, yet one object without a partner stops the whole command.
    // The four are the three texts and the rectangle.
    EXPECT_EQ(block->GetCount(), 4);
    // Cancel in the dialog: nothing at all.
    host.seriesChoice.reset();
    m_prompt.ClearAsked();
    // The selection is still the one that was refused above, so the missing message shows that
    // Cancel ends the command before that refusal.
    editor->CreateSeries();
    EXPECT_TRUE(SeriesMessages().empty());
}

// The series messages and their caption, the command's name, come from the string table, so
// that a German language file translates both. Before, the caption stayed "Create series".
TEST_F(Series, AGermanLanguageFileTranslatesTheMessagesAndTheirCaption)
{
    // Declared before the language file, so the directory is removed only after the object that
    // uses it is gone.
    TempDir temp;
    // The entry for the command has two parts with a line break code between them. The caption
    // checked below is the second part, the command's name.
    const ProgramLanguageFile german(temp / "langdeu.lng",
                                     "30123=Erzeugt eine Objektreihe aus dem Paar\\nReihe erzeugen\n"
                                     "21222=Keine Paare gefunden.\n"
                                     "21225=Position von Objekten angepasst.\n");
    Open("TAVIRO70_420");
    DGrStaticText& temp1 = Text("Temp1", 10, 20);
    DGrStaticText& level = Text("Level2", 40, 20);
    editor->Select(&temp1);
    editor->Select(&level);
    host.seriesChoice = GraphEditorHost::SeriesChoice{GraphBlockEditor::kSeriesColumns, 0, 3};
    editor->CreateSeries();
    // A fatal check, as the first entry is read next.
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Keine Paare gefunden.");
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Reihe erzeugen");
    EXPECT_EQ(block->GetCount(), 2);

    // Cleared so that the next message is again the only one and can be read at index 0.
    m_prompt.ClearAsked();
    editor->ClearSelection();
    // Far enough to the right that copies run past the edge, which calls up the other translated
    // message.
    DGrRectangle& first = AddAtBack<DGrRectangle>(width - 70, 10, width - 61, 19);
    DGrRectangle& second = AddAtBack<DGrRectangle>(width - 40, 10, width - 31, 19);
    editor->Select(&first);
    editor->Select(&second);
    editor->CreateSeries();
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Position von Objekten angepasst.");
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Reihe erzeugen");
    // The two texts and two rectangles plus three copies: objects whose positions were adjusted
    // are still added.
    EXPECT_EQ(block->GetCount(), 7);
}

TEST_F(Series, CopiesPastTheEdgeStayOnTheDisplayAndSaySo)
{
    Open("TAVIRO70_420");
    // The rectangles are 10 wide and 30 apart. The first copy would start at width - 10 and just
    // fit, the second at width + 20 and the third at width + 50, both past the edge.
    DGrRectangle& first = AddAtBack<DGrRectangle>(width - 70, 10, width - 61, 19);
    DGrRectangle& second = AddAtBack<DGrRectangle>(width - 40, 10, width - 31, 19);
    editor->Select(&first);
    editor->Select(&second);
    host.seriesChoice = GraphEditorHost::SeriesChoice{GraphBlockEditor::kSeriesColumns, 0, 3};
    editor->CreateSeries();
    // Two copies have to be moved, but the message comes once for the whole series.
    EXPECT_EQ(SeriesMessages(), std::vector<std::string>({"Position for one or more objects were adjusted."}));
    const std::vector<DBase*> objects = Objects();
    ASSERT_EQ(objects.size(), 5u);
    // The object at the front is the last copy. It is pushed back until its right edge is on the
    // last column.
    EXPECT_EQ(RectOf(*static_cast<DGrObject*>(objects[0])).Right(), width - 1);
}

TEST_F(Series, ARefusedMemoryAddsNothing)
{
    Open("TAVIRO70_420");
    DGrStaticText& temp1 = Text("Temp1", 10, 20);
    DGrStaticText& temp2 = Text("Temp2", 40, 20);
    editor->Select(&temp1);
    editor->Select(&temp2);
    // A project that fills the terminal's memory asks before each copy; the scripted
    // prompt answers No.
    {
        // Size tracking is switched on only for this block, long enough for the added size to
        // count toward the project.
        SizeTrackingScope tracking(true);
        // A block of its own carries the load, so the number of objects in the edited block is not
        // affected.
        DBlock* ballast = GetBlockContainer()->CreateBlock(kBlockNo + 1, true);
        ASSERT_NE(ballast, nullptr);
        // Only the recorded size grows, by the terminal's whole project memory. No objects of that
        // size are needed.
        ballast->AddSize(GetCurrentTerminal()->GetProjectMemorySize());
    }
    // Makes sure the memory really counts as full. Otherwise the series would be created without a
    // question and the test would fail for a less obvious reason.
    ASSERT_GE(Project().GetSize(), GetCurrentTerminal()->GetProjectMemorySize());
    const int32_t count = block->GetCount();
    host.seriesChoice = GraphEditorHost::SeriesChoice{GraphBlockEditor::kSeriesColumns, 0, 2};
    editor->CreateSeries();
    // The samples do form a pair, so the refused question is what keeps the copies out.
    EXPECT_EQ(block->GetCount(), count);
    bool asked = false;
    // Looks through all prompts for the caption, as the number of questions and their order are
    // not what is tested here.
    for (const auto& question : m_prompt.Asked())
        asked = asked || question.caption == "Project memory full!";
    EXPECT_TRUE(asked);
}

} // namespace
} // namespace td::test
