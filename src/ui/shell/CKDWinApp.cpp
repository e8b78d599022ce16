/*
 * Runs the program from start-up to exit: it reads versions and language, builds the data model,
 * document template and main frame in that order, carries out the command line and reports the
 * result as an exit code. The wait for events drives the idle work, which refreshes command states
 * and retires the splash; the end of the splash in turn leads to the tip dialog. An
 * application-wide event filter sizes windows to their titles and lets a key or click end the
 * splash early. Settings are read during start-up, and the transfer profile, project directory and
 * recent files are written back in ExitInstance.
 */
#include "ui/shell/CKDWinApp.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DriverCatalogue.h"
#include "platform/Exceptions.h"
#include "platform/LanguageFile.h"
#include "platform/Numbers.h"
#include "platform/ProgressSink.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "platform/VersionLibrary.h"
#include "project/ActiveViewSeam.h"
#include "project/DMain.h"
#include "project/ProjectFile.h"
#include "terminal/EditionTables.h"
#include "terminal/TerminalCatalogue.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/CDiaProgress.h"
#include "ui/dialogs/ViewPrinting.h"
#include "ui/shell/CAboutDlg.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CProjectFileDialog.h"
#include "ui/shell/CSplashWnd.h"
#include "ui/shell/CTipDlg.h"
#include "ui/shell/GeneralSettings.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewOpening.h"
#include "ui/symbol/QtImageDecoder.h"
#include "ui/graphic/GraphicDialogs.h"
#include "ui/project/CDiaProjSet.h"
#include "ui/project/ProjectDialogs.h"
#include "ui/settings/NetServiceDialogs.h"
#include "ui/settings/SettingsDialogs.h"
#include "ui/transfer/TransferDialogs.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <fstream>

