// The splash window, the about box and the tip of the day.

#include "ui/ShellFixture.h"

#include "ui/shell/CAboutDlg.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CSplashWnd.h"
#include "ui/shell/CTipDlg.h"
#include "ui/shell/DoubleMenuAmpersands.h"
#include "ui/shell/ShellAccessors.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cstdio>

namespace td::test {
namespace {

// Prepares a start that shows both the splash and a tip. The base SetUp has to run first, because
// the settings and the program folder used here belong to it, and each test calls Start() itself
// so that it can still change a setting before.
class SplashTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Settings().DeleteValue("Settings", "NoSplash");
        // The value counts the other way round from its name: 0 shows the tip at start, 1 keeps it
        // away.
        Settings().WriteProfileInt("Tip", "StartUp", 0);
        std::ofstream(m_programFolder / "tips.txt") << "First tip\n";
    }
};

TEST_F(SplashTest, KeyPressClosesTheSplashAndTheStartupTipFollows)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(App().GetSplashWnd(), nullptr);
    // The key goes to the main frame, not to the splash, and must close the splash at once. The
    // tip is only pending at that point and appears later, while events are processed.
    QTest::keyClick(App().GetMainFrame(), Qt::Key_A);
    EXPECT_EQ(App().GetSplashWnd(), nullptr);
    EXPECT_TRUE(App().IsTipPending());

    QString shown;
    // Set up before events run, because a modal dialog has a loop of its own and would hold up
    // RunUntil if nobody closed it. A dialog that is not the tip is closed too but leaves the text
    // empty, so the wait goes on.
    WhenModal([&shown](QWidget* dialog) {
        if (auto* tip = qobject_cast<CTipDlg*>(dialog))
            shown = tip->GetTipText();
        dialog->close();
    });
    EXPECT_TRUE(RunUntil([&shown] { return !shown.isEmpty(); }, 30000));
    EXPECT_EQ(shown, "First tip");
    EXPECT_FALSE(App().IsTipPending());
}

TEST_F(SplashTest, SplashClosesByItselfAfterItsLifetimeWithoutATipWhenSwitchedOff)
{
    Settings().WriteProfileInt("Tip", "StartUp", 1);
    ASSERT_TRUE(Start());
    ASSERT_NE(App().GetSplashWnd(), nullptr);
    EXPECT_TRUE(RunUntil([this] { return App().GetSplashWnd() == nullptr; }, 30000));
    EXPECT_TRUE(RunUntil([this] { return !App().IsTipPending(); }, 30000));
    // The condition never holds, so this simply lets events run for the whole time and gives a tip
    // that should not come the chance to show up before the check.
    RunUntil([] { return false; }, 100);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SplashTest, IdleWorkWaitsWhileATransferRuns)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(App().GetSplashWnd(), nullptr);
    // While a transfer runs there is no idle work: the splash stays even past its lifetime.
    SetTransferRunning(true);
    EXPECT_FALSE(App().OnIdle(0));
    EXPECT_NE(App().GetSplashWnd(), nullptr);
    // Afterwards the splash wants idle time while it lives; past its lifetime (a slow start)
    // the same call closes it and wants none.
    SetTransferRunning(false);
    const bool wantsIdle = App().OnIdle(0);
    EXPECT_EQ(wantsIdle, App().GetSplashWnd() != nullptr);
}

TEST_F(SplashTest, SaveSplashWritesAnEightBitBitmapOfThePictureSize)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    // The bitmap is written under a bare file name into the working directory, so that directory
    // is moved to the temporary folder for the start.
    std::filesystem::current_path(m_temp.Path());
    Settings().WriteProfileString("Settings", "NoSplash", "Yes");
    const bool started = Start({"-savesplash"});
    // Put back before the ASSERT, which would otherwise leave the test with the wrong working
    // directory for those that follow.
    std::filesystem::current_path(previous);
    ASSERT_TRUE(started);
    const std::string bitmap = ReadBytes(m_temp / "SETUP.BMP");
    // A bitmap file starts with a 14-byte file header and a 40-byte info header. Anything longer
    // than 54 bytes holds both, so the reads below stay inside the string.
    ASSERT_GT(bitmap.size(), 54u);
    EXPECT_EQ(bitmap.substr(0, 2), "BM");
    const QImage picture = CSplashWnd(App(), 3000).Picture();
    // Reads a little-endian number: the bytes 40 01 00 00 (hex) give 0x40 + (0x01 << 8) = 320. The
    // cast to uint8_t keeps a byte of 0x80 or more from being sign-extended into the higher bits.
    auto number = [&](size_t at, size_t width) {
        uint32_t value = 0;
        for (size_t i = 0; i < width; ++i)
            value |= uint32_t(uint8_t(bitmap[at + i])) << (8 * i);
        return value;
    };
    // In the info header the width is at offset 18, the height at 22 and the bits per pixel at 28.
    EXPECT_EQ(number(18, 4), uint32_t(picture.width()));
    EXPECT_EQ(number(22, 4), uint32_t(picture.height()));
    EXPECT_EQ(number(28, 2), 8u);
}

