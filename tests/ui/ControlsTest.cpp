// The small controls offscreen, driven by Qt Test input: the drag-and-drop tree with its
// scroll and expand timer, the tip bubble, the data tip, the percentage bar and the
// zooming scroll view.

#include "ui/controls/CAnisotropicScrollView.h"
#include "ui/controls/CBubble.h"
#include "ui/controls/CDataTipCtrl.h"
#include "ui/controls/CDragDropTreeCtrl.h"
#include "ui/controls/CPercentBar.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace td::test {
namespace {

// Stands in for the macro dialog that owns the tree: steps may be dropped on any other
// item but the macro "Locked"; copy and paste answer as told; every call is recorded.
class RecordingMacroOwner : public DragDropTreeOwner {
public:
    void EditItemAtCursor(Qt::KeyboardModifiers, const QPoint&) override { calls.push_back("edit"); }
    // Reads the target's text without a check, so it must be called with an item, unlike DropStep,
    // which also takes null.
    bool CanDropStep(QTreeWidgetItem* dragged, QTreeWidgetItem* target) override
    {
        return target != dragged && target->text(0) != "Locked";
    }
    void DropStep(QTreeWidgetItem* dragged, QTreeWidgetItem* target, Qt::KeyboardModifiers keys) override
    {
        // Writes the whole drop into one string, so a test can compare the dragged item, the
        // target and the Ctrl key at once. A null target is written as "nothing".
        calls.push_back("drop " + dragged->text(0).toStdString() + " on " +
                        (target ? target->text(0).toStdString() : std::string("nothing")) +
                        (keys & Qt::ControlModifier ? " with ctrl" : ""));
    }
    void DeleteItem(QTreeWidgetItem* item) override { calls.push_back("delete " + item->text(0).toStdString()); }
    bool CopyItemToClipboard(QTreeWidgetItem* item) override
    {
        // Recorded before the answer is given, so a copy that is told to fail still shows up in
        // the calls.
        calls.push_back("copy " + item->text(0).toStdString());
        return copyWorks;
    }
    bool PasteFromClipboard(QTreeWidgetItem* item) override
    {
        calls.push_back("paste " + item->text(0).toStdString());
        return pasteWorks;
    }

    std::vector<std::string> calls;
    bool copyWorks = true;
    bool pasteWorks = true;
};

class DragDropTreeTest : public ::testing::Test {
protected:
    // Builds three macros of three steps each. The tree is expanded and exposed before a test
    // starts, because the tests aim the mouse at item rectangles, and a row hidden under a
    // collapsed parent has none.
    void SetUp() override
    {
        for (const char* macro : {"Start", "Locked", "Stop"}) {
            auto* item = new QTreeWidgetItem(&m_tree, QStringList(macro));
            for (int step = 1; step <= 3; ++step)
                new QTreeWidgetItem(item, QStringList(QString("%1 step %2").arg(macro).arg(step)));
        }
        m_tree.expandAll();
        m_tree.resize(240, 400);
        m_tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_tree));
    }

    // Item views take their mouse input on the viewport, and visualItemRect answers in the
    // viewport's coordinates, so the events are sent there and not to the tree.
    QWidget* Viewport() { return m_tree.viewport(); }
    QPoint CentreOf(QTreeWidgetItem* item) { return m_tree.visualItemRect(item).center(); }
    // Matches the whole text at any depth and takes the first hit. Without a hit, value(0) gives
    // null, which the callers pass on unchecked, so the text must exist.
    QTreeWidgetItem* Find(const char* text) { return m_tree.findItems(text, Qt::MatchRecursive).value(0); }
    // Presses on the item and moves two pixels past the distance at which Qt regards a movement as
    // a drag. The button stays down, so the test has to end the drag itself.
    void StartDrag(QTreeWidgetItem* item)
    {
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, CentreOf(item));
        QTest::mouseMove(Viewport(), CentreOf(item) + QPoint(0, QApplication::startDragDistance() + 2));
    }

    RecordingMacroOwner m_owner;
    // Declared after the owner because it keeps to that order on both ends: the owner exists
    // before the tree is built with it and outlives the tree.
    CDragDropTreeCtrl m_tree{m_owner};
};

