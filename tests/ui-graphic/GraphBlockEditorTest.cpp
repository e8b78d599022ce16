// The graphic editor's controller on real blocks of TAVIRO70_420 and of a two-colour
// model, its window a recording host: clicking and band selection, handles at each zoom,
// grid snapping, undo, the block-size question, scrolling and the hints to the IO views.

#include "GraphEditorFixture.h"

#include "compiler/blocks/TOBlock.h"
#include "core/ProjectLimitsSeam.h"
#include "objects/blocks/DKeyField.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/lists/Dib.h"
#include "platform/StringTable.h"
#include "render/ColorScreen.h"
#include "render/RasterPaintScope.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

using GraphEditor = GraphEditorTest;

TEST_F(GraphEditor, ClicksStepFromTheBackTowardTheFrontAndToggleALoneObject)
{
    Open("TAVIRO70_420");
    DGrRectangle& front = AddAtBack<DGrRectangle>(10, 10, 49, 29);
    DGrRectangle& back = AddAtBack<DGrRectangle>(20, 15, 59, 39);
    DGrRectangle& lone = AddAtBack<DGrRectangle>(100, 100, 119, 119);
    const GrPoint overlap(25, 20);
    // Where two overlap, each click selects the next one toward the front, then the
    // rearmost again.
    EXPECT_TRUE(editor->ClickSelect(overlap, false));
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&back}));
    EXPECT_TRUE(editor->ClickSelect(overlap, false));
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&front}));
    EXPECT_TRUE(editor->ClickSelect(overlap, false));
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&back}));
    // A lone object toggles.
    EXPECT_TRUE(editor->ClickSelect(GrPoint(105, 105), false));
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&lone}));
    EXPECT_TRUE(editor->ClickSelect(GrPoint(105, 105), false));
    EXPECT_TRUE(Selection().empty());
    // With Shift the selection grows, and a second Shift click takes the object out.
    editor->ClickSelect(GrPoint(105, 105), true);
    editor->ClickSelect(overlap, true);
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&lone, &back}));
    editor->ClickSelect(GrPoint(105, 105), true);
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&back}));
    // Nothing there: false, and without Shift the selection goes.
    EXPECT_FALSE(editor->ClickSelect(GrPoint(200, 5), false));
    EXPECT_TRUE(Selection().empty());
}

TEST_F(GraphEditor, TheBandTakesWhollyInsideObjectsAndKeepsTheLastAddedLast)
{
    Open("TAVIRO70_420");
    DGrRectangle& a = AddAtBack<DGrRectangle>(10, 10, 19, 19);
    DGrRectangle& b = AddAtBack<DGrRectangle>(30, 10, 39, 19);
    AddAtBack<DGrRectangle>(50, 10, 69, 19);
    editor->Select(&b);
    EXPECT_TRUE(editor->SelectInRect(GrRect(60, 30, 0, 0)));
    // The third reaches out of the band; b, added last, stays the reference.
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&a, &b}));
    EXPECT_FALSE(editor->SelectInRect(GrRect(200, 200, 210, 210)));
}

TEST_F(GraphEditor, SelectAllTakesTheBlocksObjectsNotTheGroupMembers)
{
    Open("TAVIRO70_420");
    DGrRectangle& first = AddAtBack<DGrRectangle>(10, 10, 19, 19);
    DGrRectangle& second = AddAtBack<DGrRectangle>(30, 10, 39, 19);
    DGrRectangle& third = AddAtBack<DGrRectangle>(60, 10, 69, 19);
    editor->Select(&first);
    editor->Select(&second);
    editor->Group();
    ASSERT_EQ(editor->GetSelectionCount(), 1);
    DGrObject* group = editor->GetFirstSelected();
    editor->ClearSelection();
    editor->SelectAll();
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({group, &third}));
    EXPECT_EQ(editor->GetLastAdded(), nullptr);
    // Members are never hit.
    editor->ClearSelection();
    editor->ClickSelect(GrPoint(12, 12), false);
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({group}));
}

