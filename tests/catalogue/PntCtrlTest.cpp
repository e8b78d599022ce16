// The paint control: conversions, magnification levels, fit and centring, scroll bars and
// their requests, painting (image, workspace, grid, transparency) and notifications.

#include "PaintFixture.h"

#include "CDib.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace td;
using namespace td::catalogue;
using namespace td::catalogue::test;

namespace {

struct ConversionCase {
    int percent;
    QPoint origin;
    QPoint image;   // an image point
    QPoint logical; // the image point on the canvas
    QPoint back;    // the canvas point taken back to the image (truncated)
};

} // namespace

TEST_F(PaintWindow, ConversionsByTable)
{
    MakeImage(32, 32);
    const ConversionCase cases[] = {
        {100, {0, 0}, {3, 4}, {8, 9}, {3, 4}},
        {700, {0, 0}, {3, 4}, {26, 33}, {3, 4}},
        {300, {2, 1}, {3, 4}, {20, 20}, {3, 4}},
        {150, {0, 0}, {3, 3}, {9, 9}, {2, 2}},
        {0, {0, 0}, {3, 4}, {5, 5}, {0, 0}},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.percent);
        control.SetOrigin(c.origin.x(), c.origin.y());
        control.SetMagnification(c.percent);
        EXPECT_EQ(control.GetBorderOffset(), QPoint(5, 5));
        EXPECT_EQ(control.IPtoLP(c.image), c.logical);
        EXPECT_EQ(control.LPtoIP(c.logical), c.back);
    }
    control.SetOrigin(0, 0);
    control.SetMagnification(150);
    EXPECT_EQ(control.IPtoLP(QSize(3, 3)), QSize(4, 4));
    EXPECT_EQ(control.LPtoIP(QSize(4, 4)), QSize(2, 2));
    EXPECT_EQ(control.IPtoLP(QRect(1, 1, 2, 2)), QRect(6, 6, 3, 3));
    // Toward zero: a canvas point left of the border is still image column 0.
    control.SetMagnification(700);
    EXPECT_EQ(control.LPtoIP(QPoint(2, 2)), QPoint(0, 0));
    control.SetMagnification(0);
    EXPECT_EQ(control.LPtoIP(QSize(40, 40)), QSize(0, 0));
    EXPECT_EQ(control.GetMagnification(), 0);
}

TEST_F(PaintWindow, DeviceConversionsFollowTheScrollPositions)
{
    MakeImage(32, 32);
    Resize({120, 120});
    control.SetMagnification(700);
    ASSERT_GT(control.GetHorzScrollRange(), 0);
    ASSERT_GT(control.GetVertScrollRange(), 0);
    control.horizontalScrollBar()->setSliderPosition(20);
    control.verticalScrollBar()->setSliderPosition(30);
    EXPECT_EQ(control.LPtoDP(QPoint(5, 5)), QPoint(-15, -25));
    EXPECT_EQ(control.DPtoLP(QPoint(-15, -25)), QPoint(5, 5));
    EXPECT_EQ(control.LPtoDP(QRect(5, 5, 7, 7)), QRect(-15, -25, 7, 7));
    // Image pixel (3, 4) under the scrolled viewport and back.
    const QPoint device = control.LPtoDP(control.IPtoLP(QPoint(3, 4)));
    EXPECT_EQ(device, QPoint(26 - 20, 33 - 30));
    EXPECT_EQ(control.LPtoIP(control.DPtoLP(device)), QPoint(3, 4));
}

