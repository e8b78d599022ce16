/*
 * Holds one table of the commands that work on the open project, and binds every row to the main
 * frame. A row names its command id and menu path, says whether it runs a registered dialog, opens
 * a view or calls an action, and may carry tests for the enabled and ticked states. The frame
 * calls back into runCommand when a command is chosen, and into the tests when it refreshes a
 * command's state. The tests mostly ask the project's terminal model or its controller drivers
 * what they support. What is no table row, such as the Network popup and the tag server pane, gets
 * its state in a separate update.
 */
#include "ui/shell/DocumentCommands.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/TagbridgeSeam.h"
#include "objects/blocks/DBlock.h"
#include "platform/Exceptions.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/TransferFile.h"
#include "setup/DPortSel.h"
#include "setup/SetupAccessors.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CDiaProgress.h"
#include "ui/project/BlockHeaderDialogs.h"
#include "ui/project/RunProjectTest.h"
#include "ui/settings/SettingsLaunchers.h"
#include "ui/shell/CIconStatusBar.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/GraphEditorSetting.h"
#include "ui/shell/IsAlarmSyncAvailable.h"
#include "ui/shell/LanguageToolMenus.h"
#include "ui/shell/MenuResources.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/WaitCursor.h"

#include <QDialog>
#include <QMenu>
#include <QProcess>

#include <filesystem>
#include <string>

