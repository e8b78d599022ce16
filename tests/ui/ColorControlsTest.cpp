// The colour controls offscreen on the displays of real terminal models: the cell layouts
// per display, the grid driven with mouse and keys, the colour dialog opened from the
// button (a click closes it with OK, Cancel changes nothing), the swatch and the tip, and
// the binding of a colour field to the button in a dialog.

#include "TestFields.h"
#include "core/fields/DFColor.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/TDisplay.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/Taviro69.h"
#include "terminal/models/ZevModels.h"
#include "ui/controls/CBubble.h"
#include "ui/controls/CColorButton.h"
#include "ui/controls/CColorSelect.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CDiaColor.h"
#include "ui/controls/ColorGridLayout.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace td::test {
namespace {

// Checks the choice of a colour from the inside out: the table of cells worked out from the
// palette, the grid that paints the cells and moves between them, the dialog around the grid, the
// buttons that open it, and a field bound to such a button. The grid takes its layout from the
// current terminal's display, so a test that needs another display makes a second project before
// it makes the grid. The colour dialog is modal, so the step that closes it has to be queued
// before the click that opens it.
TEST(ColorGridLayout, EachDisplayGetsItsCellsColumnsAndMargins)
{
    // The first three members are the input, the rest the expected layout. The cells expected to
    // be enabled are counted separately, because a layout can hold cells that cannot be chosen.
    struct Case {
        int values;
        bool alternative;
        bool three;
        int cells, columns, rows, enabled;
        // The two side margins, then top and bottom: with 11, 11, 26, 5 the dialog puts its grid
        // at x 11 and y 26.
        std::array<int, 4> margins;
        std::vector<uint32_t> first;
    };
    const Case cases[] = {
        {2, false, false, 2, 2, 1, 2, {5, 5, 5, 5}, {0, 1}},
        {16, false, false, 16, 8, 2, 16, {5, 5, 5, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        // 256 colours: 255 cells, cell 239 repeats colour 0 and cannot be chosen.
        {256, false, false, 255, 16, 16, 254, {5, 5, 5, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20}},
        {16, true, true, 3, 3, 1, 3, {35, 35, 11, 5}, {0, 7, 15}},
        {16, true, false, 30, 5, 6, 16, {11, 11, 26, 5}, {0, 11, 7, 14, 15, 7}},
    };
    for (const Case& c : cases) {
        const ColorGridLayout layout = MakeColorGridLayout(c.values, c.alternative, c.three);
        SCOPED_TRACE(c.cells);
        EXPECT_EQ(layout.GetCellCount(), c.cells);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(std::count(layout.enabled.begin(), layout.enabled.end(), true), c.enabled);
        EXPECT_EQ((std::array<int, 4>{layout.margins[0], layout.margins[1], layout.margins[2], layout.margins[3]}),
                  c.margins);
        // Compares only as many colours as the case lists, so a case may give just the start of a
        // long layout but no more colours than there are cells.
        EXPECT_EQ(std::vector<uint32_t>(layout.colors.begin(), layout.colors.begin() + c.first.size()), c.first);
        // The recommended mark belongs to the alternative palette, but not to its three-colour
        // form.
        EXPECT_EQ(layout.recommended, c.alternative && !c.three);
    }
    const ColorGridLayout full = MakeColorGridLayout(256, false, false);
    // Cells 223 and 239 are both in the last of the 16 columns, in rows 13 and 14 counted from 0
    // (13 * 16 + 15 = 223). Black is chosen through the first one.
    EXPECT_EQ(full.colors[223], 0u);
    EXPECT_TRUE(full.enabled[223]);
    EXPECT_FALSE(full.enabled[239]);
    EXPECT_EQ(full.colors[254], 12u);
    const ColorGridLayout alternative = MakeColorGridLayout(16, true, false);
    // The second run of colours starts at cell 15 and has 11 of them. With the five in cells 0 to
    // 4 that makes the 16 enabled cells of the 30; the others are blanks.
    EXPECT_EQ(std::vector<uint32_t>(alternative.colors.begin() + 15, alternative.colors.begin() + 26),
              (std::vector<uint32_t>{1, 9, 4, 5, 2, 12, 3, 13, 6, 8, 10}));
    // Colour 9 is second in the run that starts at cell 15, so it is found at 16. A colour without
    // a cell gives -1.
    EXPECT_EQ(alternative.FindCell(9), 16);
    EXPECT_EQ(alternative.FindCell(40), -1);
}

// Runs the step once the modal colour dialog is up, from the dialog's own event loop.
void WhenColourDialog(std::function<void(CDiaColor&)> step)
{
    // Looks for the dialog every 10 ms, since the click that opens it does not return until it is
    // closed again.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        if (auto* dialog = qobject_cast<CDiaColor*>(QApplication::activeModalWidget())) {
            // Stopped before the step runs: the step sends events to the dialog, and a second tick
            // must not start it again. The timer has no parent and is inside its own signal here,
            // hence deleteLater.
            timer->stop();
            timer->deleteLater();
            step(*dialog);
        }
    });
    timer->start(10);
}

