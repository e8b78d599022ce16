// The row model of text blocks: normalising static text, the conversions between row
// widths, the repair of overlapping objects, typing, deleting, cutting and pasting, and
// the rows of the print-out; with fixed rows and with free rows.

#include "ScreenFixture.h"

#include "compiler/blocks/TOTextBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/OwnTextsScope.h"
#include "objects/text/DTxAnaBar.h"
#include "objects/text/DTxEndOfBlock.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "objects/text/TextModes.h"
#include "platform/UserPrompt.h"
#include "core/Validation.h"
#include "support/AnaBarObjects.h"
#include "support/ProgramLanguageFile.h"
#include "support/TempDir.h"
#include "support/TestPoints.h"
#include "terminal/models/ZevModels.h"
#include "terminal/models/Taviro70.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// A bar of a chosen width: a dynamic field as wide as its "Positions".
// Each object as "<kind>@row,col:text": S a string, C a character, D dynamic, E the end.
std::vector<std::string> Layout(DTextBlock& block)
{
    // The result holds one entry for each child in list order, so comparing two layouts also
    // checks the order and number of the objects.
    std::vector<std::string> list;
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at)) {
        // Relies on the children being DTxObjects, because row and column are read from this
        // pointer for whatever kind is found.
        auto* object = dynamic_cast<DTxObject*>(child);
        std::string text;
        char kind = 'D';
        if (auto* string = dynamic_cast<DTxStaticString*>(object)) {
            kind = 'S';
            text = string->GetText();
        } else if (auto* character = dynamic_cast<DTxStaticChar*>(object)) {
            kind = 'C';
            // A line break held as a character object is written as a backslash and an r, while
            // one inside a string stays a real carriage return. "C@0,7:\\r" and "S@0,0:a \r" in
            // the expectations below therefore show which object holds the break.
            text = character->IsLineBreak() ? "\\r" : std::string(1, character->GetChar());
        } else if (object->IsEndOfBlock()) {
            kind = 'E';
        }
        // The colon is left out when there is no text, so a dynamic object in row 1, column 5
        // reads "D@1,5".
        list.push_back(std::string(1, kind) + "@" + std::to_string(object->GetRow()) + "," +
                       std::to_string(object->GetColumn()) + (text.empty() ? "" : ":" + text));
    }
    return list;
}

// The static characters of the block in list order, blanks left out, '#' for a dynamic
// object.
std::string Characters(DTextBlock& block)
{
    std::string text;
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at)) {
        if (auto* string = dynamic_cast<DTxStaticString*>(child))
            text += string->GetText();
        else if (auto* character = dynamic_cast<DTxStaticChar*>(child))
            text += character->GetChar();
        else
            text += '#';
    }
    // Only blanks go. Line breaks stay in the result, so a comparison notices added or lost breaks
    // unless the caller erases them first.
    std::erase(text, ' ');
    return text;
}

// A current project on a character model whose text blocks have a row width.
class CharacterModel : public ProjectWithTerminal {
public:
    CharacterModel() : ProjectWithTerminal(std::make_unique<ZEV90_110>()) {}
};

// Used while the block is still empty, so the objects added afterwards are placed in rows of that
// width; ApplyWidth is the call for converting rows that are already filled. A width of 0 stands
// for free rows.
void SetWidth(DTextBlock& block, int32_t width)
{
    block.blockWidth.SetValue(static_cast<uint32_t>(width));
}

using Rows = std::vector<std::string>;

// "AB" fills columns 0 and 1. With C in column 11 the gap is columns 2 to 10, nine blanks, and
// both objects stay; with C in column 10 it is eight blanks, and they become one string with the
// blanks written out. Fixed and free rows must agree on this limit.
TEST(TextBlockRows, StaticTextMergesUpToAGapOfEightBlanks)
{
    struct Case {
        int32_t width;
        int32_t column;
        std::vector<std::string> layout;
    };
    for (const Case& c : {Case {40, 11, {"S@0,0:AB", "C@0,11:C"}}, Case {40, 10, {"S@0,0:AB        C"}},
                          Case {0, 11, {"S@0,0:AB", "C@0,11:C"}}, Case {0, 10, {"S@0,0:AB        C"}}}) {
        DTextBlock block;
        SetWidth(block, c.width);
        block.AddTail(new DTxStaticString(std::string_view("AB"), 0, 0));
        block.AddTail(new DTxStaticChar('C', 0, c.column));
        EXPECT_TRUE(block.AdjustAllText(true));
        EXPECT_EQ(Layout(block), c.layout) << c.width << " " << c.column;
    }
}

