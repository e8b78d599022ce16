// Mouse and keyboard editing through the graphic editor's controller on real blocks of
// TAVIRO70_420 and of a two-colour model, its window a recording host: click, Shift-click
// and band selection, moving with and without the grid, resizing by each handle, drawing,
// creation by click through a stand-in sheet launcher, Ctrl copies, Delete, Enter, undo of
// each, and hostile points.

#include "GraphEditorFixture.h"

#include "core/ObjectSheetSeam.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrRectangle.h"
#include "platform/UserPrompt.h"
#include "support/EditorModifiers.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/ObjectEditorSeam.h"

#include <gtest/gtest.h>

#include <optional>

namespace td::test {
namespace {

constexpr int32_t kJumpType = 46;

// What the user does in the sheet a creation or Enter opens: moves the object, applies
// first, and leaves with OK or Cancel. The sheet works on a copy, as the real sheets do, and
// hands the copy to the editor on Apply.
struct SheetUser {
    bool ok = true;
    bool applyFirst = false;
    std::optional<GrPoint> moveTo;
    int opened = 0;
    bool creating = false;
    std::vector<bool> applies;
};
SheetUser g_user;

bool RunStandInSheet(DBase& object, bool creating)
{
    auto& graphic = dynamic_cast<DGrObject&>(object);
    ++g_user.opened;
    g_user.creating = creating;
    std::unique_ptr<DBase> made = object.CreateNew();
    auto& copy = dynamic_cast<DGrObject&>(*made);
    copy.CopyFrom(object);
    copy.SetParent(object.GetParent());
    GrRect before;
    copy.GetRect(before);
    if (g_user.moveTo) {
        copy.SetX(g_user.moveTo->x);
        copy.SetY(g_user.moveTo->y);
    }
    if (g_user.applyFirst) {
        graphic.CopyFrom(copy);
        g_user.applies.push_back(NotifyGraphicObjectChanged(*copy.GetEditor(), before, copy));
    }
    if (g_user.ok)
        graphic.CopyFrom(copy);
    return g_user.ok;
}

// Answers the block-size question as set and everything else with yes.
class SizeAnswer : public UserPrompt {
public:
    Answer Ask(const std::string&, const std::string& caption, Buttons, Icon, Answer) override
    {
        if (caption != "Maximum block size reached")
            return Answer::Yes;
        ++asked;
        return answer;
    }
    Answer answer = Answer::No;
    int asked = 0;
};

class MouseEditing : public GraphEditorTest {
protected:
    void SetUp() override
    {
        GraphEditorTest::SetUp();
        g_user = SheetUser();
        m_previousLauncher = RegisterObjectSheet(kJumpType, &RunStandInSheet);
    }
    void TearDown() override
    {
        RegisterObjectSheet(kJumpType, m_previousLauncher);
        GraphEditorTest::TearDown();
    }

    GrPoint Device(const GrPoint& terminal) const
    {
        GrPoint device;
        context.ToDevicePoint(terminal, device);
        return device;
    }
    void Press(const GrPoint& at, uint32_t mods = kNone) { editor->OnLButtonDown(Device(at), mods); }
    void MoveTo(const GrPoint& at, uint32_t mods = kNone) { editor->OnMouseMove(Device(at), mods); }
    void Release(const GrPoint& at, uint32_t mods = kNone) { editor->OnLButtonUp(Device(at), mods); }
    void Click(const GrPoint& at, uint32_t mods = kNone)
    {
        Press(at, mods);
        Release(at, mods);
    }
    // A drag through a point on the way.
    void Drag(const GrPoint& from, const GrPoint& to, uint32_t mods = kNone)
    {
        Press(from, mods);
        MoveTo(GrPoint((from.x + to.x) / 2, (from.y + to.y) / 2 + 1), mods);
        MoveTo(to, mods);
        Release(to, mods);
    }
    // The block's compiled size set just below the two-colour model's limit, so that any
    // growth asks.
    void FillBlockToItsLimit() { block->SetSizeMember(65535 - (block->GetSize() - block->GetSizeMember())); }

