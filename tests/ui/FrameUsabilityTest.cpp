// What a user meets in the main frame: the bars' pictures, tips and prompts, the standard
// shortcuts, the size of a project's first window and the Window menu, the model's name
// of a project whose model the catalogue does not offer, a project that is only looked at,
// captions and the labels' mnemonics of the dialogs.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "project/DProject.h"
#include "widgets/CJQListCtrl.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/IOBrowserSeam.h"
#include "ui/dialogs/LabelMnemonics.h"
#include "ui/graphic/CViewGraph.h"
#include "ui/project/CViewBlockList.h"
#include "ui/shell/CIconStatusBar.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDToolBar.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CPaletteBar.h"
#include "ui/shell/MenuResources.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/text/CViewText.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QToolTip>
#include <QScrollArea>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <map>

namespace td::test {
namespace {

class FrameUsabilityTest : public ShellTest {
protected:
    void TearDown() override
    {
        RegisterViewFactory(kViewTextBlockEditor, {});
        RegisterViewFactory(kViewGraphicBlockEditor, {});
        ShellTest::TearDown();
    }

    CMainFrame* Frame() { return App().GetMainFrame(); }

    // The buttons a user sees on a bar: those of the commands, not the slots a control took.
    static std::vector<QToolButton*> Buttons(QWidget& bar)
    {
        std::vector<QToolButton*> buttons;
        for (QToolButton* button : bar.findChildren<QToolButton*>()) {
            QAction* action = button->defaultAction();
            if (action && action->data().isValid() && !button->isHidden())
                buttons.push_back(button);
        }
        return buttons;
    }

    std::vector<QWidget*> Bars()
    {
        std::vector<QWidget*> bars{Frame()->GetStandardToolBar(), Frame()->GetControllerToolBar(),
                                   Frame()->GetLanguageToolBar()};
        for (int palette = 0; palette < CMainFrame::PaletteCount; ++palette)
            bars.push_back(Frame()->GetPalette(CMainFrame::Palette(palette)));
        return bars;
    }

    static QImage Picture(const QAction& action)
    {
        return action.icon().pixmap(QSize(16, 15)).toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

TEST_F(FrameUsabilityTest, EveryButtonHasAPictureOfItsCommandATipAndAPrompt)
{
    ASSERT_TRUE(Start());
    std::map<uint32_t, QImage> pictures;
    for (QWidget* bar : Bars()) {
        std::map<uint32_t, QImage> ofBar;
        const std::vector<QToolButton*> buttons = Buttons(*bar);
        ASSERT_FALSE(buttons.empty()) << bar->objectName().toStdString();
        for (QToolButton* button : buttons) {
            QAction& action = *button->defaultAction();
            const uint32_t id = action.data().toUInt();
            EXPECT_FALSE(action.toolTip().isEmpty()) << id;
            EXPECT_FALSE(action.statusTip().isEmpty()) << id;
            // The prompt reaches the status bar when the button is pointed at.
            action.showStatusText(button);
            EXPECT_EQ(Frame()->GetStatusBar()->currentMessage(), action.statusTip()) << id;
            const QImage picture = Picture(action);
            EXPECT_FALSE(picture.isNull()) << id;
            ofBar.emplace(id, picture);
            // A command shows the same picture wherever it stands: no picture tells a
            // button's place on its bar, as a numbered tile would.
            const auto [known, added] = pictures.emplace(id, picture);
            if (!added) {
                EXPECT_EQ(known->second, picture) << id;
            }
        }
        // Different commands of one bar look different.
        for (auto first = ofBar.begin(); first != ofBar.end(); ++first) {
            for (auto second = std::next(first); second != ofBar.end(); ++second)
                EXPECT_NE(first->second, second->second) << first->first << " and " << second->first;
        }
    }
    // The spare slots say so; everything else says what it does.
    EXPECT_TRUE(pictures.count(20019));
}

TEST_F(FrameUsabilityTest, TheObjectToolsArePicturesNotEmptyTiles)
{
    ASSERT_TRUE(Start());
    for (uint32_t id : {30030u, 30032u, 30031u, 30035u, 30039u, 30040u, 30042u, 30044u, 30041u, 30034u}) {
        QAction* action = Frame()->GetPalette(CMainFrame::GraphicPalette)->GetButton(id);
        ASSERT_NE(action, nullptr) << id;
        const QImage picture = Picture(*action);
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
        // Something is drawn, and the picture leaves background around it.
        EXPECT_GT(drawn, 10) << id;
        EXPECT_LT(drawn, picture.width() * picture.height()) << id;
    }
}

TEST_F(FrameUsabilityTest, TheStandardCommandsHaveTheirStandardShortcuts)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenProjectDocument(CopyTestProject("shell/small.hna")), nullptr);
    Frame()->OnRebuildMenus();
    const std::pair<uint32_t, QKeySequence::StandardKey> keys[] = {
        {57600, QKeySequence::New},  {57601, QKeySequence::Open}, {57603, QKeySequence::Save},
        {57607, QKeySequence::Print}, {57643, QKeySequence::Undo}, {57635, QKeySequence::Cut},
        {57634, QKeySequence::Copy}, {57637, QKeySequence::Paste}, {57632, QKeySequence::Delete},
    };
    for (const auto& [id, key] : keys) {
        // The item stands in the menu bar, so its key works wherever the command is enabled.
        QAction* item = Frame()->FindMenuAction(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_TRUE(QKeySequence::keyBindings(key).contains(item->shortcut())) << id;
    }
    // The key works where its command is served: the block list, the project's first
    // window, deletes blocks.
    Frame()->UpdateCommandStates();
    EXPECT_TRUE(Frame()->FindMenuAction(57632)->isEnabled());
}

TEST_F(FrameUsabilityTest, AProjectsFirstWindowIsTheBlockListShowingItsColumns)
{
    ASSERT_TRUE(Start());
    Frame()->show();
    CKDWinDoc* document = OpenProjectDocument(CopyTestProject("shell/small.hna"));
    ASSERT_NE(document, nullptr);
    CKDMdiChildWnd* window = document->GetFrames().front();
    EXPECT_EQ(window->GetViewKind(), kViewBlockList);
    auto* list = window->findChild<QTreeView*>();
    auto* view = qobject_cast<QScrollArea*>(window->widget());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(view, nullptr);
    QCoreApplication::processEvents();
    // The window shows the whole list with its columns, and its buttons, without scrolling.
    EXPECT_GE(list->viewport()->width(), list->header()->length());
    EXPECT_GE(view->viewport()->width(), list->geometry().right()) << window->width();
    EXPECT_GE(view->viewport()->height(), list->geometry().bottom()) << window->height();

    // A second project: the Window menu lists both windows, the active one checked.
    ASSERT_NE(OpenProjectDocument(CopyTestProject("shell/tiny.hna")), nullptr);
    QMenu* windows = Frame()->GetDocumentPopup(kWindowPopup);
    emit windows->aboutToShow();
    QStringList listed;
    for (QAction* item : windows->actions()) {
        if (item->isCheckable())
            listed << item->text() + (item->isChecked() ? " *" : "");
    }
    ASSERT_EQ(listed.size(), 2) << listed.join(", ").toStdString();
    EXPECT_TRUE(listed[0].startsWith("&1 "));
    EXPECT_TRUE(listed[1].endsWith(" *"));
}

TEST_F(FrameUsabilityTest, AModelOutsideTheCatalogueIsNamedByItsOwnName)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenProjectDocument(CopyTestProject("panels/keys.hna")), nullptr);
    Frame()->UpdateCommandStates();
    EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(30190), "TAVIRO70_420");
    std::string model;
    GetCurrentProject()->GetDriverDescription(&model, nullptr, 1);
    EXPECT_EQ(model, "TAVIRO70_420");
}

