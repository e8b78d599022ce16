// Start-up and shut-down of the application object: the settings and command lines it acts
// on, the main frame it shows, and what it keeps for the next start.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "project/DMain.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/dialogs/ViewPrinting.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CSplashWnd.h"
#include "ui/shell/ShellAccessors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyle>
#include <QScreen>

namespace td::test {
namespace {

using StartupTest = ShellTest;

// The comparison is case-sensitive: "yes" leaves the splash on just like an empty value or "No".
// Settings are written before Start() because they are read during it, and Restart() ends each run
// so that the next case starts afresh.
TEST_F(StartupTest, SplashIsSwitchedOffOnlyByExactlyYes)
{
    const struct {
        const char* noSplash;
        bool shown;
    } cases[] = {{"Yes", false}, {"yes", true}, {"", true}, {"No", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noSplash);
        Settings().WriteProfileString("Settings", "NoSplash", c.noSplash);
        ASSERT_TRUE(Start());
        EXPECT_EQ(App().GetSplashWnd() != nullptr, c.shown);
        Restart();
    }
}

TEST_F(StartupTest, StoredPlacementIsUsedOnlyOnTheSameScreenSize)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // QRect takes position and size, while the stored text holds left, top, right and bottom: 40 +
    // 500 = 540 and 30 + 400 = 430.
    const QRect stored(40, 30, 500, 400);
    const std::string appWindow = "40,30,540,430";
    // A width that is off by a single pixel is enough to discard the placement, and a screen size
    // that cannot be read counts as a different one.
    const struct {
        std::string screenSize;
        bool used;
    } cases[] = {
        {std::to_string(screen.width()) + "," + std::to_string(screen.height()), true},
        {std::to_string(screen.width() + 1) + "," + std::to_string(screen.height()), false},
        {"garbage", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenSize);
        // Both values are written anew for each case, so that nothing the previous run stored can
        // decide the result.
        Settings().WriteProfileString("General", "ScreenSize", c.screenSize);
        Settings().WriteProfileString("General", "AppWindow", appWindow);
        ASSERT_TRUE(Start());
        EXPECT_EQ(App().GetMainFrame()->geometry() == stored, c.used);
        EXPECT_TRUE(App().GetMainFrame()->isVisible());
        Restart();
    }
}

// Covers the three ways a switch can stand: exactly "Yes" turns it on, "yes" in lower case does
// not, and one that was never written stays off.
TEST_F(StartupTest, ModelSwitchesTurnOnOnlyWithYes)
{
    Settings().WriteProfileString("General", "Q700_120z", "Yes");
    Settings().WriteProfileString("General", "Q600T", "yes");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(TerminalCatalogue::IsFlagSet(TerminalCatalogue::FlagQ700_120z));
    EXPECT_FALSE(TerminalCatalogue::IsFlagSet(TerminalCatalogue::FlagQ600T));
    EXPECT_FALSE(TerminalCatalogue::IsFlagSet(TerminalCatalogue::FlagQ150_400));
}

TEST_F(StartupTest, CommandLineSwitchesCountAsWholeArgumentsOnly)
{
    // The folder's name contains the text of a switch without being one, so a search for the text
    // within the arguments would wrongly find it.
    const std::filesystem::path folderNamedLikeSwitch = m_temp / "x-savedemodir";
    std::filesystem::create_directories(folderNamedLikeSwitch);
    // Switches are matched with their case, so "-SYNCALARMS" sets nothing. The manual switch
    // implies the general one: given alone it must set both flags.
    const struct {
        QStringList arguments;
        bool syncAlarms;
        bool manual;
        bool batch;
    } cases[] = {
        {{"-syncalarms"}, true, false, false},
        {{"-syncalarms", "-syncalarmsman"}, true, true, false},
        // The manual switch alone left both flags off.
        {{"-syncalarmsman"}, true, true, false},
        {{"-SYNCALARMS"}, false, false, false},
        // A path that holds a switch's text once started a batch re-save of its folder.
        {{QString::fromStdString(folderNamedLikeSwitch.string())}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The result is left unchecked on purpose of the table: it compares only the three flags,
        // which must be set from the arguments whatever becomes of the path.
        Start(c.arguments);
        EXPECT_EQ(App().IsSyncAlarms(), c.syncAlarms);
        EXPECT_EQ(App().IsSyncAlarmsManual(), c.manual);
        EXPECT_EQ(App().IsDirectoryBatch(), c.batch);
        Restart();
    }
}

TEST_F(StartupTest, WithoutDriverPlugInsTheProgramDoesNotStart)
{
    // The folder exists but is empty, so it is the lack of plug-ins that stops the start and not a
    // missing directory.
    const std::filesystem::path empty = m_temp / "no-drivers";
    std::filesystem::create_directories(empty);
    Settings().WriteProfileString("HMI Drivers", "Dir", empty.string());
    EXPECT_FALSE(Start());
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Cannot find any HMI drivers.\n" + empty.string());
    EXPECT_EQ(m_prompt.Asked()[0].icon, UserPrompt::Icon::None);
    EXPECT_EQ(App().GetMainFrame(), nullptr);
    // The exit code tells a failed start from one that ended as planned: here it is 1, while the
    // print request further down also makes Start() return false but exits with 0.
    EXPECT_EQ(App().ExitInstance(), 1);
}

TEST_F(StartupTest, TransferSettingsAndProjectDirectoryLastOverARestart)
{
    Settings().WriteProfileString("Transfer communication", "Retries", "7");
    Settings().WriteProfileString("Transfer communication", "TransferProtocol", "Protocol_TCPIP");
    Settings().WriteProfileString("Project directories", "ProjectDir", "/projects/plant");
    ASSERT_TRUE(Start());
    // This reference belongs to the current run. After Restart() the port is fetched again through
    // GetMain() and the old reference is not used any more.
    DKDPort& port = GetMain()->GetTransferPort();
    EXPECT_EQ(port.GetRetryField().GetTextValue(), "7");
    EXPECT_EQ(port.GetProtocol(), DKDPort::ProtocolTCPIP);
    EXPECT_EQ(GetMain()->projectDir, "/projects/plant");

    // These changes are made in memory only, so ending the run has to store them. They differ from
    // the values written above; otherwise the second reading could pass on the old settings.
    port.GetRetryField().SetText("5");
    port.SetProtocol(DKDPort::ProtocolModem);
    GetMain()->projectDir = "/projects/mill";
    Restart();
    ASSERT_TRUE(Start());
    EXPECT_EQ(GetMain()->GetTransferPort().GetRetryField().GetTextValue(), "5");
    EXPECT_EQ(GetMain()->GetTransferPort().GetProtocol(), DKDPort::ProtocolModem);
    EXPECT_EQ(GetMain()->projectDir, "/projects/mill");
}

TEST_F(StartupTest, VersionRecordOfTheProgramFillsTheVersionTexts)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().GetVersionHigh(), (3u << 16) | 1u);
    EXPECT_EQ(App().GetVersionLow(), (7u << 16) | 2u);
    EXPECT_EQ(App().GetFileDescription(), "TAVIRO PROG");
    EXPECT_EQ(App().GetVersionText(), "Version 3.1.7.2");
}

