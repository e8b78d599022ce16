// The front panel dialogs' rules that need no widget: key-field columns and their enable
// rules, the text strip's alignment radios and its edit size.

#include "terminal/THardware.h"
#include "objects/lists/KeySteps.h"
#include "ui/panels/FunctionKeyRules.h"
#include "ui/panels/KeyFieldRules.h"
#include "ui/panels/TextStripRules.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

// These tests call the rule functions with plain values and compare the returned states, numbers
// and strings, so neither a dialog nor a project is opened. Most of them walk a table whose rows
// hold the input next to the expected result, with a trace that names the failing row. The
// conversions are run in both directions where there is a way back, which also shows what becomes
// of values outside the known range.
TEST(KeyFieldRules, ColumnsStandForTheRangesKeysUpToSix)
{
    const TFKey four(2, 4);
    const KeyFieldColumns columns = GetKeyFieldColumns(&four);
    EXPECT_EQ(columns.first, 2);
    // The bound is a number of columns and not the last key: four keys from key 2 on are keys 2 to
    // 5.
    EXPECT_EQ(columns.bound, 4);
    const TFKey ten(10, 10);
    EXPECT_EQ(GetKeyFieldColumns(&ten).bound, 6);
    // Without a range there are no columns, and the null pointer is accepted.
    EXPECT_EQ(GetKeyFieldColumns(nullptr).bound, 0);
}

// The first four members are the input of GetKeyFieldControlStates and the rest what it should
// return. The two strings have one character for each of the six columns.
struct StateCase {
    bool disabled, twoLines, singleRow;
    int32_t keys;
    bool twoLinesRadio, texts, upperLabel, lowerLabel;
    const char* lower; // per column, '1' enabled
    const char* upper;
};

TEST(KeyFieldRules, SizeChoiceEnablesTheRowsOfTheRangesKeys)
{
    // The first row shows that switching the key field off disables the texts and labels but
    // leaves the "2 lines" choice usable. That choice goes away in the last row alone, where there
    // is a single label row.
    const StateCase cases[] = {
        {true, false, false, 6, true, false, false, false, "000000", "000000"},
        {false, false, false, 6, true, true, false, true, "111111", "000000"},
        {false, true, false, 6, true, true, true, true, "111111", "111111"},
        // A range of four keys: the fifth and sixth columns stay off.
        {false, true, false, 4, true, true, true, true, "111100", "111100"},
        // One label row only: no "2 lines", no upper row.
        {false, true, true, 6, false, true, false, true, "111111", "000000"},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.disabled << c.twoLines << c.singleRow << c.keys);
        const KeyFieldControlStates s = GetKeyFieldControlStates(c.disabled, c.twoLines, c.singleRow, c.keys);
        EXPECT_EQ(s.twoLines, c.twoLinesRadio);
        EXPECT_EQ(s.textsGroup, c.texts);
        EXPECT_EQ(s.upperLabel, c.upperLabel);
        EXPECT_EQ(s.lowerLabel, c.lowerLabel);
        // Not a column of the table, because it is simply the opposite of the disabled input.
        EXPECT_EQ(s.showEmpty, !c.disabled);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(s.lower[i], c.lower[i] == '1') << i;
            // The key names follow the lower label row, so they are checked against the same
            // string.
            EXPECT_EQ(s.keyName[i], c.lower[i] == '1') << i;
            EXPECT_EQ(s.upper[i], c.upper[i] == '1') << i;
        }
    }
}