namespace td {

namespace {

// The stored language choice that means no language file; it also serves as the default when the
// setting is missing.
constexpr char kNoLanguageFile[] = "EXE";
// Shared by the splash, the idle check and the wake-up timer, so that the three agree on when the
// splash ends.
constexpr int kSplashLifetimeMs = 3000;
constexpr uint32_t kVersionWord = 451;
constexpr uint32_t kNoDrivers = 639;
constexpr uint32_t kOpenTitle = 61440;
constexpr uint32_t kOpenDialogFlags = 0x1004;

// Set by the constructor and cleared by the destructor, so GetApp answers null outside the
// lifetime of the application object.
CKDWinApp* g_app = nullptr;

int64_t tickCount()
{
    // The clock starts at the first call, so a single value means little; callers subtract two of
    // them.
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

// The path with its last three characters replaced by "hlp" (a language file
// "langdeu.lng" has the help file "langdeu.hlp").
std::filesystem::path withHelpEnding(const std::filesystem::path& path)
{
    std::string text = path.string();
    // The min keeps the start position from wrapping below zero for a text shorter than three
    // characters: "ab" simply becomes "hlp".
    text.replace(text.size() - std::min<size_t>(3, text.size()), 3, "hlp");
    return text;
}

bool isReadable(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
}

// Widens a window that opens narrower than its title's bar, so that the whole title shows;
// a window whose width is fixed keeps it. A dialog keeps that width as its least, while a
// project window can still be made narrower by the user.
void widenToTitle(QWidget& window)
{
    if (window.minimumWidth() == window.maximumWidth() || window.windowTitle().isEmpty())
        return;
    // The maximum width caps the title's need, so the minimum set below cannot exceed it.
    const int needed = std::min(TitleBarWidth(window, window.windowTitle()), window.maximumWidth());
    if (!qobject_cast<QMdiSubWindow*>(&window) && window.minimumWidth() < needed)
        window.setMinimumWidth(needed);
    if (window.width() < needed)
        window.resize(needed, window.height());
}

} // namespace

CKDWinApp* GetApp()
{
    return g_app;
}

CKDWinApp::CKDWinApp(std::filesystem::path programFile) : m_programFile(std::move(programFile))
{
    // The program's own help file stands until loadLanguageFile finds one for the chosen language.
    m_helpFilePath = ProgramHelpFile();
    g_app = this;
    // The router and the progress opener are global and the opener captures this object, so the
    // destructor has to withdraw both.
    SetActiveViewRouter(&GetShellViewRouter());
    // The progress windows the data model opens itself are progress dialogs over the frame.
    SetProgressWindowOpener([this]() -> std::unique_ptr<ProgressSink> {
        return std::make_unique<CDiaProgress>(false, m_mainFrame.get());
    });
}

CKDWinApp::~CKDWinApp()
{
    // The Qt application object may already be gone when this runs, hence the check before the
    // filter is removed.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    CPLCDriver::SetInitHook(nullptr);
    // Documents own their projects inside DMain: they go before it.
    m_docTemplate.reset();
    m_mainFrame.reset();
    m_splash.reset();
    SetResourceModule(nullptr);
    // The global pointer is cleared before the model is destroyed, and only if it still points to
    // this model.
    if (GetMain() == m_main.get())
        SetMain(nullptr);
    m_main.reset();
    if (g_app == this) {
        g_app = nullptr;
        SetActiveViewRouter(nullptr);
        SetProgressWindowOpener({});
    }
}

std::filesystem::path CKDWinApp::ProgramHelpFile() const
{
    // The program file has no extension of its own to replace: its help file adds one.
    return std::filesystem::path(m_programFile).replace_extension(".hlp");
}

std::filesystem::path CKDWinApp::HelpFileFor(const std::filesystem::path& languageFile) const
{
    const std::filesystem::path help = withHelpEnding(languageFile);
    // A language without a readable help file of its own falls back to the program's help.
    return isReadable(help) ? help : ProgramHelpFile();
}

bool CKDWinApp::InitInstance(const QStringList& arguments)
{
    // The start-up steps sit in a function of their own so that each early return of false passes
    // through the same clean-up below. The template can still be null there, when the data model
    // was not valid.
    const bool started = initInstance(arguments);
    m_started = started;
    if (!started) {
        // Nothing stays open after a start-up that ends the program.
        if (m_docTemplate)
            m_docTemplate->CloseAllDocuments(false);
        m_mainFrame.reset();
        m_splash.reset();
    }
    return started;
}

bool CKDWinApp::initInstance(const QStringList& arguments)
{
    SettingsStore& settings = SettingsStore::Instance();
    // The order of these steps matters: loadLanguageFile compares against the low version word
    // read here, readVersionStrings takes a word from the string table the language file may
    // replace, and the clipboard format needs the version strings.
    jq_ChkVersion(m_programFile.string(), m_versionHigh, m_versionLow);
    loadLanguageFile();
    readVersionStrings();
    RegisterObjectClipboardFormat(m_productVersion, m_fileVersion);

    m_commandLine = CommandLineInfo::Parse(arguments);
    m_printRequest = m_commandLine.IsPrint();
    if (!m_printRequest && settings.GetProfileString("Settings", "NoSplash") != "Yes") {
        m_splash = std::make_unique<CSplashWnd>(*this, kSplashLifetimeMs);
        m_splash->Create();
    }
    // The splash lifetime counts from here, both in OnIdle and in onAboutToBlock.
    m_startTick = tickCount();

    QRect placement;
    const bool placementValid = readStoredPlacement(placement);
    const bool maximized = settings.GetProfileInt(kGeneralSettings, "Maximized", 0) != 0;

    m_main = std::make_unique<DMain>();
    if (!m_main->IsValid())
        return false;
    // The model is made current before the template and the main frame are built.
    SetMain(m_main.get());
    m_recentFiles.ReadList(settings);
    m_docTemplate = std::make_unique<CKDDocTemplate>(*this);

    m_mainFrame = std::make_unique<CMainFrame>(*this);
    RegisterTransferDialogs();
    RegisterProjectDialogs();
    RegisterSettingsDialogs();
    RegisterNetServiceDialogs();
    RegisterGraphicDialogs();
    InstallQtImageDecoder();
    // Installed before the main frame shows and before the command line runs, so dialogs and
    // project windows opened during start-up get their title width too.
    QCoreApplication::instance()->installEventFilter(this);
    // Idle work hangs on the dispatcher's signal that it is about to wait for events; the unique
    // connection keeps a repeated connect from running it twice.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CKDWinApp::onAboutToBlock,
                Qt::UniqueConnection);
    if (placementValid)
        m_mainFrame->setGeometry(placement);
    // A print run stays out of sight, unless -savesplash is given as well; then the frame shows as
    // usual.
    const bool hidden = !arguments.isEmpty() && !CommandLineInfo::HasSwitch(arguments, "-savesplash") && m_printRequest;
    if (hidden)
        m_mainFrame->hide();
    else if (placementValid && maximized)
        m_mainFrame->showMaximized();
    else
        m_mainFrame->show();
    // The frame has just been shown and could cover the splash.
    if (m_splash)
        m_splash->raise();