TEST_F(GraphEditor, HandleSquaresSitOutsideTheirEdgeAtEachZoom)
{
    Open("TAVIRO70_420");
    struct Case {
        uint32_t zoom;
        int32_t code;
        int32_t left, top;
    };
    // Terminal pixel (10, 20) without margins.
    const Case cases[] = {
        {1, 3, 7, 14}, {1, 4, 7, 20}, {1, 5, 10, 17}, {1, 10, 10, 20},
        {1, 6, 4, 17}, {1, 9, 4, 20}, {1, 7, 4, 14}, {1, 8, 10, 14},
        {2, 3, 18, 34}, {2, 4, 18, 41}, {2, 5, 21, 38}, {2, 10, 21, 41},
        {2, 6, 14, 38}, {2, 9, 14, 41}, {2, 7, 14, 34}, {2, 8, 21, 34},
        {3, 3, 28, 54}, {3, 4, 28, 62}, {3, 5, 32, 58}, {3, 10, 32, 62},
        {3, 6, 24, 58}, {3, 9, 24, 62}, {3, 7, 24, 54}, {3, 8, 32, 54},
    };
    for (const Case& c : cases) {
        context.SetZoom(c.zoom, c.zoom);
        EXPECT_EQ(editor->GetHandleRect(c.code, GrPoint(10, 20)), GrRect(c.left, c.top, c.left + 6, c.top + 6))
            << "zoom " << c.zoom << " code " << c.code;
    }
    // At zoom 2 the bottom-right handle of a rectangle is hit on its square only.
    context.SetZoom(2, 2);
    DGrRectangle& rectangle = AddAtBack<DGrRectangle>(10, 20, 29, 39);
    DGrRectangle& reference = AddAtBack<DGrRectangle>(100, 100, 119, 119);
    editor->Select(&rectangle);
    editor->Select(&reference);
    int32_t code = 0;
    EXPECT_EQ(editor->HitSelectedHandle(GrPoint(59, 79), code), &rectangle);
    EXPECT_EQ(code, DGrObject::kHandleBottomRight);
    EXPECT_EQ(editor->HitSelectedHandle(GrPoint(66, 86), code), nullptr);
    EXPECT_EQ(code, 0);
    // Eight squares an object, the reference's filled, grey where the display dithers.
    editor->ToggleHandles();
    ASSERT_EQ(host.squares.size(), 16u);
    for (size_t i = 0; i < host.squares.size(); ++i) {
        EXPECT_EQ(host.squares[i].filled, i >= 8);
        EXPECT_EQ(host.squares[i].grey, GetDisplayDithersGrey());
    }
}

TEST_F(GraphEditor, TwoColourDisplaysDrawTheHandlesBlack)
{
    Open("ZEV90_110");
    ASSERT_EQ(GetCurrentTerminal()->GetDisplay()->GetColorCount(), 2);
    DGrRectangle& rectangle = AddAtBack<DGrRectangle>(10, 20, 29, 39);
    editor->Select(&rectangle);
    editor->ToggleHandles();
    ASSERT_EQ(host.squares.size(), 8u);
    EXPECT_FALSE(host.squares[0].grey);
    EXPECT_TRUE(host.squares[0].filled);
}

TEST_F(GraphEditor, SnappingRoundsToTheGridAndDraggedEdgesStopBeforeIt)
{
    Open("TAVIRO70_420");
    int32_t x = 13;
    // The grid is off at first.
    EXPECT_FALSE(editor->SnapX(x, false));
    ASSERT_TRUE(GetGridSettings().SetBySpacing(true, 8, 8, false));
    struct Case {
        int dragMode;
        int32_t handle;
        int32_t in, out;
    };
    const Case cases[] = {
        {0, 0, 13, 16}, {0, 0, 11, 8}, {0, 0, 12, 16},
        {2, 4, 13, 15}, {2, 5, 13, 15}, {2, 10, 13, 15}, {2, 10, 20, 23},
        {2, 8, 13, 16}, {2, 9, 13, 16}, {1, 10, 13, 16},
    };
    for (const Case& c : cases) {
        editor->SetDragMode(c.dragMode);
        editor->SetHitHandle(c.handle);
        int32_t value = c.in;
        EXPECT_TRUE(editor->SnapX(value, false));
        EXPECT_EQ(value, c.out) << "mode " << c.dragMode << " handle " << c.handle << " from " << c.in;
        value = c.in;
        EXPECT_TRUE(editor->SnapY(value, false));
        EXPECT_EQ(value, c.out);
    }
    // Shift switches snapping off.
    x = 13;
    EXPECT_FALSE(editor->SnapX(x, true));
    EXPECT_EQ(x, 13);
    // A point snapped onto the display's width or height steps back a spacing.
    editor->SetDragMode(0);
    ASSERT_EQ(width % 8, 0);
    ASSERT_EQ(height % 8, 0);
    GrPoint point(width - 1, height - 2);
    EXPECT_TRUE(editor->SnapPoint(point, false));
    EXPECT_EQ(point, GrPoint(width - 8, height - 8));
}

