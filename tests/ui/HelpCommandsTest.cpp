// The designer's help commands on the program's help file: each opens the help window on
// its page, a window's help context and a dialog's class lead to their pages, and what has
// none shows the contents with a message.

#include "ui/ShellFixture.h"

#include "project/PrintOptions.h"
#include "ui/dialogs/CDiaPrint.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/project/CDiaVerifyErrors.h"
#include "ui/settings/CDiaSetupPort.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CProjectFileDialog.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/ViewOpening.h"
#include "widgets/HelpWindow.h"

#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QScreen>
#include <QMessageBox>
#include <QTextBrowser>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace td::test {
namespace {

class HelpCommandsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        std::filesystem::create_directories(m_programFolder / "help");
        std::filesystem::copy_file(TD_HELP_FILE, m_programFolder / "help" / "help.qch");
        ASSERT_TRUE(Start());
    }
    void TearDown() override
    {
        HelpWindow::Destroy();
        ShellTest::TearDown();
    }

    CMainFrame& Frame() { return *App().GetMainFrame(); }
    static HelpWindow* Help() { return HelpWindow::Existing(); }
    static QString Page() { return Help() ? Help()->CurrentPage().fileName() : QString(); }
    // The window reads the contents of the help file on a thread: the contents page follows.
    static ::testing::AssertionResult PageBecomes(const QString& expected)
    {
        if (QTest::qWaitFor([&] { return Page() == expected; }, 30000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the page is " << Page().toStdString();
    }
    // The project's first window, active.
    CKDMdiChildWnd* OpenProject()
    {
        CKDWinDoc* document = OpenProjectDocument(WriteProject("plant.hna"));
        if (!document)
            return nullptr;
        CKDMdiChildWnd* child = document->GetFrames().front();
        Frame().GetMdiArea()->setActiveSubWindow(child);
        return child;
    }
};

TEST_F(HelpCommandsTest, EachHelpCommandOpensTheWindowOnItsPage)
{
    struct Case {
        uint32_t command;
        const char* page;
        int tab;
    };
    const Case cases[] = {{57666, "index.html", HelpWindow::kContentsTab},
                          {57671, "index.html", HelpWindow::kContentsTab},
                          {57668, "using-help.html", HelpWindow::kIndexTab},
                          {57670, "index.html", HelpWindow::kContentsTab}};
    for (const Case& c : cases) {
        if (Help())
            Help()->CloseAll();
        Frame().OnCommand(c.command);
        ASSERT_TRUE(Help()) << c.command;
        EXPECT_TRUE(Help()->isVisible()) << c.command;
        EXPECT_TRUE(PageBecomes(c.page)) << c.command;
        EXPECT_EQ(Help()->CurrentTab(), c.tab) << c.command;
        EXPECT_TRUE(Help()->StatusText().isEmpty()) << c.command;
    }
    // The menus offer the commands that have no key.
    EXPECT_TRUE(Frame().FindMenuAction(57666));
    EXPECT_TRUE(Frame().FindMenuAction(57668));
}

TEST_F(HelpCommandsTest, F1ShowsThePageOfTheActiveWindowAndAnUnknownContextTheContents)
{
    CKDMdiChildWnd* child = OpenProject();
    ASSERT_TRUE(child);
    EXPECT_EQ(child->GetFrameHelpId(), 117u) << "a project opens on the block list";
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    child->widget()->setFocus();
    QTest::keyClick(child->widget(), Qt::Key_F1);
    ASSERT_TRUE(Help());
    EXPECT_TRUE(PageBecomes("block-list.html"));

    child->SetFrameHelpId(4242);
    Frame().OnCommand(57670);
    EXPECT_TRUE(PageBecomes("index.html"));
    EXPECT_EQ(Help()->CurrentTab(), HelpWindow::kContentsTab);
    EXPECT_EQ(Help()->StatusText(), "The help has no topic for the context number 4242: its contents are shown.");
}

// F1 in each project window that this test program can open shows the window's page.
TEST_F(HelpCommandsTest, TheProjectWindowsLeadToTheirPages)
{
    ASSERT_TRUE(OpenProject());
    struct Case {
        const char* window;
        std::function<bool()> open;
        const char* page;
    };
    const Case cases[] = {
        {"block list", &OpenBlockListView, "block-list.html"},
        {"LEDs", &OpenLedView, "leds.html"},
        {"alarms", &OpenAlarmView, "alarms.html"},
        {"time channels", &OpenTimeChannelView, "time-channels.html"},
        {"project test", &OpenTestView, "project-test.html"},
        {"alarm groups", &OpenAlarmGroupView, "alarm-groups.html"},
        {"message library", &OpenTextLibraryView, "message-library.html"},
        {"language library", &OpenLanguageLibraryView, "language-library.html"},
        {"name list", &OpenNameListView, "name-list.html"},
        {"language cross reference", &OpenLangXrefView, "language-cross-reference.html"},
        {"data loggers", &OpenLoggersView, "data-loggers.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        if (!c.open()) {
            ADD_FAILURE() << "did not open";
            continue;
        }
        Frame().OnCommand(57670);
        ASSERT_TRUE(Help());
        EXPECT_TRUE(PageBecomes(c.page));
        EXPECT_TRUE(Help()->StatusText().isEmpty()) << Help()->StatusText().toStdString();
    }
}

TEST_F(HelpCommandsTest, ContextHelpShowsThePageOfTheWindowClickedNextAndEscapeEndsIt)
{
    CKDMdiChildWnd* child = OpenProject();
    ASSERT_TRUE(child);
    child->SetFrameHelpId(334);
    Frame().OnCommand(57669);
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    QTest::mouseClick(child->widget(), Qt::LeftButton);
    EXPECT_FALSE(QApplication::overrideCursor());
    ASSERT_TRUE(Help());
    EXPECT_TRUE(PageBecomes("block-manager.html"));

    Help()->CloseAll();
    Frame().OnCommand(57669);
    QTest::keyClick(child->widget(), Qt::Key_Escape);
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_FALSE(Help()->isVisible()) << "Escape shows no help";
}

// The print dialog's Help button shows the dialog's own page; the dialog stays open.
TEST_F(HelpCommandsTest, ThePrintDialogsHelpButtonOpensItsPage)
{
    ASSERT_NE(OpenProject(), nullptr);
    QPrinter printer;
    PrintOptions options;
    CDiaPrint dialog(&printer, options, &Frame());
    dialog.show();
    auto* help = dialog.findChild<QPushButton*>(QString::number(CDiaPrint::kHelp));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isEnabled());
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_TRUE(Help());
    EXPECT_TRUE(PageBecomes("print-project.html"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(HelpCommandsTest, F1OverADialogOpensItsPageAndLeavesTheDialogOpen)
{
    bool stayedOpen = false;
    WhenDialog([&](QWidget* dialog) {
        // The key goes where a user's key goes: to the widget with the focus.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
        stayedOpen = dialog->isVisible();
        ASSERT_TRUE(Help());
        EXPECT_TRUE(PageBecomes("about.html"));
        static_cast<QDialog*>(dialog)->reject();
    });
    Frame().OnCommand(57664);
    EXPECT_TRUE(stayedOpen);

    // A dialog of a kind the help does not know keeps its F1.
    ASSERT_TRUE(Help());
    Help()->CloseAll();
    QDialog stranger(&Frame());
    stranger.show();
    QTest::keyClick(&stranger, Qt::Key_F1);
    EXPECT_FALSE(Help()->isVisible());
}

TEST_F(HelpCommandsTest, TheSearchListsThePagesThatHoldTheWordsTyped)
{
    Frame().OnCommand(57666);
    ASSERT_TRUE(Help());
    auto* engine = Help()->findChild<QHelpSearchEngine*>();
    ASSERT_TRUE(engine);
    // The pages are indexed on a thread once the file is registered.
    QSignalSpy indexed(engine, &QHelpSearchEngine::indexingFinished);
    EXPECT_TRUE(indexed.count() > 0 || indexed.wait(10000));
    QSignalSpy searched(engine, &QHelpSearchEngine::searchingFinished);
    auto* query = Help()->findChild<QHelpSearchQueryWidget*>()->findChild<QLineEdit*>();
    ASSERT_TRUE(query);
    query->setText("catalogue");
    QTest::keyClick(query, Qt::Key_Return);
    ASSERT_TRUE(searched.count() > 0 || searched.wait(10000));
    QStringList pages;
    for (const QHelpSearchResult& result : engine->searchResults(0, engine->searchResultCount()))
        pages << result.url().fileName();
    EXPECT_TRUE(pages.contains("catalogue.html")) << pages.join(' ').toStdString();
}

TEST_F(HelpCommandsTest, TheIndexShowsThePageOfTheTitleTyped)
{
    Frame().OnCommand(57666);
    ASSERT_TRUE(Help());
    Help()->ShowIndex(QString::fromStdString((m_programFolder / "help" / "help.qch").string()));
    EXPECT_EQ(Help()->CurrentTab(), HelpWindow::kIndexTab);
    QLineEdit* word = nullptr;
    for (auto* edit : Help()->findChildren<QLineEdit*>())
        if (edit->placeholderText() == "Type the word to look for")
            word = edit;
    ASSERT_TRUE(word);
    // The index is read on a thread: typed at once, the word waits for it (longer on a busy
    // machine under the sanitizers).
    QTest::keyClicks(word, "Alarm groups");
    auto* index = Help()->findChild<QHelpIndexWidget*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return index->currentIndex().data().toString() == "Alarm groups"; }, 30000));
    QTest::keyClick(word, Qt::Key_Return);
    EXPECT_TRUE(PageBecomes("alarm-groups.html"));
}