// Each string lies in a row of its own, or with an empty row between, so the results do not
// influence each other. 300 characters become 255 and 45, the second part starting in column 255.
// Outer blanks are dropped and move the start, so "  y  " becomes the character y in column 2. The
// twelve blanks between a and b exceed the merge limit and split that string in two.
TEST(TextBlockRows, LongStringsSplitAtTheMaximumLengthAndShortOnesBecomeCharacters)
{
    DTextBlock block;
    SetWidth(block, 0);
    block.AddTail(new DTxStaticString(std::string_view(std::string(300, 'x')), 0, 0));
    block.AddTail(new DTxStaticString(std::string_view("  y  "), 2, 0));
    block.AddTail(new DTxStaticString(std::string_view("a            b"), 3, 0));
    EXPECT_TRUE(block.AdjustAllText(true));
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"S@0,0:" + std::string(255, 'x'),
                                                        "S@0,255:" + std::string(45, 'x'), "C@2,2:y", "C@3,0:a",
                                                        "C@3,13:b"}));
}

// With false, AdjustAllText takes strings apart instead of merging them. In rows of 10 the string
// starting in column 8 puts a and b in the last two cells, its blank falls on 1,0 and leaves no
// object, and d lands on 1,1. The dynamic object keeps its place.
TEST(TextBlockRows, ExplodingGivesOneCharacterPerCellWithoutBlanks)
{
    DTextBlock block;
    SetWidth(block, 10);
    block.AddTail(new DTxStaticString(std::string_view("ab d"), 0, 8));
    block.AddTail(NewBar(2, 1, 5));
    EXPECT_TRUE(block.AdjustAllText(false));
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"C@0,8:a", "C@0,9:b", "C@1,1:d", "D@1,5"}));
}

// Narrowing counts cells through the row: column 25 of a 40 wide row is 1 * 20 + 5, so x goes to
// 1,5, and column 30 goes to 1,10. Widening does not reverse this; the text stays in row 1 rather
// than returning to 0,25.
TEST(TextBlockRows, NarrowingFlowsTextIntoRowsAndWideningKeepsThem)
{
    DTextBlock block;
    SetWidth(block, 40);
    block.AddTail(new DTxStaticChar('x', 0, 25));
    block.AddTail(new DTxStaticString(std::string_view("hello"), 0, 30));
    block.ApplyWidth(20);
    // Narrowing alone does not merge: the four blanks in columns 6 to 9 still separate two objects
    // here.
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"C@1,5:x", "S@1,10:hello"}));
    block.ApplyWidth(40);
    EXPECT_EQ(block.GetWidth(), 40);
    // The row is normalised again: a gap of four blanks merges.
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"S@1,5:x    hello"}));
}

TEST(TextBlockRows, FixedToFreeRowsAndBackKeepsEveryCharacterInOrder)
{
    DTextBlock block;
    SetWidth(block, 20);
    block.AddTail(new DTxStaticString(std::string_view("first"), 0, 2));
    block.AddTail(new DTxStaticChar('\r', 0, 7));
    block.AddTail(new DTxStaticString(std::string_view("next"), 0, 9));
    block.AddTail(new DTxStaticString(std::string_view("second"), 1, 0));
    block.AddTail(NewBar(3, 1, 8));
    // Taken before the first conversion and compared after each one. It includes the line break,
    // so a break that is lost or doubled on the way fails the test as well.
    const std::string before = Characters(block);
    // The break is in column 7, so cells behind it count from column 8: "next" moves from column 9
    // to 1. Twelve cells of the 20 wide row lie behind the break, so the next fixed row starts in
    // column 12, which puts "second" at 12 and the bar at 8 + 12 = 20.
    block.ApplyWidth(0);
    // Behind the break its row goes on in the next free row; the next fixed row follows
    // on the same free row.
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"S@0,2:first", "C@0,7:\\r", "S@1,1:next",
                                                        "S@1,12:second", "D@1,20"}));
    EXPECT_EQ(Characters(block), before);
    block.ApplyWidth(20);
    EXPECT_EQ(Characters(block), before);
    block.ApplyWidth(0);
    EXPECT_EQ(Characters(block), before);

    // A string spanning free rows loses its line breaks and keeps its characters in order.
    DTextBlock free;
    SetWidth(free, 0);
    free.AddTail(new DTxStaticString(std::string_view("ab\rcd"), 0, 0));
    free.AddTail(new DTxStaticChar('e', 1, 3));
    // Without its break, row 0 contributes two cells, so cells of row 1 move up by 2: "cd" follows
    // "ab" directly and e goes from 1,3 to 0,5. The one blank between d and e is kept.
    free.ApplyWidth(10);
    EXPECT_EQ(Layout(free), (std::vector<std::string> {"S@0,0:abcd", "C@0,5:e"}));
}

