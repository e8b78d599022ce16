/*
 * Keeps the menu entries that tools add as a flat list of rows and rebuilds the whole menu bar
 * from it after each change. A row's place comes from its menu, position and sub-position:
 * position 0 titles the menu itself, and a sub-position above 0 belongs in a submenu. Between
 * BeginUpdate and EndUpdate the rebuilding waits. Choosing an entry sends its command id to the
 * row's target.
 */
#include "HostMainMenu.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <map>

namespace td::host {

namespace {

// The help tool's "Controller help" sends the user to the designer's Controller Properties
// dialog, which this host does not have: the host refuses that row, as a host may refuse
// any row, and the tool goes on without it.
constexpr int32_t kControllerHelpCommand = 4406;

// An item of the menu as a tool holds it: pictures go to its row.
class HostMenuItem final : public com::SingleInterfaceObject<IJQMenuItem, IID_IJQMenuItem> {
public:
    // The row is held weakly: once RemoveMenuItems has taken it away, picture calls on an item the
    // tool still holds answer E_FAIL.
    HostMenuItem(HostMainMenu* menu, std::weak_ptr<HostMainMenu::Row> row) : m_menu(menu), m_row(std::move(row)) {}

    HRESULT SetBitmap(const QImage& bitmap) override
    {
        return show(QIcon(QPixmap::fromImage(bitmap)));
    }
    // Items in a menu take pictures; the top-level menus do not.
    HRESULT CanSetBitmap(int32_t* answer) override
    {
        if (!answer)
            return E_POINTER;
        const auto row = m_row.lock();
        if (!row)
            return E_FAIL;
        *answer = row->position == 0 ? 1 : 0;
        return S_OK;
    }
    HRESULT SetImage(int32_t image) override
    {
        const QIcon icon = HostMainMenu::Image(image);
        return icon.isNull() ? E_INVALIDARG : show(icon);
    }

private:
    HRESULT show(const QIcon& icon)
    {
        const auto row = m_row.lock();
        if (!row)
            return E_FAIL;
        // The icon is stored in the row and not in the action, because each rebuild makes new
        // actions.
        row->icon = icon;
        m_menu->Rebuild();
        return S_OK;
    }

