#pragma once
// Every item of a tree, depth first, as a user reads it top to bottom when all is expanded.

#include <QTreeWidget>

#include <functional>
#include <vector>

namespace td::test {

inline std::vector<QTreeWidgetItem*> TreeItems(const QTreeWidget& tree)
{
    std::vector<QTreeWidgetItem*> items;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        items.push_back(item);
        for (int n = 0; n < item->childCount(); ++n)
            walk(item->child(n));
    };
    for (int n = 0; n < tree.topLevelItemCount(); ++n)
        walk(tree.topLevelItem(n));
    return items;
}

} // namespace td::test