    ObjectSheetLauncher m_previousLauncher;
};

TEST_F(MouseEditing, ClicksAndShiftClicksSelectAndTheBandTakesWhatLiesInside)
{
    Open("TAVIRO70_420");
    DGrRectangle& a = AddAtBack<DGrRectangle>(10, 10, 29, 29);
    DGrRectangle& b = AddAtBack<DGrRectangle>(50, 10, 69, 29);
    DGrRectangle& c = AddAtBack<DGrRectangle>(100, 10, 139, 29);
    Click(GrPoint(15, 15));
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&a}));
    Click(GrPoint(55, 15), kShift);
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&a, &b}));
    // A click on the only object at the point toggles it: the selection empties.
    Click(GrPoint(55, 15));
    EXPECT_TRUE(Selection().empty());
    Click(GrPoint(55, 15));
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&b}));
    Click(GrPoint(300, 200));
    EXPECT_TRUE(Selection().empty());
    // A press on empty space and a drag: a band, which takes the objects wholly inside; b,
    // added last by a click, stays the reference.
    host.frames.clear();
    Drag(GrPoint(5, 5), GrPoint(75, 40));
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&a, &b}));
    EXPECT_FALSE(editor->IsSelected(&c));
    EXPECT_EQ(editor->GetTool(), GraphBlockEditor::kToolPointer);
    // Every band drawn was taken away again.
    EXPECT_EQ(host.frames.size() % 2, 0u);
    ASSERT_FALSE(host.frames.empty());
    EXPECT_EQ(host.frames.back().rect, GrRect(5, 5, 75, 40));
    // Every release frees what the window kept for a drag; a selection change is undone.
    EXPECT_EQ(host.dragReleases, 6);
    editor->Undo();
    EXPECT_TRUE(Selection().empty());
}

TEST_F(MouseEditing, MovesStayOnTheDisplaySnapToTheGridAndLockToAnAxis)
{
    struct Case {
        const char* name;
        uint32_t grid;
        uint32_t mods;
        GrPoint to;
        GrRect expected;
    };
    // A rectangle 20 by 10 at (13, 21), dragged from (20, 25).
    const auto cases = [](int32_t w, int32_t h) {
        return std::vector<Case>{
            {"free", 0, kNone, GrPoint(27, 31), GrRect(20, 27, 39, 36)},
            {"grid: left and top on grid lines", 8, kNone, GrPoint(27, 31), GrRect(16, 24, 35, 33)},
            {"shift locks the larger axis", 0, kShift, GrPoint(40, 28), GrRect(33, 21, 52, 30)},
            {"shift locks the other axis", 0, kShift, GrPoint(22, 60), GrRect(13, 56, 32, 65)},
            {"right edge stops at W - 1", 0, kNone, GrPoint(w + 50, 25), GrRect(w - 20, 21, w - 1, 30)},
            {"right edge with the grid too", 8, kNone, GrPoint(w + 50, 25), GrRect(w - 20, 16, w - 1, 25)},
            {"bottom and left edges", 0, kNone, GrPoint(-40, h + 40), GrRect(0, h - 10, 19, h - 1)},
        };
    };
    Open("TAVIRO70_420");
    for (const Case& c : cases(width, height)) {
        SCOPED_TRACE(c.name);
        GetGridSettings().Reset();
        if (c.grid) {
            ASSERT_TRUE(GetGridSettings().SetBySpacing(true, c.grid, c.grid, false));
        }
        block->RemoveAll();
        editor->ClearSelection();
        DGrRectangle& moved = AddAtBack<DGrRectangle>(13, 21, 32, 30);
        document.modified = false;
        Drag(GrPoint(20, 25), c.to, c.mods);
        EXPECT_EQ(RectOf(*static_cast<DGrObject*>(Objects().front())), c.expected);
        // The picked object ends selected alone.
        EXPECT_EQ(Selection(), std::vector<DGrObject*>({&moved}));
        EXPECT_TRUE(document.modified);
        EXPECT_EQ(host.dragBackgrounds.back(), GraphBlockEditor::kDragMove);
        editor->Undo();
        EXPECT_EQ(RectOf(*static_cast<DGrObject*>(Objects().front())), GrRect(13, 21, 32, 30));
    }
}

