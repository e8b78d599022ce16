// The graphic editor's clipboard through the real system clipboard under the private object
// format: a paste onto the place it was copied from shifts by 3 pixels (back at the display's
// edges), a paste elsewhere keeps its place, Cut removes what it copied, and a paste into a
// project on another model converts the objects and merges the symbols they use by name.

#include "GraphEditorFixture.h"

#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "platform/UserPrompt.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Fills a block with objects, runs the editor's Copy, Cut and Paste, and compares the block, the
// selection and the undo steps afterwards. The recording host really writes the copied block to
// the clipboard and reads it back, so the clipboard is state shared between tests and has to be
// emptied before each one. Open must come before anything that touches the block, the editor or
// the symbol container. That container belongs to the current project, so symbols land in
// whichever project was opened last.
class ClipboardEditing : public GraphEditorTest {
protected:
    void SetUp() override
    {
        GraphEditorTest::SetUp();
        RegisterObjectClipboardFormat("3.1", "3.1.7.2");
        // The clipboard outlives a test, so content left by an earlier one could otherwise be
        // pasted here.
        QGuiApplication::clipboard()->clear();
    }

    // Adds a square bitmap of size by size pixels. Tests compare against the returned pointer,
    // since the local symbol ends with this call.
    static DSymbol* AddSymbol(const std::string& name, int32_t size)
    {
        DSymbol symbol;
        symbol.name.SetText(name);
        EXPECT_TRUE(symbol.AllocBitmap(size, size));
        return GetSymbolContainer()->AddSymbol(symbol);
    }
};

TEST_F(ClipboardEditing, APasteOntoItsOriginShiftsByThreeAndBackAtTheEdges)
{
    Open("TAVIRO70_420");
    struct Case {
        const char* name;
        GrRect copied;
        GrRect pasted;
    };
    // Built after Open, which sets width and height. Each axis picks its direction by itself: in
    // the second case the right edge width - 1 would move to width + 2, past the display, so x
    // goes back by 3 instead. An object from 0 to width - 1 has room on neither side and keeps its
    // x, while y still moves from 10 to 13.
    const Case cases[] = {
        {"right and down", GrRect(10, 10, 29, 29), GrRect(13, 13, 32, 32)},
        {"left and up at the far edges", GrRect(width - 20, height - 10, width - 1, height - 1),
         GrRect(width - 23, height - 13, width - 4, height - 4)},
        {"right and up", GrRect(0, height - 10, 19, height - 1), GrRect(3, height - 13, 22, height - 4)},
        {"not across a display-wide object", GrRect(0, 10, width - 1, 19), GrRect(0, 13, width - 1, 22)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        block->RemoveAll();
        editor->ClearSelection();
        DGrRectangle& original = AddAtBack<DGrRectangle>(c.copied.Left(), c.copied.Top(), c.copied.Right(),
                                                         c.copied.Bottom());
        editor->Select(&original);
        ASSERT_EQ(editor->Copy(), 1);
        // Reset after the copy, so the mark checked below can only come from Paste.
        document.modified = false;
        ASSERT_EQ(editor->Paste(), 1);
        const std::vector<DBase*> objects = Objects();
        ASSERT_EQ(objects.size(), 2u);
        // Objects run from front to back, so the pasted one has gone in front of its original.
        EXPECT_EQ(objects.back(), &original);
        auto* pasted = static_cast<DGrObject*>(objects.front());
        EXPECT_EQ(RectOf(*pasted), c.pasted);
        EXPECT_EQ(Selection(), std::vector<DGrObject*>({pasted}));
        EXPECT_TRUE(document.modified);
        // Only the count is checked afterwards, because undo puts back objects of its own and the
        // earlier references no longer count.
        editor->Undo();
        EXPECT_EQ(Objects().size(), 1u);
    }
}

TEST_F(ClipboardEditing, APasteIntoAnotherBlockKeepsThePlaceAndTheOrderAndCutRemoves)
{
    Open("TAVIRO70_420");
    DGrRectangle& front = AddAtBack<DGrRectangle>(10, 10, 29, 29);
    DGrRectangle& back = AddAtBack<DGrRectangle>(20, 20, 49, 39);
    AddAtBack<DGrRectangle>(100, 100, 119, 119);
    // Selected in the reverse of their block order, so the order checked after the paste must come
    // from the block.
    editor->Select(&back);
    editor->Select(&front);
    host.hints.clear();
    // The result is 1 although two objects are cut: it tells success, not a count.
    ASSERT_EQ(editor->Cut(), 1);
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_TRUE(Selection().empty());

    auto* other = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(kBlockNo + 1, true));
    ASSERT_NE(other, nullptr);
    editor->SetBlock(other);
    host.referenceViewOpen = true;
    ASSERT_EQ(editor->Paste(), 1);
    // Objects() still walks the fixture's first block, so the new block is walked here.
    std::vector<DBase*> pasted;
    DContainer::Position at;
    for (DBase* child = other->GetFirst(at); child; child = other->GetNext(at))
        pasted.push_back(child);
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(RectOf(*static_cast<DGrObject*>(pasted[0])), GrRect(10, 10, 29, 29));
    EXPECT_EQ(RectOf(*static_cast<DGrObject*>(pasted[1])), GrRect(20, 20, 49, 39));
    EXPECT_EQ(editor->GetSelectionCount(), 2);
    EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintObjectAdded).size(), 2u);
    // An empty clipboard pastes nothing and keeps no undo step.
    QGuiApplication::clipboard()->clear();
    const int steps = editor->GetUndoCount();
    EXPECT_EQ(editor->Paste(), 0);
    EXPECT_EQ(editor->GetUndoCount(), steps);
    // Nothing selected: nothing to copy.
    editor->ClearSelection();
    EXPECT_EQ(editor->Copy(), 0);
    EXPECT_EQ(editor->Cut(), 0);
}

