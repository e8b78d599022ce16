// The editing engine of text blocks on real blocks of real terminal models, its window a
// recording host: movement and its limits, selections, typing and deleting, the limits on
// dynamic objects and the block-size question, object creation through a sheet, copying
// and pasting through the object format, scrolling and painting.

#include "core/ObjectSheetSeam.h"
#include "core/ProjectLimitsSeam.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/text/DTxAnaBar.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "platform/UserPrompt.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/ZevModels.h"
#include "ui/dialogs/ObjectEditorSeam.h"
#include "ui/text/TextBlockCursor.h"
#include "ui/text/TextEditorHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Records what the engine asks of its window; the drawn cells land in a character grid.
class RecordingHost : public TextEditorHost {
public:
    void DrawText(int32_t row, int32_t column, const std::string& text, bool selected) override
    {
        for (size_t i = 0; i < text.size(); ++i) {
            cells[{row, column + static_cast<int32_t>(i)}] = text[i];
            if (selected)
                selectedCells.push_back({row, column + static_cast<int32_t>(i)});
        }
    }
    void InvalidateCells(int32_t top, int32_t, int32_t bottom, int32_t) override
    {
        invalidated.push_back({top, bottom});
    }
    void ScrollCells(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override { ++scrolls; }
    void UpdateWindow() override {}
    void HideCaret() override { ++caretHidden; }
    void ShowCaret() override { --caretHidden; }
    void PlaceCaret(int32_t row, int32_t column) override { caret = {row, column}; }
    void RebuildCaret(bool overwrite) override { caretOverwrite = overwrite; }
    void DrawGuideLines() override { ++guideDrawings; }
    void UpdateScrollBars(const ScrollBar& h, const ScrollBar& v) override
    {
        horizontal = h;
        vertical = v;
    }
    bool IsFrontShown() override { return false; }
    bool StoreClipboardObjects(const std::string& bytes) override
    {
        clipboard = bytes;
        return true;
    }
    std::string GetClipboardObjects() override { return clipboard; }
    bool IsReferenceViewOpen() override { return referenceViewOpen; }
    void SendHint(int32_t hint, DBase*) override { hints.push_back(hint); }

    std::string Row(int32_t row, int32_t columns)
    {
        std::string text;
        for (int32_t c = 0; c < columns; ++c) {
            auto it = cells.find({row, c});
            text += it == cells.end() ? '.' : it->second;
        }
        return text;
    }

    std::map<std::pair<int32_t, int32_t>, char> cells;
    std::vector<std::pair<int32_t, int32_t>> selectedCells;
    std::vector<std::pair<int32_t, int32_t>> invalidated;
    std::pair<int32_t, int32_t> caret {-1, -1};
    ScrollBar horizontal;
    ScrollBar vertical;
    std::string clipboard;
    bool caretOverwrite = false;
    bool referenceViewOpen = false;
    int caretHidden = 0;
    int guideDrawings = 0;
    int scrolls = 0;
    std::vector<int32_t> hints;
};

// A block on a current project of a model, edited by an engine on a recording host.
template <class Model>
class Editing : public ProjectWithTerminal {
public:
    explicit Editing(int32_t width) : ProjectWithTerminal(std::make_unique<Model>()), cursor(host)
    {
        block.blockWidth.SetValue(static_cast<uint32_t>(width));
        cursor.SetBlock(&block);
        cursor.SetAreaSize(10, 30);
    }

    // The block's characters, rows cut at the given width, '#' and '-' for dynamic cells.
    std::string Text(int32_t rows = 1, int32_t columns = 20)
    {
        host.cells.clear();
        cursor.PaintCells(0, 0, rows - 1, columns - 1);
        std::string text;
        for (int32_t r = 0; r < rows; ++r)
            text += (r ? "|" : "") + host.Row(r, columns);
        std::replace(text.begin(), text.end(), ' ', '.');
        return text;
    }
    void Type(const std::string& text)
    {
        for (char c : text)
            cursor.TypeChar(c);
    }