TEST_F(PaintWindow, NextMagnificationLevels)
{
    const struct {
        int percent;
        bool up;
        int level;
    } cases[] = {{600, true, -1}, {600, false, 500}, {10, false, -1}, {75, true, 100}, {730, false, 600},
                 {100, true, 200}, {100, false, 50}, {5, true, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(control.GetNextMagLevel(c.percent, c.up), c.level) << c.percent << " " << c.up;
    // A negative percent means the current magnification.
    control.SetMagnification(300);
    EXPECT_EQ(control.GetNextMagLevel(-1, true), 400);
    EXPECT_EQ(control.GetNextMagLevel(-1, false), 200);
}

TEST_F(PaintWindow, FitToWindowTakesTheExactFactor)
{
    MakeImage(32, 32);
    Resize({236, 236});
    notified.clear();
    EXPECT_EQ(control.SetMagnificationToFillWindow(), 1);
    EXPECT_DOUBLE_EQ(control.GetMagnificationFactor(), (236.0 - 11) / 32);
    EXPECT_EQ(control.GetMagnification(), 703);
    EXPECT_EQ(notified, std::vector<int>{CPntCtrl::MagnificationChangedCode()});
    // From 703 % the magnify tool finds no higher level and steps down to 600 %.
    EXPECT_EQ(control.GetNextMagLevel(-1, true), -1);
    EXPECT_EQ(control.GetNextMagLevel(-1, false), 600);
}

TEST_F(PaintWindow, FitToWindowNoWiderThanItsBordersKeepsTheMagnification)
{
    MakeImage(32, 32);
    control.SetMagnification(300);
    for (const QSize size : {QSize(11, 200), QSize(200, 11), QSize(4, 4)}) {
        Resize(size);
        control.SetMagnificationToFillWindow();
        EXPECT_EQ(control.GetMagnification(), 300) << size.width() << "x" << size.height();
    }
}

TEST_F(PaintWindow, CentringOffsetsTheImageByHalfTheFreeRoom)
{
    MakeImage(32, 32);
    Resize({300, 200});
    control.CentreImage(true);
    // Display 42 x 42: (300 - 42) / 2 and (200 - 42) / 2, plus the border.
    EXPECT_EQ(control.GetBorderOffset(), QPoint(129 + 5, 79 + 5));
    ExpectPixels({{134, 84, kWhite}, {133, 84, kBlue}, {131, 84, kWorkspace}});
    control.SetMagnification(700);
    // Wider than the client area: no negative offset.
    EXPECT_EQ(control.GetBorderOffset(), QPoint(33 + 5, 5));
    control.CentreImage(false);
    EXPECT_EQ(control.GetBorderOffset(), QPoint(5, 5));
}

TEST_F(PaintWindow, ScrollBarsShowWhenTheDisplayReachesTheClientSize)
{
    MakeImage(32, 32); // displayed 42 x 42 at 100 %
    Resize({43, 200});
    EXPECT_EQ(control.GetHorzScrollRange(), 0);
    EXPECT_FALSE(control.horizontalScrollBar()->isVisible());
    Resize({42, 200});
    EXPECT_EQ(control.GetHorzScrollRange(), 42);
    EXPECT_EQ(control.GetVertScrollRange(), 0);
    EXPECT_TRUE(control.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(control.verticalScrollBar()->isVisible());
}

TEST_F(PaintWindow, ScrollRequestsByTable)
{
    MakeImage(32, 32);
    Resize({120, 120});
    control.SetMagnification(700); // displayed 234 x 234
    QScrollBar& bar = *control.horizontalScrollBar();
    const int client = Viewport()->width();
    const int last = 234 - client + 1; // the range's end less the page
    ASSERT_EQ(control.GetHorzScrollRange(), 234);
    ASSERT_EQ(bar.maximum(), last);

    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar.value(), 0);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.value(), client / 10);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.value(), client / 10 + client);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.value(), last);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.value(), last);
    bar.triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bar.value(), last - client);
    bar.triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(bar.value(), 0);
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(bar.value(), last);
    bar.setSliderPosition(50); // the thumb dragged
    EXPECT_EQ(bar.value(), 50);
    // The picture follows: image pixel (0, 0) lies 50 pixels further left.
    EXPECT_EQ(control.LPtoDP(control.IPtoLP(QPoint(0, 0))).x(), 5 - 50);
    const int column = 7 * 8 + 5 - 50 + 2; // within image column 8, off its grid line
    EXPECT_EQ(At(column, 60), kWhite);
}

