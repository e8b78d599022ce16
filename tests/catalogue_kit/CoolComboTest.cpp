// The drop-down combo button and its cell popup, driven with the mouse and the keys.

#include "KitFixture.h"
#include "support/KitPaletteColours.h"

#include "CCoolCombo.h"
#include "CCoolComboPopup.h"

#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace td::catalogue;
using namespace td::catalogue::test;

namespace {

// Fixture with a combo that has no command ids, so its choices go to the owner as notifications.
// Unless a test changes it, the popup has 20 cells in rows of eight: 0 to 7, 8 to 15 and 16 to 19.
// Many numbers below follow from this.
struct ComboWindow : ::testing::Test {
    ComboWindow()
    {
        window.setPalette(FixedPalette());
        window.resize(300, 200);
        combo = new CCoolCombo(&window, 3001);
        combo->setGeometry(10, 10, 60, 22);
        recorder.Listen(combo);
        window.show();
        // Popup positions are worked out in screen coordinates, so the window has to be up first.
        // EXPECT is used because a fatal assertion cannot stand in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~ComboWindow() override
    {
        if (CCoolComboPopup* popup = combo->GetPopup())
            popup->close();
    }

    CCoolComboPopup* OpenPopup()
    {
        QTest::mouseClick(combo, Qt::LeftButton, {}, combo->GetArrowRect().center());
        return combo->GetPopup();
    }
    void Key(CCoolComboPopup* popup, Qt::Key key) { QTest::keyClick(popup, key); }

    QWidget window;
    CCoolCombo* combo;
    NotifyRecorder recorder;
};

TEST_F(ComboWindow, ArrowWidthFollowsTheSize)
{
    // The arrow takes the right end, 13 of 60 pixels here and 6 of 22 below. The main part gets
    // the rest: 22 - 6 = 16.
    EXPECT_EQ(combo->GetArrowRect(), QRect(47, 0, 13, 22));
    combo->resize(22, 22);
    EXPECT_EQ(combo->GetArrowRect(), QRect(16, 0, 6, 22));
    EXPECT_EQ(combo->GetMainRect(), QRect(0, 0, 16, 22));
}

TEST_F(ComboWindow, MainPartStepsTheSelection)
{
    struct Case {
        int selection;
        bool withDefault;
        int code;  // 0: nothing sent
        intptr_t value;
        int after;
    };
    // A click steps to the following cell, from the default entry to cell 0 and from 4 to 5. After
    // the last cell, 19, comes the default entry if there is one, otherwise cell 0. From none,
    // indeterminate or a custom entry there is no next cell, so nothing is sent and the selection
    // stays.
    const Case cases[] = {
        {CELL_DEFAULT, true, CCN_SELENDOK, 0, 0},
        {4, false, CCN_SELENDOK, 5, 5},
        {19, true, CCN_DEFAULTSEL, 0, CELL_DEFAULT},
        {19, false, CCN_SELENDOK, 0, 0},
        {CELL_NONE, true, 0, 0, CELL_NONE},
        {CELL_INDETERMINATE, true, 0, 0, CELL_INDETERMINATE},
        {CELL_CUSTOM_BASE, true, 0, 0, CELL_CUSTOM_BASE},
    };
    for (const Case& c : cases) {
        // The combo and recorder serve every case, so earlier notifications have to go first.
        recorder.received.clear();
        combo->SetSelection(c.selection);
        if (c.withDefault)
            combo->SetDefaultText("Automatic");
        else
            combo->RemoveDefaultText();
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(10, 10));
        if (c.code == 0)
            EXPECT_TRUE(recorder.received.empty()) << c.selection;
        else
            EXPECT_EQ(recorder.received, (std::vector<std::pair<int, intptr_t>>{{c.code, c.value}})) << c.selection;
        EXPECT_EQ(combo->GetSelection(), c.after) << c.selection;
    }
}

TEST_F(ComboWindow, ArrowOpensAndWhileOpenCloses)
{
    CCoolComboPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(recorder.Codes(), std::vector<int>{CCN_DROPDOWN});
    // 20 cells at eight a row need three rows, the last with four cells.
    EXPECT_EQ(popup->GetRows(), 3);
    // The click goes to the popup, since an open popup receives the mouse, at the point that lies
    // over the combo's arrow. It has to close the popup without opening it again.
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->mapFromGlobal(combo->mapToGlobal(combo->GetArrowRect().center())));
    EXPECT_EQ(combo->GetPopup(), nullptr);
    EXPECT_EQ(recorder.Codes(), (std::vector<int>{CCN_DROPDOWN, CCN_SELENDCANCEL, CCN_CLOSEUP}));
}