TEST(TextStripRules, AlignmentsMapToRadiosAndBack)
{
    // stored Adjust -> radio -> stored again
    const int32_t adjust[][3] = {{1, 2, 1}, {2, 0, 2}, {3, 1, 3}, {0, 0, 2}, {7, 0, 2}};
    // Stored 1 and 2 change places with radios 1 and 0. The unknown values 0 and 7 select radio 0
    // and so come back as 2, which means that a round trip replaces them.
    for (const auto& c : adjust) {
        EXPECT_EQ(AdjustToRadioIndex(c[0]), c[1]) << c[0];
        EXPECT_EQ(RadioIndexToAdjust(c[1]), c[2]) << c[0];
    }
    const int32_t vertical[][3] = {{1, 0, 1}, {2, 1, 2}, {3, 2, 3}, {9, 0, 1}};
    // Here the radio index is the stored value less one, and the unknown 9 falls back to radio 0
    // and returns as 1.
    for (const auto& c : vertical) {
        EXPECT_EQ(VertAdjustToRadioIndex(c[0]), c[1]) << c[0];
        EXPECT_EQ(RadioIndexToVertAdjust(c[1]), c[2]) << c[0];
    }
    // An index that belongs to no radio gives the same defaults as an unknown stored value, 2 and
    // 1.
    EXPECT_EQ(RadioIndexToAdjust(-1), 2);
    EXPECT_EQ(RadioIndexToVertAdjust(-1), 1);
}

TEST(TextStripRules, EditSizeComesFromTheStripsMillimetresAtOneInchPer25Point1)
{
    int32_t width = -1, height = -1;
    // 25.1 mm are one inch: 96 pixels at 96 dpi, truncated.
    ASSERT_TRUE(GetTextStripEditSize({10, 20, 35.1, 45.1}, 96, 120, width, height));
    // The first and third numbers give the width, 35.1 - 10 = 25.1 mm at 96 dpi. The second and
    // fourth give the height, also 25.1 mm, but at 120 dpi.
    EXPECT_EQ(width, 96);
    EXPECT_EQ(height, 120);
    ASSERT_TRUE(GetTextStripEditSize({1, 1, 11, 6}, 96, 96, width, height));
    EXPECT_EQ(width, 38); // 10 * 96 / 25.1 = 38.24
    EXPECT_EQ(height, 19); // 5 * 96 / 25.1 = 19.12
    // Two rectangles have an edge at 0, and two have no extent, from 20 to 20 across and from 30
    // to 30 down.
    const FrontRect unusable[] = {{0, 5, 20, 30}, {5, 0, 20, 30}, {20, 5, 20, 30}, {5, 30, 20, 30}};
    for (const FrontRect& rect : unusable) {
        // Set again in each round, so that a width still at -1 proves the refusal wrote nothing to
        // it.
        width = height = -1;
        EXPECT_FALSE(GetTextStripEditSize(rect, 96, 96, width, height));
        EXPECT_EQ(width, -1);
    }
}