TEST_F(PaintWindow, LineStepScrollsThePictureWithIt)
{
    MakeImage(32, 32);
    control.GetDIBsection().SetPixel(10, 5, 0x0000FF); // red
    Resize({120, 120});
    control.SetMagnification(700);
    QScrollBar& bar = *control.verticalScrollBar();
    QTest::qWait(1);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QTest::qWait(1);
    const int step = Viewport()->height() / 10;
    // The red pixel lies at canvas (75..81, 40..46), grid lines at 75 and 40.
    EXPECT_EQ(At(78, 42 - step), QColor(255, 0, 0));
    EXPECT_EQ(At(78, 48 - step), kWhite);
}

// With both bars shown the vertical page counted the horizontal bar's height as client
// area, so the bottom row of the icon could never be scrolled into view.
TEST_F(PaintWindow, WithBothBarsTheLastRowAndColumnScrollIntoView)
{
    MakeImage(32, 32);
    control.GetDIBsection().SetPixel(31, 31, 0x0000FF); // red
    Resize({120, 120});
    control.SetMagnification(700); // displayed 234 x 234, both bars
    QScrollBar& horizontal = *control.horizontalScrollBar();
    QScrollBar& vertical = *control.verticalScrollBar();
    ASSERT_GT(control.GetHorzScrollRange(), 0);
    ASSERT_GT(control.GetVertScrollRange(), 0);
    EXPECT_EQ(horizontal.pageStep(), Viewport()->width());
    EXPECT_EQ(vertical.pageStep(), Viewport()->height());
    horizontal.triggerAction(QAbstractSlider::SliderToMaximum);
    vertical.triggerAction(QAbstractSlider::SliderToMaximum);
    // Image pixel (31, 31) covers canvas 222..228 each way, its grid lines at 222.
    const QPoint last(225 - horizontal.value(), 225 - vertical.value());
    ASSERT_TRUE(Viewport()->rect().contains(last)) << last.x() << ", " << last.y();
    EXPECT_EQ(At(last.x(), last.y()), QColor(255, 0, 0));
}

TEST_F(PaintWindow, UnstretchedAt100Percent)
{
    MakeImage(32, 32);
    control.GetDIBsection().SetPixel(0, 0, 0);
    control.GetDIBsection().SetPixel(31, 31, 0);
    control.update();
    ExpectPixels({{5, 5, kBlack}, {6, 5, kWhite}, {36, 36, kBlack}});
    // The whole-image frame just outside, and the workspace beyond.
    ExpectPixels({{4, 20, kBlue}, {3, 20, kBlue}, {37, 20, kBlue}, {2, 20, kWorkspace}, {40, 20, kWorkspace},
                  {20, 40, kWorkspace}, {0, 0, kWorkspace}});
}

TEST_F(PaintWindow, At700PercentTheImageCovers225Pixels)
{
    MakeImage(32, 32, 8);
    control.GetDIBsection().SetPixel(0, 0, 0);
    control.SetToolMode(CPntCtrl::ToolSelect);
    // A small selection moves the selection frame away from the image's edges.
    control.SetSelectionRect(QRect(0, 0, 1, 1), false);
    control.SetShowGrid(false, 600);
    control.SetMagnification(700);
    // Rows and columns 5 to 229 carry the image, 230 is workspace.
    ExpectPixels({{5, 5, kBlack}, {11, 11, kBlack}, {12, 12, kWhite}, {229, 100, kWhite}, {230, 100, kWorkspace},
                  {100, 229, kWhite}, {100, 230, kWorkspace}});
    SavePicture(control, "paint-control-700");
}

TEST_F(PaintWindow, OddSizedMonochromeImageStretched)
{
    MakeImage(5, 3, 1);
    control.GetDIBsection().SetPixel(4, 2, 0);
    control.SetMagnification(300);
    // Stretched to 16 x 10 from (5, 5): image pixel (4, 2) takes the last columns and rows,
    // the whole-image frame lies over the sixteenth column and tenth row.
    ExpectPixels({{5, 5, kWhite}, {18, 12, kBlack}, {19, 13, kBlack}, {16, 13, kWhite}, {20, 10, kBlue},
                  {21, 10, kBlue}, {22, 10, kWorkspace}, {10, 16, kWorkspace}});
}

