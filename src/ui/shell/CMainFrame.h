#pragma once
// The main frame of the designer: a window around the area of the project windows, with
// the menu bar, the status bar, three docked tool bars and six floating tool palettes of
// the editors. Its caption is the program's file description, " - " and the active
// document's title. It reads its view settings (section "General") when it is made and
// writes them with its placement and the bars' state when it closes, rebuilds the
// document menu for the kind of view that is active, keeps the status panes of the
// current project up to date, polls the Tagbridge connections of every open project once
// a second, switches the menu language, and runs the frame-level commands.

#include "driverhost/TagbridgeUi.h"
#include "objects/lists/LanguageDisplaySeam.h"

#include "ui/shell/ViewRegistry.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include <cstdint>

class QAction;
class QComboBox;
class QDialog;
class QMdiArea;
class QMenu;
class QPushButton;
class QTimer;

namespace td {

class CIconStatusBar;
class CKDMdiChildWnd;
class CKDView;
class CKDToolBar;
class CKDWinApp;
class CPaletteBar;
class HelpCommands;

// The text drawn across the area of the project windows: "For internal use only" in the
// all-in-one edition, the version text when it contains "Beta", else nothing.
QString GetWatermarkText(const std::string& versionText, bool kdEdition);

// The status pane text of the project's size: string 15502, the size in kB rounded up
// when the rest exceeds 512 bytes, and the terminal's project memory in whole kB.
std::string FormatSizePane(int32_t projectBytes, int32_t memoryBytes);

class CMainFrame : public QMainWindow, public LanguageDisplay, public TagbridgeUi {
    Q_OBJECT
public:
    // The palettes, in the order they are made.
    enum Palette : int { GraphicPalette, RectWizardPalette, AlignPalette, BlockPalette, TextPalette, SymbolPalette,
                         PaletteCount };

    // The view settings of section "General" that other parts read (0 or 1).
    struct ViewSettings {
        int showGraphicBlockPalette = 1;
        int showTextBlockPalette = 1;
        int mdiMaximized = 0;
        int showAlignPalette = 1;
        int showDiagramPalette = 1;
        int showBackgroundBlock = 1;
        int showTerminalAround = 1;
        int reUseIndex = 1;
        int blockListAsDefault = 0;
        int useOemFont = 0;
    };

    // A command's state in one update pass.
    struct CmdUI {
        bool enabled = true;
        bool checked = false;
    };
    using CommandHandler = std::function<void()>;
    using UpdateHandler = std::function<void(CmdUI&)>;

    explicit CMainFrame(CKDWinApp& app);
    ~CMainFrame() override;

    QMdiArea* GetMdiArea() const { return m_mdiArea; }
    // The active project window, or null.
    CKDMdiChildWnd* GetActiveChildFrame() const;

    // The caption from the file description and the active document's title.
    void UpdateFrameTitle();
    // Both menus from the current texts; the menu bar shows the one that fits.
    void BuildMenus();
    // The command-update pass: every command's enabled and checked state, the recent-file
    // entries and the status panes. Runs in idle time and before a menu opens.
    void UpdateCommandStates();
    // Closes as the close box does, but without any question: modified documents close
    // unsaved (the program is told to end from outside).
    void CloseWithoutQuestions();

    // --- commands ---------------------------------------------------------------------
    // Runs the command as its menu item or button does; nothing when it has no handler
    // or is disabled. A command that runs replaces the status bar's message: it is empty
    // unless the command says something.
    void OnCommand(uint32_t id);
    // The handler of a command: run, and its state in the update pass (enabled without
    // one). A command without a handler is disabled.
    void SetCommandHandler(uint32_t id, CommandHandler run, UpdateHandler update = {});
    // The menu item of the command in the menu bar as it is now; null when not there.
    QAction* FindMenuAction(uint32_t id) const;
    // Every action of the command: menu item and bar buttons.
    std::vector<QAction*> GetCommandActions(uint32_t id) const;

    // Runs the registered dialog of the class modally; true on OK. Without a registered
    // dialog nothing runs and the status bar says so.
    bool runRegisteredDialog(const std::string& className, const std::string& argument = {});
    // Shows the help page of the window the widget belongs to (a dialog's Help button).
    void ShowHelpFor(QWidget* widget);

    // --- menus --------------------------------------------------------------------------
    // Asks for the menu rebuild once control returns to the event loop.
    void PostRebuildMenus();
    // The menu rebuild for the active child frame's view kind (19 without one).
    void OnRebuildMenus();
    // The document menu for the view kind; offset: the position of the File popup.
    void RebuildViewMenus(int viewKind, int offset);
    // The Country settings submenu: disabled for two or more language tables, else
    // emptied and filled again by the language tool.
    void RebuildMultiLanguageMenu() override;
    // The popup of the document menu, in the menu bar or taken out.
    QMenu* GetDocumentPopup(int popup) const { return m_docPopups.at(size_t(popup)); }
    // True when the popup stands in the menu bar now.
    bool IsPopupInMenuBar(const QMenu* popup) const;
    int GetLastViewKind() const { return m_lastViewKind; }
    // The menu-language command: the language choice, then bars, palettes and menus
    // relabelled from the new texts.
    void OnMenuLanguage();