TEST_F(ComboWindow, DisabledComboIgnoresPresses)
{
    combo->setEnabled(false);
    // Both parts are tried, the arrow first and then the main part.
    QTest::mouseClick(combo, Qt::LeftButton, {}, combo->GetArrowRect().center());
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(combo->GetPopup(), nullptr);
    EXPECT_TRUE(recorder.received.empty());
}

TEST_F(ComboWindow, NewComboShowsTheCheckerboardUntilASelection)
{
    CImageList images;
    // One image of 16 pixels in a main part 60 - 13 = 47 wide: (47 - 16) / 2 gives the 15 and (22
    // - 16) / 2 the 3. The square begins at (6, 5) inside the image.
    images.Create(SquareStrip(1), 16, QColor(192, 192, 192));
    combo->SetButtonImage(&images);
    // The image lies at (15, 3), its square at (21, 8).
    QImage image = Grab(*combo);
    // Two neighbouring pixels of the black square differ, one light and one black, which shows the
    // checkerboard. Once a cell is selected, the first of them is black as well and the ground is
    // the plain face colour.
    EXPECT_EQ(Pixel(image, 21, 8), kMidlight);
    EXPECT_EQ(Pixel(image, 22, 8), QColor(Qt::black));
    EXPECT_EQ(Pixel(image, 5, 5), kMidlight);
    combo->SetSelection(0);
    image = Grab(*combo);
    EXPECT_EQ(Pixel(image, 21, 8), QColor(Qt::black));
    EXPECT_EQ(Pixel(image, 5, 5), QColor(212, 208, 200));
}

TEST_F(ComboWindow, CellImagesSetTheCellCount)
{
    CImageList empty;
    combo->SetCellImages(&empty);
    EXPECT_EQ(combo->GetCellImages().GetImageCount(), 0);
    // An empty list leaves the count at 20, while the strip 9001 brings one cell for each of its
    // three images.
    EXPECT_EQ(combo->GetCellCount(), 20);
    EXPECT_TRUE(combo->SetCellImages(9001, 16, QColor(192, 192, 192)));
    EXPECT_EQ(combo->GetCellCount(), 3);
}

TEST_F(ComboWindow, ImageFromBitmapPastItsLastImageFails)
{
    ASSERT_TRUE(combo->SetImageFromBitmap(9001, 16, 1, QColor(192, 192, 192)));
    // Images count from 0, so the three of 9001 end at index 2.
    EXPECT_FALSE(combo->SetImageFromBitmap(9001, 16, 3, QColor(192, 192, 192)));
    // 9002 fails even for index 0.
    EXPECT_FALSE(combo->SetImageFromBitmap(9002, 16, 0, QColor(192, 192, 192)));
    // The red square of image 1 stays.
    EXPECT_EQ(QColor(combo->GetButtonImage().GetImage(0).pixel(6, 5)), QColor(Qt::red));
}

