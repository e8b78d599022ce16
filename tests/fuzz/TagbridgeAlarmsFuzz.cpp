// Fuzz target: what a tag server answers to the alarm synchronisation. The bytes are the
// server's read-back (the project option, the alarm import projects, the alarm defaults
// and the alarms), delivered by the scripted server of the tests to SynchroniseAlarmTags on
// a small project; afterwards the project's tagged alarms must be exactly the delivered
// ones and its untagged alarms untouched.
//
// Input: option (1 byte); import projects: count (1 byte), each a text, a flag byte and
// two 16-bit numbers; the defaults (an alarm without tag id, signal and text); alarms:
// count (1 byte), each a 16-bit tag id, then signal and text, then the defaults' values.
// A text is a length byte and its bytes; a missing byte reads as 0.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "core/ProjectAccessors.h"
#include "driverhost/IONamingDrvInt.h"
#include "driverhost/TagbridgeSeam.h"
#include "driverhost/TagbridgeUi.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "project/DProject.h"
#include "support/FakeTagbridgeServer.h"

#include <set>
#include <string>
#include <string_view>

using namespace td;

namespace {

constexpr int32_t kModel = 117;

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    uint8_t Byte()
    {
        if (m_bytes.empty())
            return 0;
        const auto byte = static_cast<uint8_t>(m_bytes.front());
        m_bytes.remove_prefix(1);
        return byte;
    }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | (Byte() << 8)); }
    std::string Text()
    {
        const size_t length = std::min<size_t>(Byte(), m_bytes.size());
        std::string text(m_bytes.substr(0, length));
        m_bytes.remove_prefix(length);
        return text;
    }
    // The values an alarm shares with the defaults.
    void Settings(ITagbridgeAlarms::Alarm& alarm)
    {
        const uint8_t flags = Byte();
        alarm.alarmWhenOn = flags & 1;
        alarm.ackReset = flags & 2;
        alarm.ackRequired = flags & 4;
        alarm.history = flags & 8;
        alarm.printer = flags & 16;
        alarm.ackSignal = Text();
        alarm.remoteAckSignal = Text();
        alarm.groupName = Text();
        alarm.blockNo = Word();
    }

private:
    std::string_view m_bytes;
};

class SyncOn : public TagbridgeUi {
public:
    void UpdateAllViews(int32_t) override {}
    void ShowWaitCursor(bool) override {}
    void ShowTagbridgeErrors(int32_t) override {}
    bool IsAlarmSyncOn() const override { return true; }
    bool IsAlarmSyncManual() const override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    fuzz::ModelProject(kModel);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    DProject& project = fuzz::ModelProject(kModel);
    CurrentProjectScope current(&project);
    static SyncOn ui;
    TagbridgeUi* previous = SetTagbridgeUi(&ui);
    IONamingDrvInt::SetTagbridgeEdition(true);
    IONamingDrvInt* naming = project.GetControllerIONaming(project.GetDefaultDriverIndex());
    DAlarmContainer* alarms = GetAlarmContainer();
    fuzz::Require(naming && alarms);
    // One untagged alarm the synchronisation must leave alone.
    alarms->RemoveAll();
    DAlarm untagged;
    untagged.ioActive.SetText("M1");
    alarms->AddAlarmCopy(untagged);

    auto server = std::make_shared<test::FakeTagbridgeServer>(true, true);
    Reader reader(std::string_view(reinterpret_cast<const char*>(data), size));
    server->alarms.option = reader.Byte() & 1;
    for (uint8_t n = reader.Byte(); n > 0; --n) {
        ITagbridgeAlarms::ImportProject entry;
        entry.name = reader.Text();
        entry.autoImport = reader.Byte() & 1;
        entry.stationNo = reader.Word();
        entry.jdtpServer = reader.Word();
        server->alarms.importProjects.push_back(entry);
    }
    reader.Settings(server->alarms.defaults);
    std::set<int32_t> delivered;
    for (uint8_t n = reader.Byte(); n > 0; --n) {
        ITagbridgeAlarms::Alarm alarm;
        alarm.tagId = reader.Word();
        alarm.signal = reader.Text();
        alarm.text = reader.Text();
        reader.Settings(alarm);
        if (alarm.tagId != 0)
            delivered.insert(alarm.tagId);
        server->alarms.alarms.push_back(alarm);
    }
    naming->SetTagbridgeServer(server);
    SynchroniseAlarmTags(true, true);

    std::multiset<int32_t> tagged;
    int32_t untaggedCount = 0;
    for (int32_t i = 0; i < alarms->GetCount(); ++i) {
        const uint32_t tagId = alarms->GetAlarmAt(i)->tagID.GetValue();
        if (tagId == 0)
            ++untaggedCount;
        else
            tagged.insert(static_cast<int32_t>(tagId));
    }
    fuzz::Require(untaggedCount == 1);
    fuzz::Require(std::set<int32_t>(tagged.begin(), tagged.end()) == delivered && tagged.size() == delivered.size());

    naming->ReleaseTagbridgeServer();
    IONamingDrvInt::SetTagbridgeEdition(false);
    SetTagbridgeUi(previous);
    return 0;
}
