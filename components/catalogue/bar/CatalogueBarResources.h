#pragma once
// The catalogue bar's and window's resources: command numbers, their prompts (a status-line
// text and a tool tip, from the component's string table), the bar's icons (drawn here)
// and the two context menus. A menu action carries its command number as its data.

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

class QMenu;
class QWidget;

namespace td::catalogue {

// Commands of the catalogue window.
inline constexpr uint32_t ID_CAT_COPY = 60672;
inline constexpr uint32_t ID_CAT_PASTE = 60673;
inline constexpr uint32_t ID_CAT_REMOVE = 60674;
inline constexpr uint32_t ID_CAT_VIEW_ICONS_AND_NAMES = 60675;
inline constexpr uint32_t ID_CAT_VIEW_ICONS = 60676;
inline constexpr uint32_t ID_CAT_VIEW_NAMES = 60677;
inline constexpr uint32_t ID_CAT_VIEW_COLUMN = 60678;
inline constexpr uint32_t ID_CAT_CHANGE_ICON = 60682;
inline constexpr uint32_t ID_CAT_EDIT_ICON = 60684;
// Commands of the bar.
inline constexpr uint32_t ID_CAT_NEW = 60679;
inline constexpr uint32_t ID_CAT_OPEN = 60680;
inline constexpr uint32_t ID_CAT_CLOSE = 60681;
inline constexpr uint32_t ID_CAT_ACTIVATE = 60683;

inline constexpr uint32_t IDI_CATALOGUE = 28576;
inline constexpr uint32_t IDI_CATALOGUE_LOCK = 28577;
inline constexpr uint32_t IDI_CATALOGUE_TEXT_ITEM = 28578;
inline constexpr uint32_t IDR_CATALOGUE_ITEM_MENU = 28579;
inline constexpr uint32_t IDR_CATALOGUE_BAR_MENU = 28580;

// Window numbers of the bar's children.
inline constexpr int IDC_CATALOGUE_WINDOW = 28610;
inline constexpr int IDC_CATALOGUE_MULTI_LINE_EDITOR = 28612;
inline constexpr int IDC_CATALOGUE_SINGLE_LINE_EDITOR = 28613;

// The icon of the number at size by size pixels, with alpha; null for another number.
QImage LoadCatalogueIcon(uint32_t id, int size);
// The first submenu of the menu resource, its commands' prompts set; null for another
// number.
std::unique_ptr<QMenu> LoadCatalogueMenu(uint32_t id, QWidget* parent);
// The command's status-line text and tool tip.
QString CommandPrompt(uint32_t id);
QString CommandToolTip(uint32_t id);

} // namespace td::catalogue
