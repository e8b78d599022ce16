#pragma once
// The host's main menu as the tools fill it: rows of (top-level menu number, position,
// sub-position) shown in the window's menu bar. Top-level menus are ordered by number;
// items by position and sub-position, rows of equal place in the order they came. A row at
// position 0 names its top-level menu, a row with a sub-position sits in the submenu that
// the row at its position (sub-position 0) names, and an empty text is a separator.
// Choosing an item runs the command of its target (IJQCommandTarget::DoCommand).

#include "IdeHost.h"

#include "ComRuntime.h"

#include <QIcon>
#include <QString>

#include <memory>
#include <vector>

class QMenu;
class QMenuBar;
class QAction;

namespace td::host {

class HostMainMenu final : public com::SingleInterfaceObject<IJQMainMenu, IID_IJQMainMenu> {
public:
    // The menu bar stays the window's; actions are added to the File menu after the tools'
    // rows (the host's own Exit).
    HostMainMenu(QMenuBar* bar, std::vector<QAction*> fileActions);
    // Rows leading to parts of the designer the host does not have are refused.

    // The pictures of the host's image list, by number (1 upwards); null for others.
    static QIcon Image(int number);

    HRESULT AddMenuItem(int32_t menuId, int32_t position, int32_t subPosition, const char16_t* text, int32_t commandId,
                        IUnknown* target, IJQMenuItem** item, int32_t* cookie) override;
    HRESULT RemoveMenuItems(IUnknown* target) override;
    HRESULT BeginUpdate() override;
    HRESULT EndUpdate() override;

    struct Row {
        int32_t menuId;
        int32_t position;
        int32_t subPosition;
        QString text;
        int32_t commandId;
        ComPtr<IUnknown> target;
        QIcon icon;
    };
    // Shows the rows again (after a picture changed); waits for the end of an update.
    void Rebuild();

private:
    QMenu* topLevelMenu(int32_t menuId);
    void fill(QMenu* menu, int32_t menuId);
    QAction* addRow(QMenu* menu, const std::shared_ptr<Row>& row);

    QMenuBar* m_bar;
    std::vector<QAction*> m_fileActions;
    std::vector<std::shared_ptr<Row>> m_rows;
    std::vector<QMenu*> m_menus;
    int m_updates = 0;
    int32_t m_lastCookie = 0;
};

} // namespace td::host
