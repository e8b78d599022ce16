// The Unicode list and the text library grid offscreen: wide texts per column, the cell
// editor opened by typing and double-clicking, and what Enter and Escape leave in the
// project's language table.

#include "objects/lists/DTextLibraryTable.h"
#include "terminal/models/Taviro30.h"
#include "ui/controls/CEditItemUni.h"
#include "ui/controls/CJQListCtrlUniCell.h"
#include "support/ProjectWithTerminal.h"
#include "support/RecordingDocument.h"

#include <QHeaderView>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

namespace td::test {
namespace {

TEST(UnicodeList, WideTextsKeepAPlaceholderAndGrowByWholeBlocks)
{
    CJQListCtrlUni list;
    list.setColumnCount(3);
    list.InsertItemW(0, "first");
    list.InsertItemW(1, "second");
    EXPECT_EQ(list.GetCellTextCapacity(2), 0);
    list.SetCellTextW(0, 2, u"\u00e9t\u00e9");
    // Room for 256 rows at once.
    EXPECT_EQ(list.GetCellTextCapacity(2), 256);
    EXPECT_EQ(list.topLevelItem(0)->text(2), "WWW");
    EXPECT_EQ(list.GetCellTextW(0, 2), u"\u00e9t\u00e9");
    list.SetCellTextW(1, 2, u"x");
    EXPECT_EQ(list.GetCellTextCapacity(2), 256);
    // Texts longer than the editor takes are kept whole.
    const std::u16string longText(200, u'\u4e2d');
    list.SetCellTextW(1, 2, longText);
    EXPECT_EQ(list.GetCellTextW(1, 2), longText);
    // Inserting and deleting rows moves the second column's texts with them.
    EXPECT_EQ(list.GetCellTextW(1, 1), u"second");
    list.DeleteItem(0);
    EXPECT_EQ(list.GetCellTextW(0, 1), u"second");
    EXPECT_EQ(list.topLevelItemCount(), 1);

    EXPECT_FALSE(list.IsColumnUnicode(1));
    list.SetColumnUnicode(1);
    EXPECT_TRUE(list.IsColumnUnicode(1));
    list.resize(300, 100);
    list.show();
    QTest::qWait(0);
    list.DeleteAllItems();
    EXPECT_FALSE(list.IsColumnUnicode(1));
    EXPECT_EQ(list.topLevelItemCount(), 0);

    // Filled anew, each row has its own second column text, appended or inserted between.
    list.InsertItemW(0, "a");
    list.InsertItemW(1, "c");
    list.InsertItemW(1, "b");
    EXPECT_EQ(list.GetCellTextW(0, 1), u"a");
    EXPECT_EQ(list.GetCellTextW(1, 1), u"b");
    EXPECT_EQ(list.GetCellTextW(2, 1), u"c");
}

class TextGrid : public ::testing::Test {
protected:
    TextGrid() : m_project(std::make_unique<TAVIRO30_420>())
    {
        EXPECT_TRUE(m_project.Project().CreateParts(0));
        EXPECT_EQ(m_project.Project().AddLanguage(nullptr, "English"), 0);
        m_start = m_project.Project().AddLibraryText("Start", false);
        m_stop = m_project.Project().AddLibraryText("Stop", false);
    }
    void SetUp() override
    {
        m_grid.InsertColumn(-1, 0, "No", 40);
        m_grid.InsertColumn(0, 1, "English", 120);
        for (int32_t number : {m_start, m_stop}) {
            auto* item = new QTreeWidgetItem(QStringList{QString::number(number), Wording(number)});
            item->setData(0, Qt::UserRole, number);
            m_grid.addTopLevelItem(item);
        }
        m_grid.resize(300, 150);
        m_grid.show();
        m_grid.setFocus();
        m_document.modified = false;
    }
    QString Wording(int32_t number)
    {
        std::string text;
        std::u16string wide;
        bool unicode = false;
        m_project.Project().GetLibraryText(number, text, wide, unicode, 0);
        return unicode ? QString::fromStdU16String(wide) : QString::fromStdString(text);
    }
    QPoint CellCentre(int row, int column)
    {
        const QRect rect = m_grid.visualRect(m_grid.model()->index(row, column));
        return rect.center();
    }

    ProjectWithTerminal m_project;
    RecordingDocument m_document;
    int32_t m_start = 0;
    int32_t m_stop = 0;
    CJQListCtrlUniCell m_grid;
};

TEST_F(TextGrid, TablesAndTheCurrentColumnBelongToColumns)
{
    EXPECT_EQ(m_grid.GetColumnTable(1), 0);
    EXPECT_EQ(m_grid.GetColumnTable(0), -1);
    EXPECT_EQ(m_grid.GetCurrentCellColumn(), 1);
    // The first column is the row heading and past the last there is none.
    EXPECT_EQ(m_grid.SetCurrentCellColumn(0), 1);
    EXPECT_EQ(m_grid.SetCurrentCellColumn(2), 1);
    EXPECT_TRUE(m_grid.SelectCell(1, -1));
    EXPECT_EQ(m_grid.GetFocusedItem(), 1);
    EXPECT_FALSE(m_grid.SelectCell(5, -1));
}

TEST_F(TextGrid, TypingOpensTheEditorWithTheCharacterAndEnterStoresIt)
{
    ASSERT_TRUE(m_grid.SelectCell(0, 1));
    QTest::keyClicks(&m_grid, "G");
    CEditItemUni* editor = m_grid.GetEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "G");
    EXPECT_EQ(editor->cursorPosition(), 1);
    QTest::keyClicks(editor, "o");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(m_grid.GetEditor(), nullptr);
    EXPECT_EQ(Wording(m_start), "Go");
    EXPECT_EQ(m_grid.topLevelItem(0)->text(1), "Go");
    EXPECT_TRUE(m_document.modified);
}

TEST_F(TextGrid, DoubleClickOpensTheStoredTextSelectedAndEscapeDropsTheEdit)
{
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    CEditItemUni* editor = m_grid.GetEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), "Stop");
    QTest::keyClicks(editor, "Halt");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(m_grid.GetEditor(), nullptr);
    EXPECT_EQ(Wording(m_stop), "Stop");
    EXPECT_FALSE(m_document.modified);
}

