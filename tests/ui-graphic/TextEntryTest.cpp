// Typing static texts straight onto a graphic block of TAVIRO70_420: where a click puts
// the caret, inserting, overwriting and padding, the right display edge, deleting, the
// caret's place and shape at a zoom, a text left empty, a resizable font without
// characters, and the property sheet that takes the typing in a project with languages.

#include "GraphEditorFixture.h"

#include "core/ObjectSheetSeam.h"
#include "objects/graphics/DGrStaticText.h"
#include "support/SheetUser.h"
#include "support/StandardFont.h"
#include "ui/sheets/ObjectSheets.h"

#include <gtest/gtest.h>

#include <string>

namespace td::test {
namespace {

constexpr const char* kModel = "TAVIRO70_420";

class TextEntry : public GraphEditorTest {
protected:
    // The model's block shown at zoom 2 with margins of 10 pixels; new objects take the
    // 8x8 font.
    void OpenZoomed()
    {
        Open(kModel);
        context.SetZoom(2, 2);
        editor->SetMargins(10, 10, 10, 10);
        Project().font.CopyFrom(Font("8x8"));
    }

    // An unframed static text at (x, y), behind every object there is.
    DGrStaticText& AddText(int32_t x, int32_t y, const std::string& value, const DFFont& font)
    {
        auto text = std::make_unique<DGrStaticText>(x, y);
        text->frame.SetValue(0);
        text->SetFontKeepSize(font);
        text->text = value;
        DGrStaticText& added = *text;
        EXPECT_TRUE(block->AddTail(text.release()));
        EXPECT_EQ(added.GetTextOffsetX(), 0);
        EXPECT_EQ(added.GetTextOffsetY(), 0);
        return added;
    }

    static std::string TextOf(const DGrStaticText& text) { return text.text.GetCurrentText(); }

    // The device rectangle of a caret at the index of the text with characters of the
    // width: 2 pixels wide in insert mode, one zoomed character in overwrite mode, as high
    // as a zoomed character of the height.
    GrRect CaretAt(const DGrStaticText& text, int32_t index, int32_t charWidth, int32_t charHeight,
                   bool overwrite) const
    {
        const int32_t left = 10 + 2 * text.GetX() + index * charWidth * 2;
        const int32_t top = 10 + 2 * text.GetY();
        const int32_t caretWidth = overwrite ? charWidth * 2 : 2;
        return GrRect(left, top, left + caretWidth - 1, top + charHeight * 2 - 1);
    }

    static void ExpectRect(const GrRect& actual, const GrRect& expected)
    {
        EXPECT_EQ(actual.Left(), expected.Left());
        EXPECT_EQ(actual.Top(), expected.Top());
        EXPECT_EQ(actual.Right(), expected.Right());
        EXPECT_EQ(actual.Bottom(), expected.Bottom());
    }
};

TEST_F(TextEntry, AClickOnAStaticTextPutsTheCaretBetweenTheCharactersNearestIt)
{
    OpenZoomed();
    DGrStaticText& text = AddText(40, 30, "ABCDEF", Font("8x8"));
    // A click in a character's right half goes after it.
    const struct {
        int32_t dx;
        int32_t caret;
    } cases[] = {{0, 0}, {11, 0}, {12, 1}, {19, 1}, {20, 2}, {47, 5}};
    for (const auto& click : cases) {
        editor->BeginTextEdit(GrPoint(40 + click.dx, 34), true);
        EXPECT_TRUE(editor->IsEnteringText()) << click.dx;
        EXPECT_EQ(editor->GetActiveObject(), &text) << click.dx;
        EXPECT_EQ(editor->GetCaret(), click.caret) << click.dx;
        ExpectRect(host.caret, CaretAt(text, click.caret, 8, 8, false));
        EXPECT_EQ(host.caretHidden, -1) << "shown";
        editor->EndTextEdit();
        EXPECT_FALSE(editor->IsEnteringText());
        EXPECT_EQ(editor->GetActiveObject(), nullptr);
        EXPECT_EQ(host.caretHidden, 0) << "hidden again";
    }
    EXPECT_EQ(Objects(), std::vector<DBase*>({&text}));
    EXPECT_EQ(TextOf(text), "ABCDEF");
}

TEST_F(TextEntry, InsertAndOverwriteMoveTheCaretAndShapeIt)
{
    OpenZoomed();
    DGrStaticText& text = AddText(40, 30, "ABC", Font("8x8"));
    const int32_t widthBefore = RectOf(text).Width();
    editor->BeginTextEdit(GrPoint(40 + 12, 34), true);
    ASSERT_EQ(editor->GetCaret(), 1);

    editor->TypeChar('x');
    EXPECT_EQ(TextOf(text), "AxBC");
    EXPECT_EQ(editor->GetCaret(), 2);
    ExpectRect(host.caret, CaretAt(text, 2, 8, 8, false));
    EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintBlockChanged).size(), 1u);
    EXPECT_TRUE(text.IsModified());
    EXPECT_TRUE(document.modified);