TEST_F(MouseEditing, AMovedSelectionMovesAsOneAndStopsAtTheEdge)
{
    Open("TAVIRO70_420");
    DGrRectangle& a = AddAtBack<DGrRectangle>(10, 10, 29, 29);
    DGrRectangle& b = AddAtBack<DGrRectangle>(40, 10, 59, 19);
    editor->Select(&a);
    editor->Select(&b);
    Drag(GrPoint(45, 15), GrPoint(width + 100, 20));
    // The selection's right edge stops on the display's last pixel.
    EXPECT_EQ(RectOf(b), GrRect(width - 20, 15, width - 1, 24));
    EXPECT_EQ(RectOf(a), GrRect(width - 50, 15, width - 31, 34));
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&a, &b}));
    EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintBlockChanged).size(), 2u);
}

TEST_F(MouseEditing, EachHandleResizesItsEdgeOrCornerSnappedToTheGrid)
{
    struct Case {
        int32_t code;
        GrRect snapped;
        GrRect free;
    };
    // The rectangle (10, 10)-(49, 29), each handle dragged by (13, 13); with grid 8 a
    // dragged right or bottom edge lands on the pixel before a grid line.
    const Case cases[] = {
        {DGrObject::kHandleBottomRight, GrRect(10, 10, 63, 39), GrRect(10, 10, 62, 42)},
        {DGrObject::kHandleRight, GrRect(10, 10, 63, 29), GrRect(10, 10, 62, 29)},
        {DGrObject::kHandleBottom, GrRect(10, 10, 49, 39), GrRect(10, 10, 49, 42)},
        {DGrObject::kHandleTopLeft, GrRect(24, 24, 49, 29), GrRect(23, 23, 49, 29)},
        {DGrObject::kHandleTop, GrRect(10, 24, 49, 29), GrRect(10, 23, 49, 29)},
        {DGrObject::kHandleLeft, GrRect(24, 10, 49, 29), GrRect(23, 10, 49, 29)},
        {DGrObject::kHandleTopRight, GrRect(10, 24, 64, 29), GrRect(10, 23, 62, 29)},
        {DGrObject::kHandleBottomLeft, GrRect(24, 10, 49, 40), GrRect(23, 10, 49, 42)},
    };
    Open("TAVIRO70_420");
    for (bool grid : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "handle " << c.code << (grid ? " grid" : " free"));
            GetGridSettings().Reset();
            if (grid) {
                ASSERT_TRUE(GetGridSettings().SetBySpacing(true, 8, 8, false));
            }
            block->RemoveAll();
            editor->ClearSelection();
            DGrRectangle& rectangle = AddAtBack<DGrRectangle>(10, 10, 49, 29);
            editor->Select(&rectangle);
            int32_t code = 0;
            GrPoint handle;
            for (int32_t index = 0; rectangle.GetHandle(index, code, handle) && code != c.code; ++index) {
            }
            ASSERT_EQ(code, c.code);
            // The press lands on the middle of the handle's square.
            const GrRect square = editor->GetHandleRect(code, handle);
            const GrPoint device((square.Left() + square.Right()) / 2, (square.Top() + square.Bottom()) / 2);
            editor->OnLButtonDown(device, kNone);
            EXPECT_EQ(editor->GetDragMode(), GraphBlockEditor::kDragResize);
            editor->OnMouseMove(GrPoint(device.x + 13, device.y + 13), kNone);
            editor->OnLButtonUp(GrPoint(device.x + 13, device.y + 13), kNone);
            EXPECT_EQ(RectOf(rectangle), grid ? c.snapped : c.free);
            EXPECT_EQ(editor->GetDragMode(), GraphBlockEditor::kDragNone);
            editor->Undo();
            EXPECT_EQ(RectOf(*static_cast<DGrObject*>(Objects().front())), GrRect(10, 10, 49, 29));
        }
    }
}

