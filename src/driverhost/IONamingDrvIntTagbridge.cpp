// The Tagbridge connection of a controller's IO naming: opening and ending it, the poll
// that mirrors the tag server's changes into the controller's IO name list, the calls
// that tell the server about the document, and the connection's settings in project files
// and archives.

#include "driverhost/IONamingDrvInt.h"

#include "ITagbridgeServer.h"
#include "core/ActiveDocumentSeam.h"
#include "platform/BinaryArchive.h"
#include "core/DBase.h"
#include "core/ProjectAccessors.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/CRefIOTable.h"
#include "driverhost/DIONaming.h"
#include "driverhost/DIONamingContainer.h"
#include "driverhost/TagbridgeSeam.h"
#include "driverhost/TagbridgeUi.h"
#include "platform/CodePage.h"
#include "platform/TextCompare.h"
#include "platform/UserPrompt.h"
#include "terminal/EditionPredicates.h"
#include "terminal/Terminal.h"

#include <stdexcept>

namespace td {

namespace {

// Type numbers of the two member objects. They are used both to create the objects and to
// recognise their sections in ImportText, so they must agree with the type registry.
constexpr int32_t kAlarmType = 6;
constexpr int32_t kAlarmImportProjectsType = 135;

// Shared by all controllers and set once at program start, unless SetTagbridgeEdition changes it.
bool g_zevLineEdition = EditionPredicates::IsZevLineEdition();
// One poll at a time across every connection: a dialog or message shown inside a poll
// lets the main window's timer run again.
bool g_pollRunning = false;

// Ties a list number of the server to its keyword in text files. Archives store no keyword, so
// there the order of the table alone tells the lists apart, and changing it would make existing
// archives read into the wrong lists.
struct SettingsList {
    int32_t kind;
    const char* keyword;
};
// In file and archive order.
constexpr SettingsList kSettingsLists[] = {
    {kTagbridgeConfigList, "Config"}, {kTagbridgeProjectList, "Project"}, {kTagbridgeAuditList, "Audit"}};

// A new object of a registered type; throws when the type has no factory, so that an
// archive is never read or written out of step.
std::unique_ptr<DBase> createMember(int32_t typeId)
{
    // The unique_ptr takes over the object the registry returns.
    std::unique_ptr<DBase> object(CreateObjectOfType(typeId));
    if (!object)
        throw std::logic_error(std::string("no factory for ") + KeywordFromTypeId(typeId));
    return object;
}

// The list that serves a controller: 2 and 8 their own, any other the first.
int32_t listOf(int32_t controller)
{
    // Used to compare two controllers by the list they share: 1 and 3 both give 1 and so count as
    // the same, while 2 and 8 match only themselves.
    return controller == 2 || controller == 8 ? controller : 1;
}

// Kinds that add an entry or overwrite the matching one. A kind that is neither here nor in
// isDelete is taken from the server and has no effect on the list.
bool isUpdate(uint16_t kind)
{
    return kind == 1 || kind == 3 || kind == 4;
}

bool isDelete(uint16_t kind)
{
    return kind == 2 || kind == 11;
}

void updateViews()
{
    if (TagbridgeUi* ui = GetTagbridgeUi())
        ui->UpdateAllViews(IONamingDrvInt::kNameListChangedHint);
}

// The index of the entry a change refers to: by tag id first, then by Tagbridge name
// without regard to case; -1 for none.
int32_t findEntry(DIONamingContainer& names, const TagbridgeChange& change)
{
    DContainer::Position at;
    // An id of 0 means that the change carries none; without this test it would match the first
    // entry that has no id either. The id pass covers the whole list before names are tried, so
    // with the id at index 5 and the same name at index 2 the result is 5.
    if (change.tagId != 0) {
        for (int32_t n = 0; n < names.GetCount(); ++n) {
            auto* entry = static_cast<DIONaming*>(names.GetAtIndex(n, at));
            if (entry->GetTagID() == change.tagId)
                return n;
        }
    }
    for (int32_t n = 0; n < names.GetCount(); ++n) {
        auto* entry = static_cast<DIONaming*>(names.GetAtIndex(n, at));
        if (EqualsNoCase(entry->GetTagbridgeName(), change.tagbridgeName))
            return n;
    }
    return -1;
}

// One list of the server's texts as key lines "<keyword>_<n>=" from 1; false when a write
// failed.
bool writeSettingsList(ITagbridgeServer& server, TextArchive& archive, const SettingsList& list)
{
    std::string text;
    // The server gives no count, so the first index it refuses ends the list. Index 0 of the
    // "Config" list is written under the key number 1.
    for (int32_t index = 0; TagbridgeSucceeded(server.GetSetting(list.kind, index, text)); ++index) {
        if (!archive.WriteString(list.keyword, AnsiToOem(text), index + 1))
            return false;
    }
    return true;
}

// Compares exactly the fields that fetchTagChanges fills in. A field added there must be added
// here too, or a change to it alone would be taken for no change. Unlike the search by Tagbridge
// name, this comparison respects case.
bool sameEntry(const DIONaming& a, const DIONaming& b)
{
    return a.GetIOName() == b.GetIOName() && a.GetIOAddress() == b.GetIOAddress() &&
           a.GetIOComment() == b.GetIOComment() && a.GetTagbridgeName() == b.GetTagbridgeName() &&
           a.GetDatatype() == b.GetDatatype() && a.GetTagID() == b.GetTagID();
}

} // namespace

bool IONamingDrvInt::IsTagbridgeEdition()
{
    return g_zevLineEdition;
}

void IONamingDrvInt::SetTagbridgeEdition(bool zevLine)
{
    // Affects connections opened from now on; a server already held stays until it is released.
    g_zevLineEdition = zevLine;
}

std::shared_ptr<ITagbridgeServer> IONamingDrvInt::CreateTagbridgeServer()
{
    std::shared_ptr<DynamicLibrary> library;
    const auto create =
        reinterpret_cast<TagbridgeCreateFunction>(FindComponentExport(kTagbridgeKey, "", kTagbridgeCreateName, library));
    return OwnComponentObject(create ? create() : nullptr, library);
}

void IONamingDrvInt::SetTagbridgeServer(std::shared_ptr<ITagbridgeServer> server)
{
    // Runs before the checks, so passing null, or any server in another edition, simply ends the
    // current connection.
    ReleaseTagbridgeServer();
    if (!server || !IsTagbridgeEdition())
        return;
    m_tagServer = std::move(server);
    m_online = false;
    // A plain pointer obtained from the server and not owned here. It is null when the server has
    // no second interface, and callers then use the calls without tag ids.
    m_tagServer2 = m_tagServer->QuerySecondary();
    // Made with the first connection and kept afterwards, so the alarm settings outlive a change
    // or release of the server. Whenever m_tagServer is set after this method, both members exist,
    // and serializeMembers relies on that.
    if (!m_tagAlarm)
        m_tagAlarm = createMember(kAlarmType);
    if (!m_tagImportProjects)
        m_tagImportProjects = createMember(kAlarmImportProjectsType);
}

void IONamingDrvInt::ReleaseTagbridgeServer()
{
    if (m_tagServer)
        m_online = false;
    // Cleared together with the server it came from, since it must not be used once that server is
    // gone. Calling this method without a connection does no harm, which the destructor and
    // SetTagbridgeServer depend on.
    m_tagServer2 = nullptr;
    m_tagServer.reset();
}

bool IONamingDrvInt::OffersAlarms() const
{
    return m_tagServer && m_tagServer->OffersAlarms();
}

bool IONamingDrvInt::SetProjectInfo(CPLCDriver* driver, Terminal* terminal)
{
    // Nothing is sent unless server, driver and terminal are all present, and the result is true
    // either way. Protocol and model are converted to ANSI; the driver path and the terminal's
    // model name go out as they are.
    if (m_tagServer && driver && terminal) {
        std::string protocol, model;
        driver->GetSelectedPLCModel(protocol, model);
        m_tagServer->SetProjectInfo(driver->GetPath(), OemToAnsi(protocol), OemToAnsi(model),
                                    terminal->GetModelName());
    }
    return true;
}

void IONamingDrvInt::PollTagbridge()
{
    // A poll that is turned away here leaves m_refreshRequested set, so the request is carried out
    // by a later poll.
    if (!m_tagServer || g_pollRunning)
        return;
    g_pollRunning = true;
    // Clears the flag on every way out, including an exception; otherwise no connection would be
    // polled again.
    struct Guard {
        ~Guard() { g_pollRunning = false; }
    } guard;
    // The server may be released by a dialog shown inside the poll.
    const std::shared_ptr<ITagbridgeServer> server = m_tagServer;

    uint32_t status = 0;
    server->GetStatus(status);
    m_online = (status & kTagbridgeOnline) != 0;
    if (status & kTagbridgeAcknowledge)
        server->Acknowledge();
    DIONamingContainer* names = GetNamingContainer();
    // Dropping comes before fetching, so entries that arrive in the same poll are added to the
    // emptied list and are not thrown away with the old ones.
    if ((status & kTagbridgeDropEntries) || m_refreshRequested) {
        m_refreshRequested = false;
        if (names)
            dropTagbridgeEntries(*names);
    }
    // Without a list the changes are not fetched at all and remain with the server.
    if ((status & kTagbridgeChangesWaiting) && names)
        fetchTagChanges(*names);

    const std::time_t now = m_clock ? m_clock() : std::time(nullptr);
    // A deadline of 0 means that the delay has not started. If the first online poll comes at
    // second 1000, the deadline is 1020, and because the test below is strict the alarms are
    // synchronised from 1021 on.
    if (m_online && m_syncDeadline == 0)
        m_syncDeadline = now + kAlarmSyncDelay;
    TagbridgeUi* ui = GetTagbridgeUi();
    const bool manualSync = ui && ui->IsAlarmSyncManual();
    // fetchTagChanges may already have synchronised the alarms in this or an earlier poll; the
    // flag then makes this delayed run unnecessary.
    if (!manualSync && m_online && !m_alarmsSynchronised && now > m_syncDeadline)
        synchroniseAlarms();

    if ((status & kTagbridgeErrors) && ui)
        ui->ShowTagbridgeErrors(m_controller);
    // One message for each unbroken run of failed polls. The first poll without the failure bit
    // rearms it, so a later failure is reported again.
    if (!(status & kTagbridgeLoginFailed)) {
        m_loginFailureReported = false;
    } else if (!m_loginFailureReported) {
        m_loginFailureReported = true;
        GetUserPrompt().ShowMessage("Tagbridge login failed.\nPlease check or reconfigure your Tagbridge connection.",
                                    "Tagbridge Error", UserPrompt::Icon::Warning);
    }
}

void IONamingDrvInt::dropTagbridgeEntries(DIONamingContainer& names)
{
    bool removed = false;
    DContainer::Position at;
    // Runs from the end because removing an entry moves the later ones down; going forward would
    // skip the neighbour of each removed entry. Entries without a Tagbridge name do not come from
    // the server's names and stay.
    for (int32_t n = names.GetCount() - 1; n >= 0; --n) {
        if (!static_cast<DIONaming*>(names.GetAtIndex(n, at))->GetTagbridgeName().empty() && names.RemoveAt(n)) {
            SetActiveDocModified(true);
            removed = true;
        }
    }
    // The views are refreshed once after the loop, not for each removed entry.
    if (removed)
        updateViews();
}

void IONamingDrvInt::fetchTagChanges(DIONamingContainer& names)
{
    bool listChanged = false;
    bool addressChanged = false;
    // Takes changes until the server returns a failure code, which serves as the end of the queue.
    // Everything that needs doing once per batch is collected in the two flags and done after the
    // loop.
    for (;;) {
        TagbridgeChange change;
        const int32_t result =
            m_tagServer2 ? m_tagServer2->GetNextChangeWithTagId(change) : m_tagServer->GetNextChange(change);
        if (!TagbridgeSucceeded(result))
            break;
        // The first interface delivers no tag ids, so the id is forced to 0 and findEntry goes by
        // the Tagbridge name alone.
        if (!m_tagServer2)
            change.tagId = 0;
        // The list keeps names, Tagbridge names and comments in OEM; addresses stay as given.
        change.name = AnsiToOem(change.name);
        change.tagbridgeName = AnsiToOem(change.tagbridgeName);
        change.comment = AnsiToOem(change.comment);
        const int32_t match = findEntry(names, change);
        DContainer::Position at;
        if (isUpdate(change.kind)) {
            DIONaming entry(names.GetController());
            auto* current = match >= 0 ? static_cast<DIONaming*>(names.GetAtIndex(match, at)) : nullptr;
            // An existing entry keeps its project name, because IO fields refer to it by that
            // name. The address, comment, data type, Tagbridge name and id are taken from the
            // server.
            entry.SetIOName(current ? current->GetIOName() : change.name);
            entry.SetIOAddress(change.address);
            entry.SetIOComment(change.comment);
            entry.SetTagbridgeName(change.tagbridgeName);
            entry.SetDatatype(change.dataType);
            entry.SetTagID(change.tagId);
            if (!current) {
                // AddNew stands on the left of the "or" so that it runs even when listChanged is
                // already true; the other way round, only the first new entry would be added. The
                // same holds for RemoveAt below.
                listChanged = names.AddNew(entry) != nullptr || listChanged;
            } else if (!sameEntry(*current, entry)) {
                // The addresses must be compared before CopyInto, which overwrites the entry that
                // current refers to.
                addressChanged = addressChanged || current->GetIOAddress() != entry.GetIOAddress();
                names.CopyInto(match, entry);
                listChanged = true;
            }
        } else if (isDelete(change.kind) && match >= 0) {
            listChanged = names.RemoveAt(match) || listChanged;
        }
    }
    // Waits until all changes are in the list, so each field is looked up once and gets the final
    // address.
    if (addressChanged)
        rebindNamedIOFields(names);
    if (listChanged) {
        SetActiveDocModified(true);
        updateViews();
    }
    // Runs even when no entry changed, unless the user interface reports manual synchronisation.
    if (!(GetTagbridgeUi() && GetTagbridgeUi()->IsAlarmSyncManual()))
        synchroniseAlarms();
}

// Gives every IO field that uses a name from this list the address now stored under it. The list
// is asked directly and not through this class's NameToIO, which would prefer a name file or the
// driver.
void IONamingDrvInt::rebindNamedIOFields(DIONamingContainer& names)
{
    if (!m_project)
        return;
    TagbridgeUi* ui = GetTagbridgeUi();
    if (ui)
        ui->ShowWaitCursor(true);
    CRefIOTable table;
    // Collects the project's IO references first; the loops then go through the records and,
    // within each, through its fields.
    m_project->CollectIOReferences(table);
    for (IOFieldCursor* record = table.FirstObject(); record; record = table.NextObject()) {
        for (DIOValue* field = record->GetFirst(); field; field = record->GetNext()) {
            // Only the fields of this controller name their addresses in this list.
            std::string address;
            // Controllers that share a list are treated alike: with controller 1, a field of
            // driver 3 is updated too. A field without a name, or whose name is not in the list,
            // keeps its address.
            if (!field->GetName().empty() && listOf(field->GetDriverIndex(true)) == listOf(m_controller) &&
                names.NameToIO(field->GetName(), address))
                field->SetText(address);
        }
    }
    if (ui)
        ui->ShowWaitCursor(false);
}

void IONamingDrvInt::synchroniseAlarms()
{
    SynchroniseAlarmTags(false, false);
    // Never set back, so the delayed run in PollTagbridge happens at most once for this object,
    // whereas fetchTagChanges may synchronise repeatedly.
    m_alarmsSynchronised = true;
}

bool IONamingDrvInt::SendTagChange(int32_t kind, uint32_t tagId, const std::string& t1, const std::string& t2,
                                   const std::string& t3, const std::string& t4, const std::string& t5, int32_t value)
{
    if (!m_tagServer)
        return true;
    // Without the second interface the tag id is dropped and the server has to go by the texts.
    // These are passed on unconverted, so the caller must supply them in the encoding the server
    // expects.
    return TagbridgeSucceeded(m_tagServer2 ? m_tagServer2->SendChangeWithTagId(kind, tagId, t1, t2, t3, t4, t5, value)
                                           : m_tagServer->SendChange(kind, t1, t2, t3, t4, t5, value));
}

bool IONamingDrvInt::OpenTagbridgeTagEditor(const std::string& tagbridgeName)
{
    return !m_tagServer || TagbridgeSucceeded(m_tagServer->OpenTagEditor(tagbridgeName));
}

bool IONamingDrvInt::TagbridgeBeforeSave()
{
    // With no connection there is nobody to object, so the answer is true and a caller that heeds
    // it can go on saving.
    return !m_tagServer || TagbridgeSucceeded(m_tagServer->BeforeSave());
}

bool IONamingDrvInt::TagbridgeDocumentClosed()
{
    return !m_tagServer || TagbridgeSucceeded(m_tagServer->DocumentClosed());
}

bool IONamingDrvInt::TagbridgeSendText(const std::string& text)
{
    return !m_tagServer || TagbridgeSucceeded(m_tagServer->SendText(text));
}

// --- Settings in project files and archives ---------------------------------------------

void IONamingDrvInt::openConnection()
{
    // When no server can be created this only ends the old connection, and SetProjectInfo then
    // does nothing. The driver should be set beforehand, since without it the server is told
    // nothing about the project.
    SetTagbridgeServer(CreateTagbridgeServer());
    SetProjectInfo(m_driver, GetCurrentTerminal());
}

bool IONamingDrvInt::ExportText(TextArchive& archive) const
{
    // With neither a connection nor a kept section, the file gets no "Tagbridge" section at all,
    // and that counts as success.
    if (!m_tagServer && m_keptSection.empty())
        return true;
    archive.WriteBlankLine();
    bool written = archive.WriteSection("Tagbridge");
    if (!m_tagServer) {
        // Each kept line is attempted even after a failed write, and any failure shows in the
        // result. The connected case below stops writing at the first failure instead.
        for (const std::string& line : m_keptSection)
            written = archive.WriteLine(line) && written;
        return written;
    }
    for (const SettingsList& list : kSettingsLists)
        written = written && writeSettingsList(*m_tagServer, archive, list);
    for (const DBase* member : {m_tagAlarm.get(), m_tagImportProjects.get()}) {
        written = written && archive.WriteBlankLine();
        // Entering and leaving the level stand outside the "written" checks, so the archive's
        // depth stays balanced even when a write has failed.
        archive.EnterLevel();
        written = written && (!member || member->ExportText(archive));
        archive.LeaveLevel();
    }
    return written;
}

bool IONamingDrvInt::ImportText(TextArchive& archive)
{
    m_keptSection.clear();
    if (!IsTagbridgeEdition()) {
        // The section ends at the first section line that is not deeper than it; nested sections
        // are kept as plain lines along with the rest.
        while (!archive.IsEof() && (!archive.IsSectionLine() || archive.IsDeeperSection())) {
            m_keptSection.push_back(archive.GetLine());
            archive.NextLine();
        }
        // The blank lines before the next section are the writer's separators, not content.
        while (!m_keptSection.empty() && m_keptSection.back().find_first_not_of(" \t") == std::string::npos)
            m_keptSection.pop_back();
        return true;
    }
    // Must come before the first line is read: the settings go straight into the server, and the
    // two members are created with the connection.
    openConnection();
    // The next number expected for each entry of kSettingsLists, in the same order, so a new list
    // needs a counter here too. Keys have to be numbered without gaps: "Config" number 3 is passed
    // over until number 2 has been read.
    int32_t counters[] = {1, 1, 1};
    while (!archive.IsEof() && (!archive.IsSectionLine() || archive.IsDeeperSection())) {
        // Without a server the lines are still consumed, so that the caller continues at the next
        // section.
        if (!m_tagServer) {
            archive.NextLine();
            continue;
        }
        if (archive.IsSectionLine()) {
            const int32_t typeId = TypeIdFromKeyword(archive.GetSectionKeyword());
            DBase* member = typeId == kAlarmType                  ? m_tagAlarm.get()
                            : typeId == kAlarmImportProjectsType ? m_tagImportProjects.get()
                                                                  : nullptr;
            // A nested section of another type is skipped as a whole, so its lines are not
            // mistaken for settings of this one.
            if (!member) {
                archive.SkipSection();
                continue;
            }
            // Steps past the section line, since the member's import begins with the line after
            // it. The member moves the archive on by itself, hence the continue that bypasses the
            // NextLine at the end of the loop.
            archive.NextLine();
            archive.EnterLevel();
            const bool read = member->ImportText(archive);
            archive.LeaveLevel();
            if (!read)
                return false;
            continue;
        }
        for (size_t n = 0; n < std::size(kSettingsLists); ++n) {
            if (archive.IsKey(kSettingsLists[n].keyword, counters[n])) {
                std::string text;
                archive.ReadString(text);
                m_tagServer->AddSetting(kSettingsLists[n].kind, OemToAnsi(text));
                ++counters[n];
                break;
            }
        }
        archive.NextLine();
    }
    return true;
}

void IONamingDrvInt::serializeSettingsLists(BinaryArchive& archive)
{
    for (const SettingsList& list : kSettingsLists) {
        if (archive.IsStoring()) {
            // The texts are gathered first because the count stands before them in the archive and
            // the server does not tell it in advance. When storing, m_tagServer must be set, which
            // Serialize ensures.
            std::vector<std::string> texts;
            std::string text;
            for (int32_t index = 0; TagbridgeSucceeded(m_tagServer->GetSetting(list.kind, index, text)); ++index)
                texts.push_back(AnsiToOem(text));
            archive.WriteUInt16(static_cast<uint16_t>(texts.size()));
            for (const std::string& stored : texts)
                archive.WriteString(stored);
        } else {
            const uint16_t count = archive.ReadUInt16();
            for (uint16_t n = 0; n < count; ++n) {
                // Each text is read even when there is no server to take it; leaving one out would
                // shift everything that follows in the archive.
                const std::string text = OemToAnsi(archive.ReadString());
                if (m_tagServer)
                    m_tagServer->AddSetting(list.kind, text);
            }
        }
    }
}

void IONamingDrvInt::Serialize(BinaryArchive& archive)
{
    if (archive.IsStoring()) {
        // A 16-bit marker, 1 or 0, tells the reader whether the settings block follows. Without a
        // connection the 0 is all that is written.
        archive.WriteUInt16(m_tagServer ? 1 : 0);
        if (!m_tagServer)
            return;
        serializeSettingsLists(archive);
        serializeMembers(archive);
        return;
    }
    if (archive.ReadUInt16() == 0)
        return;
    // The marker has promised a block, so it is read in full below whether or not a connection
    // comes about.
    if (IsTagbridgeEdition())
        openConnection();
    serializeSettingsLists(archive);
    serializeMembers(archive);
}

// The import projects come before the alarm, the reverse of the text file. Text sections are
// recognised by keyword, but here only the order counts, so both branches must keep to it.
void IONamingDrvInt::serializeMembers(BinaryArchive& archive)
{
    if (m_tagServer) {
        m_tagImportProjects->Serialize(archive);
        m_tagAlarm->Serialize(archive);
        return;
    }
    // Read without a connection (none in this edition, or no server): the members are
    // read and dropped, so that what follows in the archive stays in step.
    createMember(kAlarmImportProjectsType)->Serialize(archive);
    createMember(kAlarmType)->Serialize(archive);
}

} // namespace td
