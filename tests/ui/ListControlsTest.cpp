// The project lists' report list and the marking list box offscreen, driven with Qt Test
// mouse and keys: the notices to the parent, the selection operations, the snapshot of a
// selection, the shortened cell texts and the painted rows.

#include "ui/controls/CJQListBox.h"
#include "widgets/CJQListCtrl.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Puts a shown list of six rows and three columns before each test and counts its two notices, so
// that a test can compare what it did with how often the parent was asked and told.
class ListCtrl : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.setColumnCount(3);
        for (int row = 0; row < 6; ++row)
            list.addTopLevelItem(new QTreeWidgetItem({QString("Row %1").arg(row), "B", "C"}));
        list.resize(300, 200);
        list.show();
        QApplication::processEvents();
        // The parent answers through the pointer. The handler reads the selection before it
        // answers, so selectionWhenAsked tells whether the list still held the old selection at
        // the moment of asking.
        QObject::connect(&list, &CJQListCtrl::selectionChanging, [this](bool* refuse) {
            ++changing;
            selectionWhenAsked = list.GetSingleSelection();
            *refuse = refuseChanges;
        });
        QObject::connect(&list, &CJQListCtrl::selectionChanged, [this] { ++changed; });
    }

    void Click(int row, Qt::KeyboardModifiers keys = {})
    {
        // An item view takes its mouse events on the viewport, and visualItemRect gives viewport
        // coordinates, so both belong to the same widget.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, list.visualItemRect(list.topLevelItem(row)).center());
    }

    CJQListCtrl list;
    int changing = 0;
    int changed = 0;
    // GetSingleSelection answers -1 for no row or several, so -2 stands for "never asked".
    int selectionWhenAsked = -2;
    bool refuseChanges = false;
};

TEST_F(ListCtrl, AClickSendsOneChangingAndOneChangedNotice)
{
    Click(2);
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(list.GetSingleSelection(), 2);
    // Moving from row 2 to row 4 changes two rows, yet the parent hears once each way,
    // and it is asked while row 2 is still the selection.
    Click(4);
    EXPECT_EQ(changing, 2);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(selectionWhenAsked, 2);
    EXPECT_EQ(list.GetSingleSelection(), 4);
    // A click on the selected row changes nothing: no notice at all.
    Click(4);
    EXPECT_EQ(changing, 2);
    EXPECT_EQ(changed, 2);
    // From row 4 the key moves to row 5, the last one, and counts in both notices just as a click
    // does.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(changing, 3);
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(list.GetSingleSelection(), 5);
}

TEST_F(ListCtrl, ARefusedChangeKeepsTheOldSelectionAndCurrentRowAndSendsNoChangedNotice)
{
    Click(1);
    Click(3, Qt::ControlModifier);
    ASSERT_EQ(list.GetSelectedItems(10), (std::vector<int>{1, 3}));
    refuseChanges = true;
    Click(5);
    // Three attempts were asked about (row 1, row 3 added with Ctrl, row 5), but two were carried
    // out, so changed stays at 2.
    EXPECT_EQ(changing, 3);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(list.GetSelectedItems(10), (std::vector<int>{1, 3}));
    // The current row has to return to 3 together with the selection; left at 5, it would make the
    // next arrow key start from a row that is not selected.
    EXPECT_EQ(list.currentIndex().row(), 3);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(list.currentIndex().row(), 3);
    EXPECT_EQ(list.GetSelectedItems(10), (std::vector<int>{1, 3}));
}

TEST_F(ListCtrl, SelectionsMadeByTheProgramSendNoNotice)
{
    EXPECT_EQ(list.SelectSingle(3), 3);
    // Of the four numbers just 0 and 5 are rows of the list; the others are passed over and the
    // answer counts the two.
    EXPECT_EQ(list.SelectItems({0, -4, 5, 9}), 2);
    EXPECT_EQ(list.SelectItem(-1, true), 1);
    // These two calls are Qt's own, so the silence must also hold for changes that do not come
    // through the list's selection methods.
    list.setCurrentItem(list.topLevelItem(1));
    list.selectionModel()->clearSelection();
    // Runs whatever is queued, so that a late notice would be counted before the checks.
    QApplication::processEvents();
    EXPECT_EQ(changing, 0);
    EXPECT_EQ(changed, 0);
}

