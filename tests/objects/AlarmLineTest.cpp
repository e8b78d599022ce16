// Editing an alarm's text line as the alarm text editor drives it: cursor and selection
// moves around fields, typing, deleting, splitting, inserting fields through their
// property sheet, and copy, cut and paste through the line's own clipboard.

#include "ListFixture.h"

#include "compiler/blocks/TOAlarm.h"
#include "compiler/blocks/TOAlarmGroup.h"
#include "platform/BinaryArchive.h"
#include "core/TypeRegistry.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DFGroupName.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "support/ObjectText.h"
#include "support/RecordingDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace td::test {
namespace {

// Runs DAlarm's editing calls on a small line of strings and fields and compares a compact
// rendering of the children together with cursor, length and selection. The model installed
// through UseModel supplies the alarm converter and with it the longest line: 78 columns for
// TOAlarm_Q900_600, 38 for TOAlarm_Q700. A line refuses cursor and mouse moves until it is active,
// which Fixture, Place and Select take care of. The case tables build a new line for every entry,
// so entries can be added or reordered freely.
template <class AlarmVersion>
class LineModel : public DefaultModel {
public:
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        if (slot == ConverterSlot::Alarm)
            return CreateConverter<AlarmVersion>(slot);
        if (slot == ConverterSlot::AlarmGroup)
            return CreateConverter<TOAlarmGroup>(slot);
        return DefaultModel::ProvideConverter(slot);
    }
};

// A numeric field whose property sheet answers as the test says and sets the width.
class SheetNumeric : public DTxAnaNumeric {
public:
    // These are static because the object is made by the type registry's factory during the
    // insertion, where the test has no instance to set up. They keep their values between cases,
    // so each case must set both.
    static inline bool confirm = true;
    static inline uint32_t width = 3;
    // Returns the derived type, so that an object created from this one still has the test's sheet
    // and not the real one.
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<SheetNumeric>(); }
    bool EditProperties(bool) override
    {
        if (confirm) {
            positions.SetValue(width);
            SetModified(true);
        }
        return confirm;
    }
};

class AlarmLine : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        UseModel(std::make_unique<LineModel<TOAlarm_Q900_600>>());
    }

    static void Add(DAlarm& alarm, std::unique_ptr<DTxObject> child)
    {
        // The alarm owns the child once AddTail has succeeded, and only then is the pointer
        // released. If AddTail fails, the assertion returns early and the unique_ptr still frees
        // the child.
        ASSERT_TRUE(alarm.AddTail(child.get()));
        child.release();
    }
    // "PUMP " at 0, a numeric of width 3 at 5, " BAR " at 8, a digital text of width 4 at
    // 13: Length 17.
    static std::unique_ptr<DAlarm> Fixture()
    {
        auto alarm = std::make_unique<DAlarm>();
        Add(*alarm, std::make_unique<DTxStaticString>(std::string_view("PUMP "), 0, 0));
        auto numeric = std::make_unique<DTxAnaNumeric>(0, 5);
        numeric->positions.SetValue(3);
        Add(*alarm, std::move(numeric));
        Add(*alarm, std::make_unique<DTxStaticString>(std::string_view(" BAR "), 0, 8));
        auto digital = std::make_unique<DTxDigText>(0, 13);
        digital->textOn.SetTextString("OPEN", false);
        digital->textOff.SetTextString("SHUT", false);
        Add(*alarm, std::move(digital));
        // The children bring their own columns, so the length has to be worked out from them
        // before the cursor can be placed: the digital text starts at 13 and is 4 wide, which
        // gives 17.
        alarm->RecomputeLength();
        alarm->SetActive(true);
        return alarm;
    }
    // Pressing and releasing at the same column puts the cursor there and leaves no selection. The
    // column may lie inside a field, as 6 does in the numeric; one beyond the line ends up at its
    // length.
    static void Place(DAlarm& alarm, int32_t column)
    {
        alarm.SetActive(true);
        alarm.MouseDown(column, false);
        alarm.MouseUp(column);
    }
    // The selection made can be wider than the columns given, since a field is taken whole: 4 to 6
    // selects 4 to 8, because the numeric covers 5 to 7.
    static void Select(DAlarm& alarm, int32_t from, int32_t to)
    {
        alarm.SetActive(true);
        alarm.MouseDown(from, true);
        alarm.MouseUp(to);
    }
    // The children as "'text'@column" for strings, "N<width>@column" and "D<width>@column".
    static std::string Children(DAlarm& alarm)
    {
        std::ostringstream out;
        DContainer::Position at;
        for (DBase* object = alarm.GetFirst(at); object; object = alarm.GetNext(at)) {
            auto* child = static_cast<DTxObject*>(object);
            if (out.tellp() > 0)
                out << ' ';
            // The casts go by base class, so a SheetNumeric is shown as N too. C stands for
            // whatever is none of the three kinds, which in these tests is the static character.
            if (auto* string = dynamic_cast<DTxStaticString*>(child))
                out << '\'' << string->GetText() << '\'';
            else if (dynamic_cast<DTxAnaNumeric*>(child))
                out << 'N' << child->GetWidth();
            else if (dynamic_cast<DTxDigText*>(child))
                out << 'D' << child->GetWidth();
            else
                out << 'C';
            // The column is the one the child itself holds, so a child that was not shifted after
            // an edit shows up even when the order and the texts are right.
            out << '@' << child->GetColumn();
        }
        return out.str();
    }

    RecordingDocument m_document;
};

