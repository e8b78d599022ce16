/*
 * Supplies the catalogue bar's prompts, icons and popup menus from code. Menus are built from
 * small entry tables, and each action gets its command id as data and its status tip and tool tip
 * from the prompt table. That table is registered with the string resources on the first prompt
 * lookup, so nothing has to be set up beforehand. Icons are painted by small functions on a shared
 * 16-unit grid and scaled to the requested size.
 */
#include "CatalogueBarResources.h"

#include "Resources.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <span>

namespace td::catalogue {

namespace {

// The prompts: a status-line text, a line feed and a tool tip.
constexpr StringResource kStrings[] = {
    {ID_CAT_COPY, "Copy selected catalogue item\nCopy Item"},
    {ID_CAT_PASTE, "Paste the clibpoard contents into the catalogue\nPaste Item"},
    {ID_CAT_REMOVE, "Remove selected item from the catalogue\nRemove Item"},
    {ID_CAT_VIEW_ICONS_AND_NAMES, "Display both icons and names\nIcons and Names"},
    {ID_CAT_VIEW_ICONS, "Display only icons\nIcons Only"},
    {ID_CAT_VIEW_NAMES, "Display only names\nNames Only"},
    {ID_CAT_VIEW_COLUMN, "Display one column of items\nSingle column"},
    {ID_CAT_CHANGE_ICON, "Change item's icon\nChange Icon"},
    {ID_CAT_EDIT_ICON, "Edit item's icon\nEdit Icon"},
    {ID_CAT_NEW, "Create a new catalogue\nNew Catalogue"},
    {ID_CAT_OPEN, "Open an existing catalogue\nOpen Catalogue"},
    {ID_CAT_CLOSE, "Close the catalogue\nClose Catalogue"},
    {ID_CAT_ACTIVATE, "Show the catalogue's items\nActivate Catalogue"},
    {60685, "Add selected object(s) to catalogue\nAdd To Catalogue"},
    {60686, "Show or hide the catalogue bar\nToggle CatalogueBar"},
};

void registerStrings()
{
    // A function-local static runs its initialiser once, even with concurrent first calls, so the
    // table is added a single time however many prompts are looked up.
    static const bool registered = [] {
        AddResourceTables({}, kStrings);
        return true;
    }();
    (void)registered;
}

// Splits the resource string at line feeds: for ID_CAT_COPY, part 0 is "Copy selected catalogue
// item" and part 1 "Copy Item". A string without a line feed gives an empty part 1.
QString promptPart(uint32_t id, int part)
{
    registerStrings();
    return LoadStringResource(id).section(QLatin1Char('\n'), part, part);
}

struct MenuEntry {
    // When this is null, command is not read.
    const char* text; // null: a separator
    uint32_t command;
};

constexpr MenuEntry kCatalogueSubmenu[] = {{"&New", ID_CAT_NEW}, {"&Open...", ID_CAT_OPEN}, {"Clo&se", ID_CAT_CLOSE}};

void addCommand(QMenu& menu, const char* text, uint32_t command)
{
    QAction* action = menu.addAction(QString::fromUtf8(text));
    // No signal is connected here; the id in the action's data is what tells a chosen action's
    // command.
    action->setData(command);
    action->setStatusTip(CommandPrompt(command));
    action->setToolTip(CommandToolTip(command));
}

void addCommands(QMenu& menu, std::span<const MenuEntry> entries)
{
    for (const MenuEntry& entry : entries) {
        if (!entry.text)
            menu.addSeparator();
        else
            addCommand(menu, entry.text, entry.command);
    }
}

// Draws on a 16 by 16 grid scaled to size.
QImage drawIcon(int size, void (*draw)(QPainter&))
{
    QImage icon(size, size, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it must be cleared before the drawing leaves parts
    // uncovered.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Pen widths scale as well: at size 32 each grid unit, and so each outline, is 2 pixels wide.
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    return icon;
}

// A closed book: blue cover, white pages along its bottom edge.
void drawCatalogue(QPainter& painter)
{
    painter.setPen(QColor(0, 0, 96));
    painter.setBrush(QColor(40, 80, 200));
    painter.drawRect(3, 1, 10, 12);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 13, 9, 2);
    painter.setPen(QColor(200, 220, 255));
    painter.drawLine(5, 4, 11, 4);
    painter.drawLine(5, 6, 11, 6);
}

// A padlock: grey shackle over a gold body.
void drawLock(QPainter& painter)
{
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(5, 2, 6, 6);
    // The body is painted after the shackle because it starts at y 7 and hides the shackle's lower
    // edge at y 8.
    painter.setBrush(QColor(220, 170, 30));
    painter.setPen(QColor(120, 80, 0));
    painter.drawRect(3, 7, 10, 7);
    painter.setPen(Qt::black);
    painter.drawLine(8, 9, 8, 11);
}

// A page of text with a folded corner.
void drawTextItem(QPainter& painter)
{
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    QPainterPath page;
    page.moveTo(2, 1);
    page.lineTo(10, 1);
    page.lineTo(13, 4);
    page.lineTo(13, 14);
    page.lineTo(2, 14);
    page.closeSubpath();
    painter.drawPath(page);
    painter.setPen(Qt::black);
    // Five lines of text, at y 4, 6, 8, 10 and 12; the first ends at x 8 instead of 11 to stay
    // clear of the folded corner.
    for (int y = 4; y <= 12; y += 2)
        painter.drawLine(4, y, y == 4 ? 8 : 11, y);
}

} // namespace

QImage LoadCatalogueIcon(uint32_t id, int size)
{
    switch (id) {
    case IDI_CATALOGUE:
        return drawIcon(size, drawCatalogue);
    case IDI_CATALOGUE_LOCK:
        return drawIcon(size, drawLock);
    case IDI_CATALOGUE_TEXT_ITEM:
        return drawIcon(size, drawTextItem);
    default:
        // An unknown id gives a null image.
        return {};
    }
}

// The caller owns the menu even though it has a parent. Deleting it detaches it from the parent,
// so it must be released before the parent is destroyed.
std::unique_ptr<QMenu> LoadCatalogueMenu(uint32_t id, QWidget* parent)
{
    auto menu = std::make_unique<QMenu>(parent);
    if (id == IDR_CATALOGUE_BAR_MENU) {
        addCommand(*menu, "&Activate", ID_CAT_ACTIVATE);
        menu->addSeparator();
        addCommands(*menu, kCatalogueSubmenu);
        return menu;
    }
    // For an unknown id the still empty menu is destroyed on return and the caller gets null.
    if (id != IDR_CATALOGUE_ITEM_MENU)
        return nullptr;
    // The temporary array lives until the call returns, which is long enough for the span. Its
    // last, null entry puts a separator before the View submenu.
    addCommands(*menu, std::array<MenuEntry, 4>{{{"&Copy", ID_CAT_COPY}, {"&Paste", ID_CAT_PASTE},
                                                 {"&Remove", ID_CAT_REMOVE}, {nullptr, 0}}});
    addCommands(*menu->addMenu(QStringLiteral("&View")),
                std::array<MenuEntry, 3>{{{"Icons &and Names", ID_CAT_VIEW_ICONS_AND_NAMES},
                                          {"&Icons Only", ID_CAT_VIEW_ICONS},
                                          {"&Names Only", ID_CAT_VIEW_NAMES}}});
    addCommands(*menu->addMenu(QStringLiteral("&Icon")),
                std::array<MenuEntry, 2>{{{"Change &Icon", ID_CAT_CHANGE_ICON}, {"&Edit Icon", ID_CAT_EDIT_ICON}}});
    menu->addSeparator();
    addCommands(*menu->addMenu(QStringLiteral("Cata&logue")), kCatalogueSubmenu);
    return menu;
}

QString CommandPrompt(uint32_t id) { return promptPart(id, 0); }

QString CommandToolTip(uint32_t id) { return promptPart(id, 1); }

} // namespace td::catalogue
