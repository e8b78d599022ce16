// The paint dialogs: the image size dialog's depths, crop box, OK and Cancel and its range
// check; the palette view's cells and hover text; and the remembered dialog positions.

#include "PaintFixture.h"

#include "CPntBitmapResizeDlg.h"
#include "CPntPaletteViewDlg.h"
#include "CatalogueProfile.h"
#include "platform/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace td;
using namespace td::catalogue;
using namespace td::catalogue::test;

namespace {

// Dialog places are kept in the profile from one dialog to the next. The tests clear and read the
// same section the resize dialog writes to.
const std::string kResizeSection = CPntDlg::ProfileSection(CPntBitmapResizeDlg::kTemplate);

// Child widgets are found by object name, which is the control's number in decimal: 28008 is
// looked up as "28008". The result is null when no child has both that name and that type, and
// callers use it unchecked.
template <typename Widget>
Widget* Item(QWidget& dialog, int id)
{
    return dialog.findChild<Widget*>(QString::number(id));
}

// Closes the message box that the next step opens and answers its text.
struct MessageWatcher {
    MessageWatcher()
    {
        // The zero timer fires only once an event loop runs, here the loop of the modal box. The
        // watcher therefore has to exist before the click that opens the box.
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                // Accepting ends the box's own event loop; otherwise the click that opened it
                // would not return.
                box->accept();
            }
        });
    }
    QString text;
};

struct ResizeDialog : ::testing::Test {
    ResizeDialog()
    {
        // The members are already built here but the dialog is not yet shown, so a place stored by
        // an earlier test cannot decide where this one comes up.
        CatalogueProfile().DeleteSection(kResizeSection);
        owner.setPalette(FixedPalette());
        // A known rectangle gives the centring test a fixed target, with its centre at (299, 249).
        owner.setGeometry(100, 100, 400, 300);
    }
    void Show()
    {
        dialog.show();
        QTest::qWait(1);
    }
    QLineEdit* Field(int id) { return Item<QLineEdit>(dialog, id); }
    void Click(int id) { QTest::mouseClick(Item<QAbstractButton>(dialog, id), Qt::LeftButton); }

    // Declared before the dialog, which takes its address; destruction runs in reverse, so the
    // owner outlives the dialog.
    QWidget owner;
    CPntBitmapResizeDlg dialog{&owner};
};

} // namespace

TEST(PaintResizeAttributes, DepthsByTable)
{
    const struct {
        int bits;
        int index;
        int back;
    } cases[] = {{1, 0, 1}, {4, 1, 4}, {8, 2, 8}, {16, 3, 16}, {24, 4, 24}, {32, 5, 32}, {2, 2, 8}, {0, 2, 8}};
    // A new dialog for each row keeps the previous depth from showing through. The last two rows,
    // 2 and 0 bits, are not offered and fall back to index 2, which is 8 bits.
    for (const auto& c : cases) {
        CPntBitmapResizeDlg dialog;
        dialog.SetAttributes(12, 34, c.bits);
        EXPECT_EQ(dialog.GetDepthIndex(), c.index) << c.bits;
        EXPECT_EQ(dialog.GetBitsPerPixel(), c.back) << c.bits;
        EXPECT_EQ(dialog.GetWidth(), 12);
        EXPECT_EQ(dialog.GetHeight(), 34);
    }
}

TEST_F(ResizeDialog, ShowsTheValuesAndTheDepthTexts)
{
    dialog.SetAttributes(32, 16, 2);
    Show();
    EXPECT_EQ(dialog.windowTitle(), "Enter Bitmap Dimensions");
    EXPECT_EQ(Field(28008)->text(), "32");
    EXPECT_EQ(Field(28010)->text(), "16");
    auto* combo = Item<QComboBox>(dialog, 28012);
    ASSERT_EQ(combo->count(), 6);
    EXPECT_EQ(combo->currentText(), "256 Colors");
    EXPECT_EQ(combo->itemText(0), "Monochrome");
    EXPECT_EQ(combo->itemText(5), "32 bit Colour");
    SavePicture(dialog, "paint-image-size-dialog");
}

TEST_F(ResizeDialog, CropBoxDisabledUnlessEnabledBefore)
{
    Show();
    EXPECT_FALSE(Item<QCheckBox>(dialog, 28011)->isEnabled());
}