// Help > Controller Help failed for every driver ("Could not initialize help system!"): no
// driver shipped a help file.
TEST_F(HelpCommandsTest, ControllerHelpShowsTheDriversOwnPage)
{
    ASSERT_NE(OpenProject(), nullptr);
    Frame().OnRebuildMenus();
    Frame().UpdateCommandStates();
    // A box the command shows instead is closed, so that the test goes on.
    bool asked = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            box->accept();
        }
    });
    closer.start(10);
    Frame().OnCommand(30167);
    closer.stop();
    EXPECT_FALSE(asked);
    ASSERT_TRUE(Help());
    EXPECT_TRUE(Help()->isVisible());
    EXPECT_TRUE(PageBecomes("drv_modbus_responder.chm"));
    EXPECT_TRUE(Help()->findChild<QTextBrowser*>()->toPlainText().contains("Modbus Slave RTU"));
}

// A sheet of one empty page, of a class the help has no page of its own for.
class HelpTestPage : public CPropertyPageGeneral {
public:
    HelpTestPage() : CPropertyPageGeneral(21155) {}

protected:
    void CreateControls() override { new QVBoxLayout(this); }
};

class HelpTestSheet : public CPropertySheetGeneral {
public:
    explicit HelpTestSheet(QWidget* parent) : CPropertySheetGeneral(21155, parent) { AddPage(new HelpTestPage); }
};