TEST_F(DragDropTreeTest, OnlyStepsCanBeDraggedAndTheOwnerDecidesTheDrop)
{
    // A macro itself stays where it is.
    StartDrag(Find("Start"));
    EXPECT_FALSE(m_tree.IsDragging());
    // Released over another macro, where a drop would have been recorded had the press begun a
    // drag.
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, CentreOf(Find("Stop")));
    EXPECT_TRUE(m_owner.calls.empty());

    StartDrag(Find("Start step 1"));
    ASSERT_TRUE(m_tree.IsDragging());
    ASSERT_NE(m_tree.GetDragImage(), nullptr);
    QTest::mouseMove(Viewport(), CentreOf(Find("Locked")));
    // The owner refuses "Locked", and the tree shows this in three ways: no drop target, the
    // forbidden cursor and no current item.
    EXPECT_EQ(m_tree.GetDropTarget(), nullptr);
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(m_tree.currentItem(), nullptr);
    QTest::mouseMove(Viewport(), CentreOf(Find("Stop step 2")));
    EXPECT_EQ(m_tree.GetDropTarget(), Find("Stop step 2"));
    // An accepted target becomes the current item too, so dragging moves the selection along with
    // the mouse.
    EXPECT_EQ(m_tree.currentItem(), Find("Stop step 2"));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::ArrowCursor);
    // Ctrl is given only here and not when the drag began, so the modifiers handed to DropStep are
    // those held at the release.
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::ControlModifier, CentreOf(Find("Stop step 2")));
    EXPECT_FALSE(m_tree.IsDragging());
    EXPECT_EQ(m_tree.GetDragImage(), nullptr);
    EXPECT_EQ(m_owner.calls, std::vector<std::string>{"drop Start step 1 on Stop step 2 with ctrl"});

    // Released over an item that refuses it: the owner hears of a drop on nothing.
    m_owner.calls.clear();
    StartDrag(Find("Stop step 1"));
    QTest::mouseMove(Viewport(), CentreOf(Find("Locked")));
    // The refused target is not passed on. DropStep is still called, with null, so an owner must
    // be ready for a drop without a target.
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, CentreOf(Find("Locked")));
    EXPECT_EQ(m_owner.calls, std::vector<std::string>{"drop Stop step 1 on nothing"});
}

TEST_F(DragDropTreeTest, RightClickCancelsADragAndOtherwiseEditsAsADoubleClickDoes)
{
    StartDrag(Find("Start step 2"));
    ASSERT_TRUE(m_tree.IsDragging());
    // During a drag the right button only cancels: the empty list of calls below shows that it
    // neither edits nor drops.
    QTest::mousePress(Viewport(), Qt::RightButton, {}, CentreOf(Find("Stop")));
    EXPECT_FALSE(m_tree.IsDragging());
    EXPECT_EQ(m_tree.GetDragImage(), nullptr);
    // The left button is still down after the cancel. Letting it go over an item must not be taken
    // for a drop.
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, CentreOf(Find("Stop")));
    EXPECT_TRUE(m_owner.calls.empty());

    // The same click with no drag going on. It counts as one edit and the double click below as
    // the other.
    QTest::mousePress(Viewport(), Qt::RightButton, {}, CentreOf(Find("Stop")));
    QTest::mouseRelease(Viewport(), Qt::RightButton, {}, CentreOf(Find("Stop")));
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, CentreOf(Find("Start step 1")));
    EXPECT_EQ(m_owner.calls, (std::vector<std::string>{"edit", "edit"}));
}

TEST_F(DragDropTreeTest, KeysReachTheOwnersClipboardOperations)
{
    // One key press with the calls expected from it, in order. For a cut the order matters: the
    // copy has to succeed before the delete is asked for.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool copyWorks;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {Qt::Key_Delete, Qt::NoModifier, true, {"delete Start step 2"}},
        {Qt::Key_C, Qt::ControlModifier, true, {"copy Start step 2"}},
        {Qt::Key_X, Qt::ControlModifier, true, {"copy Start step 2", "delete Start step 2"}},
        // A cut whose copy failed once deleted the step all the same, losing it.
        {Qt::Key_X, Qt::ControlModifier, false, {"copy Start step 2"}},
        {Qt::Key_V, Qt::ControlModifier, true, {"paste Start step 2"}},
    };
    for (const Case& c : cases) {
        // The recording owner deletes nothing from the tree, so the same step can be found and
        // made current again for the next case.
        m_tree.setCurrentItem(Find("Start step 2"));
        m_owner.calls.clear();
        m_owner.copyWorks = c.copyWorks;
        QTest::keyClick(&m_tree, c.key, c.modifiers);
        EXPECT_EQ(m_owner.calls, c.calls) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
}