TEST_F(ResizeDialog, CropTickedDisablesTheSizeFields)
{
    dialog.EnableCropButton(true);
    Show();
    Click(28011);
    // The range takes in both edit fields, 28008 and 28010, along with the two neighbouring
    // controls.
    for (int id = 28007; id <= 28010; ++id)
        EXPECT_FALSE(Item<QWidget>(dialog, id)->isEnabled()) << id;
    EXPECT_TRUE(dialog.CropToSelection());
    Click(28011);
    for (int id = 28007; id <= 28010; ++id)
        EXPECT_TRUE(Item<QWidget>(dialog, id)->isEnabled()) << id;
}

TEST_F(ResizeDialog, OkTakesTheValues)
{
    dialog.SetAttributes(32, 32, 24);
    Show();
    Field(28008)->setText("40");
    Field(28010)->setText("50");
    // Index 1 is the 4-bit entry of the depth table; the dialog started at 24 bits, index 4.
    Item<QComboBox>(dialog, 28012)->setCurrentIndex(1);
    Click(1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GetWidth(), 40);
    EXPECT_EQ(dialog.GetHeight(), 50);
    EXPECT_EQ(dialog.GetBitsPerPixel(), 4);
}

TEST_F(ResizeDialog, CancelKeepsTheValues)
{
    dialog.SetAttributes(32, 32, 24);
    Show();
    Field(28008)->setText("40");
    // Child "2" cancels and child "1" confirms. The typed 40 is dropped because the fields are
    // read back only on confirming.
    Click(2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.GetWidth(), 32);
}

TEST_F(ResizeDialog, SizesOutsideOneTo4096AreRefused)
{
    dialog.SetAttributes(32, 32, 24);
    Show();
    // These cover zero, a negative, one past the limit, a far larger number and text that is no
    // number.
    for (const char* text : {"0", "-5", "4097", "100000000", "abc"}) {
        Field(28010)->setText(text);
        // A new watcher is needed each time round, since its timer fires only once.
        MessageWatcher message;
        Click(1);
        EXPECT_FALSE(message.text.isEmpty()) << text;
        EXPECT_TRUE(dialog.isVisible()) << text;
        // A refusal leaves the dialog open with the focus on the field at fault, and the stored
        // height stays 32.
        EXPECT_EQ(dialog.focusWidget(), Field(28010)) << text;
        EXPECT_EQ(dialog.GetHeight(), 32) << text;
    }
    Field(28010)->setText("4096");
    Click(1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetHeight(), 4096);
}

TEST_F(ResizeDialog, MovingStoresThePositionAndANewDialogComesUpThere)
{
    Show();
    dialog.move(120, 130);
    QTest::qWait(1);
    const SettingsStore& profile = CatalogueProfile();
    // The default of -1 tells a missing entry from a stored one.
    EXPECT_EQ(profile.GetProfileInt(kResizeSection, "X", -1), 120);
    EXPECT_EQ(profile.GetProfileInt(kResizeSection, "Y", -1), 130);
    EXPECT_EQ(profile.GetProfileInt(kResizeSection, "Width", -1), dialog.width());
    EXPECT_EQ(profile.GetProfileInt(kResizeSection, "Height", -1), dialog.height());
    // A resize without a move has to update the stored size too.
    dialog.resize(dialog.width() + 20, dialog.height());
    QTest::qWait(1);
    EXPECT_EQ(profile.GetProfileInt(kResizeSection, "Width", -1), dialog.width());

    CPntBitmapResizeDlg next(&owner);
    next.show();
    EXPECT_EQ(next.pos(), QPoint(120, 130));
    EXPECT_EQ(next.size(), dialog.size());
}

TEST_F(ResizeDialog, StoredRectanglePartlyOffScreenIsCentred)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The first rectangle reaches 249 pixels past the right edge (−50 + 300 − 1) and the second
    // starts left of the screen. The last two have a zero and a negative width, which must also be
    // rejected.
    const struct {
        int x, y, width, height;
    } cases[] = {{screen.right() - 50, 10, 300, 200}, {-10, 10, 300, 200}, {10, 10, 0, 200}, {10, 10, -300, 200}};
    for (const auto& c : cases) {
        CatalogueProfile().WriteProfileStrings(kResizeSection, {{"X", std::to_string(c.x)},
                                                                {"Y", std::to_string(c.y)},
                                                                {"Width", std::to_string(c.width)},
                                                                {"Height", std::to_string(c.height)}});
        CPntBitmapResizeDlg next(&owner);
        next.show();
        EXPECT_LE((next.frameGeometry().center() - owner.geometry().center()).manhattanLength(), 4) << c.x << " " << c.width;
    }
}

