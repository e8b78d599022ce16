// Alarms, alarm groups, their lists and the alarm import projects on terminal models with
// the internal driver's bit and word addresses: defaults, the alarm line, checks, group
// look-ups and renames, terminal changes, comparison and the imports.

#include "ListFixture.h"

#include "compiler/blocks/TOAlarm.h"
#include "compiler/blocks/TOAlarmGroup.h"
#include "core/ImportLineReader.h"
#include "core/TextArchive.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DAlarmImportProject.h"
#include "objects/lists/DAlarmImportProjectContainer.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/text/TextModes.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "platform/BinaryArchive.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupMultiLanguage.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"

#include <gtest/gtest.h>

#include <sstream>

namespace td::test {
namespace {

// A list model whose alarm and alarm group converters a test names (no group converter:
// void).
template <class AlarmVersion, class GroupVersion = void>
class AlarmModel : public DefaultModel {
public:
    // Answers the alarm and alarm group slots itself and leaves every other slot to DefaultModel,
    // so a test changes only the converters it names.
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        // The slot is passed on to CreateConverter as it came in, so the converter is made for the
        // very slot that was asked for.
        if (slot == ConverterSlot::Alarm)
            return CreateConverter<AlarmVersion>(slot);
        if (slot == ConverterSlot::AlarmGroup) {
            // The choice must be made at compile time: with a plain if, CreateConverter<void>
            // would be compiled too. A null answer is how a model tells that it has no alarm
            // groups.
            if constexpr (std::is_void_v<GroupVersion>)
                return nullptr;
            else
                return CreateConverter<GroupVersion>(slot);
        }
        return DefaultModel::ProvideConverter(slot);
    }
};

using GroupedModel = AlarmModel<TOAlarm_Q900_600, TOAlarmGroup>;
using UngroupedModel = AlarmModel<TOAlarm_Q200>;

// Each test starts on the grouped model. A test that needs another one calls UseModel before it
// creates the alarms or groups concerned, because defaults and checks follow the converter of the
// terminal in use.
class Alarms : public ListTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be ready first, since the model is put into what it sets up.
        ListTest::SetUp();
        UseModel(std::make_unique<GroupedModel>());
    }

    DAlarmContainer& AlarmList() { return *GetAlarmContainer(); }
    DAlarmGroupContainer& Groups() { return *GetAlarmGroupContainer(); }

    // Adds a static text in row 0 at the given column. A failed ASSERT leaves only this helper,
    // not the calling test.
    static void AddString(DAlarm& alarm, const char* text, int32_t column)
    {
        // The pointer owns the string until the alarm has taken it. Releasing it before AddTail
        // succeeded would leak it, and not releasing it afterwards would delete it twice.
        auto string = std::make_unique<DTxStaticString>(std::string_view(text), 0, column);
        ASSERT_TRUE(alarm.AddTail(string.get()));
        string.release();
    }
    // Reads the columns in list order, so a comparison with the result checks the order of the
    // children as well as their places. Each child has to be a DTxObject, because the cast is not
    // checked.
    static std::vector<int32_t> Columns(DAlarm& alarm)
    {
        std::vector<int32_t> columns;
        DContainer::Position at;
        for (DBase* child = alarm.GetFirst(at); child; child = alarm.GetNext(at))
            columns.push_back(static_cast<DTxObject*>(child)->GetColumn());
        return columns;
    }
    // Returns the group stored in the list, not the local one it was copied from, so later
    // look-ups see changes made through the reference. The name must be new: AddGroupCopy answers
    // null for a name the list already has.
    DAlarmGroup& AddGroup(const char* name)
    {
        DAlarmGroup group;
        group.groupName.SetTextString(name, false);
        DAlarmGroup* added = Groups().AddGroupCopy(group);
        // ASSERT cannot be used here because it needs a function that returns void.
        EXPECT_NE(added, nullptr) << name;
        return *added;
    }
};

