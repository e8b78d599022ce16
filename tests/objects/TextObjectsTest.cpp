// The objects of text blocks: where an object of a given width ends with fixed and with
// free rows, the hit tests, the placeholders of dynamic fields, the layout and text
// operations of static strings, their file forms and checks, and the screen sizes.

#include "ScreenFixture.h"

#include "core/Validation.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/text/DTxAnaBar.h"
#include "objects/text/DTxEndOfBlock.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "support/AnaBarObjects.h"
#include "support/ProgramLanguageFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

namespace td::test {
namespace {

// A bar of a chosen width: a dynamic field as wide as its "Positions".
// A text block of the width holding the object (owned by the block).
template <class T>
T* Put(DTextBlock& block, T* object)
{
    // The block takes over the object here, so callers pass a fresh one from new, never delete it,
    // and use the returned pointer only while the block lives.
    block.AddTail(object);
    return object;
}

// SetRowsColumns also returns true when no size matches. Value 1 is then the result, so a caller
// who needs to know whether the pair was found has to look at the value.
TEST(TextObjects, ScreenSizePicksExactPairsAndReportsOtherwise)
{
    struct Case {
        int32_t rows;
        int32_t columns;
        int32_t value;
    };
    // 8 x 16 is no listed size and falls back to value 1, the same value 0 x 0 gives; the other
    // three pairs match exactly.
    for (const Case& c : {Case {8, 16, 1}, Case {16, 40, 7}, Case {8, 20, 3}, Case {2, 16, 6}, Case {0, 0, 1}}) {
        DFScreenSize size;
        EXPECT_TRUE(size.SetRowsColumns(c.rows, c.columns));
        EXPECT_EQ(size.GetValue(), c.value) << c.rows << "x" << c.columns;
        // Value 1 has no dimensions of its own, so after the request for 8 x 16 both getters give
        // 0 and the numbers asked for are lost.
        EXPECT_EQ(size.GetRows(), c.value == 1 ? 0 : c.rows);
        EXPECT_EQ(size.GetColumns(), c.value == 1 ? 0 : c.columns);
    }
}

// The sizes' texts are the string table's, so that a language file translates them; the
// file keeps the keywords.
TEST(TextObjects, ALanguageFileTranslatesTheScreenSizes)
{
    // Declared before the language file so that it is destroyed after it; the directory must
    // outlast the object that uses a file in it.
    TempDir temp;
    // Each line of the file is a string table number, an equals sign and the text that replaces
    // it.
    const ProgramLanguageFile language(temp / "langnor.lng", "11877=Rapport\n11875=8 x 40\n");
    DFScreenSize size;
    size.SetValue(DFScreenSize::kReport);
    EXPECT_EQ(size.GetTextValue(), "Rapport");
    EXPECT_EQ(size.GetKeywordText(), "Report");
    // SetText takes the translated text with its spaces, while the keyword written to files stays
    // 8x40.
    size.SetText("8 x 40");
    EXPECT_EQ(size.GetValue(), 2);
    EXPECT_EQ(size.GetKeywordText(), "8x40");
    // Choices count from 0 and values from 1: choice 2 is 8x20, whose value is 3, while 8x40 is
    // value 2. No line of the file translates 8x20, so its own text remains.
    EXPECT_EQ(std::string(size.GetChoiceText(2)), "8x20");
}

TEST(TextObjects, AnObjectRunsOnAtTheRowWidthAndNotInFreeRows)
{
    struct Case {
        int32_t width;
        int32_t endRow;
        int32_t endColumn;
    };
    // Five cells starting at row 2, column 38. With 40 columns, two cells fit in row 2 and three
    // go on in row 3, so the end is (3,3). Width 0 means free rows: nothing wraps and the end is
    // column 38 + 5 = 43 of the same row. The end is the cell after the last one covered.
    for (const Case& c : {Case {40, 3, 3}, Case {0, 2, 43}}) {
        DTextBlock block;
        block.blockWidth.SetValue(static_cast<uint32_t>(c.width));
        auto* field = Put(block, NewBar(5, 2, 38));
        EXPECT_EQ(field->GetEndRow(), c.endRow) << c.width;
        EXPECT_EQ(field->GetEndColumn(), c.endColumn) << c.width;
        // The comparison is strict: an object does not start after its own first cell, but does
        // start after the cell before it.
        EXPECT_FALSE(field->StartsAfter(2, 38));
        EXPECT_TRUE(field->StartsAfter(2, 37));
        // Because the end is exclusive, the object ends before its end cell, but not before the
        // cell one column earlier, which it still covers.
        EXPECT_TRUE(field->EndsBefore(c.endRow, c.endColumn));
        EXPECT_FALSE(field->EndsBefore(c.endRow, c.endColumn - 1));
        EXPECT_TRUE(field->Covers(2, 38));
        // The covered cells run from the start up to, but not including, the end; in the wrapped
        // case this reaches over the row change to (3,2).
        EXPECT_TRUE(field->Covers(c.endRow, c.endColumn - 1));
        EXPECT_FALSE(field->Covers(c.endRow, c.endColumn));
        EXPECT_EQ(field->IsInNonWrappingBlock(), c.width == 0);
    }
}

TEST(TextObjects, DynamicFieldsShowAHashMarkAndDashes)
{
    // These bars belong to no block, so the unique_ptr has to free them. The argument limits the
    // length: a bar of 4 cells gives two characters when asked for 2.
    EXPECT_EQ(std::unique_ptr<DTxAnaBar>(NewBar(4))->GetCellText(80), "#---");
    EXPECT_EQ(std::unique_ptr<DTxAnaBar>(NewBar(1))->GetCellText(80), "#");
    EXPECT_EQ(std::unique_ptr<DTxAnaBar>(NewBar(4))->GetCellText(2), "#-");
    DTextBlock block;
    block.blockWidth.SetValue(40);
    auto* field = Put(block, NewBar(5, 0, 38));
    std::string row0;
    std::string row1;
    // RenderRow fills the row with spaces up to the object's column. The bar has cells 38 and 39
    // of row 0 and cells 0 to 2 of row 1, and the hash mark stands in its first cell alone, so row
    // 1 holds just dashes.
    field->RenderRow(row0, 0, 0, 98);
    field->RenderRow(row1, 1, 0, 98);
    EXPECT_EQ(row0, std::string(38, ' ') + "#-");
    EXPECT_EQ(row1, "---");
}

TEST(TextObjects, TypeDisplayNamesCountThePositionFromOne)
{
    // The block's number 12 must show up in the name. Row 0 and column 4 are stored from zero and
    // shown as [1,5].
    DTextBlock block(12);
    auto* character = Put(block, new DTxStaticChar('x', 0, 4));
    std::string name;
    character->GetTypeDisplayName(name);
    EXPECT_NE(name.find(" 12: "), std::string::npos) << name;
    EXPECT_NE(name.find(", [1,5]"), std::string::npos) << name;
}

TEST(TextObjects, StaticStringLayoutInFreeAndFixedRows)
{
    DTextBlock free;
    // In free rows a carriage return ends the row and the text goes on at column 0 of the next,
    // not under its first column. Starting at (2,4), "cd" takes cells 0 and 1 of row 3, so the end
    // is (3,2).
    auto* lines = Put(free, new DTxStaticString(std::string_view("ab\rcd"), 2, 4));
    EXPECT_EQ(lines->GetEndRow(), 3);
    EXPECT_EQ(lines->GetEndColumn(), 2);
    std::list<std::unique_ptr<DTxStaticString>> pieces;
    // The pieces are new strings owned by the list; the source keeps its whole text, as the last
    // check of this part shows.
    lines->SplitAtLineBreaks(pieces);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces.front()->GetText(), "ab");
    EXPECT_TRUE(pieces.front()->IsAt(2, 4));
    EXPECT_EQ(pieces.back()->GetText(), "cd");
    EXPECT_TRUE(pieces.back()->IsAt(3, 0));
    EXPECT_EQ(lines->GetText(), "ab\rcd");