// A dialog that edits one colour field with a colour button.
class ColourDialog : public CDiaGeneral {
public:
    explicit ColourDialog(DFColor& field) : m_field(field)
    {
        setWindowTitle("Frame");
        auto* layout = new QVBoxLayout(this);
        button = new CColorSelectButton;
        button->setText("Colour");
        button->resize(100, 24);
        layout->addWidget(button);
    }
    // Describes one item, number 0, which ties field, variable and button together. The record is
    // cleared in either case, so nothing of an earlier item stays in it.
    bool DescribeItem(int n, FieldBinding& record) override
    {
        record.Clear();
        if (n != 0)
            return false;
        record.SetDialog(this);
        record.BindFieldKind9(m_field);
        record.BindVariable(variable);
        record.SetControl(button);
        return true;
    }

    CColorSelectButton* button;
    // Stands between field and button while the dialog is open; the field itself changes only when
    // the dialog is accepted.
    DFColor variable;

    // Gives the items a check that passes and names no failing field, so that OK is never held
    // back by a rule of the terminal.
    bool Validate() override
    {
        return ValidateItems([](DDataField*& failing) {
            failing = nullptr;
            return true;
        });
    }

protected:
    // Loads the field into the button before the dialog appears, so a test can read the starting
    // colour straight after show.
    void PreInitDialog() override { LoadItems(); }

private:
    // Held by reference: the field belongs to the test and has to outlive the dialog.
    DFColor& m_field;
};

class ColorControls : public ::testing::Test {
protected:
    ColorControls() : m_project(std::make_unique<ZEVQ700_100>()) {}

    ProjectWithTerminal m_project;
};

TEST_F(ColorControls, GridStartsOnTheCellOfTheColourAndSpaceTakesTheFocusedCell)
{
    DFColor colour(5);
    CColorSelect grid(colour);
    grid.show();
    grid.setFocus();
    // Eight columns and two rows of cells 20 pixels wide and high.
    EXPECT_EQ(grid.GetGridSize(), QSize(160, 40));
    EXPECT_EQ(grid.GetStartCell(), 5);
    QTest::keyClick(&grid, Qt::Key_Down);
    // One row down adds the eight columns: 5 + 8 = 13.
    EXPECT_EQ(grid.GetFocusedCell(), 13);
    // Down from the last row wraps around through the cells.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.GetFocusedCell(), 5);
    // Left moves the focus from 5 to 4, and it is Space that takes that cell's colour.
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(colour.GetValue(), 4u);
    EXPECT_TRUE(grid.IsModified());

    // A colour that no cell shows: no focus until the first Right key.
    DFColor unknown(40);
    CColorSelect none(unknown);
    EXPECT_EQ(none.GetFocusedCell(), -1);
    QTest::keyClick(&none, Qt::Key_Right);
    EXPECT_EQ(none.GetFocusedCell(), 0);
    // Moving the focus does not count as a change.
    EXPECT_FALSE(none.IsModified());
}

