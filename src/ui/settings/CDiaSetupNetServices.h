#pragma once
// "Setup Net Services": the terminal's network services, each switched on or off by its
// check mark, and the detail dialog of the selected one. The dialog works on the project's
// own services: the check marks are stored on "Exit" and before a detail dialog opens,
// so that the detail dialog sees them; the detail dialog's own OK or Cancel is its own.

#include "ui/dialogs/CDiaGeneral.h"

class QListWidget;
class QPushButton;

namespace td {

class CDiaSetupNetServices : public CDiaGeneral {
    Q_OBJECT
public:
    static constexpr int32_t kTransparentMode = 124;

    explicit CDiaSetupNetServices(QWidget* parent = nullptr);

    // One row per service of the project, sorted by name; the item data is the type id.
    void OnInitItems() override;
    // The check marks into the services; switching transparent mode off while it runs on
    // a TCP/IP connection's port sets its port to "None".
    bool ValidateAndStore() override;
    // Stores the check marks, then runs the selected service's detail dialog.
    void EditService();

private:
    QListWidget* m_list;
    QPushButton* m_edit;
};

} // namespace td