TEST_F(ComboWindow, KeysWalkTheCells)
{
    // Each case opens a fresh popup, presses the keys in turn and compares the cell that is then
    // current. 1000 stands for the first custom entry and 1001 for the second.
    struct Case {
        const char* name;
        bool withDefault;
        int custom;
        std::vector<Qt::Key> keys;
        int current;
    };
    // Down runs through 0, 8 and 16, then the custom entries, the default entry and the cells
    // again. Up goes the other way and enters the last row at 16, whereas Left from none enters at
    // 19. Nine Rights pass from 7 to 8, but in the short last row the walk 16, 17, 18, 19 returns
    // to 16.
    const Case cases[] = {
        {"down from none", false, 0, {Qt::Key_Down}, 0},
        {"down down", false, 0, {Qt::Key_Down, Qt::Key_Down}, 8},
        {"down past the last row", false, 0, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 0},
        {"down past the last row to custom", false, 1, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 1000},
        {"down past custom to default", true, 1, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, CELL_DEFAULT},
        {"up from none", false, 0, {Qt::Key_Up}, 16},
        {"up from none to custom", false, 2, {Qt::Key_Up}, 1001},
        {"up from row 0 to default", true, 0, {Qt::Key_Down, Qt::Key_Up}, CELL_DEFAULT},
        {"up from first custom", false, 1, {Qt::Key_Up, Qt::Key_Up}, 16},
        {"right along a row", false, 0, {Qt::Key_Right, Qt::Key_Right}, 1},
        {"right past a full row", false, 0, std::vector<Qt::Key>(9, Qt::Key_Right), 8},
        {"right past the partial row", false, 0, {Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 16},
        {"left from none", false, 0, {Qt::Key_Left}, 19},
        {"left from none to custom", false, 1, {Qt::Key_Left}, 1000},
        {"left from column 0", false, 0, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left}, 7},
        {"left from cell 0 to default", true, 0, {Qt::Key_Right, Qt::Key_Left}, CELL_DEFAULT},
        {"left from first custom", false, 1, {Qt::Key_Left, Qt::Key_Left}, 19},
    };
    for (const Case& c : cases) {
        if (c.withDefault)
            combo->SetDefaultText("Automatic");
        else
            combo->RemoveDefaultText();
        // Custom entries add up on the shared combo, so each case starts by clearing them.
        combo->RemoveCustomText();
        for (int k = 0; k < c.custom; ++k)
            combo->AddCustomText(QString("Custom %1").arg(k));
        CCoolComboPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr) << c.name;
        for (Qt::Key key : c.keys)
            Key(popup, key);
        EXPECT_EQ(popup->GetCurrent(), c.current) << c.name;
        // The next case needs a new popup with no current cell.
        popup->close();
    }
}

TEST_F(ComboWindow, EscapeOutsideClickAndReturnWithoutCellCancel)
{
    // The ways are Escape, a click outside the popup and Return with no current cell.
    for (int way = 0; way < 3; ++way) {
        recorder.received.clear();
        CCoolComboPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        if (way == 0)
            Key(popup, Qt::Key_Escape);
        else if (way == 1)
            QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-20, -20));
        else
            Key(popup, Qt::Key_Return);
        // One cancel and one close-up are expected whichever way is taken.
        EXPECT_EQ(recorder.Codes(), (std::vector<int>{CCN_DROPDOWN, CCN_SELENDCANCEL, CCN_CLOSEUP})) << way;
        EXPECT_EQ(combo->GetPopup(), nullptr);
    }
}

TEST_F(ComboWindow, ChoosingACellReportsAndSelectsIt)
{
    CCoolComboPopup* popup = OpenPopup();
    Key(popup, Qt::Key_Right);
    Key(popup, Qt::Key_Right);
    Key(popup, Qt::Key_Return);
    // Here the values are cell indexes: two Rights reach 0 and then 1, and Return reports 1 once
    // more with CCN_SELENDOK.
    EXPECT_EQ(recorder.received, (std::vector<std::pair<int, intptr_t>>{
                                     {CCN_DROPDOWN, 0}, {CCN_SELCHANGE, 0}, {CCN_SELCHANGE, 1}, {CCN_SELENDOK, 1}, {CCN_CLOSEUP, 0}}));
    EXPECT_EQ(combo->GetSelection(), 1);
}

TEST_F(ComboWindow, WithoutRoomBelowThePopupOpensAbove)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Leaves about 60 pixels of screen from the window's top downwards, too few for the combo and
    // a popup of three rows below it.
    window.move(area.left() + 10, area.bottom() - 60);
    // Gives the event loop a turn so that the move is handled before the popup is placed.
    QTest::qWait(1);
    CCoolComboPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // QRect::bottom() is the last row inside the rectangle, so the popup ends at the combo's top
    // minus 2 and one row of pixels stays free between them.
    EXPECT_EQ(popup->geometry().bottom() + 1, combo->mapToGlobal(QPoint(0, 0)).y() - 1);
    EXPECT_LE(popup->geometry().right(), area.right());
}

