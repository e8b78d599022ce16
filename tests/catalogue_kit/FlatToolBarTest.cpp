// The flat tool bar: its pixels in each button state, separators, gripper, the custom-draw
// notifications, hover tracking and the command-UI pass.

#include "KitFixture.h"
#include "support/KitPaletteColours.h"

#include "CToolBarEx.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace td::catalogue;
using namespace td::catalogue::test;

namespace {

// Buttons 101, a separator, 102 and 103 on a flat horizontal bar: button rectangles at
// x 10, 41 and 64 (gripper 4, border 6), y 2, 23 x 22; the separator at 33, 8 wide.
struct FlatBar : ::testing::Test {
    FlatBar()
    {
        bar.setPalette(FixedPalette());
        bar.SetButtons({101, 0, 102, 103});
        bar.SetBitmap(SquareStrip(3));
        bar.resize(100, 26);
        bar.show();
    }

    QColor At(int x, int y) { return Pixel(Grab(bar), x, y); }
    void SetState(int index, uint8_t state)
    {
        bar.SetButtonStyle(index, (bar.GetButtonStyle(index) & 0xFFFF) | uint32_t(state) << 16);
    }

    TestCommandHost host;
    CToolBarEx bar{nullptr, 59392};
};

TEST_F(FlatBar, ButtonsLieAfterTheGripperWithImagesCentred)
{
    EXPECT_EQ(bar.GetItemRect(0), QRect(10, 2, 23, 22));
    EXPECT_EQ(bar.GetItemRect(1), QRect(33, 2, 8, 22));
    EXPECT_EQ(bar.GetItemRect(2), QRect(41, 2, 23, 22));
    // A button at rest has no border; its image at (3, 3), the square 6 and 5 further.
    EXPECT_EQ(At(10, 2), kFace);
    EXPECT_EQ(At(19, 10), QColor(Qt::black));
    EXPECT_EQ(At(18, 10), kFace);
    EXPECT_EQ(At(19, 9), kFace);
}

TEST_F(FlatBar, HoverShowsRaisedFrameUntilThePointerLeaves)
{
    QTest::mouseMove(&bar, QPoint(20, 12));
    EXPECT_EQ(bar.GetHotButton(), 0);
    EXPECT_EQ(At(10, 2), kLight);
    EXPECT_EQ(At(32, 23), kShadow);
    EXPECT_EQ(At(11, 3), kFace);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    EXPECT_EQ(bar.GetHotButton(), -1);
    EXPECT_EQ(At(10, 2), kFace);
    EXPECT_EQ(At(32, 23), kFace);
}

TEST_F(FlatBar, PressedUnderPointerIsSunkenOnFace)
{
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(50, 12));
    EXPECT_EQ(At(41, 2), kShadow);
    EXPECT_EQ(At(63, 23), kLight);
    EXPECT_EQ(At(42, 3), kFace);
    // The image moves one pixel down and right.
    EXPECT_EQ(At(51, 11), QColor(Qt::black));
    EXPECT_EQ(At(50, 10), kFace);
    SavePicture(bar, "flat-bar-pressed");
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(50, 12));
    EXPECT_EQ(host.sent, std::vector<uint32_t>{102});
}

TEST_F(FlatBar, CheckedAwayFromPointerIsLightWithInnerFaceFrame)
{
    SetState(3, TBSTATE_ENABLED | TBSTATE_CHECKED);
    EXPECT_EQ(At(64, 2), kShadow);
    EXPECT_EQ(At(86, 23), kLight);
    EXPECT_EQ(At(65, 3), kFace);
    EXPECT_EQ(At(66, 4), kMidlight);
    SavePicture(bar, "flat-bar-checked");
    // Under the pointer the fill is the face again.
    QTest::mouseMove(&bar, QPoint(75, 12));
    EXPECT_EQ(At(66, 4), kFace);
    EXPECT_EQ(At(65, 3), kFace);
}

TEST_F(FlatBar, DisabledButtonIsEmbossedWithoutFrame)
{
    SetState(0, 0);
    QTest::mouseMove(&bar, QPoint(20, 12));
    EXPECT_EQ(bar.GetHotButton(), -1);
    EXPECT_EQ(At(10, 2), kFace);
    // The square in shadow, its highlight copy one pixel down and right beneath it.
    EXPECT_EQ(At(19, 10), kShadow);
    EXPECT_EQ(At(22, 13), kShadow);
    EXPECT_EQ(At(23, 14), kLight);
    EXPECT_EQ(At(23, 11), kLight);
    EXPECT_EQ(At(18, 10), kFace);
    SavePicture(bar, "flat-bar-disabled");
}

TEST_F(FlatBar, SeparatorsAreEtchedUnlessTheyKeepAPlaceOrWrapWhileFloating)
{
    EXPECT_EQ(At(36, 5), kShadow);
    EXPECT_EQ(At(37, 5), kLight);
    // Widened for a control: not drawn.
    bar.SetButtonInfo(1, 0, TBBS_SEPARATOR | uint32_t(TBSTATE_ENABLED) << 16, 20);
    const int mid = (33 + 53) / 2;
    EXPECT_EQ(At(mid - 1, 5), kFace);
    EXPECT_EQ(At(mid, 5), kFace);
    // Wrapped on a floating bar: not drawn.
    bar.SetButtonInfo(1, 0, TBBS_SEPARATOR | uint32_t(TBSTATE_ENABLED | TBSTATE_WRAP) << 16, 0);
    bar.SetBarStyle(CBRS_ALIGN_TOP | CBRS_FLOATING);
    EXPECT_EQ(At(36, 5), kFace);
    EXPECT_EQ(At(37, 5), kFace);
}