TEST_F(GraphEditor, TenSnapshotsAreKeptAndUndoGivesTheBlockStateBack)
{
    Open("TAVIRO70_420");
    DGrRectangle& first = AddAtBack<DGrRectangle>(10, 10, 29, 19);
    AddAtBack<DGrRectangle>(40, 10, 59, 19);
    block->ComputeSize();
    editor->Select(&first);
    editor->SetTool(GraphBlockEditor::kToolCreateObject, 55);
    editor->SetFill(1);
    editor->SetFrameStyle(2);
    DGraphicBlock saved;
    saved.CopyFrom(*block);
    const int32_t size = block->GetSize();
    editor->TakeSnapshot();

    // The state changes every way it can.
    first.SetX(100);
    AddAtBack<DGrRectangle>(70, 70, 99, 99);
    block->ComputeSize();
    ASSERT_NE(block->GetSize(), size);
    editor->ClearSelection();
    editor->SetTool(GraphBlockEditor::kToolPointer, 32);
    editor->SetFill(0);
    editor->SetFrameStyle(0);

    editor->Undo();
    EXPECT_FALSE(editor->CanUndo());
    const std::vector<DBase*> objects = Objects();
    ASSERT_EQ(objects.size(), 2u);
    DContainer::Position at;
    EXPECT_TRUE(objects[0]->IsEqualTo(*saved.GetFirst(at)));
    EXPECT_TRUE(objects[1]->IsEqualTo(*saved.GetNext(at)));
    // The selection is the restored block's own object at the old place.
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({static_cast<DGrObject*>(objects[0])}));
    EXPECT_NE(objects[0], &first);
    EXPECT_EQ(editor->GetTool(), GraphBlockEditor::kToolCreateObject);
    EXPECT_EQ(editor->GetCreateType(), 55);
    EXPECT_EQ(editor->GetFill(), 1);
    EXPECT_EQ(editor->GetFrameStyle(), 2);
    EXPECT_EQ(block->GetSize(), size);
    // Undo without a snapshot does nothing.
    editor->Undo();
    EXPECT_EQ(Objects().size(), 2u);

    for (int i = 0; i < 11; ++i)
        editor->TakeSnapshot();
    EXPECT_EQ(editor->GetUndoCount(), 10);
    editor->DropSnapshot();
    EXPECT_EQ(editor->GetUndoCount(), 9);
}

// Says yes to every question but the block-size question, which it answers as set, and
// keeps the text of that one.
class BlockSizeAnswers : public UserPrompt {
public:
    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon, Answer answerDefault) override
    {
        if (caption != "Maximum block size reached")
            return Answer::Yes;
        questions.push_back(text);
        EXPECT_EQ(buttons, Buttons::YesNo);
        EXPECT_EQ(icon, Icon::Question);
        EXPECT_EQ(answerDefault, Answer::No);
        return answer;
    }
    Answer answer = Answer::No;
    std::vector<std::string> questions;
};

bool g_sizeWarningsOff = false;

TEST_F(GraphEditor, AGraphicBlockGrowingPastItsLimitAsksFirst)
{
    // The two-colour model's graphic blocks take at most 65535 bytes.
    Open("ZEV90_110");
    auto* converter = dynamic_cast<TOBlock*>(GetCurrentTerminal()->GetTOGraphicBlock());
    ASSERT_NE(converter, nullptr);
    ASSERT_EQ(converter->GetMaxBlockSize(), 65535);
    AddAtBack<DGrRectangle>(10, 10, 29, 19);
    block->ComputeSize();
    const int32_t size = block->GetSize();
    BlockSizeAnswers prompt;
    UserPromptScope scope(prompt);
    EXPECT_TRUE(editor->CheckBlockMemory(65535 - size));
    EXPECT_TRUE(prompt.questions.empty());
    EXPECT_FALSE(editor->CheckBlockMemory(70000));
    ASSERT_EQ(prompt.questions.size(), 1u);
    EXPECT_EQ(prompt.questions[0], "You are about to add 69 kbytes to the block This would make the block size " +
                                       std::to_string((size + 70000 + 1023) / 1024) +
                                       " kbytes. Maximum graphic block size in this terminal is 64 kbytes. Add the bytes?");
    // No leaves the block as it was.
    EXPECT_EQ(block->GetSize(), size);
    prompt.answer = UserPrompt::Answer::Yes;
    EXPECT_TRUE(editor->CheckBlockMemory(70000));
    // With the size warnings off nothing is asked.
    prompt.questions.clear();
    g_sizeWarningsOff = true;
    const WithoutQuestionsAnswer before = SetMainFrameWithoutQuestions([] { return g_sizeWarningsOff; });
    EXPECT_TRUE(editor->CheckBlockMemory(70000));
    EXPECT_TRUE(prompt.questions.empty());
    SetMainFrameWithoutQuestions(before);
}