    std::list<std::unique_ptr<DTxStaticString>> single;
    // A break at the end opens no further piece, and a text that is nothing but a break gives no
    // piece at all.
    DTxStaticString("ab\r", 0, 0).SplitAtLineBreaks(single);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single.front()->GetText(), "ab");
    std::list<std::unique_ptr<DTxStaticString>> none;
    DTxStaticString("\r", 0, 0).SplitAtLineBreaks(none);
    EXPECT_TRUE(none.empty());

    DTextBlock fixed;
    fixed.blockWidth.SetValue(40);
    // With 40 columns, "vw" fills cells 38 and 39 of row 0 and "xyz" starts row 1. Index 2 is
    // therefore cell (1,0), and cell (1,1) is index 3.
    auto* wrapped = Put(fixed, new DTxStaticString(std::string_view("vwxyz"), 0, 38));
    int32_t row = 0;
    int32_t col = 0;
    EXPECT_TRUE(wrapped->PositionOfIndex(2, row, col));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 0);
    int32_t index = 0;
    EXPECT_TRUE(wrapped->IndexOfPosition(1, 1, index));
    EXPECT_EQ(index, 3);
    // Cell (0,37) lies just before the string, so there is no index for it.
    EXPECT_FALSE(wrapped->IndexOfPosition(0, 37, index));
    std::string rest;
    EXPECT_TRUE(wrapped->GetRowText(1, rest));
    EXPECT_EQ(rest, "xyz");
}