TEST_F(DragDropTreeTest, KeysAreDispatchedWhenTheClipboardOperationFails)
{
    m_tree.setCurrentItem(Find("Start step 2"));
    m_owner.pasteWorks = false;
    // Ctrl+V unused by the owner goes on to the tree; Ctrl+End moves its current item.
    QTest::keyClick(&m_tree, Qt::Key_V, Qt::ControlModifier);
    // Sent after the failed paste to show that the tree still handles keys. The last row is "Stop
    // step 3", as all macros are expanded.
    QTest::keyClick(&m_tree, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(m_owner.calls, std::vector<std::string>{"paste Start step 2"});
    EXPECT_EQ(m_tree.currentItem(), Find("Stop step 3"));
}

TEST_F(DragDropTreeTest, HasTopLevelItemLooksAtTheMacrosOnly)
{
    EXPECT_TRUE(m_tree.HasTopLevelItem("Locked"));
    EXPECT_TRUE(m_tree.HasTopLevelItem("Stop"));
    // A step's text doesn't count although findItems would find it, and "stop" below fails because
    // the case has to match.
    EXPECT_FALSE(m_tree.HasTopLevelItem("Stop step 1"));
    EXPECT_FALSE(m_tree.HasTopLevelItem("stop"));
}

TEST_F(DragDropTreeTest, RestingNearTheTopScrollsALineEachRepeatAfterTheFirstDelay)
{
    // "Stop" grows to 30 steps, which makes 3 macros + 3 + 3 + 30 = 39 rows, more than fit into
    // the 400 pixels of the tree.
    for (int step = 4; step <= 30; ++step)
        new QTreeWidgetItem(Find("Stop"), QStringList(QString("Stop step %1").arg(step)));
    m_tree.scrollToBottom();
    // The view scrolls by whole items, so the bar's value is the number of rows hidden above the
    // top.
    const int linesAbove = m_tree.verticalScrollBar()->value();
    ASSERT_GT(linesAbove, 3);

    StartDrag(Find("Stop step 30"));
    ASSERT_TRUE(m_tree.IsDragging());
    // Ten pixels below the upper edge, close enough to start the scroll timer. The button is still
    // down, so this is a move within the drag.
    QTest::mouseMove(Viewport(), QPoint(30, 10));
    ASSERT_TRUE(m_tree.GetScrollTimer().isActive());
    EXPECT_EQ(m_tree.GetScrollTimer().interval(), CDragDropTreeCtrl::kFirstScrollDelayMs);

    int ticks = 0;
    // The limit of 100 ends the loop even if the timer never stops. With 39 rows the real number
    // of ticks stays well below it.
    while (m_tree.GetScrollTimer().isActive() && ticks < 100) {
        // Remembers the top row before the tick. After a scroll by one line that item must be the
        // second row, which is what itemBelow checks.
        QTreeWidgetItem* first = m_tree.itemAt(1, 1);
        // Calls the handler directly in place of waiting for the timer, so the test doesn't depend
        // on real time.
        m_tree.OnScrollTimer();
        ++ticks;
        // The last tick finds nothing to scroll and stops the timer. The interval and the one-line
        // shift can be checked only for the ticks before it.
        if (m_tree.GetScrollTimer().isActive()) {
            EXPECT_EQ(m_tree.GetScrollTimer().interval(), CDragDropTreeCtrl::kScrollRepeatMs);
            EXPECT_EQ(m_tree.itemBelow(m_tree.itemAt(1, 1)), first);
        }
    }
    // One tick a line, and one more that finds nothing left to scroll.
    EXPECT_EQ(ticks, linesAbove + 1);
    EXPECT_EQ(m_tree.itemAt(1, 1), m_tree.topLevelItem(0));
    // Reaching the top ends the scrolling but not the drag, so the step can still be dropped.
    EXPECT_TRUE(m_tree.IsDragging());
}

TEST_F(DragDropTreeTest, RestingOnACollapsedMacroOpensItAfterTheFirstDelay)
{
    Find("Stop")->setExpanded(false);
    StartDrag(Find("Start step 1"));
    // The macro's own row stays visible when it is collapsed, so the mouse can rest on it while
    // its steps are hidden.
    QTest::mouseMove(Viewport(), CentreOf(Find("Stop")));
    ASSERT_TRUE(m_tree.GetScrollTimer().isActive());
    EXPECT_EQ(m_tree.GetScrollTimer().interval(), CDragDropTreeCtrl::kFirstScrollDelayMs);
    EXPECT_FALSE(Find("Stop")->isExpanded());
    m_tree.OnScrollTimer();
    EXPECT_TRUE(Find("Stop")->isExpanded());
    // Opening is a single action, unlike scrolling: the timer stops after one tick and does not
    // change to the repeat interval.
    EXPECT_FALSE(m_tree.GetScrollTimer().isActive());

    // Over the open item nothing waits.
    QTest::mouseMove(Viewport(), CentreOf(Find("Stop")));
    // Makes sure the move was taken in and the item accepted. Otherwise an idle timer below would
    // prove nothing.
    ASSERT_EQ(m_tree.GetDropTarget(), Find("Stop"));
    EXPECT_FALSE(m_tree.GetScrollTimer().isActive());
}

// An owner window that records the status prompts and keys it receives.
class PromptRecorder : public QWidget {
public:
    // Notes the event and then passes it to QWidget, so recording does not replace the normal
    // handling. The type is checked before each cast, because only that tells which event class it
    // is.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::StatusTip)
            prompts.push_back(static_cast<QStatusTipEvent*>(event)->tip());
        if (event->type() == QEvent::KeyPress)
            keys.push_back(static_cast<QKeyEvent*>(event)->key());
        return QWidget::event(event);
    }
    QStringList prompts;
    std::vector<int> keys;
};

