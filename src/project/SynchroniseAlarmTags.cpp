// The exchange of the current project's tagged alarms with the tag server of its default
// controller: the project's alarms, blocks, stations, import projects and alarm defaults
// go to the server's alarm interface, the server reconciles them, and the project's tagged
// alarms are made equal to what it reads back. Alarms without a tag id are never touched.

#include "ITagbridgeServer.h"
#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "driverhost/IONamingDrvInt.h"
#include "driverhost/TagbridgeSeam.h"
#include "driverhost/TagbridgeUi.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DAlarmImportProjectContainer.h"
#include "objects/text/DTxStaticString.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/CAlarmList.h"
#include "project/DProject.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"

#include <vector>

namespace td {

namespace {

constexpr uint32_t kChangesMessage = 569;
constexpr uint32_t kAutomatic = 570;
constexpr uint32_t kNoChangesMessage = 571;
constexpr int32_t kHintRebuilt = 4;
constexpr int32_t kHintGroups = 13;
// Import projects of these station numbers are never kept (the second only while the
// server reports the alarm stack in use).
constexpr uint16_t kStationDropped = 0xFFFE;
constexpr uint16_t kStationOfStack = 0xFFFF;
// Texts cross the interface through buffers of this many characters.
constexpr size_t kInterfaceTextLength = 255;

using Record = ITagbridgeAlarms::Alarm;

std::string toServer(std::string_view oem)
{
    return OemToAnsi(oem.substr(0, kInterfaceTextLength));
}

std::string fromServer(std::string_view ansi)
{
    return AnsiToOem(ansi.substr(0, kInterfaceTextLength));
}

std::string textOf(const DDataField& field)
{
    std::string text;
    field.GetText(text);
    return text.substr(0, kInterfaceTextLength);
}

// The alarm as it crosses the interface.
Record recordOf(const DAlarm& alarm)
{
    Record record;
    record.tagId = static_cast<int32_t>(alarm.tagID.GetValue());
    record.signal = textOf(alarm.ioActive);
    record.text = toServer(alarm.text.Get());
    record.alarmWhenOn = !alarm.alarmOnFalling.GetValue();
    record.ackSignal = textOf(alarm.ioAck);
    record.ackReset = alarm.ackIOReset.GetValue();
    record.remoteAckSignal = textOf(alarm.ioRemoteAck);
    record.groupName = toServer(alarm.groupName.GetCurrentText());
    record.blockNo = static_cast<int32_t>(alarm.blockNo.GetValue());
    record.ackRequired = alarm.acknowledge.GetValue();
    record.history = alarm.history.GetValue();
    record.printer = alarm.printer.GetValue();
    return record;
}

// The values the defaults and the alarms share, from a delivered record.
void takeSettings(DAlarm& alarm, const Record& record)
{
    alarm.ioAck.SetText(record.ackSignal.substr(0, kInterfaceTextLength));
    alarm.ioRemoteAck.SetText(record.remoteAckSignal.substr(0, kInterfaceTextLength));
    alarm.groupName.SetTextString(fromServer(record.groupName), false);
    alarm.alarmOnFalling.SetValue(!record.alarmWhenOn);
    alarm.ackIOReset.SetValue(record.ackReset);
    alarm.blockNo.SetValue(static_cast<uint32_t>(record.blockNo));
    alarm.acknowledge.SetValue(record.ackRequired);
    alarm.history.SetValue(record.history);
    alarm.printer.SetValue(record.printer);
}

// The alarm's line becomes one static text holding its text.
void setLine(DAlarm& alarm, const std::string& oemText)
{
    alarm.text.SetText(oemText);
    alarm.RemoveAll();
    alarm.AddTail(new DTxStaticString(std::string_view(oemText), 0, 0));
}

std::unique_ptr<DAlarm> alarmOf(const Record& record)
{
    auto alarm = std::make_unique<DAlarm>();
    alarm->tagID.SetValue(static_cast<uint32_t>(record.tagId));
    alarm->ioActive.SetText(record.signal.substr(0, kInterfaceTextLength));
    takeSettings(*alarm, record);
    setLine(*alarm, fromServer(record.text));
    return alarm;
}

// The tagged values of the listed alarm into the project's alarm; whether anything differed.
bool takeTaggedValues(DAlarm& alarm, const DAlarm& listed)
{
    Record now = recordOf(alarm);
    Record wanted = recordOf(listed);
    now.tagId = wanted.tagId;
    if (now == wanted)
        return false;
    alarm.ioActive.CopyFrom(listed.ioActive);
    takeSettings(alarm, wanted);
    setLine(alarm, listed.text.Get());
    return true;
}

bool hasTaggedAlarm(DAlarmContainer& alarms)
{
    DContainer::Position position;
    for (DBase* object = alarms.GetFirst(position); object; object = alarms.GetNext(position)) {
        if (static_cast<DAlarm*>(object)->tagID.GetValue() > 0)
            return true;
    }
    return false;
}

bool hasAutoImport(DAlarmImportProjectContainer* projects)
{
    if (!projects)
        return false;
    DContainer::Position position;
    for (DBase* object = projects->GetFirst(position); object; object = projects->GetNext(position)) {
        if (static_cast<DAlarmImportProject*>(object)->autoImport.GetValue())
            return true;
    }
    return false;
}

void sendStations(ITagbridgeAlarms& server)
{
    server.ClearStations();
    DSetupNetServices* services = GetSetupNetServices();
    auto* client = services ? dynamic_cast<DSetupNetServiceJDTPClient*>(
                                  services->FindService(DSetupNetService::kJDTPClient))
                            : nullptr;
    DSetupNetServiceJDTPClient::JDTPServer* field = nullptr;
    int32_t number = 0;
    for (bool more = client && client->FirstServer(field, number); more; more = client->NextServer(field, number))
        server.AddStation(static_cast<uint16_t>(number));
}

void sendBlocks(ITagbridgeAlarms& server)
{
    server.ClearBlocks();
    DBlockContainer* blocks = GetBlockContainer();
    if (!blocks)
        return;
    DContainer::Position position;
    for (DBase* object = blocks->GetFirst(position); object; object = blocks->GetNext(position)) {
        auto* block = static_cast<DBlock*>(object);
        server.AddBlock(block->GetNo(), toServer(block->name.Get()));
    }
}

void sendImportProjects(ITagbridgeAlarms& server, DAlarmImportProjectContainer* projects)
{
    server.ClearImportProjects();
    if (!projects)
        return;
    DContainer::Position position;
    for (DBase* object = projects->GetFirst(position); object; object = projects->GetNext(position)) {
        auto* project = static_cast<DAlarmImportProject*>(object);
        server.AddImportProject(toServer(project->projectName.Get()), project->autoImport.GetValue(),
                                static_cast<uint16_t>(project->stationNo.GetValue()),
                                static_cast<uint16_t>(project->jdtpServer.GetValue()));
    }
}

void sendAlarms(ITagbridgeAlarms& server, DAlarmContainer& alarms)
{
    server.ClearAlarms();
    DContainer::Position position;
    for (DBase* object = alarms.GetFirst(position); object; object = alarms.GetNext(position)) {
        auto* alarm = static_cast<DAlarm*>(object);
        if (alarm->tagID.GetValue() > 0)
            server.AddAlarm(recordOf(*alarm));
    }
}

// Replaces the import projects by the delivered ones; whether the list changed.
bool readImportProjects(ITagbridgeAlarms& server, DAlarmImportProjectContainer& projects, bool useAlarmStack)
{
    ITagbridgeAlarms::ImportProject delivered;
    if (!TagbridgeSucceeded(server.GetFirstImportProject(delivered)))
        return false;
    std::unique_ptr<DBase> before = projects.CreateNew();
    before->CopyFrom(projects);
    projects.RemoveAll();
    do {
        if (delivered.stationNo == kStationDropped || (delivered.stationNo == kStationOfStack && useAlarmStack))
            continue;
        auto project = std::make_unique<DAlarmImportProject>();
        project->projectName.SetText(fromServer(delivered.name));
        project->autoImport.SetValue(delivered.autoImport);
        project->stationNo.SetValue(delivered.stationNo);
        project->jdtpServer.SetValue(delivered.jdtpServer);
        if (projects.AddTail(project.get()))
            project.release();
    } while (TagbridgeSucceeded(server.GetNextImportProject(delivered)));
    return !projects.IsEqualTo(*before);
}

struct Counts {
    int deleted = 0;
    int added = 0;
    int updated = 0;
    bool Any() const { return deleted + added + updated > 0; }
};

// Makes the project's tagged alarms equal to the listed ones.
Counts reconcile(DAlarmContainer& alarms, CAlarmList& listed)
{
    Counts counts;
    std::vector<uint32_t> present;
    DContainer::Position position = {};
    DBase* object = alarms.GetFirst(position);
    while (object) {
        auto* alarm = static_cast<DAlarm*>(object);
        const uint32_t tagId = alarm->tagID.GetValue();
        DContainer::Position at = position;
        object = alarms.GetNext(position);
        if (tagId == 0)
            continue;
        if (const DAlarm* wanted = listed.Find(tagId)) {
            present.push_back(tagId);
            if (takeTaggedValues(*alarm, *wanted)) {
                alarm->ComputeSize();
                ++counts.updated;
            }
        } else if (alarms.RemoveAt(at)) {
            ++counts.deleted;
        }
    }
    for (const uint32_t tagId : present)
        listed.Take(tagId);
    AssignModeScope mode(CLangTool::kNewText);
    for (const auto& [tagId, alarm] : listed) {
        if (alarms.AddAlarmCopy(*alarm))
            ++counts.added;
    }
    return counts;
}

// Every group a tagged alarm names and the project lacks is created, in place of
// "DEFAULT"; whether a group was created.
bool createMissingGroups(DAlarmContainer& alarms)
{
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    if (!groups)
        return false;
    bool created = false;
    DContainer::Position position;
    for (DBase* object = alarms.GetFirst(position); object; object = alarms.GetNext(position)) {
        auto* alarm = static_cast<DAlarm*>(object);
        const std::string name = alarm->groupName.GetCurrentText();
        if (alarm->tagID.GetValue() == 0 || name.empty() || groups->FindGroup(name))
            continue;
        groups->RemoveDefaultGroup();
        DAlarmGroup group;
        group.groupName.SetTextString(name, false);
        created = groups->AddGroupCopy(group) != nullptr || created;
    }
    return created;
}

void showMessage(const std::string& text)
{
    GetUserPrompt().ShowMessage(text, {}, UserPrompt::Icon::Information);
}

} // namespace

int32_t SynchroniseAlarmTags(bool import, bool manual)
{
    TagbridgeUi* ui = GetTagbridgeUi();
    DProject* project = GetCurrentProject();
    if (!ui || !ui->IsAlarmSyncOn() || !project)
        return 1;
    IONamingDrvInt* naming = project->GetControllerIONaming(project->GetDefaultDriverIndex());
    ITagbridgeServer* tagServer = naming ? naming->GetTagbridgeServer() : nullptr;
    ITagbridgeAlarms* server = tagServer ? tagServer->QueryAlarms() : nullptr;
    DAlarmContainer* alarms = GetAlarmContainer();
    auto* projects = naming ? dynamic_cast<DAlarmImportProjectContainer*>(naming->GetAlarmImportProjects()) : nullptr;
    auto* defaults = naming ? dynamic_cast<DAlarm*>(naming->GetAlarmDefaults()) : nullptr;
    if (!server || !alarms || !defaults)
        return 1;
    if (!import && !hasAutoImport(projects) && !hasTaggedAlarm(*alarms))
        return 1;

    sendStations(*server);
    sendBlocks(*server);
    sendImportProjects(*server, projects);
    sendAlarms(*server, *alarms);
    server->SetAlarmDefaults(recordOf(*defaults));
    server->SetProjectOption(project->useAlarmStack.GetValue());

    Counts counts;
    if (TagbridgeSucceeded(server->Exchange(import))) {
        bool useAlarmStack = project->useAlarmStack.GetValue();
        server->GetProjectOption(useAlarmStack);
        bool modified = useAlarmStack != project->useAlarmStack.GetValue();
        project->useAlarmStack.SetValue(useAlarmStack);
        if (projects)
            modified = readImportProjects(*server, *projects, useAlarmStack) || modified;
        Record values;
        if (TagbridgeSucceeded(server->GetAlarmDefaults(values)))
            takeSettings(*defaults, values);

        CAlarmList listed;
        Record delivered;
        for (int32_t result = server->GetFirstAlarm(delivered); TagbridgeSucceeded(result);
             result = server->GetNextAlarm(delivered))
            listed.Add(alarmOf(delivered));
        counts = reconcile(*alarms, listed);
        const bool groupsCreated = createMissingGroups(*alarms);
        if (counts.Any() || groupsCreated) {
            ui->UpdateAllViews(kHintRebuilt);
            ui->UpdateAllViews(kHintGroups);
        }
        if (counts.Any()) {
            const std::string kind = import || manual ? std::string() : LoadResString(kAutomatic) + " ";
            showMessage(FormatC(LoadResString(kChangesMessage).c_str(), kind.c_str(), counts.deleted, counts.added,
                                counts.updated));
        }
        if (counts.Any() || groupsCreated || modified)
            SetActiveDocModified(true);
    }
    if (!counts.Any() && manual && !import)
        showMessage(LoadResString(kNoChangesMessage));
    return 0;
}

} // namespace td
