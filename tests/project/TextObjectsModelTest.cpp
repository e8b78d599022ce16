// The dynamic objects of text blocks in a project: their widths and placeholder cells, the
// cells of a library text at several rooms, the jump's diagram reference, the alarm list's
// order of two equal texts and the texts the multi-language walk takes.

#include "ProjectFileFixture.h"

#include "core/BlockReferenceSink.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/text/DTxAnaBar.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDateTime.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxJump.h"
#include "objects/text/DTxLibText.h"
#include "objects/text/DTxMultipleChoice.h"
#include "objects/text/DTxText.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Checks how the dynamic objects of a text block behave once a project stands behind them. Each
// test gets a fresh project that is made current, because the block container, text library and
// clock setup are reached through accessors that take no project. The tests then build objects,
// loose or added to a block, and compare widths, placeholder cells, recorded references, ordering
// and collected texts with worked values. Library and clock contents must be in place before an
// object refreshes or updates its width, since that is when the width is worked out.
inline constexpr int32_t kTaviro20_420 = 128;

class TextObjectsModel : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        m_project = std::make_unique<DProject>(kTaviro20_420, &kSample);
        // The project becomes current before its parts are created and stays so until TearDown, so
        // the accessors without a project argument reach this one.
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        ASSERT_TRUE(m_project->CreateParts(0));
    }
    void TearDown() override
    {
        // The scope was given a bare pointer to the project, so it ends while the project still
        // exists.
        m_scope.reset();
        m_project.reset();
        ProjectFile::TearDown();
    }
    DTextBlock& textBlock(int32_t number, uint32_t width)
    {
        auto* block = dynamic_cast<DTextBlock*>(GetBlockContainer()->CreateBlock(number, false));
        EXPECT_NE(block, nullptr);
        block->blockWidth.SetValue(width);
        return *block;
    }
    // Message library `number` holding the texts as texts 1, 2 ...
    void addMessages(uint32_t number, std::initializer_list<const char*> texts)
    {
        DTextLibrary* library = GetTextLibrary();
        ASSERT_NE(library, nullptr);
        DTextLibraryTable table;
        table.no.SetValue(number);
        table.descr.SetText("Alarms");
        // The local table only describes what is wanted; the texts must go into the table the
        // library returns. A second call with the same number reaches the same table again, which
        // the refresh test uses to make a library grow.
        DTextLibraryTable* added = library->GetOrCreateTable(table);
        // Numbering restarts at 1 on each call, so adding {"Pump", "Overflowing"} after {"Pump"}
        // meets text 1 again and brings in text 2.
        uint32_t n = 1;
        for (const char* text : texts) {
            DTextLibraryText entry;
            entry.SetNumber(n++);
            entry.text.SetStoredText(text);
            added->GetOrCreateText(entry);
        }
    }

    std::unique_ptr<DProject> m_project;
    // Declared after m_project, so member destruction too ends the scope before the project.
    std::unique_ptr<CurrentProjectScope> m_scope;
};

// A diagram that records each reference as "from>to:kind".
class RecordingDiagram : public BlockReferenceSink {
public:
    void AddReference(int32_t fromBlock, int32_t toBlock, int32_t kind, DBase* object) override
    {
        references.push_back(std::to_string(fromBlock) + ">" + std::to_string(toBlock) + ":" + std::to_string(kind));
        sources.push_back(object);
    }
    // Runs parallel to sources: entry i of both comes from the same call. The object pointers are
    // only kept for comparison and are not owned.
    std::vector<std::string> references;
    std::vector<DBase*> sources;
};

// The caller owns the returned object. UpdateWidth comes last so that it sees all three flags.
DTxDateTime* dateTime(bool weekday, bool date, bool time)
{
    auto* object = new DTxDateTime;
    object->weekday.SetValue(weekday);
    object->date.SetValue(date);
    object->time.SetValue(time);
    object->UpdateWidth();
    return object;
}