// The prompt number whose text the owner is expected to receive as "Service port".
constexpr uint32_t kServicePortPrompt = 17650;

TEST(BubbleTest, StaysOnTheScreenAndCentresOnANegativeX)
{
    CBubble bubble;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Shown once to learn the size for this text. The same text is used for each case below, so
    // width and height stay valid. The final argument is a prompt number, not a delay.
    bubble.Show(0, 0, "Palette index: 12", 0);
    const int width = bubble.width();
    const int height = bubble.height();
    EXPECT_EQ(width, bubble.fontMetrics().horizontalAdvance("Palette index: 12") + 6);
    struct Case {
        QPoint asked;
        QPoint placed;
    };
    // A negative x means "centre on its absolute value": with a width of 100, -200 would put the
    // left edge at 200 - 50 = 150. The limits apply after that, so -1 centres on 1, falls off the
    // left edge and ends at 0. A negative y is simply raised to 0.
    const Case cases[] = {
        {{40, 30}, {40, 30}},
        {{screen.width() - 5, 30}, {screen.width() - width, 30}},
        {{40, screen.height() - 2}, {40, screen.height() - height}},
        {{screen.width() + 50, screen.height() + 50}, {screen.width() - width, screen.height() - height}},
        {{-200, 30}, {200 - width / 2, 30}},
        {{-1, -7}, {0, 0}},
    };
    for (const Case& c : cases) {
        // The position is read right after Show, with no timer tick, so it must be set at once
        // even while the bubble waits to appear.
        bubble.Show(c.asked.x(), c.asked.y(), "Palette index: 12", 0);
        EXPECT_EQ(bubble.pos(), c.placed) << c.asked.x() << "," << c.asked.y();
    }
}