    RecordingHost host;
    DTextBlock block;
    TextBlockCursor cursor;
};

using FixedModel = Editing<ZEV90_110>;
using LimitedModel = Editing<ZEVQ50_100>;

std::pair<int32_t, int32_t> At(const TextBlockCursor& cursor)
{
    return {cursor.GetRow(), cursor.GetColumn()};
}

TEST(TextBlockCursorMoves, StopAtTheBlockEdgesAndWrapFixedRows)
{
    FixedModel editing(20);
    TextBlockCursor& cursor = editing.cursor;
    // Up from row 0 and left from (0, 0) stay put.
    cursor.MoveUp(false);
    cursor.MoveLeft(false);
    EXPECT_EQ(At(cursor), std::make_pair(0, 0));
    // Right from the last column of a row of 20 goes to the next row's first cell.
    cursor.MoveTo(0, 19, false);
    cursor.MoveRight(false);
    EXPECT_EQ(At(cursor), std::make_pair(1, 0));
    cursor.MoveLeft(false);
    EXPECT_EQ(At(cursor), std::make_pair(0, 19));
    EXPECT_EQ(editing.host.caret, std::make_pair(0, 19));
    // A column beyond the row wraps too; a negative cell is clamped to 0.
    cursor.MoveTo(2, 25, false);
    EXPECT_EQ(At(cursor), std::make_pair(3, 0));
    cursor.MoveTo(-4, -2, false);
    EXPECT_EQ(At(cursor), std::make_pair(0, 0));
    // Home, End and the end of the block follow the content.
    editing.Type("HELLO");
    cursor.Home(false);
    EXPECT_EQ(At(cursor), std::make_pair(0, 0));
    cursor.End(false);
    EXPECT_EQ(At(cursor), std::make_pair(0, 5));
    cursor.Top(false);
    cursor.EndOfBlock(false);
    EXPECT_EQ(At(cursor), std::make_pair(0, 5));
    // Rows stop at the model's last row.
    cursor.MoveTo(cursor.GetMaxRow() + 50, 0, false);
    EXPECT_EQ(cursor.GetRow(), cursor.GetMaxRow());
    cursor.MoveDown(false);
    EXPECT_EQ(cursor.GetRow(), cursor.GetMaxRow());
}

TEST(TextBlockCursorEdits, TypingInsertingOverwritingAndDeletingChangeTheBlock)
{
    FixedModel editing(20);
    TextBlockCursor& cursor = editing.cursor;
    editing.Type("ABCD");
    EXPECT_EQ(editing.Text(), "ABCD................");
    EXPECT_TRUE(editing.block.IsModified());
    EXPECT_EQ(At(cursor), std::make_pair(0, 4));
    // Insert mode pushes the rest on.
    cursor.MoveTo(0, 1, false);
    cursor.TypeChar('x');
    EXPECT_EQ(editing.Text(), "AxBCD...............");
    // Overwrite mode replaces the cell.
    cursor.ToggleOverwrite();
    EXPECT_TRUE(editing.host.caretOverwrite);
    cursor.TypeChar('y');
    EXPECT_EQ(editing.Text(), "AxyCD...............");
    cursor.ToggleOverwrite();
    // Delete takes the cell under the cursor, Backspace the one before it.
    cursor.MoveTo(0, 0, false);
    cursor.DeleteAtCursor();
    EXPECT_EQ(editing.Text(), "xyCD................");
    cursor.MoveTo(0, 2, false);
    cursor.Backspace();
    EXPECT_EQ(editing.Text(), "xCD.................");
    EXPECT_EQ(At(cursor), std::make_pair(0, 1));
    // Backspace at (0, 0) does nothing.
    cursor.Top(false);
    cursor.Backspace();
    EXPECT_EQ(editing.Text(), "xCD.................");
    // Typing runs on into the next fixed row.
    cursor.MoveTo(0, 19, false);
    editing.Type("PQ");
    EXPECT_EQ(editing.Text(2), "xCD................P|Q...................");
}

TEST(TextBlockCursorSelection, ShiftMovesAndDragsSelectUpToTheEndOfTheBlock)
{
    FixedModel editing(20);
    TextBlockCursor& cursor = editing.cursor;
    editing.Type("ABCDEF");
    cursor.MoveTo(0, 1, false);
    cursor.MoveRight(true);
    cursor.MoveRight(true);
    ASSERT_TRUE(cursor.HasSelection());
    EXPECT_EQ(cursor.GetSelectionStart().col, 1);
    EXPECT_EQ(cursor.GetSelectionEnd().col, 3);
    // Painting inverts exactly the selected cells.
    editing.host.selectedCells.clear();
    editing.Text();
    EXPECT_EQ(editing.host.selectedCells, (std::vector<std::pair<int32_t, int32_t>> {{0, 1}, {0, 2}}));
    // Back to the anchor: no selection.
    cursor.MoveLeft(true);
    cursor.MoveLeft(true);
    EXPECT_FALSE(cursor.HasSelection());
    // A Shift-click after the end of the block selects up to its end only.
    cursor.OnMouseDown(0, 2, false);
    cursor.OnMouseUp(0, 2);
    cursor.OnMouseDown(3, 10, true);
    cursor.OnMouseUp(3, 10);
    ASSERT_TRUE(cursor.HasSelection());
    EXPECT_EQ(cursor.GetSelectionEnd().row, 0);
    EXPECT_EQ(cursor.GetSelectionEnd().col, 6);
    // A drag selects from the press to the release; typing replaces the selection.
    cursor.OnMouseDown(0, 0, false);
    cursor.OnMouseMove(0, 2);
    EXPECT_TRUE(cursor.IsDragging());
    cursor.OnMouseUp(0, 3);
    EXPECT_FALSE(cursor.IsDragging());
    cursor.TypeChar('z');
    EXPECT_EQ(editing.Text(), "zDEF................");
    EXPECT_FALSE(cursor.HasSelection());
}

TEST(TextBlockCursorSelection, DeletingAndCopyingTakeDynamicObjectsWhole)
{
    FixedModel editing(20);
    TextBlockCursor& cursor = editing.cursor;
    editing.Type("AB");
    auto* bar = new DTxAnaBar(0, 2);
    bar->positions.SetValue(4);
    int32_t row = 0;
    int32_t column = 2;
    ASSERT_TRUE(editing.block.InsertObjectAt(row, column, bar));
    cursor.MoveTo(0, 6, false);
    editing.Type("CD");
    EXPECT_EQ(editing.Text(), "AB#---CD............");
    // A selection from inside the bar to "C" copies and deletes the bar whole.
    cursor.MoveTo(0, 4, false);
    cursor.MoveTo(0, 7, true);
    std::unique_ptr<DTextBlock> copy = cursor.CopySelection();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->CountDynamicObjects(), 1);
    EXPECT_TRUE(cursor.Copy());
    EXPECT_FALSE(editing.host.clipboard.empty());
    cursor.DeleteAtCursor();
    EXPECT_EQ(editing.Text(), "ABD.................");
    EXPECT_EQ(At(cursor), std::make_pair(0, 2));
    // The copied objects paste back at the cursor.
    cursor.PasteObjects();
    EXPECT_EQ(editing.Text(), "AB#---CD............");
    EXPECT_EQ(At(cursor), std::make_pair(0, 7));
}