TEST_F(ColorControls, GridPaintsTheDisplayColoursWithRaisedAndPressedCells)
{
    DFColor colour(1);
    CColorSelect grid(colour);
    const QImage image = grid.grab().toImage();
    const TDisplay& display = *m_project.GetTerminal()->GetDisplay();
    // In the plain 16-colour layout a cell has the number of its colour, so the cell number serves
    // as the palette index as well.
    for (int cell : {0, 1, 9}) {
        const QRect area = grid.CellRect(cell);
        EXPECT_EQ(image.pixelColor(area.center()), QColor::fromRgb(display.GetPaletteColor(uint32_t(cell))));
    }
    // Cell 1 holds the colour: dark top-left, light bottom-right; the others the reverse.
    EXPECT_EQ(image.pixelColor(grid.CellRect(1).topLeft() + QPoint(1, 1)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(grid.CellRect(1).bottomRight()), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(grid.CellRect(2).topLeft()), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(grid.CellRect(2).bottomRight() - QPoint(1, 1)), QColor(Qt::black));
}

TEST_F(ColorControls, AlternativePaletteKeysNeverStopOnBlankCells)
{
    ProjectWithTerminal alternative(std::make_unique<TAVIRO67_400>());
    DFColor colour(15);
    CColorSelect grid(colour);
    // Colour 15 is the last of the five recommended ones, 0, 11, 7, 14 and 15.
    EXPECT_EQ(grid.GetStartCell(), 4);
    std::vector<int> visited;
    for (int i = 0; i < 17; ++i) {
        QTest::keyClick(&grid, Qt::Key_Right);
        visited.push_back(grid.GetFocusedCell());
    }
    // From cell 4 the focus jumps over the blanks to 15, runs to 25, starts again at 0 and is back
    // at 15 after 11 + 5 + 1 = 17 presses.
    EXPECT_EQ(visited, (std::vector<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 0, 1, 2, 3, 4, 15}));
    // Up from cell 15 passes the blank cells 10 and 5.
    QTest::keyClick(&grid, Qt::Key_Up);
    // With five columns the way up is 15, 10, 5, 0, and only 0 can hold the focus.
    EXPECT_EQ(grid.GetFocusedCell(), 0);

    CDiaColor dialog(colour);
    dialog.show();
    auto* recommended = static_cast<QLabel*>(FindDialogItem(&dialog, CDiaColor::kRecommendedId));
    EXPECT_TRUE(recommended->isVisible());
    EXPECT_EQ(recommended->text(), "Recomended:");
    EXPECT_EQ(dialog.GetGrid()->pos(), QPoint(11, 26));
    // Six rows of 20 pixels, the margins 26 + 5, and 20 for the line with the index.
    EXPECT_EQ(dialog.height(), 120 + 31 + 20);
    // Five columns of 20 pixels and two margins of 11 are the least; the index text or the caption
    // may ask for more.
    EXPECT_GE(dialog.width(), 100 + 22);
}

TEST_F(ColorControls, ThreeColourDisplayOffersBlackGreyAndWhite)
{
    ProjectWithTerminal three(std::make_unique<TAVIRO41_420>());
    DFColor colour(7);
    CDiaColor dialog(colour);
    dialog.show();
    EXPECT_EQ(dialog.GetGrid()->GetLayout().colors, (std::vector<uint32_t>{0, 7, 15}));
    EXPECT_EQ(dialog.GetGrid()->GetStartCell(), 1);
    EXPECT_FALSE(FindDialogItem(&dialog, CDiaColor::kRecommendedId)->isVisible());
    // One row of 20 pixels, margins of 11 + 5, and 20 for the index line.
    EXPECT_EQ(dialog.height(), 20 + 16 + 20);
    EXPECT_GE(dialog.width(), 60 + 70);
    auto* index = static_cast<QLabel*>(FindDialogItem(&dialog, CDiaColor::kIndexId));
    EXPECT_EQ(index->text(), "Palette index: 7");
    // The text starts at the side margin, 7 pixels below the grid, which itself begins at 11 and
    // is 20 high.
    EXPECT_EQ(index->pos(), QPoint(35, 11 + 20 + 7));
}

// The three cells of a three-colour display made a window too narrow for "Palette index: 15"
// (it showed "Palette index: 1") and for its caption (it showed "C...").
TEST_F(ColorControls, TheWindowIsWideEnoughForTheIndexOfEveryColourAndTheCaption)
{
    ProjectWithTerminal three(std::make_unique<TAVIRO41_420>());
    DFColor colour(15);
    CDiaColor dialog(colour);
    dialog.show();
    auto* index = static_cast<QLabel*>(FindDialogItem(&dialog, CDiaColor::kIndexId));
    ASSERT_EQ(index->text(), "Palette index: 15");
    EXPECT_GE(index->width(), index->fontMetrics().horizontalAdvance(index->text()));
    // The right edge of a QRect is its last column inside, so it may equal the width less one.
    EXPECT_LE(index->geometry().right(), dialog.width() - 1);
    EXPECT_GT(dialog.width(), dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()));
}