TEST_F(PaintWindow, GridAtWholeHundredsFromTheMinimum)
{
    MakeImage(32, 32, 4);
    control.SetMagnification(600);
    // Vertical line 1 at x = 5 + 6; the checkerboard is shadow where x + y is even.
    ExpectPixels({{11, 8, kFace}, {11, 9, kShadow}, {12, 9, kWhite}});
    // Horizontal line 2 at y = 5 + 12; lines 31 at 5 + 186; the last ones, at 5 + 192,
    // lie under the whole-image frame.
    ExpectPixels({{20, 17, kFace}, {21, 17, kShadow}, {191, 100, kFace}, {191, 101, kShadow}, {100, 191, kFace},
                  {197, 100, kBlue}});

    control.SetShowGrid(true, 700);
    EXPECT_EQ(At(11, 8), kWhite);
    EXPECT_EQ(At(11, 9), kWhite);
    control.SetShowGrid(true, 600);
    for (const int percent : {150, 250}) {
        control.SetMagnification(percent);
        const QImage picture = Picture();
        for (int x = 5; x < 5 + 32 * percent / 100; ++x)
            ASSERT_EQ(QColor(picture.pixel(x, 20)), kWhite) << percent << "% x " << x;
    }
    control.SetMagnification(600);
    control.SetShowGrid(false, 600);
    EXPECT_EQ(At(11, 9), kWhite);
}