    // Overwrite: the caret is one zoomed character wide and replaces the character under
    // it; at the end it appends.
    editor->ToggleOverwrite();
    EXPECT_TRUE(editor->IsOverwrite());
    ExpectRect(host.caret, CaretAt(text, 2, 8, 8, true));
    editor->TypeChar('y');
    EXPECT_EQ(TextOf(text), "AxyC");
    editor->CaretEnd();
    EXPECT_EQ(editor->GetCaret(), 4);
    editor->TypeChar('z');
    EXPECT_EQ(TextOf(text), "AxyCz");
    ExpectRect(host.caret, CaretAt(text, 5, 8, 8, true));
    editor->ToggleOverwrite();
    ExpectRect(host.caret, CaretAt(text, 5, 8, 8, false));

    // The text grew by two characters and was repainted where it was and where it is.
    EXPECT_EQ(RectOf(text).Width(), widthBefore + 2 * 8);
    const int32_t sizeBefore = block->GetSize();
    editor->EndTextEdit();
    EXPECT_GE(block->GetSize(), sizeBefore);
    EXPECT_FALSE(host.invalidated.empty());
}

TEST_F(TextEntry, TheCaretKeysAndBackspaceStayInsideTheText)
{
    OpenZoomed();
    DGrStaticText& text = AddText(40, 30, "ABCD", Font("8x8"));
    // Outside text entry they do nothing.
    editor->OnBackspace();
    editor->CaretHome();
    EXPECT_EQ(TextOf(text), "ABCD");

    editor->BeginTextEdit(GrPoint(40 + 31, 34), true);
    ASSERT_EQ(editor->GetCaret(), 3);
    editor->CaretEnd();
    EXPECT_EQ(editor->GetCaret(), 4);
    editor->CaretRight();
    EXPECT_EQ(editor->GetCaret(), 4) << "not past the end";
    editor->OnBackspace();
    EXPECT_EQ(TextOf(text), "ABC");
    EXPECT_EQ(editor->GetCaret(), 3);
    editor->CaretLeft();
    editor->OnBackspace();
    EXPECT_EQ(TextOf(text), "AC");
    EXPECT_EQ(editor->GetCaret(), 1);
    ExpectRect(host.caret, CaretAt(text, 1, 8, 8, false));
    editor->CaretHome();
    EXPECT_EQ(editor->GetCaret(), 0);
    editor->CaretLeft();
    EXPECT_EQ(editor->GetCaret(), 0) << "not before the start";
    editor->OnBackspace();
    EXPECT_EQ(TextOf(text), "AC") << "nothing before the caret";
    editor->CaretEnd();
    EXPECT_EQ(editor->GetCaret(), 2);
    EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintBlockChanged).size(), 2u);
}

TEST_F(TextEntry, TypingBehindTheEndPadsTheTextWithBlanks)
{
    OpenZoomed();
    DGrStaticText& text = AddText(40, 30, "ABCDEF", Font("8x8"));
    editor->BeginTextEdit(GrPoint(40 + 47, 34), true);
    ASSERT_EQ(editor->GetCaret(), 5);
    // The text grew shorter under the caret (as a property sheet's Apply may make it).
    text.text = "AB";
    editor->TypeChar('x');
    EXPECT_EQ(TextOf(text), "AB   x");
    EXPECT_EQ(editor->GetCaret(), 6);
}

