// The project windows in the real main frame as a user meets them: File > Close, the
// sizes windows open at and keep through Cascade, Tile, Close and maximising, the Window
// menu, the align palette's switch, the Unicode lists and Find without a chosen font, and
// the editor's redraw when the language index is shown. With TD_WINDOW_PICTURES naming a
// folder, the main frame's pictures at each step are left there for a person to look at.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrRectangle.h"
#include "project/DProject.h"
#include "ui/controls/CJQListCtrlUni.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/controls/UnicodeFont.h"
#include "ui/diagram/CViewBlockDiagram.h"
#include "ui/graphic/CViewGraph.h"
#include "ui/project/CViewBlockList.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CPaletteBar.h"
#include "ui/shell/MenuResources.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/text/CViewText.h"
#include "widgets/CJQListCtrl.h"
#include "widgets/DialogItem.h"

#include <QFontDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace td::test {
namespace {

constexpr uint32_t kFileClose = 57602;
constexpr uint32_t kCascade = 57650;
constexpr uint32_t kTile = 57651;
constexpr uint32_t kFind = 30255;
constexpr uint32_t kChooseUnicodeFont = 30197;
constexpr uint32_t kShowLanguageIndex = 30196;
constexpr uint32_t kAlignToolbox = 30106;
constexpr uint32_t kSelectAll = 30151;
// The graphic block of the shell fixture and the one of the languages fixture.
constexpr int32_t kSmallGraphicBlock = 990;
constexpr int32_t kLanguagesGraphicBlock = 1;

// Qt's complaint about a paint that left its painter open, counted while it lives.
class PainterWarnings {
public:
    PainterWarnings() : m_previous(qInstallMessageHandler(&PainterWarnings::handle)) { s_count = 0; }
    ~PainterWarnings() { qInstallMessageHandler(m_previous); }
    int Count() const { return s_count; }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        if (text.contains("active painter"))
            ++s_count;
    }
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

// Every font dialog that comes up is answered at once (confirmed or cancelled) and counted.
// Paints that ask again after each answer would never end: from the third dialog on, a face
// is stored, so that a fault shows as a count and not as a hang.
class FontDialogAnswers {
public:
    explicit FontDialogAnswers(bool confirm)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, confirm] {
            if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
                if (++m_count >= 3)
                    SettingsStore::Instance().WriteProfileString("General", "UnicodeFontFaceName", "DejaVu Sans");
                confirm ? dialog->accept() : dialog->reject();
            }
        });
        m_timer.start(5);
    }
    int Count() const { return m_count; }

private:
    QTimer m_timer;
    int m_count = 0;
};

class ShellWindowsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CViewText::Register();
        CViewGraph::Register();
        CViewBlockDiagram::Register();
    }
    void TearDown() override
    {
        RegisterViewFactory(kViewTextBlockEditor, {});
        RegisterViewFactory(kViewGraphicBlockEditor, {});
        RegisterViewFactory(kViewBlockDiagram, {});
        while (m_app && CMainFrame::IsToolPalettesSuspended())
            Frame()->ResumeToolPalettes();
        ShellTest::TearDown();
    }

    CMainFrame* Frame() { return App().GetMainFrame(); }
    QMdiArea* Area() { return Frame()->GetMdiArea(); }

    // The program started with its main frame as large as a user's, shown.
    void StartShown()
    {
        ASSERT_TRUE(Start());
        Frame()->resize(1600, 1000);
        Frame()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
    }

    // The menu item as the user picks it from the menu bar.
    void Pick(uint32_t id)
    {
        Frame()->OnRebuildMenus();
        Frame()->UpdateCommandStates();
        QAction* item = Frame()->FindMenuAction(id);
        ASSERT_NE(item, nullptr) << id;
        ASSERT_TRUE(item->isEnabled()) << id;
        item->trigger();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<QMdiSubWindow*> ShownWindows()
    {
        std::vector<QMdiSubWindow*> windows;
        for (QMdiSubWindow* window : Area()->subWindowList()) {
            if (window->isVisible())
                windows.push_back(window);
        }
        return windows;
    }

    // Every shown window that is neither minimised nor maximised is at least of the usable
    // size and lies inside the area.
    void ExpectUsableWindows(const char* step)
    {
        SCOPED_TRACE(step);
        Picture(step);
        const QRect room = Area()->viewport()->rect();
        for (QMdiSubWindow* window : ShownWindows()) {
            if (window->isMinimized() || window->isMaximized())
                continue;
            const std::string name = window->windowTitle().toStdString();
            EXPECT_GE(window->width(), CKDMdiChildWnd::GetUsableMinimum().width()) << name;
            EXPECT_GE(window->height(), CKDMdiChildWnd::GetUsableMinimum().height()) << name;
            EXPECT_TRUE(room.contains(window->geometry())) << name;
        }
    }

    void Picture(const std::string& step)
    {
        const char* folder = std::getenv("TD_WINDOW_PICTURES");
        if (folder && *folder)
            Frame()->grab().save(QString("%1/%2-%3.png")
                                     .arg(folder, QString::fromStdString(
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                     .arg(QString::fromStdString(step).replace(' ', '-')));
    }

    // Makes the project's Unicode language (2, "Chinese") the current one: Unicode text mode.
    static void OpenUnicodeLanguage(DProject& project)
    {
        project.SetCurrentLanguage(2, false);
        ASSERT_TRUE(project.IsUnicodeTextMode());
    }

    // The Unicode text box and the Unicode list of the view show the face.
    static void ExpectUnicodeControlsIn(QWidget* view, const QString& family)
    {
        ASSERT_NE(view, nullptr);
        auto* edit = view->findChild<CUniCodeEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->IsUnicodeMode());
        EXPECT_EQ(edit->font().family(), family);
        auto* list = view->findChild<CJQListCtrlUni*>();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->IsColumnUnicode(0));
        EXPECT_EQ(list->font().family(), family);
    }

    CKDMdiChildWnd* WindowOfKind(const CKDWinDoc& document, int32_t kind)
    {
        for (CKDMdiChildWnd* frame : document.GetFrames()) {
            if (frame->GetViewKind() == kind)
                return frame;
        }
        return nullptr;
    }
};

// File > Close closed only the active window: the project stayed open with its others.
TEST_F(ShellWindowsTest, FileCloseClosesTheDocumentWithAllItsWindowsAskingToSaveAModifiedOne)
{
    StartShown();
    CKDWinDoc* small = OpenProjectDocument(CopyTestProject("shell/small.hna"));
    ASSERT_NE(small, nullptr);
    ASSERT_TRUE(OpenBlockListView());
    ASSERT_TRUE(OpenGraphicBlockEditor(kSmallGraphicBlock));
    CKDWinDoc* tiny = OpenProjectDocument(CopyTestProject("shell/tiny.hna"));
    ASSERT_NE(tiny, nullptr);
    const size_t tinyWindows = tiny->GetFrames().size();
    Area()->setActiveSubWindow(WindowOfKind(*small, kViewBlockList));
    small->SetModifiedFlag(true);

    m_prompt.Script(UserPrompt::Answer::Cancel);
    Pick(kFileClose);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages().front().find("small.hna"), std::string::npos) << Messages().front();
    EXPECT_EQ(small->GetFrames().size(), 3u);

    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::No);
    Pick(kFileClose);
    EXPECT_EQ(Messages().size(), 1u);
    ASSERT_EQ(App().GetDocTemplate()->GetDocuments().size(), 1u);
    EXPECT_EQ(App().GetDocTemplate()->GetDocuments().front().get(), tiny);
    EXPECT_EQ(ShownWindows().size(), tinyWindows);

    // An unchanged project closes without a question, and the frame menu comes back.
    m_prompt.ClearAsked();
    Pick(kFileClose);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(App().GetDocTemplate()->GetDocuments().empty());
    EXPECT_TRUE(ShownWindows().empty());
}

