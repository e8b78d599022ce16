#pragma once
// The rows of a report list as a user reads them, and a click on a row as a user makes it.

#include <QStringList>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace td::test {

// Each row's cells joined by " | ".
inline std::vector<std::string> ListRowTexts(const QTreeWidget& list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.columnCount(); ++column)
            cells << list.topLevelItem(row)->text(column);
        rows.push_back(cells.join(" | ").toStdString());
    }
    return rows;
}

inline void ClickListRow(QTreeWidget& list, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTreeWidgetItem* item = list.topLevelItem(row);
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(item).center());
}

} // namespace td::test