TEST_F(TextEntry, TypingStopsWhereTheNextCharacterWouldLeaveTheDisplay)
{
    OpenZoomed();
    DGrStaticText& text = AddText(0, 30, "AB", Font("8x8"));
    const int32_t extent = RectOf(text).Right() - text.GetX();
    // The text's right edge plus one character reaches the display's width: refused.
    text.SetX(width - 8 - extent);
    ASSERT_EQ(RectOf(text).Right() + 8, width);
    editor->BeginTextEdit(GrPoint(text.GetX() + 10, 34), true);
    ASSERT_EQ(editor->GetActiveObject(), &text);
    editor->TypeChar('C');
    EXPECT_EQ(TextOf(text), "AB");
    EXPECT_TRUE(host.HintObjects(GraphBlockEditor::kHintBlockChanged).empty());
    editor->EndTextEdit();
    // One pixel further left the character still fits.
    text.SetX(text.GetX() - 1);
    editor->BeginTextEdit(GrPoint(text.GetX() + 10, 34), true);
    editor->CaretEnd();
    editor->TypeChar('C');
    EXPECT_EQ(TextOf(text), "ABC");
}

TEST_F(TextEntry, AClickBesideTheTextsStartsANewTextThatGoesAgainWhenLeftEmpty)
{
    OpenZoomed();
    DGrStaticText& old = AddText(40, 30, "ABC", Font("8x8"));
    Project().defaultObjectFgColor.SetValue(4);
    Project().defaultObjectBgColor.SetValue(9);
    const int32_t sizeBefore = block->GetSize();

    editor->BeginTextEdit(GrPoint(100, 80), true);
    auto* made = dynamic_cast<DGrStaticText*>(editor->GetActiveObject());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, &old);
    EXPECT_EQ(Objects(), std::vector<DBase*>({made, &old})) << "in front of the others";
    EXPECT_EQ(made->GetX(), 100);
    EXPECT_EQ(made->GetY(), 80);
    EXPECT_EQ(editor->GetCaret(), 0);
    DFFont font;
    made->GetFont(font);
    EXPECT_EQ(font.GetTextValue(), "Standard,8x8");
    EXPECT_EQ(made->textColor.GetValue(), 4u);
    EXPECT_EQ(made->bgColor.GetValue(), 9u);
    ExpectRect(host.caret, CaretAt(*made, 0, 8, 8, false));

    // Left empty, it is taken away again.
    host.invalidated.clear();
    editor->EndTextEdit();
    EXPECT_EQ(Objects(), std::vector<DBase*>({&old}));
    EXPECT_FALSE(host.invalidated.empty());
    EXPECT_EQ(block->GetSize(), sizeBefore);

    // Typed into, it stays and counts in the block's size.
    editor->BeginTextEdit(GrPoint(100, 80), false);
    editor->TypeChar('H');
    editor->TypeChar('i');
    auto* typed = dynamic_cast<DGrStaticText*>(editor->GetActiveObject());
    ASSERT_NE(typed, nullptr);
    editor->EndTextEdit();
    EXPECT_EQ(Objects(), std::vector<DBase*>({typed, &old}));
    EXPECT_EQ(TextOf(*typed), "Hi");
    EXPECT_GT(block->GetSize(), sizeBefore);

    // Without the search even a click on a text starts a new one.
    editor->BeginTextEdit(GrPoint(41, 31), false);
    EXPECT_NE(editor->GetActiveObject(), &old);
    editor->EndTextEdit();
    EXPECT_EQ(Objects().size(), 2u);
}

TEST_F(TextEntry, AToolChangeEndsTheEntryAndUndoAbandonsIt)
{
    OpenZoomed();
    DGrStaticText& old = AddText(40, 30, "ABC", Font("8x8"));
    editor->BeginTextEdit(GrPoint(100, 80), true);
    ASSERT_EQ(Objects().size(), 2u);
    editor->SetTool(GraphBlockEditor::kToolPointer, 0);
    EXPECT_FALSE(editor->IsEnteringText());
    EXPECT_EQ(host.caretHidden, 0);
    EXPECT_EQ(Objects(), std::vector<DBase*>({&old})) << "the empty new text went";

    editor->BeginTextEdit(GrPoint(40 + 12, 34), true);
    editor->TypeChar('x');
    editor->Undo();
    EXPECT_FALSE(editor->IsEnteringText());
    EXPECT_EQ(editor->GetActiveObject(), nullptr);
    EXPECT_EQ(host.caretHidden, 0);
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(TextOf(*dynamic_cast<DGrStaticText*>(Objects().front())), "ABC");
}