TEST(BubbleTest, AppearsAfterTheDelayThenMovesAtOnceAndPutsItsPromptUp)
{
    PromptRecorder owner;
    CBubble bubble(&owner);
    bubble.Show(100, 100, "First", kServicePortPrompt);
    EXPECT_FALSE(bubble.isVisible());
    EXPECT_FALSE(bubble.IsShown());
    ASSERT_TRUE(bubble.GetTimer().isActive());
    EXPECT_EQ(bubble.GetTimer().interval(), CBubble::kShowDelayMs);
    // The prompt waits together with the bubble: nothing reaches the owner until the delay has
    // passed.
    EXPECT_TRUE(owner.prompts.isEmpty());

    // Stands for the end of the delay. The bubble appears, the timer stops and the prompt goes to
    // the owner.
    bubble.OnTimer();
    EXPECT_TRUE(bubble.isVisible());
    EXPECT_TRUE(bubble.IsShown());
    EXPECT_FALSE(bubble.GetTimer().isActive());
    EXPECT_EQ(owner.prompts, QStringList{"Service port"});

    // Already up: the next text shows at once, without the delay.
    bubble.Show(150, 120, "Second", kServicePortPrompt);
    EXPECT_TRUE(bubble.isVisible());
    EXPECT_FALSE(bubble.GetTimer().isActive());
    EXPECT_EQ(bubble.pos(), QPoint(150, 120));
    EXPECT_EQ(bubble.GetText(), "Second");
    // The prompt is sent again although its number is the same as before, so each text shown on a
    // visible bubble adds one entry.
    EXPECT_EQ(owner.prompts.size(), 2);

    bubble.Hide();
    EXPECT_FALSE(bubble.isVisible());
    EXPECT_FALSE(bubble.IsShown());
    // Hiding sends a prompt of its own, the third, which puts the default help text back in place
    // of the bubble's.
    EXPECT_EQ(owner.prompts.size(), 3);
    EXPECT_EQ(owner.prompts.last(), "For Help, press F1");

    // Hidden again: the delay comes back.
    bubble.Show(100, 100, "Third", 0);
    EXPECT_FALSE(bubble.isVisible());
    EXPECT_TRUE(bubble.GetTimer().isActive());
}

TEST(BubbleTest, KeysTypedOnTheBubbleGoToItsOwner)
{
    PromptRecorder owner;
    CBubble bubble(&owner);
    bubble.Show(10, 10, "Tip", 0);
    // Brings the bubble up without the delay, so the key below is typed on a visible bubble.
    bubble.OnTimer();
    QTest::keyClick(&bubble, Qt::Key_Escape);
    // Exactly one entry: the key click also sends a release, but the recorder notes presses only.
    EXPECT_EQ(owner.keys, std::vector<int>{Qt::Key_Escape});
}

class DataTipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(200, 100);
        m_window.show();
        // The callback has a text for the left half of the 200 pixel window and an empty string
        // for the right half, so a test picks "tip" or "no tip" by x alone.
        m_tip.Create(&m_window, [](const QPoint& point) { return point.x() < 100 ? QString("Value 42") : QString(); });
    }
    // The tool tip is shared by the whole application, so one left open would still be visible to
    // the next test.
    void TearDown() override { QToolTip::hideText(); }

    // Builds the event and hands it straight to the tip control; the window itself never receives
    // it. For a key press the point is ignored.
    void Relay(QObject* target, QEvent::Type type, QPoint point = {})
    {
        if (type == QEvent::KeyPress) {
            QKeyEvent key(type, Qt::Key_A, Qt::NoModifier);
            m_tip.RelayEvent(target, &key);
            return;
        }
        QMouseEvent mouse(type, point, m_window.mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        m_tip.RelayEvent(target, &mouse);
    }

    QWidget m_window;
    CDataTipCtrl m_tip;
};

TEST_F(DataTipTest, ActivatingWhileDisabledWaitsForTheEnable)
{
    // Being active takes both calls. The wish is remembered while the control is disabled, so
    // Enable below is enough to bring it into force.
    m_tip.Activate(true);
    EXPECT_FALSE(m_tip.IsActive());
    Relay(&m_window, QEvent::MouseMove, {20, 20});
    // An inactive control ignores the mouse, so no timer starts even over a point that has a text.
    EXPECT_FALSE(m_tip.GetTimer().isActive());

    m_tip.Enable(true);
    EXPECT_TRUE(m_tip.IsActive());
    m_tip.Enable(false);
    EXPECT_FALSE(m_tip.IsActive());
    // Withdrawn while disabled, so the next Enable finds no wish left to fulfil.
    m_tip.Activate(false);
    m_tip.Enable(true);
    EXPECT_FALSE(m_tip.IsActive());
}