// A project that is only looked at: every block opened from the block list as a user
// opens it, the pointer keys and a click in each editor, the grid switched on and off, the
// windows tiled and cascaded. It closes without a question; showing the terminal around
// the blocks is a setting the project file keeps, so it is a change to save.
TEST_F(FrameUsabilityTest, AProjectThatIsOnlyLookedAtClosesWithoutAQuestion)
{
    CViewText::Register();
    CViewGraph::Register();
    ASSERT_TRUE(Start());
    Frame()->resize(1200, 900);
    Frame()->show();
    constexpr uint32_t kGrid = 30074, kShowTerminal = 30125, kTile = 57651, kCascade = 57650, kClose = 57602;
    for (const char* fixture : {"shell/small.hna", "shell/tiny.hna", "panels/keyfields.hna"}) {
        SCOPED_TRACE(fixture);
        CKDWinDoc* document = OpenProjectDocument(CopyTestProject(fixture));
        ASSERT_NE(document, nullptr);
        auto* blockList = dynamic_cast<CViewBlockList*>(document->GetFrames().front()->GetView());
        ASSERT_NE(blockList, nullptr);
        CJQListCtrl* rows = blockList->GetList();
        int opened = 0;
        for (int row = 0; row < rows->CountItems(); ++row) {
            const DBlock* block = GetBlockContainer()->FindBlock(rows->topLevelItem(row)->text(0).toInt());
            ASSERT_NE(block, nullptr);
            // Enter on a system block opens its header dialog, which is a change of its own.
            if (block->IsSystemBlock())
                continue;
            Frame()->GetMdiArea()->setActiveSubWindow(document->GetFrames().front());
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->topLevelItem(row)).center());
            QTest::keyClick(rows, Qt::Key_Return);
            QWidget* editor = GetActiveChildView();
            ASSERT_NE(editor, nullptr);
            ASSERT_NE(editor, blockList);
            ++opened;
            QCoreApplication::processEvents();
            for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
                QTest::keyClick(editor, key);
            QTest::mouseClick(editor, Qt::LeftButton, {}, editor->rect().center());
            if (dynamic_cast<CViewGraph*>(editor)) {
                Frame()->OnCommand(kGrid);
                Frame()->OnCommand(kGrid);
            }
            EXPECT_FALSE(document->IsModified()) << "block " << block->GetNo();
        }
        EXPECT_EQ(opened, static_cast<int>(document->GetFrames().size()) - 1);
        Frame()->OnCommand(kTile);
        Frame()->OnCommand(kCascade);
        QCoreApplication::processEvents();
        EXPECT_FALSE(document->IsModified());

        // The terminal around the blocks is the project's own setting: the file keeps it.
        DProject* project = document->GetProject();
        const bool shown = project->showTerminalAround.GetValue();
        Frame()->UpdateCommandStates();
        if (Frame()->FindMenuAction(kShowTerminal)->isEnabled()) {
            Frame()->OnCommand(kShowTerminal);
            EXPECT_NE(project->showTerminalAround.GetValue(), shown);
            EXPECT_TRUE(document->IsModified());
            document->SetModifiedFlag(false);
        }
        // File > Close closes the project with all its windows.
        m_prompt.ClearAsked();
        Frame()->OnCommand(kClose);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_TRUE(App().GetDocTemplate()->GetDocuments().empty());
    }
}