TEST(FunctionKeyRules, EnableTableFollowsSelectionFunctionAndSupport)
{
    KeyFunctionSupport all;
    all.io = all.increment = all.decrement = all.set = all.momentary = all.jump = all.macro = all.other = true;
    KeyFunctionSupport noJump = all;
    noJump.jump = false;
    struct Case {
        const char* name;
        bool selected;
        int32_t function;
        KeyFunctionSupport support;
        int32_t event;
        // expected: I/O entry, event, event value, increment edit, jump radio, jump target,
        // other list, macro list, update and clear
        bool io, eventOn, eventValue, incrementValue, jumpRadio, jumpTarget, otherList, macroList, update;
    };
    // Pairs of rows differ in one point. Event 5 opens the event value where event 1 does not, and
    // a refused jump loses its radio and target but can still be updated and cleared. The last row
    // shows that the macro list needs no selected row.
    const Case cases[] = {
        {"no row", false, KeyFunction::IO, all, 1, false, false, false, false, false, false, false, false, false},
        {"I/O momentary", true, KeyFunction::IO, all, 1, true, true, false, false, true, false, false, false, true},
        {"I/O grouped", true, KeyFunction::IO, all, 5, true, true, true, false, true, false, false, false, true},
        {"increment", true, KeyFunction::Increment, all, 0, false, false, false, true, true, false, false, false, true},
        {"jump", true, KeyFunction::BlockJump, all, 0, false, false, false, false, true, true, false, false, true},
        {"jump refused", true, KeyFunction::BlockJump, noJump, 0, false, false, false, false, false, false, false, false, true},
        {"other", true, FunctionKeyControlInput::kOtherFunction, all, 0, false, false, false, false, true, false, true, false, true},
        {"macro without row", false, KeyFunction::Macro, all, 0, false, false, false, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FunctionKeyControlInput input;
        input.selected = c.selected;
        input.checkedFunction = c.function;
        input.support = c.support;
        // Fixed for all rows, so the table varies just the selection, the function, its support
        // and the event.
        input.eventSupported = input.valueSupported = input.securitySupported = true;
        input.event = c.event;
        const FunctionKeyControlStates s = GetFunctionKeyControlStates(input);
        EXPECT_EQ(s.ioEntry, c.io);
        EXPECT_EQ(s.event, c.eventOn);
        EXPECT_EQ(s.eventValue, c.eventValue);
        EXPECT_EQ(s.incrementValue, c.incrementValue);
        EXPECT_EQ(s.jumpRadio, c.jumpRadio);
        EXPECT_EQ(s.jumpTarget, c.jumpTarget);
        EXPECT_EQ(s.otherList, c.otherList);
        EXPECT_EQ(s.macroList, c.macroList);
        // Needs both the macro function and a selected row. No row of this table has both, so
        // false is expected throughout.
        EXPECT_EQ(s.macroKeepsSelection, c.macroList && c.selected);
        EXPECT_EQ(s.updateAndClear, c.update);
        EXPECT_EQ(s.security, c.selected);
    }
}

TEST(FunctionKeyRules, TextStripButtonNeedsARowAndAStripOfTheKeyUnlessAKeyboardIsEdited)
{
    FunctionKeyControlInput input;
    input.selected = true;
    EXPECT_FALSE(GetFunctionKeyControlStates(input).textStrip);
    input.stripOfKey = true;
    EXPECT_TRUE(GetFunctionKeyControlStates(input).textStrip);
    // With a keyboard being edited the button no longer depends on a strip of the key, but the
    // last step shows that it still needs a selected row.
    input.stripOfKey = false;
    input.keyboardEdited = true;
    EXPECT_TRUE(GetFunctionKeyControlStates(input).textStrip);
    input.selected = false;
    EXPECT_FALSE(GetFunctionKeyControlStates(input).textStrip);
}

TEST(FunctionKeyRules, ColumnWidthsAndPlaceReadBackWhatWasWritten)
{
    // The second column is twice as wide as the others, and the flag in the next call adds a fifth
    // column of 100.
    EXPECT_EQ(GetFunctionKeyColumnWidths(520, false), (std::vector<int>{100, 200, 100, 100}));
    EXPECT_EQ(GetFunctionKeyColumnWidths(524, true), (std::vector<int>{100, 200, 100, 100, 100}));
    EXPECT_EQ(ParseColumnWidths("40, 120,7"), (std::vector<int>{40, 120, 7}));
    // Reading stops at the first part that is not a number: 40 is kept, and the 7 after the x is
    // lost.
    EXPECT_EQ(ParseColumnWidths("40,x,7"), (std::vector<int>{40}));
    EXPECT_TRUE(ParseColumnWidths("").empty());
    EXPECT_EQ(FormatColumnWidths({40, 120, 7}), "40,120,7");
    const std::optional<WindowPlace> place = ParseWindowPlace("10,20,300,400");
    ASSERT_TRUE(place);
    // The text holds the edges in the order top, left, bottom, right, so 10 is the top and not the
    // left.
    EXPECT_EQ(place->top, 10);
    EXPECT_EQ(place->left, 20);
    EXPECT_EQ(place->bottom, 300);
    EXPECT_EQ(place->right, 400);
    EXPECT_EQ(FormatWindowPlace(*place), "10,20,300,400");
    // Unlike the column widths, a place is taken whole or not at all: too few or too many numbers,
    // letters or another separator give no value.
    for (const char* malformed : {"", "10,20,300", "10,20,300,400,5", "a,b,c,d", "10;20;300;400"})
        EXPECT_FALSE(ParseWindowPlace(malformed)) << malformed;
}

} // namespace
} // namespace td::test