TEST_F(ListCtrl, SelectionOperationsAnswerAsTheirRowsSay)
{
    EXPECT_EQ(list.GetSingleSelection(), -1);
    EXPECT_EQ(list.GetFirstSelected(), -1);
    EXPECT_EQ(list.SelectSingle(2), 2);
    EXPECT_EQ(list.currentIndex().row(), 2);
    // SelectItems adds to the selection: row 2 stays selected and the answer counts the one row
    // asked for.
    EXPECT_EQ(list.SelectItems({4}), 1);
    // Two selected rows: no single selection.
    EXPECT_EQ(list.GetSingleSelection(), -1);
    EXPECT_EQ(list.GetFirstSelected(), 2);
    EXPECT_EQ(list.CountSelected(), 2);
    // The argument limits how many rows come back: two are selected, one is asked for, and the
    // first is given.
    EXPECT_EQ(list.GetSelectedItems(1), (std::vector<int>{2}));
    // Out of range: nothing changes.
    EXPECT_EQ(list.SelectSingle(6), -1);
    EXPECT_EQ(list.SelectSingle(-2), -1);
    EXPECT_EQ(list.CountSelected(), 2);
    EXPECT_EQ(list.SelectItem(6, true), 0);
    // Row -1 addresses the whole list; the answer 1 means success and is not the number of rows,
    // which is 6 here.
    EXPECT_EQ(list.SelectItem(-1, true), 1);
    EXPECT_EQ(list.CountSelected(), 6);
    EXPECT_EQ(list.SelectItem(-1, false), 1);
    EXPECT_EQ(list.CountSelected(), 0);
    list.SelectSingle(1);
    // Here -1 clears the selection and the current row. The answer is the same -1 as for a row out
    // of range, which left both rows selected above.
    EXPECT_EQ(list.SelectSingle(-1), -1);
    EXPECT_EQ(list.CountSelected(), 0);
    EXPECT_FALSE(list.currentIndex().isValid());
    EXPECT_EQ(list.CountItems(), 6);
    EXPECT_EQ(list.GetColumnCount(), 3);
}

TEST_F(ListCtrl, ASnapshotPutsTheSelectedRowsBackOrClearsAll)
{
    list.SelectItems({1, 4});
    // The snapshot is taken while rows 1 and 4 are selected; clearing the list afterwards must not
    // change it.
    ListSelection two(list);
    list.SelectSingle(-1);
    ListSelection none(list);
    EXPECT_EQ(two.GetCount(), 2);
    EXPECT_EQ(two.GetAt(1), 4);
    // An index past the last stored row answers -1.
    EXPECT_EQ(two.GetAt(2), -1);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(two.Restore(), 2);
    EXPECT_EQ(list.GetSelectedItems(10), (std::vector<int>{1, 4}));
    // Restoring an empty snapshot removes the rows that the other one has just put back.
    EXPECT_EQ(none.Restore(), 0);
    EXPECT_EQ(list.CountSelected(), 0);
}

TEST_F(ListCtrl, TextsAreShortenedToTheWidthLessFourPixels)
{
    const QFontMetrics metrics(list.font());
    const QString text = "Temperature of the second boiler";
    // The width includes the four pixels of margin. A text 200 pixels long fits into 204; at 203
    // the shortened text has 199 to fill, which is the exact - 5 below.
    const int exact = metrics.horizontalAdvance(text) + 4;
    EXPECT_EQ(CJQListCtrl::FitTextWithEllipsis(metrics, text, exact), text);
    const QString cut = CJQListCtrl::FitTextWithEllipsis(metrics, text, exact - 1);
    ASSERT_TRUE(cut.endsWith("..."));
    EXPECT_TRUE(text.startsWith(cut.chopped(3)));
    EXPECT_LE(metrics.horizontalAdvance(cut), exact - 5);
    // One character more would not have fitted.
    EXPECT_GT(metrics.horizontalAdvance(text.left(cut.size() - 2) + "..."), exact - 5);
    // Not even the ellipsis fits: the text stays whole and drawing clips it.
    const int ellipsis = metrics.horizontalAdvance("...") + 4;
    EXPECT_EQ(CJQListCtrl::FitTextWithEllipsis(metrics, text, ellipsis - 1), text);
    // Only the ellipsis fits: it stands alone (the whole text was drawn, clipped).
    ASSERT_GT(metrics.horizontalAdvance(text.left(1) + "..."), ellipsis - 4);
    EXPECT_EQ(CJQListCtrl::FitTextWithEllipsis(metrics, text, ellipsis), "...");
    // Texts of any length are shortened (they used to be cut to 255 characters first).
    const QString longText(1000, 'W');
    // A width of 400 leaves 396 for the text, the limit that one more character has to pass.
    const QString longCut = CJQListCtrl::FitTextWithEllipsis(metrics, longText, 400);
    EXPECT_TRUE(longCut.endsWith("..."));
    EXPECT_GT(metrics.horizontalAdvance(longText.left(longCut.size() - 2) + "..."), 396);
    EXPECT_EQ(CJQListCtrl::FitTextWithEllipsis(metrics, longText, metrics.horizontalAdvance(longText) + 4), longText);
}

