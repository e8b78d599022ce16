// The main frame: its view settings, bar state, the document menu by view kind, the status
// panes, the tool palettes, the watermark and the frame commands; each editor opened
// through the shell with its own popup's items, their enabling, check marks and commands.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "core/ObjectSheetSeam.h"
#include "core/ProjectLimitsSeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "objects/text/DTxAnaNumeric.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "support/PlantProject.h"
#include "support/TagbridgeConnections.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/CAlarmEdit.h"
#include "ui/diagram/CViewBlockDiagram.h"
#include "ui/graphic/CViewGraph.h"
#include "ui/project/CDiaRecipeDirectory.h"
#include "ui/project/CViewAlarm.h"
#include "ui/sheets/ObjectSheets.h"
#include "ui/shell/CAboutDlg.h"
#include "ui/shell/CIconStatusBar.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDToolBar.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CPaletteBar.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/LanguageToolMenus.h"
#include "ui/shell/MenuResources.h"
#include "ui/shell/PaletteEditorView.h"
#include "ui/shell/ResourceBitmaps.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/symbol/CSymbolView.h"
#include "ui/text/CViewText.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace td::test {
namespace {

// Runs the main frame inside the started shell and drives it the way the program does, by command
// ids and view kinds. Menus, palettes and item states are brought up to date by explicit calls
// (OnRebuildMenus, UpdateToolPalettes, UpdateCommandStates), so a test makes the matching call
// between a change and its check.
class MainFrameTest : public ShellTest {
protected:
    void TearDown() override
    {
        // The suspension is asked of the class and not of one frame, so a test that stops between
        // a suspend and its resume must not leave it on for the next. This runs before the base's
        // TearDown, while the frame can still be reached.
        while (CMainFrame::IsToolPalettesSuspended() && m_app && Frame())
            Frame()->ResumeToolPalettes();
        ShellTest::TearDown();
    }

    CMainFrame* Frame() { return App().GetMainFrame(); }

    // A document on a project file, its window active and showing the view kind.
    CKDMdiChildWnd* OpenChild(const std::string& name, int viewKind)
    {
        CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile(WriteProject(name).string());
        // A function that returns a value cannot use ASSERT_NE, so the failure is recorded here,
        // null is returned, and the caller's own ASSERT_NE stops the test.
        EXPECT_NE(document, nullptr);
        if (!document)
            return nullptr;
        CKDMdiChildWnd* child = document->GetFrames().front();
        child->SetViewKind(viewKind);
        Frame()->GetMdiArea()->setActiveSubWindow(child);
        // Rebuilds the menus at once, so that the caller finds the popups of the new view kind
        // without waiting for the event loop.
        Frame()->OnRebuildMenus();
        return child;
    }

    // Which of the six editor popups stand in the menu bar, in the menu's order.
    std::vector<int> EditorPopupsShown()
    {
        std::vector<int> shown;
        // The loop relies on the editor popups having consecutive numbers from kGraphicObjectPopup
        // to kDrawPopup; a popup added outside that range would go unseen.
        for (int popup = kGraphicObjectPopup; popup <= kDrawPopup; ++popup) {
            if (Frame()->IsPopupInMenuBar(Frame()->GetDocumentPopup(popup)))
                shown.push_back(popup);
        }
        return shown;
    }

    // The popups of the menu bar by identity, in order.
    std::vector<QMenu*> MenuBarPopups()
    {
        std::vector<QMenu*> popups;
        // Popups are compared as pointers because their titles are not unique: the graphic, text
        // and message editors each show one called "&Object".
        for (QAction* action : Frame()->menuBar()->actions())
            popups.push_back(action->menu());
        return popups;
    }

    bool Visible(CMainFrame::Palette palette) { return Frame()->GetPalette(palette)->isVisible(); }
};

TEST_F(MainFrameTest, ViewSettingsAreReadWithTheirDefaults)
{
    ASSERT_TRUE(Start());
    // The test stores nothing before Start, so these are the values the frame falls back on. An
    // entry stored as an int is compared as 0 or 1, the others through their getters.
    const CMainFrame::ViewSettings& view = Frame()->GetViewSettings();
    EXPECT_EQ(view.showGraphicBlockPalette, 1);
    EXPECT_EQ(view.showTextBlockPalette, 1);
    EXPECT_EQ(view.showAlignPalette, 1);
    EXPECT_EQ(view.showDiagramPalette, 1);
    EXPECT_EQ(view.mdiMaximized, 0);
    EXPECT_EQ(view.showBackgroundBlock, 1);
    EXPECT_EQ(view.showTerminalAround, 1);
    EXPECT_EQ(view.reUseIndex, 1);
    EXPECT_EQ(view.blockListAsDefault, 0);
    EXPECT_EQ(view.useOemFont, 0);
    EXPECT_TRUE(Frame()->GetShowToolTips());
    EXPECT_TRUE(Frame()->GetShowSymbolEditorPalette());
    EXPECT_FALSE(Frame()->GetDisableSizeWarnings());
    // This answer goes with DisableSizeWarnings: off here by default, on in the next test, where
    // the entry is written as 1.
    EXPECT_FALSE(IsMainFrameWithoutQuestions());
}

TEST_F(MainFrameTest, ViewSettingsWrittenOnCloseAreReadAtTheNextStart)
{
    // Both entries have to be in the store before Start, which is when the frame reads them.
    Settings().WriteProfileInt("General", "DisableSizeWarnings", 1);
    Settings().WriteProfileInt("General", "UseOemFont", 1);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(IsMainFrameWithoutQuestions());
    EXPECT_TRUE(IsOemDisplayAsked());
    // A reference to the frame's own settings, not a copy: the values changed through it are the
    // ones that the close writes.
    CMainFrame::ViewSettings& view = Frame()->GetViewSettings();
    view.mdiMaximized = 1;
    view.showBackgroundBlock = 0;
    view.showTextBlockPalette = 0;
    // New windows open on the block diagram, or on the block list once it is chosen.
    EXPECT_EQ(GetDefaultViewKind(), kViewBlockDiagram);
    Frame()->OnCommand(30149); // Use block list
    EXPECT_EQ(GetDefaultViewKind(), kViewBlockList);
    // Closing is what writes the settings; the checks that follow read the store itself, before a
    // new frame exists.
    Frame()->CloseWithoutQuestions();
    for (const char* name : {"ShowToolBar", "ShowToolBarController", "ShowToolBarLanguage", "ShowStatusBar",
                             "ShowAlignPalette", "ShowToolTips", "ShowSymbolEditorPalette", "BarState4"})
        EXPECT_TRUE(Settings().HasValue("General", name)) << name;
    EXPECT_EQ(Settings().GetProfileInt("General", "MDIMaximized", -1), 1);
    EXPECT_EQ(Settings().GetProfileInt("General", "ShowBackgroundBlock", -1), 0);
    EXPECT_EQ(Settings().GetProfileInt("General", "BlockListAsDefault", -1), 1);
    // After Restart a second Start builds a new frame, so the values below can come from nowhere
    // but the store. They include UseOemFont, which the test wrote by hand and the close had to
    // keep.
    Restart();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame()->GetViewSettings().mdiMaximized, 1);
    EXPECT_EQ(Frame()->GetViewSettings().showBackgroundBlock, 0);
    EXPECT_EQ(Frame()->GetViewSettings().showTextBlockPalette, 0);
    EXPECT_EQ(Frame()->GetViewSettings().blockListAsDefault, 1);
    EXPECT_EQ(GetDefaultViewKind(), kViewBlockList);
    EXPECT_EQ(Frame()->GetViewSettings().useOemFont, 1);
}

TEST_F(MainFrameTest, ClosingMaximisedWritesMaximizedAndTheNormalRectangle)
{
    ASSERT_TRUE(Start());
    Frame()->showNormal();
    Frame()->setGeometry(100, 120, 640, 400);
    // The rectangle is read back instead of assumed, since the platform may adjust what
    // setGeometry asked for. It must be taken before showMaximized, because the close is expected
    // to store the normal rectangle and not the maximised one.
    const QRect normal = Frame()->geometry();
    Frame()->showMaximized();
    ASSERT_TRUE(Frame()->isMaximized());
    Frame()->CloseWithoutQuestions();
    EXPECT_EQ(Settings().GetProfileInt("General", "Maximized", 0), 1);
    // The text holds left, top, right and bottom, where right is left plus width. With 100, 120,
    // 640 and 400 kept as set, that is "100,120,740,520". QRect::right() would give one less, so
    // it must not be used here.
    EXPECT_EQ(Settings().GetProfileString("General", "AppWindow"),
              QString("%1,%2,%3,%4")
                  .arg(normal.left())
                  .arg(normal.top())
                  .arg(normal.left() + normal.width())
                  .arg(normal.top() + normal.height())
                  .toStdString());
}

TEST_F(MainFrameTest, StoredBarStateComesBackAndACorruptOneChangesNothing)
{
    ASSERT_TRUE(Start());
    Frame()->OnRebuildMenus();
    Frame()->OnCommand(30177); // Controller toolbar off
    EXPECT_FALSE(Frame()->GetControllerToolBar()->isVisible());
    // The close stores the state of the bars with the controller toolbar hidden; the next Start
    // has to bring exactly that back and leave the standard bar visible.
    Frame()->CloseWithoutQuestions();
    Restart();
    ASSERT_TRUE(Start());
    Frame()->OnRebuildMenus();
    EXPECT_FALSE(Frame()->GetControllerToolBar()->isVisible());
    EXPECT_TRUE(Frame()->GetStandardToolBar()->isVisible());
    Restart();

    // Replaces the stored state between Restart and Start, so that this Start is the first to read
    // it. The controller toolbar was hidden in the state before; finding it visible below shows
    // that the frame stands on its default layout and takes over no part of the bad entry.
    Settings().WriteProfileString("General", "BarState4", "bm90IGEgYmFyIHN0YXRl");
    ASSERT_TRUE(Start());
    Frame()->OnRebuildMenus();
    EXPECT_TRUE(Frame()->GetControllerToolBar()->isVisible());
    EXPECT_TRUE(Frame()->GetStandardToolBar()->isVisible());
    EXPECT_TRUE(Frame()->GetLanguageToolBar()->isVisible());
    EXPECT_EQ(Frame()->toolBarArea(Frame()->GetStandardToolBar()), Qt::TopToolBarArea);
    // No document is open, so no tool palette may show, whatever the stored state says about it.
    for (int palette = 0; palette < CMainFrame::PaletteCount; ++palette)
        EXPECT_FALSE(Visible(CMainFrame::Palette(palette))) << palette;
}