TEST_F(Alarms, NewAlarmTakesTheConverterDefaultsAndShowsItsLineWidthInLetters)
{
    // The model is set before the alarm is created, because the constructor takes its defaults
    // from the converter of the terminal in use.
    UseModel(std::make_unique<AlarmModel<TOAlarm_Q700, TOAlarmGroup>>());
    DAlarm alarm;
    // The text of a new alarm is a placeholder of 38 letters, one for each column of this model's
    // line, although the alarm has no children yet.
    EXPECT_EQ(alarm.text.Get(), std::string(38, 'h'));
    EXPECT_TRUE(alarm.acknowledge.GetValue());
    EXPECT_TRUE(alarm.history.GetValue());
    EXPECT_FALSE(alarm.printer.GetValue());
    std::string name;
    alarm.GetTypeDisplayName(name);
    EXPECT_EQ(name, "Alarm " + std::string(38, 'h'));
    EXPECT_EQ(DAlarm::GetConverterDigitLimit(), 3);
}

TEST_F(Alarms, EmbeddedObjectsAreAcceptedOnlyWhereTheModelEmbedsThem)
{
    // Each case owns its model until the loop moves it into UseModel, so the array cannot be const
    // and a case can be run only once.
    struct Case {
        std::unique_ptr<Terminal> model;
        bool dynamic;
    };
    Case cases[] = {{std::make_unique<AlarmModel<TOAlarm_Q200>>(), false},
                    {std::make_unique<AlarmModel<TOAlarm_Q700>>(), true},
                    {std::make_unique<AlarmModel<TOAlarm_Q900_600, TOAlarmGroup>>(), true}};
    for (Case& c : cases) {
        UseModel(std::move(c.model));
        DAlarm alarm;
        // Type ids 69 and 70 are accepted on all three models, 62 and 65 only where dynamic is
        // true, and 6 on none of them.
        EXPECT_TRUE(alarm.CanContain(69));
        EXPECT_TRUE(alarm.CanContain(70));
        EXPECT_EQ(alarm.CanContain(62), c.dynamic);
        EXPECT_EQ(alarm.CanContain(65), c.dynamic);
        EXPECT_FALSE(alarm.CanContain(6));
    }
}

TEST_F(Alarms, LineFormsRepairOverlapsAndKeepGapsAsBlanks)
{
    DAlarm alarm;
    // PUMP fills columns 0 to 3, so OFF, asked for at column 2, ends up at 4 to 6. NOW stays at
    // 10, which leaves columns 7 to 9 as three blanks.
    AddString(alarm, "PUMP", 0);
    // Starts inside the first string: moved to its end.
    AddString(alarm, "OFF", 2);
    AddString(alarm, "NOW", 10);
    EXPECT_EQ(alarm.RenderPlainText(78), "PUMPOFF   NOW");
    // Read after the rendering: the stored children have to carry the repaired columns, not just
    // the rendered text.
    EXPECT_EQ(Columns(alarm), (std::vector<int32_t>{0, 4, 10}));
    // The length is the end of the last child: column 10 plus 3 characters.
    EXPECT_EQ(alarm.RecomputeLength(), 13);
    EXPECT_EQ(alarm.RenderText(78), "PUMPOFF   NOW");
    EXPECT_EQ(alarm.GetWideText(78), u"PUMPOFF   NOW");
    // The plain form is cut at the given columns.
    EXPECT_EQ(alarm.RenderPlainText(6), "PUMPOF");
    // The 78 is an upper limit and not a width to fill: without children the line is empty rather
    // than 78 blanks.
    DAlarm empty;
    EXPECT_EQ(empty.RenderText(78), "");
    EXPECT_EQ(empty.RenderPlainText(78), "");
}

// The language cross reference listed "Alarm GroupMOTORS" and "AlarmStatic string, [1,1]":
// the words of a display name ran together.
TEST_F(Alarms, DisplayNamesPartTheAlarmAndItsGroupFromWhatFollows)
{
    std::string name;
    AddGroup("MOTORS").GetTypeDisplayName(name);
    EXPECT_EQ(name, "Alarm Group MOTORS");
    DAlarm alarm;
    AddString(alarm, "Pump", 3);
    static_cast<DBase*>(alarm.GetFirst())->GetTypeDisplayName(name);
    // Row and column are stored from 0 and shown from 1, so row 0 and column 3 read as [1,4].
    EXPECT_EQ(name, "Alarm Static string, [1,4]");
}

