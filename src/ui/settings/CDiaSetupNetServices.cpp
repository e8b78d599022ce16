/*
 * Shows the project's services as rows of a sorted list and ties each row to its service by the
 * type id in the item data, since a row number says nothing once the list is sorted. A check mark
 * lives only in its row until ValidateAndStore compares it with the service's flag and writes the
 * difference. EditService stores the marks the same way and then has the main frame run a dialog
 * chosen by class name from the type id. OnInitItems has to fill the list before either of them
 * finds anything to work on.
 */
#include "ui/settings/CDiaSetupNetServices.h"

#include "core/TypeRegistry.h"
#include "platform/CodePage.h"
#include "setup/DPortSel.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace td {

namespace {

constexpr int kTypeRole = Qt::UserRole;
// Both ends belong to the range for which EditService opens a dialog. An id inside it needs no
// case in detailDialog, because the default covers it.
constexpr int32_t kFirstService = 119;
constexpr int32_t kLastService = 129;

// The detail dialog of a service type, by class name.
const char* detailDialog(int32_t type)
{
    // Types 119, 120, 126 and 128 have no case and share the general dialog; the type number that
    // EditService passes as the argument tells them apart.
    switch (type) {
    case 121:
        return "CDiaSetupNetServiceJDTPServer";
    case 122:
        return "CDiaSetupNetServiceJDTPClient";
    case 123:
        return "CDiaSetupNetServiceTermCtrl";
    case CDiaSetupNetServices::kTransparentMode:
        return "CDiaSetupNetServiceTranspMode";
    case 125:
        return "CDiaSetupNetServiceFTPServer";
    case 127:
        return "CDiaSetupNetServiceSMTPClient";
    case 129:
        return "CDiaSetupNetServiceWWWServer";
    default:
        return "CDiaSetupNetServiceGeneral";
    }
}

} // namespace

CDiaSetupNetServices::CDiaSetupNetServices(QWidget* parent)
    : CDiaGeneral(parent), m_list(SettingsItem(new QListWidget, 984)), m_edit(SettingsItem(new QPushButton("&Edit..."), 1072))
{
    setWindowTitle("Setup Net Services");
    m_list->setSortingEnabled(true);
    m_list->setToolTip("Check a service to run it on the terminal");
    m_edit->setIcon(QIcon::fromTheme("document-properties"));
    m_edit->setToolTip("The settings of the selected service");
    // Qt makes push buttons in a dialog auto-default, so Edit would take over Enter while it has
    // the focus. With this off, Enter stays with the default button, Exit.
    m_edit->setAutoDefault(false);
    auto* exit = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "E&xit");
    SettingsItem(exit, 1);
    exit->setToolTip("Stores the check marks and closes the dialog");
    exit->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Available network services"));
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_edit, QDialogButtonBox::ActionRole);
    buttons->addButton(exit, QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    resize(300, 320);
    connect(exit, &QPushButton::clicked, this, &CDiaSetupNetServices::accept);
    connect(m_edit, &QPushButton::clicked, this, &CDiaSetupNetServices::EditService);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CDiaSetupNetServices::EditService);
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { m_edit->setEnabled(!m_list->selectedItems().isEmpty()); });
}

void CDiaSetupNetServices::OnInitItems()
{
    // Emptied first so that a second call rebuilds the rows instead of doubling them. A project
    // without a services object leaves the list empty.
    m_list->clear();
    if (DSetupNetServices* services = GetSetupNetServices()) {
        DContainer::Position position{};
        for (DBase* child = services->GetFirst(position); child; child = services->GetNext(position)) {
            // A child that is no service, or whose type has no display name, gets no row, and so
            // ValidateAndStore leaves its flag alone.
            auto* service = dynamic_cast<DSetupNetService*>(child);
            std::string name;
            if (!service || !TypeDisplayNameFromId(service->GetTypeId(), name))
                continue;
            auto* row = new QListWidgetItem(FromAnsi(OemToAnsi(name)));
            row->setData(kTypeRole, service->GetTypeId());
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(service->enabled.GetValue() ? Qt::Checked : Qt::Unchecked);
            m_list->addItem(row);
        }
    }
    // Filling the list selects nothing and need not signal a selection change, so the button's
    // first state is set by hand.
    m_edit->setEnabled(!m_list->selectedItems().isEmpty());
}

// Looks up each row's service again by type id and skips those whose flag already agrees, so
// storing twice, as with Edit followed by Exit, marks nothing as modified the second time.
bool CDiaSetupNetServices::ValidateAndStore()
{
    DSetupNetServices* services = GetSetupNetServices();
    for (int n = 0; services && n < m_list->count(); ++n) {
        const QListWidgetItem* row = m_list->item(n);
        const int32_t type = row->data(kTypeRole).toInt();
        DSetupNetService* service = services->FindService(type);
        const bool checked = row->checkState() == Qt::Checked;
        if (!service || checked == service->enabled.GetValue())
            continue;
        service->SetModified(true);
        service->enabled.SetValue(checked);
        DPortSel* ports = GetSetupPortSel();
        // Only the change from checked to unchecked gets here. If transpModePort and
        // tcpipConn2Port name the same port, unchecking type 124 puts transpModePort on PortNone;
        // a port used by neither connection is kept. Checking the service again does not bring the
        // former port back.
        if (type == kTransparentMode && !checked && ports &&
            (ports->transpModePort.GetPort() == ports->tcpipConn1Port.GetPort() ||
             ports->transpModePort.GetPort() == ports->tcpipConn2Port.GetPort()))
            ports->transpModePort.SetPortValue(DPortSel::PortNone);
    }
    return CDiaGeneral::ValidateAndStore();
}

void CDiaSetupNetServices::EditService()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    const int32_t type = selected.isEmpty() ? 0 : selected.front()->data(kTypeRole).toInt();
    // Comes before the tests below, so the check marks reach the project even when no dialog opens
    // afterwards.
    ValidateAndStore();
    CMainFrame* frame = GetMainFrame();
    if (selected.isEmpty() || !GetSetupNetServices() || !frame || type < kFirstService || type > kLastService)
        return;
    // Transparent mode's dialog takes whether it shares a TCP/IP connection's port.
    const std::string argument = type == kTransparentMode ? "1" : std::to_string(type);
    // The argument is text in every case: type 121 runs CDiaSetupNetServiceJDTPServer with "121",
    // while type 124 runs CDiaSetupNetServiceTranspMode with "1".
    frame->runRegisteredDialog(detailDialog(type), argument);
}

} // namespace td
