/*
 * Finds out where a project object lives and opens the editor that fits it. EditProjectObject
 * settles attached functions, macros and loggers first, then searches the project's blocks, where
 * the first block that is or holds the object decides. An object found in no block goes to
 * settingsCommandOf and, if that answers 0, to openListOrSettings. List views get their selection
 * or start row through GetViewSelections() before they open, registered dialogs run modally, and
 * Setup commands are queued on the main frame.
 */
#include "ui/panels/EditProjectObject.h"

#include "core/DContainer.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DKeyField.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DLogger.h"
#include "objects/lists/DLoggerContainer.h"
#include "objects/lists/DMacroEventContainer.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/lists/DTimeChContainer.h"
#include "project/DProject.h"
#include "setup/DSetup.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupMultiLanguage.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/DSetupRecipeSignals.h"
#include "ui/panels/CDiaFKey.h"
#include "ui/panels/DiaKeyField.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewSelections.h"

#include <QMetaObject>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace td {

namespace {

constexpr int32_t kHintSelectObject = 12;
constexpr int32_t kHintObjectIntoViews = 19;
constexpr int32_t kServiceClientType = 122;
constexpr int32_t kServiceServerType = 121;

// Compares pointers, so an equal copy of a child does not count as held. A null container, one
// that is not a DContainer, and a null object all give false, which lets callers pass lookups on
// without checking them.
bool holds(const DBase* container, const DBase* object)
{
    const auto* list = dynamic_cast<const DContainer*>(container);
    if (!list || !object)
        return false;
    std::vector<DBase*> children;
    list->CollectChildren(children);
    return std::find(children.begin(), children.end(), object) != children.end();
}

// EditProjectObject puts the grandparent in place of an object of these types.
bool isAttachedFunction(int32_t typeId)
{
    return typeId == 136 || typeId == 137 || typeId == 138 || typeId == 140 || typeId == 141;
}

// The registered dialog of the class, modally over the main frame; true on OK.
bool runDialog(const std::string& className, const std::string& argument)
{
    // Without a main frame no dialog runs and the answer is false, the same as for a dialog that
    // was not accepted.
    CMainFrame* frame = GetMainFrame();
    return frame && frame->runRegisteredDialog(className, argument);
}

// The command runs once control is back in the event loop, as the Setup menu runs it.
void postCommand(uint32_t id)
{
    // The frame is also the context object of the queued call, so Qt drops the call if the frame
    // is destroyed before it runs. The id is captured by value because this function has returned
    // by then.
    if (CMainFrame* frame = GetMainFrame())
        QMetaObject::invokeMethod(frame, [frame, id] { frame->OnCommand(id); }, Qt::QueuedConnection);
}

void selectInViews(DBase* object)
{
    UpdateAllViewsOfActiveDoc(nullptr, kHintSelectObject, object);
}

// The Setup command of a settings object; 0 when the object is none of them.
uint32_t settingsCommandOf(const DBase* object)
{
    DProject* project = GetCurrentProject();
    auto* setup = dynamic_cast<DSetup*>(GetProjectSetup());
    // Without a project or a DSetup the answer is 0, and the caller goes on to openListOrSettings.
    if (!project || !setup)
        return 0;
    static constexpr std::pair<int32_t, uint32_t> kMembers[] = {
        {DSetup::SystemSignals, 30004}, {DSetup::Index, 30003},   {DSetup::Clock, 30011},
        {DSetup::Country, 30001},       {DSetup::Online, 30000},  {DSetup::Alarm, 30005},
        {DSetup::UI, 30002},            {DSetup::NoProt, 30018},  {DSetup::Printer, 30008},
        {DSetup::DataBuffert, 30059},   {DSetup::Disk, 30073},    {DSetup::PLCPort, 30006},
        {DSetup::PTNPort, 30007},       {DSetup::NetPort, 30009}, {DSetup::Modem, 30155},
        {DSetup::PortSel, 30161},
    };
    // Members are matched by identity, not by type. The object is never null here, as
    // EditProjectObject has already turned null away, so a null member cannot match it.
    for (const auto& [member, command] : kMembers) {
        if (setup->GetMember(member) == object)
            return command;
    }
    if (auto* ports = dynamic_cast<DSetupExpansionPorts*>(setup->GetMember(DSetup::ExpansionPorts))) {
        // These ports are parts of the expansion ports object and are compared by their addresses;
        // all five lead to the same command.
        const std::array<const DBase*, 5> embedded{&ports->pbdp[0], &ports->pbdp[1], &ports->xbc128e,
                                                   &ports->xbc64e, &ports->memory};
        if (std::find(embedded.begin(), embedded.end(), object) != embedded.end())
            return 30087;
    }
    if (project->GetPart(DProject::Part::Password) == object)
        return 30079;
    return 0;
}

// The list views and the remaining settings; nothing opens for any other object.
void openListOrSettings(DBase* object)
{
    ViewSelections& selections = GetViewSelections();
    const int32_t type = object->GetTypeId();
    DProject* project = GetCurrentProject();
    auto* setup = dynamic_cast<DSetup*>(GetProjectSetup());
    // The first matching branch wins. The two text library types are told by type id alone, before
    // any container is searched.
    if (type == DTextLibraryTextLang::kTypeId) {
        OpenLanguageLibraryView();
    } else if (type == DTextLibraryText::kTypeId) {
        // An object inside an alarm counts as well as the alarm itself, hence the second test with
        // the parent. In both cases the object itself becomes the selection, not its alarm.
        OpenTextLibraryView();
    } else if (holds(GetAlarmContainer(), object) || holds(GetAlarmContainer(), object->GetParent())) {
        // The selection is stored first so that it is in place while the view opens; the hint then
        // passes the same object to the document's views.
        selections.AlarmViewSelection = object;
        OpenAlarmView();
        selectInViews(object);
    } else if (holds(GetAlarmGroupContainer(), object)) {
        selections.AlarmGroupViewSelection = object;
        OpenAlarmGroupView();
        selectInViews(object);
    } else if (holds(GetTimeChContainer(), object)) {
        selections.TimeChannelViewSelection = object;
        OpenTimeChannelView();
        selectInViews(object);
    } else if (auto* key = dynamic_cast<DKey*>(object); key && holds(GetKeyContainer(), key)) {
        // The view wants a row counted from 0, so key number 5 gives start row 4. The LED branch
        // below does the same.
        selections.FunctionKeyViewStartRow = static_cast<int32_t>(key->no.GetValue()) - 1;
        OpenFunctionKeyView();
    } else if (auto* led = dynamic_cast<DLED*>(object); led && holds(GetLEDContainer(), led)) {
        selections.LedViewStartRow = static_cast<int32_t>(led->no.GetValue()) - 1;
        OpenLedView();
    } else if (holds(GetSymbolContainer(), object)) {
        selections.SymbolManagerSelection = object;
        OpenSymbolManagerView();
        // A variable declared in one of these conditions stays in scope for the rest of the chain,
        // which is why the next branch can use services again. Without a setup it is null and both
        // service branches are passed over.
        selectInViews(object);
    } else if (auto* services = setup ? dynamic_cast<DSetupNetServices*>(setup->GetMember(DSetup::NetServices)) : nullptr;
               services && object == services->FindService(kServiceClientType)) {
        runDialog("CDiaSetupNetServiceJDTPClient", std::to_string(kServiceClientType));
    } else if (services && object == services->FindService(kServiceServerType)) {
        runDialog("CDiaSetupNetServiceJDTPServer", std::to_string(kServiceServerType));
    } else if (auto* connections =
                   setup ? dynamic_cast<DSetupNetConnections*>(setup->GetMember(DSetup::NetConnections)) : nullptr;
               connections && object == connections->FindConnection(1)) {
        postCommand(30126);
    } else if (connections && object == connections->FindConnection(2)) {
        postCommand(30127);
    } else if (object == GetSetupRecipeSignals()) {
        postCommand(30173);
    } else if (project && holds(project->GetPart(DProject::Part::DataExchange), object)) {
        postCommand(30174);
    } else if (setup && object == setup->GetMultiLanguage()) {
        postCommand(30251);
    } else if (type == DTextLibraryTable::kTypeId) {
        postCommand(30211);
    }
}

} // namespace