TEST_F(Alarms, ChildrenAreFoundInsertedAndShiftedByColumn)
{
    DAlarm alarm;
    // AB covers columns 0 and 1, CD covers 5 and 6, and the gap from 2 to 4 is what the look-ups
    // below depend on.
    AddString(alarm, "AB", 0);
    AddString(alarm, "CD", 5);
    alarm.RecomputeLength();
    DContainer::Position at;
    // The position handed back has to lead to the same child, so that callers can go on through
    // the list from there.
    DTxObject* first = alarm.FindChildAt(1, &at);
    EXPECT_EQ(first, alarm.GetAt(at));
    // Column 3 lies in the gap, so the exact look-up finds nothing, while the look-up at or before
    // it falls back to AB at column 0. Column 6 is inside CD, which starts at 5.
    EXPECT_EQ(alarm.FindChildAt(3), nullptr);
    EXPECT_EQ(alarm.FindChildAtOrBefore(3)->GetColumn(), 0);
    EXPECT_EQ(alarm.FindChildAtOrBefore(6)->GetColumn(), 5);
    auto middle = std::make_unique<DTxStaticChar>('x', 0, 2);
    ASSERT_TRUE(alarm.InsertChildByColumn(middle.get()));
    // The alarm owns the character from here on. The plain pointer is kept because the shift needs
    // it as its starting child.
    DTxStaticChar* inserted = middle.release();
    EXPECT_EQ(Columns(alarm), (std::vector<int32_t>{0, 2, 5}));
    // Moves the given child and those after it: 2 becomes 5 and 5 becomes 8, while AB before it
    // stays at 0. CD then ends at 8 plus 2, which gives the length of 10.
    alarm.ShiftChildren(inserted, 3);
    EXPECT_EQ(Columns(alarm), (std::vector<int32_t>{0, 5, 8}));
    EXPECT_TRUE(alarm.IsModified());
    EXPECT_EQ(alarm.RecomputeLength(), 10);
    // Static texts have no property sheet.
    EXPECT_FALSE(alarm.EditChildAt(0));
}

TEST_F(Alarms, WholeAlarmCheckReportsTheFirstFailingFieldInOrder)
{
    DSetupNetServices* services = GetSetupNetServices();
    ASSERT_NE(services, nullptr);
    auto* client = dynamic_cast<DSetupNetServiceSMTPClient*>(services->FindService(DSetupNetService::kSMTPClient));
    ASSERT_NE(client, nullptr);
    // With just one address entered, the recipient list "1" can be resolved and "1,3" cannot. The
    // cases on MailTo rest on this.
    ASSERT_TRUE(client->AddEmailAddress("a@plant"));
    AddGroup("PUMPS");
    // One alarm and the answer expected from CheckAll. A code of 0 goes with a null field, since
    // no field fails.
    struct Case {
        const char* io;
        int32_t condition;
        const char* value;
        const char* group;
        const char* mailTo;
        const char* remoteAck;
        int32_t code;
        const char* field;
    };
    // A word signal needs a condition and a value. With both left out only Condition is named, as
    // it is checked first; once it is 3, the missing ConditionValue is reported. A bit signal
    // turns this round: a condition or a value that is given fails with 1005.
    const Case cases[] = {
        {kBit, 0, "", "PUMPS", "", "", 0, nullptr},
        {kWord, 0, "", "PUMPS", "", "", 1039, "Condition"},
        {kWord, 3, "", "PUMPS", "", "", 1039, "ConditionValue"},
        {kWord, 3, "10", "PUMPS", "", "", 0, nullptr},
        {kBit, 4, "", "PUMPS", "", "", 1005, "Condition"},
        {kBit, 0, "5", "PUMPS", "", "", 1005, "ConditionValue"},
        {kBit, 0, "", "MOTORS", "", "", 1065, "GroupName"},
        // An alarm without a group is never sent on a grouped model; it used to pass.
        {kBit, 0, "", "", "", "", 1065, "GroupName"},
        {kBit, 0, "", "PUMPS", "1", "", 0, nullptr},
        {kBit, 0, "", "PUMPS", "1,3", "", 1075, "MailTo"},
        {kBit, 0, "", "PUMPS", "", kWord, 1010, "IORemoteAck"},
        {"X1@8", 0, "", "PUMPS", "", "", 1009, "IOActive"},
    };
    for (const Case& c : cases) {
        DAlarm alarm;
        // The text is set both as a child and in the text field, the same for every case, so the
        // cases differ only in the columns of the table.
        AddString(alarm, "TANK", 0);
        alarm.text.SetText("TANK");
        alarm.ioActive.SetText(c.io);
        alarm.condition.SetValue(c.condition);
        alarm.conditionValue.SetText(c.value);
        alarm.groupName.SetTextString(c.group, false);
        alarm.mailTo.SetText(c.mailTo);
        alarm.ioRemoteAck.SetText(c.remoteAck);
        // Starts as null for each alarm, so a field left over from the case before cannot be taken
        // for this one's.
        DDataField* failing = nullptr;
        EXPECT_EQ(GetTOAlarmForCurrentTerminal()->CheckAll(alarm, &failing), c.code) << c.io << " " << c.field;
        // Both sides turn a missing field into an empty string, which lets passing and failing
        // cases share one comparison.
        EXPECT_EQ(failing ? std::string(failing->GetKeyword()) : std::string(), c.field ? c.field : "");
    }
}