    // --- bars ---------------------------------------------------------------------------
    CIconStatusBar* GetStatusBar() const { return m_statusBar; }
    CPaletteBar* GetPalette(Palette palette) const { return m_palettes.at(size_t(palette)); }
    CKDToolBar* GetStandardToolBar() const { return m_standardBar; }
    CKDToolBar* GetControllerToolBar() const { return m_controllerBar; }
    CKDToolBar* GetLanguageToolBar() const { return m_languageBar; }
    // A combo box or button of the bars by its control id (20012 to 20035); null for any
    // other id.
    QWidget* GetBarControl(uint32_t id) const;
    // Shows text in the status bar's message pane.
    void SetMessageText(const QString& text);
    // The running command as its menu item (or else its button) shows it, without the
    // mnemonic, the shortcut and a closing "..."; fallback when no command runs or none
    // of its actions has a text.
    QString RunningCommandText(const QString& fallback) const;
    // The tool tip of a status pane.
    void SetPaneTip(uint32_t paneId, const QString& text);
    // Stores the Tagbridge state in the status bar and repaints it when it changed.
    void SetTagbridgeOnline(bool online);

    // --- settings and state other parts ask ---------------------------------------------
    ViewSettings& GetViewSettings() { return m_view; }
    const ViewSettings& GetViewSettings() const { return m_view; }
    bool GetShowToolTips() const { return m_showToolTips != 0; }
    void SetShowToolTips(bool show) { m_showToolTips = show ? 1 : 0; }
    bool GetShowSymbolEditorPalette() const { return m_showSymbolEditorPalette != 0; }
    bool GetDisableSizeWarnings() const { return m_disableSizeWarnings != 0; }
    // The show-language-index flag (command 30196).
    bool GetShowLanguageIndex() const { return m_showLanguageIndex; }
    // Switches the flag, refills the language list and repaints the views.
    void ToggleShowLanguageIndex();
    // Forgets for which project the language combo box was filled: the next update
    // refills it.
    void ResetLanguageCombo() { m_languageComboProject = nullptr; }
    // The face for the Unicode text controls while none is stored: tells the user
    // "Choose Unicode font", runs the Unicode font choice and returns the face then stored,
    // or the default face when none was chosen.
    std::string AskUnicodeFont();

    // Answers of the languages (LanguageDisplay).
    bool IsLanguageIndexShown() const override { return m_showLanguageIndex; }
    bool IsOemDisplayAsked() const override { return m_view.useOemFont != 0; }
    void RefreshLanguageList() override { ResetLanguageCombo(); }
    void UpdateAllViews(int32_t hint) override;
    // Answers of the Tagbridge poll (TagbridgeUi).
    void ShowWaitCursor(bool show) override;
    void ShowTagbridgeErrors(int32_t controller) override;
    bool IsAlarmSyncOn() const override;
    bool IsAlarmSyncManual() const override;

    // Polls the Tagbridge connections of every open project (timer, once a second).
    void OnTimer();