TEST_F(MainFrameTest, EditorPopupsFollowTheActiveViewKind)
{
    struct Case {
        int viewKind;
        std::vector<int> popups;
    };
    // Taken in order, the kinds make each step remove the popups of the one before as well as add
    // its own. Kind 7 has two popups and kind 0, which comes last, has none.
    const Case cases[] = {
        {3, {kMessageObjectPopup}},
        {6, {kTextObjectPopup}},
        {7, {kGraphicObjectPopup, kLayoutPopup}},
        {13, {kBlockManagerPopup}},
        {15, {kDrawPopup}},
        {0, {}},
    };
    ASSERT_TRUE(Start());
    CKDMdiChildWnd* child = OpenChild("plant.hna", 0);
    ASSERT_NE(child, nullptr);
    const std::vector<QMenu*> document = MenuBarPopups();
    // A maximised child window puts its own controls into the menu bar, so the whole table is run
    // again in that state: File has to stay first and Help last.
    for (bool maximised : {false, true}) {
        if (maximised)
            child->showMaximized();
        for (const Case& c : cases) {
            child->SetViewKind(c.viewKind);
            Frame()->OnRebuildMenus();
            EXPECT_EQ(EditorPopupsShown(), c.popups) << c.viewKind << (maximised ? " maximised" : "");
            EXPECT_EQ(Frame()->GetLastViewKind(), c.viewKind);
            EXPECT_EQ(MenuBarPopups().front(), Frame()->GetDocumentPopup(kFilePopup));
            EXPECT_EQ(MenuBarPopups().back(), Frame()->GetDocumentPopup(kHelpPopup));
        }
    }
    // Put back in their own places: all six between Setup and Transfer.
    child->SetViewKind(7);
    Frame()->OnRebuildMenus();
    const std::vector<QMenu*> shown = MenuBarPopups();
    // Eight popups belong to each document and kind 7 adds two. File, Edit, View, Functions and
    // Setup take places 0 to 4, which puts the editor's popups at 5 and 6 and Transfer at 7.
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[5], Frame()->GetDocumentPopup(kGraphicObjectPopup));
    EXPECT_EQ(shown[6], Frame()->GetDocumentPopup(kLayoutPopup));
    EXPECT_EQ(shown[7], Frame()->GetDocumentPopup(kTransferPopup));
    EXPECT_EQ(Frame()->GetDocumentPopup(kGraphicObjectPopup)->title(), "&Object");
}

TEST_F(MainFrameTest, WithoutAChildFrameTheFrameMenuShowsAndTheLastKindStays)
{
    ASSERT_TRUE(Start());
    CKDMdiChildWnd* child = OpenChild("plant.hna", 6);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(Frame()->GetLastViewKind(), 6);
    App().GetDocTemplate()->CloseAllDocuments(false);
    // Closed windows are deleted later by the event loop, which does not run here. Delivering
    // those deletes first lets the rebuild find no child window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Frame()->OnRebuildMenus();
    // With no window to ask, the frame keeps the kind of the last one, 6, instead of falling back
    // to 0.
    EXPECT_EQ(Frame()->GetLastViewKind(), 6);
    const std::vector<QMenu*> popups = MenuBarPopups();
    // Four popups are the frame's own menu; the document menu has at least eight. The two items
    // looked up next belong to one menu each and confirm which one is shown.
    ASSERT_EQ(popups.size(), 4u);
    EXPECT_NE(Frame()->FindMenuAction(30168), nullptr); // Settings/Menu language
    EXPECT_EQ(Frame()->FindMenuAction(30020), nullptr); // View/Block list belongs to documents
}

TEST_F(MainFrameTest, EditionItemsAndTheDataLoggerLeaveTheMenu)
{
    struct Case {
        const char* opcObject;
        const char* logger;
        bool loggerShown;
    };
    // The last two cases differ only in the logger entry, so that entry decides between them; the
    // empty entry of the first case hides the item. The entries are written before each Start, and
    // the Restart at the end of the round lets the next one be read.
    for (const Case& c : {Case{"No", "", false}, Case{"Yes", "Yes", true}, Case{"Yes", "No", false}}) {
        Settings().WriteProfileString("General", "OPCObject", c.opcObject);
        Settings().WriteProfileString("General", "T30HistoricalLogger", c.logger);
        ASSERT_TRUE(Start());
        OpenChild("plant.hna", 7);
        EXPECT_EQ(Frame()->FindMenuAction(30289) != nullptr, c.loggerShown) << c.logger;
        // This edition has no OBC object, no MELSEC naming and no data buffer, disk or modem
        // settings, whatever "OPCObject" says.
        for (uint32_t id : {30086u, 30164u, 30059u, 30073u, 30155u})
            EXPECT_EQ(Frame()->FindMenuAction(id), nullptr) << id;
        EXPECT_NE(Frame()->FindMenuAction(30150), nullptr);
        EXPECT_EQ(Frame()->FindMenuAction(57664)->text(), "About TAVIRO PROG");
        Restart();
    }
}

TEST_F(MainFrameTest, TwoLanguageTablesDisableCountrySettings)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenChild("plant.hna", 0), nullptr);
    DProject* project = GetCurrentProject();
    QMenu* setup = Frame()->GetDocumentPopup(kSetupPopup);
    // The item is found by its place, third in the Setup popup, separators counted. An item
    // inserted before it would make this and the language test below look at another one.
    QAction* country = setup->actions().at(2);
    ASSERT_NE(country->menu(), nullptr);

    Frame()->RebuildMultiLanguageMenu();
    EXPECT_TRUE(country->isEnabled());
    // Without languages the submenu holds just its two fixed entries, and the item can be used.
    ASSERT_EQ(country->menu()->actions().size(), 2);
    EXPECT_EQ(country->menu()->actions()[0]->text(), "Character set");
    EXPECT_EQ(country->menu()->actions()[1]->text(), "System language");

    // AddLanguage answers the index of the new text table, so the two calls give 0 and 1, and the
    // project then has the two tables that disable the item.
    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(project->AddLanguage(nullptr, "Deutsch"), 1);
    ASSERT_GE(project->GetTextTableCount(), 2);
    RebuildMultiLanguageMenu(); // as the languages ask for it
    EXPECT_FALSE(country->isEnabled());
}

TEST_F(MainFrameTest, MenuLanguageSwitchRelabelsBarsAndMenus)
{
    // The temporary stream closes at the end of the statement, so the language file is complete
    // before Start. Its numbered strings come back in the checks below: 898 as the palette's
    // title, 21328 as the toolbar's, 637 on the button, 628 as the Object popup's title and 623 in
    // the Help item.
    std::ofstream(m_programFolder / "langdeu.lng")
        << "[Version]\nFileVersion=3.1.7.2\n[Strings]\n523=Deutsch\n623=Info\n628=&Objekt\n898=Grafik\n"
           "21328=Standard-Leiste\n637=Bibliothek\n";
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenChild("plant.hna", 7), nullptr);
    QMenu* oldObject = Frame()->GetDocumentPopup(kGraphicObjectPopup);
    // The answer has to be arranged before the command: the command runs the language dialog
    // modally and does not return until it is closed. Row 1 picks the second language in the list.
    WhenModal([](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>();
        list->setCurrentRow(1);
        static_cast<QDialog*>(dialog)->accept();
    });
    Frame()->OnCommand(30168);
    // No event loop runs between the command and the checks, so the pending deletes and then the
    // frame's queued calls are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(Frame(), QEvent::MetaCall);
    EXPECT_EQ(Frame()->GetPalette(CMainFrame::GraphicPalette)->windowTitle(), "Grafik");
    EXPECT_EQ(Frame()->GetStandardToolBar()->windowTitle(), "Standard-Leiste");
    EXPECT_EQ(static_cast<QPushButton*>(Frame()->GetBarControl(30150))->text(), "Bibliothek");
    // The menus are built anew and not relabelled. A QMenu or QAction pointer taken before a
    // language switch must not be used after it; the old one is just compared here, never
    // followed.
    EXPECT_NE(Frame()->GetDocumentPopup(kGraphicObjectPopup), oldObject);
    Frame()->OnRebuildMenus();
    EXPECT_EQ(Frame()->GetDocumentPopup(kGraphicObjectPopup)->title(), "&Objekt");
    EXPECT_EQ(Frame()->FindMenuAction(57664)->text(), "Info TAVIRO PROG");
    EXPECT_EQ(EditorPopupsShown(), (std::vector<int>{kGraphicObjectPopup, kLayoutPopup}));
}

TEST_F(MainFrameTest, StatusPanesShowTheProjectAndAreSetOnlyWhenTheyChange)
{
    ASSERT_TRUE(Start());
    CIconStatusBar* bar = Frame()->GetStatusBar();
    Frame()->UpdateCommandStates();
    // Without a document the model and size panes are empty.
    EXPECT_EQ(bar->GetPaneText(30190), "");
    EXPECT_EQ(bar->GetPaneText(30188), "");
    ASSERT_NE(OpenChild("plant.hna", 0), nullptr);
    DProject* project = GetCurrentProject();
    Frame()->UpdateCommandStates();
    std::string model, driver;
    ASSERT_TRUE(project->GetDriverDescription(&model, &driver, 1));
    EXPECT_EQ(bar->GetPaneText(30190).toStdString(), model);
    EXPECT_EQ(bar->GetPaneText(30191).toStdString(), driver);
    EXPECT_EQ(bar->GetTipText(30191).toStdString(), driver);
    // The expected text comes from the same formatter the next test checks with fixed numbers, fed
    // with the project's size and the terminal's memory.
    EXPECT_EQ(bar->GetPaneText(30188).toStdString(),
              FormatSizePane(project->GetSize(), project->GetTerminal()->GetProjectMemorySize()));
    EXPECT_EQ(bar->GetTipText(30188), bar->GetPaneText(30188));
    // The pane has to grow with its text; the width is measured in the bar's own font.
    EXPECT_GE(bar->GetPaneWidth(30190), QFontMetrics(bar->font()).horizontalAdvance(bar->GetPaneText(30190)));
    EXPECT_FALSE(bar->IsPaneEnabled(CIconStatusBar::kTagServerPane));

    // An unchanged text is not set again.
    bar->SetPaneText(30190, "overwritten");
    Frame()->UpdateCommandStates();
    EXPECT_EQ(bar->GetPaneText(30190), "overwritten");
}