TEST_F(PaintWindow, NoImagePaintsTheWorkspaceOnceWithoutBars)
{
    struct PaintCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
        int paints = 0;
    } counter;
    Viewport()->installEventFilter(&counter);
    control.update();
    QTest::qWait(20);
    EXPECT_EQ(At(150, 150), kWorkspace);
    EXPECT_EQ(At(0, 0), kWorkspace);
    EXPECT_FALSE(control.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(control.verticalScrollBar()->isVisible());
    counter.paints = 0;
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(PaintWindow, TransparentColourShowsOnlyWithTransparencyOn)
{
    MakeImage(8, 8);
    control.GetDIBsection().SetPixel(2, 2, 0x0000FF);
    control.SetMagnification(300);
    const QPoint red(5 + 7, 5 + 7);
    control.SetTransparentColor(0x0000FF);
    EXPECT_EQ(At(red.x(), red.y()), QColor(255, 0, 0));
    control.SetTransparent(true);
    EXPECT_EQ(At(red.x(), red.y()), kWorkspace);
    EXPECT_EQ(At(red.x() + 3, red.y()), kWhite);
    control.SetMagnification(100);
    EXPECT_EQ(At(7, 7), kWorkspace);
}

TEST_F(PaintWindow, NotificationsOfMagnificationAndMode)
{
    MakeImage(16, 16);
    notified.clear();
    control.SetMagnification(200);
    control.SetToolMode(CPntCtrl::ToolPen);
    control.SetImageChanged(true);
    EXPECT_EQ(notified, (std::vector<int>{CPntCtrl::MagnificationChangedCode(), CPntCtrl::ModeChangedCode(),
                                          CPntCtrl::ImageChangedCode()}));
    // Without a connection nothing is sent, and nothing breaks.
    QObject::disconnect(&control, &CPntCtrl::Notify, nullptr, nullptr);
    notified.clear();
    control.SetMagnification(300);
    control.SetToolMode(CPntCtrl::ToolSelect);
    EXPECT_TRUE(notified.empty());
}

TEST_F(PaintWindow, NotifyCarriesTheControlAndItsId)
{
    NMHDR received;
    QObject::connect(&control, &CPntCtrl::Notify, &window, [&](NMHDR& header, LRESULT*) { received = header; });
    control.SetToolMode(CPntCtrl::ToolLine);
    EXPECT_EQ(received.hwndFrom, &control);
    EXPECT_EQ(received.idFrom, 100u);
    EXPECT_EQ(received.code, CPntCtrl::ModeChangedCode());
}

TEST(PaintNotifyCodes, FourNamesFourStableCodes)
{
    const int codes[] = {CPntCtrl::ImageChangedCode(), CPntCtrl::MagnificationChangedCode(),
                         CPntCtrl::ColourSamplerCode(), CPntCtrl::ModeChangedCode()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(codes[i], 0xC000);
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(codes[i], codes[j]);
    }
    EXPECT_EQ(RegisterNotifyCode("_PAINT_CONTROL_IMAGE_CHANGED_"), codes[0]);
    EXPECT_EQ(RegisterNotifyCode("_PAINT_CONTROL_MODE_CHANGED"), codes[3]);
    EXPECT_EQ(CPntCtrl::MagnificationChangedCode(), codes[1]);
}

TEST_F(PaintWindow, ToolModeKeepsThePreviousAndShowsItsStatusText)
{
    MakeImage(16, 16);
    control.SetToolMode(CPntCtrl::ToolPen);
    control.SetToolMode(CPntCtrl::ToolSelect);
    EXPECT_EQ(control.GetToolMode(), CPntCtrl::ToolSelect);
    EXPECT_EQ(control.GetPreviousToolMode(), CPntCtrl::ToolPen);
    EXPECT_EQ(host.prompts.back(), "Adjusts the selection rectangle for the image.");
    // The select tool shows the selection frame and gives back the old setting when left.
    EXPECT_TRUE(control.GetShowSelectionRect());
    control.SetToolMode(CPntCtrl::ToolEllipse);
    EXPECT_FALSE(control.GetShowSelectionRect());
    EXPECT_EQ(host.prompts.back(), "Draws an ellipse using the current pen width and colour.");
}

TEST_F(PaintWindow, EditCommandsFollowTheHistoryAndTheClipboard)
{
    struct RecordingCmdUI : CCmdUI {
        using CCmdUI::CCmdUI;
        void Enable(bool on) override
        {
            CCmdUI::Enable(on);
            enabled = on;
        }
        bool enabled = true;
    };
    MakeImage(16, 16);
    QApplication::clipboard()->clear();
    const auto enabled = [this](uint32_t id) {
        RecordingCmdUI update(id, nullptr);
        EXPECT_TRUE(control.OnUpdateCommand(update)) << id;
        return update.enabled;
    };
    EXPECT_FALSE(enabled(CPntCtrl::ID_EDIT_UNDO));
    EXPECT_FALSE(enabled(CPntCtrl::ID_EDIT_REDO));
    EXPECT_FALSE(enabled(CPntCtrl::ID_EDIT_PASTE));
    // Cut and Copy were offered in every tool: they are for a selection that is shown, or
    // for the text tool's text.
    struct Offer {
        int tool;
        bool showSelection;
        QRect selection;
        bool offered;
    };
    const Offer offers[] = {
        {CPntCtrl::ToolPen, false, QRect(0, 0, 16, 16), false}, {CPntCtrl::ToolPen, true, QRect(0, 0, 16, 16), true},
        {CPntCtrl::ToolText, false, QRect(0, 0, 16, 16), true}, {CPntCtrl::ToolSelect, false, QRect(2, 2, 3, 3), true},
        {CPntCtrl::ToolSelect, true, QRect(), false},
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.tool);
        control.SetToolMode(offer.tool);
        control.SetShowSelectionRect(offer.showSelection);
        control.SetSelectionRect(offer.selection, false);
        EXPECT_EQ(enabled(CPntCtrl::ID_EDIT_COPY), offer.offered);
        EXPECT_EQ(enabled(CPntCtrl::ID_EDIT_CUT), offer.offered);
    }
    control.SetToolMode(CPntCtrl::ToolSelect);
    EXPECT_TRUE(enabled(CPntCtrl::ID_EDIT_COPY));
    EXPECT_TRUE(control.OnCommand(CPntCtrl::ID_EDIT_COPY));
    EXPECT_TRUE(enabled(CPntCtrl::ID_EDIT_PASTE)) << "the copied image";
    control.ClearRect(nullptr, true);
    EXPECT_TRUE(enabled(CPntCtrl::ID_EDIT_UNDO));
    EXPECT_TRUE(control.OnCommand(CPntCtrl::ID_EDIT_UNDO));
    EXPECT_TRUE(enabled(CPntCtrl::ID_EDIT_REDO));
    RecordingCmdUI other(0xE001, nullptr);
    EXPECT_FALSE(control.OnUpdateCommand(other));
}

