#pragma once
// Whether a list opened with every column wide enough for its title and for the widest
// text of its cells: the columns whose width falls short, with the width each needs.

#include <QHeaderView>
#include <QTreeView>

#include <algorithm>
#include <string>
#include <vector>

namespace td::test {

inline std::vector<std::string> ColumnsTooNarrow(const QTreeView& list)
{
    std::vector<std::string> narrow;
    const QHeaderView& header = *list.header();
    for (int column = 0; column < header.count(); ++column) {
        // The view's own measure of its cells (public where the item views declare it).
        const int cells = static_cast<const QAbstractItemView&>(list).sizeHintForColumn(column);
        const int needed = std::max(header.sectionSizeHint(column), cells);
        if (!header.isSectionHidden(column) && header.sectionSize(column) < needed)
            narrow.push_back(std::to_string(column) + ": " + std::to_string(header.sectionSize(column)) + " < " +
                             std::to_string(needed));
    }
    return narrow;
}

} // namespace td::test