TEST(TextObjects, StringOperationsPadAndRefuseTheEnd)
{
    DTxStaticString set("ab", 0, 0);
    // Writing beyond the end first fills the gap with spaces: indexes 2 to 4 become blanks and the
    // x lands at index 5. InsertChar pads in the same way.
    set.SetCharAt(5, 'x');
    EXPECT_EQ(set.GetText(), "ab   x");
    DTxStaticString insert("ab", 0, 0);
    insert.InsertChar(5, 'x');
    EXPECT_EQ(insert.GetText(), "ab   x");
    DTxStaticString remove("abc", 0, 0);
    // Index 3 is the length of "abc", so there is nothing to delete and the call is refused. A
    // start inside the text works even with too large a count: 10 from index 1 removes the two
    // characters that exist.
    EXPECT_FALSE(remove.DeleteRange(3, 1));
    EXPECT_TRUE(remove.DeleteRange(1, 10));
    EXPECT_EQ(remove.GetText(), "a");
    // After the deletion index 1 is past the end, which reads as code 0 rather than failing.
    EXPECT_EQ(remove.GetCharAt(1), '\0');
    DTxStaticString split("abcdef", 1, 2);
    // A split at the length would leave an empty tail, so it yields no object and the string stays
    // whole.
    EXPECT_EQ(split.SplitAt(6), nullptr);
    // The tail starts where its first character stood: column 2 + 4 = 6 of row 1. The caller owns
    // it.
    std::unique_ptr<DTxStaticString> tail = split.SplitAt(4);
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(split.GetText(), "abcd");
    EXPECT_EQ(tail->GetText(), "ef");
    EXPECT_TRUE(tail->IsAt(1, 6));
}

TEST(TextObjects, StaticStringsGoToFilesInEscapedPiecesAndComeBackWhole)
{
    // Long enough to need several pieces, with the three characters that need an escape placed
    // inside.
    std::string text(100, 'a');
    text[10] = '\r';
    text[60] = '"';
    text[61] = '\\';
    DTxStaticString string(std::string_view(text), 3, 7);
    const std::string exported = ExportOf(string);
    size_t pieces = 0;
    // The text itself never contains "Text=", so each hit is one exported piece.
    for (size_t at = exported.find("Text="); at != std::string::npos; at = exported.find("Text=", at + 1))
        ++pieces;
    EXPECT_EQ(pieces, 3u) << exported;
    EXPECT_NE(exported.find("\\r"), std::string::npos);
    DTxStaticString back;
    ImportInto(back, exported);
    EXPECT_EQ(back.GetText(), text);
    EXPECT_TRUE(back.IsAt(3, 7));
    // Exporting the imported string again must give the same file, which also catches a loss that
    // text and position alone would not show.
    EXPECT_EQ(ExportOf(back), exported);
}

TEST(TextObjects, StaticCharactersKeepEveryCharForm)
{
    // The line break, the quote and the backslash need care in a file line; x and @ are printable
    // characters that must come back unchanged as well.
    for (char c : {'\r', '"', '\\', 'x', '@'}) {
        DTxStaticChar character(c, 1, 2);
        const std::string exported = ExportOf(character);
        DTxStaticChar back;
        ImportInto(back, exported);
        EXPECT_EQ(back.GetChar(), c) << exported;
        EXPECT_EQ(ExportOf(back), exported);
    }
    DTxStaticChar lineBreak('\r');
    EXPECT_TRUE(lineBreak.IsLineBreak());
    // The file holds a backslash and the letter r, not the control character itself.
    EXPECT_NE(ExportOf(lineBreak).find("Char=\\r"), std::string::npos);
}

TEST(TextObjects, AnInvalidCharacterFailsWithItsCodeAndCell)
{
    DTextBlock block;
    // The bad character has index 2 in a string at (0,0), so the message counts from one and names
    // [1,3].
    auto* string = Put(block, new DTxStaticString(std::string_view("ab\x07"), 0, 0));
    EXPECT_FALSE(string->Check(nullptr));
    const std::string message = GetValidationMessage();
    EXPECT_NE(message.find("=0x07 at [1,3]"), std::string::npos) << message;
    // The block still holds the bad string, yet this one passes: Check judges the object it is
    // called on and not its neighbours.
    auto* valid = Put(block, new DTxStaticString(std::string_view("ok"), 1, 0));
    EXPECT_TRUE(valid->Check(nullptr));
    auto* character = Put(block, new DTxStaticChar('\x02', 2, 4));
    EXPECT_FALSE(character->Check(nullptr));
    EXPECT_NE(GetValidationMessage().find("=0x02 at [3,5]"), std::string::npos);
}

TEST(TextObjects, ACharacterOfCodeZeroFailsWithTheCodeAndItsCell)
{
    DTextBlock block;
    // Code 0 passed the check and went to the terminal as the block's character.
    auto* character = Put(block, new DTxStaticChar('\0', 4, 6));
    // Makes sure the constructor kept code 0; with another character the checks below would test
    // something else.
    ASSERT_EQ(character->GetChar(), '\0');
    EXPECT_FALSE(character->Check(nullptr));
    EXPECT_EQ(GetLastValidationCode(), 1043);
    EXPECT_EQ(GetValidationMessage(), "Invalid character in string code=0x00 at [5,7]");
}

TEST(TextObjects, EndOfBlockIsOneCellWideAndSupportedEverywhere)
{
    // The object stands in no block here, so these answers must not depend on one.
    DTxEndOfBlock end(1, 2);
    EXPECT_TRUE(end.IsSupportedByTerminal());
    EXPECT_EQ(end.GetWidth(), 1);
    EXPECT_TRUE(end.IsEndOfBlock());
}

} // namespace
} // namespace td::test