TEST_F(DataTipTest, RestingMouseAsksForTheTextAndAKeyTakesTheTipAway)
{
    m_tip.Enable(true);
    m_tip.Activate(true);
    QWidget other;
    // The same point that works below, but on a widget the tip was not created for, so it is
    // ignored.
    Relay(&other, QEvent::MouseMove, {20, 20});
    EXPECT_FALSE(m_tip.GetTimer().isActive());

    Relay(&m_window, QEvent::MouseMove, {20, 20});
    ASSERT_TRUE(m_tip.GetTimer().isActive());
    EXPECT_EQ(m_tip.GetTimer().interval(), CDataTipCtrl::kInitialDelayMs);
    m_tip.OnTimer();
    EXPECT_TRUE(m_tip.IsTipShown());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Value 42");

    // Where the view has nothing to say no tip stays.
    Relay(&m_window, QEvent::MouseMove, {150, 20});
    // At x = 150 the callback returns an empty string. The tip from the earlier point has to go
    // and must not keep showing "Value 42".
    m_tip.OnTimer();
    EXPECT_FALSE(m_tip.IsTipShown());

    Relay(&m_window, QEvent::MouseMove, {20, 20});
    m_tip.OnTimer();
    ASSERT_TRUE(m_tip.IsTipShown());
    // A key does more than hide the tip: it deactivates the control, and the Enable that follows
    // can't bring it back as it did in the test above.
    Relay(&m_window, QEvent::KeyPress);
    EXPECT_FALSE(m_tip.IsActive());
    EXPECT_FALSE(m_tip.IsTipShown());
    // The key also took back the wish to be active.
    m_tip.Enable(true);
    EXPECT_FALSE(m_tip.IsActive());
}

TEST(PercentBarTest, TextIsRightAlignedInThreePlacesAndLimitedToTheMaximum)
{
    struct Case {
        int maximum;
        int position;
        const char* text;
    };
    // The position is limited to the maximum before the percentage is formed: 150 of 100 gives
    // "100%" and 50 of 200 gives " 25%". A maximum of 0 must give "  0%" and not divide by zero.
    // Padding to three places keeps the text the same length.
    const Case cases[] = {
        {100, 5, "  5%"}, {100, 150, "100%"}, {100, 0, "  0%"}, {200, 50, " 25%"}, {0, 7, "  0%"},
    };
    for (const Case& c : cases) {
        CPercentBar bar(nullptr, c.maximum);
        bar.SetPos(c.position);
        EXPECT_EQ(bar.GetText(), c.text) << c.maximum << " " << c.position;
        EXPECT_LE(bar.GetPos(), c.maximum);
    }
}

TEST(PercentBarTest, FillsFromTheLeftUpToTheSplit)
{
    const QColor barColor(0, 0, 160);
    CPercentBar bar(nullptr, 100, barColor, Qt::white);
    // 200 pixels for the bar and one on each side for the frame. At 50 percent the split falls
    // after 100 inner pixels, so x = 1 to 100 are filled and 101 is the first background pixel.
    bar.resize(202, 20);
    bar.SetPos(50);
    // The image is grabbed at the device pixel ratio, so the coordinates below are widget pixels
    // only at a ratio of 1.
    const QImage image = bar.grab().toImage();
    // Inside the frame: 200 pixels, the first 100 filled; rows away from the centred text.
    EXPECT_EQ(QColor(image.pixel(0, 2)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(5, 2)), barColor);
    EXPECT_EQ(QColor(image.pixel(100, 2)), barColor);
    EXPECT_EQ(QColor(image.pixel(101, 2)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(195, 2)), QColor(Qt::white));
}

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_view.resize(300, 200);
        m_view.show();
        m_perCm = m_view.GetPixelsPerCm();
        // The tests divide by these values and scale with them, so a screen that reports no usable
        // physical size stops the test here.
        ASSERT_GT(m_perCm.width(), 0);
        ASSERT_GT(m_perCm.height(), 0);
    }
    // Pixels of a logical length at a zoom: 36 units a centimetre.
    int Device(int logical, int perCm, int zoom) const { return zoom * (logical * perCm / 36) / 100; }

    CAnisotropicScrollView m_view;
    QSize m_perCm;
};