TEST_F(MainFrameTest, SizePaneRoundsTheProjectUpOnlyPastHalfAKilobyte)
{
    struct Case {
        int32_t project;
        int32_t memory;
        const char* text;
    };
    // The project is rounded and the memory cut. 512 bytes give 0 and 513 give 1; 1536 is one
    // kilobyte and exactly a half, so it stays 1, and 1537 becomes 2. Memory of 2047 bytes still
    // counts as 1, 1023 as 0 and 4095 as 3.
    const Case cases[] = {
        {512, 2047, "Size: 0/1 kB "},     {513, 2048, "Size: 1/2 kB "},
        {1024 + 512, 1023, "Size: 1/0 kB "}, {1024 + 513, 4095, "Size: 2/3 kB "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSizePane(c.project, c.memory), c.text) << c.project;
}

TEST_F(MainFrameTest, TagServerIconFollowsTheConnectionAndADisabledPaneStaysEmpty)
{
    ASSERT_TRUE(Start());
    CIconStatusBar* bar = Frame()->GetStatusBar();
    // Draws the pane into an image of the test's own, so that two states can be compared pixel by
    // pixel without a screen. The painter is ended before the image is returned, as it must not be
    // active on an image that is handed on.
    auto drawn = [bar] {
        QImage image(24, 16, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        bar->DrawItem(painter, image.rect());
        painter.end();
        return image;
    };
    // Same size, format and fill as the image in drawn, so a difference can only come from what
    // DrawItem painted.
    QImage blank(24, 16, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    bar->EnablePane(CIconStatusBar::kTagServerPane, false);
    EXPECT_EQ(drawn(), blank);
    bar->EnablePane(CIconStatusBar::kTagServerPane, true);
    const QImage offline = drawn();
    EXPECT_NE(offline, blank);
    // The state is set through the frame and read from the bar, so this also checks that the frame
    // passes it on, and the icon must then look different.
    Frame()->SetTagbridgeOnline(true);
    EXPECT_TRUE(bar->IsConnected());
    EXPECT_NE(drawn(), offline);
}

TEST_F(MainFrameTest, TimerPollsEveryProjectsControllersAndRestoresTheCurrentProject)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenChild("one.hna", 0), nullptr);
    // Opening a document makes its project the current one, so the two projects are picked up one
    // after the other; the second is current when the timer runs.
    DProject* first = GetCurrentProject();
    ASSERT_NE(OpenChild("two.hna", 0), nullptr);
    DProject* second = GetCurrentProject();
    TagbridgeConnections connections;
    std::vector<FakeTagbridgeServer*> servers;
    for (DProject* project : {first, second})
        for (FakeTagbridgeServer* server : connections.ConnectAll(*project))
            servers.push_back(server);
    for (FakeTagbridgeServer* server : servers)
        server->status = kTagbridgeAcknowledge;
    Frame()->OnTimer();
    // Each server was polled once: it was told to acknowledge once.
    for (const FakeTagbridgeServer* server : servers)
        EXPECT_EQ(server->calls, std::vector<std::string>{"Acknowledge"});
    // The poll reached the first project's controllers too, yet the project that was current
    // before must be current afterwards, or the user's next command would go to the wrong one.
    EXPECT_EQ(GetCurrentProject(), second);
}

TEST_F(MainFrameTest, NestedSuspensionsNeedAsManyResumes)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenChild("plant.hna", 13), nullptr);
    Frame()->UpdateToolPalettes();
    EXPECT_TRUE(Visible(CMainFrame::BlockPalette));
    // Suspensions are counted: the two calls raise the count to 2, the first resume lowers it to 1
    // and the palette stays hidden, the second brings it to 0 and shows the palette again.
    Frame()->SuspendToolPalettes();
    Frame()->SuspendToolPalettes();
    EXPECT_FALSE(Visible(CMainFrame::BlockPalette));
    Frame()->ResumeToolPalettes();
    EXPECT_TRUE(CMainFrame::IsToolPalettesSuspended());
    EXPECT_FALSE(Visible(CMainFrame::BlockPalette));
    Frame()->ResumeToolPalettes();
    EXPECT_FALSE(CMainFrame::IsToolPalettesSuspended());
    EXPECT_TRUE(Visible(CMainFrame::BlockPalette));
    // An unmatched resume is ignored.
    Frame()->ResumeToolPalettes();
    EXPECT_FALSE(CMainFrame::IsToolPalettesSuspended());
}

TEST_F(MainFrameTest, ResumeWithoutAChildFrameShowsNothing)
{
    ASSERT_TRUE(Start());
    Frame()->SuspendToolPalettes();
    // The resume ends the suspension, but which palettes to show depends on the active child
    // window, and there is none.
    Frame()->ResumeToolPalettes();
    for (int palette = 0; palette < CMainFrame::PaletteCount; ++palette)
        EXPECT_FALSE(Visible(CMainFrame::Palette(palette))) << palette;
}

TEST_F(MainFrameTest, PalettesFollowTheViewKindTheirSettingAndAMinimisedChild)
{
    ASSERT_TRUE(Start());
    CKDMdiChildWnd* child = OpenChild("plant.hna", 7);
    ASSERT_NE(child, nullptr);
    Frame()->UpdateToolPalettes();
    EXPECT_TRUE(Visible(CMainFrame::GraphicPalette));
    EXPECT_TRUE(Visible(CMainFrame::AlignPalette));
    EXPECT_FALSE(Visible(CMainFrame::TextPalette));
    // The font list holds the sizes the terminal accepts.
    auto* fonts = static_cast<QComboBox*>(Frame()->GetBarControl(20014));
    EXPECT_GT(fonts->count(), 0);

    child->showMinimized();
    // A request to show the palette is not enough while the active child is minimised; after
    // showNormal the same call brings it up.
    Frame()->ShowGraphicBlockPalettes(true);
    EXPECT_FALSE(Visible(CMainFrame::GraphicPalette));
    child->showNormal();
    Frame()->ShowGraphicBlockPalettes(true);
    EXPECT_TRUE(Visible(CMainFrame::GraphicPalette));

    // A new view kind does not move the palettes by itself; they change at the next
    // UpdateToolPalettes.
    child->SetViewKind(6);
    Frame()->UpdateToolPalettes();
    EXPECT_FALSE(Visible(CMainFrame::GraphicPalette));
    EXPECT_TRUE(Visible(CMainFrame::TextPalette));
    // The setting outranks the request. The palette is hidden first, so that the call with true
    // has something to refuse.
    Frame()->GetViewSettings().showTextBlockPalette = 0;
    Frame()->ShowTextBlockPalette(false);
    Frame()->ShowTextBlockPalette(true);
    EXPECT_FALSE(Visible(CMainFrame::TextPalette));
}

// The alarm line edit shows the text block palette while the alarm view is the active
// window and hides it otherwise, after each thing the user does in it.
TEST_F(MainFrameTest, TheAlarmEditShowsTheTextPaletteOnlyInTheAlarmView)
{
    ASSERT_TRUE(Start());
    CKDMdiChildWnd* child = OpenChild("plant.hna", kViewAlarms);
    ASSERT_NE(child, nullptr);
    // The edit has no parent and stands outside the alarm view, so whether the palette shows is
    // decided by the kind of the active child window and not by where the edit lives. LoadAlarm
    // alone already triggers the decision.
    CAlarmEdit edit;
    edit.LoadAlarm(DAlarm());
    EXPECT_TRUE(Visible(CMainFrame::TextPalette));
    // Another kind of window, the palettes not yet updated by the frame.
    child->SetViewKind(7);
    // Makes sure the palette is still up after the change of kind, so that its disappearing below
    // is the work of SelectAll.
    ASSERT_TRUE(Visible(CMainFrame::TextPalette));
    edit.SelectAll();
    EXPECT_FALSE(Visible(CMainFrame::TextPalette));
    child->SetViewKind(kViewAlarms);
    QTest::keyClick(&edit, Qt::Key_End);
    EXPECT_TRUE(Visible(CMainFrame::TextPalette));
}

TEST_F(MainFrameTest, LineStyleIsOfferedOnTwoColourDisplaysOnly)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenChild("plant.hna", 7), nullptr);
    TDisplay* display = GetCurrentTerminal()->GetDisplay();
    ASSERT_NE(display, nullptr);
    Frame()->ShowGraphicBlockPalettes(true);
    // The control is usable with fewer than three colours. The expectation is worked out from the
    // display of the project's terminal, so it holds for either sort of model.
    EXPECT_EQ(Frame()->GetBarControl(20012)->isEnabled(), display->GetColorCount() < 3);
    // A count of 0 would satisfy "fewer than three" without describing a real display, so it is
    // ruled out.
    ASSERT_NE(display->GetColorCount(), 0);
}

TEST_F(MainFrameTest, SetColumnsWrapsAfterEveryNthButton)
{
    // The bar works without a frame. The callback makes one action per id and gives it the owner
    // it is handed, so the test has nothing to delete.
    CPaletteBar palette;
    palette.SetButtons({1, 2, 3, 4, 5, 6, 7, 8}, [](uint32_t id, QObject* owner) {
        auto* action = new QAction(QString::number(id), owner);
        return action;
    });
    palette.SetColumns(3);
    std::vector<int> wrapped;
    for (int slot = 0; slot < palette.GetSlotCount(); ++slot) {
        if (palette.IsWrapped(slot))
            wrapped.push_back(slot + 1);
    }
    // Slots count from 0 and the list from 1. With eight buttons in three columns a row ends after
    // the third and the sixth; the last row, with two buttons, does not wrap.
    EXPECT_EQ(wrapped, (std::vector<int>{3, 6}));
    // A cell is (slot % columns, slot / columns): slot 3 opens the second row at (0, 1), and slot
    // 7 is the second button of the third row at (1, 2).
    EXPECT_EQ(palette.GetSlotCell(3), QPoint(0, 1));
    EXPECT_EQ(palette.GetSlotCell(7), QPoint(1, 2));
    palette.SetColumns(1);
    for (int slot = 0; slot < palette.GetSlotCount(); ++slot) {
        // With one column each slot ends its row, the last one included, and the slot number is
        // the row.
        EXPECT_TRUE(palette.IsWrapped(slot));
        EXPECT_EQ(palette.GetSlotCell(slot), QPoint(0, slot));
    }
}