// The object that comes first in the list wins. The character b shares the cell of a, and c falls
// on the z of "xyz", which covers columns 0 to 2, so both later objects go. The overlaps are built
// in memory and reach the repair through an export and an import.
TEST(TextBlockRows, OverlapsReadFromAFileAreRemovedAndReported)
{
    DTextBlock source(7);
    source.AddTail(new DTxStaticChar('a', 0, 4));
    source.AddTail(new DTxStaticChar('b', 0, 4));
    source.AddTail(new DTxStaticString(std::string_view("xyz"), 1, 0));
    source.AddTail(new DTxStaticChar('c', 1, 2));
    CharacterModel model;
    const std::string text = ExportOf(source);
    ScriptedUserPrompt prompt;
    // The prompt has to be in place before the import, because the repair reports while the block
    // is being read.
    UserPromptScope scope(prompt);
    DTextBlock block;
    ImportInto(block, text);
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"C@0,4:a", "S@1,0:xyz"}));
    // Both deletions are reported in a single message, which gives their number and the cell of
    // the first one only.
    ASSERT_EQ(prompt.Asked().size(), 1u);
    EXPECT_EQ(prompt.Asked()[0].caption, "Inconsistency in text block 7");
    EXPECT_NE(prompt.Asked()[0].text.find("2 text(s) or object(s) have been deleted"), std::string::npos);
    EXPECT_NE(prompt.Asked()[0].text.find("First occurence at 0,4."), std::string::npos);
}

TEST(TextBlockChecks, TheWarningOfTooManyRowsTakesItsFirstLineFromTheStringTable)
{
    // One row of 16 characters: text ending in the third row is too much.
    ProjectWithTerminal model(std::make_unique<ZEVQ50_100>());
    struct Case {
        const char* strings;  // the language file's lines; null: none in use
        const char* warning;
    };
    // Only the first line is looked up, here under number 17432. The second line stays English in
    // both cases, and without a language file the built-in English wording is used for the first
    // line too.
    for (const Case& c : {Case {nullptr, "Too many rows\nYou must delete some rows."},
                          Case {"17432=Zu viele Zeilen\n", "Zu viele Zeilen\nYou must delete some rows."}}) {
        // Declared before the language file, so it is destroyed after it and the directory
        // outlives the object using it.
        TempDir temp;
        std::unique_ptr<ProgramLanguageFile> language;
        if (c.strings)
            language = std::make_unique<ProgramLanguageFile>(temp / "langdeu.lng", c.strings);
        DTextBlock block(3);
        block.blockWidth.SetValue(0);
        block.AddTail(new DTxStaticString(std::string_view("x"), 2, 0));
        ScriptedUserPrompt prompt;
        UserPromptScope scope(prompt);
        EXPECT_TRUE(block.WarnTooManyRows());
        ASSERT_EQ(prompt.Asked().size(), 1u);
        EXPECT_EQ(prompt.Asked()[0].text, c.warning);
    }
}

// A block goes out as text, comes back and goes out again. The quotes, the backslash, the line
// break and the '@' have to survive both ways.
TEST(TextBlockRows, BlocksReopenEqualAndResaveIdentically)
{
    CharacterModel model;
    DTextBlock block(3);
    SetWidth(block, 40);
    block.screenSize.SetValue(1);
    block.AddTail(new DTxStaticString(std::string_view("Pump \"A\" \\ on"), 0, 0));
    block.AddTail(new DTxStaticChar('\r', 0, 30));
    block.AddTail(new DTxStaticChar('@', 2, 0));
    const std::string text = ExportOf(block);
    EXPECT_NE(text.find("Blockwidth=40"), std::string::npos) << text;
    DTextBlock back;
    ImportInto(back, text);
    EXPECT_EQ(Layout(back), Layout(block));
    // Layout compares the objects only; comparing the two exports covers everything that is
    // written, the row width included.
    EXPECT_EQ(ExportOf(back), text);
    EXPECT_TRUE(back.IsEqualTo(block));
}

// TypeChar takes the cell by reference and moves it on. In rows of 4, starting at 0,2, a and b
// fill row 0, c and d begin row 1, and the cell ends at 1,2. The four characters still form one
// string, since with fixed rows a string may run over the row end.
TEST(TextBlockRows, TypingOverwritesAndAdvances)
{
    DTextBlock block;
    SetWidth(block, 4);
    int32_t row = 0;
    int32_t col = 2;
    for (char c : std::string("abcd"))
        EXPECT_TRUE(block.TypeChar(row, col, c));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"S@0,2:abcd"}));
    row = 0;
    col = 3;
    // Column 3 holds the b of "abcd", so X replaces it and nothing behind it moves.
    EXPECT_TRUE(block.TypeChar(row, col, 'X'));
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"S@0,2:aXcd"}));
    block.AddTail(NewBar(2, 2, 0));
    row = 2;
    // Column 1 is the second cell of the two cell bar; a character may not overwrite any part of a
    // dynamic object, so typing is refused.
    col = 1;
    EXPECT_FALSE(block.TypeChar(row, col, 'q'));
}