TEST(TextBlockCursorLimits, DynamicObjectsBeyondTheModelsLimitAreRefused)
{
    LimitedModel editing(20);
    ScriptedUserPrompt prompt;
    UserPromptScope scope(prompt);
    const ObjectSheetLauncher previous = RegisterObjectSheet(DTxAnaBar::kTypeId, [](DBase& object, bool) {
        static_cast<DTxAnaBar&>(object).positions.SetValue(2);
        return true;
    });
    TextBlockCursor& cursor = editing.cursor;
    ASSERT_EQ(cursor.GetMaxDynamicObjects(), 4);
    for (int i = 0; i < 4; ++i) {
        cursor.MoveTo(0, i * 4, false);
        cursor.CreateObject(DTxAnaBar::kTypeId);
    }
    ASSERT_EQ(editing.block.CountDynamicObjects(), 4);
    EXPECT_TRUE(prompt.Asked().empty());
    EXPECT_EQ(editing.Text(), "#-..#-..#-..#-......");
    // The fifth is refused with the message.
    cursor.MoveTo(1, 0, false);
    cursor.CreateObject(DTxAnaBar::kTypeId);
    EXPECT_EQ(editing.block.CountDynamicObjects(), 4);
    ASSERT_EQ(prompt.Asked().size(), 1u);
    EXPECT_EQ(prompt.Asked()[0].text, "This operation would lead to too many dynamic objects in the block");
    // Pasting two objects into a block holding three is refused the same way.
    cursor.MoveTo(0, 0, false);
    cursor.DeleteAtCursor();
    ASSERT_EQ(editing.block.CountDynamicObjects(), 3);
    DTextBlock two;
    two.blockWidth.SetValue(20);
    two.AddTail(new DTxAnaBar(0, 0));
    two.AddTail(new DTxAnaBar(0, 5));
    prompt.ClearAsked();
    cursor.InsertBlock(two);
    EXPECT_EQ(editing.block.CountDynamicObjects(), 3);
    ASSERT_EQ(prompt.Asked().size(), 1u);
    EXPECT_EQ(prompt.Asked()[0].text, "This operation would lead to too many dynamic objects in the block");
    RegisterObjectSheet(DTxAnaBar::kTypeId, previous);
}