TEST_F(ComboWindow, InitialSelectionsWithoutTheirEntryShowNoneChosen)
{
    combo->AddCustomText("More...");
    // None of these has an entry: no default text is set, there is a single custom entry, and the
    // cells end at 19.
    for (int initial : {CELL_DEFAULT, CELL_CUSTOM_BASE + 1, 20}) {
        combo->SetSelection(initial);
        CCoolComboPopup* popup = OpenPopup();
        EXPECT_EQ(popup->GetChosen(), CELL_NONE) << initial;
        popup->close();
    }
    combo->SetSelection(CELL_CUSTOM_BASE);
    CCoolComboPopup* popup = OpenPopup();
    EXPECT_EQ(popup->GetChosen(), CELL_CUSTOM_BASE);
    popup->close();
}

TEST_F(ComboWindow, TearOffKeepsThePopupOpenForFurtherChoices)
{
    CCoolComboPopup* popup = OpenPopup();
    const QPoint strip = popup->GetStripRect().center();
    // The press on the strip starts the drag, and the move of 30 pixels with the button still down
    // tears the popup off.
    QTest::mousePress(popup, Qt::LeftButton, {}, strip);
    QTest::mouseMove(popup, strip + QPoint(0, 30));
    EXPECT_TRUE(popup->IsTornOff());
    EXPECT_EQ(recorder.Codes(), (std::vector<int>{CCN_DROPDOWN, CCN_TEAROFF}));
    // The combo still holds the torn-off popup, so GetPopup() returns the same one.
    EXPECT_EQ(combo->GetPopup(), popup);
    SavePicture(*popup, "cell-popup-torn-off");
    // Drops the opening and tear-off codes, so the next comparison covers the choice alone.
    recorder.received.clear();
    QRect cell;
    ASSERT_TRUE(popup->GetCellRect(2, cell));
    QTest::mouseMove(popup, cell.center());
    QTest::mouseClick(popup, Qt::LeftButton, {}, cell.center());
    // A choice in a torn-off popup ends without CCN_CLOSEUP.
    EXPECT_EQ(recorder.received, (std::vector<std::pair<int, intptr_t>>{{CCN_SELCHANGE, 2}, {CCN_SELENDOK, 2}}));
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(ComboWindow, PopupTipsNameTheStripAndTheEntries)
{
    combo->SetDefaultText("Automatic");
    CCoolComboPopup* popup = OpenPopup();
    SavePicture(*popup, "cell-popup");
    // The help event is sent straight to the popup, which saves waiting for the hover delay. It
    // carries the point in both popup and screen coordinates.
    QHelpEvent strip(QEvent::ToolTip, popup->GetStripRect().center(), popup->mapToGlobal(popup->GetStripRect().center()));
    QApplication::sendEvent(popup, &strip);
    EXPECT_EQ(QToolTip::text(), "Drag to make this menu float");
    QRect entry;
    ASSERT_TRUE(popup->GetCellRect(CELL_DEFAULT, entry));
    QHelpEvent automatic(QEvent::ToolTip, entry.center(), popup->mapToGlobal(entry.center()));
    QApplication::sendEvent(popup, &automatic);
    EXPECT_EQ(QToolTip::text(), "Automatic");
}

TEST_F(ComboWindow, APopupWithoutColumnsLaysItsCellsOutInOne)
{
    // Created without a combo, to pass options directly; the position among them is in screen
    // coordinates.
    auto* popup = new CCoolComboPopup;
    CCoolComboPopup::Options options;
    options.parent = &window;
    options.pt = window.mapToGlobal(QPoint(10, 40));
    options.cells = 5;
    options.columns = 0;
    ASSERT_TRUE(popup->Create(options));
    // Zero columns count as one, so five cells make five rows and cell 4 starts four cell heights
    // below cell 0.
    EXPECT_EQ(popup->GetRows(), 5);
    QRect first, last;
    ASSERT_TRUE(popup->GetCellRect(0, first));
    ASSERT_TRUE(popup->GetCellRect(4, last));
    EXPECT_EQ(last.left(), first.left());
    EXPECT_EQ(last.top(), first.top() + 4 * first.height());
    popup->close();
}

} // namespace