TEST_F(Alarms, TheBlockNumbersNothingToCheckPassesAndTheRemoteAcknowledgeIsStillChecked)
{
    // On models without block numbers the block number answers 1001, which passes it: the
    // remote acknowledge signal after it is judged (the 1001 ended the check, and a word
    // signal went to the terminal as the acknowledge).
    UseModel(std::make_unique<AlarmModel<TOAlarm_Q200_400>>());
    DAlarm alarm;
    AddString(alarm, "A", 0);
    alarm.text.SetText("A");
    alarm.ioActive.SetText(kBit);
    // A word address in a signal that takes a bit: the only thing wrong with this alarm.
    alarm.ioRemoteAck.SetText(kWord);
    DDataField* failing = nullptr;
    EXPECT_EQ(GetTOAlarmForCurrentTerminal()->CheckAll(alarm, &failing), 1010);
    // Compared by address, because the caller gets the alarm's own field and not a copy of it.
    EXPECT_EQ(failing, &alarm.ioRemoteAck);
    EXPECT_FALSE(alarm.CheckSelf());
    alarm.ioRemoteAck.SetText(kBit);
    // Only the signal was changed, so this also shows that the unused block number does not fail
    // the alarm by itself.
    EXPECT_TRUE(alarm.CheckSelf());
    // Drops the message of the failed check so that it does not outlast this test.
    ClearValidationMessage();
}

TEST_F(Alarms, GroupsAreFoundIgnoringCaseAndRenamesReachEveryAlarm)
{
    // On the grouped model the list is not empty at the start: DEFAULT is already at index 0, so
    // MOTORS is added at index 1.
    ASSERT_EQ(Groups().GetCount(), 1);
    EXPECT_EQ(Groups().GetGroupAt(0)->groupName.GetCurrentText(), "DEFAULT");
    AddGroup("MOTORS");
    // A second group of the same name is refused with null, which keeps names unique and the
    // look-ups by name unambiguous.
    EXPECT_EQ(Groups().AddGroupCopy(*Groups().GetGroupAt(1)), nullptr);
    EXPECT_EQ(Groups().FindGroup("Motors"), Groups().GetGroupAt(1));
    EXPECT_EQ(Groups().FindGroupWide(u"MOTORS"), Groups().GetGroupAt(1));
    for (const char* name : {"MOTORS", "DEFAULT", "MOTORS"}) {
        DAlarm alarm;
        alarm.groupName.SetTextString(name, false);
        ASSERT_NE(AlarmList().AddAlarmCopy(alarm), nullptr);
    }
    // The new name is set on a copy. The list then still holds the old name when ReplaceGroupAt
    // runs, and that name is what tells which alarms belong to the group.
    DAlarmGroup renamed(*Groups().GetGroupAt(1));
    renamed.groupName.SetTextString("PUMPS", false);
    ASSERT_NE(Groups().ReplaceGroupAt(1, renamed), nullptr);
    std::vector<std::string> names;
    for (int32_t n = 0; n < AlarmList().GetCount(); ++n)
        names.push_back(AlarmList().GetAlarmAt(n)->groupName.GetCurrentText());
    // Alarms 0 and 2 were in MOTORS and follow the rename; alarm 1 is in another group and keeps
    // its name.
    EXPECT_EQ(names, (std::vector<std::string>{"PUMPS", "DEFAULT", "PUMPS"}));
    // Answers 0 for the group it removed from index 0 and -1 when there is none left. The removal
    // goes ahead even though alarm 1 still names DEFAULT.
    EXPECT_EQ(Groups().RemoveDefaultGroup(), 0);
    EXPECT_EQ(Groups().RemoveDefaultGroup(), -1);
    EXPECT_EQ(Groups().GetGroupAt(0)->groupName.GetCurrentText(), "PUMPS");
}