TEST_F(ScrollViewTest, PixelsPerCentimetreComeFromTheScreensPhysicalSize)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Pixels times 10 over millimetres, in whole numbers: 1920 pixels on 508 mm give 19200 / 508 =
    // 37, with the fraction cut off. The physical size itself is cut to whole millimetres first.
    EXPECT_EQ(m_perCm.width(), screen->geometry().width() * 10 / int(screen->physicalSize().width()));
    EXPECT_EQ(m_perCm.height(), screen->geometry().height() * 10 / int(screen->physicalSize().height()));
}

TEST_F(ScrollViewTest, TotalSizeGivesPagesAndLinesAndTheZoomTheDeviceSize)
{
    // The height is given as negative and must come back as 1800: only the size counts, not the
    // direction of the axis.
    m_view.SetTotalSize(3600, -1800);
    EXPECT_EQ(m_view.GetTotalSize(), QSize(3600, 1800));
    // A page is a tenth of the total and a line a hundredth, on each axis by itself.
    EXPECT_EQ(m_view.GetPageSize(), QSize(360, 180));
    EXPECT_EQ(m_view.GetLineSize(), QSize(36, 18));
    // The length is first turned into whole pixels and then zoomed, cutting off fractions both
    // times. At 37 pixels a centimetre, 3600 units are 3700 pixels, and a zoom of 33 gives 33 *
    // 3700 / 100 = 1221.
    for (int zoom : {100, 200, 50, 33}) {
        m_view.SetZoom(zoom, true);
        EXPECT_EQ(m_view.GetDeviceSize(),
                  QSize(Device(3600, m_perCm.width(), zoom), Device(1800, m_perCm.height(), zoom)))
            << zoom;
    }
}

TEST_F(ScrollViewTest, ScrollRangesAreTheOverhangInLogicalUnits)
{
    // The viewport's size as it would be without scroll bars, so it doesn't change when the bars
    // come and go.
    const QSize full = m_view.maximumViewportSize();
    const int extent = m_view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_view);
    // The overhang in pixels, plus one, over the pixels in a centimetre at this zoom, times 36
    // units. With 1480 device and 181 client pixels at 37 a centimetre and zoom 100, 1300 / 37 *
    // 36 gives 1264.
    auto range = [](int device, int client, int perCm, int zoom) {
        return int((device - client + 1) / (double(zoom) * perCm / 100) * 36);
    };

    // Everything fits: no bars.
    m_view.SetTotalSize(36, 36);
    // 36 units are one centimetre, which fits easily into the 300 by 200 view at this zoom.
    m_view.SetZoom(100, false);
    EXPECT_FALSE(m_view.horizontalScrollBar()->isVisibleTo(&m_view));
    EXPECT_FALSE(m_view.verticalScrollBar()->isVisibleTo(&m_view));
    EXPECT_EQ(m_view.verticalScrollBar()->maximum(), 0);

    // Tall, and just too wide once the vertical bar takes its room: both bars.
    const int width = (full.width() - extent / 2) * 36 / m_perCm.width();
    m_view.SetTotalSize(width, 36 * 40);
    m_view.SetZoom(100, false);
    const QSize device = m_view.GetDeviceSize();
    // These two checks confirm that the width lies in the narrow band wanted: it fits the full
    // view but no longer fits beside a vertical bar. Outside that band the test would not cover
    // one bar forcing the other.
    ASSERT_LE(device.width(), full.width());
    ASSERT_GT(device.width(), full.width() - extent);
    // With both bars shown, each takes its extent from the other axis, so the client area shrinks
    // in width and height.
    const QSize client(full.width() - extent, full.height() - extent);
    EXPECT_TRUE(m_view.horizontalScrollBar()->isVisibleTo(&m_view));
    EXPECT_TRUE(m_view.verticalScrollBar()->isVisibleTo(&m_view));
    EXPECT_EQ(m_view.horizontalScrollBar()->maximum(), range(device.width(), client.width(), m_perCm.width(), 100));
    EXPECT_EQ(m_view.verticalScrollBar()->maximum(), range(device.height(), client.height(), m_perCm.height(), 100));

    // Doubled, the overhang grows and the range with it.
    m_view.SetZoom(200, false);
    // The client size from zoom 100 still holds, because both bars were already there and remain.
    EXPECT_EQ(m_view.verticalScrollBar()->maximum(),
              range(m_view.GetDeviceSize().height(), client.height(), m_perCm.height(), 200));
}

