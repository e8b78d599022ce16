// The paint control's tools and edit services driven by mouse and keys: dots, shapes and
// fills, Esc, moving the selected piece, the colour pick, magnify, text, the airbrush, the
// undo history, paste, masks, resizing and printing.

#include "PaintFixture.h"

#include "CatalogueTestSupport.h"
#include "CPntBitmapResizeDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace td;
using namespace td::catalogue;
using namespace td::catalogue::test;

namespace {

// Sends mouse and key events to a paint control and checks the pixels, selection, colours, undo
// steps and return values that result. The fixture shows a 32 by 32 image at 400 percent; its
// helpers take image pixels and turn them into viewport points, and pixels are read back from the
// control's bitmap, not from the screen. Calls that open a dialog run under a helper that answers
// it while the call is still waiting. The tables of shapes and of paste answers make a fresh image
// for each row, since marks would otherwise carry over.
constexpr COLORREF kWhiteRef = 0xFFFFFF;
constexpr COLORREF kBlackRef = 0x000000;
constexpr COLORREF kRedRef = 0x0000FF;

struct PaintTools : PaintWindow {
    PaintTools()
    {
        MakeImage(32, 32);
        // At 400 percent an image pixel is 4 by 4 device pixels, so the offset of 2 in Device()
        // lands inside it. The larger magnifications used below keep that true; at 200 percent or
        // less the offset would reach the next pixel.
        control.SetMagnification(400);
    }
    // The device point in the middle of an image pixel.
    QPoint Device(int x, int y) { return control.LPtoDP(control.IPtoLP(QPoint(x, y))) + QPoint(2, 2); }
    void Press(int x, int y, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(Viewport(), Qt::LeftButton, keys, Device(x, y));
    }
    // Carries no modifier keys: in a drag with Ctrl they go with the press and the release only.
    void Move(int x, int y) { QTest::mouseMove(Viewport(), Device(x, y)); }
    void Release(int x, int y, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseRelease(Viewport(), Qt::LeftButton, keys, Device(x, y));
    }
    // Passes through the midpoint, so the tool sees an intermediate position and a preview drawn
    // there has to be gone at the end.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        Press(from.x(), from.y(), keys);
        Move((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        Move(to.x(), to.y());
        Release(to.x(), to.y(), keys);
    }
    void Click(int x, int y, Qt::KeyboardModifiers keys = {})
    {
        Press(x, y, keys);
        Release(x, y, keys);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = {}) { QTest::keyClick(&control, key, keys); }
    COLORREF PixelAt(int x, int y) { return control.GetDIBsection().GetPixel(x, y); }
    // The pixels of the colour within the image.
    std::vector<QPoint> PixelsOf(COLORREF colour)
    {
        // Scans the top left 32 by 32 pixels whatever size the image has, so a larger image still
        // gives 1024 at most. Points come row by row from left to right, and an expected list must
        // have the same order.
        std::vector<QPoint> found;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (PixelAt(x, y) == colour)
                    found.push_back({x, y});
        return found;
    }
    // A block of colour at a rectangle, drawn straight into the image.
    void Paint(const QRect& rect, COLORREF colour)
    {
        // bottom() and right() of a QRect are the last pixels inside it, hence the <=: QRect(2, 2,
        // 4, 4) paints 2 to 5 both ways, 16 pixels.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                control.GetDIBsection().SetPixel(x, y, colour);
    }
};

} // namespace

TEST_F(PaintTools, StatusTextsAndCursorsByMode)
{
    const struct {
        int mode;
        const char* status;
        bool ownCursor;
    } cases[] = {
        {CPntCtrl::ToolPen, "Draws using a pen with the current width.", true},
        {CPntCtrl::ToolEraser, "Erases using an eraser with the current width.", true},
        {CPntCtrl::ToolColourPick, "Select a colour from the image", true},
        {CPntCtrl::ToolMagnify, "Increases or decreases the magnification of the image.", true},
        {CPntCtrl::ToolFilledEllipse, "Draws a filled ellipse using the current pen width and colour.", true},
        {CPntCtrl::ToolSelect, "Adjusts the selection rectangle for the image.", false},
    };
    // Moves on by one for each mode, so that the viewport gets a real change of position and sets
    // its cursor anew.
    int column = 8;
    for (const auto& c : cases) {
        control.SetToolMode(c.mode);
        ASSERT_FALSE(host.prompts.empty());
        EXPECT_EQ(host.prompts.back(), QString(c.status)) << c.mode;
        Move(++column, 10);
        if (c.ownCursor) {
            ASSERT_NE(CPntCtrl::ToolCursor(c.mode), nullptr) << c.mode;
            EXPECT_EQ(Viewport()->cursor().shape(), Qt::BitmapCursor) << c.mode;
            EXPECT_EQ(Viewport()->cursor().hotSpot(), CPntCtrl::ToolCursor(c.mode)->hotSpot());
        } else {
            // The select tool has no cursor of its own: its shape depends on where the pointer is
            // relative to the selection.
            EXPECT_EQ(Viewport()->cursor().shape(), Qt::CrossCursor) << "inside the whole-image selection";
        }
    }
    EXPECT_EQ(CPntCtrl::ToolCursor(CPntCtrl::ToolPen)->hotSpot(), QPoint(13, 24));
    EXPECT_EQ(CPntCtrl::ToolCursor(CPntCtrl::ToolLine)->hotSpot(), QPoint(16, 16));
}

TEST_F(PaintTools, PenAndEraserDots)
{
    control.SetToolMode(CPntCtrl::ToolPen);
    Click(3, 4);
    EXPECT_EQ(PixelsOf(kBlackRef), (std::vector<QPoint>{{3, 4}})) << "a pen width of 1 is one pixel";
    // Red makes the erased pixels stand out; on the white image an eraser that clears to white
    // would leave nothing to count.
    control.SetTransparentColor(kRedRef);
    control.SetToolMode(CPntCtrl::ToolEraser);
    control.SetEraserWidth(4);
    Click(16, 16);
    // A round dot four pixels across: at least its middle three by three, within four by four.
    const std::vector<QPoint> erased = PixelsOf(kRedRef);
    EXPECT_GE(erased.size(), 9u);
    EXPECT_LE(erased.size(), 16u);
    // The rectangle spans 14 to 18, one more than the dot's width: four pixels have no middle one,
    // so the dot may lie at 14 to 17 or at 15 to 18.
    for (const QPoint& p : erased)
        EXPECT_TRUE(QRect(14, 14, 5, 5).contains(p)) << p.x() << ", " << p.y();
    EXPECT_EQ(PixelAt(16, 16), kRedRef);
    // Without a transparency colour the eraser clears to white.
    control.SetDrawColor(kRedRef);
    // The pixel is made red first, since finding white on an untouched white pixel would prove
    // nothing.
    control.SetToolMode(CPntCtrl::ToolPen);
    Click(30, 30);
    control.SetTransparentColor(kNoColor);
    control.SetEraserWidth(1);
    control.SetToolMode(CPntCtrl::ToolEraser);
    Click(30, 30);
    EXPECT_EQ(PixelAt(30, 30), kWhiteRef);
}

TEST_F(PaintTools, ShapesAndFillByTable)
{
    // The drag runs from (2, 2) to (10, 10). The line passes (6, 6) but not (6, 7); the outlines
    // cover a point on their edge and leave the middle (6, 6) white; the filled ellipse covers the
    // middle and leaves the corner (2, 2). For the other filled shapes the untouched point lies
    // outside the drag.
    const struct {
        int mode;
        QPoint inside;    // a pixel the shape covers
        QPoint untouched; // a pixel it leaves
    } cases[] = {
        {CPntCtrl::ToolLine, {6, 6}, {6, 7}},
        {CPntCtrl::ToolRectangle, {2, 6}, {6, 6}},
        {CPntCtrl::ToolFilledRect, {6, 6}, {12, 12}},
        {CPntCtrl::ToolEllipse, {6, 2}, {6, 6}},
        {CPntCtrl::ToolFilledEllipse, {6, 6}, {2, 2}},
        {CPntCtrl::ToolFilledRoundRect, {6, 6}, {12, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        control.CreateBitmap(32, 32, 1, 24);
        control.SetToolMode(c.mode);
        Drag({2, 2}, {10, 10});
        EXPECT_EQ(PixelAt(c.inside.x(), c.inside.y()), kBlackRef);
        EXPECT_EQ(PixelAt(c.untouched.x(), c.untouched.y()), kWhiteRef);
        EXPECT_TRUE(control.CanUndo());
    }
    control.CreateBitmap(32, 32, 1, 24);
    // Row 10 is black from edge to edge, so a fill from (5, 5) reaches rows 0 to 9, 10 × 32 = 320
    // pixels. A leak through the line would add the 21 rows below it.
    Paint(QRect(0, 10, 32, 1), kBlackRef);
    control.SetFillColor(kRedRef);
    control.SetToolMode(CPntCtrl::ToolFloodFill);
    Click(5, 5);
    EXPECT_EQ(PixelsOf(kRedRef).size(), 320u) << "the ten rows above the black line";
}

TEST_F(PaintTools, EscapeTakesBackTheDragOrTheLastChange)
{
    control.SetToolMode(CPntCtrl::ToolRectangle);
    Press(2, 2);
    Move(10, 10);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(PixelsOf(kBlackRef).empty()) << "the rubber band is gone";
    // The button is still down when Esc comes, so the release arrives afterwards and must find no
    // shape waiting to be drawn.
    Release(10, 10);
    EXPECT_TRUE(PixelsOf(kBlackRef).empty()) << "and nothing drawn at the release";

    control.SetToolMode(CPntCtrl::ToolPen);
    // A finished change from before the stroke. Esc during the stroke must leave it alone; the
    // second Esc, with the button up, takes it back.
    Click(1, 1);
    Press(5, 5);
    Move(9, 5);
    Key(Qt::Key_Escape);
    EXPECT_EQ(PixelsOf(kBlackRef), (std::vector<QPoint>{{1, 1}})) << "the stroke is undone";
    Release(9, 5);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(PixelsOf(kBlackRef).empty()) << "nothing under way: the last change is undone";
}

TEST_F(PaintTools, MovingTheSelectedPiece)
{
    Paint(QRect(2, 2, 4, 4), kRedRef);
    control.SetToolMode(CPntCtrl::ToolSelect);
    // For a selection the pixel at the drag's end is not included: from 2 to 6 gives a width of 4,
    // just the red block.
    Drag({2, 2}, {6, 6});
    ASSERT_EQ(control.GetSelectionRect(), QRect(2, 2, 4, 4));
    // A press inside a partial selection picks the piece up. It moves by the drag's distance, here
    // 10 to the right, not to the pointer.
    Drag({3, 3}, {13, 3});
    EXPECT_EQ(control.GetSelectionRect(), QRect(12, 2, 4, 4));
    EXPECT_EQ(PixelsOf(kRedRef).size(), 16u) << "moved, the source cleared";
    EXPECT_EQ(PixelAt(2, 2), kWhiteRef);
    EXPECT_EQ(PixelAt(12, 2), kRedRef);
    // Starts inside the piece at its new place. If the piece were not cleared from there, 32 red
    // pixels would be left instead of 16.
    Drag({13, 3}, {13, 13});
    EXPECT_EQ(PixelsOf(kRedRef).size(), 16u) << "a second move leaves no second copy";
    EXPECT_EQ(PixelAt(12, 12), kRedRef);
    EXPECT_EQ(control.GetToolMode(), CPntCtrl::ToolSelect);

    control.CreateBitmap(32, 32, 1, 24);
    Paint(QRect(2, 2, 4, 4), kRedRef);
    control.SetToolMode(CPntCtrl::ToolSelect);
    Drag({2, 2}, {6, 6});
    // With Ctrl the piece is copied: 16 pixels at the old place and 16 at the new one.
    Drag({3, 3}, {13, 3}, Qt::ControlModifier);
    EXPECT_EQ(PixelsOf(kRedRef).size(), 32u) << "Ctrl keeps the source";
    EXPECT_EQ(PixelAt(2, 2), kRedRef);
}

TEST_F(PaintTools, ADragInsideTheWholeImageSelectsAnew)
{
    control.SetToolMode(CPntCtrl::ToolSelect);
    // The selection covering the whole image is a special case: a press inside it starts a new
    // selection, while a press inside a smaller one moves the piece.
    ASSERT_EQ(control.GetSelectionRect(), QRect(0, 0, 32, 32));
    Drag({4, 4}, {8, 8});
    EXPECT_EQ(control.GetSelectionRect(), QRect(4, 4, 4, 4));
    EXPECT_FALSE(control.CanUndo()) << "nothing moved";
}

// An undo kept the selection of the undone image, so a following cut, copy, delete or crop
// took that old rectangle instead of the restored image.
TEST_F(PaintTools, UndoSelectsTheWholeRestoredImage)
{
    Paint(QRect(0, 0, 32, 32), kRedRef);
    control.SetToolMode(CPntCtrl::ToolSelect);
    Drag({4, 4}, {8, 8});
    ASSERT_EQ(control.GetSelectionRect(), QRect(4, 4, 4, 4));
    QTest::keyClick(&control, Qt::Key_X, Qt::ControlModifier);
    ASSERT_NE(PixelAt(5, 5), kRedRef);
    QTest::keyClick(&control, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(PixelAt(5, 5), kRedRef);
    EXPECT_EQ(control.GetSelectionRect(), QRect(0, 0, 32, 32));
    // Copy and Delete both act on the selection. With the old 4 by 4 rectangle the clipboard would
    // get a 4 by 4 picture, and Delete would leave 1008 red pixels.
    QTest::keyClick(&control, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(32, 32));
    QTest::keyClick(&control, Qt::Key_Delete);
    EXPECT_TRUE(PixelsOf(kRedRef).empty());
}

TEST_F(PaintTools, ColourPickSetsPenAndFillAndReturns)
{
    Paint(QRect(7, 7, 1, 1), kRedRef);
    // Gives the colour pick a tool to return to.
    control.SetToolMode(CPntCtrl::ToolLine);
    control.SetToolMode(CPntCtrl::ToolColourPick);
    // Drops the notices of the tool changes, so that the first one left comes from the click.
    notified.clear();
    Click(7, 7);
    EXPECT_EQ(control.GetDrawColor(), kRedRef);
    EXPECT_EQ(control.GetFillColor(), kRedRef);
    EXPECT_EQ(control.GetToolMode(), CPntCtrl::ToolLine);
    ASSERT_FALSE(notified.empty());
    EXPECT_EQ(notified.front(), CPntCtrl::ColourSamplerCode());
}

TEST_F(PaintTools, MagnifySteps)
{
    control.SetMagnification(600);
    control.SetToolMode(CPntCtrl::ToolMagnify);
    Click(4, 4);
    EXPECT_EQ(control.GetMagnification(), 600) << "no level above";
    Click(4, 4, Qt::AltModifier);
    EXPECT_EQ(control.GetMagnification(), 500);
    // The right button does the same as the left one with Alt: one level down.
    QTest::mouseClick(Viewport(), Qt::RightButton, {}, Device(4, 4));
    EXPECT_EQ(control.GetMagnification(), 400);
    // A value that is no level is accepted. Stepping down from it goes to the next level below,
    // 600, and not a fixed 100 less.
    control.SetMagnification(730);
    Click(1, 1, Qt::AltModifier);
    EXPECT_EQ(control.GetMagnification(), 600);
}

TEST_F(PaintTools, AirBrushTickSpraysTenDotsAroundTheCursor)
{
    control.SetToolMode(CPntCtrl::ToolAirBrush);
    control.SetPenWidth(2);
    Press(16, 16);
    EXPECT_TRUE(control.IsAirBrushRunning());
    // The press may have sprayed already. The image is cleared and the engine is seeded again
    // below, so the tick starts from a known state.
    control.GetDIBsection().Clear(0xFFFFFF);
    // The same dots as the engine gives from its seed.
    std::minstd_rand expected{CPntCtrl::kSprayingSeed};
    control.GetRandomEngine().seed(CPntCtrl::kSprayingSeed);
    std::vector<QPoint> dots;
    for (int i = 0; i < 10; ++i) {
        // Must draw in the control's order, the angle first and then the distance, or the two
        // sequences part. The factor turns degrees into radians.
        const double angle = double(unsigned(expected()) % 360) * 0.017453292519494328;
        const double distance = double(unsigned(expected()) % 8u);
        // Casting to int cuts towards zero: an angle of 60 degrees at distance 7 gives 3.5 and
        // 6.06, so the dot is at (19, 22).
        dots.push_back({16 + int(std::cos(angle) * distance), 16 + int(std::sin(angle) * distance)});
    }
    control.AirBrushTick();
    for (const QPoint& dot : dots) {
        EXPECT_EQ(PixelAt(dot.x(), dot.y()), kBlackRef) << dot.x() << ", " << dot.y();
        EXPECT_LT((dot - QPoint(16, 16)).manhattanLength(), 2 * 8);
    }
    // Ten dots are drawn, but several may fall on one pixel, so only the range is certain.
    const size_t sprayed = PixelsOf(kBlackRef).size();
    EXPECT_GE(sprayed, 1u);
    EXPECT_LE(sprayed, 10u);
    Release(16, 16);
    EXPECT_FALSE(control.IsAirBrushRunning());
    // A pen width of 0 sprays at the point itself.
    control.SetPenWidth(0);
    control.GetDIBsection().Clear(0xFFFFFF);
    // Called directly, with the spraying already stopped by the release; the tick uses the last
    // point of the stroke, (16, 16).
    control.AirBrushTick();
    EXPECT_EQ(PixelsOf(kBlackRef), (std::vector<QPoint>{{16, 16}}));
}

TEST_F(PaintTools, TextToolDrawsAsItIsTyped)
{
    control.SetToolMode(CPntCtrl::ToolText);
    Drag({1, 1}, {31, 20});
    ASSERT_TRUE(control.GetTextBar().IsVisible());
    // Only the field of the current alignment is shown and enabled, so it has to be looked up
    // before typing.
    QTextEdit* edit = control.GetTextBar().GetEditControl(control.GetTextBar().GetAlignment());
    QTest::keyClicks(edit, "HI");
    EXPECT_EQ(control.GetUserText(), "HI");
    const size_t inked = PixelsOf(kBlackRef).size();
    EXPECT_GT(inked, 0u) << "drawn at once";
    QFont bigger = control.GetTextFont();
    bigger.setPixelSize(14);
    control.SetTextFont(bigger);
    EXPECT_NE(PixelsOf(kBlackRef).size(), inked) << "redrawn in the new font";
    EXPECT_EQ(control.GetUserText(), "HI");
    // The text has been drawn several times by now, for the typed letters and for the new font.
    // These drawings must count as one undo step, each replacing the one before.
    control.Undo();
    EXPECT_TRUE(PixelsOf(kBlackRef).empty()) << "one undo removes the text";
}

// Keys without a character typed on the image in the text tool went to the image's scroll
// area, so the arrows did not move in the text being typed.
TEST_F(PaintTools, TextToolKeysWithoutACharacterReachTheTextWindow)
{
    control.SetToolMode(CPntCtrl::ToolText);
    Drag({1, 1}, {31, 20});
    ASSERT_TRUE(control.GetTextBar().IsVisible());
    // Typed on the control, not on the text field, so the keys have to be passed on.
    QTest::keyClicks(&control, "HI");
    EXPECT_EQ(control.GetUserText(), "HI");
    // Left puts the cursor between H and I, so X gives "HXI"; Home then puts Y in front. If either
    // key were lost, the letter would land at the end.
    QTest::keyClick(&control, Qt::Key_Left);
    QTest::keyClicks(&control, "X");
    EXPECT_EQ(control.GetUserText(), "HXI");
    QTest::keyClick(&control, Qt::Key_Home);
    QTest::keyClicks(&control, "Y");
    EXPECT_EQ(control.GetUserText(), "YHXI");
}

TEST_F(PaintTools, TheTextToolPlacesItsTextWhereClicked)
{
    control.SetToolMode(CPntCtrl::ToolText);
    // A click inside the whole image's frame moved that frame nowhere: the text began at
    // the image's top left, wherever the user clicked.
    Click(4, 4);
    // Made from two corner points, both inside, so the block runs from the clicked pixel to the
    // image's last one, 28 by 28.
    EXPECT_EQ(control.GetSelectionRect(), QRect(QPoint(4, 4), QPoint(31, 31)));
    // So did a second click inside the block before anything was typed.
    Click(12, 10);
    QTextEdit* edit = control.GetTextBar().GetEditControl(control.GetTextBar().GetAlignment());
    QTest::keyClicks(edit, "II");
    const std::vector<QPoint> inked = PixelsOf(kBlackRef);
    ASSERT_FALSE(inked.empty());
    for (const QPoint& pixel : inked)
        EXPECT_TRUE(pixel.x() >= 12 && pixel.y() >= 10) << pixel.x() << ", " << pixel.y();
    EXPECT_EQ(control.GetSelectionRect(), QRect(QPoint(12, 10), QPoint(31, 31)));
    // A new click elsewhere starts a new block there; the first text stays in the image.
    Click(2, 20);
    QTest::keyClicks(edit, "I");
    // The first text begins at column 12, so ink left of it can only come from the new block. The
    // rest must be as many pixels as before, which shows the first text is still there in full.
    size_t left = 0;
    for (const QPoint& pixel : PixelsOf(kBlackRef))
        left += pixel.x() < 12 ? 1 : 0;
    EXPECT_GT(left, 0u);
    EXPECT_EQ(PixelsOf(kBlackRef).size() - left, inked.size());
}

TEST_F(PaintTools, UndoHistoryKeepsFiveSnapshots)
{
    control.SetToolMode(CPntCtrl::ToolPen);
    // Six changes against five snapshots: the oldest snapshot, the empty image, is dropped, so
    // undoing as far as possible still leaves the first dot.
    for (int i = 0; i < 6; ++i)
        Click(i, 0);
    int undone = 0;
    // Undo returns 0 when there is nothing left to take back, which ends the loop.
    while (control.Undo())
        ++undone;
    EXPECT_EQ(undone, 5);
    EXPECT_EQ(PixelsOf(kBlackRef), (std::vector<QPoint>{{0, 0}}));
    EXPECT_TRUE(control.CanRedo());
    Click(20, 20);
    EXPECT_FALSE(control.CanRedo()) << "a change ends redo";

    control.ClearUndoList();
    Click(21, 21);
    // A second dot, so that undo and redo have a step whose effect can be told from the first
    // dot's.
    Click(22, 22);
    const std::vector<QPoint> newest = PixelsOf(kBlackRef);
    EXPECT_EQ(control.Undo(), 1);
    EXPECT_EQ(control.Redo(), 1);
    EXPECT_EQ(PixelsOf(kBlackRef), newest);
    EXPECT_EQ(control.Redo(), 0);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PixelAt(22, 22), kWhiteRef);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(PixelAt(22, 22), kBlackRef);
    Key(Qt::Key_Delete);
    EXPECT_TRUE(PixelsOf(kBlackRef).empty()) << "Delete clears the selection";
    EXPECT_TRUE(control.CanUndo());
}

namespace {

// A 48 × 48 red picture on the clipboard.
void PutLargePicture()
{
    QImage picture(48, 48, QImage::Format_RGB32);
    // qRgb keeps red in the high byte and COLORREF in the low one; this is the same red as
    // kRedRef.
    picture.fill(qRgb(255, 0, 0));
    QApplication::clipboard()->setImage(picture);
}

} // namespace

TEST_F(PaintTools, PastingALargerPictureAsksWhetherToCrop)
{
    // The selection is 16 by 16 at (8, 8), the picture 48 by 48. Yes crops it to the selection, 16
    // × 16 = 256 pixels. No lets it run to the image's edge, 32 - 8 = 24 each way, so 576. Cancel
    // returns 0 and changes neither the image nor the selection.
    const struct {
        QMessageBox::StandardButton answer;
        int result;
        QRect selection;
        size_t red;
    } cases[] = {
        {QMessageBox::Yes, 1, {8, 8, 16, 16}, 256},
        {QMessageBox::No, 1, {8, 8, 24, 24}, 576},
        {QMessageBox::Cancel, 0, {8, 8, 16, 16}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        control.CreateBitmap(32, 32, 1, 24);
        control.SetToolMode(CPntCtrl::ToolSelect);
        Drag({8, 8}, {24, 24});
        PutLargePicture();
        QString question;
        int result = -1;
        // The box is modal, so Paste() does not return until the second lambda has clicked a
        // button. The helper's result tells whether a box appeared at all.
        EXPECT_TRUE(td::test::AnswerModal<QMessageBox>([&] { result = control.Paste(); },
                                                       [&](QMessageBox& box) {
                                                           question = box.text();
                                                           EXPECT_EQ(box.icon(), QMessageBox::Question);
                                                           box.button(c.answer)->click();
                                                       }));
        EXPECT_EQ(question, "Clipboard image is larger than the\nSelection area. Crop to selection area?");
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(control.GetSelectionRect(), c.selection);
        EXPECT_EQ(PixelsOf(kRedRef).size(), c.red);
    }
    // The piece moves on without leaving a copy.
    Drag({10, 10}, {14, 14});
    // The drag by (4, 4) takes the 16 by 16 selection left by the last row from (8, 8) to (12,
    // 12).
    EXPECT_EQ(control.GetSelectionRect(), QRect(12, 12, 16, 16));
}

TEST_F(PaintTools, PastingIntoTheWholeImageAsksNothing)
{
    control.SetToolMode(CPntCtrl::ToolSelect);
    PutLargePicture();
    EXPECT_FALSE(td::test::AnswerModal<QMessageBox>([&] { EXPECT_EQ(control.Paste(), 1); },
                                                    [](QMessageBox& box) { box.reject(); }));
    // The selection keeps the picture's full size, while the pixel count below sees only the 32 by
    // 32 pixels that PixelsOf() scans.
    EXPECT_EQ(control.GetSelectionRect(), QRect(0, 0, 48, 48));
    EXPECT_EQ(PixelsOf(kRedRef).size(), 1024u);
    // Unlike a drag in a plain whole-image selection, this one moves the pasted piece. Moved by 6,
    // it leaves the first six rows and columns clear, so 26 × 26 of the scanned pixels stay red.
    Drag({4, 4}, {10, 10});
    EXPECT_EQ(PixelsOf(kRedRef).size(), 26u * 26u + 0u) << "moved without a copy left behind";
}

TEST_F(PaintTools, TextToolPastesAndCopiesInItsField)
{
    control.SetToolMode(CPntCtrl::ToolText);
    Drag({1, 1}, {20, 20});
    // In the text tool the clipboard services work on the text field instead of the image, so
    // plain text counts as data that can be pasted.
    QApplication::clipboard()->setText("AB");
    EXPECT_TRUE(control.IsDataAvailable());
    EXPECT_EQ(control.Paste(), 1);
    QTextEdit* edit = control.GetTextBar().GetEditControl(control.GetTextBar().GetAlignment());
    EXPECT_EQ(edit->toPlainText(), "AB");
    // The field copies only what is selected. The clipboard is emptied next, so that the "AB"
    // found there afterwards must come from Copy().
    edit->selectAll();
    QApplication::clipboard()->clear();
    EXPECT_EQ(control.Copy(), 1);
    EXPECT_EQ(QApplication::clipboard()->text(), "AB");
}

namespace {

// The 16 standard colours, used n, n + 1, … times in turn over a 16-colour image.
struct MaskCase {
    int skip;       // a standard colour left out, or −1
    int least;      // the colour used least (the tie goes to the later)
    COLORREF chosen;
};

} // namespace

TEST_F(PaintTools, TransparencyColourFromAMask)
{
    ASSERT_TRUE(control.CreateBitmap(16, 16, 1, 4));
    ASSERT_EQ(control.GetDIBsection().GetColorTableSize(), 16);
    // One bit per pixel, where index 0 (black) means opaque and index 1 (white) transparent.
    QImage mask(16, 16, QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.fill(0);
    // Colour i on 16 pixels each, except colours 3 and 9, which get 8 (tie: 9 wins).
    const auto fill = [&](int skip) {
        // Row y gets standard colour y. The right halves of rows 3 and 9 and the skipped colour's
        // row go to colour 0 instead, which therefore never is the least used.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                int colour = y;
                if ((y == 3 || y == 9) && x >= 8)
                    colour = 0;
                if (colour == skip)
                    colour = 0;
                control.GetDIBsection().SetPixel(x, y, CPntCtrl::kStandardColours[colour].colour);
            }
    };
    fill(-1);
    // With no transparent pixel in the mask, the call only chooses a colour: the one used least,
    // so that few opaque pixels turn transparent with it.
    EXPECT_EQ(control.SetTransparencyFromMask(mask), 1);
    EXPECT_EQ(control.GetTransparentColor(), CPntCtrl::kStandardColours[9].colour);
    // Without its row, colour 15 is used 0 times, which beats the 8 pixels of colours 3 and 9.
    fill(15);
    EXPECT_EQ(control.SetTransparencyFromMask(mask), 1);
    EXPECT_EQ(control.GetTransparentColor(), MakeColorRef(192, 192, 192)) << "light grey unused";
    // Transparent pixels take the chosen colour.
    mask.setPixel(0, 0, 1);
    EXPECT_EQ(control.SetTransparencyFromMask(mask), 1);
    EXPECT_EQ(control.GetDIBsection().GetPixel(0, 0), MakeColorRef(192, 192, 192));
    // Wrong size or depth.
    EXPECT_EQ(control.SetTransparencyFromMask(QImage(8, 8, QImage::Format_Mono)), 0);
    EXPECT_EQ(control.SetTransparencyFromMask(QImage(16, 16, QImage::Format_RGB32)), 0);
    EXPECT_EQ(control.SetTransparencyFromMask(QImage()), 0);
    // The mask from the colour: all opaque while the display is off.
    control.SetTransparent(false);
    QImage built = control.GetMask();
    ASSERT_EQ(built.size(), QSize(16, 16));
    EXPECT_EQ(built.pixelIndex(0, 0), 0);
    control.SetTransparent(true);
    built = control.GetMask();
    // Pixel (0, 0) took the transparent colour above, so it is white in the mask; its neighbour
    // has colour 0 and stays black. Reading the grey value works whichever index stands for white.
    EXPECT_EQ(qGray(built.pixel(0, 0)), 255);
    EXPECT_EQ(qGray(built.pixel(1, 0)), 0);
}

TEST_F(PaintTools, ResizeOffersCropForAPartialSelection)
{
    // Runs Resize() with the given answer to its dialog and hands back its result; -1 would mean
    // that the call never came back with one.
    const auto resize = [&](const std::function<void(CPntBitmapResizeDlg&)>& answer) {
        int result = -1;
        EXPECT_TRUE(td::test::AnswerModal<CPntBitmapResizeDlg>([&] { result = control.Resize(); }, answer));
        return result;
    };
    // The whole image is selected at first, so there is nothing to crop to and the box is
    // disabled.
    resize([](CPntBitmapResizeDlg& dialog) {
        EXPECT_FALSE(dialog.findChild<QCheckBox*>(QString::number(CPntBitmapResizeDlg::kCropCheck))->isEnabled());
        dialog.reject();
    });
    EXPECT_EQ(control.GetDIBsection().GetSize(), QSize(32, 32)) << "Cancel changes nothing";
    control.SetToolMode(CPntCtrl::ToolSelect);
    Drag({4, 4}, {14, 10});
    EXPECT_EQ(resize([](CPntBitmapResizeDlg& dialog) {
                  auto* crop = dialog.findChild<QCheckBox*>(QString::number(CPntBitmapResizeDlg::kCropCheck));
                  EXPECT_TRUE(crop->isEnabled());
                  crop->click();
                  // Button "1" is OK, named by its id. With the crop box ticked, the new size is
                  // that of the selection, 14 - 4 = 10 by 10 - 4 = 6.
                  dialog.findChild<QPushButton*>("1")->click();
              }),
              1);
    EXPECT_EQ(control.GetDIBsection().GetSize(), QSize(10, 6));
    // Starts from the cropped image. Only the width is typed in, and the height must stay at 6
    // rather than follow in proportion.
    EXPECT_EQ(resize([](CPntBitmapResizeDlg& dialog) {
                  dialog.findChild<QLineEdit*>(QString::number(CPntBitmapResizeDlg::kWidthEdit))->setText("20");
                  dialog.findChild<QPushButton*>("1")->click();
              }),
              1);
    EXPECT_EQ(control.GetDIBsection().GetSize(), QSize(20, 6));
    EXPECT_TRUE(control.CanUndo());
}

TEST_F(PaintTools, ResizeToHighColourKeepsThePictureInSixteenBits)
{
    // Pure red and white have channels of 0 or 255 only, the ends of the range, so they can be
    // read back exactly after the loss of precision in sixteen bits.
    Paint(QRect(2, 3, 4, 4), kRedRef);
    int result = -1;
    EXPECT_TRUE(td::test::AnswerModal<CPntBitmapResizeDlg>([&] { result = control.Resize(); }, [](CPntBitmapResizeDlg& dialog) {
        auto* depth = dialog.findChild<QComboBox*>(QString::number(CPntBitmapResizeDlg::kDepthCombo));
        ASSERT_NE(depth, nullptr);
        depth->setCurrentText("High Color");
        dialog.findChild<QPushButton*>("1")->click();
    }));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(control.GetDIBsection().GetBitCount(), 16);
    EXPECT_EQ(control.GetDIBsection().GetSize(), QSize(32, 32));
    EXPECT_EQ(PixelAt(3, 4), kRedRef);
    EXPECT_EQ(PixelAt(0, 0), kWhiteRef);
}

TEST_F(PaintTools, PrintWritesAPage)
{
    // Deletes the folder with the PDF in it when the test ends.
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("image.pdf"));
    control.PrintTo(printer);
    QFile pdf(folder.filePath("image.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    // Nothing is run here, so no dialog may be found; this makes sure that the one answered next
    // was opened by Print().
    EXPECT_FALSE(td::test::AnswerModal<QPrintDialog>([&] {}, [](QPrintDialog& dialog) { dialog.reject(); }));
    int result = -1;
    EXPECT_TRUE(td::test::AnswerModal<QPrintDialog>([&] { result = control.Print(); },
                                                    [](QPrintDialog& dialog) { dialog.reject(); }));
    // Cancelling the print dialog is reported as 0.
    EXPECT_EQ(result, 0);
}