TEST_F(FrameUsabilityTest, ToolTipsOffHidesTheTipsOfTheBarsButtons)
{
    ASSERT_TRUE(Start());
    Frame()->show();
    ASSERT_NE(OpenProjectDocument(CopyTestProject("shell/small.hna")), nullptr);
    // The pointer resting on a button of each kind of bar.
    const auto tipOf = [](QToolButton* button) {
        // A hidden tip stays visible a moment longer: wait until it is gone.
        QToolTip::hideText();
        static_cast<void>(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        const QPoint at = button->rect().center();
        QHelpEvent rest(QEvent::ToolTip, at, button->mapToGlobal(at));
        QCoreApplication::sendEvent(button, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QToolButton* save = nullptr;
    for (QToolButton* button : Buttons(*Frame()->GetStandardToolBar())) {
        if (button->defaultAction()->data().toUInt() == 57603)
            save = button;
    }
    ASSERT_NE(save, nullptr);
    QToolButton* line = Buttons(*Frame()->GetPalette(CMainFrame::GraphicPalette)).front();
    constexpr uint32_t kToolTips = 30152;
    EXPECT_EQ(tipOf(save), save->defaultAction()->toolTip());
    EXPECT_FALSE(tipOf(line).isEmpty());
    Frame()->OnCommand(kToolTips);
    EXPECT_FALSE(Frame()->GetShowToolTips());
    EXPECT_EQ(tipOf(save), QString());
    EXPECT_EQ(tipOf(line), QString());
    Frame()->OnCommand(kToolTips);
    EXPECT_EQ(tipOf(save), save->defaultAction()->toolTip());
    QToolTip::hideText();
}

TEST_F(FrameUsabilityTest, MessagesBearTheProgramsName)
{
    ASSERT_TRUE(Start());
    // The caption a message box gets when its caller gives none.
    EXPECT_EQ(LoadResString(57344), "TAVIRO PROG");
}

TEST(LabelMnemonics, ALabelsAmpersandMarksItsBuddyAndIsNeverShown)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* named = new QLabel("&Port:");
    auto* edit = new QLineEdit;
    auto* alone = new QLabel("Salt && pepper, &alone");
    auto* withBuddy = new QLabel("&Given");
    auto* other = new QLineEdit;
    withBuddy->setBuddy(other);
    layout->addWidget(withBuddy);
    layout->addWidget(other);
    layout->addWidget(named);
    layout->addWidget(edit);
    layout->addWidget(alone);
    BindLabelMnemonics(window);
    EXPECT_EQ(named->buddy(), edit);
    EXPECT_EQ(withBuddy->buddy(), other);
    // Nothing follows the last label: it shows its text without the marks.
    EXPECT_EQ(alone->buddy(), nullptr);
    EXPECT_EQ(alone->text(), "Salt & pepper, alone");
}

TEST(IOButton, StaysDisabledUntilTheIOBrowserIsInstalled)
{
    SetIOBrowserDialog(nullptr);
    QWidget dialog;
    CIOButton button(&dialog);
    EXPECT_FALSE(button.isEnabled());
    button.setEnabled(true);
    EXPECT_FALSE(button.isEnabled());
    SetIOBrowserDialog([](IOAddressEntry&, QWidget*) { return true; });
    EXPECT_TRUE(button.isEnabled());
    // The dialog's own choice still counts.
    button.setEnabled(false);
    SetIOBrowserDialog(nullptr);
    SetIOBrowserDialog([](IOAddressEntry&, QWidget*) { return true; });
    EXPECT_FALSE(button.isEnabled());
    SetIOBrowserDialog(nullptr);
}

} // namespace
} // namespace td::test