bool g_sizeWarningsOff = false;

// Says yes to every question but the block-size question, which it answers as set, and
// keeps the text of that one.
class BlockSizeAnswers : public UserPrompt {
public:
    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon, Answer) override
    {
        if (caption != "Maximum block size reached")
            return Answer::Yes;
        questions.push_back(text);
        EXPECT_EQ(buttons, Buttons::YesNo);
        return answer;
    }
    Answer answer = Answer::No;
    std::vector<std::string> questions;
};

TEST(TextBlockCursorLimits, ABlockGrowingPastItsSizeAsksFirst)
{
    // A model whose text blocks take at most 10000 bytes, and a block 300 bytes short of it.
    Editing<ZEVQ200_100> editing(0);
    TextBlockCursor& cursor = editing.cursor;
    ASSERT_EQ(cursor.GetMaxBlockSize(), 10000);
    for (int32_t row = 0; row < 46; ++row)
        ASSERT_TRUE(editing.block.AddTail(new DTxStaticString(std::string(row < 45 ? 100 : 20, 'r'), row, 0)));
    editing.block.ComputeSize();
    ASSERT_LT(editing.block.GetSize(), 10000);
    BlockSizeAnswers prompt;
    UserPromptScope scope(prompt);
    EXPECT_FALSE(cursor.CheckBlockMemory(12000));
    ASSERT_EQ(prompt.questions.size(), 1u);
    const int32_t size = editing.block.GetSize();
    EXPECT_EQ(prompt.questions[0], "You are about to add 12 kbytes to the block This would make the block size " +
                                       std::to_string((size + 12000 + 1023) / 1024) +
                                       " kbytes. Maximum text block size in this terminal is 10000 . Add the bytes?");
    prompt.answer = UserPrompt::Answer::Yes;
    EXPECT_TRUE(cursor.CheckBlockMemory(12000));
    // Typing over a character with one of the same size asks nothing, even at the limit.
    prompt.answer = UserPrompt::Answer::No;
    prompt.questions.clear();
    cursor.MoveTo(0, 3, false);
    cursor.ToggleOverwrite();
    cursor.TypeChar('Z');
    EXPECT_TRUE(prompt.questions.empty());
    EXPECT_EQ(editing.block.GetSize(), size);
    EXPECT_EQ(editing.Text(1, 6), "rrrZrr");
    // With the size warnings off nothing is asked at all.
    g_sizeWarningsOff = true;
    const WithoutQuestionsAnswer before = SetMainFrameWithoutQuestions([] { return g_sizeWarningsOff; });
    EXPECT_TRUE(cursor.CheckBlockMemory(12000));
    EXPECT_TRUE(prompt.questions.empty());
    SetMainFrameWithoutQuestions(before);
}