// The break takes the typed cell, column 2, so what lies behind counts from column 3: the bar goes
// from 0,5 to 1,2. The row that followed is pushed from 1 to 2.
TEST(TextBlockRows, TypingALineBreakInFreeRowsMovesTheRestOfTheRowDown)
{
    DTextBlock block;
    SetWidth(block, 0);
    block.AddTail(new DTxStaticChar('a', 0, 0));
    block.AddTail(NewBar(2, 0, 5));
    block.AddTail(new DTxStaticChar('z', 1, 0));
    int32_t row = 0;
    int32_t col = 2;
    EXPECT_TRUE(block.TypeChar(row, col, '\r'));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"S@0,0:a \r", "D@1,2", "C@2,0:z"}));
    // The rendered row ends at its last visible character, so neither the blank nor the break
    // behind a shows up. A bar is drawn as '#' followed by '-' for its remaining cells.
    EXPECT_EQ(block.RenderRows(), (Rows {"a", "  #-", "z"}));
}

// Inserting shifts instead of overwriting. X moves "cdef" on by one cell and joins the string; the
// three cell bar at column 4 cannot be part of a string, so the text is cut there and "def"
// continues at 4 + 3 = 7.
TEST(TextBlockRows, InsertingPushesTheFollowingCellsAndSplitsStrings)
{
    DTextBlock block;
    SetWidth(block, 10);
    block.AddTail(new DTxStaticString(std::string_view("abcdef"), 0, 0));
    int32_t row = 0;
    int32_t col = 2;
    EXPECT_TRUE(block.InsertChar(row, col, 'X'));
    EXPECT_EQ(col, 3);
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"S@0,0:abXcdef"}));
    row = 0;
    col = 4;
    EXPECT_TRUE(block.InsertObjectAt(row, col, NewBar(3)));
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"S@0,0:abXc", "D@0,4", "S@0,7:def"}));
    EXPECT_EQ(block.RenderRows(), (Rows {"abXc#--def"}));
}

TEST(TextBlockRows, DeletingRemovesCellsAndCloseTheGap)
{
    DTextBlock block;
    SetWidth(block, 20);
    block.AddTail(new DTxStaticString(std::string_view("abcdef"), 0, 0));
    block.AddTail(NewBar(3, 0, 8));
    block.AddTail(new DTxStaticChar('z', 0, 12));
    // The end cell is not part of the range: columns 1 and 2 go, which are b and c. Everything
    // behind moves up by two cells, the bar from 8 to 6 and z from 12 to 10.
    EXPECT_TRUE(block.DeleteRange({0, 1}, {0, 3}));
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"S@0,0:adef", "D@0,6", "C@0,10:z"}));
    // A dynamic object reaching beyond the range goes whole.
    EXPECT_TRUE(block.DeleteRange({0, 5}, {0, 7}));
    // The range covers columns 5 and 6, but the bar fills 6 to 8. Columns 5 to 8 go together, so z
    // moves up four cells, from 10 to 6.
    EXPECT_EQ(block.RenderRows(), (Rows {"adef  z"}));
    EXPECT_TRUE(block.DeleteAt(0, 0));
    EXPECT_EQ(block.RenderRows(), (Rows {"def  z"}));
}

TEST(TextBlockRows, CutBlocksEndWithTheirMarkAndPasteAtTheCell)
{
    DTextBlock block;
    SetWidth(block, 20);
    block.AddTail(new DTxStaticString(std::string_view("abcdef"), 0, 0));
    block.AddTail(NewBar(2, 0, 8));
    // The copy starts at its own cell 0,0, so each column drops by 2. The end mark stands at 10 -
    // 2 = 8, one cell behind the bar, and so keeps the length of the copied range.
    std::unique_ptr<DTextBlock> cut = block.CopyRange({0, 2}, {0, 10});
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(Layout(*cut), (std::vector<std::string> {"S@0,0:cdef", "D@0,6", "E@0,8"}));
    DTextBlock target;
    SetWidth(target, 20);
    target.AddTail(new DTxStaticString(std::string_view("xy"), 0, 0));
    int32_t row = 0;
    int32_t col = 1;
    EXPECT_TRUE(target.PasteBlock(row, col, *cut));
    // Eight cells are pasted between x and y, and the cell moves from column 1 to 9, directly
    // behind them, where y now stands. The two blanks inside the copied range are kept and the
    // mark itself is not visible.
    EXPECT_EQ(col, 9);
    EXPECT_EQ(target.RenderRows(), (Rows {"xcdef  #-y"}));
}