    // --- tool palettes: which palettes are on screen -------------------------------------
    // Hides the editors' palettes (not the rectangle wizard) on the outermost call and
    // counts the nesting.
    void SuspendToolPalettes();
    // Ends one suspension; the outermost shows the palettes of the active view kind.
    void ResumeToolPalettes();
    static bool IsToolPalettesSuspended();
    // Refills the graphic palette's font list and shows the palettes of the active view
    // kind, hiding the others.
    void UpdateToolPalettes();
    void ShowGraphicBlockPalettes(bool show);
    void ShowTextBlockPalette(bool show);
    void ShowDiagramPalette(bool show);
    void ShowSymbolEditorPalette(bool show);
    // The toolbox command of the text and symbol editors: the palette's show setting takes
    // the opposite of what the palette shows now, and the palettes follow.
    void ToggleEditorPalette(Palette palette);
    void ShowRectWizardPalette(bool show);
    // Fills the graphic palette's font combo with the terminal's valid font sizes.
    void FillFontCombo();

protected:
    void closeEvent(QCloseEvent* event) override;
    // With tool tips off, the buttons of the tool bars and palettes show none.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void readSettings();
    void writeSettings();
    void writePlacement();
    // The view of the active project window, which the commands reach first.
    CKDView* activeView() const;
    void createStatusBar();
    void createPalettes();
    void createToolBars();
    void registerCommands();
    QAction* menuAction(uint32_t id, const QString& text);
    QAction* barAction(uint32_t id, QObject* owner);
    void showMenuSet(bool document);
    // The Window menu's list of the open project windows.
    void fillWindowList();
    void putBackPopups(int offset);
    void takeOutPopup(int popup);
    void removeEditionItems();
    void onChildActivated();
    // File > Close: the active window's document with all its windows, after its views'
    // close checks and the question whether to save it.
    void closeActiveDocument();
    // Window > Cascade, each window at its own size within the area.
    void cascadeWindows();
    void updateStatusPanes();
    // The enabled states and check marks of the menu items and buttons.
    void updateActionStates();
    // The colour buttons of the palettes: enabled by the rule of the view that claims them.
    static bool isColourButton(uint32_t id);
    void updateColourButtons();
    void setPaneIfChanged(uint32_t paneId, const std::string& text, std::string& last);
    void updateLanguageCombo();
    // The registered dialog of the class; without one the status bar says so.
    std::unique_ptr<QDialog> createDialog(const std::string& className, const std::string& argument);
    bool anyProjectOpen() const;
    void onDriverDownload(bool fromDisk);
    void onFind();
    bool onChooseUnicodeFont();
    void onPaletteControl(uint32_t id, int viewKind, int value, const QString& text);
    void relabelBars();
    void showPalette(Palette palette, bool wanted);
    void keepPaletteClear(CPaletteBar& bar);
    // The setting that shows the palette with its editors; null for the rectangle wizard,
    // which comes with its tool.
    int* paletteSetting(Palette palette);
    // A floating palette that lies off the screen or over the menu bar goes to its place at
    // the right edge of the client area.
    void placeIfStray(Palette palette);
    bool childShown() const;
    std::array<std::pair<const char*, int*>, 12> storedViewValues();
    void applyDefaultViewKind();
    void saveBarState();
    void restoreBarState();
    QComboBox* makeCombo(int dropDownHeight);
    QPushButton* makeButton(uint32_t id, uint32_t captionString);

    CKDWinApp& m_app;
    // The help commands and keys (a child of the frame).
    HelpCommands* m_helpCommands = nullptr;
    QMdiArea* m_mdiArea = nullptr;

    CIconStatusBar* m_statusBar = nullptr;
    CKDToolBar* m_standardBar = nullptr;
    CKDToolBar* m_controllerBar = nullptr;
    CKDToolBar* m_languageBar = nullptr;
    std::array<CPaletteBar*, PaletteCount> m_palettes{};
    std::map<uint32_t, QWidget*> m_barControls;
    QComboBox* m_languageCombo = nullptr;

    std::vector<QMenu*> m_framePopups;
    std::vector<QMenu*> m_docPopups;
    bool m_documentMenuShown = false;
    QMenu* m_characterSetMenu = nullptr;
    QMenu* m_systemLanguageMenu = nullptr;
    QMenu* m_fontSizeMenu = nullptr;
    std::map<uint32_t, QAction*> m_menuActions;
    std::multimap<uint32_t, QAction*> m_barActions;
    std::map<uint32_t, std::pair<CommandHandler, UpdateHandler>> m_handlers;
    uint32_t m_runningCommand = 0;
    QAction* m_recentActions[4] = {};

    ViewSettings m_view;
    int m_showSymbolEditorPalette = 1;
    int m_disableSizeWarnings = 0;
    int m_showToolTips = 1;
    bool m_showLanguageIndex = false;
    bool m_unicodeFontDeclined = false;
    const void* m_languageComboProject = nullptr;
    int m_lastViewKind = -1;
    bool m_barsPlaced = false;
    bool m_loggerChecked = false;
    QTimer* m_timer = nullptr;
    QPointer<QDialog> m_findDialog;
    std::string m_terminalPaneText, m_driverPaneText, m_sizePaneText;
    bool m_withoutQuestions = false;

    // --- project windows by view kind (ViewOpening.cpp) ----------------------------------
public:
    // One more window on the document of the active window, of the view kind, with a view
    // made by viewClass; its view, or null. Without an active window the command failure
    // is reported; a kind without a view class says so in the status bar.
    CKDView* CreateViewFrame(int32_t viewKind, const ViewFactory* viewClass);
};

// Suspends the tool palettes of the main frame (when there is one) for the life of a
// scope, around a dialog.
class ToolPaletteSuspension {
public:
    explicit ToolPaletteSuspension(CMainFrame* frame) : m_frame(frame)
    {
        if (m_frame)
            m_frame->SuspendToolPalettes();
    }
    ~ToolPaletteSuspension()
    {
        if (m_frame)
            m_frame->ResumeToolPalettes();
    }
    ToolPaletteSuspension(const ToolPaletteSuspension&) = delete;
    ToolPaletteSuspension& operator=(const ToolPaletteSuspension&) = delete;

private:
    CMainFrame* m_frame;
};

} // namespace td