TEST_F(TextObjectsModel, WidthsFollowTheFieldsTheClockAndTheLibrary)
{
    DSetupClock* clock = GetSetupClock();
    ASSERT_NE(clock, nullptr);
    // Both formats are 8 characters long, and the date and time widths expected below count on
    // that.
    clock->dateFormat.SetText("YY-MM-DD");
    clock->timeFormat.SetText("HH:MM:SS");
    // Table 3 has "Overflow" with 8 characters as its longest text, table 4 exists without texts,
    // and table 9 is left uncreated for the missing-table case.
    addMessages(3, {"Pump", "Overflow", ""});
    addMessages(4, {});

    struct Case {
        const char* what;
        // A factory rather than an object, so each object is built inside the loop, after the
        // clock and library are filled, and is freed there.
        std::function<DTxDynamic*()> make;
        int32_t width;
    };
    // Positions give the width directly, even 0, and for a library text they win over the longest
    // text: 12, not 8. Objects sized by their texts take the longest one but at least one cell.
    // Date and time parts are joined by one blank: weekday 2 + 1 + time 8 = 11, and all three make
    // 2 + 8 + 8 plus two blanks = 20.
    const Case cases[] = {
        {"numeric of 0 positions", [] { auto* o = new DTxAnaNumeric; o->positions.SetValue(0); return o; }, 0},
        {"numeric of 6 positions", [] { auto* o = new DTxAnaNumeric; o->positions.SetValue(6); return o; }, 6},
        {"bar of 9 positions", [] { auto* o = new DTxAnaBar; o->positions.SetValue(9); return o; }, 9},
        {"text of 12 positions", [] { auto* o = new DTxText; o->positions.SetValue(12); return o; }, 12},
        {"digital ON and empty",
         [] { auto* o = new DTxDigText; o->textOn = "ON"; o->textOff = ""; return o; }, 2},
        {"digital both empty", [] { auto* o = new DTxDigText; o->textOn = ""; o->textOff = ""; return o; }, 1},
        {"digital OPEN and SHUT", [] { auto* o = new DTxDigText; o->textOn = "OPEN"; o->textOff = "SHUT!"; return o; }, 5},
        {"choice of eight empty texts", [] { return new DTxMultipleChoice; }, 1},
        {"choice with a text of 7",
         [] { auto* o = new DTxMultipleChoice; o->texts[5] = "Running"; o->texts[1] = "Off"; return o; }, 7},
        {"jump", [] { return new DTxJump; }, 1},
        {"date only", [] { return dateTime(false, true, false); }, 8},
        {"weekday and time", [] { return dateTime(true, false, true); }, 11},
        {"weekday, date and time", [] { return dateTime(true, true, true); }, 2 + 8 + 8 + 2},
        {"date/time showing nothing", [] { return dateTime(false, false, false); }, 0},
        {"library text of 12 positions",
         [] { auto* o = new DTxLibText; o->positions.SetValue(12); o->no.SetValue(3); o->Refresh(); return o; }, 12},
        {"library text of the longest text",
         [] { auto* o = new DTxLibText; o->no.SetValue(3); o->Refresh(); return o; }, 8},
        {"library text of an empty table", [] { auto* o = new DTxLibText; o->no.SetValue(4); o->Refresh(); return o; }, 1},
        {"library text of a missing table",
         [] { auto* o = new DTxLibText; o->no.SetValue(9); o->Refresh(); return o; }, 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<DTxDynamic> object(c.make());
        EXPECT_EQ(object->GetWidth(), c.width) << c.what;
        // A room of 80 exceeds the widest case, 20, so nothing is cut here.
        const std::string cells = object->GetCellText(80);
        // Zero width needs its own branch: width - 1 would be -1, which turns into a huge count as
        // size_t.
        EXPECT_EQ(cells, c.width == 0 ? std::string() : "#" + std::string(static_cast<size_t>(c.width - 1), '-'))
            << c.what;
        EXPECT_FALSE(object->IsStaticText()) << c.what;
    }
}

TEST_F(TextObjectsModel, ALibraryTextWidthKeepsItsValueUntilTheBlockRefreshes)
{
    addMessages(3, {"Pump"});
    DTxLibText text;
    text.no.SetValue(3);
    text.Refresh();
    EXPECT_EQ(text.GetWidth(), 4);
    addMessages(3, {"Pump", "Overflowing"});
    // The library now holds an 11-character text, but the width stays at 4 because it is stored
    // and only worked out anew by Refresh.
    EXPECT_EQ(text.GetWidth(), 4);
    text.Refresh();
    EXPECT_EQ(text.GetWidth(), 11);
    // Without a text library the width is one cell.
    DTxLibText copy;
    // The copy reports 11 without a Refresh call of its own.
    copy.CopyFrom(text);
    EXPECT_EQ(copy.GetWidth(), 11);
}

TEST_F(TextObjectsModel, CellTextStopsAtTheRoom)
{
    DTxLibText text;
    text.positions.SetValue(5);
    text.Refresh();
    struct Case {
        size_t room;
        const char* cells;
    };
    // The width is 5, so a room of 10 adds no padding, a room of 3 drops the last two cells and a
    // room of 0 leaves none.
    for (const Case& c : {Case {10, "#----"}, Case {3, "#--"}, Case {0, ""}, Case {5, "#----"}}) {
        const std::string cells = text.GetCellText(c.room);
        EXPECT_EQ(cells, c.cells) << c.room;
        EXPECT_LE(cells.size(), c.room) << c.room;
    }
}

TEST_F(TextObjectsModel, PlaceholdersRunOnAtTheBlockWidthAndNeverInAWidthZeroBlock)
{
    for (const uint32_t width : {40u, 0u}) {
        DTextBlock& block = textBlock(width == 0 ? 5 : 6, width);
        // Four cells from column 38 of row 0. At block width 40 they take columns 38 and 39 and
        // run on into columns 0 and 1 of row 1; at width 0 they stay in row 0 as columns 38 to 41.
        auto* text = new DTxText(0, 38);
        text->positions.SetValue(4);
        ASSERT_TRUE(block.AddTail(text));
        std::string first(40, ' ');
        std::string second(40, ' ');
        // The result counts the cells written within the asked columns. Both widths give 2, since
        // columns 40 and 41 of the width-zero block lie beyond 39.
        EXPECT_EQ(text->RenderRow(first, 0, 0, 39), width == 0 ? 2 : 2) << width;
        EXPECT_EQ(text->RenderRow(second, 1, 0, 39), width == 0 ? 0 : 2) << width;
        EXPECT_EQ(first.substr(36), "  #-") << width;
        EXPECT_EQ(second.substr(0, 3), width == 0 ? "   " : "-- ") << width;
        EXPECT_EQ(text->IsInNonWrappingBlock(), width == 0) << width;
        // Only the columns asked for are written, each at its index from the first column.
        std::string part;
        // Column 39 holds the second cell, a dash, and lands at index 0 of a string that starts
        // empty.
        EXPECT_EQ(text->RenderRow(part, 0, 39, 39), 1) << width;
        EXPECT_EQ(part, "-") << width;
    }
}

TEST_F(TextObjectsModel, AJumpReportsOneBlockJumpFromItsBlock)
{
    DTextBlock& block = textBlock(5, 40);
    auto* jump = new DTxJump(1, 2);
    // Block 7 is never created: the reference comes from the number alone.
    jump->blockNo.SetValue(7);
    ASSERT_TRUE(block.AddTail(jump));
    RecordingDiagram diagram;
    // The result is false although a reference is recorded, so it does not tell whether one was
    // added.
    EXPECT_FALSE(jump->AddDiagramReferences(diagram));
    EXPECT_EQ(diagram.references, (std::vector<std::string> {"5>7:1"}));
    ASSERT_EQ(diagram.sources.size(), 1u);
    EXPECT_EQ(diagram.sources[0], jump);
    // Outside a block the jump reports nothing.
    DTxJump loose;
    RecordingDiagram none;
    EXPECT_FALSE(loose.AddDiagramReferences(none));
    EXPECT_TRUE(none.references.empty());
}

TEST_F(TextObjectsModel, EqualAlarmTextsOrderBySignalThenFieldByField)
{
    DTxAnaNumeric a;
    DTxAnaNumeric b;
    a.io.SetText("D100");
    b.io.SetText("D100");
    EXPECT_FALSE(a.IsLess(b));
    EXPECT_FALSE(a.IsGreater(b));
    // With equal signals the fields decide, and the smaller gain sorts first.
    b.gain.SetValue(a.gain.GetValue() + 1);
    EXPECT_TRUE(a.IsLess(b));
    EXPECT_FALSE(a.IsGreater(b));
    EXPECT_TRUE(b.IsGreater(a));
    // The signal decides before any field.
    a.io.SetText("D200");
    // b still has the larger gain, yet D100 sorts before D200.
    EXPECT_TRUE(b.IsLess(a));
    EXPECT_TRUE(a.IsGreater(b));

    DTxDigText on;
    DTxDigText off;
    on.io.SetText("M1");
    off.io.SetText("M1");
    on.textOn = "Alpha";
    off.textOn = "Beta";
    EXPECT_TRUE(on.IsLess(off));
    EXPECT_TRUE(off.IsGreater(on));
    // With the ON texts equal again the OFF text decides, and once that ties too, man does, with
    // the set flag sorting last.
    off.textOn = "Alpha";
    off.textOff = "x";
    EXPECT_TRUE(on.IsLess(off));
    on.textOff = "x";
    EXPECT_FALSE(on.IsLess(off));
    EXPECT_FALSE(on.IsGreater(off));
    on.man.SetValue(true);
    EXPECT_TRUE(off.IsLess(on));
}

TEST_F(TextObjectsModel, TheLanguageWalkTakesTheTwoDigitalAndEightChoiceTexts)
{
    DTextBlock& block = textBlock(4, 40);
    // The project may already hold such texts, so only the growth is checked.
    const size_t before = m_project->CollectMultiLangTexts().size();
    auto* digital = new DTxDigText(0, 0);
    auto* choice = new DTxMultipleChoice(1, 0);
    ASSERT_TRUE(block.AddTail(digital));
    ASSERT_TRUE(block.AddTail(choice));
    ASSERT_TRUE(block.AddTail(new DTxAnaNumeric(2, 0)));
    const std::vector<DMultiLangString*> texts = m_project->CollectMultiLangTexts();
    // The walk returns pointers to the members themselves, so the texts are matched by address,
    // not by content.
    std::vector<DMultiLangString*> expected = {&digital->textOn, &digital->textOff};
    for (DMultiLangString& text : choice->texts)
        expected.push_back(&text);
    for (DMultiLangString* text : expected)
        EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 1);
    // Growth is exactly 2 + 8 = 10, which also shows that the numeric object adds none.
    EXPECT_EQ(texts.size(), before + expected.size());
}

} // namespace
} // namespace td::test