namespace {

// Twenty entries: red 10 i, green 5 i, blue 255 − i.
CPalette TwentyColours()
{
    CPalette palette;
    // With i at most 19, red ends at 190, green at 95 and blue at 236, so no channel wraps in its
    // byte.
    for (int i = 0; i < 20; ++i)
        palette.push_back({uint8_t(10 * i), uint8_t(5 * i), uint8_t(255 - i), 0});
    return palette;
}

struct PaletteView : ::testing::Test {
    PaletteView()
    {
        CatalogueProfile().DeleteSection(CPntDlg::ProfileSection(CPntPaletteViewDlg::kTemplate));
        dialog.setPalette(FixedPalette());
        dialog.show();
        QTest::qWait(1);
        grid = Item<QLabel>(dialog, CPntPaletteViewDlg::kGridFrame)->geometry();
        // Whole-number division: pixels left over at the right and bottom belong to no cell.
        cell = QSize(grid.width() / 16, grid.height() / 16);
    }
    QColor At(QPoint point) { return Pixel(Grab(dialog), point.x(), point.y()); }
    QString ColourText() { return Item<QLabel>(dialog, CPntPaletteViewDlg::kColourText)->text(); }
    // The middle of the cell at row and column.
    QPoint Middle(int row, int column)
    {
        return grid.topLeft() + QPoint(column * cell.width() + cell.width() / 2, row * cell.height() + cell.height() / 2);
    }

    // Declared before the dialog, which is given a pointer to it.
    CPalette palette = TwentyColours();
    CPntPaletteViewDlg dialog{nullptr, &palette};
    QRect grid;
    QSize cell;
};

} // namespace

TEST_F(PaletteView, SixteenCellsThenFour)
{
    EXPECT_EQ(Item<QLabel>(dialog, CPntPaletteViewDlg::kCountText)->text(), "20 colors");
    EXPECT_TRUE(ColourText().isEmpty());
    // The hidden label only lends its rectangle; the colours are read from the dialog's own
    // picture at that place.
    EXPECT_FALSE(Item<QLabel>(dialog, CPntPaletteViewDlg::kGridFrame)->isVisible());
    // In a cell of two pixels or fewer the middle would fall on the black edge and the colour
    // checks would mean nothing.
    ASSERT_GT(cell.width(), 2);
    ASSERT_GT(cell.height(), 2);
    for (int i = 0; i < 20; ++i) {
        // Sixteen entries to a row: entry 19 is at row 1, column 3.
        const QPoint middle = Middle(i / 16, i % 16);
        EXPECT_EQ(At(middle), QColor(10 * i, 5 * i, 255 - i)) << i;
        EXPECT_EQ(dialog.CellRect(i), QRect(grid.topLeft() + QPoint(i % 16 * cell.width(), i / 16 * cell.height()), cell));
    }
    // Each cell's edge is black; after the fourth cell of the second row the face shows.
    EXPECT_EQ(At(grid.topLeft()), kBlack);
    EXPECT_EQ(At(Middle(1, 4)), kFace);
    EXPECT_EQ(At(Middle(2, 0)), kFace);
    SavePicture(dialog, "paint-palette-view");
}

TEST_F(PaletteView, HoverShowsTheEntryAndOutsideTheGridEmpties)
{
    QTest::mouseMove(&dialog, Middle(1, 0));
    EXPECT_EQ(dialog.GetHotCell(), 16);
    EXPECT_EQ(ColourText(), "RGB: 160, 80, 239");
    // The highlighted cell is outlined white.
    EXPECT_EQ(At(dialog.CellRect(16).topLeft()), kWhite);
    // Row 5, column 3 would be entry 83. The point is within the 16 by 16 grid but past the twenty
    // colours, so it also clears the highlight.
    QTest::mouseMove(&dialog, Middle(5, 3));
    EXPECT_TRUE(ColourText().isEmpty());
    EXPECT_EQ(dialog.GetHotCell(), -1);
}

TEST(PaletteViewSmall, GridTooSmallHighlightsNothing)
{
    CPalette palette = TwentyColours();
    CPntPaletteViewDlg dialog(nullptr, &palette);
    dialog.show();
    auto* grid = Item<QLabel>(dialog, CPntPaletteViewDlg::kGridFrame);
    // 15 / 16 is 0 in whole numbers, so a cell has no size and the hit test has nothing to divide
    // by.
    grid->setGeometry(QRect(grid->pos(), QSize(15, 15)));
    QTest::mouseMove(&dialog, grid->geometry().center());
    EXPECT_EQ(dialog.GetHotCell(), -1);
    EXPECT_TRUE(dialog.CellRect(0).isEmpty());
}