// The Block Manager opened at 264 x 220 in a 1600 x 1000 frame, Cascade left the graphic
// window at 120 x 28, closing a maximised window un-maximised the others, and a window first
// shown maximised shrank to its title bar when it was restored.
TEST_F(ShellWindowsTest, WindowsOpenAtAUsableSizeAndKeepItThroughCascadeTileCloseAndMaximising)
{
    StartShown();
    CKDWinDoc* document = OpenProjectDocument(CopyTestProject("shell/small.hna"));
    ASSERT_NE(document, nullptr);
    CKDMdiChildWnd* manager = WindowOfKind(*document, kViewBlockDiagram);
    ASSERT_NE(manager, nullptr);
    // The drawing of the first window takes the whole area.
    EXPECT_EQ(manager->geometry(), Area()->viewport()->rect());
    ExpectUsableWindows("opened");

    ASSERT_TRUE(OpenBlockListView());
    CKDMdiChildWnd* list = WindowOfKind(*document, kViewBlockList);
    ASSERT_NE(list, nullptr);
    auto* rows = list->findChild<QTreeView*>();
    auto* form = qobject_cast<QScrollArea*>(list->widget());
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    EXPECT_GE(form->viewport()->width(), rows->geometry().right());
    EXPECT_GE(form->viewport()->height(), rows->geometry().bottom());
    ASSERT_TRUE(OpenGraphicBlockEditor(kSmallGraphicBlock));
    ExpectUsableWindows("block list and editor");
    const QSize editorSize = WindowOfKind(*document, kViewGraphicBlockEditor)->size();

    Pick(kCascade);
    ExpectUsableWindows("cascaded");
    // A window keeps its own size where the area holds it.
    EXPECT_EQ(WindowOfKind(*document, kViewGraphicBlockEditor)->size(), editorSize);
    Pick(kTile);
    ExpectUsableWindows("tiled");

    // Maximised windows stay maximised as one closes; a window opened meanwhile opens so.
    CKDMdiChildWnd* editor = WindowOfKind(*document, kViewGraphicBlockEditor);
    Area()->setActiveSubWindow(editor);
    editor->showMaximized();
    Area()->setActiveSubWindow(list);
    EXPECT_TRUE(list->isMaximized());
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(WindowOfKind(*document, kViewBlockList), nullptr);
    ASSERT_NE(Frame()->GetActiveChildFrame(), nullptr);
    EXPECT_TRUE(Frame()->GetActiveChildFrame()->isMaximized());
    Picture("maximised after a close");

    // The block list, first shown maximised, comes back at a size that shows it.
    ASSERT_TRUE(OpenBlockListView());
    list = WindowOfKind(*document, kViewBlockList);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isMaximized());
    list->showNormal();
    ExpectUsableWindows("restored");
    for (QMdiSubWindow* window : ShownWindows())
        window->showNormal();
    Pick(kCascade);
    ExpectUsableWindows("cascaded again");
}

// With windows opening maximised, the alarm list, the alarm groups and a graphic editor
// opened restored, and a start after closing with a maximised window opened them restored.
TEST_F(ShellWindowsTest, WindowsOpenMaximisedWhileTheLastOneWasLeftMaximised)
{
    Settings().WriteProfileInt("General", "MDIMaximized", 1);
    const std::filesystem::path path = CopyTestProject("shell/small.hna");
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        StartShown();
        ASSERT_NE(OpenProjectDocument(path), nullptr);
        const std::vector<std::pair<const char*, std::function<bool()>>> openers{
            {"alarms", [] { return OpenAlarmView(); }},
            {"alarm groups", [] { return OpenAlarmGroupView(); }},
            {"graphic editor", [] { return OpenGraphicBlockEditor(kSmallGraphicBlock); }},
            {"block list", [] { return OpenBlockListView(); }},
            {"function keys", [] { return OpenFunctionKeyView(); }},
        };
        for (const auto& [name, open] : openers) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(open());
            QCoreApplication::processEvents();
            ASSERT_NE(Frame()->GetActiveChildFrame(), nullptr);
            EXPECT_TRUE(Frame()->GetActiveChildFrame()->isMaximized());
        }
        Frame()->CloseWithoutQuestions();
        EXPECT_EQ(Settings().GetProfileInt("General", "MDIMaximized", -1), 1);
        Restart();
    }
}