// The caption carries only the file name, while the recent file list keeps the full path.
TEST_F(StartupTest, CaptionNamesTheOpenedProjectAndItBecomesRecentFileOne)
{
    const auto project = WriteProject("plant.hna");
    ASSERT_TRUE(Start({QString::fromStdString(project.string())}));
    EXPECT_EQ(App().GetMainFrame()->windowTitle(), "TAVIRO PROG - plant.hna");
    ASSERT_NE(GetActiveDoc(), nullptr);
    EXPECT_EQ(GetCurrentProject(), GetActiveDoc()->GetProject());
    Restart();
    // Read after the run has ended, so this checks what is kept for the next start. The stored
    // names count from 1, whereas Entry() in the list counts from 0.
    EXPECT_EQ(Settings().GetProfileString("Recent File List", "File1"), project.string());
}

TEST_F(StartupTest, PrintRequestOpensTheFileWithTheFrameHiddenAndEndsTheProgram)
{
    const auto project = WriteProject("plant.hna");
    // A PDF file stands for the printer, which this machine need not have.
    SetPdfPrinter("Plant PDF", (m_temp / "plant.pdf").string());
    // The switch, the file and the printer name are three separate arguments. False is the right
    // answer here although the printing succeeds: the program has done its work and must not go on
    // to run its event loop.
    EXPECT_FALSE(Start({"-pt", QString::fromStdString(project.string()), "Plant PDF"}));
    SetPdfPrinter("Plant PDF", {});
    EXPECT_TRUE(std::filesystem::exists(m_temp / "plant.pdf"));
    EXPECT_EQ(App().GetSplashWnd(), nullptr);
    EXPECT_EQ(App().GetMainFrame(), nullptr);
    EXPECT_EQ(App().ExitInstance(), 0);
    EXPECT_EQ(App().GetRecentFileList().Entry(0), project.string());
}

TEST_F(StartupTest, ClosingWithoutQuestionsLeavesAModifiedProjectUnsaved)
{
    const auto project = WriteProject("plant.hna");
    // The bytes are kept for comparison, since closing must leave the file exactly as it was even
    // though the document is marked as modified.
    const std::string before = ReadBytes(project);
    ASSERT_TRUE(Start({QString::fromStdString(project.string())}));
    GetActiveDoc()->SetModifiedFlag(true);
    App().GetMainFrame()->CloseWithoutQuestions();
    EXPECT_TRUE(m_prompt.Asked().empty());
    EXPECT_FALSE(App().GetMainFrame()->isVisible());
    EXPECT_TRUE(App().GetDocTemplate()->GetDocuments().empty());
    EXPECT_EQ(ReadBytes(project), before);
    EXPECT_TRUE(Settings().HasValue("General", "AppWindow"));
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(Settings().GetProfileInt("General", "Maximized", -1), 0);
}

