/*
 * Tree items hold only a run of W placeholders for a wide cell, while its real UTF-16 text sits in
 * a vector per column, indexed by row number. Inserting, appending and deleting rows therefore
 * work on the vector of column 1 as well as on the tree items. Painting asks the column's record
 * whether it is Unicode and, if so, takes the text from the vector instead of the item.
 */
#include "ui/controls/CJQListCtrlUni.h"

#include "ui/controls/UnicodeFont.h"
#include "ui/shell/TextCodec.h"

#include <QPainter>
#include <QTreeWidgetItem>

namespace td {

namespace {

// A column's wide texts grow by this many rows at a time.
constexpr size_t kGrowth = 256;

// The row must not be negative, as the cast would turn it into a huge size. Row 0 of an empty
// vector gives 256 entries; row 256 then gives 512.
void makeRoom(std::vector<std::u16string>& texts, int row)
{
    if (texts.size() <= static_cast<size_t>(row))
        texts.resize(static_cast<size_t>(row) + kGrowth);
}

} // namespace

CJQListCtrlUni::CJQListCtrlUni(QWidget* parent) : CJQListCtrl(parent) {}

CJQListCtrlUni::ColumnRecord* CJQListCtrlUni::Record(int column)
{
    // Column 1 is entry 0 and column 20 is entry 19; column 0 has no record.
    return column >= 1 && column <= kUnicodeColumns ? &m_columns[static_cast<size_t>(column - 1)] : nullptr;
}

const CJQListCtrlUni::ColumnRecord* CJQListCtrlUni::Record(int column) const
{
    return const_cast<CJQListCtrlUni*>(this)->Record(column);
}

void CJQListCtrlUni::ResetColumns()
{
    for (ColumnRecord& record : m_columns) {
        record.unicode = false;
        record.tableId = -1;
    }
    m_fontApplied = false;
}

void CJQListCtrlUni::DeleteAllItems()
{
    ResetColumns();
    clear();
}

void CJQListCtrlUni::SetColumnUnicode(int n)
{
    ColumnRecord* record = Record(n + 1);
    if (!record)
        return;
    record->unicode = true;
    // The font is requested once for the first Unicode column; further columns reuse it until
    // ResetColumns clears the flag.
    if (!m_fontApplied) {
        setFont(AskForUnicodeFont());
        m_fontApplied = true;
    }
}

bool CJQListCtrlUni::IsColumnUnicode(int n) const
{
    const ColumnRecord* record = Record(n + 1);
    return record && record->unicode;
}

void CJQListCtrlUni::SetCellTextW(int row, int column, const std::u16string& text)
{
    ColumnRecord* record = Record(column);
    // The item lookup also rejects negative rows, which makeRoom could not take.
    QTreeWidgetItem* item = topLevelItem(row);
    if (!record || !item)
        return;
    item->setText(column, QString(static_cast<qsizetype>(text.size()), QChar('W')));
    makeRoom(record->texts, row);
    record->texts[static_cast<size_t>(row)] = text;
}

std::u16string CJQListCtrlUni::GetCellTextW(int row, int column) const
{
    const ColumnRecord* record = Record(column);
    // The bound is the vector's size, not the row count, so a row without a stored text but within
    // the room gives an empty string.
    if (!record || row < 0 || static_cast<size_t>(row) >= record->texts.size())
        return {};
    return record->texts[static_cast<size_t>(row)];
}

int CJQListCtrlUni::GetCellTextCapacity(int column) const
{
    const ColumnRecord* record = Record(column);
    return record ? static_cast<int>(record->texts.size()) : 0;
}

int CJQListCtrlUni::InsertItemW(int row, const std::string& text)
{
    const int count = topLevelItemCount();
    // With 5 rows, -1 becomes 0 and 9 becomes 5, so callers should go by the returned row.
    row = std::clamp(row, 0, count);
    std::vector<std::u16string>& texts = m_columns[0].texts;
    makeRoom(texts, row);
    // A row at the end takes the place of a text that removed rows left behind (the texts
    // past the last row belong to no row), so that filling a list anew moves no texts.
    if (row == count)
        texts[static_cast<size_t>(row)] = FromAnsi(text).toStdU16String();
    else
        texts.insert(texts.begin() + row, FromAnsi(text).toStdU16String());
    insertTopLevelItem(row, new QTreeWidgetItem(QStringList{FromAnsi(text)}));
    return row;
}

void CJQListCtrlUni::AppendItemsW(const QList<QTreeWidgetItem*>& items)
{
    std::vector<std::u16string>& texts = m_columns[0].texts;
    // Numbering goes on from the existing rows: with 3 rows present, the first new text goes to
    // entry 3.
    int row = topLevelItemCount();
    for (const QTreeWidgetItem* item : items) {
        makeRoom(texts, row);
        texts[static_cast<size_t>(row++)] = item->text(0).toStdU16String();
    }
    addTopLevelItems(items);
}

void CJQListCtrlUni::DeleteItem(int row)
{
    std::vector<std::u16string>& texts = m_columns[0].texts;
    // Erasing moves the later texts up by one, in step with the rows below the deleted one.
    if (row >= 0 && static_cast<size_t>(row) < texts.size())
        texts.erase(texts.begin() + row);
    // Taking the item out hands its ownership back, so it is deleted here; a row that does not
    // exist gives null, and deleting that does nothing.
    delete takeTopLevelItem(row);
}

void CJQListCtrlUni::DrawCellText(QPainter& painter, const QRect& cell, const QModelIndex& item) const
{
    const ColumnRecord* record = Record(item.column());
    if (!record || !record->unicode) {
        CJQListCtrl::DrawCellText(painter, cell, item);
        return;
    }
    // Unicode texts are drawn whole, clipped to the cell.
    painter.setFont(GetUnicodeFont());
    painter.drawText(cell.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdU16String(GetCellTextW(item.row(), item.column())));
    painter.setFont(font());
}

} // namespace td
