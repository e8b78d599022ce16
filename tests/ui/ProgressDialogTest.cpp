// The progress dialogs offscreen: the bar, the events they let run, Cancel, and the
// current dialogs that the data model's progress calls reach.

#include "core/Progress.h"
#include "platform/Exceptions.h"
#include "platform/ProgressSink.h"
#include "ui/controls/CPercentBar.h"
#include "ui/dialogs/CDiaProgress.h"
#include "ui/dialogs/CDiaProgressText.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace td::test {
namespace {

// Queues a call that counts how often the queued events ran.
void QueueCount(int& runs)
{
    QMetaObject::invokeMethod(qApp, [&runs] { ++runs; }, Qt::QueuedConnection);
}

class ProgressDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(GetProgressSink(), nullptr); }
    void TearDown() override { SetProgressSink(nullptr); }
};

TEST_F(ProgressDialogTest, BarShowsThePositionsPercentageOfTheTotal)
{
    struct Case {
        int64_t total;
        int64_t position;
        int percent;
        const char* text;
    };
    const Case cases[] = {
        {1000, 250, 25, " 25%"},
        {1000, 1000, 100, "100%"},
        {3, 1, 33, " 33%"},
        {100, 150, 100, "100%"},
        {int64_t(1) << 40, int64_t(1) << 39, 50, " 50%"},
        // A total of 0 once divided by it; the bar stays at 0.
        {0, 5, 0, "  0%"},
    };
    for (const Case& c : cases) {
        CDiaProgress dialog(true);
        dialog.SetRange(c.total);
        dialog.SetPos(c.position);
        EXPECT_EQ(dialog.GetBar()->GetPos(), c.percent) << c.total << " " << c.position;
        EXPECT_EQ(dialog.GetBar()->GetText(), c.text) << c.total << " " << c.position;
    }
}

TEST_F(ProgressDialogTest, TheSamePositionLetsTheQueuedEventsRunOnlyOnce)
{
    CDiaProgress dialog(true);
    dialog.SetRange(1000);
    int runs = 0;
    QueueCount(runs);
    dialog.SetPos(250);
    EXPECT_EQ(runs, 1);
    QueueCount(runs);
    dialog.SetPos(250);
    EXPECT_EQ(runs, 1);
    dialog.OffsetPos(10);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(dialog.GetPos(), 260);
}

TEST_F(ProgressDialogTest, PositionsWithinOnePercentageLetTheEventsRunOnlyNowAndThen)
{
    // A reader reports every line: of a thousand positions within the first per cent only
    // the first runs the queued events at once, later ones at most every few milliseconds;
    // the next percentage runs them at once.
    CDiaProgress dialog(true);
    dialog.SetRange(1'000'000);
    bool pending = false;
    int eventRuns = 0;
    auto queue = [&] {
        if (pending)
            return;
        pending = true;
        QMetaObject::invokeMethod(qApp, [&] { pending = false; ++eventRuns; }, Qt::QueuedConnection);
    };
    queue();
    dialog.SetPos(1);
    EXPECT_EQ(eventRuns, 1);
    for (int64_t position = 2; position <= 1000; ++position) {
        queue();
        dialog.SetPos(position);
    }
    EXPECT_LT(eventRuns, 100);
    queue();
    dialog.SetPos(10'000);
    EXPECT_FALSE(pending);
    EXPECT_EQ(dialog.GetBar()->GetPos(), 1);
}

TEST_F(ProgressDialogTest, WithinAPercentageTheEventsRunOnceTheIntervalHasPassed)
{
    // The time is looked at every ten-thousandth of the total: once 20 ms have passed,
    // the events run by the next such step (here 100 positions on).
    CDiaProgress dialog(true);
    dialog.SetRange(1'000'000);
    int runs = 0;
    dialog.SetPos(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    QueueCount(runs);
    for (int64_t position = 2; position <= 101; ++position)
        dialog.SetPos(position);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dialog.GetBar()->GetPos(), 0);
}

TEST_F(ProgressDialogTest, WithoutAnOpenDialogTheProgressCallsAnswerTrue)
{
    EXPECT_TRUE(SetCurrentProgressPos(10));
    EXPECT_TRUE(OffsetCurrentProgressPos(10));
    EXPECT_EQ(GetCurrentProgressText(), nullptr);
    EXPECT_TRUE(IsProgressTextCancelled());
}

TEST_F(ProgressDialogTest, ProgressCallsMoveTheCurrentDialog)
{
    CDiaProgress dialog(true);
    ASSERT_EQ(GetProgressSink(), &dialog);
    dialog.SetRange(200);
    GetProgressSink()->SetText("Reading...");
    EXPECT_TRUE(SetCurrentProgressPos(50));
    EXPECT_TRUE(OffsetCurrentProgressPos(50));
    EXPECT_EQ(dialog.GetPos(), 100);
    EXPECT_EQ(dialog.GetBar()->GetPos(), 50);
    EXPECT_EQ(dialog.windowTitle(), "Reading...");
}

TEST_F(ProgressDialogTest, CancelOnlyRaisesTheFlagAndTheNextPositionThrows)
{
    CDiaProgress dialog(true);
    dialog.SetRange(100);
    // Cancel starts disabled: neither the button nor Escape cancels.
    EXPECT_FALSE(dialog.GetCancelButton()->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.IsCancelled());

    dialog.EnableCancel(true);
    // A click that the position's own event run handles: the call answers false and
    // nothing is thrown through the event loop.
    QMetaObject::invokeMethod(
        qApp, [&dialog] { QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton); }, Qt::QueuedConnection);
    EXPECT_FALSE(SetCurrentProgressPos(10));
    EXPECT_TRUE(dialog.IsCancelled());
    EXPECT_TRUE(dialog.isVisible());

    EXPECT_FALSE(OffsetCurrentProgressPos(5));
    EXPECT_EQ(dialog.GetPos(), 15);
    try {
        SetCurrentProgressPos(20);
        ADD_FAILURE() << "a cancelled position must throw";
    } catch (const FileException& e) {
        EXPECT_EQ(e.GetCause(), FileException::Generic);
    }
    EXPECT_THROW(dialog.SetPosCheckCancel(30), FileException);
    EXPECT_EQ(dialog.GetPos(), 15);
}