TEST_F(StartupTest, ClosingAskesToSaveAModifiedProjectAndCancelKeepsItOpen)
{
    const auto project = WriteProject("plant.hna");
    ASSERT_TRUE(Start({QString::fromStdString(project.string())}));
    GetActiveDoc()->SetModifiedFlag(true);
    // Scripted before close(), because the question is asked and answered inside that call.
    m_prompt.Script(UserPrompt::Answer::Cancel);
    App().GetMainFrame()->close();
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Save changes to " + project.string() + "?");
    EXPECT_TRUE(App().GetMainFrame()->isVisible());
    EXPECT_EQ(App().GetDocTemplate()->GetDocuments().size(), 1u);
}

// Two modified projects and the program closed: the first project closed as soon as its
// question was answered No or Yes, so a Cancel at the second left the program open without
// the first project.
TEST_F(StartupTest, ClosingAsksAboutEveryModifiedProjectBeforeClosingAny)
{
    using Answer = UserPrompt::Answer;
    struct Case {
        // The answers in the order asked; a Yes to the first project also answers Yes to
        // saving its file of an older version.
        std::vector<Answer> answers;
        // Tells whether the first project's file is rewritten. The second is answered with Cancel
        // or No in every case, so its file must never change.
        bool saved;
        bool closed;
    };
    const Case cases[] = {
        {{Answer::No, Answer::Cancel}, false, false},
        {{Answer::Yes, Answer::Yes, Answer::Cancel}, true, false},
        {{Answer::No, Answer::No}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.answers));
        // Both files are written again for each case because the second case saves one of them.
        // They must start with the same content: the bytes read from the first also serve to check
        // the second below.
        const auto one = WriteProject("one.hna");
        const auto two = WriteProject("two.hna");
        const std::string written = ReadBytes(one);
        ASSERT_TRUE(Start());
        CKDWinDoc* first = OpenProjectDocument(one);
        CKDWinDoc* second = OpenProjectDocument(two);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        first->SetModifiedFlag(true);
        second->SetModifiedFlag(true);
        // Drops whatever was asked while the projects were opened, so that only the questions of
        // the closing are counted.
        m_prompt.ClearAsked();
        for (const Answer answer : c.answers)
            m_prompt.Script(answer);
        // QWidget::close() returns false when the window refuses to close, which is what a Cancel
        // must bring about.
        EXPECT_EQ(App().GetMainFrame()->close(), c.closed);
        const std::vector<std::string> asked = Messages();
        // With Yes, Yes, Cancel there are three questions, the additional one lying between the
        // two about saving changes. The first and last are therefore the same in every case.
        ASSERT_EQ(asked.size(), c.answers.size());
        EXPECT_EQ(asked.front(), "Save changes to " + one.string() + "?");
        EXPECT_EQ(asked.back(), "Save changes to " + two.string() + "?");
        EXPECT_EQ(ReadBytes(one) != written, c.saved);
        EXPECT_EQ(ReadBytes(two), written);
        if (c.closed) {
            EXPECT_TRUE(App().GetDocTemplate()->GetDocuments().empty());
        } else {
            // Both projects stay open as they were, the one saved no longer modified.
            EXPECT_TRUE(App().GetMainFrame()->isVisible());
            const auto& documents = App().GetDocTemplate()->GetDocuments();
            ASSERT_EQ(documents.size(), 2u);
            // Comparing the pointers shows that these are the very documents opened above, in the
            // same order, and not ones closed and opened again.
            EXPECT_EQ(documents[0].get(), first);
            EXPECT_EQ(documents[1].get(), second);
            EXPECT_EQ(first->IsModified(), !c.saved);
            EXPECT_TRUE(second->IsModified());
            EXPECT_EQ(GetMain()->GetCount(), 2);
        }
        // After a Cancel there is still a modified project and no scripted answer left, so the
        // frame is closed without asking before the next case begins.
        App().GetMainFrame()->CloseWithoutQuestions();
        Restart();
    }
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

TEST_F(StartupTest, DialogColoursAreSetBackAfterADriverStarts)
{
    ASSERT_TRUE(Start());
    // The expected colours come from the style and not from the palette in force, which is about
    // to be changed.
    const QPalette system = QApplication::style()->standardPalette();
    QPalette changed = QApplication::palette();
    // Red makes the test able to fail: without a visible change beforehand, the checks could pass
    // even if the driver's start reset nothing.
    changed.setColor(QPalette::Window, Qt::red);
    QApplication::setPalette(changed);
    CPLCDriver driver((std::filesystem::path(TD_DRIVER_DIR) / "Intern.so").string());
    // A driver that did not load would say nothing about the reset, so the test stops here in that
    // case.
    ASSERT_TRUE(driver.IsBound());
    // The window background is taken from the style's button colour and the window text from its
    // button text colour, so the result is not simply the standard palette.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), system.color(QPalette::Button));
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), system.color(QPalette::ButtonText));
}

} // namespace
} // namespace td::test