TEST_F(MainFrameTest, LoadBitmapOfAMissingResourceKeepsTheBarsImages)
{
    CKDToolBar bar;
    // The 0 stands for a separator and takes no image. That is why 57601, the third entry, has
    // image 1 and not 2 below.
    bar.SetButtons({57600, 0, 57601}, [](uint32_t id, QObject* owner) { return new QAction(QString::number(id), owner); });
    ASSERT_TRUE(bar.LoadBitmap(31));
    // A load that fails has to leave the bar as it was, so the new bitmap must be found before the
    // old one is given up: the id stays 31 and the buttons keep their icons and image numbers.
    EXPECT_FALSE(bar.LoadBitmap(4711));
    EXPECT_EQ(bar.GetBitmapId(), 31u);
    EXPECT_FALSE(bar.GetButton(57601)->icon().isNull());
    EXPECT_EQ(bar.GetButtonImage(57601), 1);
}

TEST_F(MainFrameTest, WatermarkShowsBetaVersionsAndTheInternalEdition)
{
    EXPECT_EQ(GetWatermarkText("Version 3.1.7.2", false), "");
    EXPECT_EQ(GetWatermarkText("Version 3.2 Beta 1", false), "Version 3.2 Beta 1");
    // A small "beta" without a number shows nothing, while "Beta 1" above shows the whole version
    // text.
    EXPECT_EQ(GetWatermarkText("Version 3.2 beta", false), "");
    // The internal edition shows its fixed sentence in place of the version, even for a version
    // that would otherwise show nothing.
    EXPECT_EQ(GetWatermarkText("Version 3.1.7.2", true), "For internal use only");
}

TEST_F(MainFrameTest, DriverDownloadNeedsNoProjectOpenAndItsRegisteredDialog)
{
    ASSERT_TRUE(Start());
    // Without its dialog the command says so.
    RegisterDialog("CDiaDriverDownloadWEB", {});
    Frame()->OnCommand(30165);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0),
              "File > Update terminal drivers > from Internet cannot be opened: its dialog is not available");

    int runs = 0;
    RegisterDialog("CDiaDriverDownloadWEB", [&runs](QWidget* parent, const std::string&) {
        ++runs;
        auto dialog = std::make_unique<QDialog>(parent);
        // The command runs the dialog modally. The zero timer rejects it as soon as its event loop
        // starts, so OnCommand returns; tied to the dialog, the timer does nothing once the dialog
        // is gone.
        QTimer::singleShot(0, dialog.get(), &QDialog::reject);
        return dialog;
    });
    Frame()->OnCommand(30165);
    EXPECT_EQ(runs, 1);

    ASSERT_NE(OpenChild("plant.hna", 0), nullptr);
    // With a project open both download commands stop before their dialog is made: the count stays
    // at 1 and each command leaves one message.
    Frame()->OnCommand(30165);
    Frame()->OnCommand(30166);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>(2, "Please close all open projects before downloading drivers")));
    // The factory holds a reference to the local counter and the registry outlives the test, so it
    // has to be taken out before the counter is gone.
    RegisterDialog("CDiaDriverDownloadWEB", {});
}

// Whatever the chosen file holds, the dialog opens on it: each of its lines is a row, and a
// row that cannot be installed says so when it is chosen. Without the mend one line that
// gave no version refused the whole file.
TEST_F(MainFrameTest, FromDiskOpensTheDialogOnTheChosenListFile)
{
    ASSERT_TRUE(Start());
    std::vector<std::string> opened;
    RegisterDialog("CDiaDriverDownloadWEB", [&opened](QWidget* parent, const std::string& file) {
        opened.push_back(file);
        auto dialog = std::make_unique<QDialog>(parent);
        QTimer::singleShot(0, dialog.get(), &QDialog::reject);
        return dialog;
    });
    const auto file = m_temp / "td-hand-written-list.kdd";
    // Binary mode writes the line ends as given. The first line is complete; the second starts
    // with an empty field.
    std::ofstream(file, std::ios::binary) << "Pump\tPump driver\t2.1\tPump.cab\r\n\tno name\t1.0.0\tX.cab\r\n";
    QTimer poll;
    poll.setInterval(5);
    // The file dialog runs modally inside OnCommand, so nothing after that call could answer it.
    // This timer fires in the dialog's own event loop every 5 ms until the file dialog is the
    // active modal window.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(QString::fromStdString(file.string()));
            // accept is protected in QFileDialog and public in QDialog; the cast reaches it, and
            // as it is virtual the file dialog's own version runs.
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    poll.start();
    Frame()->OnCommand(30166);
    poll.stop();
    // The chosen path has to arrive at the dialog's factory unchanged, and just once.
    EXPECT_EQ(opened, std::vector<std::string>{file.string()});
    EXPECT_TRUE(Messages().empty());
    RegisterDialog("CDiaDriverDownloadWEB", {});
}

TEST_F(MainFrameTest, DefaultControllerCommandsFollowTheProject)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenChild("plant.hna", 0), nullptr);
    // Enabling and check marks are set here; without this call the items would not yet reflect the
    // project just opened.
    Frame()->UpdateCommandStates();
    QAction* first = Frame()->FindMenuAction(30175);
    QAction* second = Frame()->FindMenuAction(30176);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(first->isChecked());
    // The project has no second controller.
    EXPECT_FALSE(second->isEnabled());
    EXPECT_FALSE(second->isChecked());
    // The project's first window, the block list, prints.
    EXPECT_TRUE(Frame()->FindMenuAction(57607)->isEnabled());
}

// The list and tool commands have their accelerators, and Ctrl+K opens the function keys.
TEST_F(MainFrameTest, ListAndToolCommandsHaveTheirShortcuts)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenChild("plant.hna", 0), nullptr);
    const std::pair<uint32_t, const char*> shortcuts[] = {
        {30255, "Ctrl+F"}, {30020, "Ctrl+B"}, {30013, "Ctrl+K"}, {30014, "Ctrl+E"},
        {30016, "Ctrl+T"}, {30055, "Ctrl+Y"}, {30107, "Ctrl+M"}, {57607, "Ctrl+P"}};
    // A missing item stops the test, since the shortcut is read through the pointer on the next
    // line.
    for (const auto& [id, keys] : shortcuts) {
        QAction* action = Frame()->FindMenuAction(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_EQ(action->shortcut(), QKeySequence(keys)) << id;
    }
    Frame()->show();
    Frame()->activateWindow();
    // Qt matches a shortcut against the active window, so the key would be lost if it were sent
    // before the frame is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    Frame()->UpdateCommandStates();
    ASSERT_NE(Frame()->GetActiveChildFrame(), nullptr);
    QTest::keyClick(Frame()->GetActiveChildFrame(), Qt::Key_K, Qt::ControlModifier);
    // The document was opened with view kind 0; kind 1 shows that Ctrl+K reached command 30013 and
    // switched the window.
    EXPECT_EQ(Frame()->GetActiveChildFrame()->GetViewKind(), 1);
}

// The popups of a menu resource with plain actions of the items' texts and command ids.
std::vector<QMenu*> LoadMenus(int resource, QWidget& parent)
{
    // A menu text may carry its shortcut after a tab; the part before it is the item's text. The
    // actions belong to the parent widget and go with it, and each keeps its command id as data.
    return LoadMenuResource(resource, &parent, [&parent](uint32_t id, const QString& text) {
        auto* action = new QAction(text.section('\t', 0, 0), &parent);
        action->setData(id);
        return action;
    });
}

// Each item of a menu has a letter of its own, so that Alt and the letter runs it: File's
// Export and Exit shared "x", and Alt+F, X chose Export; the Object menu's Group and
// Message, Pointer and TCP/IP command prompt, Library and Rectangle shared theirs. The two
// pairs left are the letters the commands' descriptions give both items.
TEST_F(MainFrameTest, MenuItemsHaveAccessLettersOfTheirOwn)
{
    QWidget parent;
    const auto accessLetter = [](const QString& text) {
        // Finds the letter after the first single ampersand, in lower case. A doubled one is a
        // literal "&" and is skipped as a pair, so "A && &B" gives "b". The bound leaves a
        // trailing ampersand without a letter, and a text without any gives a null character.
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == '&' && text[i + 1] != '&')
                return text[i + 1].toLower();
            if (text[i] == '&')
                ++i;
        }
        return QChar();
    };
    std::set<std::string> clashes;
    // A std::function, because the lambda calls itself for submenus and needs a name it can
    // capture by reference.
    const std::function<void(const QMenu&, const QString&)> collect = [&](const QMenu& menu, const QString& where) {
        // One map per menu: letters compete within the menu that is open, so a submenu may use its
        // parent's letters again.
        std::map<QChar, QString> seen;
        for (QAction* action : menu.actions()) {
            const QString text = action->menu() ? action->menu()->title() : action->text();
            // An item with a submenu shows the submenu's title, so that is where its letter is
            // taken from.
            const QChar letter = accessLetter(text);
            // emplace keeps the first item when the letter is taken, so seen[letter] still names
            // it in the report, for instance "&Line / Fi&ll" for the letter "l".
            if (!letter.isNull() && !seen.emplace(letter, text).second)
                clashes.insert((where + ": " + seen[letter] + " / " + text).toStdString());
            if (action->menu())
                collect(*action->menu(), where + "|" + action->menu()->title());
        }
    };
    for (int resource : {kFrameMenu, kDocumentMenu, kBlockDiagramMenu}) {
        for (QMenu* menu : LoadMenus(resource, parent))
            collect(*menu, menu->title());
    }
    // The whole set is compared, so a new clash fails, and so does one of these two when its
    // letters change.
    EXPECT_EQ(clashes, (std::set<std::string>{"&Draw: &Line / Fi&ll", "F&unctions: &LED... / Data &logger..."}));
}