// A sheet a test drives: OK, Cancel, or Apply (the change told to the editor) then Cancel.
enum class SheetAnswer { Ok, Cancel, ApplyThenCancel };

TEST(TextBlockCursorCreation, TheSheetsAnswerDecidesWhetherTheObjectStays)
{
    struct Case {
        SheetAnswer answer;
        int32_t objects;
        std::string text;
    };
    for (const Case& c : {Case {SheetAnswer::Ok, 1, "AB#--CD............."},
                          Case {SheetAnswer::Cancel, 0, "ABCD................"},
                          Case {SheetAnswer::ApplyThenCancel, 1, "AB#--CD............."}}) {
        FixedModel editing(20);
        editing.Type("ABCD");
        editing.cursor.MoveTo(0, 2, false);
        editing.block.SetModified(false);
        const ObjectSheetLauncher previous =
            RegisterObjectSheet(DTxAnaBar::kTypeId, [&](DBase& object, bool creating) {
                EXPECT_TRUE(creating);
                auto& bar = static_cast<DTxAnaBar&>(object);
                bar.positions.SetValue(3);
                if (c.answer == SheetAnswer::ApplyThenCancel)
                    NotifyTextObjectChanged(*bar.GetEditor(), 1, bar);
                return c.answer == SheetAnswer::Ok;
            });
        editing.cursor.CreateObject(DTxAnaBar::kTypeId);
        RegisterObjectSheet(DTxAnaBar::kTypeId, previous);
        EXPECT_EQ(editing.block.CountDynamicObjects(), c.objects);
        EXPECT_EQ(editing.Text(), c.text);
        EXPECT_EQ(editing.block.IsModified(), c.objects > 0);
        if (c.objects > 0) {
            EXPECT_EQ(At(editing.cursor), std::make_pair(0, 5));
        }
    }
}

TEST(TextBlockCursorScrolling, TheCursorStaysInViewAndTheBarsFollowTheBlock)
{
    FixedModel editing(80);
    TextBlockCursor& cursor = editing.cursor;
    cursor.SetAreaSize(5, 30);
    cursor.MoveTo(12, 50, false);
    EXPECT_EQ(cursor.GetFirstRow(), 8);
    EXPECT_EQ(cursor.GetFirstColumn(), 21);
    cursor.MoveTo(0, 0, false);
    EXPECT_EQ(cursor.GetFirstRow(), 0);
    EXPECT_EQ(cursor.GetFirstColumn(), 0);
    // Up and left stop at 0, right at the last column.
    cursor.ScrollUp(3);
    cursor.ScrollLeft(3);
    EXPECT_EQ(cursor.GetFirstRow(), 0);
    EXPECT_EQ(cursor.GetFirstColumn(), 0);
    cursor.ScrollRight(500);
    EXPECT_EQ(cursor.GetFirstColumn(), 50);
    EXPECT_TRUE(editing.host.horizontal.visible);
    EXPECT_EQ(editing.host.horizontal.max, 50);
    // The vertical bar shows only while the block has rows below the view.
    cursor.ScrollTo(0, 0);
    cursor.UpdateScrollBars();
    EXPECT_FALSE(editing.host.vertical.visible);
    for (int32_t row = 0; row < 8; ++row)
        editing.block.AddTail(new DTxStaticChar('x', row, 0));
    cursor.UpdateScrollBars();
    EXPECT_TRUE(editing.host.vertical.visible);
    EXPECT_EQ(editing.host.vertical.max, 3);
    // A line step is a tenth of the page, at least one; a page is the visible rows.
    cursor.OnScrollBar(true, TextBlockCursor::ScrollAction::LineForward);
    EXPECT_EQ(cursor.GetFirstRow(), 1);
    cursor.OnScrollBar(true, TextBlockCursor::ScrollAction::PageForward);
    EXPECT_EQ(cursor.GetFirstRow(), 6);
    cursor.OnScrollBar(true, TextBlockCursor::ScrollAction::ToStart);
    EXPECT_EQ(cursor.GetFirstRow(), 0);
    EXPECT_EQ(editing.host.caretHidden, 0);
}

} // namespace
} // namespace td::test