TEST(TextBlockRows, PrintRowsShowEveryRowUpToTheLastObject)
{
    DTextBlock block;
    SetWidth(block, 0);
    // The two breaks in succession make an empty row that has to be printed too. Only the first
    // part keeps the start column; "bottom" begins in column 0 of row 2.
    block.AddTail(new DTxStaticString(std::string_view("top\r\rbottom"), 0, 1));
    block.AddTail(NewBar(4, 2, 8));
    EXPECT_EQ(block.RenderRows(), (Rows {" top", "", "bottom  #---"}));
}

// Rows above the start are returned empty. With fixed rows the text fills the current row and runs
// on in column 0: at width 5 from 1,4 only a fits before the wrap. With free rows nothing but a
// line break starts a new row.
TEST(TextBlockRows, StringsWrapAtTheRowWidthOrBreakAtTheirLineBreaks)
{
    struct Case {
        int32_t width;
        const char* text;
        int32_t row;
        int32_t column;
        Rows rows;
    };
    const Case cases[] = {
        {4, "abcdefghij", 0, 2, {"  ab", "cdef", "ghij"}},
        {5, "abcdefg", 1, 4, {"", "    a", "bcdef", "g"}},
        {0, "ab\rcd\r\ref", 1, 3, {"", "   ab", "cd", "", "ef"}},
    };
    for (const Case& c : cases) {
        DTextBlock block;
        SetWidth(block, c.width);
        block.AddTail(new DTxStaticString(std::string_view(c.text), c.row, c.column));
        EXPECT_EQ(block.RenderRows(), c.rows) << c.text;
    }
}

// How the characters are spread over objects does not matter, but their cells do. In "a  b" the b
// stands in column 3, so two single characters in columns 0 and 3 are equal, while b in column 4
// makes a difference.
TEST(TextBlockRows, ContentsCompareCellByCellSkippingBlanks)
{
    DTextBlock mine(4);
    mine.AddTail(new DTxStaticString(std::string_view("a  b"), 0, 0));
    DTextBlock theirs(4);
    theirs.AddTail(new DTxStaticChar('a', 0, 0));
    theirs.AddTail(new DTxStaticChar('b', 0, 3));
    EXPECT_TRUE(mine.IsEqualTo(theirs));
    DTextBlock moved(4);
    moved.AddTail(new DTxStaticChar('a', 0, 0));
    moved.AddTail(new DTxStaticChar('b', 0, 4));
    EXPECT_FALSE(mine.IsEqualTo(moved));
}

// A project of a graphic model, with one user language when multi-language.
class LanguageModel : public ProjectWithTerminal {
public:
    explicit LanguageModel(bool multiLanguage) : ProjectWithTerminal(std::make_unique<TAVIRO70_420>())
    {
        EXPECT_TRUE(Project().CreateParts(0));
        if (multiLanguage) {
            // AddLanguage returns the index of the new language. English takes 0, so a test that
            // adds German next gets 1, and these are the values passed to SetCurrentLanguage.
            EXPECT_EQ(Project().AddLanguage(nullptr, "English"), 0);
        }
        // Checks that one added language is enough to switch the mode on, so a test cannot run in
        // the wrong mode unnoticed.
        EXPECT_EQ(IsMultiLanguageTextOn(), multiLanguage);
    }
};

