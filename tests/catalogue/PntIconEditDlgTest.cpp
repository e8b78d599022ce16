// The icon editor and its tool palette offscreen: loading an icon, the paint control's
// start, the live preview, resizing, the stored place, the palette's buttons, lists,
// pickers, states and commands.

#include "PaintFixture.h"

#include "CPntIconEditDlg.h"
#include "CPntTextFmtBar.h"
#include "CPntToolCtrl.h"
#include "CatalogueProfile.h"
#include "platform/SettingsStore.h"

#include <QClipboard>
#include <QKeySequence>
#include <QSizeGrip>
#include <QTextEdit>

#include <cstdlib>

using namespace td;
using namespace td::catalogue;
using namespace td::catalogue::test;

namespace {

// A true-colour 32 × 32 icon, red, and a mask with a transparent 4 × 4 corner (or none).
QImage RedIcon()
{
    // This format carries no alpha, so transparency can come only from the mask.
    QImage colour(32, 32, QImage::Format_RGB32);
    colour.fill(qRgb(255, 0, 0));
    return colour;
}

QImage CornerMask(bool corner)
{
    QImage mask(32, 32, QImage::Format_Mono);
    // Index 0, black, marks an opaque pixel and index 1, white, a transparent one.
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // A new QImage has undefined pixels; this makes the whole mask opaque before the corner is
    // set.
    mask.fill(0);
    // With corner false the condition fails at once and the mask stays opaque throughout.
    for (int y = 0; corner && y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            mask.setPixel(x, y, 1);
    return mask;
}

struct IconEditor : ::testing::Test {
    IconEditor()
    {
        CatalogueProfile().DeleteSection(CPntDlg::ProfileSection(CPntIconEditDlg::kTemplate));
        dialog.setPalette(FixedPalette());
    }
    void Open(bool corner = true)
    {
        // A failed ASSERT here leaves only Open, not the test that called it. The icon is set
        // before the dialog is shown.
        ASSERT_EQ(dialog.SetIcon(RedIcon(), CornerMask(corner)), 1);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // Both accessors dereference without a check; the tests call them after Open.
    CPntCtrl& Paint() { return *dialog.GetPaintCtrl(); }
    CPntToolCtrl& Palette() { return *dialog.GetToolPalette(); }
    QColor PreviewPixel(int x, int y)
    {
        // The rectangle is asked for on each call because it moves when the dialog is resized.
        const QRect area = dialog.GetPreviewRect();
        return Pixel(Grab(dialog), area.x() + x, area.y() + y);
    }
    // Maps an icon pixel to viewport coordinates. At 700 % a pixel is a block of 7 × 7, and adding
    // 3 moves from its top left to its centre, so rounding cannot push a click into a neighbour.
    QPoint Device(int x, int y) { return Paint().LPtoDP(Paint().IPtoLP(QPoint(x, y))) + QPoint(3, 3); }
    bool Checked(uint32_t command)
    {
        const int index = Palette().CommandToIndex(int(command));
        // The button's state is in the upper 16 bits of the style, hence the shift. The command
        // must be on the palette, since an absent one has index -1.
        return (Palette().GetButtonStyle(index) >> 16) & TBSTATE_CHECKED;
    }
    bool Enabled(uint32_t command) { return Palette().IsButtonEnabled(int(command)); }

    // Declared first so that it exists before the dialog and outlasts it.
    TestCommandHost host;
    CPntIconEditDlg dialog;
};

} // namespace

TEST_F(IconEditor, StartsAtSevenHundredPercentWithThePen)
{
    Open();
    EXPECT_EQ(Paint().GetDIBsection().GetBitCount(), 8) << "a true-colour icon arrives as 8 bits";
    EXPECT_EQ(Paint().GetMagnification(), 700);
    // The icon takes 32 × 7 = 224 pixels, which leaves 12 in each direction for the margins.
    EXPECT_EQ(Paint().viewport()->size(), QSize(236, 236));
    EXPECT_EQ(Paint().GetToolMode(), CPntCtrl::ToolPen);
    EXPECT_TRUE(Paint().GetTransparent());
    EXPECT_EQ(Paint().GetTransparentColor(), MakeColorRef(192, 192, 192)) << "the last colour the icon lacks";
    EXPECT_EQ(dialog.windowTitle(), "Icon Editor");
    SavePicture(dialog, "icon-editor.png");
}

TEST_F(IconEditor, PreviewFollowsEveryStroke)
{
    Open();
    EXPECT_EQ(PreviewPixel(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(PreviewPixel(0, 0), kFace) << "the transparent corner shows the face";
    // Pixel (31, 31) is the icon's last, so the stroke must turn up in the preview's bottom right
    // corner.
    QTest::mouseClick(Paint().viewport(), Qt::LeftButton, {}, Device(31, 31));
    EXPECT_EQ(Paint().GetDIBsection().GetPixel(31, 31), 0u);
    const QRect area = dialog.GetPreviewRect();
    EXPECT_EQ(PreviewPixel(area.width() - 1, area.height() - 1), kBlack);
    // A black frame two pixels out.
    EXPECT_EQ(Pixel(Grab(dialog), area.x() - 2, area.y() + 5), kBlack);
}

TEST_F(IconEditor, AMaskWithoutTransparentPixelsShowsNone)
{
    Open(false);
    EXPECT_EQ(PreviewPixel(0, 0), QColor(255, 0, 0));
}

TEST_F(IconEditor, GrowingMovesTheButtonsAndStretchesThePaintControl)
{
    Open();
    QWidget* ok = dialog.findChild<QWidget*>("1");
    QWidget* grip = dialog.findChild<QSizeGrip*>();
    const QRect okBefore = ok->geometry();
    const QRect paintBefore = Paint().geometry();
    const QRect previewBefore = dialog.GetPreviewRect();
    const QRect gripBefore = grip->geometry();
    dialog.resize(dialog.size() + QSize(40, 30));
    // The button and the preview keep their distance from the right edge only, the grip follows
    // both edges, and the paint control keeps its top left and takes up all the growth.
    EXPECT_EQ(ok->geometry(), okBefore.translated(40, 0));
    EXPECT_EQ(dialog.GetPreviewRect(), previewBefore.translated(40, 0));
    EXPECT_EQ(grip->geometry(), gripBefore.translated(40, 30));
    EXPECT_EQ(Paint().geometry(), paintBefore.adjusted(0, 0, 40, 30));
    const SettingsStore& profile = CatalogueProfile();
    // Read without waiting for events: the new width must be stored by the time resize returns.
    EXPECT_EQ(profile.GetProfileInt(CPntDlg::ProfileSection(CPntIconEditDlg::kTemplate), "Width", -1),
              dialog.width());
}

TEST_F(IconEditor, PaletteButtonsStatesAndCommands)
{
    Open();
    ASSERT_NE(dialog.GetToolPalette(), nullptr);
    EXPECT_EQ(Palette().GetCount(), 26);
    EXPECT_EQ(Palette().GetRows(), 10);
    // The editor's palette leaves the magnifier out, and a command without a button gives -1.
    EXPECT_EQ(Palette().CommandToIndex(int(CPntToolCtrl::ID_MAGNIFY)), -1);
    EXPECT_EQ(Palette().GetTooltip(52784), "Freehand Draw");
    EXPECT_EQ(Palette().GetTooltip(52782), "");
    // The buttons do not follow changes made directly on the paint control; this call copies its
    // state to them. It has to come before the states are read.
    Palette().OnUpdateCmdUI(&dialog, true);
    EXPECT_TRUE(Checked(52784)) << "the pen";
    EXPECT_FALSE(Enabled(52782));
    EXPECT_FALSE(Enabled(52772)) << "nothing to undo";
    // Commands from the buttons.
    QTest::mouseClick(&Palette(), Qt::LeftButton, {}, Palette().GetItemRect(Palette().CommandToIndex(52777)).center());
    EXPECT_EQ(Paint().GetToolMode(), CPntCtrl::ToolSelect);
    // No update call is needed here, since a click on a button leaves the states current. Choosing
    // one tool releases the other.
    EXPECT_TRUE(Checked(52777));
    EXPECT_FALSE(Checked(52784));
    QTest::mouseClick(&Palette(), Qt::LeftButton, {}, Palette().GetItemRect(Palette().CommandToIndex(52771)).center());
    EXPECT_TRUE(Enabled(52772)) << "the clear can be undone";
    // Widths and pickers.
    Paint().SetPenWidth(7);
    Palette().OnUpdateCmdUI(&dialog, true);
    // Width 7 is not in the list, so nothing is selected; width 3 is the entry at index 2.
    EXPECT_EQ(Palette().GetPenWidthCombo().GetSelection(), -1);
    Paint().SetPenWidth(3);
    Palette().OnUpdateCmdUI(&dialog, true);
    EXPECT_EQ(Palette().GetPenWidthCombo().GetSelection(), 2);
    EXPECT_EQ(Palette().GetColourPicker().GetColours().size(), 40u) << "an 8-bit image: the default colours";
    EXPECT_TRUE(Palette().GetTransparencyPicker().isEnabled());
    Paint().SetTransparent(false);
    Palette().OnUpdateCmdUI(&dialog, true);
    EXPECT_FALSE(Palette().GetTransparencyPicker().isEnabled());
    // A notification built by hand calls the handler directly, so no picker or list has to be
    // opened.
    const NMHDR transparency{&Palette().GetTransparencyPicker(), CPntToolCtrl::ID_TRANSPARENCY, 1980};
    Palette().OnSelectDefault(transparency, 0);
    EXPECT_EQ(Paint().GetTransparentColor(), kNoColor) << "\"None\"";
    const NMHDR eraser{&Palette().GetEraserWidthCombo(), CPntToolCtrl::ID_ERASER_WIDTH, 1978};
    // Index 3 gives a width of 10. Index 4 below is ignored, so the width stays as it was.
    Palette().OnSelectOK(eraser, 3);
    EXPECT_EQ(Paint().GetEraserWidth(), 10);
    Palette().OnSelectOK(eraser, 4);
    EXPECT_EQ(Paint().GetEraserWidth(), 10) << "outside the list";
    // A 16-colour image: both pickers get the standard colours.
    ASSERT_TRUE(Paint().CreateBitmap(32, 32, 1, 4));
    Palette().OnUpdateCmdUI(&dialog, true);
    // The number of colours follows the image depth: 16 here, against the 40 defaults at 8 bits.
    EXPECT_EQ(Palette().GetColourPicker().GetColours().size(), 16u);
    EXPECT_EQ(Palette().GetTransparencyPicker().GetColours().size(), 16u);
    EXPECT_EQ(Palette().GetColourPicker().GetColours()[15].szLabel, "Light grey");
}

TEST(PaintToolPalette, FullPaletteHasElevenRows)
{
    QWidget owner;
    CPntCtrl paint(&owner);
    CPntToolCtrl palette;
    // The last argument asks for the full palette, which has 29 entries where the icon editor's
    // has 26. The owner and the paint control are declared first because the palette is given
    // both.
    ASSERT_TRUE(palette.Create(&owner, &paint, 28133, true));
    EXPECT_EQ(palette.GetCount(), 29);
    EXPECT_EQ(palette.GetRows(), 11);
    EXPECT_EQ(palette.GetButtons()[20].tooltip, "Separator1");
}

TEST_F(IconEditor, OpensShowingTheWholeIconCentredAndItsTools)
{
    Open();
    // The paint control centred the icon in the size it had before it was shown: a sliver
    // of it lay at the bottom right, without scroll bars.
    const QRect icon = Paint().LPtoDP(Paint().IPtoLP(QRect(0, 0, 32, 32)));
    const QRect shown = Paint().viewport()->rect();
    EXPECT_TRUE(shown.contains(icon)) << icon.x() << ", " << icon.y();
    // The two margins may differ by one pixel, as an odd remainder cannot be split evenly.
    EXPECT_LE(std::abs((icon.left() - shown.left()) - (shown.right() - icon.right())), 1);
    EXPECT_LE(std::abs((icon.top() - shown.top()) - (shown.bottom() - icon.bottom())), 1);
    ASSERT_NE(dialog.GetToolPalette(), nullptr);
    EXPECT_TRUE(dialog.rect().contains(Palette().geometry()));
    const QRect lastButton = Palette().GetItemRect(Palette().GetCount() - 1);
    // The palette could fit the dialog and still cut off its own last row, so the last button is
    // checked against the palette itself.
    EXPECT_TRUE(Palette().rect().contains(lastButton));
    for (const char* button : {"1", "2"})
        EXPECT_TRUE(dialog.rect().contains(dialog.findChild<QWidget*>(button)->geometry())) << button;
    SavePicture(dialog, "icon-editor-opened");
}

TEST_F(IconEditor, TheClipboardKeysWorkWhereTheirCommandsAreOffered)
{
    Open();
    // Only the palette's buttons cut, copied and pasted; the keys did nothing. Then they cut
    // and copied in every tool; Cut and Copy are offered on a selection that is shown.
    EXPECT_EQ(QApplication::focusWidget(), &Paint()) << "the icon takes the keys at once";
    ASSERT_EQ(Paint().GetToolMode(), CPntCtrl::ToolPen);
    // Emptied first, so that a null image afterwards proves that neither key copied anything.
    QApplication::clipboard()->clear();
    QTest::keyClick(&Paint(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&Paint(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->image().isNull()) << "the pen shows no selection";
    EXPECT_EQ(Paint().GetDIBsection().GetPixel(5, 5), MakeColorRef(255, 0, 0));
    EXPECT_FALSE(Paint().CanUndo());

    QTest::mouseClick(&Palette(), Qt::LeftButton, {}, Palette().GetItemRect(Palette().CommandToIndex(52777)).center());
    ASSERT_EQ(Paint().GetToolMode(), CPntCtrl::ToolSelect);
    // No band was drawn after choosing the select tool, so the selection is the whole icon and the
    // copy is 32 × 32.
    QTest::keyClick(&Paint(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(32, 32));
    EXPECT_EQ(copied.pixelColor(5, 5), QColor(255, 0, 0));
    // Blue differs from the red icon, so one pixel is enough to tell the paste from its undoing.
    QImage blue(32, 32, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    QApplication::clipboard()->setImage(blue);
    QTest::keyClick(&Paint(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Paint().GetDIBsection().GetPixel(5, 5), MakeColorRef(0, 0, 255));
    QTest::keyClick(&Paint(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Paint().GetDIBsection().GetPixel(5, 5), MakeColorRef(255, 0, 0)) << "the paste undone";
    // The blue image is still on the clipboard and has the same size; without clearing it, the
    // size check would pass even if the cut copied nothing.
    QApplication::clipboard()->clear();
    QTest::keyClick(&Paint(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(32, 32));
    EXPECT_NE(Paint().GetDIBsection().GetPixel(5, 5), MakeColorRef(255, 0, 0)) << "cut away";
}

// In the text tool the clipboard keys took the text window's text and left it there: every
// Ctrl key of the text tool also empties the text window.
TEST_F(IconEditor, TheTextToolsCtrlKeysEmptyItsTextWindow)
{
    Open();
    QTest::mouseClick(&Palette(), Qt::LeftButton, {}, Palette().GetItemRect(Palette().CommandToIndex(52780)).center());
    ASSERT_EQ(Paint().GetToolMode(), CPntCtrl::ToolText);
    CPntTextFmtBar& bar = Paint().GetTextBar();
    QTextEdit* edit = bar.GetEditControl(bar.GetAlignment());
    ASSERT_NE(edit, nullptr);
    // Each key empties the window, so the text is put back on every round.
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_X, Qt::Key_Z}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        edit->setPlainText("Pump");
        // QTextEdit copies and cuts only what is selected.
        edit->selectAll();
        QApplication::clipboard()->clear();
        // The key goes to the paint control, not to the editor, so it is the control's own
        // handling that is tested.
        Paint().setFocus();
        QTest::keyClick(&Paint(), key, Qt::ControlModifier);
        EXPECT_TRUE(edit->toPlainText().isEmpty());
        // Undo puts nothing on the clipboard, so for Z only the emptied window is checked.
        if (key != Qt::Key_Z) {
            EXPECT_EQ(QApplication::clipboard()->text(), "Pump") << "the text window's text is taken first";
        }
    }
}

TEST_F(IconEditor, TheTextToolStartsItsTextWhereClicked)
{
    // Without the transparent corner the whole icon is red, so any pixel of another colour below
    // must be ink.
    Open(false);
    QTest::mouseClick(&Palette(), Qt::LeftButton, {}, Palette().GetItemRect(Palette().CommandToIndex(52780)).center());
    ASSERT_EQ(Paint().GetToolMode(), CPntCtrl::ToolText);
    // One click on the centre pixel, the hand moving two screen pixels within it: that
    // rubber band spanned no pixel and the block became the whole icon, the text at its top
    // left.
    QTest::mouseMove(Paint().viewport(), Device(16, 16));
    QTest::mousePress(Paint().viewport(), Qt::LeftButton, {}, Device(16, 16));
    // From the block's centre at (3, 3) the hand moves to (5, 4), still within 0 to 6 and so on
    // the same icon pixel.
    QTest::mouseMove(Paint().viewport(), Device(16, 16) + QPoint(2, 1));
    QTest::mouseRelease(Paint().viewport(), Qt::LeftButton, {}, Device(16, 16) + QPoint(2, 1));
    // Both corners are inclusive: the block runs from the clicked pixel to the icon's last one, 16
    // × 16 pixels.
    EXPECT_EQ(Paint().GetSelectionRect(), QRect(QPoint(16, 16), QPoint(31, 31)));
    // The key goes to whichever widget has the focus, so the click must have left it where typing
    // reaches the text.
    QTest::keyClick(QApplication::focusWidget(), 'X');
    EXPECT_EQ(Paint().GetUserText(), "X");
    int inked = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (Paint().GetDIBsection().GetPixel(x, y) == MakeColorRef(255, 0, 0))
                continue;
            ++inked;
            EXPECT_TRUE(x >= 16 && y >= 16) << x << ", " << y;
        }
    // Without this count the loop would also pass if no text had been drawn at all.
    EXPECT_GT(inked, 0);
}