    // The catalogue is emptied before the model switches are read and the menus are built.
    TerminalCatalogue::Clear();
    TerminalCatalogue::ReadModelSwitches(settings);
    m_mainFrame->BuildMenus();

    m_main->GetTransferPort().LoadProfile(settings);
    m_main->projectDir = settings.GetProfileString("Project directories", "ProjectDir", m_main->projectDir);

    // Hooked in before the command line runs, since that may open a project.
    CPLCDriver::SetInitHook(&CKDWinApp::ResetDialogColors);
    if (!arguments.isEmpty())
        runCommandLine(arguments);

    // This check follows the command line, so a project named there has been handled by the time a
    // missing driver ends the start-up.
    std::vector<std::string> drivers;
    if (GetDriverList(drivers, 0) == 0) {
        GetUserPrompt().ShowMessage(LoadResString(kNoDrivers) + "\n" + GetDriverFolder(), {},
                                    UserPrompt::Icon::None);
        return false;
    }
    // A print run answers false even when it went well: the program is to end, not to enter normal
    // use. ExitInstance therefore looks at m_printRequest besides m_started.
    return !m_printRequest;
}

void CKDWinApp::readVersionStrings()
{
    const std::string program = m_programFile.string();
    const std::pair<const char*, std::string*> keys[] = {
        {"CompanyName", &m_companyName},       {"FileDescription", &m_fileDescription},
        {"FileVersion", &m_fileVersion},       {"InternalName", &m_internalName},
        {"OriginalFileName", &m_originalFileName}, {"LegalCopyright", &m_legalCopyright},
        {"ProductName", &m_productName},       {"ProductVersion", &m_productVersion},
        {"DistrCompany", &m_distrCompany},
    };
    for (const auto& [key, value] : keys)
        jq_GetVerStr(program, key, *value);
    // Works on a copy, because m_fileVersion itself goes to the clipboard format unchanged.
    std::string fileVersion = m_fileVersion;
    if (IsLrEdition()) {
        // The slash goes in after the first character behind the first dot: "3.12" has its dot at
        // 1, so the insert at 3 gives "3.1/2". A text ending in the dot, such as "3.", is left as
        // it is, since position 3 lies past its end.
        if (const size_t dot = fileVersion.find('.'); dot != std::string::npos && dot + 2 <= fileVersion.size())
            fileVersion.insert(dot + 2, "/");
    }
    m_versionText = LoadResString(kVersionWord) + " " + fileVersion;
}

void CKDWinApp::loadLanguageFile()
{
    const std::string choice =
        SettingsStore::Instance().GetProfileString(kGeneralSettings, "Language_DLL", kNoLanguageFile);
    if (choice == kNoLanguageFile)
        return;
    // The setting holds a path relative to the folder of the program file.
    const std::filesystem::path path = m_programFile.parent_path() / choice;
    uint32_t high = 0, low = 0;
    jq_ChkVersion(path.string(), high, low);
    // Only the low version words have to match; on a mismatch the built-in texts and the program's
    // help file stay in use.
    if (low != m_versionLow) {
        GetUserPrompt().ShowMessage("Language file: " + path.string() + " has wrong file version!", {},
                                    UserPrompt::Icon::Warning);
        return;
    }
    std::shared_ptr<const LanguageFile> file = LanguageFile::Load(path);
    if (!file)
        return;
    SetResourceModule(file);
    if (file->HasBadLines()) {
        GetUserPrompt().ShowMessage("Couldn't use the language file: " + path.string(), {}, UserPrompt::Icon::Warning);
        return;
    }
    m_helpFilePath = HelpFileFor(path);
}

bool CKDWinApp::readStoredPlacement(QRect& placement) const
{
    const SettingsStore& settings = SettingsStore::Instance();
    int width = 0, height = 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A stored placement counts only on a screen of the same size: "1920,1080" stored and a 1280
    // by 1024 screen now gives false. Text that does not yield both numbers is refused the same
    // way.
    if (!screen ||
        ScanC(settings.GetProfileString(kGeneralSettings, "ScreenSize").c_str(), "%d,%d", &width, &height) != 2 ||
        QSize(width, height) != screen->geometry().size())
        return false;
    int left = 0, top = 0, right = 0, bottom = 0;
    // The setting holds edges, not sizes, and an empty or inverted rectangle is refused.
    if (ScanC(settings.GetProfileString(kGeneralSettings, "AppWindow").c_str(), "%d,%d,%d,%d", &left, &top, &right,
              &bottom) != 4 ||
        right <= left || bottom <= top)
        return false;
    // Edges become origin and size: "100,50,900,650" gives a window at 100,50 that is 800 wide and
    // 600 high. The output is written only on success.
    placement = QRect(left, top, right - left, bottom - top);
    return true;
}

void CKDWinApp::runCommandLine(const QStringList& arguments)
{
    // With the splash switched off or a print run there is no splash window, so a temporary one
    // supplies the image.
    if (CommandLineInfo::HasSwitch(arguments, "-savesplash")) {
        if (m_splash)
            m_splash->SaveImage();
        else
            CSplashWnd(*this, kSplashLifetimeMs).SaveImage();
    }
    // The manual switch names the synchronisation too: on its own it turns on both.
    const bool manual = CommandLineInfo::HasSwitch(arguments, "-syncalarmsman");
    if (manual || CommandLineInfo::HasSwitch(arguments, "-syncalarms")) {
        m_syncAlarms = true;
        m_syncAlarmsManual = manual;
    }
    // Set before the switch below, where it turns the file name into a folder to work through.
    if (CommandLineInfo::HasSwitch(arguments, "-savedemodir")) {
        m_directoryBatch = true;
        SetDirectoryBatchSave(true);
    }
    // A failure while printing only sets m_commandLineFailed; ExitInstance turns it into exit code
    // 1.
    switch (m_commandLine.shellCommand) {
    case CommandLineInfo::ShellCommand::FilePrint:
    case CommandLineInfo::ShellCommand::FilePrintTo:
        // The documentation prints with the stored choices; the program ends after it.
        if (m_commandLine.fileName.empty()) {
            GetUserPrompt().ShowMessage("No project file to print was given.", {}, UserPrompt::Icon::Error);
            m_commandLineFailed = true;
        } else if (CKDWinDoc* document = m_docTemplate->OpenDocumentFile(m_commandLine.fileName); !document) {
            m_commandLineFailed = true;
        } else if (!PrintDocumentOnPrinter(*document, m_commandLine.printerName)) {
            m_commandLineFailed = true;
        }
        break;
    case CommandLineInfo::ShellCommand::FileNew:
        // No folder was named here, and the empty one makes SaveDirectoryBatch report that, mark
        // the run as failed and still end the program.
        if (m_directoryBatch)
            SaveDirectoryBatch({});
        break;
    case CommandLineInfo::ShellCommand::FileOpen:
        if (m_directoryBatch)
            SaveDirectoryBatch(m_commandLine.fileName);
        else
            m_docTemplate->OpenDocumentFile(m_commandLine.fileName);
        break;
    }
}

int CKDWinApp::ExitInstance()
{
    SettingsStore& settings = SettingsStore::Instance();
    if (m_main) {
        m_main->GetTransferPort().SaveProfile(settings);
        settings.WriteProfileString("Project directories", "ProjectDir", m_main->projectDir);
    }
    m_recentFiles.WriteList(settings);
    // The code is 0 for a program that started, or for a print run, which never counts as started,
    // provided no command-line step failed; otherwise it is 1.
    return (m_started || m_printRequest) && !m_commandLineFailed ? 0 : 1;
}

void CKDWinApp::onAboutToBlock()
{
    // OnIdle answers true only while the splash still has time left; in the other cases the
    // program can sleep until the next event.
    if (!OnIdle(0))
        return;
    // The splash wants idle time until its lifetime ends: wake up then instead of spinning.
    if (!m_idleWake) {
        // No slot is connected to the timer. Its timeout just ends the wait, after which the
        // dispatcher is about to block again and OnIdle gets another turn.
        m_idleWake = new QTimer(this);
        m_idleWake->setSingleShot(true);
    }
    // With 1200 ms gone the timer runs 3000 - 1200 + 1 = 1801 ms. The extra millisecond matters
    // because OnIdle keeps the splash up to and including 3000 ms. The lower bound of 1 keeps the
    // interval positive.
    const int64_t left = std::max<int64_t>(1, kSplashLifetimeMs - (tickCount() - m_startTick) + 1);
    m_idleWake->start(static_cast<int>(left));
}

bool CKDWinApp::OnIdle(int count)
{
    // A running transfer pumps events while it waits: no idle work meanwhile.
    if (IsTransferRunning())
        return false;
    // Command states are refreshed only in the first pass of an idle period, the one with count 0.
    if (count == 0 && m_mainFrame)
        m_mainFrame->UpdateCommandStates();
    if (m_splash) {
        if (tickCount() - m_startTick <= kSplashLifetimeMs)
            return true;
        // This raises m_tipPending, which a later idle pass picks up.
        DestroySplash();
        return false;
    }
    if (m_tipPending) {
        // Cleared before the tip is scheduled, so further idle passes do not queue it again.
        m_tipPending = false;
        // The tip runs its own event loop: not from inside the wait for events.
        QTimer::singleShot(0, this, &CKDWinApp::ShowTipAtStartup);
    }
    return false;
}

void CKDWinApp::DestroySplash()
{
    if (!m_splash)
        return;
    // The splash may be the one asking (from its own timer): it goes once control returns.
    m_splash.release()->deleteLater();
    if (m_mainFrame)
        m_mainFrame->update();
    m_tipPending = true;
}

bool CKDWinApp::eventFilter(QObject* watched, QEvent* event)
{
    // Dialogs and project windows open wide enough for their whole title.
    if (event->type() == QEvent::Show && (qobject_cast<QDialog*>(watched) || qobject_cast<QMdiSubWindow*>(watched))) {
        auto* window = static_cast<QWidget*>(watched);
        // A dialog embedded as a child of another widget is no window of its own and keeps its
        // size; a project window is a child too and therefore needs the second test.
        if (window->isWindow() || qobject_cast<QMdiSubWindow*>(window))
            widenToTitle(*window);
    }
    // The key or click that ends the splash is not swallowed; it still reaches the object it was
    // meant for.
    if (m_splash) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            DestroySplash();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CKDWinApp::ShowTipAtStartup()
{
    // The dialog itself knows whether the user wants the tip at start-up, so it is made first and
    // dropped unseen if not.
    CTipDlg dialog;
    if (dialog.IsShownAtStartup())
        dialog.exec();
}

void CKDWinApp::ResetDialogColors()
{
    // Without a widget application there is no style or widget palette to work with.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Window colours are taken from the style's button colours; the other roles of the current
    // palette stay as they are.
    const QPalette system = QApplication::style()->standardPalette();
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, system.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, system.color(QPalette::ButtonText));
    QApplication::setPalette(palette);
}

void CKDWinApp::ReloadDocumentMenus()
{
    if (m_mainFrame)
        m_mainFrame->BuildMenus();
}

bool CKDWinApp::PromptProjectFileName(std::string& path, uint32_t titleId, uint32_t flags, bool open)
{
    CProjectFileDialog dialog(path, m_main ? m_main->projectDir : std::string(), titleId, open, flags);
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    // The caller's path changes only when the dialog was accepted.
    path = dialog.GetPathName();
    return true;
}

void CKDWinApp::SaveDirectoryBatch(const std::string& folder)
{
    // Only files: the folder's own entries and sub-folders are no projects.
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // An entry whose type cannot be read is skipped through an error code of its own; sharing
        // the loop's would end the whole listing.
        std::error_code typeError;
        if (entry->is_regular_file(typeError))
            files.push_back(entry->path());
    }
    // An empty name gets its own message, as the system's error text would say little about it.
    if (folder.empty() || error) {
        GetUserPrompt().ShowMessage(folder.empty() ? "No folder of projects to save was given."
                                                   : "The folder " + folder + " cannot be read: " + error.message() + ".",
                                    {}, UserPrompt::Icon::Error);
        m_commandLineFailed = true;
        // If the listing breaks off halfway, the files found so far are dropped, so nothing is
        // saved from a partly read folder.
        files.clear();
    }
    // Directory entries come in no defined order; sorting makes the run repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // A file that does not open as a project is passed over and the batch goes on.
        if (CKDWinDoc* document = m_docTemplate->OpenDocumentFile(file.string()))
            document->SaveProjectFile(file.string());
    }
    m_docTemplate->CloseAllDocuments(false);
    // The batch runs during start-up, so the quit is queued to take effect once the event loop
    // handles it.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void CKDWinApp::OnFileNew()
{
    // The new project is made, set up and dropped while another project's window may be
    // the active one: what that does leaves the other document's modified mark alone.
    CKDWinDoc* other = GetActiveDoc();
    const bool otherModified = other && other->IsModified();
    // Stays false when the dialog is cancelled or throws, and then no document is opened.
    bool accepted = false;
    try {
        CDiaProjSet dialog(true, m_mainFrame.get());
        accepted = dialog.exec() == QDialog::Accepted;
    } catch (const UserException&) {
        // No driver serves the default model and the user was told: no project is made.
    }
    // The project the dialog made is current: the new document takes it.
    CKDWinDoc* document = accepted ? m_docTemplate->OpenDocumentFile({}) : nullptr;
    // Restored only after the document has been opened too, because that step can also touch the
    // other project.
    if (other)
        other->SetModifiedFlag(otherModified);
    // The new project has not been saved to a file yet, so it starts out as modified.
    if (document)
        document->SetModifiedFlag(true);
}