// The name "DEFAULT" was looked for by a group whose name became a new text of the
// library at each call, whether the group was there or not.
TEST_F(Alarms, RemovingTheDefaultGroupAddsNoLibraryText)
{
    // A language is needed for texts to be kept in the library table; the count below would have
    // nothing to measure without it.
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    AddGroup("PUMPS");
    const DTextLibraryTable* table = m_project->GetCurrentTextTable();
    ASSERT_NE(table, nullptr);
    // Taken after PUMPS was added, so that the text of that group is already counted.
    const int32_t texts = table->GetCount();
    EXPECT_EQ(Groups().RemoveDefaultGroup(), 0);
    // The second call covers the case where the group is missing, which must leave the table
    // unchanged as well.
    EXPECT_EQ(Groups().RemoveDefaultGroup(), -1);
    EXPECT_EQ(Groups().GetCount(), 1);
    EXPECT_EQ(table->GetCount(), texts);
}

TEST_F(Alarms, GroupNamesAreCheckedByTheGroupConverter)
{
    struct Case {
        const char* name;
        int32_t code;
    };
    // One name for each rule: a valid one, one with a character that is not allowed, one of nine
    // characters that is too long, and an empty one.
    for (const Case& c : {Case{"PUMPS", 0}, Case{"A.B", 1043}, Case{"NINECHARS", 1015}, Case{"", 1039}}) {
        DAlarmGroup group;
        group.groupName.SetTextString(c.name, false);
        DDataField* failing = nullptr;
        EXPECT_EQ(GetTOAlarmGroupForCurrentTerminal()->CheckAll(group, &failing), c.code) << c.name;
    }
}

TEST_F(Alarms, TerminalChangeToAModelWithGroupsCreatesTheDefaultGroupAndKeepsTheFirstGroups)
{
    // The starting point is a model without groups and an empty group list, so that a group found
    // later can only come from the terminal change.
    UseModel(std::make_unique<UngroupedModel>());
    Groups().RemoveAll();
    DAlarm ungrouped;
    DAlarm* alarm = AlarmList().AddAlarmCopy(ungrouped);
    ASSERT_NE(alarm, nullptr);
    {
        auto previous = std::make_unique<UngroupedModel>();
        // Tells the change handlers which driver and terminal were in use before. The previous
        // model is declared first so that it outlives the scope, and the block ends this scope
        // before the second change opens its own.
        PreviousDriverAndTerminalScope scope(GetPlcDriver(1), previous.get());
        UseModel(std::make_unique<GroupedModel>());
        // Without apply the change is only reported.
        EXPECT_TRUE(alarm->OnTerminalChange(false));
        EXPECT_TRUE(Groups().OnTerminalChange(false));
        EXPECT_EQ(Groups().GetCount(), 0);
        // The groups are changed before the alarm, so DEFAULT exists by the time the alarm is put
        // into it.
        EXPECT_TRUE(Groups().OnTerminalChange(true));
        ASSERT_EQ(Groups().GetCount(), 1);
        EXPECT_TRUE(alarm->OnTerminalChange(true));
        EXPECT_EQ(alarm->groupName.GetCurrentText(), "DEFAULT");
    }
    for (const char* name : {"A", "B", "C", "D", "E"})
        AddGroup(name);
    auto previous = std::make_unique<GroupedModel>();
    PreviousDriverAndTerminalScope scope(GetPlcDriver(1), previous.get());
    UseModel(std::make_unique<AlarmModel<TOAlarm_Q900_600, TOAlarmGroup_Q300>>());
    EXPECT_TRUE(Groups().OnTerminalChange(true));
    // The list held six groups: DEFAULT and A to E. This model keeps four, counted from the front,
    // so DEFAULT, A, B and C remain and D and E are dropped.
    ASSERT_EQ(Groups().GetCount(), 4);
    EXPECT_EQ(Groups().GetGroupAt(3)->groupName.GetCurrentText(), "C");
}