    ComPtr<HostMainMenu> m_menu;
    std::weak_ptr<HostMainMenu::Row> m_row;
};

QString defaultTitle(int32_t menuId)
{
    switch (menuId) {
    case kFileMenu: return QStringLiteral("&File");
    case kHelpMenu: return QStringLiteral("&Help");
    default: return QStringLiteral("Menu %1").arg(menuId);
    }
}

} // namespace

HostMainMenu::HostMainMenu(QMenuBar* bar, std::vector<QAction*> fileActions)
    : m_bar(bar), m_fileActions(std::move(fileActions))
{
    // Shows the host's own File actions before any tool has added a row.
    Rebuild();
}

QIcon HostMainMenu::Image(int number)
{
    static constexpr QStyle::StandardPixmap kImages[] = {
        QStyle::SP_FileIcon,           QStyle::SP_DirOpenIcon,        QStyle::SP_DialogSaveButton,
        QStyle::SP_DialogHelpButton,   QStyle::SP_MessageBoxInformation, QStyle::SP_FileDialogContentsView,
        QStyle::SP_FileDialogDetailedView, QStyle::SP_BrowserReload,  QStyle::SP_TrashIcon,
    };
    // Numbers count from 1 to 9, so 1 is the file icon and 9 the trash icon. Others give a null
    // icon, which SetImage turns into E_INVALIDARG; without an application there is no style to
    // ask.
    if (number < 1 || number > static_cast<int>(std::size(kImages)) || !qApp)
        return {};
    return QApplication::style()->standardIcon(kImages[number - 1]);
}

HRESULT HostMainMenu::AddMenuItem(int32_t menuId, int32_t position, int32_t subPosition, const char16_t* text,
                                  int32_t commandId, IUnknown* target, IJQMenuItem** item, int32_t* cookie)
{
    if (item)
        *item = nullptr;
    if (!text || menuId <= 0 || position < 0 || subPosition < 0)
        return E_INVALIDARG;
    if (menuId == kHelpMenu && commandId == kControllerHelpCommand)
        return E_NOTIMPL;
    // The target is stored by its IUnknown, the one pointer COM keeps the same for an object, so
    // that RemoveMenuItems finds the rows whichever interface it is called with.
    ComPtr<IUnknown> identity;
    if (target)
        target->QueryInterface(IID_IUnknown, identity.PutVoid());
    auto row = std::make_shared<Row>(
        Row{menuId, position, subPosition, QString::fromStdU16String(text), commandId, identity, {}});
    m_rows.push_back(row);
    if (cookie)
        *cookie = ++m_lastCookie;
    if (item) {
        *item = new HostMenuItem(this, row);
    }
    Rebuild();
    return S_OK;
}

HRESULT HostMainMenu::RemoveMenuItems(IUnknown* target)
{
    ComPtr<IUnknown> identity;
    if (!target || FAILED(target->QueryInterface(IID_IUnknown, identity.PutVoid())))
        return E_INVALIDARG;
    // Removes every row of the target at once; S_FALSE tells that it had none.
    const auto removed = std::erase_if(m_rows, [&](const auto& row) { return row->target.Get() == identity.Get(); });
    Rebuild();
    return removed ? S_OK : S_FALSE;
}

HRESULT HostMainMenu::BeginUpdate()
{
    // Updates nest: after two calls the first EndUpdate brings the count from 2 to 1 and draws
    // nothing, the second reaches 0 and rebuilds.
    ++m_updates;
    return S_OK;
}

HRESULT HostMainMenu::EndUpdate()
{
    if (m_updates == 0)
        return E_UNEXPECTED;
    --m_updates;
    Rebuild();
    return S_OK;
}

void HostMainMenu::Rebuild()
{
    if (m_updates > 0)
        return;
    m_bar->clear();
    // A menu's command may take rows away while its menu is still open.
    for (QMenu* menu : m_menus)
        menu->deleteLater();
    m_menus.clear();
    // The File menu is entered even without rows, so that the host's own actions have a place. The
    // map also puts the menus in ascending order of their ids.
    std::map<int32_t, bool> menuIds{{kFileMenu, true}};
    for (const auto& row : m_rows)
        menuIds[row->menuId] = true;
    for (const auto& [menuId, unused] : menuIds) {
        QMenu* menu = topLevelMenu(menuId);
        fill(menu, menuId);
        if (menuId == kFileMenu && !m_fileActions.empty()) {
            if (!menu->isEmpty())
                menu->addSeparator();
            for (QAction* action : m_fileActions)
                menu->addAction(action);
        }
        if (menu->isEmpty())
            continue;
        m_bar->addMenu(menu);
        m_menus.push_back(menu);
    }
}

QMenu* HostMainMenu::topLevelMenu(int32_t menuId)
{
    QString title = defaultTitle(menuId);
    // If several rows at position 0 carry a text, the last one added gives the title.
    for (const auto& row : m_rows)
        if (row->menuId == menuId && row->position == 0 && !row->text.isEmpty())
            title = row->text;
    return new QMenu(title, m_bar);
}

void HostMainMenu::fill(QMenu* menu, int32_t menuId)
{
    std::vector<std::shared_ptr<Row>> rows;
    for (const auto& row : m_rows)
        if (row->menuId == menuId && row->position > 0)
            rows.push_back(row);
    // Sorting puts a row with sub-position 0 ahead of the items of its submenu, so the submenu
    // exists when they arrive. Rows with equal places stay in the order they were added.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::pair(a->position, a->subPosition) < std::pair(b->position, b->subPosition);
    });
    std::map<int32_t, QMenu*> submenus;
    for (const auto& row : rows) {
        if (row->subPosition == 0) {
            // A row opens a submenu only if it has a text and others share its position: with
            // (2,0), (2,1) and (3,0), the first becomes a submenu holding the second, and the
            // third a plain entry. The command of a row that opens a submenu is not connected.
            const bool hasItems = std::any_of(rows.begin(), rows.end(), [&](const auto& other) {
                return other->position == row->position && other->subPosition > 0;
            });
            if (hasItems && !row->text.isEmpty()) {
                submenus[row->position] = menu->addMenu(row->icon, row->text);
                continue;
            }
            addRow(menu, row);
            continue;
        }
        // Rows whose submenu no row names sit in the menu itself.
        const auto submenu = submenus.find(row->position);
        addRow(submenu != submenus.end() ? submenu->second : menu, row);
    }
}

QAction* HostMainMenu::addRow(QMenu* menu, const std::shared_ptr<Row>& row)
{
    // A row without text is a separator, and its command id goes unused.
    if (row->text.isEmpty())
        return menu->addSeparator();
    QAction* action = menu->addAction(row->icon, row->text);
    // The action may outlive the row for a moment (its menu is deleted later): it holds no
    // reference on the target.
    std::weak_ptr<const Row> weak = row;
    // The locked pointer keeps the row and its target alive during DoCommand, even if the command
    // removes that row. With the row already gone, or a target that takes no commands, the click
    // does nothing.
    QObject::connect(action, &QAction::triggered, action, [weak] {
        const auto shown = weak.lock();
        ComPtr<IJQCommandTarget> commands;
        if (shown && shown->target && SUCCEEDED(shown->target.As(IID_IJQCommandTarget, commands)))
            commands->DoCommand(shown->commandId);
    });
    return action;
}

} // namespace td::host