// The menu texts the commands' descriptions give, with their letters: Data exchange,
// Document header, Settings, Time channels, Peripherals and Show language index had others.
TEST_F(MainFrameTest, MenuTextsHaveTheirGivenAccessLetters)
{
    QWidget parent;
    const std::vector<QMenu*> frame = LoadMenus(kFrameMenu, parent);
    const std::vector<QMenu*> document = LoadMenus(kDocumentMenu, parent);
    EXPECT_EQ(frame[2]->title(), "Settin&gs");
    // This item is looked up in the frame's own menu, the one shown without a document; the table
    // below goes through the document's menu.
    EXPECT_EQ(FindMenuItem(*frame[2], 30069)->text(), "&Graphic editor...");
    struct Case {
        int popup;
        uint32_t id;
        const char* text;
    };
    const Case cases[] = {
        {kFunctionsPopup, 30174, "Data e&xchange..."},
        {kFunctionsPopup, 30016, "Time &channels..."},
        {kFunctionsPopup, 30013, "&Function keys..."},
        {kFunctionsPopup, 30014, "&LED..."},
        {kFunctionsPopup, 30078, "Alarm &groups..."},
        {kFunctionsPopup, 30079, "&Passwords..."},
        {kFunctionsPopup, 30289, "Data &logger..."},
        {kFilePopup, 30060, "&Document header..."},
        {kFilePopup, 30058, "Project s&ettings..."},
        {kFilePopup, 30064, "Project &test"},
        {kFilePopup, 30164, "&MELSEC I/O naming..."},
        {kFilePopup, 57609, "Print pre&view"},
        {kSetupPopup, 30161, "Perip&herals..."},
        {kSetupPopup, 30173, "&Recipe settings..."},
        {kSetupPopup, 30059, "Data&buffer setting..."},
        {kViewPopup, 30196, "Show &language index"},
        {kViewPopup, 30107, "Bl&ock manager"},
        {kViewPopup, 30055, "&Symbol manager..."},
        {kViewPopup, 30121, "&I/O cross reference..."},
        {kViewPopup, 30157, "&Name list..."},
        {kEditPopup, 30122, "&I/O change..."},
        {kEditPopup, 30184, "&JDTP station change..."},
        {kEditPopup, 30151, "Select &all"},
        {kGraphicObjectPopup, 30150, "Lib&rary"},
        {kLayoutPopup, 30072, "Grid &settings..."},
        {kTransferPopup, 30054, "&Comm settings..."},
    };
    for (const Case& c : cases) {
        // The popup constants serve as indexes into the loaded document menu, so their order has
        // to match the order of the popups in the resource.
        QAction* item = FindMenuItem(*document[size_t(c.popup)], c.id);
        ASSERT_NE(item, nullptr) << c.id;
        // The raw text is compared, ampersand included, because the place of the letter is what is
        // being checked.
        EXPECT_EQ(item->text(), c.text) << c.id;
    }
    EXPECT_EQ(document[kFunctionsPopup]->title(), "F&unctions");
}

// An editor view as the palettes see it: it records the palette choices it gets and says
// whether enough objects are selected for the align palette.
class PaletteTestView : public QWidget, public PaletteEditorView, public SearchableView {
public:
    void OnPaletteCommand(uint32_t controlId, int value, const std::string& text) override
    {
        commands.push_back({controlId, value, text});
    }
    // Makes the view one that Find can work on; the Find test relies on this answer to see its
    // menu item become enabled.
    bool CanSearch() const override { return true; }

    struct Command {
        uint32_t id;
        int value;
        std::string text;
        // Lets whole vectors of commands be compared, order included.
        bool operator==(const Command&) const = default;
    };
    std::vector<Command> commands;
};

TEST_F(MainFrameTest, PaletteChoicesGoToTheEditorOfTheirKindOnly)
{
    ASSERT_TRUE(Start());
    CKDMdiChildWnd* child = OpenChild("plant.hna", 6);
    ASSERT_NE(child, nullptr);
    // The view is handed to the child window and not deleted by the test; the pointer is kept to
    // read what arrived.
    auto* view = new PaletteTestView;
    child->SetView(view);
    auto* width = static_cast<QComboBox*>(Frame()->GetBarControl(20013));
    // The width list 20013 belongs to the graphic editor. With kind 6 active the choice must be
    // dropped, although the view itself would accept it; the same command arrives once the kind is
    // 7.
    width->setCurrentIndex(2);
    Frame()->OnCommand(20013);
    EXPECT_TRUE(view->commands.empty());
    child->SetViewKind(7);
    Frame()->OnCommand(20013);
    auto* characters = static_cast<QComboBox*>(Frame()->GetBarControl(20018));
    characters->setCurrentIndex(1);
    // The character list 20018 belongs to the text editor, so this call with kind 7 must be
    // dropped and the one after the switch to kind 6 delivered.
    Frame()->OnCommand(20018);
    child->SetViewKind(6);
    Frame()->OnCommand(20018);
    // The value has a different meaning for each list. For the width it is the list index 2, whose
    // text is "3"; for the character it is the code 33 of "!", although the index chosen was 1.
    EXPECT_EQ(view->commands, (std::vector<PaletteTestView::Command>{{20013, 2, "3"}, {20018, 33, "!"}}));
}

// The align palette came up by itself once two objects were selected, over the graphic
// palette's tools, and the user could not switch it on.
TEST_F(MainFrameTest, AlignPaletteFollowsItsSettingBesideTheGraphicPalette)
{
    ASSERT_TRUE(Start());
    CKDMdiChildWnd* child = OpenChild("plant.hna", 7);
    ASSERT_NE(child, nullptr);
    child->SetView(new PaletteTestView);
    Frame()->UpdateToolPalettes();
    // The test view reports no selection at all, and both palettes show: the align palette depends
    // on its setting and the view kind.
    EXPECT_TRUE(Visible(CMainFrame::GraphicPalette));
    EXPECT_TRUE(Visible(CMainFrame::AlignPalette));
    const QRect graphic = Frame()->GetPalette(CMainFrame::GraphicPalette)->frameGeometry();
    // Both are compared by their frame geometry, title bars included, since those would cover the
    // other palette's tools as well.
    EXPECT_FALSE(Frame()->GetPalette(CMainFrame::AlignPalette)->frameGeometry().intersects(graphic));
    Frame()->GetViewSettings().showAlignPalette = 0;
    Frame()->UpdateToolPalettes();
    EXPECT_FALSE(Visible(CMainFrame::AlignPalette));
}

TEST_F(MainFrameTest, FindShowsOneDialogUntilItsWindowCloses)
{
    ASSERT_TRUE(Start());
    CKDMdiChildWnd* child = OpenChild("plant.hna", 0);
    ASSERT_NE(child, nullptr);
    int made = 0;
    // Unlike the download dialog this one gets no timer to close it: Find leaves its dialog open
    // and returns, so the command can be given again while the dialog stands.
    RegisterDialog("CSearchView", [&made](QWidget* parent, const std::string&) {
        ++made;
        return std::make_unique<QDialog>(parent);
    });
    Frame()->UpdateCommandStates();
    EXPECT_FALSE(Frame()->FindMenuAction(30255)->isEnabled());
    // The item is greyed until the window shows a view that says it can be searched.
    child->SetView(new PaletteTestView);
    Frame()->UpdateCommandStates();
    EXPECT_TRUE(Frame()->FindMenuAction(30255)->isEnabled());
    Frame()->OnCommand(30255);
    Frame()->OnCommand(30255);
    // The second command found the dialog still open and made no other.
    EXPECT_EQ(made, 1);
    QWidget* dialog = nullptr;
    // The frame may own other dialogs that are hidden, so the search takes the visible one.
    for (QDialog* shown : Frame()->findChildren<QDialog*>()) {
        if (shown->isVisible())
            dialog = shown;
    }
    ASSERT_NE(dialog, nullptr);
    dialog->close();
    // The closed dialog goes away with a deferred delete. Once that is delivered, the next Find
    // has to make a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Frame()->OnCommand(30255);
    EXPECT_EQ(made, 2);
    // The factory refers to the local counter made, so it must not stay registered after the test.
    RegisterDialog("CSearchView", {});
}

// The language tool's menus as the frame sees them: it records the commands it gets and
// fills what it is asked to fill.
class TestLanguageToolMenus : public LanguageToolMenus {
public:
    // Puts itself in place of the current tool and remembers that one; the destructor puts it
    // back. Tied to the object's life, this also works when an ASSERT leaves the test early.
    TestLanguageToolMenus() : m_previous(SetLanguageToolMenus(this)) {}
    ~TestLanguageToolMenus() override { SetLanguageToolMenus(m_previous); }

    void UpdateMenus(QMenuBar&) override { ++menuUpdates; }
    // Adds one entry to each menu, so a test can tell the tool's entries from those the frame adds
    // itself.
    bool FillCountryMenus(QMenu& characterSet, QMenu& systemLanguage) override
    {
        characterSet.addAction("Latin 1");
        systemLanguage.addAction("English");
        return true;
    }
    void FillFontSizeMenu(QMenu& fontSize) override { fontSize.addAction("Large"); }
    void OnCommand(uint32_t id) override
    {
        commands.push_back(id);
        // Acts as the real state behind the command: the frame asks IsReuseIndexOn for the check
        // mark, so the answer has to change with the command.
        if (id == 30284)
            reuse = !reuse;
    }
    bool IsReuseIndexOn() const override { return reuse; }
    void FillLanguageCombo(QComboBox& combo) override
    {
        ++comboFills;
        // The second argument is the item's data, the index of the text table. Choosing an entry
        // in the combo leads to SelectLanguage with such an index.
        combo.addItem("English", 0);
        combo.addItem("Deutsch", 1);
    }
    void SelectLanguage(int tableIndex) override { selected.push_back(tableIndex); }

    int menuUpdates = 0;
    int comboFills = 0;
    bool reuse = false;
    std::vector<uint32_t> commands;
    std::vector<int> selected;

private:
    LanguageToolMenus* m_previous;
};