TEST_F(ListCtrl, RowsArePaintedWholeWithTheCurrentColumnShaded)
{
    // Takes away the list's own style sheet, so that the palette set below decides the colours.
    list.setStyleSheet({});
    QPalette colours = list.palette();
    colours.setColor(QPalette::Base, QColor(255, 255, 255));
    colours.setColor(QPalette::Midlight, QColor(220, 220, 220));
    colours.setColor(QPalette::Highlight, QColor(0, 0, 128));
    list.setPalette(colours);
    // The columns end at x 80, 140 and 200, so the samples at 78, 138 and 198 lie just inside
    // their right edges.
    list.setColumnWidth(0, 80);
    list.setColumnWidth(1, 60);
    list.setColumnWidth(2, 60);
    EXPECT_EQ(list.SetCurrentColumn(1), 1);
    // Passing -1 leaves column 1 current and answers it; the shaded pixel at 138 confirms that.
    EXPECT_EQ(list.SetCurrentColumn(-1), 1);
    list.SelectSingle(2);
    const QImage image = list.viewport()->grab().toImage();
    const QRect plain = list.visualItemRect(list.topLevelItem(0));
    const QRect selected = list.visualItemRect(list.topLevelItem(2));
    // Bottom-right corners of cells hold no text.
    EXPECT_EQ(image.pixelColor(78, plain.bottom() - 1), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(138, plain.bottom() - 1), QColor(220, 220, 220));
    EXPECT_EQ(image.pixelColor(198, plain.bottom() - 1), QColor(255, 255, 255));
    // The selection runs to the right edge of the list, beyond the last column.
    EXPECT_EQ(image.pixelColor(138, selected.bottom() - 1), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(image.width() - 2, selected.bottom() - 1), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(image.width() - 2, plain.bottom() - 1), QColor(255, 255, 255));
    // Rows are as high as the text, its leading and 4 pixels.
    const QFontMetrics metrics(list.font());
    EXPECT_EQ(plain.height(), metrics.height() + std::max(0, metrics.leading()) + 4);
}

TEST(ListBox, MarksAreKeptOnceAndRemovingARowDoesNotMoveTheOthers)
{
    CJQListBox box;
    for (int row = 0; row < 8; ++row)
        box.addItem(QString("Item %1").arg(row));
    // FindMarked answers the place among the marks, not the row: row 3 marked twice takes place 0
    // once and row 5 takes place 1. Rows 8 and -1 are outside 0 to 7 and get no mark.
    box.SetMarked(3, true);
    box.SetMarked(3, true);
    box.SetMarked(5, true);
    box.SetMarked(8, true);
    box.SetMarked(-1, true);
    EXPECT_EQ(box.FindMarked(3), 0);
    EXPECT_EQ(box.FindMarked(5), 1);
    EXPECT_EQ(box.FindMarked(8), -1);
    // takeItem hands the item to the caller, who deletes it. The mark of row 3 goes with it, and
    // the mark 5 keeps its number and moves up to place 0.
    delete box.takeItem(3);
    EXPECT_EQ(box.FindMarked(3), -1);
    EXPECT_EQ(box.FindMarked(5), 0);
    box.SetMarked(5, false);
    EXPECT_EQ(box.FindMarked(5), -1);

    // A value is 0 until it is set, and a second one replaces the first.
    EXPECT_EQ(box.GetItemValue(7), 0u);
    box.SetItemValue(7, 40);
    box.SetItemValue(7, 41);
    EXPECT_EQ(box.GetItemValue(7), 41u);
}

TEST(ListBox, MarkedRowsAreRedAlsoWhenSelected)
{
    CJQListBox box;
    box.addItems({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW"});
    box.SetMarked(0, true);
    box.SetMarked(1, true);
    box.resize(150, 100);
    box.show();
    // Row 0 is marked, row 1 is marked and selected, row 2 is neither, which gives the three cases
    // checked below.
    box.setCurrentRow(1);
    QApplication::processEvents();
    const QImage image = box.viewport()->grab().toImage();
    // One pixel of exactly the given colour is enough, because the smoothed edges of letters are
    // blends of text and background.
    auto hasColour = [&image](const QRect& rect, const QColor& colour) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    const QColor red(255, 0, 0);
    EXPECT_TRUE(hasColour(box.visualItemRect(box.item(0)), red));
    EXPECT_TRUE(hasColour(box.visualItemRect(box.item(1)), red));
    EXPECT_FALSE(hasColour(box.visualItemRect(box.item(2)), red));
    // The row's corner holds no text, so it shows that row 1 is painted as selected while its
    // letters stay red.
    EXPECT_EQ(image.pixelColor(box.visualItemRect(box.item(1)).bottomRight() - QPoint(1, 1)),
              box.palette().color(QPalette::Highlight));
}

} // namespace
} // namespace td::test