// The Help buttons of the property sheets and of the open and save dialogs did nothing.
TEST_F(HelpCommandsTest, TheHelpButtonsOfPropertySheetsAndFileDialogsOpenTheirPages)
{
    HelpTestSheet sheet(&Frame());
    sheet.show();
    QPushButton* sheetHelp = sheet.GetButton(QDialogButtonBox::Help);
    ASSERT_NE(sheetHelp, nullptr);
    ASSERT_TRUE(sheetHelp->isVisible());
    QTest::mouseClick(sheetHelp, Qt::LeftButton);
    ASSERT_TRUE(Help());
    EXPECT_TRUE(PageBecomes("properties.html"));
    EXPECT_TRUE(sheet.isVisible());
    sheet.reject();

    // File > Open's dialog is the program's file dialog.
    Help()->CloseAll();
    CProjectFileDialog open({}, {}, 61440, true, 0x1004, &Frame());
    open.show();
    auto* buttons = open.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(buttons, nullptr);
    QPushButton* fileHelp = buttons->button(QDialogButtonBox::Help);
    ASSERT_NE(fileHelp, nullptr);
    ASSERT_TRUE(fileHelp->isVisible());
    QTest::mouseClick(fileHelp, Qt::LeftButton);
    EXPECT_TRUE(Help()->isVisible());
    EXPECT_TRUE(PageBecomes("open-and-save.html"));
    EXPECT_TRUE(open.isVisible());
}