// A resizable font is as wide as its whole text, so a character takes the font's width
// over the character count. A text without characters measures by the default font's
// width instead of dividing by a count of 0.
TEST_F(TextEntry, AResizableTextWithoutCharactersMeasuresByTheDefaultFont)
{
    OpenZoomed();
    DFFont resizable = Font(DFFixedFont::ResizableSizeText());
    ASSERT_TRUE(resizable.IsResizable()) << "the model offers resizable fonts";
    resizable.SetResizableSize(40, 20);
    DGrStaticText& text = AddText(40, 30, "AB", resizable);

    editor->BeginTextEdit(GrPoint(40 + 30, 34), true);
    ASSERT_EQ(editor->GetActiveObject(), &text);
    EXPECT_EQ(editor->GetCaret(), 1) << "20-pixel characters";
    editor->ToggleOverwrite();
    ExpectRect(host.caret, CaretAt(text, 1, 20, 20, true));
    editor->ToggleOverwrite();

    // Deleting both characters leaves a font of no width and a caret of the default width.
    editor->CaretEnd();
    editor->OnBackspace();
    DFFont font;
    text.GetFont(font);
    EXPECT_EQ(font.GetWidth(), 20u) << "one character of 20 pixels left";
    editor->OnBackspace();
    EXPECT_EQ(TextOf(text), "");
    EXPECT_EQ(editor->GetCaret(), 0);
    text.GetFont(font);
    EXPECT_EQ(font.GetWidth(), 0u);
    editor->ToggleOverwrite();
    ExpectRect(host.caret, CaretAt(text, 0, 8, 20, true));
    editor->ToggleOverwrite();

    // The first character typed into it makes the font one default character wide.
    editor->TypeChar('Q');
    text.GetFont(font);
    EXPECT_EQ(font.GetWidth(), 8u);
    EXPECT_EQ(editor->GetCaret(), 1);
    ExpectRect(host.caret, CaretAt(text, 1, 8, 20, false));
    editor->EndTextEdit();

    // A click on a resizable text that has no characters puts the caret at its start.
    DGrStaticText& empty = AddText(40, 100, "", resizable);
    editor->BeginTextEdit(GrPoint(40 + 30, 104), true);
    ASSERT_EQ(editor->GetActiveObject(), &empty);
    EXPECT_EQ(editor->GetCaret(), 0);
    editor->ToggleOverwrite();
    ExpectRect(host.caret, CaretAt(empty, 0, 8, 20, true));
}

// The real property sheets for one test; afterwards none again, as the other tests expect.
class RealSheets {
public:
    RealSheets() { RegisterObjectSheets(); }
    ~RealSheets()
    {
        for (int32_t type = 0; type < 256; ++type)
            RegisterObjectSheet(type, {});
    }
};

TEST_F(TextEntry, WithLanguagesTheTextIsEnteredInItsPropertySheet)
{
    OpenZoomed();
    ASSERT_EQ(Project().AddLanguage(nullptr, "English"), 0);
    ASSERT_TRUE(Project().IsMultiLanguageOn());
    const RealSheets sheets;
    const auto cancelStaticTextSheet = [](QDialog* sheet) {
        EXPECT_TRUE(sheet->windowTitle().startsWith("Static text")) << sheet->windowTitle().toStdString();
        PressButton(sheet, QDialogButtonBox::Cancel);
    };

    // A new text opens its sheet at once; the entry goes on after it.
    WorkSheet([&] { editor->BeginTextEdit(GrPoint(100, 80), false); return short(0); }, cancelStaticTextSheet);
    auto* made = dynamic_cast<DGrStaticText*>(editor->GetActiveObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(editor->IsEnteringText());
    EXPECT_EQ(made->GetEditor(), editor.get());

    // Typing opens the sheet instead of changing the text.
    WorkSheet([&] { editor->TypeChar('A'); return short(0); }, cancelStaticTextSheet);
    EXPECT_EQ(TextOf(*made), "");
    EXPECT_EQ(editor->GetCaret(), 0);
    editor->EndTextEdit();
    EXPECT_TRUE(Objects().empty());
}

} // namespace
} // namespace td::test
