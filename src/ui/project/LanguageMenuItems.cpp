/*
 * Turns a tree of entries into Qt menu items, calling itself for submenus with the same callback,
 * so commands at any depth reach it. Sub-entries are tested before the text, so an entry that has
 * them becomes a submenu even when its text is empty.
 */
#include "ui/project/LanguageMenuItems.h"

#include "ui/shell/TextCodec.h"

#include <QMenu>

namespace td {

void AppendLanguageMenuItems(QMenu& menu, const std::vector<LanguageMenuItem>& items,
                             const std::function<void(QAction&)>& added)
{
    for (const LanguageMenuItem& item : items) {
        if (!item.items.empty()) {
            QMenu* popup = menu.addMenu(FromAnsi(item.text));
            popup->menuAction()->setCheckable(item.checked);
            popup->menuAction()->setChecked(item.checked);
            AppendLanguageMenuItems(*popup, item.items, added);
            continue;
        }
        if (item.text.empty()) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(FromAnsi(item.text));
        action->setData(item.command);
        // An unchecked entry is not made checkable, so choosing it does not toggle a mark.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        if (added)
            added(*action);
    }
}

} // namespace td
