#pragma once
// The two menus of the main frame as the resource library holds them: the frame menu
// (resource 2, shown while no project window is open) and the document menu (resource 3,
// 14 popups). Items are given by their menu path; each item is an action of the command
// id that the caller makes. A text may end in a tab and the item's shortcut ("Cu&t\tCtrl+X").

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace td {

constexpr int kFrameMenu = 2;
constexpr int kDocumentMenu = 3;
// The Block Manager's context menu: its sub-menus "Global", "Block" and "Reference".
constexpr int kBlockDiagramMenu = 333;

// Positions of the document menu's popups.
enum DocumentPopup : int {
    kFilePopup, kEditPopup, kViewPopup, kFunctionsPopup, kSetupPopup, kGraphicObjectPopup, kLayoutPopup,
    kTextObjectPopup, kMessageObjectPopup, kBlockManagerPopup, kDrawPopup, kTransferPopup, kWindowPopup,
    kHelpPopup, kDocumentPopupCount
};

// Gives the action of an item: its command id and its text.
using MakeMenuAction = std::function<QAction*(uint32_t id, const QString& text)>;

// The popups of the menu resource in order, each a child of parent.
std::vector<QMenu*> LoadMenuResource(int resource, QWidget* parent, const MakeMenuAction& makeAction);
// The item of the command id in the popup or its submenus; null when it is not there.
QAction* FindMenuItem(const QMenu& popup, uint32_t id);
// The submenu of the popup whose title is text (mnemonics count); null when none.
QMenu* FindSubMenu(const QMenu& popup, const QString& text);
// The status bar's prompt of the command id: its string up to the line break, after which
// the tool tip follows.
QString CommandPrompt(uint32_t id);

} // namespace td