// In a multi-language project a string is one text with a wording for each language, so it cannot
// be cut, joined or filled up with blanks and breaks to suit one language. Each case runs the same
// steps in both modes and lists the two results.
TEST(TextBlockRows, MultiLanguageKeepsStringsWholeAndAddsNoLineBreaks)
{
    struct Case {
        const char* what;
        // A function rather than a finished result, because the table is built before either model
        // exists and each case must create its block under the model of the current pass.
        std::function<std::vector<std::string>()> run;
        std::vector<std::string> single;
        std::vector<std::string> multi;
    };
    const auto number = [](int32_t n) { return std::to_string(n); };
    const Case cases[] = {
        {"string layout in free rows: end row, end column, row lengths",
         [&] {
             DTextBlock block;
             SetWidth(block, 0);
             auto* string = new DTxStaticString(std::string_view("ab\rcd"), 2, 4);
             block.AddTail(string);
             // The text has five characters, its break included. In the single-language case each
             // part counts by itself: two characters in each row, ending in column 2 of row 3. In
             // the multi-language case the whole length counts for both rows, and the end column
             // is 4 + 5 = 9.
             return std::vector<std::string> {number(string->GetEndRow()), number(string->GetEndColumn()),
                                              number(string->GetRowLength(2)), number(string->GetRowLength(3))};
         },
         {"3", "2", "2", "2"},
         {"3", "9", "5", "5"}},
        {"one-character string after normalising",
         [] {
             DTextBlock block;
             SetWidth(block, 0);
             block.AddTail(new DTxStaticString(std::string_view("x"), 0, 0));
             EXPECT_TRUE(block.AdjustAllText(true));
             return Layout(block);
         },
         {"C@0,0:x"},
         {"S@0,0:x"}},
        {"strings merge only on one row",
         [] {
             DTextBlock block;
             SetWidth(block, 4);
             // "abcd" fills row 0 to its end, so "ef" follows without a gap and the two merge
             // across the row end, but only in the single-language case.
             block.AddTail(new DTxStaticString(std::string_view("abcd"), 0, 0));
             block.AddTail(new DTxStaticString(std::string_view("ef"), 1, 0));
             EXPECT_TRUE(block.AdjustAllText(true));
             return Layout(block);
         },
         {"S@0,0:abcdef"},
         {"S@0,0:abcd", "S@1,0:ef"}},
        {"typing below the content of free rows",
         [] {
             DTextBlock block;
             SetWidth(block, 0);
             int32_t row = 2;
             int32_t col = 1;
             // The block is empty, so reaching 2,1 takes two line breaks and one blank in a
             // single-language project, and these become objects. With several languages q is
             // simply placed at its cell.
             EXPECT_TRUE(block.TypeChar(row, col, 'q'));
             EXPECT_EQ(row, 2);
             EXPECT_EQ(col, 2);
             return Layout(block);
         },
         {"C@0,0:\\r", "S@1,0:\r q"},
         {"C@2,1:q"}},
        {"deleting down to one character",
         [] {
             DTextBlock block;
             SetWidth(block, 20);
             block.AddTail(new DTxStaticString(std::string_view("abcdef"), 0, 0));
             block.AddTail(new DTxStaticString(std::string_view("gh"), 1, 0));
             // Five cells go, and the following fixed row moves up with them: 1,0 is cell 20 and
             // becomes cell 15 of row 0. The 14 blanks left between the texts are too many for a
             // merge.
             EXPECT_TRUE(block.DeleteRange({0, 1}, {0, 6}));
             return Layout(block);
         },
         {"C@0,0:a", "S@0,15:gh"},
         {"S@0,0:a", "S@0,15:gh"}},
        {"a placeholder inside a string, then on a free cell",
         [] {
             DTextBlock block;
             SetWidth(block, 10);
             block.AddTail(new DTxStaticString(std::string_view("abcdef"), 0, 0));
             int32_t row = 0;
             int32_t col = 2;
             // The two modes answer differently, so the result is not expected here but put in
             // front of the rows as a word. The second insertion, on a free cell, has to succeed
             // in both.
             const bool inside = block.InsertObjectAt(row, col, NewBar(3));
             row = 1;
             col = 2;
             EXPECT_TRUE(block.InsertObjectAt(row, col, NewBar(2)));
             Rows rows = block.RenderRows();
             rows.insert(rows.begin(), inside ? "placed" : "refused");
             return rows;
         },
         {"placed", "ab#--cdef", "  #-"},
         {"refused", "abcdef", "  #-"}},
        {"the cost of reaching cells beyond the content of free rows",
         [&] {
             DTextBlock block;
             SetWidth(block, 0);
             // The text ends in column 1. Reaching 2,3 takes two breaks and three blanks, 5 * 6 =
             // 30 bytes; reaching 0,5 takes blanks in columns 2 to 4, 3 * 6 = 18; 0,1 lies inside
             // the text and costs nothing. With several languages no filling is added, so the cost
             // is 0.
             block.AddTail(new DTxStaticString(std::string_view("ab"), 0, 0));
             // Blanks and line breaks are static characters of 6 bytes each on this model.
             return std::vector<std::string> {number(block.GapCost(2, 3)), number(block.GapCost(0, 5)),
                                              number(block.GapCost(0, 1))};
         },
         {"30", "18", "0"},
         {"0", "0", "0"}},
    };
    for (const bool multiLanguage : {false, true}) {
        // Created anew in each pass, so the first project is gone before the multi-language one is
        // set up.
        LanguageModel model(multiLanguage);
        for (const Case& c : cases)
            EXPECT_EQ(c.run(), multiLanguage ? c.multi : c.single) << c.what << (multiLanguage ? " (multi-language)" : "");
    }
}