TEST_F(Alarms, ListsInAnotherOrderAreEqualOnlyWhenTheModelGroupsAlarms)
{
    DAlarmContainer first;
    DAlarmContainer second;
    for (const char* io : {"M1@8", "M2@8", "M3@8"}) {
        DAlarm alarm;
        AddString(alarm, io, 0);
        alarm.ioActive.SetText(io);
        ASSERT_NE(first.AddAlarmCopy(alarm), nullptr);
        // Inserting at 0 each time builds the second list backwards: M3, M2, M1 against M1, M2,
        // M3.
        ASSERT_NE(second.InsertAlarmCopyAt(0, alarm), nullptr);
    }
    EXPECT_TRUE(first.IsEqualTo(second));
    // The comparison must not sort the list itself: M1 is still the first alarm afterwards.
    EXPECT_EQ(first.GetAlarmAt(0)->ioActive.GetAddress(), "M1");
    UseModel(std::make_unique<UngroupedModel>());
    // The same two lists as above. Only the model has changed, and without groups the order of the
    // alarms counts.
    EXPECT_FALSE(first.IsEqualTo(second));
}

// Without it an uploaded alarm, which names its group through the group's library text (the
// terminal holds no other), differed from the alarm it was sent from, whose group name is a
// library text of its own with the same wording.
TEST_F(Alarms, GroupNamesCompareByWordingWhicheverLibraryTextsHoldThem)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_TRUE(IsMultiLanguageTextOn());
    // The reference is to the group in the list, whose library text the uploaded alarm has to
    // share.
    const DAlarmGroup& pumps = AddGroup("PUMPS");
    AddGroup("VALVES");
    DAlarm alarm;
    AddString(alarm, "Pump 1", 0);
    alarm.ioActive.SetText(kBit);
    // Setting the name as a string gives the alarm a library text of its own, separate from the
    // one the group PUMPS holds.
    alarm.groupName.SetTextString("PUMPS", false);
    DAlarmContainer sent;
    DAlarmContainer received;
    DAlarmContainer otherGroup;
    ASSERT_NE(sent.AddAlarmCopy(alarm), nullptr);
    ASSERT_NE(received.AddAlarmCopy(alarm), nullptr);
    ASSERT_NE(otherGroup.AddAlarmCopy(alarm), nullptr);
    // As the upload reads the alarm: its group's reference, read once in the language.
    DFGroupName& uploaded = received.GetAlarmAt(0)->groupName;
    // Replaces the alarm's own text by the group's reference; the wording stays PUMPS.
    uploaded.SetTransferText(pumps.groupName.GetTransferText());
    EXPECT_EQ(uploaded.GetCurrentText(), "PUMPS");
    otherGroup.GetAlarmAt(0)->groupName.SetTextString("VALVES", false);
    const uint32_t own = sent.GetAlarmAt(0)->groupName.GetValue().GetLibraryIndex();
    // These two checks guard the test itself: if both names held the same library text, the
    // comparison below would succeed without looking at the wording.
    ASSERT_NE(own, 0u);
    ASSERT_NE(uploaded.GetValue().GetLibraryIndex(), own);

    for (const bool languagesOn : {true, false}) {
        SCOPED_TRACE(languagesOn);
        // A project comparison runs with the languages switched off.
        dynamic_cast<DSetupMultiLanguage*>(m_project->GetSetupMultiLanguage())->enable.SetValue(languagesOn);
        EXPECT_TRUE(received.IsEqualTo(sent));
        // The counterpart: a group with another wording must still make the lists differ, or
        // ignoring the group name altogether would pass.
        EXPECT_FALSE(otherGroup.IsEqualTo(sent));
    }
}

