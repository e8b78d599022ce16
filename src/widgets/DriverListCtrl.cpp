/*
 * Sets up the driver list's fixed size, columns and sorting, and selects the rows that have a
 * newer version on offer.
 */
#include "widgets/DriverListCtrl.h"

#include "platform/DriverPackage.h"

namespace td {

DriverListCtrl::DriverListCtrl(const QStringList& headings, QSize size, QWidget* parent) : CJQListCtrl(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setRootIsDecorated(false);
    setFixedSize(size);
    setHeaderLabels(headings);
    // A width of 620 gives w = 100 and columns of 900 pixels in all, wider than the list itself.
    const int w = (size.width() - 20) / 6;
    const int widths[Columns] = {w, 2 * w, w, 2 * w, 3 * w};
    for (int column = 0; column < Columns; ++column)
        setColumnWidth(column, widths[column]);
    sortByColumn(Name, Qt::AscendingOrder);
    setSortingEnabled(true);
}

void DriverListCtrl::MarkNewer()
{
    for (int index = 0; index < topLevelItemCount(); ++index) {
        QTreeWidgetItem* row = topLevelItem(index);
        // Equal or newer installed versions give 0 or more, which clears the selection.
        row->setSelected(CompareDriverVersions(row->text(Installed).toStdString(), row->text(Version).toStdString()) < 0);
    }
}

} // namespace td