// Ctrl+F4 closed the lists but not a block editor.
TEST_F(ShellWindowsTest, CtrlF4ClosesTheActiveWindowAlsoABlockEditor)
{
    StartShown();
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    CKDWinDoc* document = OpenProjectDocument(CopyTestProject("shell/small.hna"));
    ASSERT_NE(document, nullptr);
    DBlock* text = GetBlockContainer()->CreateBlock(5, false);
    ASSERT_NE(text, nullptr);
    document->SetModifiedFlag(false);
    const std::vector<std::pair<int32_t, std::function<bool()>>> openers{
        {kViewGraphicBlockEditor, [] { return OpenGraphicBlockEditor(kSmallGraphicBlock); }},
        {kViewTextBlockEditor, [] { return OpenTextBlockEditor(5); }},
        {kViewBlockList, [] { return OpenBlockListView(); }},
    };
    for (const auto& [kind, open] : openers) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(open());
        QCoreApplication::processEvents();
        ASSERT_NE(GetActiveChildView(), nullptr);
        // The keys go where the window just opened left the focus.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : static_cast<QWidget*>(Frame()), Qt::Key_F4, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(WindowOfKind(*document, kind), nullptr);
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// The function key view opened partly below the area and the alarm list and function key
// view taller than it, with Exit out of reach.
TEST_F(ShellWindowsTest, FormsOpenInsideTheAreaWithTheirExitInReach)
{
    StartShown();
    Frame()->resize(1024, 700);
    QCoreApplication::processEvents();
    ASSERT_NE(OpenProjectDocument(CopyTestProject("shell/small.hna")), nullptr);
    const std::vector<std::pair<const char*, std::function<bool()>>> openers{
        {"alarms", [] { return OpenAlarmView(); }},
        {"alarm groups", [] { return OpenAlarmGroupView(); }},
        {"function keys", [] { return OpenFunctionKeyView(); }},
        {"LEDs", [] { return OpenLedView(); }},
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(open());
        QCoreApplication::processEvents();
        CKDMdiChildWnd* window = Frame()->GetActiveChildFrame();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Area()->viewport()->rect().contains(window->geometry()));
        // Exit is wholly inside the window's visible part.
        QWidget* exit = FindDialogItem(window->widget(), 2);
        ASSERT_NE(exit, nullptr);
        auto* form = qobject_cast<QScrollArea*>(window->widget());
        ASSERT_NE(form, nullptr);
        const QRect shown(exit->mapTo(form->viewport(), QPoint(0, 0)), exit->size());
        EXPECT_TRUE(form->viewport()->rect().contains(shown)) << name;
    }
    ExpectUsableWindows("forms");

    // A place kept from a larger screen is brought inside the area.
    ASSERT_TRUE(OpenFunctionKeyView());
    CKDMdiChildWnd* keys = Frame()->GetActiveChildFrame();
    keys->setGeometry(QRect(QPoint(600, 400), keys->size()));
    keys->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(OpenFunctionKeyView());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Area()->viewport()->rect().contains(Frame()->GetActiveChildFrame()->geometry()));
}