namespace td {

namespace {

using Kind = DocumentCommand::Kind;

// First line of the box that reports a failed transfer file export; the path and the error text
// follow it.
constexpr uint32_t kFailedToOpen = 61697;
// The status bar's text while nothing is going on.
constexpr uint32_t kIdlePrompt = 57345;
constexpr uint32_t kTagbridgeOffline = 648;
constexpr uint32_t kTagbridgeOnline = 649;
constexpr uint32_t kSyncAlarmsQuestion = 936;
// The hints go to every view of the active document with the update call and tell the views what
// has changed.
constexpr int32_t kShowTerminalHint = 21;
constexpr int32_t kToolTipsHint = 50;
constexpr int32_t kIOChangedHint = 4;
// Highest number of text tables at which a new language is still offered: with 9 tables the
// command is enabled, with 10 it is not.
constexpr int32_t kMaxLanguageTablesForNew = 9;
// Status bar panes that each state update blanks and disables while a project is open.
constexpr uint32_t kEmptiedPanes[] = {30186, 30187};

// Null without an active document, and also when the document has no project, so callers need one
// test for both.
DProject* activeProject()
{
    CKDWinDoc* document = GetActiveDoc();
    return document ? document->GetProject() : nullptr;
}

// "The terminal supports X": the model has a converter for X.
template <TObject* (Terminal::*Converter)()>
bool supports(DProject& project)
{
    // A project without a terminal supports nothing. Only whether the converter exists counts; it
    // is not used here.
    Terminal* terminal = project.GetTerminal();
    return terminal && (terminal->*Converter)();
}

// The macro dialog needs both converters; a model with macros for events but not for keys, or the
// reverse, leaves the command disabled.
bool supportsMacros(DProject& project)
{
    return supports<&Terminal::GetTOMacroEventContainer>(project) && supports<&Terminal::GetTOMacroKey>(project);
}

bool supportsNewLanguage(DProject& project)
{
    return supports<&Terminal::GetTOSetupMultiLanguage>(project) &&
           project.GetTextTableCount() <= kMaxLanguageTablesForNew;
}

bool multiLanguageOn(DProject& project)
{
    return project.IsMultiLanguageOn();
}

// A model with loadable drivers does not get this command, even when it has a network port. The
// supports test must stay first: it proves that the terminal exists before the second half
// dereferences it.
bool supportsNetworkPort(DProject& project)
{
    return supports<&Terminal::GetTONetPort>(project) && !project.GetTerminal()->SupportsLoadableDrivers();
}

bool hasFrontPainter(DProject& project)
{
    return project.GetTerminal() && project.GetTerminal()->GetTerminalPainter();
}

// The tick needs the painter as well as the project's flag: a project with the flag set on a model
// without a front painter shows no tick.
bool showsTerminal(DProject& project)
{
    return hasFrontPainter(project) && project.showTerminalAround.GetValue();
}

// The setting belongs to the main frame, not to the project; the parameter is there only to fit
// the signature of the table's tests.
bool showsToolTips(DProject&)
{
    const CMainFrame* frame = GetMainFrame();
    return frame && frame->GetShowToolTips();
}

// The controller number is a template argument because the table stores plain function pointers,
// which cannot carry a value of their own.
template <int32_t Controller>
bool hasDriver(DProject& project)
{
    return project.GetPlcDriver(Controller) != nullptr;
}

// Null when the project has no driver at its default index; callers test for it.
CPLCDriver* defaultDriver(DProject& project)
{
    return project.GetPlcDriver(project.GetDefaultDriverIndex());
}

bool hasDefaultDriver(DProject& project)
{
    return defaultDriver(project) != nullptr;
}

bool offersMelsecNaming(DProject& project)
{
    CPLCDriver* driver = defaultDriver(project);
    // Only the low 16 bits of the answer count: 0x0001 offers the naming, 0x10000 does not.
    return driver && (driver->SupportsMelsecIONaming() & 0xFFFF) != 0;
}

// Returns a pointer into the port selection, not a copy, or null when there is no port selection.
// Connection 1 gives the first port and any other number the second; the table uses 1 and 2.
DPortSel::PortField* connectionPort(DProject& project, int32_t connection)
{
    // GetSetupPortSel takes no project, so the project has to be made the current one before the
    // call.
    CurrentProjectScope current(&project);
    DPortSel* ports = GetSetupPortSel();
    if (!ports)
        return nullptr;
    return connection == 1 ? &ports->tcpipConn1Port : &ports->tcpipConn2Port;
}

template <int32_t Connection>
bool connectionSupported(DProject& project)
{
    const DPortSel::PortField* port = connectionPort(project, Connection);
    return port && port->IsSupported();
}

// Asks the project's recipe part itself, not a converter of the terminal as most other tests do; a
// project without that part counts as unsupported.
bool recipeSupported(DProject& project)
{
    const DBase* recipe = project.GetPart(DProject::Part::RecipeSignals);
    return recipe && recipe->IsSupportedByTerminal();
}

bool hasActiveBlock(DProject&)
{
    return GetActiveFrameBlock() != nullptr;
}

// True only when the main frame exists and reports success for the dialog. Callers use the result
// to decide whether a follow-up step runs.
bool runDialog(const char* className, const std::string& argument = {})
{
    CMainFrame* frame = GetMainFrame();
    return frame && frame->runRegisteredDialog(className, argument);
}

// --- actions of their own ---------------------------------------------------------------

void onSave()
{
    if (CKDWinDoc* document = GetActiveDoc())
        document->OnFileSave();
}

void onSaveAs()
{
    if (CKDWinDoc* document = GetActiveDoc())
        document->OnFileSaveAs();
}

// Tests the driver again before running, so a call while the default driver has no such naming
// does nothing. The dialog gets the driver index as decimal text, for example "1".
void onMelsecNaming()
{
    DProject* project = activeProject();
    if (project && offersMelsecNaming(*project))
        runDialog("ShowIONamingDialog", std::to_string(project->GetDefaultDriverIndex()));
}

// Asks for a path, writes the file under a progress box that can be cancelled, and leaves the
// result in the status bar. Closing the file dialog without accepting it changes nothing, not even
// the status text.
void onExportTransferFile()
{
    CKDWinDoc* document = GetActiveDoc();
    CMainFrame* frame = GetMainFrame();
    if (!document || !document->GetProject() || !frame)
        return;
    CKDFileDialog dialog(false, "dat", ProposeTransferFilePath(document->GetPathName()),
                         CKDFileDialog::OverwritePrompt | CKDFileDialog::PathMustExist, frame);
    dialog.SetTitle("Export Transfer File");
    dialog.AddFilter("Transfer files", "*.dat", true);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    const std::string path = dialog.GetPathName();
    // Stays false when the writer throws, and becomes false when it returns false; both cases put
    // the idle prompt in the status bar.
    bool written = false;
    try {
        // The scope and the progress box live inside the try block, so both are gone before the
        // handler shows its message.
        CurrentProjectScope current(document->GetProject());
        CDiaProgress progress(true, frame);
        progress.EnableCancel(true);
        written = WriteTransferFile(*document->GetProject(), path);
    } catch (const std::exception& error) {
        GetUserPrompt().ShowMessage(LoadResString(kFailedToOpen) + "\n" + path + "\n" + error.what(), {},
                                    UserPrompt::Icon::Warning);
    }
    // A failed export was reported in its box and wrote nothing: the status bar claims no file.
    frame->SetMessageText(written ? QString("Transfer file written to %1").arg(QString::fromStdString(path))
                                  : FromAnsi(LoadResString(kIdlePrompt)));
}

void onBlockHeader()
{
    if (const DBlock* block = GetActiveFrameBlock())
        OpenBlockHeaderDialog(block->GetNo());
}

// The project file keeps whether the terminal is shown around the blocks: a change to save.
void onShowTerminal()
{
    CKDWinDoc* document = GetActiveDoc();
    DProject* project = activeProject();
    CMainFrame* frame = GetMainFrame();
    if (!project || !frame)
        return;
    // The value is flipped between 0 and 1 first; the frame's view settings then read it back, so
    // both hold the same state before the views are told to update.
    project->showTerminalAround.SetValue(project->showTerminalAround.GetValue() ? 0 : 1);
    document->SetModifiedFlag(true);
    frame->GetViewSettings().showTerminalAround = project->showTerminalAround.GetValue() ? 1 : 0;
    UpdateAllViewsOfActiveDoc(nullptr, kShowTerminalHint, nullptr);
}

// Flips a setting of the frame alone, so unlike the terminal display it does not mark the document
// as modified.
void onToolTips()
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    frame->SetShowToolTips(!frame->GetShowToolTips());
    UpdateAllViewsOfActiveDoc(nullptr, kToolTipsHint, nullptr);
}

// The multi-language setup follows the wizard only when the wizard ends with Finish.
void runMultiLanguageSetup(bool wizardFirst)
{
    // Without the wizard the setup always runs. With it, a wizard that is cancelled or cannot run
    // ends the command here.
    if (!wizardFirst || runDialog("MultiLangSheet"))
        runDialog("CMultiLangSetup");
}

// Always starts with the wizard, also when the project is multilingual already, since each new
// language goes through it.
void onNewLanguage()
{
    runMultiLanguageSetup(true);
}

// Goes through the wizard only while multi-language is off; a project that has it on gets the
// setup directly.
void onMultiLanguageSetup()
{
    DProject* project = activeProject();
    if (CMainFrame* frame = GetMainFrame())
        frame->activateWindow();
    if (project)
        runMultiLanguageSetup(!project->IsMultiLanguageOn());
}

// One function per command id, since a table action takes no arguments; the id is handed on to the
// language tool menus, which do the work.
template <uint32_t Id>
void languageToolCommand()
{
    if (CMainFrame* frame = GetMainFrame())
        frame->activateWindow();
    if (LanguageToolMenus* menus = GetLanguageToolMenus())
        menus->OnCommand(Id);
}

// Gives the table an action without arguments for each connection number.
template <int32_t Connection>
void onConnection()
{
    RunTcpipConnectionDialog(Connection);
}

// Starts a program without a shell; the arguments go to it as they are.
bool startProgram(const std::string& program, const QStringList& arguments = {})
{
    // An empty program name counts as not started, so callers can chain a fallback. Arguments go
    // as a list, so a path with spaces stays one argument.
    return !program.empty() && QProcess::startDetached(FromAnsi(program), arguments);
}

// Tries the configured editor, then the default one, and stops at the first that starts. Only when
// neither starts does the file manager open.
void onBitmapEditor()
{
    if (startProgram(GetGraphEditorFile()) || startProgram(kDefaultGraphEditor))
        return;
    // The desktop's file manager on the project folder.
    std::string folder;
    if (CKDWinDoc* document = GetActiveDoc(); document && !document->GetPathName().empty())
        folder = std::filesystem::path(document->GetPathName()).parent_path().string();
    // Empty for a document never saved, and also for a bare file name: "/work/plant/a.prj" gives
    // "/work/plant", but "a.prj" has no parent part. Both empty cases fall back to the current
    // directory.
    if (folder.empty())
        folder = std::filesystem::current_path().string();
    startProgram("xdg-open", {FromPath(folder)});
}

// The number is the controller index that hasDriver tests too, so a row should normally use the
// same one for both.
template <int32_t Controller>
void onConfigureController()
{
    ConfigureControllerDriver(Controller);
}

void onAlarmSettings()
{
    RunSetupAlarmDialog();
}

void onControllerHelp()
{
    DProject* project = activeProject();
    // No project and no default driver end alike: nothing is shown.
    if (CPLCDriver* driver = project ? defaultDriver(*project) : nullptr)
        driver->ShowHelp(3);
}

void onProjectTest()
{
    DProject* project = activeProject();
    if (!project)
        return;
    // The project stays current, and the wait cursor stays up, until the test returns.
    CurrentProjectScope current(project);
    WaitCursor wait;
    RunProjectTest(*project, true);
}

void onTransfer()
{
    DProject* project = activeProject();
    CKDWinApp* app = GetApp();
    if (!project || !app)
        return;
    // Covers the synchronisation as well as the transfer dialog, since both run before the
    // function returns.
    CurrentProjectScope current(project);
    // The manual synchronisation asks first, when the tag server can synchronise alarms.
    if (app->IsSyncAlarmsManual() && IsAlarmSyncAvailable() &&
        GetUserPrompt().Ask(LoadResString(kSyncAlarmsQuestion), {}, UserPrompt::Buttons::YesNo,
                            UserPrompt::Icon::Question, UserPrompt::Answer::Yes) == UserPrompt::Answer::Yes)
        SynchroniseAlarmTags(false, true);
    // Runs whatever the answer was: declining the synchronisation skips only that step, not the
    // transfer. The synchronisation comes first so that it is over before the dialog opens.
    runDialog("CDiaTransfer", "1");
}

// --- the table --------------------------------------------------------------------------

DocumentCommand dialog(uint32_t id, const char* menuPath, const char* className,
                       bool (*enabled)(DProject&) = nullptr, const char* argument = "", bool palettes = false,
                       int32_t okHint = 0)
{
    // Fields that are not set here keep their defaults. An okHint of 0 means that the views are
    // not told anything after the dialog.
    DocumentCommand command{id, menuPath, Kind::Dialog};
    command.dialogClass = className;
    command.dialogArgument = argument;
    command.enabled = enabled;
    command.palettes = palettes;
    command.okHint = okHint;
    return command;
}

// The open function returns a bool, but runCommand does not use it.
DocumentCommand view(uint32_t id, const char* menuPath, bool (*open)(), bool (*enabled)(DProject&) = nullptr)
{
    DocumentCommand command{id, menuPath, Kind::View};
    command.openView = open;
    command.enabled = enabled;
    return command;
}

// The checked test gives the tick of a switchable command; without one the command is never
// ticked.
DocumentCommand action(uint32_t id, const char* menuPath, void (*run)(), bool (*enabled)(DProject&) = nullptr,
                       bool (*checked)(DProject&) = nullptr, bool palettes = false)
{
    DocumentCommand command{id, menuPath, Kind::Action};
    command.run = run;
    command.enabled = enabled;
    command.checked = checked;
    command.palettes = palettes;
    return command;
}

// A row without an enabled test is available whenever a project is open. Rows may share a dialog
// class and differ only in the argument, as the three CDiaSetupPort rows do with "0", "2" and "1".
// Rows with an empty path still get a handler under their id.
std::vector<DocumentCommand> makeCommands()
{
    using T = Terminal;
    // Names the bare flag in the rows that suspend the tool palettes while they run.
    const bool palettes = true;
    return {
        action(57603, "File/Save", &onSave),
        action(57604, "File/Save As...", &onSaveAs),
        action(30164, "File/MELSEC I/O naming...", &onMelsecNaming, &offersMelsecNaming),
        action(30064, "File/Project test", &onProjectTest),
        dialog(30058, "File/Project settings...", "CDiaProjSet", nullptr, "", palettes),
        action(30285, "File/Export project transfer file...", &onExportTransferFile),
        dialog(30060, "File/Document header...", "CDiaDocumentHeader", nullptr, "", palettes),
        dialog(30122, "Edit/I/O change...", "CDiaIOChange", nullptr, "", false, kIOChangedHint),
        dialog(30184, "Edit/JDTP station change...", "CDiaJDTPStationChange", nullptr, "", false, kIOChangedHint),
        view(30020, "View/Block list", &OpenBlockListView),
        view(30107, "View/Block manager", &OpenBlockDiagramView),
        view(30055, "View/Symbol manager...", &OpenSymbolManagerView, &supports<&T::GetTOSymbol>),
        view(30121, "View/I/O cross reference...", &OpenIOXReferenceView),
        view(30157, "View/Name list...", &OpenNameListView),
        action(30125, "View/Options/Show terminal", &onShowTerminal, &hasFrontPainter, &showsTerminal),
        action(30152, "View/Options/Tool tips", &onToolTips, nullptr, &showsToolTips),
        view(30013, "Functions/Function keys...", &OpenFunctionKeyView, &supports<&T::GetTOKey>),
        view(30014, "Functions/LED...", &OpenLedView, &supports<&T::GetTOLED>),
        view(30078, "Functions/Alarm groups...", &OpenAlarmGroupView, &supports<&T::GetTOAlarmGroup>),
        view(30015, "Functions/Alarms...", &OpenAlarmView, &supports<&T::GetTOAlarm>),
        view(30016, "Functions/Time channels...", &OpenTimeChannelView, &supports<&T::GetTOTimeChannel>),
        dialog(30079, "Functions/Passwords...", "CDiaPassword", &supports<&T::GetTOPassword>),
        view(30094, "Functions/Message library...", &OpenTextLibraryView, &supports<&T::GetTOTextLibraryTable>),
        dialog(30172, "Functions/Macros...", "CDiaMacro", &supportsMacros),
        dialog(30174, "Functions/Data exchange...", "CDriverDataExchange", &supports<&T::GetTODDX>),
        action(30300, "Functions/I/O configuration/Controller 1", &onConfigureController<1>, &hasDriver<1>),
        action(30301, "Functions/I/O configuration/Controller 2", &onConfigureController<2>, &hasDriver<2>),
        action(30302, "", &onConfigureController<8>, &hasDriver<8>),
        view(30289, "Functions/Data logger...", &OpenLoggersView, &supports<&T::GetTOLogger>),
        dialog(30004, "Setup/System signals...", "CDiaSetupSystemSignals", &supports<&T::GetTOSetupSystemSignals>),
        dialog(30003, "Setup/Index registers...", "CDiaSetupIndex", &supports<&T::GetTOSetupIndex>),
        dialog(30001, "Setup/Country settings/Language and characters...", "CDiaSetupCountry",
               &supports<&T::GetTOSetupCountry>),
        action(30288, "Setup/Multi language.../New language", &onNewLanguage, &supportsNewLanguage),
        view(30211, "Setup/Multi language.../Edit", &OpenLanguageLibraryView, &multiLanguageOn),
        action(30251, "Setup/Multi language.../Setup", &onMultiLanguageSetup, &supports<&T::GetTOSetupMultiLanguage>),
        action(30212, "Setup/Multi language.../Export", &languageToolCommand<30212>, &multiLanguageOn),
        action(30249, "Setup/Multi language.../Import", &languageToolCommand<30249>, &multiLanguageOn),
        view(30254, "Setup/Multi language.../Cross reference", &OpenLangXrefView, &multiLanguageOn),
        dialog(30011, "Setup/Date/Time format...", "CDiaSetupClock", &supports<&T::GetTOSetupClock>),
        dialog(30000, "Setup/Online settings...", "CDiaSetupOnline", &supports<&T::GetTOSetupOnline>),
        dialog(30002, "Setup/Terminal options...", "CDiaSetupTerminal", &supports<&T::GetTOSetupUI>),
        action(30005, "Setup/Alarm settings...", &onAlarmSettings, &supports<&T::GetTOSetupAlarm>),
        dialog(30059, "Setup/Databuffer setting...", "CDiaSetupBuffer", &supports<&T::GetTOSetupDataBuffert>),
        dialog(30073, "Setup/Disk settings...", "CDiaSetupDisk", &supports<&T::GetTOSetupDisk>),
        dialog(30161, "Setup/Peripherals...", "CDiaSetupPeripherals"),
        dialog(30180, "Setup/Network/Services...", "CDiaSetupNetServices", &supports<&T::GetTOSetupNetService>),
        dialog(30181, "Setup/Network/Accounts...", "DIANetAccounts", &supports<&T::GetTOSetupNetAccount>),
        action(30126, "Setup/Network/TCP/IP connections/Connection 1", &onConnection<1>, &connectionSupported<1>),
        action(30127, "Setup/Network/TCP/IP connections/Connection 2", &onConnection<2>, &connectionSupported<2>),
        dialog(30173, "Setup/Recipe settings...", "CDiaRecipe", &recipeSupported),
        dialog(30006, "", "CDiaSetupPort", &supports<&T::GetTOPLCPort>, "0"),
        dialog(30007, "", "CDiaSetupPort", &supports<&T::GetTOPTNPort>, "2"),
        dialog(30009, "", "CDiaSetupPort", &supportsNetworkPort, "1"),
        dialog(30008, "", "CDiaSetupPrinter", &supports<&T::GetTOSetupPrinter>),
        dialog(30018, "", "CDiaSetupNoProt", &supports<&T::GetTOSetupNoProt>),
        dialog(30087, "", "DiaSetupExpansionPorts", &supports<&T::GetTOSetupExpansionPorts>, "0"),
        dialog(30155, "Setup/Modem...", "CDlgSetupModem", &supports<&T::GetTOSetupModem>),
        action(30156, "", &onConfigureController<1>, &hasDefaultDriver),
        dialog(30158, "", "CDiaSetupPortParam", nullptr, "1"),
        dialog(30159, "", "CDiaSetupPortParam", nullptr, "2"),
        dialog(30160, "", "CDiaSetupPortSelection"),
        action(30017, "", &onBitmapEditor),
        action(30019, "", &onBlockHeader, &hasActiveBlock),
        action(30051, "Transfer/Project...", &onTransfer, nullptr, nullptr, palettes),
        dialog(30054, "Transfer/Comm settings...", "CDiaComParam", nullptr, "", palettes),
        action(30167, "Help/Controller Help", &onControllerHelp, &hasDefaultDriver),
    };
}

// Carries out one row. Which of the row's fields is used depends on its kind, so a View row must
// have openView set and an Action row must have run set; neither pointer is tested here.
void runCommand(const DocumentCommand& command)
{
    CMainFrame* frame = GetMainFrame();
    // Must stay a named local: it then lasts through the command and the view update after it, and
    // ends on every way out.
    ToolPaletteSuspension palettes(command.palettes ? frame : nullptr);
    switch (command.kind) {
    case Kind::Dialog:
        // The views are updated only after a dialog that succeeded and whose row has a hint. The
        // I/O change dialog sends hint 4 when it succeeds and nothing when it is cancelled.
        if (runDialog(command.dialogClass, command.dialogArgument) && command.okHint)
            UpdateAllViewsOfActiveDoc(nullptr, command.okHint, nullptr);
        break;
    case Kind::View: command.openView(); break;
    case Kind::Action: command.run(); break;
    }
}

} // namespace