void CKDWinApp::OnFileOpen()
{
    std::string path;
    if (PromptProjectFileName(path, kOpenTitle, kOpenDialogFlags, true))
        m_docTemplate->OpenDocumentFile(path);
}

void CKDWinApp::OnOpenRecentFile(int index)
{
    const std::string path = m_recentFiles.Entry(static_cast<size_t>(index));
    // An index without an entry gives an empty path and does nothing.
    if (path.empty())
        return;
    // A file that fails to open leaves the list.
    if (!m_docTemplate->OpenDocumentFile(path))
        m_recentFiles.Remove(static_cast<size_t>(index));
    // The project directory follows the document active after the attempt: "/work/a/b" gives
    // "/work/a/". A document not yet saved has no path and leaves the directory alone.
    if (CKDWinDoc* document = GetActiveDoc(); document && !document->GetPathName().empty())
        m_main->projectDir = std::filesystem::path(document->GetPathName()).parent_path().string() + "/";
}

void CKDWinApp::OnAppAbout()
{
    CAboutDlg dialog;
    dialog.exec();
}

void CKDWinApp::OnTipOfTheDay()
{
    // Asked for by the user, so the start-up choice that ShowTipAtStartup honours is not
    // consulted.
    CTipDlg dialog;
    dialog.exec();
}

void CKDWinApp::OnFilePrintSetup()
{
    RunPrintSetup(m_mainFrame.get());
}

} // namespace td