int32_t EditProjectObject(DBase* object, int32_t openEditor)
{
    if (!object)
        return 0;
    // From here on the grandparent stands for the attached function, so each test below, the block
    // search included, sees the replaced object. Without a grandparent the object is kept as it
    // is.
    if (isAttachedFunction(object->GetTypeId()) && object->GetParent() && object->GetParent()->GetParent())
        object = object->GetParent()->GetParent();
    // The dialog opens for either value of openEditor, and the answer is 1 even when it is
    // cancelled.
    if (object->GetTypeId() == DMacroEventContainer::kTypeId || object->GetTypeId() == DMacroKey::kTypeId) {
        runDialog("CDiaMacro", {});
        return 1;
    }
    if (object->GetTypeId() == DLoggerContainer::kTypeId)
        return OpenLoggersView() ? 1 : 0;
    // With openEditor 1 the loggers view opens first and the logger's dialog still follows over
    // it.
    if (object->GetTypeId() == DLogger::kTypeId) {
        if (openEditor == 1)
            OpenLoggersView();
        std::vector<DBase*> loggers;
        if (auto* list = dynamic_cast<DContainer*>(object->GetParent()))
            list->CollectChildren(loggers);
        // The dialog reaches the logger by its place in the project's list.
        const auto at = std::find(loggers.begin(), loggers.end(), object);
        // A logger whose parent is no DContainer leaves the list empty and ends here as well.
        if (at == loggers.end())
            return 0;
        // The place counts from 0, so the third logger of the list is passed as "2".
        return runDialog("CLogger", std::to_string(at - loggers.begin())) ? 1 : 0;
    }

    // consumed tells that a key or key field dialog was shown and holds back the closing hint.
    // found tells that a block owns the object and keeps it from the settings and list lookups.
    bool consumed = false;
    bool found = false;
    std::vector<DBase*> blocks;
    if (DBlockContainer* list = GetBlockContainer())
        list->CollectChildren(blocks);
    for (DBase* child : blocks) {
        auto* block = dynamic_cast<DBlock*>(child);
        if (!block)
            continue;
        // The block itself opens its header dialog by block number, whatever openEditor says.
        if (object == block) {
            runDialog("CDiaBlockHeader", std::to_string(block->GetNo()));
            found = true;
            break;
        }
        auto* localKey = dynamic_cast<DKey*>(object);
        // Being a DKey is not enough: the key must be in this block's own key container. A key of
        // the project's list fails this for each block and is later found by openListOrSettings.
        if (localKey && !holds(&block->GetKeyContainer(), localKey))
            localKey = nullptr;
        // The key field is recognised by its address and needs a test of its own beside the
        // children that holds finds.
        const bool keyField = object == &block->GetKeyField();
        if (!localKey && !keyField && !holds(block, object))
            continue;
        found = true;
        const bool editable = block->IsGraphicBlock() || block->IsTextBlock();
        if (openEditor == 1) {
            if (block->IsGraphicBlock())
                OpenGraphicBlockEditor(block->GetNo());
            else if (block->IsTextBlock())
                OpenTextBlockEditor(block->GetNo());
            // Keys and the key field are not selected in the views, since their own dialogs follow
            // below.
            if (!localKey && !keyField)
                selectInViews(object);
        } else if (editable) {
            object->EditProperties(false);
        }
        if (localKey) {
            // The dialog takes its start row from this shared variable, so it is set before the
            // dialog is built: key number 3 opens at row 2. The null keyboard marks the keys as
            // those of the block.
            FKeyDialogStartRow = static_cast<int32_t>(localKey->no.GetValue()) - 1;
            CDiaFKey dialog(block, nullptr, GetMainFrame());
            dialog.exec();
            consumed = true;
        } else if (keyField) {
            // The dialog opens with no key's text in focus, as -1 stands for none.
            DiaKeyField dialog(block->GetKeyField(), -1, GetMainFrame());
            dialog.exec();
            consumed = true;
        }
        break;
    }
    if (!found) {
        if (const uint32_t command = settingsCommandOf(object))
            postCommand(command);
        else
            openListOrSettings(object);
    }
    // The hint goes out only while a cross-reference or test view exists. It is also sent after a
    // cancelled dialog, or when no editor matched the object.
    if (!consumed && (FindViewOfKind(kViewIOXReference) || FindViewOfKind(kViewTest)))
        UpdateAllViewsOfActiveDoc(nullptr, kHintObjectIntoViews, object);
    return 1;
}

} // namespace td