// Minimised windows line up along the bottom by themselves; the Window menu offers only
// commands that work.
TEST_F(ShellWindowsTest, TheWindowMenuHasNoDeadItemAndMinimisedWindowsLineUp)
{
    StartShown();
    CKDWinDoc* document = OpenProjectDocument(CopyTestProject("shell/small.hna"));
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(OpenBlockListView());
    Frame()->OnRebuildMenus();
    Frame()->UpdateCommandStates();
    QMenu* windows = Frame()->GetDocumentPopup(kWindowPopup);
    emit windows->aboutToShow();
    int commands = 0;
    for (QAction* item : windows->actions()) {
        if (item->isSeparator() || item->property("windowItem").toBool())
            continue;
        ++commands;
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    }
    EXPECT_EQ(commands, 2);

    for (CKDMdiChildWnd* frame : document->GetFrames())
        frame->showMinimized();
    QCoreApplication::processEvents();
    const QRect room = Area()->viewport()->rect();
    const std::vector<CKDMdiChildWnd*> frames = document->GetFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_FALSE(frames[0]->geometry().intersects(frames[1]->geometry()));
    for (const CKDMdiChildWnd* frame : frames)
        EXPECT_EQ(frame->geometry().bottom(), room.bottom()) << frame->windowTitle().toStdString();
}

// View > Toolbars > Align toolbox could not be switched on.
TEST_F(ShellWindowsTest, TheAlignToolboxIsSwitchedFromTheMenuBesideTheGraphicToolbox)
{
    StartShown();
    ASSERT_NE(OpenProjectDocument(CopyTestProject("shell/small.hna")), nullptr);
    // The palette comes with two objects selected.
    auto* block = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->FindBlock(kSmallGraphicBlock));
    ASSERT_NE(block, nullptr);
    for (const int32_t x : {10, 60}) {
        auto* rectangle = new DGrRectangle;
        rectangle->SetCorners(GrPoint(x, 10), GrPoint(x + 30, 40));
        ASSERT_TRUE(block->AddTail(rectangle));
    }
    ASSERT_TRUE(OpenGraphicBlockEditor(kSmallGraphicBlock));
    CPaletteBar* align = Frame()->GetPalette(CMainFrame::AlignPalette);
    CPaletteBar* graphic = Frame()->GetPalette(CMainFrame::GraphicPalette);
    ASSERT_TRUE(graphic->isVisible());
    EXPECT_FALSE(align->isVisible());
    Pick(kSelectAll);
    EXPECT_TRUE(align->isVisible());
    Pick(kAlignToolbox);
    EXPECT_FALSE(align->isVisible());
    Frame()->UpdateCommandStates();
    EXPECT_FALSE(Frame()->FindMenuAction(kAlignToolbox)->isChecked());
    Pick(kAlignToolbox);
    EXPECT_TRUE(align->isVisible());
    Frame()->UpdateCommandStates();
    EXPECT_TRUE(Frame()->FindMenuAction(kAlignToolbox)->isChecked());
    EXPECT_FALSE(align->frameGeometry().intersects(graphic->frameGeometry()));
}

