// The selection tracker, driven by the mouse on the paint control: hit codes, rubber bands
// limited to the image, moves that are not, clicks, snapping at high magnification, the
// feedback outline, the pointer's confinement and the selection frame's pixels.

#include "PaintFixture.h"

#include "CPntRectTracker.h"

using namespace td;
using namespace td::catalogue;
using namespace td::catalogue::test;

namespace {

struct Tracking : PaintWindow {
    Tracking()
    {
        MakeImage(32, 32);
        control.SetToolMode(CPntCtrl::ToolSelect);
    }

    void Press(QPoint point) { QTest::mousePress(Viewport(), Qt::LeftButton, {}, point); }
    void Move(QPoint point) { QTest::mouseMove(Viewport(), point); }
    void Release(QPoint point) { QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, point); }
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        Move(to);
        Release(to);
    }
};

} // namespace

TEST_F(Tracking, HitCodesOfTheHandlesOutsideTheSelection)
{
    // Selection (10, 10)-(20, 20) at 100 %: device (15, 15)-(25, 25), handles of 5 outside.
    control.SetSelectionRect(QRect(10, 10, 10, 10), false);
    const struct {
        QPoint point;
        int hit;
    } cases[] = {{{11, 11}, 0}, {{27, 11}, 1}, {{27, 27}, 2}, {{11, 27}, 3}, {{19, 11}, 4},
                 {{27, 19}, 5}, {{19, 27}, 6}, {{11, 19}, 7}, {{20, 20}, 8}, {{40, 40}, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CPntRectTracker(&control, c.point).GetHitTest(), c.hit) << c.point.x() << "," << c.point.y();
    // Inside a whole-image selection the hit is nothing: a drag there starts a new one.
    control.ResetSelectionRect();
    EXPECT_EQ(CPntRectTracker(&control, QPoint(20, 20)).GetHitTest(), -1);
}

TEST_F(Tracking, RubberBandBeyondTheImageIsLimitedToIt)
{
    Drag({15, 15}, {80, 80});
    EXPECT_EQ(control.GetSelectionRect(), QRect(10, 10, 22, 22));
    EXPECT_TRUE(control.GetShowSelectionRect());
    // Dragged up and left past the corner: inverted and limited.
    // (QTest takes the point (0, 0) for the widget's centre.)
    control.ResetSelectionRect();
    Drag({15, 15}, {1, 1});
    EXPECT_EQ(control.GetSelectionRect(), QRect(0, 0, 10, 10));
}

TEST_F(Tracking, MovedSelectionIsNotLimited)
{
    control.SetSelectionRect(QRect(10, 10, 22, 22), false);
    Drag({25, 25}, {35, 35});
    EXPECT_EQ(control.GetSelectionRect(), QRect(20, 20, 22, 22));
}

TEST_F(Tracking, ClickWithoutDragSelectsTheWholeImage)
{
    control.SetSelectionRect(QRect(2, 2, 5, 5), false);
    Press({25, 25});
    Release({25, 25});
    EXPECT_EQ(control.GetSelectionRect(), QRect(0, 0, 32, 32));
}

TEST_F(Tracking, EscapeEndsTheDragWithTheWholeImage)
{
    control.SetSelectionRect(QRect(2, 2, 5, 5), false);
    Press({25, 25});
    Move({30, 30});
    EXPECT_EQ(control.GetSelectionRect(), QRect(20, 20, 5, 5));
    QTest::keyClick(&control, Qt::Key_Escape);
    EXPECT_EQ(control.GetSelectionRect(), QRect(0, 0, 32, 32));
    // The drag is over: a further move changes nothing.
    Move({35, 35});
    EXPECT_EQ(control.GetSelectionRect(), QRect(0, 0, 32, 32));
}

TEST_F(Tracking, At700PercentEdgesMoveInStepsOfSevenWithASevenPixelOutline)
{
    control.SetShowGrid(false, 600);
    control.SetMagnification(700);
    control.SetSelectionRect(QRect(2, 2, 4, 4), false); // device (19, 19)-(47, 47)
    Press({49, 49});                                     // the bottom-right handle, snapped to 47
    const struct {
        int x;
        int right;
    } steps[] = {{60, 7}, {61, 8}, {67, 8}, {68, 9}, {54, 7}};
    for (const auto& step : steps) {
        Move({step.x, 49});
        EXPECT_EQ(control.GetSelectionRect(), QRect(2, 2, step.right - 2, 4)) << step.x;
    }
    // The outline of device (19, 19)-(54, 47), 7 thick inside, inverts the white image.
    ExpectPixels({{19, 30, kBlack}, {25, 30, kBlack}, {26, 30, kWhite}, {47, 30, kBlack}, {53, 30, kBlack},
                  {54, 30, kWhite}, {30, 40, kBlack}, {30, 39, kWhite}});
    Release({54, 49});
    EXPECT_EQ(control.GetSelectionRect(), QRect(2, 2, 5, 4));
}

TEST_F(Tracking, At100PercentTheOutlineIsTwoPixels)
{
    Press({15, 15});
    Move({25, 25});
    ExpectPixels({{15, 20, kBlack}, {16, 20, kBlack}, {17, 20, kWhite}, {24, 20, kBlack}, {22, 20, kWhite}});
    Release({25, 25});
}

TEST_F(Tracking, PointStaysWithinFivePixelsBeyondTheImage)
{
    control.SetShowGrid(false, 600);
    control.SetMagnification(700);
    control.SetSelectionRect(QRect(2, 2, 4, 4), false);
    // A move (not limited to the image) dragged far right: the point stops at 5 + 224 + 5.
    Press({30, 30});
    Move({290, 30});
    EXPECT_EQ(control.GetSelectionRect().x(), 31);
    Release({290, 30});
    EXPECT_EQ(control.GetSelectionRect(), QRect(31, 2, 4, 4));
}

TEST_F(Tracking, SelectionFramePixels)
{
    control.SetSelectionRect(QRect(10, 10, 10, 10), false); // device (15, 15)-(25, 25)
    control.update();
    // A 2-pixel blue band just outside the rectangle.
    ExpectPixels({{13, 16, kBlue}, {14, 16, kBlue}, {15, 16, kWhite}, {12, 16, kWhite}, {25, 16, kBlue},
                  {26, 16, kBlue}, {27, 16, kWhite}});
    // The top-left handle (10, 10)-(15, 15): white edge, black inside.
    ExpectPixels({{10, 10, kWhite}, {14, 14, kWhite}, {11, 11, kBlack}, {13, 13, kBlack}});
    // The bottom-right handle (25, 25)-(30, 30) and the right one (25, 17)-(30, 22).
    ExpectPixels({{25, 25, kWhite}, {27, 27, kBlack}, {27, 19, kBlack}, {29, 19, kWhite}});
    // The select tool draws no whole-image frame.
    EXPECT_EQ(At(4, 30), kWorkspace);
    control.SetMagnification(700);
    control.SetSelectionRect(QRect(10, 10, 10, 10), false);
    SavePicture(control, "paint-control-selection-700");
}