TEST_F(FlatBar, HiddenButtonIsNeitherLaidOutNorDrawn)
{
    SetState(0, TBSTATE_ENABLED | TBSTATE_HIDDEN);
    EXPECT_TRUE(bar.GetItemRect(0).isNull());
    EXPECT_EQ(bar.GetItemRect(1), QRect(10, 2, 8, 22));
    EXPECT_EQ(At(19, 10), kFace);
}

TEST_F(FlatBar, ImageStartsAtTheTopBorderOnABarWithTexts)
{
    bar.SetButtonText(0, "Go");
    EXPECT_EQ(At(19, 2 + 2 + 5), QColor(Qt::black));
    EXPECT_EQ(At(19, 2 + 2 + 4), kFace);
}

TEST_F(FlatBar, GripperOnlyOnAFlatDockedBar)
{
    EXPECT_EQ(At(4, 4), kLight);
    EXPECT_EQ(At(6, 21), kShadow);
    EXPECT_EQ(At(7, 4), kLight);
    EXPECT_EQ(At(9, 21), kShadow);
    SavePicture(bar, "flat-bar");
    bar.SetBarStyle(CBRS_ALIGN_TOP | CBRS_FLOATING);
    EXPECT_EQ(At(4, 4), kFace);
    bar.SetBarStyle(CBRS_ALIGN_TOP);
    bar.SetFlatLook(false);
    EXPECT_EQ(bar.GetItemRect(0), QRect(6, 2, 23, 22));
    EXPECT_NE(At(4, 4), kLight);
}

TEST_F(FlatBar, CustomDrawNotifiesItemsOnlyWhenAskedAndSkipsWhatTheOwnerPaints)
{
    std::vector<uint32_t> stages;
    LRESULT prePaint = 0;
    QObject::connect(&bar, &CToolBarEx::Notify, [&](NMHDR& header, LRESULT* result) {
        ASSERT_EQ(header.code, NM_CUSTOMDRAW);
        ASSERT_EQ(header.idFrom, 59392u);
        auto& draw = reinterpret_cast<NMCUSTOMDRAW&>(header);
        stages.push_back(draw.dwDrawStage);
        if (draw.dwDrawStage == CDDS_PREPAINT)
            *result = prePaint;
        else if (draw.dwDrawStage == CDDS_ITEMPREPAINT && draw.dwItemSpec == 101)
            *result = CDRF_SKIPDEFAULT;
    });
    QTest::mouseMove(&bar, QPoint(20, 12));
    stages.clear();
    Grab(bar);
    EXPECT_EQ(stages, std::vector<uint32_t>{CDDS_PREPAINT});

    prePaint = CDRF_NOTIFYITEMDRAW;
    stages.clear();
    const QImage image = Grab(bar);
    EXPECT_EQ(stages, (std::vector<uint32_t>{CDDS_PREPAINT, CDDS_ITEMPREPAINT, CDDS_ITEMPREPAINT, CDDS_ITEMPREPAINT}));
    // The hot button 101 is left to the owner: no frame and no image.
    EXPECT_EQ(Pixel(image, 10, 2), kFace);
    EXPECT_EQ(Pixel(image, 19, 10), kFace);
    EXPECT_EQ(Pixel(image, 50, 12 - 2), QColor(Qt::black));
}

// A bar given no images was painted flat all the same: a gripper, bare faces and custom-draw
// notifications for buttons that show nothing.
TEST_F(FlatBar, WithoutImagesThePlainBarPaints)
{
    CToolBarEx bare{nullptr, 59393};
    bare.setPalette(FixedPalette());
    bare.SetButtons({101, 0, 102});
    bare.resize(100, 26);
    bare.show();
    size_t notifications = 0;
    QObject::connect(&bare, &CToolBarEx::Notify, [&](NMHDR&, LRESULT*) { ++notifications; });
    const QImage image = Grab(bare);
    EXPECT_EQ(notifications, 0u);
    EXPECT_NE(Pixel(image, 4, 4), kLight);
    EXPECT_NE(Pixel(image, 6, 21), kShadow);
}

TEST_F(FlatBar, CommandUiPassEnablesByTheHostsHandlers)
{
    host.enabled = {{101, true}, {102, false}};
    bar.OnUpdateCmdUI(false);
    EXPECT_TRUE(bar.IsButtonEnabled(101));
    EXPECT_FALSE(bar.IsButtonEnabled(102));
    EXPECT_TRUE(bar.IsButtonEnabled(103));
    bar.OnUpdateCmdUI(true);
    EXPECT_FALSE(bar.IsButtonEnabled(103));
    EXPECT_EQ(At(64 + 9, 2 + 3 + 5), kShadow);
    // A disabled button takes no click.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(50, 12));
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(FlatBar, RowsWrapTheButtons)
{
    bar.SetButtons({101, 102, 103, 101});
    bar.SetRows(2);
    EXPECT_EQ(bar.GetItemRect(1), QRect(33, 2, 23, 22));
    EXPECT_EQ(bar.GetItemRect(2), QRect(10, 24, 23, 22));
    EXPECT_EQ(bar.GetItemRect(3), QRect(33, 24, 23, 22));
}

TEST_F(FlatBar, PaletteChangeRepaintsAndALightLikeTheFaceTakesTheHighlight)
{
    QPalette palette = FixedPalette();
    palette.setColor(QPalette::Midlight, kFace);
    palette.setColor(QPalette::Light, QColor(250, 250, 250));
    bar.setPalette(palette);
    SetState(3, TBSTATE_ENABLED | TBSTATE_CHECKED);
    EXPECT_EQ(At(66, 4), QColor(250, 250, 250));
    EXPECT_EQ(At(86, 23), QColor(250, 250, 250));
}

} // namespace