// With no Unicode font chosen, a list with Unicode columns asked for one while it painted:
// the dialog ran inside the paint, Qt warned that a painter was left open, and the next
// Unicode cell drawn crashed.
TEST_F(ShellWindowsTest, UnicodeListsPaintWithoutAskingForAFontAndWithTheChosenOne)
{
    StartShown();
    ASSERT_NE(OpenProjectDocument(CopyTestProject("lists/languages.hna")), nullptr);
    ASSERT_TRUE(OpenGraphicBlockEditor(kLanguagesGraphicBlock));
    const auto paintLists = [this] {
        int lists = 0;
        for (CJQListCtrl* list : Frame()->findChildren<CJQListCtrl*>()) {
            if (list->isVisible()) {
                list->viewport()->repaint();
                ++lists;
            }
        }
        Frame()->repaint();
        return lists;
    };
    ASSERT_TRUE(OpenBlockListView());
    ASSERT_TRUE(OpenLanguageLibraryView());
    // The face is gone from the settings before the lists paint.
    Settings().WriteProfileString("General", "UnicodeFontFaceName", "");
    PainterWarnings warnings;
    {
        // The user cancels the font dialog of View > Options > Choose Unicode font.
        FontDialogAnswers cancel(false);
        Pick(kChooseUnicodeFont);
        EXPECT_EQ(cancel.Count(), 1);
        EXPECT_GE(paintLists(), 2);
        EXPECT_EQ(cancel.Count(), 1);
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(warnings.Count(), 0);
    EXPECT_EQ(GetUnicodeFont().family(), QFont(kDefaultUnicodeFace).family());

    // A chosen font is stored and painted with.
    Area()->setActiveSubWindow(WindowOfKind(*App().GetDocTemplate()->GetDocuments().front(), kViewGraphicBlockEditor));
    {
        FontDialogAnswers confirm(true);
        Pick(kChooseUnicodeFont);
        EXPECT_EQ(confirm.Count(), 1);
    }
    const std::string chosen = Settings().GetProfileString("General", "UnicodeFontFaceName");
    EXPECT_FALSE(chosen.empty());
    ASSERT_TRUE(OpenLanguageLibraryView());
    EXPECT_GE(paintLists(), 1);
    EXPECT_EQ(warnings.Count(), 0);
    EXPECT_EQ(GetUnicodeFont().family(), QFont(QString::fromStdString(chosen)).family());
}

// A window in Unicode text mode (the text library table with its Unicode column and text
// box) asks for a Unicode font once while none is stored; its controls take the chosen face,
// and with a face stored the next window asks nothing.
TEST_F(ShellWindowsTest, AUnicodeWindowAsksForTheFontOnceAndTakesTheChosenFace)
{
    Settings().WriteProfileString("General", "UnicodeFontFaceName", "");
    StartShown();
    CKDWinDoc* document = OpenProjectDocument(CopyTestProject("lists/languages.hna"));
    ASSERT_NE(document, nullptr);
    OpenUnicodeLanguage(*document->GetProject());
    {
        FontDialogAnswers confirm(true);
        ASSERT_TRUE(OpenTextLibraryTableView(0));
        EXPECT_EQ(confirm.Count(), 1);
    }
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Choose Unicode font");
    EXPECT_EQ(m_prompt.Asked()[0].icon, UserPrompt::Icon::Information);
    const QString chosen = QString::fromStdString(Settings().GetProfileString("General", "UnicodeFontFaceName"));
    ASSERT_FALSE(chosen.isEmpty());
    ExpectUnicodeControlsIn(GetActiveChildView(), QFont(chosen).family());

    {
        FontDialogAnswers none(false);
        ASSERT_TRUE(OpenLanguageLibraryView());
        EXPECT_EQ(none.Count(), 0);
    }
    EXPECT_EQ(m_prompt.Asked().size(), 1u);
}

// Letting the choice go once served the default face, and every further Unicode control
// asked again: the list, the text box, the next window, Find.
TEST_F(ShellWindowsTest, ACancelledUnicodeFontChoiceIsNotAskedAgainInTheSession)
{
    Settings().WriteProfileString("General", "UnicodeFontFaceName", "");
    StartShown();
    CKDWinDoc* document = OpenProjectDocument(CopyTestProject("lists/languages.hna"));
    ASSERT_NE(document, nullptr);
    OpenUnicodeLanguage(*document->GetProject());
    {
        FontDialogAnswers cancel(false);
        ASSERT_TRUE(OpenTextLibraryTableView(0));
        EXPECT_EQ(cancel.Count(), 1);
        ExpectUnicodeControlsIn(GetActiveChildView(), QFont(kDefaultUnicodeFace).family());
        ASSERT_TRUE(OpenLanguageLibraryView());
        Pick(kFind);
        EXPECT_EQ(cancel.Count(), 1);
        for (QDialog* dialog : Frame()->findChildren<QDialog*>())
            dialog->close();
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{"Choose Unicode font"});
    EXPECT_TRUE(Settings().GetProfileString("General", "UnicodeFontFaceName").empty());

    // View > Options still offers the choice, and the open text box takes the chosen face.
    ASSERT_TRUE(OpenTextLibraryTableView(0));
    {
        FontDialogAnswers confirm(true);
        Pick(kChooseUnicodeFont);
        EXPECT_EQ(confirm.Count(), 1);
    }
    const QString chosen = QString::fromStdString(Settings().GetProfileString("General", "UnicodeFontFaceName"));
    ASSERT_FALSE(chosen.isEmpty());
    auto* edit = GetActiveChildView()->findChild<CUniCodeEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->font().family(), QFont(chosen).family());
    EXPECT_EQ(Messages().size(), 1u);
}