TEST_F(MouseEditing, TheRectangleToolDrawsSnappedCornersAndAClickAloneDrawsNothing)
{
    Open("TAVIRO70_420");
    ASSERT_TRUE(GetGridSettings().SetBySpacing(true, 8, 8, false));
    editor->SetTool(GraphBlockEditor::kToolCreateObject, 55);
    editor->SetFill(1);
    editor->SetFrameStyle(0);
    Drag(GrPoint(13, 13), GrPoint(38, 30));
    ASSERT_EQ(Objects().size(), 1u);
    auto* drawn = dynamic_cast<DGrRectangle*>(Objects().front());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(RectOf(*drawn), GrRect(16, 16, 40, 32));
    EXPECT_TRUE(drawn->IsFilled());
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({drawn}));
    EXPECT_EQ(editor->GetTool(), GraphBlockEditor::kToolPointer);
    EXPECT_TRUE(document.modified);
    EXPECT_EQ(host.dragBackgrounds.back(), GraphBlockEditor::kDragDraw);
    editor->Undo();
    EXPECT_TRUE(Objects().empty());

    // Press and release with no move: nothing is made and no undo step stays.
    const int steps = editor->GetUndoCount();
    editor->SetTool(GraphBlockEditor::kToolCreateObject, 55);
    Click(GrPoint(100, 100));
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(editor->GetUndoCount(), steps);
    EXPECT_EQ(editor->GetTool(), GraphBlockEditor::kToolPointer);
}

TEST_F(MouseEditing, ClickCreationFollowsTheSheet)
{
    struct Case {
        const char* name;
        bool ok;
        bool applyFirst;
        bool refuseMemory;
        bool kept;
    };
    const Case cases[] = {
        {"OK inserts it at the head, selected", true, false, false, true},
        {"Cancel deletes it", false, false, false, false},
        {"Apply then Cancel keeps it", false, true, false, true},
        {"Apply then OK places it once", true, true, false, true},
        {"a refused block size deletes it", true, false, true, false},
        {"a refused Apply leaves it out, and refused again at OK it goes", true, true, true, false},
    };
    // The two-colour model's blocks have a size limit to refuse.
    Open("ZEV90_110");
    SizeAnswer prompt;
    UserPromptScope scope(prompt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        block->RemoveAll();
        block->ComputeSize();
        editor->ClearSelection();
        DGrRectangle& other = AddAtBack<DGrRectangle>(100, 10, 119, 19);
        editor->Select(&other);
        if (c.refuseMemory)
            FillBlockToItsLimit();
        g_user = SheetUser();
        g_user.ok = c.ok;
        g_user.applyFirst = c.applyFirst;
        host.hints.clear();
        editor->SetTool(GraphBlockEditor::kToolCreateObject, kJumpType);
        Click(GrPoint(20, 30));
        EXPECT_EQ(g_user.opened, 1);
        EXPECT_TRUE(g_user.creating);
        EXPECT_EQ(g_user.applies, std::vector<bool>(c.applyFirst ? 1 : 0, !c.refuseMemory));
        const std::vector<DBase*> objects = Objects();
        ASSERT_EQ(objects.size(), c.kept ? 2u : 1u);
        EXPECT_EQ(objects.back(), &other);
        EXPECT_EQ(editor->GetTool(), GraphBlockEditor::kToolPointer);
        EXPECT_FALSE(editor->IsButtonDown());
        if (!c.kept)
            continue;
        auto* jump = dynamic_cast<DGrJump*>(objects.front());
        ASSERT_NE(jump, nullptr);
        EXPECT_EQ(jump->GetX(), 20);
        EXPECT_EQ(jump->GetY(), 30);
        EXPECT_EQ(jump->GetParent(), block);
        if (c.ok) {
            EXPECT_EQ(Selection(), std::vector<DGrObject*>({jump}));
        }
    }
    EXPECT_EQ(prompt.asked, 3);
}