TEST(TextBlockRows, WideningAMultiLanguageBlockKeepsEveryTextWholeInEveryLanguage)
{
    LanguageModel model(true);
    DProject& project = model.Project();
    ASSERT_EQ(project.AddLanguage(nullptr, "German"), 1);
    DTextBlock block;
    SetWidth(block, 20);
    auto* hello = new DTxStaticString(std::string_view("hello"), 0, 2);
    // Runs on from the end of row 1 into row 2.
    auto* runsOn = new DTxStaticString(std::string_view("runs on"), 1, 16);
    block.AddTail(hello);
    block.AddTail(runsOn);
    // The numbers are noted before the conversion, to show afterwards that both strings still
    // refer to the same library texts and so to the wording of both languages.
    const uint32_t helloNo = hello->GetTextField().GetValue().GetLibraryIndex();
    const uint32_t runsOnNo = runsOn->GetTextField().GetValue().GetLibraryIndex();
    ASSERT_NE(helloNo, 0u);
    ASSERT_NE(runsOnNo, 0u);
    // SetText changes the wording of the current language only, so the language is switched for
    // the German texts and set back before the conversion. "geht weiter" is longer than "runs on",
    // so the lengths differ between the languages.
    project.SetCurrentLanguage(1, false);
    hello->SetText(std::string_view("hallo"));
    runsOn->SetText(std::string_view("geht weiter"));
    project.SetCurrentLanguage(0, false);

    block.ApplyWidth(40);

    EXPECT_EQ(block.GetWidth(), 40);
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"S@0,2:hello", "S@1,16:runs on"}));
    ASSERT_EQ(block.GetCount(), 2);
    // The pointers from before the conversion are used again here, so widening has to keep the
    // objects themselves and not put new ones in their place.
    EXPECT_EQ(hello->GetTextField().GetValue().GetLibraryIndex(), helloNo);
    EXPECT_EQ(runsOn->GetTextField().GetValue().GetLibraryIndex(), runsOnNo);
    project.SetCurrentLanguage(1, false);
    EXPECT_EQ(Layout(block), (std::vector<std::string> {"S@0,2:hallo", "S@1,16:geht weiter"}));
    project.SetCurrentLanguage(0, false);
}

TEST(TextBlockRows, ACopiedTextOfItsOwnKeepsItsWordingInAMultiLanguageProject)
{
    LanguageModel model(true);
    DTextBlock block;
    SetWidth(block, 20);
    {
        // Typed text stays a text of its own until the edit is complete.
        NewTextsScope typing;
        block.AddTail(new DTxStaticString(std::string_view("typed"), 0, 0));
    }
    // The scope has ended by now. The copy must carry the wording itself, not just a reference
    // that would come out empty; the end mark stands in column 5, behind the five characters.
    std::unique_ptr<DTextBlock> copy = block.CopyRange({0, 0}, {0, 5});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Layout(*copy), (std::vector<std::string> {"S@0,0:typed", "E@0,5"}));

    // The same for a string copied by itself, without a block around it.
    DTxStaticString single;
    single.CopyFrom(*block.GetFirst());
    EXPECT_EQ(single.GetText(), "typed");
}

// With free rows, 150 characters are accepted and 151 are reported. With fixed rows of 200 the
// same 151 characters fit in the row and pass.
TEST(TextBlockChecks, ProjectTestWeighsRowLengthsThroughTheConverter)
{
    CharacterModel model;
    struct Case {
        const char* what;
        int32_t width;
        std::vector<std::pair<int32_t, std::string>> rows;
        const char* message;  // null: valid
    };
    const std::string longest(150, 'r');
    const Case cases[] = {
        {"row of the longest length", 0, {{0, longest}}, nullptr},
        {"row one longer", 0, {{0, longest + "r"}}, "Too many columns"},
        {"long row of fixed rows", 200, {{0, longest + "r"}}, nullptr},
    };
    RestartTestPoints();
    for (const Case& c : cases) {
        DTextBlock block(3);
        block.blockWidth.SetValue(static_cast<uint32_t>(c.width));
        for (const auto& [row, text] : c.rows)
            block.AddTail(new DTxStaticString(std::string_view(text), row, 0));
        block.ComputeSize();
        // Started again for each case, so the messages collected below belong to this block alone;
        // otherwise the report of the second case would still be there for the third.
        RestartTestPoints(IsProjectTestActive());
        EXPECT_EQ(block.Check(nullptr), c.message == nullptr) << c.what;
        std::string messages;
        for (const auto& point : TestPoints())
            messages += MessageOf(point) + "|";
        if (c.message)
            EXPECT_NE(messages.find(c.message), std::string::npos) << c.what << ": " << messages;
        else
            EXPECT_EQ(messages, "") << c.what;
    }
    EndTestPoints();
}