// A chosen Unicode font reached the views of the active project only: the windows of the
// other open projects went on showing their texts in the old font.
TEST_F(ShellWindowsTest, AChosenUnicodeFontReachesTheViewsOfEveryOpenProject)
{
    // A view that notes the hints it is given.
    class HintNotes : public QWidget, public CKDView {
    public:
        void OnUpdate(CKDView*, int32_t hint, DBase*) override { hints.push_back(hint); }
        std::vector<int32_t> hints;
    };
    constexpr int32_t kFontHint = 30;
    StartShown();
    const ViewFactory notes = [](CKDWinDoc&) -> QWidget* { return new HintNotes; };
    std::vector<HintNotes*> views;
    for (const char* fixture : {"shell/small.hna", "shell/tiny.hna"}) {
        ASSERT_NE(OpenProjectDocument(CopyTestProject(fixture)), nullptr);
        auto* view = dynamic_cast<HintNotes*>(Frame()->CreateViewFrame(kViewBlockList, &notes));
        ASSERT_NE(view, nullptr);
        views.push_back(view);
    }
    FontDialogAnswers confirm(true);
    Pick(kChooseUnicodeFont);
    EXPECT_EQ(confirm.Count(), 1);
    for (HintNotes* view : views)
        EXPECT_EQ(std::count(view->hints.begin(), view->hints.end(), kFontHint), 1);
}

// Edit > Find in the application languages first asked "Choose Unicode font" and ran a font
// dialog.
TEST_F(ShellWindowsTest, FindInTheLanguagesOpensWithoutAskingForAFont)
{
    StartShown();
    ASSERT_NE(OpenProjectDocument(CopyTestProject("lists/languages.hna")), nullptr);
    FontDialogAnswers cancel(false);
    ASSERT_TRUE(OpenLanguageLibraryView());
    Pick(kFind);
    EXPECT_EQ(cancel.Count(), 0);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    QDialog* find = nullptr;
    for (QDialog* dialog : Frame()->findChildren<QDialog*>()) {
        if (dialog->isVisible())
            find = dialog;
    }
    ASSERT_NE(find, nullptr);
    find->close();
}

// Show language index changed the texts of the graphic editor only at its next paint for
// another reason.
TEST_F(ShellWindowsTest, ShowLanguageIndexRedrawsTheEditorAtOnce)
{
    StartShown();
    ASSERT_NE(OpenProjectDocument(CopyTestProject("lists/languages.hna")), nullptr);
    ASSERT_TRUE(OpenGraphicBlockEditor(kLanguagesGraphicBlock));
    QWidget* editor = GetActiveChildView();
    ASSERT_NE(editor, nullptr);
    QCoreApplication::processEvents();
    const QImage texts = editor->grab().toImage();
    Pick(kShowLanguageIndex);
    ASSERT_TRUE(Frame()->GetShowLanguageIndex());
    const QImage indexes = editor->grab().toImage();
    EXPECT_NE(indexes, texts);
    Pick(kShowLanguageIndex);
    EXPECT_EQ(editor->grab().toImage(), texts);
}

} // namespace
} // namespace td::test