TEST_F(MainFrameTest, LanguageCommandsGoToTheLanguageToolOnMultiLanguageProjects)
{
    ASSERT_TRUE(Start());
    TestLanguageToolMenus tool; // in place of the program's own
    ASSERT_NE(OpenChild("plant.hna", 0), nullptr);
    // Opening the document has already rebuilt the menus, and the tool was asked to update them.
    EXPECT_GT(tool.menuUpdates, 0);
    DProject* project = GetCurrentProject();
    Frame()->UpdateCommandStates();
    // Without languages the command is greyed and the language list is not even filled.
    EXPECT_FALSE(Frame()->FindMenuAction(30196)->isEnabled());
    EXPECT_EQ(tool.comboFills, 0);

    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    // A single language table is enough to make the project a multi-language one.
    ASSERT_TRUE(project->IsMultiLanguageOn());
    Frame()->UpdateCommandStates();
    EXPECT_EQ(tool.comboFills, 1);
    Frame()->UpdateCommandStates();
    // The second update must not fill the list again. FillLanguageCombo just adds entries, and
    // idle updates come often, so the list is filled once and then waits for RefreshLanguageList.
    EXPECT_EQ(tool.comboFills, 1);
    RefreshLanguageList(); // the languages changed: the next update fills the list again
    Frame()->UpdateCommandStates();
    EXPECT_EQ(tool.comboFills, 2);
    auto* combo = static_cast<QComboBox*>(Frame()->GetBarControl(20016));
    combo->setCurrentIndex(1);
    Frame()->OnCommand(20016);
    // Index 1 is "Deutsch" with table 1. The choice arrives through SelectLanguage and not as a
    // command, so 20016 is missing from tool.commands below.
    EXPECT_EQ(tool.selected, std::vector<int>{1});

    Frame()->OnCommand(30284);
    Frame()->UpdateCommandStates();
    // The tool has switched its state on the command, and the frame's item follows it at the next
    // update of the command states.
    EXPECT_TRUE(Frame()->FindMenuAction(30284)->isChecked());
    EXPECT_EQ(Frame()->GetLanguageToolBar()->GetButtonImage(30284), 2);

    Frame()->OnCommand(30196);
    Frame()->UpdateCommandStates();
    // The frame handles 30196 itself: its own flag and the free function IsLanguageIndexShown both
    // change, and the command does not show up among the tool's commands below.
    EXPECT_TRUE(Frame()->GetShowLanguageIndex());
    EXPECT_TRUE(IsLanguageIndexShown());
    EXPECT_EQ(Frame()->GetLanguageToolBar()->GetButtonImage(30196), 7);
    // Reuse index waits while the indexes are shown.
    EXPECT_FALSE(Frame()->FindMenuAction(30284)->isEnabled());
    Frame()->OnCommand(30230);
    // Just these two commands were passed on, in the order given.
    EXPECT_EQ(tool.commands, (std::vector<uint32_t>{30284, 30230}));

    Frame()->RebuildMultiLanguageMenu();
    QMenu* country = Frame()->GetDocumentPopup(kSetupPopup)->actions().at(2)->menu();
    QMenu* system = country->actions().at(1)->menu();
    ASSERT_NE(system, nullptr);
    // One entry is the tool's "English" and the other the "Font size" submenu, which stands after
    // it.
    ASSERT_EQ(system->actions().size(), 2);
    EXPECT_EQ(system->actions()[1]->text(), "Font size");
}

// ---- the editors' own popups ------------------------------------------------------------

constexpr int32_t kMenuTextBlockNo = 40;

// An item of a popup: its menu path below the popup ("&Line/&Single") and its command id.
struct EditorMenuItem {
    std::string path;
    uint32_t id;
    bool operator==(const EditorMenuItem&) const = default;
};

std::ostream& operator<<(std::ostream& out, const EditorMenuItem& item)
{
    // The test framework prints an entry with this when two lists differ, so a failure names the
    // item and its command id.
    return out << item.path << " " << item.id;
}

// The items of the popup and its submenus in menu order, separators left out.
std::vector<EditorMenuItem> EditorMenuItemsOf(const QMenu& popup, const std::string& above = {})
{
    std::vector<EditorMenuItem> items;
    for (QAction* action : popup.actions()) {
        if (action->isSeparator())
            continue;
        const std::string path = above + action->text().toStdString();
        // A submenu is not listed itself; its items are, with its text in front. "&Line" with the
        // item "&Single" gives "&Line/&Single", and deeper levels lengthen the path in the same
        // way.
        if (QMenu* sub = action->menu()) {
            const std::vector<EditorMenuItem> inner = EditorMenuItemsOf(*sub, path + "/");
            items.insert(items.end(), inner.begin(), inner.end());
        } else {
            items.push_back({path, action->data().toUInt()});
        }
    }
    return items;
}

// The same without the mnemonics' ampersands.
std::vector<EditorMenuItem> WithoutMnemonics(std::vector<EditorMenuItem> items)
{
    // Works on its own copy of the list, so the caller's items keep their ampersands.
    for (EditorMenuItem& item : items)
        std::erase(item.path, '&');
    return items;
}

// Adds real editors to the shell: it registers the graphic, text, symbol and alarm views and the
// property sheets, opens a copy of the plant project and runs commands through the items of the
// menu bar. A test opens an editor, lets the menus settle, compares the popup and then triggers
// items of it.
class EditorMenus : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CViewGraph::Register();
        CViewText::Register();
        CSymbolView::Register();
        CViewAlarm::Register();
        RegisterObjectSheets();
    }
    void TearDown() override
    {
        // The registrations outlive the test, so an empty factory takes each view out again before
        // the base's TearDown.
        for (int32_t kind : {kViewGraphicBlockEditor, kViewTextBlockEditor, kViewSymbol, kViewAlarms})
            RegisterViewFactory(kind, {});
        // The other tests run without property sheets.
        for (int32_t type = 0; type < 256; ++type)
            RegisterObjectSheet(type, {});
        ShellTest::TearDown();
    }

    CMainFrame* Frame() { return App().GetMainFrame(); }

    // The plant project opened as a document, with a text block of its own.
    bool OpenPlant()
    {
        if (!Start())
            return false;
        // The tests here wait for active windows, send keys and open popups, which needs a frame
        // that is shown and has room for the editors.
        Frame()->resize(1200, 900);
        Frame()->show();
        // Works on a copy, so that what a test changes does not reach the project that other tests
        // read.
        CKDWinDoc* document = OpenProjectDocument(CopyTestProject("graphic/plant.hna"));
        if (!document)
            return false;
        // Gives the text editor's tests a new block under a number of their own, instead of
        // relying on a text block in the plant project.
        auto* block = dynamic_cast<DTextBlock*>(GetBlockContainer()->CreateBlock(kMenuTextBlockNo, false));
        EXPECT_NE(block, nullptr);
        return block != nullptr;
    }
    // A new symbol of 16 x 16 pixels of the project, opened in the symbol editor; null when
    // it could not be made or opened.
    DSymbol* OpenNewSymbol(const char* name)
    {
        // The local symbol serves as a pattern. What is returned is the symbol AddSymbol gave
        // back, which can be used after the local one is gone.
        DSymbol made;
        made.InitSymbol();
        made.name.SetText(name);
        if (!made.AllocBitmap(16, 16))
            return nullptr;
        DSymbol* symbol = GetSymbolContainer()->AddSymbol(made);
        // Null covers both failures. When it is the editor that could not open, the symbol has
        // already been added to the project.
        return symbol && OpenSymbolEditor(*symbol, false) ? symbol : nullptr;
    }
    // Lets the queued menu rebuild run, then updates the items as the idle time does.
    void Settle()
    {
        // The order matters: the queued rebuild changes which popups stand in the menu bar, so the
        // states have to be set after it.
        QCoreApplication::processEvents();
        Frame()->UpdateCommandStates();
    }
    // The titles of the menu bar's popups, in order.
    std::vector<std::string> MenuBarTitles()
    {
        std::vector<std::string> titles;
        for (QAction* action : Frame()->menuBar()->actions())
            titles.push_back(action->text().toStdString());
        return titles;
    }
    // The editor's popup as the menu bar shows it: the one at the popup's place.
    QMenu* Shown(int popup)
    {
        // Looked up by its number, since several editors have a popup titled "&Object". The check
        // makes sure the popup is really in the bar and not just kept by the frame.
        QMenu* menu = Frame()->GetDocumentPopup(popup);
        EXPECT_TRUE(Frame()->IsPopupInMenuBar(menu)) << popup;
        return menu;
    }
    // Runs the command from the editor's popup as a click on its item does; false when the
    // item is not there or greyed.
    bool RunFromMenu(int popup, uint32_t id)
    {
        QAction* item = FindMenuItem(*Shown(popup), id);
        // Triggering a greyed action does nothing and says nothing, so the state is asked first
        // and reported as false.
        if (!item || !item->isEnabled())
            return false;
        item->trigger();
        // The command may change tools or open views, so check marks and enabling are brought up
        // to date before the caller looks at them.
        Settle();
        return true;
    }
    // The property sheet that opens next is closed with OK.
    void AnswerSheetWithOk()
    {
        // Has to be called before the command that opens the sheet, because that command does not
        // return until the sheet is closed.
        WhenModal([](QWidget* dialog) {
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr) << dialog->windowTitle().toStdString();
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
    }

    static std::vector<std::string> Titles(std::initializer_list<const char*> editorPopups)
    {
        // Five popups stand before the editor's own and three after them, so a popup at the wrong
        // place fails the comparison just as a missing one does.
        std::vector<std::string> titles{"&File", "&Edit", "&View", "F&unctions", "&Setup"};
        titles.insert(titles.end(), editorPopups.begin(), editorPopups.end());
        titles.insert(titles.end(), {"&Transfer", "&Window", "&Help"});
        return titles;
    }
};