// Compared by their fields' texts, a numeric of 10 positions came before one of 9 and a
// maximum of 100 before one of 20.
TEST_F(Alarms, EqualAlarmsAreOrderedByTheirNumericsAndDigitalTextsOwnOrder)
{
    struct Side {
        uint32_t positions;
        int32_t maxValue;
        const char* textOn;
    };
    struct Case {
        Side first;
        Side second;
        // The sign gives the expected answers of IsLess and IsGreater.
        int order; // -1: first is less, 1: first is greater, 0: neither
    };
    // The first four cases turn on numbers whose order as text would be the reverse: "10" sorts
    // before "9" and "100" before "20". In the fifth the numerics are equal and the digital text
    // decides, OFF before ON.
    const Case cases[] = {
        {{9, 100, "ON"}, {10, 100, "ON"}, -1},
        {{10, 100, "ON"}, {9, 100, "ON"}, 1},
        {{5, 20, "ON"}, {5, 100, "ON"}, -1},
        {{5, 100, "ON"}, {5, 20, "ON"}, 1},
        {{5, 20, "OFF"}, {5, 20, "ON"}, -1},
        {{5, 20, "ON"}, {5, 20, "ON"}, 0},
    };
    // Builds two alarms that can differ only in the values of the side: signal, kinds of children
    // and columns are the same.
    auto alarmOf = [](const Side& side) {
        auto alarm = std::make_unique<DAlarm>();
        alarm->ioActive.SetText("M1@8");
        auto numeric = std::make_unique<DTxAnaNumeric>(0, 0);
        numeric->positions.SetValue(side.positions);
        numeric->maxValue.SetValue(side.maxValue);
        EXPECT_TRUE(alarm->AddTail(numeric.get()));
        numeric.release();
        // Column 12 lies beyond the longest numeric of the cases, which fills columns 0 to 9, so
        // the two children never overlap.
        auto digital = std::make_unique<DTxDigText>(0, 12);
        digital->textOn.SetTextString(side.textOn, false);
        EXPECT_TRUE(alarm->AddTail(digital.get()));
        digital.release();
        return alarm;
    };
    for (const Case& c : cases) {
        const std::unique_ptr<DAlarm> first = alarmOf(c.first);
        const std::unique_ptr<DAlarm> second = alarmOf(c.second);
        EXPECT_EQ(first->IsLess(*second), c.order < 0) << c.first.positions << " " << c.first.maxValue;
        EXPECT_EQ(first->IsGreater(*second), c.order > 0) << c.first.positions << " " << c.first.maxValue;
        // Asked the other way round as well, so that the order is consistent. An equal pair has to
        // answer false to all three questions.
        EXPECT_EQ(second->IsLess(*first), c.order > 0) << c.first.positions << " " << c.first.maxValue;
    }
}

// Reads one exported alarm section into the alarm.
bool importAlarmSection(DAlarm& alarm, const std::string& text)
{
    TextArchive archive;
    archive.OpenMemoryRead(text);
    // ImportText is called with the archive already inside the section, so the header is passed
    // and the level entered here.
    archive.NextLine();
    archive.NextLine();
    archive.EnterLevel();
    // The cache belongs to DBase and is shared by all imports. It is cleared so that nothing from
    // an earlier section reaches this one.
    DBase::ResetImportCache();
    return alarm.ImportText(archive);
}

TEST_F(Alarms, ImportedGroupNamesAreUpperCaseAndAnEmptyOneKeepsTheName)
{
    DAlarm alarm;
    ASSERT_TRUE(importAlarmSection(alarm, "[Alarm]\nGroupName=Motors\nText=ABC\n"));
    EXPECT_EQ(alarm.groupName.GetCurrentText(), "MOTORS");
    // The imported text becomes a single static child, which gives the length of 3.
    ASSERT_EQ(alarm.GetCount(), 1);
    EXPECT_EQ(alarm.GetLength(), 3);
    EXPECT_EQ(alarm.RenderPlainText(78), "ABC");
    // Read into the same alarm again, which still holds MOTORS: an empty entry must not clear it.
    importAlarmSection(alarm, "[Alarm]\nGroupName=\nText=ABC\n");
    EXPECT_EQ(alarm.groupName.GetCurrentText(), "MOTORS");
}

