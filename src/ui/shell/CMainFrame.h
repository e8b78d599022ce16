#pragma once
// The main frame of the designer: a window around the area of the project windows, with
// the application's menus. Its caption is the program's file description, " - " and the
// active document's title. Closing it writes its placement ("ScreenSize", "AppWindow",
// "Maximized" in section "General") and closes every document, asking to save the
// modified ones; project files dropped on it open as documents.

#include "ui/shell/ViewRegistry.h"

#include <QMainWindow>

#include <cstdint>

class QAction;
class QMdiArea;
class QMenu;

namespace td {

class CKDMdiChildWnd;
class CKDView;
class CKDWinApp;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CKDWinApp& app);
    ~CMainFrame() override;

    QMdiArea* GetMdiArea() const { return m_mdiArea; }
    // The active project window, or null.
    CKDMdiChildWnd* GetActiveChildFrame() const;

    // The caption from the file description and the active document's title.
    void UpdateFrameTitle();
    // The menu bar from the current texts.
    void BuildMenus();
    // The command-update pass: the recent-file entries follow the list.
    void UpdateCommandStates();
    // Closes as the close box does, but without any question: modified documents close
    // unsaved (the program is told to end from outside).
    void CloseWithoutQuestions();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void writePlacement();
    void onChildActivated();

    CKDWinApp& m_app;
    QMdiArea* m_mdiArea = nullptr;
    QAction* m_recentActions[4] = {};
    QAction* m_recentSeparator = nullptr;
    bool m_withoutQuestions = false;

    // --- project windows by view kind (ViewOpening.cpp) ----------------------------------
public:
    // One more window on the document of the active window, of the view kind, with a view
    // made by viewClass; its view, or null. Without an active window the command failure
    // is reported; a kind without a view class says so in the status bar.
    CKDView* CreateViewFrame(int32_t viewKind, const ViewFactory* viewClass);
    // Tool palette visibility and the menu rebuild: empty until the palettes and the
    // document menu are built.
    bool IsToolPalettesSuspended() const { return false; }
    void UpdateToolPalettes() {}
    void ShowGraphicBlockPalettes(bool) {}
    void ShowTextBlockPalette(bool) {}
    void ShowDiagramPalette(bool) {}
    void ShowSymbolEditorPalette(bool) {}
    void ShowRectWizardPalette(bool) {}
    void OnRebuildMenus() {}
};

} // namespace td