// The help window opened with its bottom edge off the screen.
// F1 did nothing in these dialogs: the help had no page for them.
TEST_F(HelpCommandsTest, F1OverTheWizardTheNetworkConnectionPageSetupAndFontDialogsOpensTheirPages)
{
    ASSERT_NE(OpenProject(), nullptr);
    QPrinter printer;
    struct Case {
        std::function<std::unique_ptr<QDialog>()> make;
        const char* page;
    };
    const Case cases[] = {
        {[this] { return CreateRegisteredDialog("MultiLangSheet", &Frame()); }, "multi-language-wizard.html"},
        {[this] { return CreateRegisteredDialog("DIASetupTCPIPEthConn", &Frame(), "1"); },
         "tcp-ip-network-connection.html"},
        {[this, &printer] { return std::make_unique<QPageSetupDialog>(&printer, &Frame()); }, "page-setup.html"},
        {[this] { return std::make_unique<QFontDialog>(&Frame()); }, "select-font.html"},
    };
    for (const Case& c : cases) {
        if (Help())
            Help()->CloseAll();
        std::unique_ptr<QDialog> dialog = c.make();
        ASSERT_TRUE(dialog) << c.page;
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(), Qt::Key_F1);
        ASSERT_TRUE(Help()) << c.page;
        EXPECT_TRUE(Help()->isVisible()) << c.page;
        EXPECT_TRUE(PageBecomes(c.page)) << c.page;
        EXPECT_TRUE(dialog->isVisible()) << c.page;
        dialog->reject();
    }
}

// The port dialog showed one page for all three ports. A dialog whose class has a page
// keeps it whatever help context it names: the verify errors dialog names the printer
// port's topic.
TEST_F(HelpCommandsTest, F1InThePortDialogShowsThePageOfItsPort)
{
    ASSERT_NE(OpenProject(), nullptr);
    const CVerifyPointArray noDifferences;
    struct Case {
        std::function<std::unique_ptr<QDialog>()> make;
        const char* page;
    };
    const Case cases[] = {
        {[this] { return std::make_unique<CDiaSetupPort>(CDiaSetupPort::kControllerPort, &Frame()); },
         "controller-port.html"},
        {[this] { return std::make_unique<CDiaSetupPort>(CDiaSetupPort::kNetworkPort, &Frame()); },
         "network-port.html"},
        {[this] { return std::make_unique<CDiaSetupPort>(CDiaSetupPort::kPrinterPort, &Frame()); },
         "printer-transparent-and-no-protocol-port.html"},
        {[this, &noDifferences] { return std::make_unique<CDiaVerifyErrors>(noDifferences, &Frame()); },
         "verify-errors.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        if (Help())
            Help()->CloseAll();
        std::unique_ptr<QDialog> dialog = c.make();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(), Qt::Key_F1);
        ASSERT_TRUE(Help());
        EXPECT_TRUE(Help()->isVisible());
        EXPECT_TRUE(PageBecomes(c.page));
        EXPECT_TRUE(Help()->StatusText().isEmpty()) << Help()->StatusText().toStdString();
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    }
}

TEST_F(HelpCommandsTest, TheHelpWindowOpensInsideTheScreen)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    HelpWindow::Instance().move(room.right() - 200, room.bottom() - 150);
    Frame().OnCommand(57666);
    ASSERT_TRUE(Help() && Help()->isVisible());
    EXPECT_TRUE(room.contains(Help()->frameGeometry()));
    EXPECT_GE(Help()->width(), std::min(900, room.width() / 2));
}

} // namespace
} // namespace td::test