TEST_F(MouseEditing, ControlDragCopiesAndARefusedSizeCopiesNothing)
{
    Open("ZEV90_110");
    SizeAnswer prompt;
    UserPromptScope scope(prompt);
    DGrRectangle& a = AddAtBack<DGrRectangle>(10, 10, 29, 29);
    AddAtBack<DGrRectangle>(40, 10, 59, 19);
    block->ComputeSize();
    // An unselected object: it alone is copied and moved.
    Drag(GrPoint(15, 15), GrPoint(15, 55), kControl);
    ASSERT_EQ(Objects().size(), 3u);
    auto* copy = static_cast<DGrObject*>(Objects().front());
    EXPECT_EQ(RectOf(*copy), GrRect(10, 50, 29, 69));
    EXPECT_EQ(RectOf(a), GrRect(10, 10, 29, 29));
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({copy}));
    editor->Undo();
    ASSERT_EQ(Objects().size(), 2u);

    // A selected object: the whole selection is copied and the copies are moved.
    DGrObject* first = static_cast<DGrObject*>(Objects()[0]);
    DGrObject* second = static_cast<DGrObject*>(Objects()[1]);
    editor->ClearSelection();
    editor->Select(first);
    editor->Select(second);
    Drag(GrPoint(15, 15), GrPoint(15, 65), kControl);
    ASSERT_EQ(Objects().size(), 4u);
    EXPECT_EQ(RectOf(*first), GrRect(10, 10, 29, 29));
    ASSERT_EQ(editor->GetSelectionCount(), 2);
    for (DGrObject* moved : Selection())
        EXPECT_EQ(RectOf(*moved).Top(), 60);
    editor->Undo();
    ASSERT_EQ(Objects().size(), 2u);

    // Refused: nothing is copied, nothing moves and the press ends at once.
    first = static_cast<DGrObject*>(Objects()[0]);
    second = static_cast<DGrObject*>(Objects()[1]);
    editor->ClearSelection();
    editor->Select(first);
    editor->Select(second);
    FillBlockToItsLimit();
    Drag(GrPoint(15, 15), GrPoint(15, 115), kControl);
    EXPECT_EQ(Objects().size(), 2u);
    EXPECT_EQ(RectOf(*first), GrRect(10, 10, 29, 29));
    EXPECT_FALSE(editor->IsButtonDown());
    EXPECT_EQ(prompt.asked, 1);
}

TEST_F(MouseEditing, DeleteRemovesTheSelectionButNotTheSystemMonitorsObjects)
{
    Open("TAVIRO70_420");
    AddAtBack<DGrRectangle>(10, 10, 29, 29);
    AddAtBack<DGrRectangle>(40, 10, 59, 19);
    editor->SelectAll();
    host.referenceViewOpen = true;
    editor->OnDelete();
    EXPECT_TRUE(Objects().empty());
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintObjectRemoved).size(), 2u);
    EXPECT_TRUE(document.modified);
    editor->Undo();
    EXPECT_EQ(Objects().size(), 2u);

    // The system-monitor block's objects only leave the selection.
    const int32_t systemNo = GetCurrentTerminal()->GetSystemBlockNo2();
    ASSERT_GT(systemNo, 0);
    DBlock* found = GetBlockContainer()->FindBlock(systemNo);
    auto* system = dynamic_cast<DGraphicBlock*>(found ? found : GetBlockContainer()->CreateBlock(systemNo, true));
    ASSERT_NE(system, nullptr);
    DGrRectangle& fixed = AddObject<DGrRectangle>(*system, 10, 10, 29, 29);
    const int32_t count = system->GetCount();
    editor->SetBlock(system);
    editor->ClearSelection();
    editor->Select(&fixed);
    editor->OnDelete();
    EXPECT_EQ(system->GetCount(), count);
    EXPECT_TRUE(Selection().empty());
    // Nothing changed: no undo step for it.
    EXPECT_EQ(editor->GetUndoCount(), 0);
    // Nor does it take a paste.
    EXPECT_EQ(editor->Paste(), 0);
}