TEST_F(EditorMenus, TheGraphicEditorsObjectMenuHoldsEveryToolOfThePalette)
{
    ASSERT_TRUE(OpenPlant());
    ASSERT_TRUE(OpenGraphicBlockEditor(kPlantBlock));
    // The check marks below are compared with the state of this editor, so the test needs the view
    // itself and not merely the open window.
    auto* view = dynamic_cast<CViewGraph*>(GetActiveChildView());
    ASSERT_NE(view, nullptr);
    Settle();
    EXPECT_EQ(MenuBarTitles(), Titles({"&Object", "&Layout"}));
    // The OBC item is an item of other editions only.
    const std::vector<EditorMenuItem> expected{
        {"Move to front", 30100},
        {"Move to background", 30101},
        {"Group", 30104},
        {"Ungroup", 30105},
        {"Library", 30150},
        {"Pointer", 30027},
        {"Block select", 30028},
        {"Create symbol", 30029},
        {"Line/Single", 30030},
        {"Line/Poly line", 30124},
        {"Ellipse/Transparent", 30031},
        {"Ellipse/Filled", 30065},
        {"Rectangle/Transparent", 30032},
        {"Rectangle/Filled", 30066},
        {"3DRectangle/Transparent/Raised", 30082},
        {"3DRectangle/Transparent/Inset", 30076},
        {"3DRectangle/Filled/Raised", 30083},
        {"3DRectangle/Filled/Inset", 30077},
        {"Arc", 30033},
        {"Static symbol", 30034},
        {"Static text", 30035},
        {"Jump", 30057},
        {"Keyfield", 30084},
        {"Touch key", 30085},
        {"Digital.../Text", 30036},
        {"Digital.../Symbol", 30037},
        {"Digital.../Fill", 30038},
        {"Analog.../Numeric", 30039},
        {"Analog.../Bar", 30040},
        {"Analog.../VU-meter", 30041},
        {"Analog.../Trend", 30042},
        {"Analog.../Slide", 30043},
        {"Analog.../Speedometer", 30044},
        {"Analog.../Multisymbol", 30045},
        {"Analog.../Multiple choice", 30046},
        {"Analog.../ASCII", 30047},
        {"Analog.../Diagram", 30070},
        {"Analog.../Fill", 30075},
        {"Analog.../Numeric table", 30148},
        {"Time.../Analog clock", 30048},
        {"Time.../Digital clock", 30049},
        {"Alarm Banner", 30071},
        {"Message", 30109},
        {"TCP/IP command prompt", 30185},
    };
    // The popup is compared as a whole, in menu order: an added, missing or moved item fails, and
    // so does one with another command id.
    QMenu* object = Shown(kGraphicObjectPopup);
    EXPECT_EQ(WithoutMnemonics(EditorMenuItemsOf(*object)), expected);
    // The edition's rule finds the "&Digital..." submenu as the 21st item.
    ASSERT_GT(object->actions().size(), 20);
    // Actions count separators, which the list above leaves out. There "Digital..." is the
    // nineteenth entry of the top level, so the two separators before it make it the twenty-first
    // action, index 20.
    ASSERT_NE(object->actions()[20]->menu(), nullptr);
    EXPECT_EQ(object->actions()[20]->text(), "&Digital...");

    // An item shows the tool's state as its palette button does.
    Terminal* terminal = GetCurrentTerminal();
    ASSERT_NE(terminal, nullptr);
    // The terminal decides whether touch keys exist: without an object for them the item is
    // greyed.
    EXPECT_EQ(FindMenuItem(*object, 30085)->isEnabled(), terminal->GetTOGrTouchKey() != nullptr);
    ASSERT_TRUE(RunFromMenu(kGraphicObjectPopup, 30066));
    // One command sets the tool, the type of object to create and its fill. The transparent
    // rectangle has a command of its own, so the check mark has to fall on the filled item alone.
    EXPECT_EQ(view->GetEditor().GetTool(), GraphBlockEditor::kToolCreateObject);
    EXPECT_EQ(view->GetEditor().GetCreateType(), 55);
    EXPECT_EQ(view->GetEditor().GetFill(), 1);
    EXPECT_TRUE(FindMenuItem(*object, 30066)->isChecked());
    EXPECT_FALSE(FindMenuItem(*object, 30032)->isChecked());
    ASSERT_TRUE(RunFromMenu(kGraphicObjectPopup, 30124));
    // Poly line takes over from the filled rectangle: the editor is armed for it, and the check
    // mark moves along.
    EXPECT_TRUE(view->GetEditor().IsPolyLineArmed());
    EXPECT_TRUE(FindMenuItem(*object, 30124)->isChecked());
    EXPECT_FALSE(FindMenuItem(*object, 30066)->isChecked());
}

TEST_F(EditorMenus, TheTextEditorsObjectMenuInsertsItsObjectsAtTheCursor)
{
    ASSERT_TRUE(OpenPlant());
    ASSERT_TRUE(OpenTextBlockEditor(kMenuTextBlockNo));
    auto* view = dynamic_cast<CViewText*>(GetActiveChildView());
    ASSERT_NE(view, nullptr);
    Settle();
    EXPECT_EQ(MenuBarTitles(), Titles({"&Object"}));
    const std::vector<EditorMenuItem> expected{
        {"Analog &numeric...", 30021}, {"&Bar graph...", 30022}, {"&Digital text...", 30067},
        {"&Jump...", 30023},           {"&Multiple choice...", 30024}, {"Date/T&ime...", 30025},
        {"&Text...", 30026},           {"M&essage...", 30111},
    };
    QMenu* object = Shown(kTextObjectPopup);
    EXPECT_EQ(EditorMenuItemsOf(*object), expected);
    Terminal* terminal = GetCurrentTerminal();
    ASSERT_NE(terminal, nullptr);
    // As with the touch key in the graphic editor, the item is usable when the terminal has such
    // an object.
    EXPECT_EQ(FindMenuItem(*object, 30022)->isEnabled(), terminal->GetTOTxAnaBar() != nullptr);

    // The cursor is placed before the command because the new object goes where the cursor stands;
    // the lookup below uses the same two numbers.
    view->GetCursor().MoveTo(2, 3, false);
    Settle();
    // Inserting opens the object's property sheet, which is accepted unchanged.
    AnswerSheetWithOk();
    ASSERT_TRUE(RunFromMenu(kTextObjectPopup, 30021));
    DTxObject* placed = view->GetTextBlock()->FindAt(2, 3);
    // The cast gives null for an empty place as well as for an object of another type, so one
    // check covers both.
    ASSERT_NE(dynamic_cast<DTxAnaNumeric*>(placed), nullptr);
}

TEST_F(EditorMenus, TheAlarmViewsObjectMenuInsertsAFieldAtTheCaret)
{
    ASSERT_TRUE(OpenPlant());
    ASSERT_TRUE(OpenAlarmView());
    auto* view = dynamic_cast<CViewAlarm*>(GetActiveChildView());
    ASSERT_NE(view, nullptr);
    view->window()->activateWindow();
    // Keyboard focus takes effect in an active window, so the test waits for it before the edit
    // gets focus and text is typed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    Settle();
    EXPECT_EQ(MenuBarTitles(), Titles({"&Object"}));
    // Alarm lines offer two of the text editor's object kinds, under the same command ids, 30021
    // and 30067.
    const std::vector<EditorMenuItem> expected{{"Analog &numeric...", 30021}, {"&Digital text...", 30067}};
    EXPECT_EQ(EditorMenuItemsOf(*Shown(kMessageObjectPopup)), expected);

    CAlarmEdit* edit = view->GetTextEdit();
    edit->setFocus(Qt::OtherFocusReason);
    // Six characters with the blank fill columns 0 to 5 and leave the caret at column 6, where the
    // field is expected below.
    QTest::keyClicks(edit, "Level ");
    Settle();
    AnswerSheetWithOk();
    ASSERT_TRUE(RunFromMenu(kMessageObjectPopup, 30021));
    DAlarm& alarm = view->GetEditedAlarm();
    DBase* field = nullptr;
    DContainer::Position at;
    // The alarm's container also holds what was typed, so its children are walked and the numeric
    // field is picked out by its type.
    for (DBase* child = alarm.GetFirst(at); child; child = alarm.GetNext(at)) {
        if (dynamic_cast<DTxAnaNumeric*>(child))
            field = child;
    }
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(static_cast<DTxAnaNumeric*>(field)->GetColumn(), 6);
}

TEST_F(EditorMenus, TheSymbolEditorsDrawMenuChoosesItsTools)
{
    ASSERT_TRUE(OpenPlant());
    DSymbol* symbol = OpenNewSymbol("MENU");
    // The helper opens the symbol editor as well, so the active child view below is the one for
    // this symbol.
    ASSERT_NE(symbol, nullptr);
    auto* view = dynamic_cast<CSymbolView*>(GetActiveChildView());
    ASSERT_NE(view, nullptr);
    Settle();
    EXPECT_EQ(MenuBarTitles(), Titles({"&Draw"}));
    const std::vector<EditorMenuItem> expected{
        {"&Pointer", 30129},
        {"Sele&ct", 30130},
        {"Pe&n", 30131},
        {"&Brush", 30144},
        {"&Line/&Single", 30132},
        {"&Line/&Poly line", 30145},
        {"&Rectangle/&Rectangle", 30133},
        {"&Rectangle/&Filled rectangle", 30142},
        {"&Ellipse/&Ellipse", 30134},
        {"&Ellipse/&Filled ellipse", 30143},
        {"&Arc", 30135},
        {"Fi&ll", 30141},
        {"Te&xt", 30146},
        {"Color &dropper", 30183},
        {"&Mirror", 30136},
        {"&Flip", 30137},
        {"Ro&tate right", 30138},
        {"In&vert", 30139},
        {"Re&size...", 30140},
    };
    QMenu* draw = Shown(kDrawPopup);
    // Compared with the ampersands, so the access letters of this popup are checked too, including
    // "l" in both Line and Fill.
    EXPECT_EQ(EditorMenuItemsOf(*draw), expected);

    ASSERT_TRUE(RunFromMenu(kDrawPopup, 30143));
    // The command has to reach the editor's tool, and the check mark has to leave the pointer and
    // stand on the chosen item.
    EXPECT_EQ(view->GetTool(), SymbolTool::FilledEllipse);
    EXPECT_TRUE(FindMenuItem(*draw, 30143)->isChecked());
    EXPECT_FALSE(FindMenuItem(*draw, 30129)->isChecked());
    // Invert is for two-colour symbols only.
    EXPECT_EQ(FindMenuItem(*draw, 30139)->isEnabled(), symbol->GetColorCount() == 2);
}

// What the status bar says while the pointer rests on each item of the menu bar's popups and
// their submenus, as the user points at them one after the other.
class StatusPrompts : public EditorMenus {
protected:
    void SetUp() override
    {
        // The base registers the four editors first; the block diagram, which has popups of its
        // own to point at, comes on top and is taken out again first in TearDown.
        EditorMenus::SetUp();
        CViewBlockDiagram::Register();
    }
    void TearDown() override
    {
        RegisterViewFactory(kViewBlockDiagram, {});
        EditorMenus::TearDown();
    }

    struct Prompt {
        std::string item;
        uint32_t id;
        QString text;
    };

