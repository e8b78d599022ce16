// A controller's Tagbridge connection on a real project whose controllers are the register
// test plug-ins: the poll against an in-memory tag server (status bits, tag changes into
// the name list, re-binding of named IO fields, alarm synchronisation, errors and login),
// the calls telling the server about the document, and the connection's settings in
// project text and archives, the server made by a real component library.

#include "IORefFixture.h"

#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"
#include "driverhost/IONamingDrvInt.h"
#include "driverhost/TagbridgeUi.h"
#include "core/ProjectAccessors.h"
#include "driverhost/TagbridgeSeam.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DAlarmImportProject.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/text/DTxStaticString.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"
#include "support/FakeTagbridgeServer.h"
#include "support/RecordingDocument.h"
#include "support/RecordingTagbridgeUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace td::test {
namespace {

// Builds one queued server change. The arguments run in the order kind, tag id, IO name, Tagbridge
// name, address. The two names are both plain strings, so swapping them compiles and only shows up
// as a wrong list entry.
TagbridgeChange change(uint16_t kind, uint32_t tagId, const std::string& name, const std::string& tagbridgeName,
                       const std::string& address, const std::string& comment = {}, uint32_t dataType = 0)
{
    return {kind, tagId, name, tagbridgeName, address, comment, dataType};
}

// Shared base of the tests. Controller 1 is the one under test and controller 2 the neighbour that
// must stay untouched. A test connects a fake server, sets its status bits and queue, calls
// PollTagbridge and then reads the effects from the name list, m_ui, m_prompt and m_document.
class TagbridgeConnection : public IORefTest {
protected:
    void SetUp() override
    {
        IORefTest::SetUp();
        Bind("drv_ioref_d", 1);
        Bind("drv_ioref_mw", 2);
        // The edition is a static switch, so it outlives the fixture and TearDown has to turn it
        // off. It must be on before a test connects, because with it off SetTagbridgeServer keeps
        // no server.
        IONamingDrvInt::SetTagbridgeEdition(true);
        m_previousPrompt = SetUserPrompt(&m_prompt);
        m_naming = m_project->GetControllerIONaming(1);
        // Time stands still unless a test moves m_now, so deadlines can be hit to the second
        // without waiting. The lambda reads the fixture and must not be called after it is gone.
        m_naming->SetClock([this] { return m_now; });
        // Cleared last, so that a modified flag seen later comes from the test and not from the
        // set-up.
        m_document.modified = false;
    }
    void TearDown() override
    {
        // The global prompt points at a member of this fixture, so the previous one must be back
        // before the fixture is destroyed.
        SetUserPrompt(m_previousPrompt);
        IONamingDrvInt::SetTagbridgeEdition(false);
        IORefTest::TearDown();
    }

    // Connects controller 1 to a fresh fake server.
    FakeTagbridgeServer& connect(bool withTagIds = true, bool offersAlarms = false)
    {
        auto server = std::make_shared<FakeTagbridgeServer>(withTagIds, offersAlarms);
        m_naming->SetTagbridgeServer(server);
        // The local pointer ends here, so the reference lives only as long as the connection keeps
        // its share. Letting the connection go or connecting again ends it, which is why the tests
        // with several servers take a new reference each time.
        return *server;
    }
    // Connects controller 1 to a server with the alarm interface that keeps what it is
    // sent, with an automatically imported project to exchange.
    FakeTagbridgeServer& connectWithAlarms()
    {
        FakeTagbridgeServer& server = connect(true, true);
        server.alarms.echo = true;
        auto* imported = new DAlarmImportProject;
        imported->autoImport.SetValue(true);
        // EXPECT rather than ASSERT, since the fatal form cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(static_cast<DContainer*>(m_naming->GetAlarmImportProjects())->AddTail(imported));
        return server;
    }
    // How many exchanges the server's alarm interface saw.
    static size_t exchanges(const FakeTagbridgeServer& server)
    {
        // Matches the whole string, so an import, which is recorded as "Exchange:import", is not
        // counted.
        return static_cast<size_t>(std::count(server.alarms.calls.begin(), server.alarms.calls.end(), "Exchange"));
    }
    void addEntry(const std::string& name, const std::string& address, const std::string& tagbridgeName = {},
                  uint32_t tagId = 0)
    {
        DIONaming entry(1);
        entry.SetIOName(name);
        entry.SetIOAddress(address);
        entry.SetTagbridgeName(tagbridgeName);
        entry.SetTagID(tagId);
        // A failure here leaves only this helper; the calling test runs on with the entry missing.
        ASSERT_NE(NameList(1)->AddNew(entry), nullptr);
        // Adding is preparation, so the flag is reset and a later expectation on it speaks only of
        // the poll.
        m_document.modified = false;
    }
    // The list as "name=address/tagbridge name/tag id" lines, in list order.
    std::vector<std::string> entries()
    {
        std::vector<std::string> lines;
        DContainer::Position at;
        for (int32_t n = 0; n < NameList(1)->GetCount(); ++n) {
            auto* entry = static_cast<DIONaming*>(NameList(1)->GetAtIndex(n, at));
            // The entry Pump at D2 with tag 5 gives "Pump=D2/PLANT.PUMP/5". One without a
            // Tagbridge name or id gives "Local=D1//0".
            lines.push_back(entry->GetIOName() + "=" + entry->GetIOAddress() + "/" + entry->GetTagbridgeName() + "/" +
                            std::to_string(entry->GetTagID()));
        }
        return lines;
    }