TEST_F(ProgressDialogTest, EscapeCancelsOnceAllowedAndTheDialogStays)
{
    CDiaProgress dialog(true);
    dialog.EnableCancel(true);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.IsCancelled());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ProgressDialogTest, ASecondCurrentDialogLeavesTheFirstCurrent)
{
    auto first = std::make_unique<CDiaProgress>(true);
    {
        CDiaProgress second(true);
        EXPECT_EQ(GetProgressSink(), first.get());
    }
    // Destroying the second once emptied the slot that still held the first.
    EXPECT_EQ(GetProgressSink(), first.get());
    first.reset();
    EXPECT_EQ(GetProgressSink(), nullptr);

    CDiaProgress unregistered(false);
    EXPECT_EQ(GetProgressSink(), nullptr);
}

TEST_F(ProgressDialogTest, ADialogBlocksInputToItsParentWhileOpen)
{
    QWidget parent;
    auto* button = new QPushButton("Command", &parent);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // Clicks go in as the window system delivers them, where modal blocking applies.
    const auto click = [&] {
        QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    };
    {
        CDiaProgressText dialog("Download", &parent);
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        click();
        EXPECT_EQ(clicks, 0);
    }
    {
        CDiaProgress dialog(true, &parent);
        click();
        EXPECT_EQ(clicks, 0);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ProgressDialogTest, ProgressTextShowsThePendingLineAtTheNextEventRun)
{
    auto dialog = std::make_unique<CDiaProgressText>("Driver download");
    ASSERT_EQ(GetCurrentProgressText(), dialog.get());
    EXPECT_EQ(dialog->windowTitle(), "Driver download");
    EXPECT_FALSE(IsProgressTextCancelled());

    SetProgressTextLine("Connecting");
    EXPECT_EQ(dialog->GetTextLabel()->text(), "");
    PumpProgressText();
    EXPECT_EQ(dialog->GetTextLabel()->text(), "Connecting");

    // A pending line equal to the one shown leaves the label alone.
    dialog->GetTextLabel()->setText("touched");
    SetProgressTextLine("Connecting");
    PumpProgressText();
    EXPECT_EQ(dialog->GetTextLabel()->text(), "touched");

    SetProgressTextTitle("Downloading");
    EXPECT_EQ(dialog->windowTitle(), "Downloading");

    QTest::mouseClick(dialog->GetCancelButton(), Qt::LeftButton);
    EXPECT_TRUE(IsProgressTextCancelled());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(GetCurrentProgressText(), dialog.get());
    dialog.reset();
    EXPECT_EQ(GetCurrentProgressText(), nullptr);
    EXPECT_TRUE(IsProgressTextCancelled());
}

TEST_F(ProgressDialogTest, ProgressTextFunctionsDoNothingWithoutADialog)
{
    SetProgressTextTitle("Title");
    SetProgressTextLine("Line");
    PumpProgressText();
    EXPECT_EQ(GetCurrentProgressText(), nullptr);
}

} // namespace
} // namespace td::test