    // Rests the pointer on every command the menu bar shows now.
    void RestOnTheMenuBar()
    {
        // The popups depend on the active window, so the queued rebuild has to run before they are
        // read.
        Settle();
        for (QAction* top : Frame()->menuBar()->actions())
            if (QMenu* popup = top->menu())
                RestOnEveryItem(*popup, top->text().toStdString());
    }
    void RestOnEveryItem(QMenu& popup, const std::string& path)
    {
        // Away from where the popup's items come, so that the first move onto one counts.
        QTest::mouseMove(Frame(), QPoint(5, 5));
        // popup() shows the menu and returns, where exec() would wait for a choice and block the
        // test.
        popup.popup(Frame()->mapToGlobal(QPoint(40, 40)));
        if (!QTest::qWaitForWindowExposed(&popup)) {
            ADD_FAILURE() << path << " did not open";
            return;
        }
        std::vector<QMenu*> submenus;
        for (QAction* action : popup.actions()) {
            // Left out are separators, hidden items and those marked as window items.
            if (action->isSeparator() || !action->isVisible() || action->property("windowItem").toBool())
                continue;
            if (QMenu* sub = action->menu()) {
                // Submenus are put aside and visited after this popup is hidden, so that no other
                // popup covers the items being pointed at.
                submenus.push_back(sub);
                continue;
            }
            // Clears the text of the item before. Without this an item that says nothing would
            // seem to have its neighbour's prompt.
            Frame()->GetStatusBar()->clearMessage();
            // A greyed item says what it would do as well.
            const bool enabled = action->isEnabled();
            action->setEnabled(true);
            // Moving the pointer onto the item makes Qt show its status tip in the status bar, and
            // the message is read straight afterwards.
            QTest::mouseMove(&popup, popup.actionGeometry(action).center());
            prompts.push_back({path + "|" + action->text().toStdString(), action->data().toUInt(),
                               Frame()->GetStatusBar()->currentMessage()});
            action->setEnabled(enabled);
        }
        popup.hide();
        // The path grows with each level, so a failure names the way to the item.
        for (QMenu* sub : submenus)
            RestOnEveryItem(*sub, path + "|" + sub->title().toStdString());
    }

    std::vector<Prompt> prompts;
};

// 76 of the menus' commands showed nothing in the status bar while the pointer rested on
// them; pointer mode, the toolbox and the symbol manager among them.
TEST_F(StatusPrompts, EveryMenuCommandSaysWhatItDoes)
{
    ASSERT_TRUE(Start());
    Frame()->resize(1200, 900);
    Frame()->show();
    // The first round runs without a document and so covers the frame's own menu; each round after
    // it has another window active and adds its prompts to the same list.
    RestOnTheMenuBar();
    ASSERT_TRUE(OpenPlant());
    ASSERT_TRUE(OpenGraphicBlockEditor(kPlantBlock));
    RestOnTheMenuBar();
    ASSERT_TRUE(OpenTextBlockEditor(kMenuTextBlockNo));
    RestOnTheMenuBar();
    ASSERT_TRUE(OpenBlockDiagramView());
    RestOnTheMenuBar();
    ASSERT_TRUE(OpenAlarmView());
    RestOnTheMenuBar();
    ASSERT_NE(OpenNewSymbol("PROMPT"), nullptr);
    RestOnTheMenuBar();

    std::set<uint32_t> commands;
    for (const Prompt& prompt : prompts) {
        // A command met in several rounds is checked each time, since each menu may show it
        // through another action.
        EXPECT_FALSE(prompt.text.isEmpty()) << prompt.item << " " << prompt.id;
        commands.insert(prompt.id);
    }
    // Every popup of both menus was shown: the frame's, and each editor's own.
    for (uint32_t id : {57600u, 57643u, 30020u, 30013u, 30004u, 30168u, 30027u, 30088u, 30026u, 30067u, 30113u, 30129u,
                        30051u, 57650u, 57666u})
        EXPECT_EQ(commands.count(id), 1u) << id;
    // The prompts the commands' descriptions give.
    const std::map<uint32_t, QString> given = {
        {30129, "Pointer mode"},
        {30068, "Show or hide the floating toolbox"},
        {30055, "Starts the symbol manager"},
        {30069, "Select bitmap editor"},
        {30061, "Zoom in window"},
        {30062, "Zoom out window"},
        {57634, "Copy the selection and put it into the Clipboard"},
        {57635, "Cut the selection and put it into the Clipboard"},
        {57637, "Insert Clipboard contents"},
        {30284, "Reuse index. Use the same language index when object is copied"},
        {30060, "Change the document header data"},
        {30079, "Edit password settings"},
        {30155, "Edit modem settings."},
    };
    for (const auto& [id, text] : given) {
        // The first prompt with the id is enough; the ids that no visited popup held are dealt
        // with next.
        const auto found = std::find_if(prompts.begin(), prompts.end(),
                                        [id = id](const Prompt& prompt) { return prompt.id == id; });
        // The plant's model has no modem: its item is not in the menu.
        const std::vector<QAction*> actions = Frame()->GetCommandActions(id);
        ASSERT_TRUE(found != prompts.end() || !actions.empty()) << id;
        // For a command without a visible item the text is read from the status tip of its action,
        // so the wording is checked either way. The line above makes sure one of the two sources
        // exists.
        EXPECT_EQ(found != prompts.end() ? found->text : actions.front()->statusTip(), text) << id;
    }
    // The symbol palette's colour buttons name what they choose.
    CPaletteBar* palette = Frame()->GetPalette(CMainFrame::SymbolPalette);
    ASSERT_NE(palette, nullptr);
    const std::map<QString, QString> tips = {{"FG", "Foreground color"}, {"BG", "Background color"}};
    int buttons = 0;
    for (QPushButton* button : palette->findChildren<QPushButton*>()) {
        // The two colour buttons are recognised by their captions, FG and BG; other buttons of the
        // palette are passed over.
        if (const auto tip = tips.find(button->text()); tip != tips.end()) {
            EXPECT_EQ(button->toolTip(), tip->second);
            EXPECT_EQ(button->statusTip(), tip->second);
            ++buttons;
        }
    }
    // Confirms that both buttons were found, since the loop checks nothing when no caption
    // matches.
    EXPECT_EQ(buttons, 2);
}

// The Block Manager's toolbox came back where the stored bar state put it, also at the
// screen's corner over the File and Edit menus, or off the screen, after the designer was
// closed with another window active.
TEST_F(MainFrameTest, AStoredPalettePositionOffTheScreenOrOverTheMenusIsIgnored)
{
    struct Case {
        const char* where;
        // A function and not a fixed point, because two of the places depend on the frame's
        // rectangle, which is known once the program has started.
        std::function<QPoint(const QRect& frame)> place;
    };
    const Case cases[] = {
        {"the screen's corner", [](const QRect&) { return QPoint(0, 0); }},
        {"the frame's corner", [](const QRect& frame) { return frame.topLeft(); }},
        {"off the screen", [](const QRect& frame) {
             // Twenty pixels past the right edge of the usable screen area, so no part of the
             // toolbox would be visible.
             return QPoint(QGuiApplication::primaryScreen()->availableGeometry().right() + 20, frame.top() + 100);
         }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start());
        ASSERT_NE(OpenChild("plant.hna", 13), nullptr);
        Frame()->UpdateToolPalettes();
        CPaletteBar* bar = Frame()->GetPalette(CMainFrame::BlockPalette);
        ASSERT_TRUE(bar->isVisible());
        // Puts the toolbox at the bad place by hand, so that the close below stores that position.
        bar->move(c.place(Frame()->frameGeometry()));
        // Kind 0 has no block palette, so the toolbox is hidden when the frame closes. The stored
        // state then describes a hidden bar at a bad position, the case to be handled at the next
        // start.
        ASSERT_NE(OpenChild("other.hna", 0), nullptr);
        Frame()->UpdateToolPalettes();
        EXPECT_FALSE(bar->isVisible());
        Frame()->CloseWithoutQuestions();
        Restart();

        ASSERT_TRUE(Start());
        ASSERT_NE(OpenChild("plant.hna", 13), nullptr);
        Frame()->UpdateToolPalettes();
        // The pointer has to be fetched again: the bar of the first run belonged to the frame that
        // Restart ended.
        bar = Frame()->GetPalette(CMainFrame::BlockPalette);
        ASSERT_TRUE(bar->isVisible()) << c.where;
        const QRect placed = bar->frameGeometry();
        // The bar's frame geometry is in screen coordinates, so the menu bar and the window area
        // are mapped to the screen before they are compared with it.
        const QRect menus(Frame()->menuBar()->mapToGlobal(QPoint(0, 0)), Frame()->menuBar()->size());
        const QRect client(Frame()->GetMdiArea()->mapToGlobal(QPoint(0, 0)), Frame()->GetMdiArea()->size());
        // The top left corner has to lie in the window area, where the title bar can be reached;
        // the toolbox as a whole may not touch the menus.
        EXPECT_TRUE(client.contains(placed.topLeft())) << c.where;
        EXPECT_FALSE(placed.intersects(menus)) << c.where;
        Frame()->CloseWithoutQuestions();
        // The next round starts anew and moves the toolbox again, so the position stored by this
        // one does not decide its outcome.
        Restart();
    }
}

// Titles were cut: the Align toolbox showed "Al...", the recipe directory dialog "Recipe
// ...rectory", the about box "About ... O PROG".
TEST_F(MainFrameTest, WindowsOpenWideEnoughForTheirWholeTitle)
{
    ASSERT_TRUE(Start());
    // Asks for the font that Qt uses for the title bars of inner windows, since the title's length
    // has to be measured in the font it is drawn with.
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    for (int palette = 0; palette < CMainFrame::PaletteCount; ++palette) {
        CPaletteBar* bar = Frame()->GetPalette(CMainFrame::Palette(palette));
        // Strictly wider than the title, because the frame needs some room beside the text.
        EXPECT_GT(bar->width(), titleFont.horizontalAdvance(bar->windowTitle())) << bar->windowTitle().toStdString();
    }
    CDiaRecipeDirectory recipe(Frame());
    CAboutDlg about(Frame());
    for (QDialog* dialog : std::initializer_list<QDialog*> {&recipe, &about}) {
        // The dialog's final size is settled when it is shown, so the width is read after show.
        // Shown this way it is not modal and does not hold up the test.
        dialog->show();
        EXPECT_GT(dialog->width(), titleFont.horizontalAdvance(dialog->windowTitle()))
            << dialog->windowTitle().toStdString();
        dialog->hide();
    }
}

} // namespace
} // namespace td::test