// The pixels were taken right after the colour table, so a bitmap file with a gap before
// its pixels loaded the gap's bytes as its top rows.
TEST_F(PaintWindow, ABitmapFileWithAGapBeforeItsPixelsLoadsItsPixels)
{
    // A 2 x 2 picture of 24 bits: file header, info header, 6 bytes of gap, then the rows of
    // 8 bytes, bottom row first: blue, green; then red, white.
    std::vector<uint8_t> file;
    const auto add = [&file](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.push_back(uint8_t(value >> (8 * i)));
    };
    const uint32_t pixelOffset = 14 + 40 + 6;
    file = {'B', 'M'};
    add(pixelOffset + 16, 4);
    add(0, 4);
    add(pixelOffset, 4);
    for (const auto& [value, bytes] : std::initializer_list<std::pair<uint32_t, int>>{
             {40, 4}, {2, 4}, {2, 4}, {1, 2}, {24, 2}, {0, 4}, {16, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}})
        add(value, bytes);
    file.insert(file.end(), 6, 0xAB);
    file.insert(file.end(), {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0});
    QTemporaryDir dir;
    QFile written(dir.filePath("gap.bmp"));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    ASSERT_EQ(written.write(reinterpret_cast<const char*>(file.data()), qint64(file.size())), qint64(file.size()));
    written.close();
    QFile read(written.fileName());
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    CDib dib;
    ASSERT_TRUE(dib.Read(read, nullptr, 0)) << dib.GetReadError();

    MakeImage(4, 4);
    ASSERT_TRUE(control.SetBitmapFromCDib(dib));
    const CDIBSection& image = control.GetDIBsection();
    ASSERT_EQ(image.GetSize(), QSize(2, 2));
    EXPECT_EQ(image.GetPixel(0, 0), 0x0000FFu); // red
    EXPECT_EQ(image.GetPixel(1, 0), 0xFFFFFFu);
    EXPECT_EQ(image.GetPixel(0, 1), 0xFF0000u); // blue
    EXPECT_EQ(image.GetPixel(1, 1), 0x00FF00u);
}

TEST_F(PaintWindow, LoadingResetsSelectionAndChangedFlag)
{
    MakeImage(16, 16);
    control.SetSelectionRect(QRect(2, 2, 3, 3), false);
    control.SetImageChanged(true);
    MakeImage(20, 10);
    EXPECT_EQ(control.GetSelectionRect(), QRect(0, 0, 20, 10));
    EXPECT_FALSE(control.GetImageChanged());
    CDib dib;
    QImage bitmap(5, 6, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    ASSERT_TRUE(dib.Init(bitmap, 24, false));
    EXPECT_TRUE(control.SetBitmapFromCDib(dib));
    EXPECT_EQ(control.GetDIBsection().GetSize(), QSize(5, 6));
    EXPECT_EQ(control.GetDIBsection().GetPixel(4, 5), 0x0000FFu);
    // A bitmap of the component's resources, and a number that names none.
    EXPECT_TRUE(control.SetBitmap(uint32_t(28134)));
    EXPECT_EQ(control.GetDIBsection().GetSize(), QSize(16, 16));
    EXPECT_FALSE(control.SetBitmap(uint32_t(1)));
    EXPECT_FALSE(control.GetDIBsection().IsValid());
}