TEST(TextBlockChecks, ProjectTestReportsABlockOneByteOverTheModelsSizeLimit)
{
    ProjectWithTerminal model(std::make_unique<ZEVQ200_100>());
    auto* converter = dynamic_cast<TOTextBlock*>(model.GetTerminal()->GetTOTextBlock());
    ASSERT_NE(converter, nullptr);
    // The sums below are built around this limit, so a different value stops the test here instead
    // of giving a misleading result further down.
    ASSERT_EQ(converter->GetMaxBlockSize(), 10000);
    // Without the mend a static string's size was a member of its own that stayed 0, so
    // text never brought a block near its limit.
    // The size is the header plus every static string twice (its size, then once more for
    // the double count); a string of n characters takes n + 9 bytes. Strings add even
    // amounts only, so the length of the block's name sets the parity of the header.
    DTextBlock block(3);
    block.blockWidth.SetValue(0);
    block.name.SetText("a");
    for (int32_t row = 0; row < 45; ++row)
        ASSERT_TRUE(block.AddTail(new DTxStaticString(std::string_view(std::string(100, 'r')), row, 0)));
    ASSERT_TRUE(block.AddTail(new DTxStaticString(std::string_view(std::string(23, 'r')), 45, 0)));
    block.ComputeSize();
    // 45 strings of 100 characters take 109 bytes each and the one of 23 takes 32, together 4937;
    // doubled that is 9874, and the header of 126 brings it to exactly 10000.
    ASSERT_EQ(block.GetSize(), 126 + 2 * (45 * 109 + 32));
    ASSERT_EQ(block.GetSize(), 10000);

    RestartTestPoints();
    // A block exactly at the limit is still valid and leaves no test point.
    EXPECT_TRUE(block.Check(nullptr));
    EXPECT_TRUE(TestPoints().empty());

    // One more letter in the name adds one byte. The size has to be computed again before the
    // check, since it is a stored result.
    block.name.SetText("ab");
    block.ComputeSize();
    ASSERT_EQ(block.GetSize(), 10001);
    RestartTestPoints(IsProjectTestActive());
    EXPECT_FALSE(block.Check(nullptr));
    // Code 1027's message.
    ASSERT_EQ(TestPoints().size(), 1u);
    EXPECT_EQ(MessageOf(TestPoints()[0]), "The block is too large");
    EndTestPoints();
}

// The new model has no row width, so the change must turn the rows of 20 into free rows without
// moving anything visible. The rows are rendered before and after and have to be equal, the empty
// row 2 included.
TEST(TextBlockTerminalChange, FixedRowsBecomeFreeRowsWhereTheModelHasNoRowWidth)
{
    ProjectWithTerminal graphicModel(std::make_unique<TAVIRO70_420>());
    DTextBlock block(2);
    block.blockWidth.SetValue(20);
    block.AddTail(new DTxStaticString(std::string_view("ab"), 0, 0));
    block.AddTail(new DTxStaticString(std::string_view("cd"), 1, 2));
    block.AddTail(NewBar(3, 3, 1));
    const Rows before = block.RenderRows();
    const std::string characters = Characters(block);
    // The precondition of the test: the field still holds 20, but the model does not support it.
    ASSERT_FALSE(block.blockWidth.IsSupported());
    block.OnTerminalChange(true);
    EXPECT_EQ(block.GetWidth(), 0);
    EXPECT_EQ(block.RenderRows(), before);
    std::string withoutBreaks = Characters(block);
    // Free rows in a single-language project need line breaks to keep their places, so the
    // conversion may add them. Apart from those, the characters and their order must be unchanged.
    std::erase(withoutBreaks, '\r');
    EXPECT_EQ(withoutBreaks, characters);
}

// Here the rows are kept without adding breaks: the text stays one object at 1,2 and row 0 above
// it is just empty.
TEST(TextBlockTerminalChange, MultiLanguageTextsStayWholeWhenFixedRowsBecomeFreeRows)
{
    LanguageModel model(true);
    DProject& project = model.Project();
    ASSERT_EQ(project.AddLanguage(nullptr, "German"), 1);
    DTextBlock block(2);
    block.blockWidth.SetValue(20);
    auto* text = new DTxStaticString(std::string_view("abc def"), 1, 2);
    block.AddTail(text);
    const uint32_t number = text->GetTextField().GetValue().GetLibraryIndex();
    ASSERT_NE(number, 0u);
    project.SetCurrentLanguage(1, false);
    text->SetText(std::string_view("uvw xyz"));
    project.SetCurrentLanguage(0, false);

    block.OnTerminalChange(true);

    EXPECT_EQ(block.GetWidth(), 0);
    EXPECT_EQ(block.RenderRows(), (Rows {"", "  abc def"}));
    // The strings are collected again from the block, so the checks hold for what it contains
    // after the change and do not depend on the earlier pointer.
    std::vector<DTxStaticString*> strings;
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at))
        if (auto* string = dynamic_cast<DTxStaticString*>(child))
            strings.push_back(string);
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0]->GetTextField().GetValue().GetLibraryIndex(), number);
    project.SetCurrentLanguage(1, false);
    // The German wording was never current during the change, so finding it under the same number
    // shows that the library text was kept and not written anew from the English one.
    EXPECT_EQ(strings[0]->GetText(), "uvw xyz");
    project.SetCurrentLanguage(0, false);
}

} // namespace
} // namespace td::test