TEST_F(GraphEditor, AConverterWithoutALimitAsksNothing)
{
    Open("TAVIRO70_420");
    auto* converter = dynamic_cast<TOBlock*>(GetCurrentTerminal()->GetTOGraphicBlock());
    ASSERT_NE(converter, nullptr);
    ASSERT_EQ(converter->GetMaxBlockSize(), -1);
    BlockSizeAnswers prompt;
    UserPromptScope scope(prompt);
    EXPECT_TRUE(editor->CheckBlockMemory(100000));
    EXPECT_TRUE(prompt.questions.empty());
}

TEST(GraphEditorBlockSizeTexts, TheQuestionAndItsCaptionHaveTheirOwnStrings)
{
    const struct {
        uint32_t id;
        const char* text;
    } texts[] = {{17300, "You are about to add"},
                 {17304, "Add the bytes?"},
                 {17306, "Maximum block size reached"},
                 {17307, "bytes to the block"},
                 {17308, "This would make the block size"},
                 {17310, "Maximum graphic block size in this terminal is"}};
    for (const auto& entry : texts)
        EXPECT_EQ(LoadResString(entry.id), entry.text) << entry.id;
}

TEST_F(GraphEditor, ScrollingStepsAndStaysWithinTheDisplayAndItsMargins)
{
    Open("TAVIRO70_420");
    context.SetZoom(2, 2);
    editor->SetMargins(10, 10, 10, 10);
    editor->SetViewSize(100, 50);
    // The origin runs up to the display plus the margins (10 + 10 over zoom 2) less the view.
    EXPECT_EQ(editor->GetMaxScrollX(), width + 10 - 100);
    EXPECT_EQ(editor->GetMaxScrollY(), height + 10 - 50);
    EXPECT_TRUE(host.horizontal.visible);
    editor->OnScrollBar(true, GraphBlockEditor::ScrollAction::PageForward);
    EXPECT_EQ(editor->GetScrollY(), 50);
    editor->OnScrollBar(true, GraphBlockEditor::ScrollAction::LineForward);
    EXPECT_EQ(editor->GetScrollY(), 55);
    // The window moved by the step in device pixels, and the context by the origin.
    EXPECT_EQ(host.scrolls.back(), GrPoint(0, -10));
    EXPECT_EQ(context.GetMarginTop(), 10 - 55 * 2);
    EXPECT_EQ(context.ToTerminalY(10 - 55 * 2), 0);
    // The bars were left alone while the scroll message ran; the paint shows them.
    const int updates = host.scrollBarUpdates;
    editor->UpdateDeferredScrollBars();
    EXPECT_EQ(host.scrollBarUpdates, updates + 1);
    EXPECT_EQ(host.vertical.position, 55);
    editor->OnScrollBar(true, GraphBlockEditor::ScrollAction::ToEnd);
    EXPECT_EQ(editor->GetScrollY(), editor->GetMaxScrollY());
    editor->OnScrollBar(true, GraphBlockEditor::ScrollAction::PageForward);
    EXPECT_EQ(editor->GetScrollY(), editor->GetMaxScrollY());
    editor->OnScrollBar(false, GraphBlockEditor::ScrollAction::Thumb, -40);
    EXPECT_EQ(editor->GetScrollX(), 0);
    editor->ScrollTo(100000, 100000);
    EXPECT_EQ(editor->GetScrollX(), editor->GetMaxScrollX());
    // A drag near the left edge brings the point into view.
    editor->EnsureVisible(3, 0);
    EXPECT_EQ(editor->GetScrollX(), 3);
    EXPECT_EQ(editor->GetScrollY(), 0);
    editor->EnsureVisible(3 + 100 - 1, 48);
    EXPECT_EQ(editor->GetScrollX(), 4);
    EXPECT_EQ(editor->GetScrollY(), 1);
    // Hostile sizes: a view of nothing scrolls by one pixel a line and crashes nothing.
    editor->SetViewSize(0, 0);
    editor->OnScrollBar(false, GraphBlockEditor::ScrollAction::LineForward);
    editor->OnScrollBar(false, GraphBlockEditor::ScrollAction::PageForward);
    EXPECT_LE(editor->GetScrollX(), editor->GetMaxScrollX());
}

