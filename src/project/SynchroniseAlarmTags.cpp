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
#include "objects/lists/OwnTextsScope.h"
#include "objects/text/DTxStaticString.h"
#include "objects/text/TextModes.h"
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

// The group's name in the current language (from its wide wording in Unicode text mode,
// where the 8-bit text is the library reference).
std::string groupNameOf(const DFGroupName& name)
{
    return IsUnicodeTextOn() ? WideToOem(WideTextOf(name)) : name.GetCurrentText();
}

DAlarmGroup* findGroup(const std::string& oemName)
{
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    if (!groups || oemName.empty())
        return nullptr;
    return IsUnicodeTextOn() ? groups->FindGroupWide(OemToWide(oemName)) : groups->FindGroup(oemName);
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
    record.groupName = toServer(groupNameOf(alarm.groupName));
    record.blockNo = static_cast<int32_t>(alarm.blockNo.GetValue());
    record.ackRequired = alarm.acknowledge.GetValue();
    record.history = alarm.history.GetValue();
    record.printer = alarm.printer.GetValue();
    return record;
}

// Sets a group name: a group of the project lends its name (an alarm keeps a library text
// of its own for it, as alarms do); a name no group has yet becomes a text of its own.
// Under an OwnTextsScope pass no group: the name stays outside the text library.
void nameGroup(DFGroupName& field, const std::string& oemName, DAlarmGroup* group)
{
    if (group)
        field.AssignFrom(group->groupName, false);
    else if (oemName.empty())
        field.SetStoredText({});
    else if (IsUnicodeTextOn())
        field.SetWideText(OemToWide(oemName), false);
    else
        field.SetTextString(oemName, false);
}

// The values the defaults and the alarms share, from a delivered record, but the group.
void takeSettings(DAlarm& alarm, const Record& record)
{
    alarm.ioAck.SetText(record.ackSignal.substr(0, kInterfaceTextLength));
    alarm.ioRemoteAck.SetText(record.remoteAckSignal.substr(0, kInterfaceTextLength));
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

// Every value of a delivered record into the alarm.
void takeRecord(DAlarm& alarm, const Record& record, DAlarmGroup* group)
{
    alarm.tagID.SetValue(static_cast<uint32_t>(record.tagId));
    alarm.ioActive.SetText(record.signal.substr(0, kInterfaceTextLength));
    takeSettings(alarm, record);
    nameGroup(alarm.groupName, fromServer(record.groupName), group);
    setLine(alarm, fromServer(record.text));
    alarm.ComputeSize();
}

// A delivered alarm as the list holds it: its texts stay outside the project's text
// library, so a read-back that changes nothing leaves the project as it was.
std::unique_ptr<DAlarm> alarmOf(const Record& record)
{
    OwnTextsScope own;
    auto alarm = std::make_unique<DAlarm>();
    takeRecord(*alarm, record, nullptr);
    return alarm;
}

// The listed alarm's values as they crossed the interface.
Record wantedOf(const DAlarm& listed)
{
    OwnTextsScope own;
    return recordOf(listed);
}

// The values of the listed alarm into the project's alarm; whether anything differed.
bool takeTaggedValues(DAlarm& alarm, const DAlarm& listed)
{
    const Record wanted = wantedOf(listed);
    Record now = recordOf(alarm);
    now.tagId = wanted.tagId;
    if (now == wanted)
        return false;
    takeRecord(alarm, wanted, findGroup(fromServer(wanted.groupName)));
    return true;
}

// The delivered defaults into the IO naming's; the group only when its name differs, so
// that an unchanged read-back adds no library text.
void takeDefaults(DAlarm& defaults, const Record& values)
{
    takeSettings(defaults, values);
    const std::string group = fromServer(values.groupName);
    if (group != groupNameOf(defaults.groupName))
        nameGroup(defaults.groupName, group, findGroup(group));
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
    // The alarms added or updated.
    std::vector<DAlarm*> taken;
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
                counts.taken.push_back(alarm);
                ++counts.updated;
            }
        } else if (alarms.RemoveAt(at)) {
            ++counts.deleted;
        }
    }
    for (const uint32_t tagId : present)
        listed.Take(tagId);
    for (const auto& [tagId, alarm] : listed) {
        const Record wanted = wantedOf(*alarm);
        auto added = std::make_unique<DAlarm>();
        takeRecord(*added, wanted, findGroup(fromServer(wanted.groupName)));
        if (alarms.AddTail(added.get())) {
            counts.taken.push_back(added.release());
            ++counts.added;
        }
    }
    return counts;
}

// Every group a tagged alarm names and the project lacks is created, in place of
// "DEFAULT"; then a taken alarm without a group joins the default one, as it would on
// reopening the project. Whether a group or an alarm changed.
bool settleGroups(DAlarmContainer& alarms, const std::vector<DAlarm*>& taken)
{
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    if (!groups)
        return false;
    bool changed = false;
    DContainer::Position position;
    for (DBase* object = alarms.GetFirst(position); object; object = alarms.GetNext(position)) {
        auto* alarm = static_cast<DAlarm*>(object);
        const std::string name = groupNameOf(alarm->groupName);
        if (alarm->tagID.GetValue() == 0 || name.empty() || findGroup(name))
            continue;
        groups->RemoveDefaultGroup();
        // The group is named outside the library and copied in with a text of its own.
        DAlarmGroup group;
        {
            OwnTextsScope own;
            nameGroup(group.groupName, name, nullptr);
        }
        AssignModeScope mode(CLangTool::kNewText);
        changed = groups->AddGroupCopy(group) != nullptr || changed;
    }
    for (DAlarm* alarm : taken) {
        if (alarm->LacksGroup()) {
            alarm->JoinDefaultGroup();
            changed = true;
        }
    }
    return changed;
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
            takeDefaults(*defaults, values);

        CAlarmList listed;
        Record delivered;
        for (int32_t result = server->GetFirstAlarm(delivered); TagbridgeSucceeded(result);
             result = server->GetNextAlarm(delivered))
            listed.Add(alarmOf(delivered));
        counts = reconcile(*alarms, listed);
        const bool groupsCreated = settleGroups(*alarms, counts.taken);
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