TEST_F(ClipboardEditing, APasteIntoAProjectOnAnotherModelConvertsAndMergesSymbolsByName)
{
    Open("TAVIRO70_420");
    AddSymbol("PUMP", 4);
    AddSymbol("VALVE", 4);
    DGrStaticSymbol& pump = AddAtBack<DGrStaticSymbol>(10, 10, 13, 13);
    pump.Symbol().SetText("PUMP");
    DGrStaticSymbol& valve = AddAtBack<DGrStaticSymbol>(20, 10, 23, 13);
    valve.Symbol().SetText("VALVE");
    DGrRectangle& rectangle = AddAtBack<DGrRectangle>(30, 10, 49, 29);
    // A raised frame, which the two-colour model has not.
    rectangle.Frame().SetValue(1);
    editor->SelectAll();
    ASSERT_EQ(editor->Copy(), 1);

    // The other project lacks PUMP and has a VALVE of its own.
    PopulatedProject other("ZEV90_110", false);
    ASSERT_EQ(GetCurrentTerminal()->GetDisplay()->GetColorCount(), 2);
    // A different size from the copied 4 by 4 VALVE, which must not replace it.
    DSymbol* ownValve = AddSymbol("VALVE", 2);
    ASSERT_EQ(GetSymbolContainer()->FindSymbol("PUMP"), nullptr);
    auto* target = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(kBlockNo, true));
    ASSERT_NE(target, nullptr);
    ScriptedUserPrompt prompt;
    UserPromptScope scope(prompt);
    TerminalDrawContext otherContext;
    otherContext.SetZoom(1, 1);
    otherContext.SetMargins(0, 0, 0, 0);
    otherContext.Attach(nullptr, &other.Project(), target, nullptr);
    RecordingHost otherHost;
    {
        GraphBlockEditor otherEditor(otherHost, otherContext);
        ASSERT_EQ(otherEditor.Paste(), 1);
        EXPECT_TRUE(prompt.Asked().empty());
        EXPECT_EQ(target->GetCount(), 3);
        EXPECT_EQ(otherEditor.GetSelectionCount(), 3);
    }
    DSymbol* pumpAdded = GetSymbolContainer()->FindSymbol("PUMP");
    ASSERT_NE(pumpAdded, nullptr);
    EXPECT_EQ(GetSymbolContainer()->FindSymbol("VALVE"), ownValve);
    // PUMP alone is announced, as VALVE was already there.
    EXPECT_EQ(otherHost.HintObjects(5), std::vector<DBase*>({pumpAdded}));
    // The block keeps no symbols, and the rectangle lost the frame the model has not.
    DContainer::Position at;
    for (DBase* child = target->GetFirst(at); child; child = target->GetNext(at)) {
        EXPECT_EQ(dynamic_cast<DSymbol*>(child), nullptr);
        if (auto* pasted = dynamic_cast<DGrRectangle*>(child)) {
            EXPECT_EQ(pasted->Frame().GetValue(), 0);
        }
    }
}

} // namespace
} // namespace td::test