TEST_F(ScrollViewTest, ScrollToPositionStaysInTheRangesOnTheFlaggedAxes)
{
    m_view.SetTotalSize(36 * 100, 36 * 100);
    m_view.SetZoom(100, false);
    const int maxX = m_view.horizontalScrollBar()->maximum();
    const int maxY = m_view.verticalScrollBar()->maximum();
    ASSERT_GT(maxX, 0);
    ASSERT_GT(maxY, 0);

    // Only x is flagged: 100000 is cut to the maximum, and the 72 for y is ignored.
    m_view.ScrollToPosition(100000, 72, true, false);
    EXPECT_EQ(m_view.GetScrollPosition(), QPoint(maxX, 0));
    // Now only y is flagged, so the -5 does not pull x back to 0.
    m_view.ScrollToPosition(-5, 72, false, true);
    EXPECT_EQ(m_view.GetScrollPosition(), QPoint(maxX, 72));
    // With both flagged, both limits act at once: -5 is raised to 0 and 100000 is cut to the
    // maximum.
    m_view.ScrollToPosition(-5, 100000, true, true);
    EXPECT_EQ(m_view.GetScrollPosition(), QPoint(0, maxY));

    // A line step moves by a hundredth of the total.
    m_view.ScrollToPosition(0, 0, true, true);
    // The total is 3600 units, so a line is 36 and a page, below, 360. The steps add up to 396.
    m_view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(m_view.GetScrollPosition(), QPoint(0, 36));
    m_view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(m_view.GetScrollPosition(), QPoint(0, 36 + 360));
}

TEST_F(ScrollViewTest, MappingPutsACentimetreOfUnitsOnTheScreensCentimetreAtTheZoom)
{
    m_view.SetTotalSize(36 * 100, 36 * 100);
    m_view.SetZoom(200, false);
    m_view.ScrollToPosition(36, 72, true, true);
    QImage image(10, 10, QImage::Format_RGB32);
    {
        // The braces end this painter before the next one begins, since an image can have only one
        // active painter at a time.
        QPainter painter(&image);
        m_view.OnPrepareDC(painter);
        const QPoint mapped = painter.transform().map(QPoint(72, 72));
        // Two centimetres at zoom 200, less the scroll position in pixels. At 37 pixels a
        // centimetre, x is 148 - 74 = 74 and y is 148 - 148 = 0.
        EXPECT_EQ(mapped, QPoint(2 * m_perCm.width() * 2 - Device(36, m_perCm.width(), 200),
                                 2 * m_perCm.height() * 2 - Device(72, m_perCm.height(), 200)));
    }
    {
        QPainter painter(&image);
        m_view.PrepareMappingDC(painter);
        // The scroll position is still (36, 72) but is not subtracted here: one centimetre at zoom
        // 200 lands at twice the pixels a centimetre.
        EXPECT_EQ(painter.transform().map(QPoint(36, 36)), QPoint(m_perCm.width() * 2, m_perCm.height() * 2));
    }
    // Printing takes the printer's own resolution and no scroll position: 10 cm of 1181
    // and 10 cm of 590 pixels.
    QImage page(1181, 590, QImage::Format_RGB32);
    // 11810 dots a metre are 118.1 a centimetre, which the mapping cuts to 118. The two axes
    // differ on purpose, so a mix-up of width and height would show.
    page.setDotsPerMeterX(11810);
    page.setDotsPerMeterY(5900);
    QPainter painter(&page);
    m_view.OnPrepareDC(painter, true);
    // The zoom of 200 still applies when printing: one centimetre becomes 236 by 118 pixels, with
    // nothing taken off for scrolling.
    EXPECT_EQ(painter.transform().map(QPoint(36, 36)), QPoint(118 * 2, 59 * 2));
}

} // namespace
} // namespace td::test
