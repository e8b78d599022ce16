#pragma once
// The report list whose columns after the first may hold Unicode texts: such a column
// keeps a wide text per row and draws it in the Unicode font; the list itself keeps a
// placeholder of one "W" per character in the cell.

#include "widgets/CJQListCtrl.h"

#include <array>
#include <string>
#include <vector>

namespace td {

class CJQListCtrlUni : public CJQListCtrl {
    Q_OBJECT
public:
    static constexpr int kUnicodeColumns = 20;

    explicit CJQListCtrlUni(QWidget* parent = nullptr);

    // Every column 8-bit again and without table; the next Unicode column takes the
    // Unicode font again.
    void ResetColumns();
    // ResetColumns, then removes every row (the wide texts stay until overwritten).
    void DeleteAllItems();
    // n counts from the second column: SetColumnUnicode(0) is column 1. The whole list
    // takes the Unicode font.
    void SetColumnUnicode(int n);
    bool IsColumnUnicode(int n) const;
    void SetCellTextW(int row, int column, const std::u16string& text);
    std::u16string GetCellTextW(int row, int column) const;
    // How many rows the column's wide texts have room for.
    int GetCellTextCapacity(int column) const;
    // Inserts a row with the text in column 0, the text also going into column 1's wide
    // texts at that row; the new row.
    int InsertItemW(int row, const std::string& text);
    // Appends the rows at once, as InsertItemW at the end does each: its column 0 text also
    // goes into column 1's wide texts at its row. The list owns them then.
    void AppendItemsW(const QList<QTreeWidgetItem*>& items);
    void DeleteItem(int row);

protected:
    struct ColumnRecord {
        bool unicode = false;
        int tableId = -1;
        std::vector<std::u16string> texts;
    };
    // The record of a column of 1 to 20; null for another.
    ColumnRecord* Record(int column);
    const ColumnRecord* Record(int column) const;
    void DrawCellText(QPainter& painter, const QRect& cell, const QModelIndex& item) const override;

private:
    std::array<ColumnRecord, kUnicodeColumns> m_columns;
    bool m_fontApplied = false;
};

} // namespace td