constexpr const char* kFixture = "'PUMP '@0 N3@5 ' BAR '@8 D4@13";

TEST_F(AlarmLine, CursorAndSelectionTakeFieldsWhole)
{
    struct Case {
        const char* what;
        int32_t start;
        std::function<bool(DAlarm&)> act;
        bool result;
        int32_t cursor;
        bool selection;
        // Anchor and end are compared only when a selection is expected; in the other cases their
        // values have no effect.
        int32_t anchor;
        int32_t end;
    };
    // The cursor moves by single columns even inside a field, while the selection's end jumps to
    // the field's border. Shift and right at 5 puts the cursor on 6 but selects 5 to 8; shift and
    // left at 8 puts it on 7 and selects from 8 back to 5.
    const Case cases[] = {
        {"right with shift at a field's start", 5, [](DAlarm& a) { return a.CursorRight(true); }, true, 6, true, 5, 8},
        {"left with shift behind a field", 8, [](DAlarm& a) { return a.CursorLeft(true); }, true, 7, true, 8, 5},
        {"left with shift over static text", 3, [](DAlarm& a) { return a.CursorLeft(true); }, true, 2, true, 3, 2},
        {"left at column 0", 0, [](DAlarm& a) { return a.CursorLeft(false); }, false, 0, false, 0, 0},
        {"right at Length", 17, [](DAlarm& a) { return a.CursorRight(false); }, false, 17, false, 17, 17},
        {"home with shift", 10, [](DAlarm& a) { return a.Home(true); }, true, 0, true, 10, 0},
        {"end with shift", 3, [](DAlarm& a) { return a.End(true); }, true, 17, true, 3, 17},
        {"end", 3, [](DAlarm& a) { return a.End(false); }, true, 17, false, 3, 3},
        {"shift held for two moves", 2,
         [](DAlarm& a) { return a.CursorRight(true) && a.CursorRight(true); }, true, 4, true, 2, 4},
        {"a plain move ends the selection", 2,
         [](DAlarm& a) { return a.CursorRight(true) && a.CursorRight(false); }, true, 4, false, 2, 3},
        {"nothing moves while inactive", 3,
         [](DAlarm& a) {
             a.SetActive(false);
             // Each call is reached only if the one before it returned false, so a false result
             // shows that all three were refused.
             return a.CursorRight(false) || a.Home(false) || a.MouseDown(1, true);
         },
         false, 3, false, 3, 3},
        {"a drag into a field widens to the field", 2, [](DAlarm& a) { return a.MouseDown(2, true) && a.MouseMove(6, true); },
         true, 6, true, 2, 8},
        {"a drag without the button does nothing", 2, [](DAlarm& a) { return a.MouseMove(6, false); }, false, 2, false, 2, 2},
        {"a click beyond the line stops at its end", 2, [](DAlarm& a) { return a.MouseDown(40, false); }, true, 17, false, 17,
         17},
        {"a press and release elsewhere selects", 2, [](DAlarm& a) { return a.MouseDown(2, true) && a.MouseUp(11); }, true,
         11, true, 2, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto alarm = Fixture();
        Place(*alarm, c.start);
        EXPECT_EQ(c.act(*alarm), c.result);
        EXPECT_EQ(alarm->GetCursor(), c.cursor);
        EXPECT_EQ(alarm->HasSelection(), c.selection);
        if (c.selection) {
            // Only a forward selection holds its columns as stored.
            EXPECT_EQ(alarm->IsInSelection(c.anchor), c.anchor < c.end);
            int32_t first = 0;
            int32_t last = 0;
            alarm->GetSelection(first, last);
            // GetSelection gives the lower column first whichever way the selection was made; the
            // direction is told by IsSelectionForward alone.
            EXPECT_EQ(first, std::min(c.anchor, c.end));
            EXPECT_EQ(last, std::max(c.anchor, c.end));
            EXPECT_EQ(alarm->IsSelectionForward(), c.anchor < c.end);
        }
        EXPECT_EQ(Children(*alarm), kFixture);
    }
}

TEST_F(AlarmLine, OverwriteTogglesOnlyWhileActiveAndCursorMovesStopAtFields)
{
    auto alarm = Fixture();
    EXPECT_TRUE(alarm->ToggleOverwrite());
    EXPECT_TRUE(alarm->IsOverwrite());
    alarm->SetActive(false);
    EXPECT_FALSE(alarm->ToggleOverwrite());
    EXPECT_FALSE(alarm->IsOverwrite());
    Place(*alarm, 6);
    // On a field the cursor moves but the edit control's character is not taken.
    EXPECT_FALSE(alarm->MoveCursorBy(1));
    EXPECT_EQ(alarm->GetCursor(), 7);
    // Moving on from the end makes the line longer without adding a child: from 17 to 18 here.
    Place(*alarm, 17);
    EXPECT_TRUE(alarm->MoveCursorBy(1));
    EXPECT_EQ(alarm->GetLength(), 18);
    // The character typed into the last of the 78 columns is taken (it used to be lost).
    EXPECT_TRUE(alarm->MoveCursorBy(60));
    // The cursor is at 18 + 60 = 78, the maximum, so one more column is refused. Going back by 80
    // would lead to -2, before the line's start, and is refused as well.
    EXPECT_FALSE(alarm->MoveCursorBy(1));
    EXPECT_FALSE(alarm->MoveCursorBy(-80));
}

TEST_F(AlarmLine, EditingKeepsColumnsCursorAndLengthInStep)
{
    struct Case {
        const char* what;
        std::function<bool(DAlarm&)> act;
        bool result;
        const char* children;
        int32_t cursor;
        int32_t length;
    };
    // A selection is removed before the typed character goes in: 4 to 6 widens to 4 to 8, so the
    // length becomes 17 - 4 + 1 = 14. Deleting with the cursor inside a field removes the whole
    // field and moves the cursor to where it began, from 6 to 5 for the numeric. A character typed
    // at 13 becomes a string of its own, although the string before it ends at that very column.
    const Case cases[] = {
        {"typing inside a string", [](DAlarm& a) { Place(a, 2); return a.TypeChar('x'); }, true,
         "'PUxMP '@0 N3@6 ' BAR '@9 D4@14", 3, 18},
        {"typing at a field's start makes a string before it", [](DAlarm& a) { Place(a, 13); return a.TypeChar('x'); },
         true, "'PUMP '@0 N3@5 ' BAR '@8 'x'@13 D4@14", 14, 18},
        {"typing inside a field is refused", [](DAlarm& a) { Place(a, 6); return a.TypeChar('x'); }, false, kFixture, 6,
         17},
        {"typing at the end", [](DAlarm& a) { Place(a, 17); return a.TypeChar('!'); }, true,
         "'PUMP '@0 N3@5 ' BAR '@8 D4@13 '!'@17", 18, 18},
        {"typing over a selected field", [](DAlarm& a) { Select(a, 4, 6); return a.TypeChar('x'); }, true,
         "'PUMP'@0 'x BAR '@4 D4@10", 5, 14},
        {"delete in a string", [](DAlarm& a) { Place(a, 0); return a.Delete(); }, true, "'UMP '@0 N3@4 ' BAR '@7 D4@12",
         0, 16},
        {"delete at a numeric", [](DAlarm& a) { Place(a, 6); return a.Delete(); }, true, "'PUMP '@0 ' BAR '@5 D4@10", 5,
         14},
        {"delete at a digital text", [](DAlarm& a) { Place(a, 13); return a.Delete(); }, true, "'PUMP '@0 N3@5 ' BAR '@8",
         13, 13},
        {"delete beyond the line", [](DAlarm& a) { a.MoveCursorBy(20); return a.DeleteAtCursor(); }, false, kFixture, 20,
         20},
        {"backspace", [](DAlarm& a) { Place(a, 1); return a.Backspace(); }, true, "'UMP '@0 N3@4 ' BAR '@7 D4@12", 0, 16},
        {"backspace behind a field", [](DAlarm& a) { Place(a, 8); return a.Backspace(); }, true, "'PUMP '@0 ' BAR '@5 D4@10",
         5, 14},
        {"backspace at column 0", [](DAlarm& a) { Place(a, 0); return a.Backspace(); }, false, kFixture, 0, 17},
        {"deleting a selection across a field", [](DAlarm& a) { Select(a, 3, 10); return a.Delete(); }, true,
         "'PUM'@0 'AR '@3 D4@6", 3, 10},
        {"deleting a selection inside a string", [](DAlarm& a) { Select(a, 9, 11); return a.Delete(); }, true,
         "'PUMP '@0 N3@5 ' R '@8 D4@11", 9, 15},
        {"deleting a selection that ends inside a field", [](DAlarm& a) { Select(a, 0, 14); return a.Delete(); }, true, "",
         0, 0},
        {"nothing selected, nothing deleted", [](DAlarm& a) { return a.DeleteSelection(); }, false, kFixture, 0, 17},
        {"split inside a string", [](DAlarm& a) { Place(a, 2); return a.SplitAtCursor(); }, true,
         "'PU'@0 'MP '@2 N3@5 ' BAR '@8 D4@13", 2, 17},
        {"no split at a string's start", [](DAlarm& a) { Place(a, 8); return a.SplitAtCursor(); }, false, kFixture, 8, 17},
        {"inserted text shifts what follows", [](DAlarm& a) { Place(a, 10); return a.InsertString("ww"); }, true,
         "'PUMP '@0 N3@5 ' BwwAR '@8 D4@15", 12, 19},
        {"a static character", [](DAlarm& a) { Place(a, 2); return a.InsertStaticChar() != nullptr; }, true,
         "'PU'@0 C@2 'MP '@3 N3@6 ' BAR '@9 D4@14", 3, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto alarm = Fixture();
        // Building the line has already touched the modified marks, so both are cleared here;
        // otherwise a refused edit would look like a change.
        alarm->SetModified(false);
        m_document.modified = false;
        EXPECT_EQ(c.act(*alarm), c.result);
        EXPECT_EQ(Children(*alarm), c.children);
        EXPECT_EQ(alarm->GetCursor(), c.cursor);
        EXPECT_EQ(alarm->GetLength(), c.length);
        // Only a change of the line marks the alarm and the document.
        const bool changed = Children(*alarm) != kFixture;
        EXPECT_EQ(alarm->IsModified(), changed);
        EXPECT_EQ(m_document.modified, changed);
        EXPECT_FALSE(alarm->HasSelection());
    }
}

TEST_F(AlarmLine, TypingBuildsALineUpToItsMaximum)
{
    UseModel(std::make_unique<LineModel<TOAlarm_Q700>>());
    DAlarm alarm;
    alarm.SetActive(true);
    EXPECT_TRUE(alarm.TypeChar('A'));
    EXPECT_EQ(Children(alarm), "'A'@0");
    EXPECT_EQ(alarm.GetCursor(), 1);
    // One character is there already and the loop adds 37, which fills the 38 columns. The next
    // one is refused, and CanInsertAt then says no even in the middle of the string.
    for (int i = 1; i < 38; ++i)
        ASSERT_TRUE(alarm.TypeChar('b'));
    EXPECT_EQ(alarm.GetLength(), 38);
    EXPECT_FALSE(alarm.TypeChar('c'));
    EXPECT_FALSE(alarm.CanInsertAt(5));
    Place(alarm, 5);
    // The one-character string goes with its character.
    alarm.Home(false);
    EXPECT_TRUE(alarm.Delete());
    EXPECT_EQ(alarm.GetLength(), 37);
    // Deleting the only character of a string has to take the string object out too, or an empty
    // child would stay in the line.
    DAlarm single;
    single.SetActive(true);
    single.TypeChar('Z');
    single.Home(false);
    EXPECT_TRUE(single.Delete());
    EXPECT_EQ(single.GetCount(), 0);
    // Text that does not fit goes in as far as the line takes it.
    Place(alarm, 0);
    // With 37 of 38 columns in use there is room for one character. It stays in the line although
    // the call returns false, so false does not mean that nothing was inserted.
    EXPECT_FALSE(alarm.InsertString("xyz"));
    EXPECT_EQ(alarm.GetLength(), 38);
}

TEST_F(AlarmLine, CharactersAndInsertionPlaces)
{
    for (int code : {0, 2, 3, 5, 6, 7, 21})
        EXPECT_FALSE(DAlarm::IsAllowedChar(static_cast<char>(code))) << code;
    // 255 becomes negative where char is signed, so the check must not take a negative value for a
    // control code.
    for (int code : {1, 4, 8, 10, 20, 22, int('#'), int('A'), 255})
        EXPECT_TRUE(DAlarm::IsAllowedChar(static_cast<char>(code))) << code;
    DAlarm empty;
    // An empty line accepts a place beyond its end, while the filled line below refuses 18, one
    // past its length of 17.
    EXPECT_TRUE(empty.CanInsertAt(0));
    EXPECT_TRUE(empty.CanInsertAt(5));
    auto alarm = Fixture();
    // A field's first column is a valid place because the new text goes in before it; its other
    // columns are not, as 6, 7 and 14 show.
    const std::pair<int32_t, bool> places[] = {{0, true},  {2, true},   {5, true},   {6, false}, {7, false},
                                               {8, true},  {13, true},  {14, false}, {17, true}, {18, false}};
    for (const auto& [column, allowed] : places)
        EXPECT_EQ(alarm->CanInsertAt(column), allowed) << column;
}

TEST_F(AlarmLine, NewFieldsGoInWhenTheirSheetIsConfirmedAndTheLineTakesThem)
{
    // The registry is shared by the whole program, so the previous factory is kept and put back
    // after the loop. The loop uses only EXPECT checks: an ASSERT would leave the test early, with
    // SheetNumeric still registered for later tests.
    const ObjectFactory previous =
        TypeRegistry::SetFactory(DTxAnaNumeric::kTypeId, [] { return static_cast<DBase*>(new SheetNumeric); });
    struct Case {
        bool confirm;
        uint32_t positions;
        const char* children;
        int32_t cursor;
    };
    // In the first case a field of 4 columns goes in at 2: the string is split into 'PU' and 'MP
    // ', everything behind moves by 4 and the cursor lands at 2 + 4 = 6.
    const Case cases[] = {
        {true, 4, "'PU'@0 N4@2 'MP '@6 N3@9 ' BAR '@12 D4@17", 6},
        // A cancelled sheet takes the field out again.
        {false, 4, kFixture, 2},
        // 17 + 62 columns do not fit in 78.
        {true, 62, kFixture, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positions);
        SheetNumeric::confirm = c.confirm;
        SheetNumeric::width = c.positions;
        auto alarm = Fixture();
        alarm->SetModified(false);
        Place(*alarm, 2);
        DTxAnaNumeric* field = alarm->InsertAnaNumeric();
        // One side is made a std::string so that the texts are compared; two plain character
        // pointers would be compared by address.
        EXPECT_EQ(field != nullptr, c.children != std::string(kFixture));
        // A refused field leaves the string it was to split whole.
        EXPECT_EQ(Children(*alarm), c.children);
        EXPECT_EQ(alarm->IsModified(), field != nullptr);
        EXPECT_EQ(alarm->GetCursor(), c.cursor);
    }
    TypeRegistry::SetFactory(DTxAnaNumeric::kTypeId, previous);
    auto alarm = Fixture();
    Place(*alarm, 6);
    // Not inside another field.
    EXPECT_EQ(alarm->InsertDigText(), nullptr);
    EXPECT_EQ(Children(*alarm), kFixture);
}

TEST_F(AlarmLine, TextObjectsOfTheLibraryGoInAtTheirColumn)
{
    DAlarm alarm;
    EXPECT_TRUE(alarm.InsertTextObject("TANK", 0, 12));
    EXPECT_TRUE(alarm.InsertTextObjectW(u"LOW\u00e9", 6, 0));
    // The second text starts at 6 and has four characters, so the length is 10. The free columns 4
    // and 5 between the two objects count as well.
    EXPECT_EQ(alarm.GetLength(), 10);
    DContainer::Position at;
    auto* first = static_cast<DTxStaticString*>(alarm.GetFirst(at));
    EXPECT_EQ(first->GetText(), "TANK");
    EXPECT_EQ(first->GetTextField().GetValue().GetLibraryIndex(), 12u);
    auto* second = static_cast<DTxStaticString*>(alarm.GetNext(at));
    EXPECT_EQ(second->GetColumn(), 6);
    EXPECT_EQ(WideTextOf(second->GetTextField()), u"LOW\u00e9");
}

TEST_F(AlarmLine, CopiedPartsHoldTheSelectedColumnsOnly)
{
    struct Case {
        int32_t first;
        int32_t end;
        const char* part;
        int32_t length;
    };
    // The end column is not part of the range, and the bounds may come in either order: 11 and 3
    // copy columns 3 to 10. The copied children are renumbered from 0, so the numeric at 5 lands
    // at 2 in that part.
    const Case cases[] = {
        // The last string is cut at the end of the range (it used to be copied whole).
        {2, 10, "'MP '@0 N3@3 ' B'@6", 8},
        {9, 11, "'BA'@0", 2},
        {0, 17, "'PUMP '@0 N3@5 ' BAR '@8 D4@13", 17},
        {11, 3, "'P '@0 N3@2 ' BA'@5", 8},
    };
    for (const Case& c : cases) {
        auto alarm = Fixture();
        std::unique_ptr<DAlarm> part = alarm->CopyRange(c.first, c.end);
        ASSERT_NE(part, nullptr) << c.first;
        EXPECT_EQ(Children(*part), c.part) << c.first;
        EXPECT_EQ(part->GetLength(), c.length) << c.first;
        EXPECT_TRUE(part->IsModified());
        EXPECT_EQ(Children(*alarm), kFixture);
    }
    auto alarm = Fixture();
    // A range that ends past the line gives no part at all instead of a shortened one, and Copy
    // fails when nothing is selected.
    EXPECT_EQ(alarm->CopyRange(3, 18), nullptr);
    EXPECT_FALSE(alarm->Copy());
}

TEST_F(AlarmLine, CutAndPasteRestoreTheLineAndPastingJoinsStrings)
{
    struct Case {
        const char* what;
        int32_t from;
        int32_t to;
        int32_t pasteAt;
        const char* children;
        int32_t cursor;
    };
    // Cutting 3 to 10 leaves 'PUM' and 'AR ' next to each other. Pasting at 3 puts the part
    // between them and joins its outer strings with both neighbours, which gives the first line
    // again, with the cursor at 3 + 7 = 10. A field pasted into a string splits it instead.
    const Case cases[] = {
        {"back where it was", 3, 10, 3, "'PUMP '@0 N3@5 ' BAR '@8 D4@13", 10},
        {"at the end", 0, 5, 12, "N3@0 ' BAR '@3 D4@8 'PUMP '@12", 17},
        {"into a string", 13, 17, 2, "'PU'@0 D4@2 'MP '@6 N3@9 ' BAR '@12", 6},
        {"text into text", 9, 11, 1, "'PBAUMP '@0 N3@7 ' R '@10 D4@13", 3},
        {"on an empty line", 0, 17, 0, "'PUMP '@0 N3@5 ' BAR '@8 D4@13", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto alarm = Fixture();
        Select(*alarm, c.from, c.to);
        ASSERT_TRUE(alarm->Cut());
        ASSERT_NE(alarm->GetClipboard(), nullptr);
        Place(*alarm, c.pasteAt);
        EXPECT_TRUE(alarm->PasteClipboard());
        // A paste that succeeds uses the clipboard up, so the same part cannot be pasted twice
        // without another copy or cut.
        EXPECT_EQ(alarm->GetClipboard(), nullptr);
        EXPECT_EQ(Children(*alarm), c.children);
        EXPECT_EQ(alarm->GetCursor(), c.cursor);
        EXPECT_EQ(alarm->GetLength(), 17);
    }
}

TEST_F(AlarmLine, ARefusedPasteKeepsTheClipboardAndTheLine)
{
    UseModel(std::make_unique<LineModel<TOAlarm_Q700>>());
    auto alarm = Fixture();
    Select(*alarm, 0, 17);
    ASSERT_TRUE(alarm->Copy());
    Place(*alarm, 17);
    ASSERT_TRUE(alarm->InsertString("0123"));
    // 21 + 17 columns reach the maximum of 38: refused.
    EXPECT_FALSE(alarm->PasteClipboard());
    // The copied part stays for another try (it used to be thrown away).
    ASSERT_NE(alarm->GetClipboard(), nullptr);
    EXPECT_EQ(Children(*alarm->GetClipboard()), kFixture);
    EXPECT_EQ(Children(*alarm), "'PUMP '@0 N3@5 ' BAR '@8 D4@13 '0123'@17");
    // Backspace at 20 takes the '2' out of '0123' and leaves 20 columns. Together with the 17
    // copied ones that makes 37, just below the limit, so the same part now goes in.
    Place(*alarm, 20);
    EXPECT_TRUE(alarm->Backspace());
    EXPECT_TRUE(alarm->PasteClipboard());
    EXPECT_EQ(alarm->GetLength(), 37);
    // Not into a field: the part stays whole.
    auto part = Fixture();
    Place(*alarm, 6);
    EXPECT_FALSE(alarm->PasteContainer(*part));
    EXPECT_EQ(part->GetCount(), 4);
}

TEST_F(AlarmLine, AnEditedLineSavesAndReadsBackEqual)
{
    auto alarm = Fixture();
    alarm->ioActive.SetText(kBit);
    Select(*alarm, 3, 10);
    ASSERT_TRUE(alarm->Cut());
    // After the cut the digital text starts at 6, so the 7 columns go in before it, the cursor
    // moves to 13 and the Q is typed there. The saved line thus has joined strings and shifted
    // fields in it.
    Place(*alarm, 6);
    ASSERT_TRUE(alarm->PasteClipboard());
    ASSERT_TRUE(alarm->TypeChar('Q'));
    // The alarm's plain text is a field apart from the children and is filled from them here,
    // before the line is written.
    alarm->text.SetText(alarm->RenderPlainText(78));

    DAlarm read;
    importInto(read, exportOf(*alarm));
    EXPECT_TRUE(read.IsEqualTo(*alarm));
    EXPECT_EQ(Children(read), Children(*alarm));

    BinaryArchive out;
    alarm->Serialize(out);
    // A second archive over the written bytes makes the same Serialize call read instead of write.
    BinaryArchive in(out.GetBytes());
    DAlarm copied;
    copied.Serialize(in);
    EXPECT_TRUE(copied.IsEqualTo(*alarm));
    // The editing state is not part of the alarm's data.
    EXPECT_EQ(copied.GetCursor(), 0);
    EXPECT_FALSE(copied.IsActive());
}

} // namespace
} // namespace td::test