    // Borrowed from the project and looked up again in every SetUp.
    IONamingDrvInt* m_naming = nullptr;
    RecordingDocument m_document;
    RecordingTagbridgeUi m_ui;
    ScriptedUserPrompt m_prompt;
    UserPrompt* m_previousPrompt = nullptr;
    // The fake clock in seconds, read through the lambda set in SetUp.
    std::time_t m_now = 1000;
};

TEST_F(TagbridgeConnection, OutsideTheZevLineNoServerIsHeld)
{
    // Undoes what SetUp switched on, so the server offered next is let go at once and the calls
    // below run without one.
    IONamingDrvInt::SetTagbridgeEdition(false);
    m_naming->SetTagbridgeServer(std::make_shared<FakeTagbridgeServer>());
    EXPECT_FALSE(m_naming->IsTagbridgeConnected());
    EXPECT_TRUE(m_naming->TagbridgeBeforeSave()) << "without a connection every call succeeds";
    EXPECT_TRUE(m_naming->SendTagChange(1, 7, "a", "b", "c", "d", "e", 0));
}

// Bits 1 (online), 2 (acknowledge), 4 (errors) and 5 (login failed) on an empty list; the
// login message comes once until the bit clears.
TEST_F(TagbridgeConnection, StatusBitsSetOnlineAcknowledgeShowErrorsAndTheLoginMessageOnce)
{
    FakeTagbridgeServer& server = connect();
    // The fake leaves its status as it is, so both polls see the same four bits. Acknowledge and
    // the errors dialog therefore come twice, while the login message must come only once.
    server.status = kTagbridgeOnline | kTagbridgeAcknowledge | kTagbridgeErrors | kTagbridgeLoginFailed;
    m_naming->PollTagbridge();
    m_naming->PollTagbridge();
    EXPECT_TRUE(m_naming->IsOnline());
    EXPECT_EQ(server.calls, (std::vector<std::string>{"Acknowledge", "Acknowledge"}));
    EXPECT_EQ(m_ui.errors, (std::vector<int32_t>{1, 1})) << "the errors dialog at every poll";
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Tagbridge login failed.\nPlease check or reconfigure your Tagbridge connection.");
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Tagbridge Error");
    EXPECT_EQ(m_prompt.Asked()[0].icon, UserPrompt::Icon::Warning);

    // A poll that sees the login bit clear re-arms the message. Counted over the test, polls one
    // and two give one message, poll three none, and poll four the second. The online state
    // follows its bit in the same way and drops here.
    server.status = 0;
    m_naming->PollTagbridge();
    EXPECT_FALSE(m_naming->IsOnline());
    server.status = kTagbridgeLoginFailed;
    m_naming->PollTagbridge();
    EXPECT_EQ(m_prompt.Asked().size(), 2u) << "the message again after the bit cleared";
    EXPECT_TRUE(m_ui.hints.empty());
    EXPECT_FALSE(m_document.modified);
}

// Bit 6 drops the entries that carry a Tagbridge name; without any nothing is told.
TEST_F(TagbridgeConnection, DropBitRemovesOnlyTagbridgeEntries)
{
    FakeTagbridgeServer& server = connect();
    server.status = kTagbridgeDropEntries;
    // This entry has no Tagbridge name, so the drop finds nothing to remove and must neither send
    // a hint nor mark the document.
    addEntry("Local", "D1");
    m_naming->PollTagbridge();
    EXPECT_TRUE(m_ui.hints.empty());
    EXPECT_FALSE(m_document.modified);

    addEntry("Pump", "D2", "PLANT.PUMP", 5);
    m_naming->PollTagbridge();
    EXPECT_EQ(entries(), (std::vector<std::string>{"Local=D1//0"}));
    EXPECT_EQ(m_ui.hints, (std::vector<int32_t>{IONamingDrvInt::kNameListChangedHint}));
    EXPECT_TRUE(m_document.modified);

    // A refresh asked by the connection settings drops them without the bit.
    server.status = 0;
    addEntry("Fan", "D3", "PLANT.FAN", 6);
    // The status is 0 by now, so only this request can be the reason that Fan disappears.
    m_naming->RequestTagbridgeRefresh();
    m_naming->PollTagbridge();
    EXPECT_EQ(entries(), (std::vector<std::string>{"Local=D1//0"}));
}

TEST_F(TagbridgeConnection, ChangesAddUpdateAndDeleteEntries)
{
    // One row is one change applied to a list holding just Pump=D2/PLANT.PUMP/5. The modified
    // member also gives the expected number of hints: one if the list changed, otherwise none.
    struct Case {
        const char* what;
        bool withTagIds;
        TagbridgeChange change;
        std::vector<std::string> expected;
        bool modified;
    };
    // An existing entry is found by tag id or by Tagbridge name without regard to case, and it
    // keeps its IO name, so "Other" never appears. In the kind 4 row id 77 matches nothing,
    // "plant.pump" does, and the entry takes over both the new spelling and the id. For a server
    // without tag ids the 99 is ignored and the entry ends with id 0 instead of 5.
    const Case cases[] = {
        {"kind 1 adds a new tag", true, change(1, 9, "Fan", "PLANT.FAN", "D8"),
         {"Pump=D2/PLANT.PUMP/5", "Fan=D8/PLANT.FAN/9"}, true},
        {"kind 3 by tag id updates and keeps the IO name", true, change(3, 5, "Other", "RENAMED", "D4"),
         {"Pump=D4/RENAMED/5"}, true},
        {"kind 4 by Tagbridge name in other case", true, change(4, 77, "Other", "plant.pump", "D2"),
         {"Pump=D2/plant.pump/77"}, true},
        {"without tag ids the name decides", false, change(1, 99, "Other", "PLANT.PUMP", "D6"),
         {"Pump=D6/PLANT.PUMP/0"}, true},
        {"an unchanged update marks nothing", true, change(1, 5, "Pump", "PLANT.PUMP", "D2"),
         {"Pump=D2/PLANT.PUMP/5"}, false},
        {"kind 2 deletes", true, change(2, 5, "", "", ""), {}, true},
        {"kind 11 deletes by name", true, change(11, 0, "", "Plant.Pump", ""), {}, true},
        {"a delete of an unknown tag changes nothing", true, change(2, 8, "", "NONE", ""),
         {"Pump=D2/PLANT.PUMP/5"}, false},
        {"another kind is ignored", true, change(7, 5, "X", "PLANT.PUMP", "D9"), {"Pump=D2/PLANT.PUMP/5"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row starts from the same single entry, so the rows do not depend on their order.
        NameList(1)->RemoveAll();
        addEntry("Pump", "D2", "PLANT.PUMP", 5);
        m_document.modified = false;
        m_ui.hints.clear();
        // Whether the server knows tag ids is fixed when it is built, so each row needs its own.
        FakeTagbridgeServer& server = connect(c.withTagIds);
        server.status = kTagbridgeChangesWaiting;
        server.changes.push_back(c.change);
        m_naming->PollTagbridge();
        // The poll must take the change off the queue even when it ignores it, as in the row with
        // kind 7.
        EXPECT_TRUE(server.changes.empty());
        EXPECT_EQ(entries(), c.expected);
        EXPECT_EQ(m_document.modified, c.modified);
        EXPECT_EQ(m_ui.hints.size(), c.modified ? 1u : 0u);
    }
}

// Only an address change re-binds the named IO fields; a field of the other controller with
// the same name keeps its address.
TEST_F(TagbridgeConnection, AnAddressChangeRebindsNamedIOFieldsOfThisController)
{
    addEntry("Valve", "D3", "PLANT.VALVE", 4);
    // Controller 2 has a valve of its own, which must not move.
    DIONaming other(2);
    other.SetIOName("Valve");
    other.SetIOAddress("MW3");
    ASSERT_NE(NameList(2)->AddNew(other), nullptr);
    DLED first(1), second(2);
    // The address is turned into a name through the list when the text is set, so both Valve
    // entries have to exist first. The "@2" in the next line picks controller 2, whose MW3 carries
    // the same name.
    first.io.SetText("D3");
    second.io.SetText("MW3@2");
    ASSERT_EQ(first.io.GetName(), "Valve");
    ASSERT_EQ(second.io.GetName(), "Valve");
    auto* leds = dynamic_cast<DLEDContainer*>(m_project->GetPart(DProject::Part::Leds));
    ASSERT_NE(leds, nullptr);
    ASSERT_TRUE(leds->StoreLED(1, first));
    ASSERT_TRUE(leds->StoreLED(2, second));

    FakeTagbridgeServer& server = connect();
    server.status = kTagbridgeChangesWaiting;
    // The IO name is left empty on purpose: the entry is found by id 4 and stays Valve, while its
    // address goes from D3 to D9.
    server.changes.push_back(change(1, 4, "", "PLANT.VALVE", "D9"));
    m_naming->PollTagbridge();
    EXPECT_EQ(leds->GetLED(1)->io.GetAddress(), "D9");
    EXPECT_EQ(leds->GetLED(1)->io.GetName(), "Valve");
    EXPECT_EQ(leds->GetLED(2)->io.GetAddress(), "MW3");
    // The wait cursor stands for a re-binding pass, which makes it the sign to watch for below.
    EXPECT_EQ(m_ui.waitCursors, 1);

    // The address is already D9 and only the comment is new, so the entry changes without its
    // fields being visited. The status still says that changes are waiting.
    server.changes.push_back(change(1, 4, "", "PLANT.VALVE", "D9", "now commented"));
    m_ui.waitCursors = 0;
    m_naming->PollTagbridge();
    EXPECT_EQ(m_ui.waitCursors, 0) << "a comment change re-binds nothing";
}

// A dialog shown inside a poll lets the timer poll again: that poll does nothing.
TEST_F(TagbridgeConnection, APollInsideAPollDoesNothing)
{
    FakeTagbridgeServer& server = connect();
    server.status = kTagbridgeErrors | kTagbridgeAcknowledge;
    // Polls again from within the errors dialog, as a timer would. If the inner poll did its work,
    // a second Acknowledge would be recorded.
    m_ui.insideErrors = [this] { m_naming->PollTagbridge(); };
    m_naming->PollTagbridge();
    EXPECT_EQ(server.calls, (std::vector<std::string>{"Acknowledge"}));
    // Taken out so that the next poll runs plainly. Its Acknowledge is the second in total, which
    // shows that the first poll released the guard.
    m_ui.insideErrors = nullptr;
    m_naming->PollTagbridge();
    EXPECT_EQ(server.calls.size(), 2u) << "the guard is cleared after the poll";
}

// The first poll, at 1000, starts the delay. A poll at exactly 1000 plus the delay is still too
// early, one second later the exchange happens, and the poll 100 seconds after that does not
// repeat it although the server is still online.
TEST_F(TagbridgeConnection, AlarmsAreSynchronisedOnceTwentySecondsAfterGoingOnline)
{
    FakeTagbridgeServer& server = connectWithAlarms();
    server.status = kTagbridgeOnline;
    m_naming->PollTagbridge();
    m_now += IONamingDrvInt::kAlarmSyncDelay;
    m_naming->PollTagbridge();
    EXPECT_EQ(exchanges(server), 0u) << "due only after the deadline";
    m_now += 1;
    m_naming->PollTagbridge();
    m_now += 100;
    m_naming->PollTagbridge();
    EXPECT_EQ(exchanges(server), 1u);
    EXPECT_TRUE(m_prompt.Asked().empty()) << "an automatic synchronisation without changes says nothing";
}

TEST_F(TagbridgeConnection, ManualAlarmSynchronisationKeepsThePollFromSynchronising)
{
    // With manual set, neither of the two triggers may fire: the changes fetched by the first poll
    // or the delay that has run out by the second, 60 seconds later.
    m_ui.manual = true;
    FakeTagbridgeServer& server = connectWithAlarms();
    server.status = kTagbridgeOnline | kTagbridgeChangesWaiting;
    server.changes.push_back(change(1, 3, "Fan", "FAN", "D1"));
    m_naming->PollTagbridge();
    m_now += 60;
    m_naming->PollTagbridge();
    EXPECT_EQ(exchanges(server), 0u);

    m_ui.manual = false;
    // The clock has not moved since the last poll. A fetched change is enough for an exchange in
    // automatic mode, and the poll at 1120, which has no changes, must not add another.
    server.changes.push_back(change(1, 3, "Fan", "FAN", "D2"));
    m_naming->PollTagbridge();
    EXPECT_EQ(exchanges(server), 1u) << "after fetched changes, then not again after the deadline";
    server.status = kTagbridgeOnline;
    m_now += 60;
    m_naming->PollTagbridge();
    EXPECT_EQ(exchanges(server), 1u);
}

// --- the alarm synchronisation ----------------------------------------------------------

class AlarmTagSync : public TagbridgeConnection {
protected:
    void SetUp() override
    {
        TagbridgeConnection::SetUp();
        // Leaves the exchanges to the direct SynchroniseAlarmTags calls of the tests instead of to
        // polling.
        m_ui.manual = true;
        ASSERT_NE(GetAlarmContainer(), nullptr);
        // The alarms are reached through a global accessor, so the list is emptied to give each
        // test a known start.
        GetAlarmContainer()->RemoveAll();
    }
    // Adds an alarm to the project. Tag id 0 means untagged. The text goes in twice, as the
    // alarm's text value and as a static text object inside it, and a synchronisation has to renew
    // both.
    void addAlarm(uint32_t tagId, const std::string& address, const std::string& text)
    {
        DAlarm alarm;
        alarm.tagID.SetValue(tagId);
        alarm.ioActive.SetText(address);
        alarm.text.SetText(text);
        alarm.AddTail(new DTxStaticString(std::string_view(text), 0, 0));
        ASSERT_NE(GetAlarmContainer()->AddAlarmCopy(alarm), nullptr);
    }
    // "tag id:address:text" of the project's alarms in order.
    static std::vector<std::string> alarms()
    {
        std::vector<std::string> lines;
        DAlarmContainer& list = *GetAlarmContainer();
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const DAlarm& alarm = *list.GetAlarmAt(i);
            // An alarm with tag 5 at D2 gives "5:D2:Five", and an untagged one starts with "0:".
            lines.push_back(std::to_string(alarm.tagID.GetValue()) + ":" + alarm.ioActive.GetAddress() + ":" +
                            alarm.text.Get());
        }
        return lines;
    }
    // Builds an alarm as the server would return it. Members not set here keep their defaults, and
    // the group name is empty unless given.
    static ITagbridgeAlarms::Alarm delivered(int32_t tagId, const std::string& signal, const std::string& text,
                                             const std::string& group = {})
    {
        ITagbridgeAlarms::Alarm alarm;
        alarm.tagId = tagId;
        alarm.signal = signal;
        alarm.text = text;
        alarm.groupName = group;
        return alarm;
    }
    // Returns an empty string when nothing was asked, so a missing message shows as a failed
    // comparison instead of reading the end of an empty list.
    std::string lastMessage() const { return m_prompt.Asked().empty() ? std::string() : m_prompt.Asked().back().text; }
};

TEST_F(AlarmTagSync, NothingIsExchangedWithoutTaggedAlarmsAutoImportOrAnAlarmInterface)
{
    FakeTagbridgeServer& server = connect(true, true);
    addAlarm(0, "D1", "Untagged");
    // The first argument asks for an import, the second says that the user started it, which also
    // changes the wording of the message. The result is 1 when no exchange took place and 0 when
    // one was tried, even if the server then failed it.
    EXPECT_EQ(SynchroniseAlarmTags(false, true), 1);
    EXPECT_TRUE(server.alarms.calls.empty());
    EXPECT_TRUE(m_prompt.Asked().empty());
    // An import always exchanges; the server keeping everything says nothing.
    server.alarms.echo = true;
    EXPECT_EQ(SynchroniseAlarmTags(true, true), 0);
    // The server is cleared and given its defaults and options before the exchange. The exchange
    // has to stay last, because it works on what was handed over before.
    EXPECT_EQ(server.alarms.calls, (std::vector<std::string>{"ClearStations", "ClearBlocks", "ClearImportProjects",
                                                              "ClearAlarms", "SetAlarmDefaults", "SetProjectOption",
                                                              "Exchange:import"}));
    EXPECT_TRUE(m_prompt.Asked().empty());
    EXPECT_FALSE(m_document.modified);

    // A server without the alarm interface exchanges nothing.
    FakeTagbridgeServer& plain = connect(true, false);
    // The alarm is tagged and an import is asked for, either of which would otherwise lead to an
    // exchange, so the result 1 can only come from the missing interface.
    addAlarm(4, "D2", "Tagged");
    EXPECT_EQ(SynchroniseAlarmTags(true, true), 1);
    EXPECT_TRUE(plain.alarms.calls.empty());
}

TEST_F(AlarmTagSync, TheServersAlarmsReplaceTheTaggedOnes)
{
    FakeTagbridgeServer& server = connect(true, true);
    // Tagged and untagged alarms are mixed so that the test can show both which ones are sent and
    // where the untagged ones end up.
    addAlarm(0, "D1", "Untagged first");
    addAlarm(5, "D2", "Five");
    addAlarm(0, "D3", "Untagged second");
    addAlarm(6, "D4", "Six");
    m_document.modified = false;

    // Unchanged: a manual synchronisation says so.
    server.alarms.echo = true;
    EXPECT_EQ(SynchroniseAlarmTags(false, true), 0);
    EXPECT_EQ(lastMessage(), "Vendra Alarm Tag Synchronisation made no changes to the project.");
    // Two of the four alarms are sent, tags 5 and 6 in list order, so index 1 is the alarm at D4.
    // The untagged ones never leave the project.
    ASSERT_EQ(server.alarms.sentAlarms.size(), 2u);
    EXPECT_EQ(server.alarms.sentAlarms[1].tagId, 6);
    EXPECT_EQ(server.alarms.sentAlarms[1].signal, "D4");
    EXPECT_EQ(server.alarms.sentAlarms[1].text, "Six");
    EXPECT_TRUE(server.alarms.sentAlarms[1].alarmWhenOn) << "an alarm on the rising edge";
    EXPECT_FALSE(m_document.modified);

    // The server drops tag 5, changes tag 6 and adds tags 7 and 8.
    server.alarms.echo = false;
    // Compared with the project, tag 5 is missing and counts as deleted, tag 6 has a new text and
    // counts as updated, and tags 7 and 8 are added. That gives the 1, 2 and 1 of the message
    // below.
    server.alarms.alarms = {delivered(6, "D4", "Six changed"), delivered(7, "D5", "Seven", "LINE"),
                            delivered(8, "D6", "Eight")};
    // Only KEEP may survive.
    server.alarms.importProjects = {{"KEEP", true, 3, 1}, {"DROP", false, 0xFFFE, 1}};
    m_prompt.ClearAsked();
    EXPECT_EQ(SynchroniseAlarmTags(false, false), 0);
    EXPECT_EQ(lastMessage(), "Vendra Automatic Alarm Tag Synchronisation made changes to the project:\n"
                             "1 alarms were deleted.\n2 alarms were added.\n1 alarms were updated.");
    // The untagged alarms keep their own order and move to the front; the server's alarms follow
    // in the order it delivered them.
    EXPECT_EQ(alarms(), (std::vector<std::string>{"0:D1:Untagged first", "0:D3:Untagged second", "6:D4:Six changed",
                                                   "7:D5:Seven", "8:D6:Eight"}));
    // Tag 6 already had one static text, so a count of 2 would mean that the new text was put
    // beside the old one instead of replacing it.
    EXPECT_EQ(GetAlarmContainer()->GetAlarmAt(2)->GetCount(), 1) << "one static text holds the new text";
    EXPECT_TRUE(m_document.modified);
    auto* projects = static_cast<DContainer*>(m_naming->GetAlarmImportProjects());
    ASSERT_EQ(projects->GetCount(), 1) << "station 0xFFFE is never kept";
    EXPECT_EQ(static_cast<DAlarmImportProject*>(projects->GetFirst())->projectName.Get(), "KEEP");
    // Groups are checked only where there is a group container and a current terminal with alarm
    // groups. Tags 6 and 8 came without a group name, and that must not create a group called
    // DEFAULT.
    if (DAlarmGroupContainer* groups = GetAlarmGroupContainer(); groups && GetTOAlarmGroupForCurrentTerminal()) {
        EXPECT_NE(groups->FindGroup("LINE"), nullptr);
        EXPECT_EQ(groups->FindGroup("DEFAULT"), nullptr);
    }
    // Other hints may be sent as well, so the test only asks that 13 is among them.
    EXPECT_NE(std::find(m_ui.hints.begin(), m_ui.hints.end(), 13), m_ui.hints.end());
}

TEST_F(AlarmTagSync, AFailingExchangeChangesNothing)
{
    FakeTagbridgeServer& server = connect(true, true);
    addAlarm(5, "D2", "Five");
    m_document.modified = false;
    server.alarms.exchangeResult = kTagbridgeFail;
    server.alarms.alarms = {delivered(9, "D9", "Nine")};
    // Set to the opposite of the project's value, so that an option taken over from the failed
    // exchange would be noticed.
    server.alarms.option = !m_project->useAlarmStack.GetValue();
    // A failed exchange returns 0 and shows the same message as one without changes, so neither
    // tells the two apart. Alarm 9, which the server had ready, must not reach the project.
    EXPECT_EQ(SynchroniseAlarmTags(false, true), 0);
    EXPECT_EQ(lastMessage(), "Vendra Alarm Tag Synchronisation made no changes to the project.");
    EXPECT_EQ(alarms(), std::vector<std::string>{"5:D2:Five"});
    EXPECT_NE(m_project->useAlarmStack.GetValue(), server.alarms.option);
    EXPECT_FALSE(m_document.modified);
}

TEST_F(TagbridgeConnection, DocumentCallsReturnTheServersVerdict)
{
    struct Case {
        bool withTagIds;
        int32_t verdict;
        bool expected;
        // The recorded call for the change. A server without tag ids gets no id, which the fake
        // writes as "-" in place of 12.
        const char* change;
    };
    // Only kTagbridgeOk counts as success; kTagbridgeFalse is reported as a refusal just like
    // kTagbridgeFail.
    for (const Case& c : {Case{true, kTagbridgeOk, true, "SendChange:3:12:Fan"},
                          Case{false, kTagbridgeOk, true, "SendChange:3:-:Fan"},
                          Case{true, kTagbridgeFalse, false, "SendChange:3:12:Fan"},
                          Case{true, kTagbridgeFail, false, "SendChange:3:12:Fan"}}) {
        FakeTagbridgeServer& server = connect(c.withTagIds);
        server.verdict = c.verdict;
        EXPECT_EQ(m_naming->SendTagChange(3, 12, "Fan", "FAN", "D1", "", "", 0), c.expected);
        EXPECT_EQ(m_naming->TagbridgeBeforeSave(), c.expected);
        EXPECT_EQ(m_naming->TagbridgeDocumentClosed(), c.expected);
        EXPECT_EQ(m_naming->TagbridgeSendText("hello"), c.expected);
        // Each call reaches the server once and in order, also after a refusal, so one refused
        // call does not hold back the next.
        EXPECT_EQ(server.calls,
                  (std::vector<std::string>{c.change, "BeforeSave", "DocumentClosed", "SendText:hello"}));
    }
}

TEST_F(TagbridgeConnection, AttachingANameFileEndsTheConnection)
{
    connect();
    m_naming->AttachNameFile("");
    EXPECT_TRUE(m_naming->IsTagbridgeConnected()) << "detaching keeps it";
    SettingsStore::Instance().WriteProfileString(IONamingDrvInt::kModuleSection, IONamingDrvInt::kModuleKey, "");
    // The test creates no such file; the attempt to attach one is already enough to let the server
    // go.
    m_naming->AttachNameFile("/nowhere/plant.txt");
    EXPECT_FALSE(m_naming->IsTagbridgeConnected());
}

// Every new driver is told to the server; on controller 1 a driver without the MELSEC
// naming ends the connection, and the views hear of the name list.
TEST_F(TagbridgeConnection, ANewDriverIsToldAndEndsControllerOnesConnectionWithoutMelsecNaming)
{
    // The test keeps its own shares instead of using connect, because it reads the first server's
    // calls after the connection has dropped it.
    auto first = std::make_shared<FakeTagbridgeServer>();
    auto second = std::make_shared<FakeTagbridgeServer>();
    m_naming->SetTagbridgeServer(first);
    m_project->GetControllerIONaming(2)->SetTagbridgeServer(second);
    // Binding the driver that is already there counts as a new driver too. Controller 2 keeps its
    // connection, and its views get no hint.
    Bind("drv_ioref_mw", 2);
    EXPECT_TRUE(m_project->GetControllerIONaming(2)->IsTagbridgeConnected());
    ASSERT_EQ(second->calls.size(), 1u);
    const std::string terminal = m_project->GetTerminal()->GetModelName();
    // The recorded text starts with the path of the driver library and ends with the terminal's
    // model name. What stands between them is not checked.
    EXPECT_TRUE(second->calls[0].starts_with("ProjectInfo:" + std::string(TD_IOREF_PLUGIN_DIR) + "/drv_ioref_mw.so|"));
    EXPECT_TRUE(second->calls[0].ends_with("|" + terminal)) << second->calls[0];
    EXPECT_TRUE(m_ui.hints.empty());

    Bind("drv_ioref_d", 1);
    EXPECT_FALSE(m_naming->IsTagbridgeConnected());
    EXPECT_EQ(first->calls.size(), 1u) << "told of the driver before it was let go";
    EXPECT_EQ(m_ui.hints, (std::vector<int32_t>{IONamingDrvInt::kNameListChangedHint}));
}

// --- settings in files and archives ------------------------------------------------------

class TagbridgeSettings : public TagbridgeConnection {
protected:
    void SetUp() override
    {
        TagbridgeConnection::SetUp();
        // Names the library from which an import makes its server, so these tests go through the
        // real loading path instead of handing in a fake.
        SettingsStore::Instance().WriteProfileString(kComponentSection, IONamingDrvInt::kTagbridgeKey,
                                                     std::string(TD_HOST_PLUGIN_DIR) + "/tagbridge_fake.so");
    }
    void TearDown() override
    {
        // The settings store is shared by the whole process, so the entry has to go or later tests
        // would load the component as well.
        SettingsStore::Instance().WriteProfileString(kComponentSection, IONamingDrvInt::kTagbridgeKey, "");
        TagbridgeConnection::TearDown();
    }

    std::string exported()
    {
        TextArchive archive;
        archive.OpenMemoryWrite();
        // The section belongs one level down, which gives it its double brackets and four spaces
        // of indentation. The archive is closed before its text is fetched.
        archive.EnterLevel();
        EXPECT_TRUE(m_naming->ExportText(archive));
        archive.Close();
        return archive.GetWrittenText();
    }
    // Reads a section body (the line after "[[Tagbridge]]" on) into controller 1.
    void import(const std::string& body)
    {
        TextArchive archive;
        archive.OpenMemoryRead(body);
        // The first line has to be read before the level is entered, since ImportText starts from
        // the current line.
        archive.NextLine();
        archive.EnterLevel();
        // Skipping the section counts as success too, so this also holds when no server could be
        // made.
        EXPECT_TRUE(m_naming->ImportText(archive));
    }
};

TEST_F(TagbridgeSettings, WithoutAConnectionNothingIsWritten)
{
    EXPECT_EQ(exported(), "");
}

TEST_F(TagbridgeSettings, TheSectionImportsAndExportsExactly)
{
    // Only the first "=" separates key and value, so Config_1 holds "server=plant". The byte 0x81
    // is the u umlaut in the OEM code page used in the file; the server must get it as 0xFC.
    const std::string text = "\n"
                             "    [[Tagbridge]]\n"
                             "    Config_1=server=plant\n"
                             "    Config_2=M\x81hle\n"
                             "    Project_1=Line 4\n"
                             "    Audit_1=on\n"
                             "    Audit_2=full\n"
                             "\n"
                             "        [[[Alarm]]]\n";
    TextArchive archive;
    archive.OpenMemoryRead(text);
    // Moves on to the [[Tagbridge]] line, past the blank one. The next read then gives the first
    // key, which is where ImportText expects to start.
    while (archive.NextLine() && !archive.IsSectionLine()) {
    }
    archive.NextLine();
    archive.EnterLevel();
    ASSERT_TRUE(m_naming->ImportText(archive));
    ASSERT_TRUE(m_naming->IsTagbridgeConnected());
    std::string setting;
    // The server counts from 0, so index 1 is Config_2.
    ASSERT_TRUE(TagbridgeSucceeded(m_naming->GetTagbridgeServer()->GetSetting(kTagbridgeConfigList, 1, setting)));
    EXPECT_EQ(setting, "M\xfchle") << "the server hears ANSI";

    const std::string written = exported();
    // Compares everything up to the alarm heading. Behind it the export writes the alarm settings
    // as well, which the input does not have, so the headings there are only searched for.
    EXPECT_EQ(written.substr(0, text.size() - std::string("        [[[Alarm]]]\n").size()),
              text.substr(0, text.size() - std::string("        [[[Alarm]]]\n").size()));
    EXPECT_NE(written.find("        [[[Alarm]]]\n"), std::string::npos);
    EXPECT_NE(written.find("        [[[AlarmImportProjectContainer]]]\n"), std::string::npos);
    // Written again, the text reads back to the same text.
    m_naming->ReleaseTagbridgeServer();
    // The first "]]" at a line end closes the [[Tagbridge]] heading, and the 3 skips it together
    // with the line break, leaving the body that import expects.
    std::string body = written.substr(written.find("]]\n") + 3);
    import(body);
    EXPECT_EQ(exported(), written);
}

// A key is taken only if it carries the next number of its list. Config_2 comes too early,
// Config_1 fits, Config_3 is again too early, and the second Config_2 fits. The Config_3 inside
// the unknown section would then have the right number but is skipped with its section. Project_1
// shows that each list counts for itself.
TEST_F(TagbridgeSettings, KeysOutOfSequenceAndUnknownSectionsAreSkipped)
{
    import("    Config_2=skipped\n"
           "    Config_1=first\n"
           "    Config_3=skipped too\n"
           "    Config_2=second\n"
           "    Other=1\n"
           "    Project_1=p\n"
           "        [[[NoSuchSection]]]\n"
           "        Config_3=inside\n"
           "[NextTopLevel]\n");
    ASSERT_TRUE(m_naming->IsTagbridgeConnected());
    auto& server = *m_naming->GetTagbridgeServer();
    std::vector<std::string> config;
    std::string text;
    // GetSetting fails past the last entry, which ends the loop.
    for (int32_t n = 0; TagbridgeSucceeded(server.GetSetting(kTagbridgeConfigList, n, text)); ++n)
        config.push_back(text);
    EXPECT_EQ(config, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(TagbridgeSucceeded(server.GetSetting(kTagbridgeProjectList, 0, text)));
    EXPECT_EQ(text, "p");
}

TEST_F(TagbridgeSettings, WithoutAServerComponentTheSectionIsSkippedSilently)
{
    SettingsStore::Instance().WriteProfileString(kComponentSection, IONamingDrvInt::kTagbridgeKey, "");
    import("    Config_1=first\n        [[[Alarm]]]\n        Text=x\n");
    EXPECT_FALSE(m_naming->IsTagbridgeConnected());
    EXPECT_EQ(exported(), "");
    EXPECT_TRUE(m_prompt.Asked().empty());
}

TEST_F(TagbridgeSettings, OutsideTheZevLineTheSectionIsKeptAsTextWithoutAServer)
{
    IONamingDrvInt::SetTagbridgeEdition(false);
    import("    Config_1=first\n    Audit_1=a\n\n");
    EXPECT_FALSE(m_naming->IsTagbridgeConnected());
    // The lines come back under a new heading although no server ever saw them, so a project saved
    // in the other edition keeps its settings. The blank line at the end of the input is not kept.
    EXPECT_EQ(exported(), "\n    [[Tagbridge]]\n    Config_1=first\n    Audit_1=a\n");
}

// Serialises one naming object and puts a marker behind it. A reader that takes too few or too
// many bytes will not find the marker where it expects it.
std::string stored(IONamingDrvInt& naming)
{
    BinaryArchive archive;
    naming.Serialize(archive);
    archive.WriteUInt32(0xC0FFEE);  // what follows in the archive
    return archive.GetBytes();
}

TEST_F(TagbridgeSettings, TheArchiveRoundTripsAndStaysInStepInEveryEdition)
{
    FakeTagbridgeServer& server = connect();
    server.settings[kTagbridgeConfigList] = {"a", "M\xfchle"};
    server.settings[kTagbridgeAuditList] = {"x"};
    const std::string bytes = stored(*m_naming);

    // The same bytes are read in both editions. With the edition off no server is held, yet the
    // settings must still be read past, or everything behind them in a project archive would
    // shift.
    for (const bool zevLine : {true, false}) {
        SCOPED_TRACE(zevLine);
        IONamingDrvInt::SetTagbridgeEdition(zevLine);
        // A separate object, so what it holds can only come from the archive.
        IONamingDrvInt copy(1, [this](int32_t) { return NameList(1); });
        BinaryArchive archive(bytes);
        copy.Serialize(archive);
        EXPECT_EQ(archive.ReadUInt32(), 0xC0FFEEu);
        EXPECT_EQ(copy.IsTagbridgeConnected(), zevLine);
        if (zevLine) {
            IONamingDrvInt::SetTagbridgeEdition(true);
            // Written again, the copy must give the same bytes, including the ANSI umlaut and the
            // marker.
            EXPECT_EQ(stored(copy), bytes);
        }
    }
    IONamingDrvInt::SetTagbridgeEdition(true);
    IONamingDrvInt none(1, [this](int32_t) { return NameList(1); });
    // Without a server only two zero bytes are written. The marker follows with its low byte
    // first, as EE FF C0 00. The length 6 must be given, because the text would otherwise end at
    // its first zero byte.
    EXPECT_EQ(stored(none), std::string("\0\0\xEE\xFF\xC0\0", 6));
}

} // namespace
} // namespace td::test