TEST_F(TextGrid, OpeningTheEditedCellAgainClosesTheEditorAndSaves)
{
    ASSERT_TRUE(m_grid.SelectCell(1, 1));
    m_grid.BeginEdit();
    ASSERT_NE(m_grid.GetEditor(), nullptr);
    m_grid.GetEditor()->setText("Halt");
    m_grid.BeginEdit();
    EXPECT_EQ(m_grid.GetEditor(), nullptr);
    EXPECT_EQ(Wording(m_stop), "Halt");
    // A click elsewhere ends an edit the same way.
    m_grid.BeginEdit();
    ASSERT_NE(m_grid.GetEditor(), nullptr);
    m_grid.GetEditor()->setText("Pause");
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
    EXPECT_EQ(m_grid.GetEditor(), nullptr);
    EXPECT_EQ(Wording(m_stop), "Pause");
}

// Drawn with distinct colours: the grid, not the list, decides each pixel checked.
TEST_F(TextGrid, TheGridDrawsLinesTheCurrentCellFrameAndAHeaderButton)
{
    QPalette colours = m_grid.palette();
    colours.setColor(QPalette::Base, QColor(255, 255, 255));
    colours.setColor(QPalette::Text, QColor(0, 0, 0));
    colours.setColor(QPalette::Highlight, QColor(0, 0, 128));
    colours.setColor(QPalette::Midlight, QColor(200, 0, 0));
    colours.setColor(QPalette::Button, QColor(0, 200, 0));
    colours.setColor(QPalette::Light, QColor(0, 0, 200));
    colours.setColor(QPalette::Shadow, QColor(200, 200, 0));
    m_grid.setPalette(colours);
    m_grid.header()->setStretchLastSection(false);
    ASSERT_TRUE(m_grid.SelectCell(0, 1));
    const QImage image = m_grid.viewport()->grab().toImage();
    ASSERT_EQ(image.devicePixelRatio(), 1.0);
    auto pixel = [&image](int x, int y) { return QColor(image.pixel(x, y)); };
    const QHeaderView* columns = m_grid.header();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const QRect line = m_grid.visualRect(m_grid.model()->index(row, 1));
        const QRect cell(columns->sectionViewportPosition(1), line.top(), columns->sectionSize(1), line.height());
        const QRect button(columns->sectionViewportPosition(0), line.top(), columns->sectionSize(0), line.height());
        const int middle = cell.left() + cell.width() - 10;
        if (row == 0) {
            // The focused row's current cell: a two-pixel frame in the text colour, and no
            // selection highlight anywhere.
            for (const QPoint& at : {QPoint(middle, cell.top()), QPoint(middle, cell.top() + 1),
                                     QPoint(middle, cell.bottom()), QPoint(middle, cell.bottom() - 1),
                                     QPoint(cell.right(), cell.center().y()), QPoint(cell.right() - 1, cell.center().y())})
                EXPECT_EQ(pixel(at.x(), at.y()), QColor(0, 0, 0)) << at.x() << "," << at.y();
            EXPECT_EQ(pixel(middle, cell.top() + 2), QColor(255, 255, 255));
        } else {
            // Grid lines along the bottom and up the right edge, nothing on the top and left.
            EXPECT_EQ(pixel(middle, cell.bottom()), QColor(200, 0, 0));
            EXPECT_EQ(pixel(cell.left(), cell.bottom()), QColor(200, 0, 0));
            EXPECT_EQ(pixel(cell.right(), cell.top()), QColor(200, 0, 0));
            EXPECT_EQ(pixel(cell.right() - 1, cell.center().y()), QColor(255, 255, 255));
            EXPECT_EQ(pixel(middle, cell.top()), QColor(255, 255, 255)) << "the line above is the row before's";
        }
        // Past the last column the row stays the window's colour.
        EXPECT_EQ(pixel(image.width() - 2, cell.center().y()), QColor(255, 255, 255));
        // The first column as a button: face, light top edge, dark bottom and right edges.
        EXPECT_EQ(pixel(button.right() - 2, button.center().y()), QColor(0, 200, 0));
        EXPECT_EQ(pixel(button.left() + 5, button.top()), QColor(0, 0, 200));
        EXPECT_EQ(pixel(button.right() - 1, button.top()), QColor(0, 0, 200));
        EXPECT_EQ(pixel(button.right(), button.top()), QColor(200, 200, 0));
        EXPECT_EQ(pixel(button.left() + 5, button.bottom()), QColor(200, 200, 0));
        EXPECT_EQ(pixel(button.right(), button.center().y()), QColor(200, 200, 0));
    }
}

} // namespace
} // namespace td::test