TEST_F(MouseEditing, EnterOpensTheSheetAndItsApplyMovesTheObject)
{
    Open("TAVIRO70_420");
    DGrJump& jump = AddAtBack<DGrJump>(10, 10, 49, 29);
    const GrRect opened = RectOf(jump);
    editor->Select(&jump);
    g_user.applyFirst = true;
    g_user.ok = false;
    g_user.moveTo = GrPoint(60, 70);
    host.invalidated.clear();
    editor->OnEnter();
    EXPECT_EQ(g_user.opened, 1);
    EXPECT_FALSE(g_user.creating);
    EXPECT_EQ(g_user.applies, std::vector<bool>({true}));
    // Apply moved the object itself; the old and the new place are repainted.
    EXPECT_EQ(jump.GetX(), 60);
    EXPECT_EQ(jump.GetY(), 70);
    EXPECT_EQ(jump.GetEditor(), editor.get());
    GrRect oldDevice;
    context.ToDeviceRect(opened, oldDevice);
    EXPECT_NE(std::find(host.invalidated.begin(), host.invalidated.end(),
                        GrRect(oldDevice.Left() - 10, oldDevice.Top() - 10, oldDevice.Right() + 10,
                               oldDevice.Bottom() + 10)),
              host.invalidated.end());
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_TRUE(document.modified);
    EXPECT_FALSE(editor->IsButtonDown());

    // OK after a change selects it; Cancel without Apply keeps no undo step.
    g_user = SheetUser();
    g_user.moveTo = GrPoint(5, 6);
    editor->OnEnter();
    EXPECT_EQ(jump.GetX(), 5);
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({&jump}));
    const int steps = editor->GetUndoCount();
    g_user = SheetUser();
    g_user.ok = false;
    editor->OnEnter();
    EXPECT_EQ(editor->GetUndoCount(), steps);
    // A double click where nothing lies opens nothing.
    editor->OnLButtonDblClk(Device(GrPoint(300, 200)));
    EXPECT_EQ(g_user.opened, 1);
}

TEST_F(MouseEditing, HostilePointsAndEmptyDragsCrashNothing)
{
    Open("TAVIRO70_420");
    DGrRectangle& rectangle = AddAtBack<DGrRectangle>(10, 10, 29, 29);
    const GrPoint far[] = {
        GrPoint(-100000, -100000), GrPoint(100000, 100000), GrPoint(INT32_MAX / 2, -5),
        GrPoint(INT32_MIN / 2, INT32_MAX / 2), GrPoint(-1, height),
    };
    // At the largest zoom with margins, where device points are furthest from terminal ones.
    context.SetZoom(16, 16);
    editor->SetMargins(10, 10, 10, 10);
    for (int32_t tool : {GraphBlockEditor::kToolPointer, GraphBlockEditor::kToolBlockSelect,
                         GraphBlockEditor::kToolCreateSymbol, GraphBlockEditor::kToolCreateObject}) {
        for (const GrPoint& point : far) {
            editor->SetTool(tool, 55);
            editor->OnLButtonDown(point, kNone);
            editor->OnMouseMove(point, kShift);
            editor->OnMouseMove(GrPoint(point.y, point.x), kControl);
            editor->OnLButtonUp(point, kNone);
            editor->OnLButtonDblClk(point);
            EXPECT_FALSE(editor->IsButtonDown());
        }
        // A drag of no size.
        editor->SetTool(tool, 55);
        Drag(GrPoint(15, 15), GrPoint(15, 15));
    }
    // Releases and moves without a press, and keys with nothing selected.
    editor->ClearSelection();
    editor->OnLButtonUp(GrPoint(5, 5), kNone);
    editor->OnMouseMove(GrPoint(7, 7), kNone);
    editor->OnDelete();
    editor->OnEnter();
    // The object was never hit, and what the drawing tool made lies on the display.
    EXPECT_EQ(RectOf(rectangle), GrRect(10, 10, 29, 29));
    for (DBase* object : Objects()) {
        const GrRect rect = RectOf(*static_cast<DGrObject*>(object));
        EXPECT_GE(rect.Left(), 0);
        EXPECT_GE(rect.Top(), 0);
        EXPECT_LT(rect.Right(), width);
        EXPECT_LT(rect.Bottom(), height);
    }
}

} // namespace
} // namespace td::test