// Built once on the first call and never changed afterwards, so references to its rows stay valid
// for the rest of the run.
const std::vector<DocumentCommand>& GetDocumentCommands()
{
    static const std::vector<DocumentCommand> commands = makeCommands();
    return commands;
}

// Gives the frame two callbacks per row, one to run the command and one to refresh its state. Both
// keep a reference to the row, which relies on the table staying in place.
void RegisterDocumentCommands(CMainFrame& frame)
{
    for (const DocumentCommand& command : GetDocumentCommands()) {
        frame.SetCommandHandler(
            command.id, [&command] { runCommand(command); },
            [&command](CMainFrame::CmdUI& ui) {
                // The project is looked up on every refresh, not kept, because the active document
                // can change between two calls. Without a project every command of the table is
                // disabled and unticked, and the row's tests are not called, as they take a
                // reference.
                DProject* project = activeProject();
                ui.enabled = project && (!command.enabled || command.enabled(*project));
                ui.checked = project && command.checked && command.checked(*project);
            });
    }
}

// Refreshes what has no row of its own in the table. Without a project it returns at once and
// leaves the menu and the panes as they were.
void UpdateDocumentCommandStates(CMainFrame& frame)
{
    DProject* project = activeProject();
    if (!project)
        return;
    // The Network popup: enabled when the model has any of its three settings.
    if (QMenu* network = FindSubMenu(*frame.GetDocumentPopup(kSetupPopup), "&Network"))
        network->menuAction()->setEnabled(supports<&Terminal::GetTOSetupNetService>(*project) ||
                                          supports<&Terminal::GetTOSetupNetAccount>(*project) ||
                                          supports<&Terminal::GetTOSetupNetConnection>(*project));
    CIconStatusBar* bar = frame.GetStatusBar();
    for (uint32_t pane : kEmptiedPanes) {
        bar->SetPaneText(pane, {});
        bar->EnablePane(pane, false);
    }
    // Set before the tag server is asked, as those calls get only a controller index and no
    // project.
    CurrentProjectScope current(project);
    const int32_t controller = project->GetDefaultDriverIndex();
    const bool connected = IsTagbridgeConnected(controller);
    // Online counts only while connected. Not connected gives an empty text and a disabled pane,
    // connected but offline gives text 648, and online gives text 649.
    const bool online = connected && IsTagbridgeOnline(controller);
    const QString text = connected ? FromAnsi(LoadResString(online ? kTagbridgeOnline : kTagbridgeOffline)) : QString();
    bar->SetPaneText(CIconStatusBar::kTagServerPane, text);
    bar->EnablePane(CIconStatusBar::kTagServerPane, connected);
    // The tip repeats the pane's text, so it is emptied together with the pane when the connection
    // goes.
    frame.SetPaneTip(CIconStatusBar::kTagServerPane, text);
    frame.SetTagbridgeOnline(online);
}

} // namespace td