using AboutTest = ShellTest;

// The accessible name is compared because QLabel::text() returns the string as it was set,
// including any doubled ampersand, and not what the user sees.
TEST_F(AboutTest, LegalNoticeShowsASingleAmpersandAsItself)
{
    ASSERT_TRUE(Start());
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "About TAVIRO PROG");
    EXPECT_EQ(about.ProductLabel()->text(), "TAVIRO PROG");
    EXPECT_EQ(about.VersionLabel()->text(), "Version 3.1.7.2");
    // What the label shows (and reads out) is the notice itself.
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(about.LegalLabel());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Name), "Tolvanes & Partners");
}

// In "A&&B" the first ampersand is followed by another and stays single, while the second is
// followed by B and is doubled, which makes three. One at the end has no follower and is doubled
// as well. Null gives an empty text.
TEST(DoubleMenuAmpersands, DoublesEveryAmpersandNotFollowedByAnother)
{
    EXPECT_EQ(DoubleMenuAmpersands("A & B"), "A && B");
    EXPECT_EQ(DoubleMenuAmpersands("A&&B"), "A&&&B");
    EXPECT_EQ(DoubleMenuAmpersands("&"), "&&");
    EXPECT_EQ(DoubleMenuAmpersands(nullptr), "");
}

// The program is already running when a test begins, and the dialogs are built directly. The tips
// file therefore has to be written before the CTipDlg is constructed.
class TipTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
    }
    void WriteTips(const std::string& text)
    {
        // Binary mode keeps the line ends exactly as given. The temporary stream closes at the end
        // of the statement, so the file is complete when the dialog opens it.
        std::ofstream(m_programFolder / "tips.txt", std::ios::binary) << text;
    }
    // The first tip is read without a click, so count tips take count - 1 clicks: Shown(dialog, 2)
    // presses the button once.
    static std::vector<QString> Shown(CTipDlg& dialog, int count)
    {
        std::vector<QString> tips{dialog.GetTipText()};
        while (static_cast<int>(tips.size()) < count) {
            QTest::mouseClick(dialog.NextTipButton(), Qt::LeftButton);
            tips.push_back(dialog.GetTipText());
        }
        return tips;
    }
};

// Lines that begin with a space or a tab are passed over like comments and blank lines, which
// leaves two tips. Four readings thus go round the file twice.
TEST_F(TipTest, CommentAndBlankLinesAreSkippedAndTheLastTipWrapsToTheFirst)
{
    WriteTips("; comment\nFirst\n\n  indented\n\tTabbed\nSecond\n;end\n");
    CTipDlg dialog;
    EXPECT_EQ(Shown(dialog, 4), (std::vector<QString>{"First", "Second", "First", "Second"}));
}

TEST_F(TipTest, NextDialogGoesOnWhereTheLastStopped)
{
    WriteTips("First\nSecond\nThird\n");
    {
        // The inner scope destroys this dialog, which got as far as "Second", before the next one
        // is built.
        CTipDlg dialog;
        Shown(dialog, 2);
    }
    CTipDlg again;
    EXPECT_EQ(again.GetTipText(), "Third");
}

TEST_F(TipTest, NewModificationTimeRestartsAtTheFirstTip)
{
    WriteTips("First\nSecond\nThird\n");
    {
        CTipDlg dialog;
        Shown(dialog, 2);
    }
    const auto path = m_programFolder / "tips.txt";
    // The time is moved back by an hour, so the restart depends on a different time and not on a
    // newer one. With the old time the dialog would go on at "Third".
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
    CTipDlg again;
    EXPECT_EQ(again.GetTipText(), "First");
}

TEST_F(TipTest, FileWithoutATipLineGivesAnEmptyTipAndNoNextTip)
{
    // Such a file once kept the dialog reading round and round for ever.
    WriteTips("; only a comment\n\n   \n");
    CTipDlg dialog;
    EXPECT_EQ(dialog.GetTipText(), "");
    EXPECT_FALSE(dialog.NextTipButton()->isEnabled());
}

TEST_F(TipTest, MissingTipsFileIsSaidAndNextTipIsOff)
{
    CTipDlg dialog;
    EXPECT_EQ(dialog.GetTipText(), "Tips file does not exist in the prescribed directory");
    EXPECT_FALSE(dialog.NextTipButton()->isEnabled());
}

// The box is checked when StartUp is 0, so unchecking it must store 1. The default of -1 in the
// last check would show up if nothing had been stored.
TEST_F(TipTest, CloseKeepsTheStartUpChoice)
{
    WriteTips("First\n");
    Settings().WriteProfileInt("Tip", "StartUp", 0);
    CTipDlg dialog;
    EXPECT_TRUE(dialog.IsShownAtStartup());
    EXPECT_TRUE(dialog.StartupBox()->isChecked());
    dialog.StartupBox()->click();
    dialog.accept();
    EXPECT_EQ(Settings().GetProfileInt("Tip", "StartUp", -1), 1);
}

} // namespace
} // namespace td::test
