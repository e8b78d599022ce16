#pragma once
// The language tool's popups (character sets, system languages, font sizes) as Qt menu
// items: the main window's Country settings popups and the multi-language set-up tree's
// context menus show the same entries.

#include "objects/lists/CLangTool.h"

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace td {

// Appends the entries to the menu: a sub-popup as a submenu, an entry without text as a
// separator, a command as an action holding the command in its data, with its check mark
// and enabled state. added, when given, is told of every command action.
void AppendLanguageMenuItems(QMenu& menu, const std::vector<LanguageMenuItem>& items,
                             const std::function<void(QAction&)>& added = {});

} // namespace td
