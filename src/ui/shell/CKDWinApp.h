#pragma once
// The application object of the designer: start-up in its fixed order (settings, version,
// language file, command line, splash, stored placement, DMain, document template, main
// frame, model switches, transfer settings, project directory, command-line actions,
// driver catalogue), idle processing, the splash's early close on a key or mouse press,
// shut-down, and the application commands (new, open, recent files, about, tip of the day).
// It also answers the edition predicates of this build.

#include "platform/Files.h"
#include "terminal/EditionPredicates.h"
#include "ui/controls/TerminalFontRegistrar.h"
#include "ui/shell/CommandLineInfo.h"
#include "ui/shell/RecentFileList.h"

#include <QObject>
#include <QRect>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class QTimer;

namespace td {

class CKDDocTemplate;
class CMainFrame;
class CSplashWnd;
class DMain;

class CKDWinApp : public QObject, public EditionPredicates {
    Q_OBJECT
public:
    // programFile: the program's own file; its version record is the program's version and
    // its folder holds the language files, the tips and the help file.
    explicit CKDWinApp(std::filesystem::path programFile = ProgramFile());
    ~CKDWinApp() override;
    CKDWinApp(const CKDWinApp&) = delete;
    CKDWinApp& operator=(const CKDWinApp&) = delete;

    static constexpr bool ShowQ150ByDefault() { return false; }

    // Start-up with the program's arguments (without the program name). False ends the
    // program: nothing may be left open but what ExitInstance and the destructor close.
    bool InitInstance(const QStringList& arguments);
    // Shut-down: writes the transfer settings, the project directory and the recent files.
    // Returns the program's exit status: 0, or 1 after a start-up that failed for another
    // reason than a print request, or when a command-line form could not do its work (a
    // print request whose file did not open, a directory batch without its folder).
    int ExitInstance();
    // Idle processing; count 0 on the first idle call after work. True when more idle time
    // is wanted.
    bool OnIdle(int count);

    // Accessors of the version record and the version text of the program.
    const std::string& GetCompanyName() const { return m_companyName; }
    const std::string& GetFileDescription() const { return m_fileDescription; }
    const std::string& GetFileVersion() const { return m_fileVersion; }
    const std::string& GetInternalName() const { return m_internalName; }
    const std::string& GetOriginalFileName() const { return m_originalFileName; }
    const std::string& GetLegalCopyright() const { return m_legalCopyright; }
    const std::string& GetProductName() const { return m_productName; }
    const std::string& GetProductVersion() const { return m_productVersion; }
    const std::string& GetDistrCompany() const { return m_distrCompany; }
    const std::string& GetVersionText() const { return m_versionText; }
    uint32_t GetVersionHigh() const { return m_versionHigh; }
    uint32_t GetVersionLow() const { return m_versionLow; }

    const std::filesystem::path& GetProgramFile() const { return m_programFile; }
    const std::filesystem::path& GetHelpFilePath() const { return m_helpFilePath; }
    void SetHelpFilePath(std::filesystem::path path) { m_helpFilePath = std::move(path); }
    // The program's own help file: the program's path with the extension ".hlp".
    std::filesystem::path ProgramHelpFile() const;
    // The help file that belongs to a language file: its path ending in "hlp" when that file
    // can be read, else the program's own help file.
    std::filesystem::path HelpFileFor(const std::filesystem::path& languageFile) const;

    CMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    CKDDocTemplate* GetDocTemplate() const { return m_docTemplate.get(); }
    RecentFileList& GetRecentFileList() { return m_recentFiles; }
    CSplashWnd* GetSplashWnd() const { return m_splash.get(); }
    bool IsTipPending() const { return m_tipPending; }
    bool IsSyncAlarms() const { return m_syncAlarms; }
    bool IsSyncAlarmsManual() const { return m_syncAlarmsManual; }
    bool IsDirectoryBatch() const { return m_directoryBatch; }

    // Sets the dialogs' background and text colours back to the system's button colours.
    static void ResetDialogColors();
    // Builds the document menus again from the current texts (after a language change).
    void ReloadDocumentMenus();
    // Runs the project file dialog on path (the proposed name; the chosen full path on OK)
    // with the project directory as folder. True on OK.
    bool PromptProjectFileName(std::string& path, uint32_t titleId, uint32_t flags, bool open);
    // Opens every regular file in the folder as a project and saves it again to its path
    // (a file that does not open is skipped after its message), closes every document
    // without asking and ends the program. A folder that cannot be read is reported and
    // fails the run.
    void SaveDirectoryBatch(const std::string& folder);
    void ShowTipAtStartup();

    // Application commands.
    void OnFileNew();
    void OnFileOpen();
    // index 0 to 3: recent file 1 to 4.
    void OnOpenRecentFile(int index);
    void OnAppAbout();
    void OnTipOfTheDay();
    // Print Setup: the printer's page set-up, kept for the next print while the program runs.
    void OnFilePrintSetup();

    // Closes the splash window: by a key or mouse press, from idle processing or by its own
    // timer. The start-up tip follows on the next idle call.
    void DestroySplash();

protected:
    // Closes the splash window on the first key or mouse-button press anywhere.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool initInstance(const QStringList& arguments);
    void readVersionStrings();
    void loadLanguageFile();
    bool readStoredPlacement(QRect& placement) const;
    void runCommandLine(const QStringList& arguments);
    void onAboutToBlock();

    // First, so the terminal fonts stay registered until everything else has ended.
    TerminalFontRegistrar m_fontRegistrar;
    std::filesystem::path m_programFile;
    std::filesystem::path m_helpFilePath;
    std::unique_ptr<DMain> m_main;
    std::unique_ptr<CKDDocTemplate> m_docTemplate;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<CSplashWnd> m_splash;
    RecentFileList m_recentFiles{4};
    CommandLineInfo m_commandLine;
    QTimer* m_idleWake = nullptr;

    uint32_t m_versionHigh = 0;
    uint32_t m_versionLow = 0;
    std::string m_companyName, m_fileDescription, m_fileVersion, m_internalName, m_originalFileName,
        m_legalCopyright, m_productName, m_productVersion, m_distrCompany, m_versionText;

    int64_t m_startTick = 0;
    bool m_tipPending = false;
    bool m_syncAlarms = false;
    bool m_syncAlarmsManual = false;
    bool m_directoryBatch = false;
    bool m_started = false;
    bool m_printRequest = false;
    bool m_commandLineFailed = false;
};

} // namespace td