TEST_F(GraphEditor, NotifyTellsTheIOViewsOfAGroupMemberByMember)
{
    Open("TAVIRO70_420");
    DGrRectangle& first = AddAtBack<DGrRectangle>(10, 10, 19, 19);
    DGrRectangle& second = AddAtBack<DGrRectangle>(30, 10, 39, 19);
    editor->Select(&first);
    editor->Select(&second);
    editor->Group();
    DGrObject* group = editor->GetFirstSelected();
    host.hints.clear();
    // Without an IO view open nothing goes out.
    editor->Notify(group, GraphBlockEditor::kHintObjectChanged);
    EXPECT_TRUE(host.hints.empty());
    host.referenceViewOpen = true;
    editor->Notify(group, GraphBlockEditor::kHintObjectChanged);
    EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintObjectChanged), std::vector<DBase*>({&second, &first}));
}

TEST_F(GraphEditor, PaintingLeavesTheDraggedObjectsOutAndToleratesEmptyBlocks)
{
    Open("TAVIRO70_420");
    // Nothing to paint, nothing selected, no block: no crash.
    editor->PaintObjects(GrRect(0, 0, width - 1, height - 1), false);
    editor->PaintObjects(GrRect(0, 0, width - 1, height - 1), true);
    GrRect rect;
    EXPECT_FALSE(editor->GetSelectionRect(rect));
    editor->InvalidateTerminalRect(GrRect(5, 5, 5, 5));
    EXPECT_EQ(host.invalidated.back(), GrRect(-5, -5, 15, 15));
    editor->SetBlock(nullptr);
    editor->SelectAll();
    editor->Undo();
    editor->TakeSnapshot();
    EXPECT_FALSE(editor->CanUndo());
    EXPECT_FALSE(editor->ClickSelect(GrPoint(1, 1), false));
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

// A filled rectangle of the colour.
DGrRectangle& Filled(DGraphicBlock& block, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour)
{
    DGrRectangle& rectangle = AddObject<DGrRectangle>(block, x1, y1, x2, y2);
    rectangle.FgColor().SetValue(colour);
    rectangle.Filled().SetValue(true);
    return rectangle;
}

// The view's drawing context paints through its editor: a region painted while a drag runs
// leaves the moved object out, and a render of the block shows it, the drag idle meanwhile.
TEST_F(GraphEditor, TheDrawingContextPaintsThroughTheEditorAndRendersTheWholeBlockDuringADrag)
{
    Open("TAVIRO70_420");
    DGrRectangle& front = Filled(*block, 10, 10, 29, 29, 3);
    Filled(*block, 20, 20, 39, 39, 5);
    HDIB plain = context.RenderRegionToDib(0, 0, width, height, false);
    context.Attach(nullptr, &Project(), block, editor.get());
    HDIB still = context.RenderRegionToDib(0, 0, width, height, false);
    ASSERT_TRUE(plain && still);
    EXPECT_TRUE(DibEqual(plain.get(), still.get()));

    editor->Select(&front);
    editor->SetDragMode(GraphBlockEditor::kDragMove);
    int32_t token = 0;
    ASSERT_TRUE(context.Begin(token, false));
    context.PaintRegion(GrRect(0, 0, width - 1, height - 1), false);
    const ColorScreen& screen = *context.GetScreen();
    EXPECT_EQ(screen.GetPixel(12, 12), screen.GetPixel(300, 200));
    EXPECT_NE(screen.GetPixel(35, 35), screen.GetPixel(300, 200));
    context.End(token, false);

    HDIB during = context.RenderRegionToDib(0, 0, width, height, false);
    ASSERT_TRUE(during);
    EXPECT_TRUE(DibEqual(still.get(), during.get()));
    EXPECT_EQ(editor->GetDragMode(), GraphBlockEditor::kDragMove);
}

// The block's key field labels show in the editor as they show on the block's picture.
TEST_F(GraphEditor, TheEditorPaintsTheKeyFieldLabelsOfItsBlock)
{
    Open("TAVIRO30_420");
    HDIB bare = context.RenderRegionToDib(0, 0, width, height, false);
    DKeyField& keys = block->GetKeyField();
    keys.size.SetValue(1);
    keys.lower[0].SetText("AB");
    HDIB labelled = context.RenderRegionToDib(0, 0, width, height, false);
    context.Attach(nullptr, &Project(), block, editor.get());
    HDIB edited = context.RenderRegionToDib(0, 0, width, height, false);
    ASSERT_TRUE(bare && labelled && edited);
    EXPECT_FALSE(DibEqual(bare.get(), labelled.get()));
    EXPECT_TRUE(DibEqual(labelled.get(), edited.get()));
}

TEST_F(GraphEditor, ObjectsPaintFromTheBackWithTheBackgroundBlockFirstAndDraggedOnesLeftOut)
{
    Open("TAVIRO70_420");
    ASSERT_TRUE(block->preloadBlock.IsSupported());
    DGrRectangle& front = Filled(*block, 10, 10, 29, 29, 3);
    Filled(*block, 20, 20, 39, 39, 5);
    auto* background = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(kBlockNo + 1, true));
    ASSERT_NE(background, nullptr);
    Filled(*background, 100, 100, 119, 119, 9);
    block->preloadBlock.SetValue(true);
    block->preloadBlockNo.SetValue(static_cast<uint32_t>(kBlockNo + 1));
    const GrRect display(0, 0, width - 1, height - 1);
    {
        RasterPaintScope scope(0);
        editor->PaintObjects(display, false);
        const ColorScreen& screen = scope.Screen();
        const uint32_t empty = screen.GetPixel(300, 200);
        EXPECT_NE(screen.GetPixel(12, 12), empty);
        EXPECT_NE(screen.GetPixel(35, 35), empty);
        // The front object is painted last.
        EXPECT_EQ(screen.GetPixel(25, 25), screen.GetPixel(12, 12));
        EXPECT_NE(screen.GetPixel(25, 25), screen.GetPixel(35, 35));
        EXPECT_NE(screen.GetPixel(110, 110), empty);
    }
    // While the front object is moved it stays out of the picture; the background block
    // is shown only while the window shows it.
    host.showBackground = false;
    editor->Select(&front);
    editor->SetDragMode(GraphBlockEditor::kDragMove);
    {
        RasterPaintScope scope(0);
        editor->PaintObjects(display, false);
        const ColorScreen& screen = scope.Screen();
        const uint32_t empty = screen.GetPixel(300, 200);
        EXPECT_EQ(screen.GetPixel(12, 12), empty);
        EXPECT_EQ(screen.GetPixel(25, 25), screen.GetPixel(35, 35));
        EXPECT_EQ(screen.GetPixel(110, 110), empty);
        // The selection alone.
        editor->PaintObjects(display, true);
        EXPECT_NE(screen.GetPixel(12, 12), empty);
    }
    // A background block number that names no block paints the block alone.
    host.showBackground = true;
    editor->SetDragMode(GraphBlockEditor::kDragNone);
    block->preloadBlockNo.SetValue(77);
    RasterPaintScope scope(0);
    editor->PaintObjects(display, false);
    EXPECT_EQ(scope.Screen().GetPixel(110, 110), scope.Screen().GetPixel(300, 200));
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

TEST(CKDObjectIteratorWalks, BothWaysAndAnswersNullPastTheEnds)
{
    DGrRectangle a;
    DGrRectangle b;
    DGrRectangle c;
    const CKDObjectIterator::ObjectList list{&a, &b, &c};
    CKDObjectIterator it(&list);
    EXPECT_EQ(it.Count(), 3);
    EXPECT_EQ(it.Current(), &a);
    EXPECT_EQ(it.First(), &a);
    EXPECT_EQ(it.Next(), &b);
    EXPECT_EQ(it.Next(), &c);
    EXPECT_EQ(it.Next(), nullptr);
    EXPECT_EQ(it.Last(), &c);
    EXPECT_EQ(it.Current(), &b);
    EXPECT_EQ(it.Prev(), &b);
    EXPECT_EQ(it.Prev(), &a);
    EXPECT_EQ(it.Prev(), nullptr);
    const CKDObjectIterator::ObjectList empty;
    EXPECT_FALSE(it.Reset(&empty));
    EXPECT_EQ(it.First(), nullptr);
    EXPECT_EQ(it.Last(), nullptr);
    EXPECT_FALSE(it.Reset(nullptr));
    EXPECT_EQ(it.Count(), -1);
    EXPECT_EQ(it.Next(), nullptr);
}

} // namespace
} // namespace td::test