TEST_F(ColorControls, On256ColoursTheRepeatedBlackCellCannotBeChosen)
{
    ProjectWithTerminal many(std::make_unique<TAVIRO69_400>());
    DFColor colour(3);
    CColorSelect grid(colour);
    grid.show();
    ASSERT_EQ(grid.GetLayout().GetCellCount(), 255);
    int clicked = 0;
    QObject::connect(&grid, &CColorSelect::cellClicked, [&clicked] { ++clicked; });
    // The click lands on the disabled repeat of black: neither the colour changes nor is the
    // signal sent. The same click on cell 223 does both.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(239).center());
    EXPECT_EQ(colour.GetValue(), 3u);
    EXPECT_EQ(clicked, 0);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(223).center());
    EXPECT_EQ(colour.GetValue(), 0u);
    EXPECT_EQ(clicked, 1);
}

TEST_F(ColorControls, AClickOnACellClosesWithOkAndMarksTheDialogModified)
{
    DFColor field(2);
    ColourDialog dialog(field);
    dialog.show();
    CColorSelectButton& button = *dialog.button;
    EXPECT_EQ(button.GetColor().GetValue(), 2u);
    EXPECT_FALSE(dialog.IsModified());
    // The click on cell 6 ends the colour dialog by itself; no OK button is pressed, and without
    // the step the click on the button below would not return.
    WhenColourDialog([](CDiaColor& colours) {
        CColorSelect* grid = colours.GetGrid();
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(6).center());
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(button.GetColor().GetValue(), 6u);
    EXPECT_TRUE(dialog.IsModified());
    // The star in the caption is the visible side of the modified mark.
    EXPECT_TRUE(dialog.windowTitle().endsWith(" *"));
    // OK of the dialog stores the button's colour into the field.
    dialog.accept();
    EXPECT_EQ(field.GetValue(), 6u);
}

TEST_F(ColorControls, CancelLeavesTheColourAndTheDialogAlone)
{
    DFColor field(2);
    ColourDialog dialog(field);
    dialog.show();
    // Space does change the colour held by the colour dialog, to 3. Escape then has to keep it
    // from the button, which still shows 2.
    WhenColourDialog([](CDiaColor& colours) {
        QTest::keyClick(colours.GetGrid(), Qt::Key_Right);
        QTest::keyClick(colours.GetGrid(), Qt::Key_Space);
        QTest::keyClick(colours.GetGrid(), Qt::Key_Escape);
    });
    QTest::keyClick(dialog.button, Qt::Key_Space);
    EXPECT_EQ(dialog.button->GetColor().GetValue(), 2u);
    EXPECT_FALSE(dialog.IsModified());
    // Even OK of the outer dialog stores 2, because the button never took the other colour.
    dialog.accept();
    EXPECT_EQ(field.GetValue(), 2u);
}

TEST_F(ColorControls, ModelessButtonOpensNothingAndPickColorTakesTheChoice)
{
    CColorSelectButtonModeLess button;
    button.SetColor(DFColor(1));
    button.show();
    int opened = 0;
    // The step stays queued through the click, which opens nothing, and serves the dialog that
    // PickColor opens. The counter tells the two apart.
    WhenColourDialog([&opened](CDiaColor& colours) {
        ++opened;
        QTest::keyClick(colours.GetGrid(), Qt::Key_Right);
        QTest::keyClick(colours.GetGrid(), Qt::Key_Return);
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(opened, 0);
    // Enter counts as a choice, so the answer is true although the colour stays 1.
    EXPECT_TRUE(button.PickColor());
    EXPECT_EQ(opened, 1);
    // Enter closes with the colour the dialog holds: Right alone only moves the focus.
    EXPECT_EQ(button.GetColor().GetValue(), 1u);
}

TEST_F(ColorControls, SwatchShowsTheColourUnlessNoneOrDisabled)
{
    CColorSelectButton button;
    button.setText("Fill");
    button.resize(100, 30);
    button.show();
    // A new button has no colour yet, so it shows no swatch.
    EXPECT_FALSE(button.GetSwatch()->isVisible());
    button.SetColor(DFColor(4));
    EXPECT_TRUE(button.GetSwatch()->isVisible());
    // On a button of 100 by 30 the swatch runs from x 74 to 94 and y 5 to 24, both ends included:
    // it keeps 5 pixels from the top, the bottom and the right edge.
    EXPECT_EQ(button.GetSwatch()->geometry(), QRect(QPoint(99 - 30 + 5, 5), QPoint(94, 24)));
    const QImage swatch = button.GetSwatch()->grab().toImage();
    // The pixel inside shows the palette colour; the corner belongs to the black frame.
    EXPECT_EQ(swatch.pixelColor(10, 10), QColor::fromRgb(m_project.GetTerminal()->GetDisplay()->GetPaletteColor(4)));
    EXPECT_EQ(swatch.pixelColor(0, 0), QColor(Qt::black));
    button.setEnabled(false);
    EXPECT_FALSE(button.GetSwatch()->isVisible());
    button.setEnabled(true);
    // Disabling only hides the swatch; the colour is kept and comes back without being set again.
    EXPECT_TRUE(button.GetSwatch()->isVisible());
    button.SetColor(DFColor(CColorSelectButton::kNoColor));
    EXPECT_FALSE(button.GetSwatch()->isVisible());
}

TEST_F(ColorControls, TipsShowThePaletteIndex)
{
    EXPECT_EQ(PaletteIndexText(12), "Palette index: 12");
    DFColor colour(0);
    CColorSelect grid(colour);
    grid.show();
    QTest::mouseMove(&grid, grid.CellRect(9).center());
    int tips = 0;
    // Tip windows are top-level widgets, so they are searched among those; exactly one may carry
    // the text of the cell under the mouse.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* bubble = qobject_cast<CBubble*>(widget); bubble && bubble->GetText() == "Palette index: 9")
            ++tips;
    }
    EXPECT_EQ(tips, 1);
}

// The dialog is left with Escape here, and the owner is told all the same, once. An owner must
// therefore not take the call as proof of a new colour.
TEST_F(ColorControls, ColourSchemeButtonTellsItsOwnerAfterAPick)
{
    struct Owner : ColorSchemeOwner {
        void StoreEditedColor() override { ++stored; }
        int stored = 0;
    } owner;
    CColorSchemeSelectButton button;
    button.SetOwner(&owner);
    button.SetColor(DFColor(3));
    WhenColourDialog([](CDiaColor& colours) { QTest::keyClick(colours.GetGrid(), Qt::Key_Escape); });
    button.ChooseColor();
    EXPECT_EQ(owner.stored, 1);
}

TEST(ColorButton, FaceAndBevelArePaintedInTheButtonsColours)
{
    CColorButton button;
    button.resize(40, 20);
    const QColor face(10, 120, 30);
    const QColor disabledFace(90, 90, 90);
    // Grabs the button anew on each call, so the pixels follow the colours and state set just
    // before.
    auto pixels = [&button](std::initializer_list<QPoint> points) {
        const QImage image = button.grab().toImage();
        std::vector<QColor> colours;
        for (const QPoint& point : points)
            colours.push_back(image.pixelColor(point));
        return colours;
    };
    // On the 40 by 20 button these are the outer and inner top lines, the inner and outer bottom
    // lines, the outer left and right lines, and last a point of the face just inside the
    // two-pixel bevel.
    const std::initializer_list<QPoint> probe = {{5, 0}, {5, 1}, {5, 18}, {5, 19}, {0, 10}, {39, 10}, {3, 10}};
    auto grey = [](int level) { return QColor(level, level, level); };
    // Two raised rings: light greys 255 and 223 at the top and left, dark greys 127 and
    // 85 at the bottom and right.
    button.SetColors(face, Qt::white, Qt::gray, disabledFace, 2);
    EXPECT_EQ(pixels(probe), (std::vector<QColor>{grey(255), grey(223), grey(85), grey(127), grey(255), grey(127), face}));
    // Sunken: the other way round, with a nearly black innermost bottom line.
    button.SetColors(face, Qt::white, Qt::gray, disabledFace, -2);
    EXPECT_EQ(pixels(probe), (std::vector<QColor>{grey(127), grey(85), QColor(1, 1, 1), grey(255), grey(127), grey(255), face}));
    button.setEnabled(false);
    // The inner point shows the disabled face as soon as the button is switched off, with no new
    // colours set.
    EXPECT_EQ(pixels({{3, 10}}).front(), disabledFace);
}

} // namespace
} // namespace td::test