// An alarm read from the terminal without a block to show (4294967295) came back from the
// project file and from the document as block 0 and as 65535: a jump the terminal never had.
TEST_F(Alarms, AlarmWithoutBlockKeepsItThroughTheFileAndTheDocument)
{
    // The highest 32-bit value stands for no block, 0 is a block number of its own, and 12 is an
    // ordinary one. None of them may turn into another.
    for (const uint32_t block : {4294967295u, 0u, 12u}) {
        DAlarm alarm;
        alarm.blockNo.SetValue(block);
        TextArchive out;
        out.OpenMemoryWrite();
        ASSERT_TRUE(alarm.ExportText(out));
        // The line end is part of the search, so that a longer number starting with the same
        // digits does not match.
        EXPECT_NE(out.GetWrittenText().find("BlockNo=" + std::to_string(block) + "\n"), std::string::npos);
        DAlarm read;
        // 7 is none of the tested numbers, so an import that skipped the entry would be noticed.
        read.blockNo.SetValue(7);
        ASSERT_TRUE(importAlarmSection(read, out.GetWrittenText()));
        EXPECT_EQ(read.blockNo.GetValue(), block);

        BinaryArchive stored;
        alarm.Serialize(stored);
        // The same Serialize works both ways: an archive made from bytes reads, the empty one
        // above writes.
        BinaryArchive loaded(stored.GetBytes());
        DAlarm copied;
        copied.Serialize(loaded);
        EXPECT_EQ(copied.blockNo.GetValue(), block);
    }
}

TEST_F(Alarms, LegacySectionSetsTheFieldsAndTheText)
{
    // Covers a blank line before the header, switches written as 1, 0 and FALSE, and a following
    // section that ends this one. No fills the activating signal and AckIO the acknowledge signal.
    std::istringstream in("\n[Alarm]\nNo=M5@8\nPrinter=1\nHistory=0\nAck=FALSE\nAckIO=M6@8\nText=LOW OIL\n[Key]\n");
    ImportLineReader reader(in);
    DAlarm alarm;
    EXPECT_TRUE(alarm.ImportLegacySection(reader));
    EXPECT_EQ(alarm.ioActive.GetAddress(), "M5");
    EXPECT_EQ(alarm.ioAck.GetAddress(), "M6");
    EXPECT_TRUE(alarm.printer.GetValue());
    EXPECT_FALSE(alarm.history.GetValue());
    EXPECT_FALSE(alarm.acknowledge.GetValue());
    EXPECT_EQ(alarm.text.Get(), "LOW OIL");
    EXPECT_EQ(alarm.RenderPlainText(78), "LOW OIL");
    std::istringstream other("[Key]\nNo=1\n");
    ImportLineReader otherReader(other);
    DAlarm untouched;
    // A section of another kind is refused by its header, which lets the caller try another reader
    // on it.
    EXPECT_FALSE(untouched.ImportLegacySection(otherReader));
}

TEST_F(Alarms, ImportProjectsKeepTheirDefaultsAndLimits)
{
    DAlarmImportProject entry;
    EXPECT_EQ(entry.projectName.Get(), "");
    EXPECT_FALSE(entry.autoImport.GetValue());
    EXPECT_EQ(entry.stationNo.GetValue(), -2);
    EXPECT_EQ(entry.jdtpServer.GetValue(), 0);
    entry.projectName.SetText("Plant");
    std::string name;
    entry.GetTypeDisplayName(name);
    EXPECT_EQ(name, "Alarm import projectPlant");
    // The setter does not refuse or limit the number; that 40000 is out of range shows only when
    // IsValid is asked.
    entry.stationNo.SetValue(40000);
    EXPECT_FALSE(entry.stationNo.IsValid());
    DAlarmImportProjectContainer list;
    EXPECT_TRUE(list.CanContain(DAlarmImportProject::kTypeId));
    EXPECT_FALSE(list.CanContain(DAlarm::kTypeId));
    DAlarmImportProject copy(entry);
    EXPECT_TRUE(copy.IsEqualTo(entry));
}

} // namespace
} // namespace td::test
