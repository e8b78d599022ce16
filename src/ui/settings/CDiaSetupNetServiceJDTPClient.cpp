/*
 * Sets up the JDTP client service: port, clock synchronisation, data and control registers, and
 * the list of servers. The slot base class runs the list and its buttons and calls back here
 * through UsedSlots, AddSlot, SetSlot and SlotEmptied to reach the servers in copy(). FillList
 * rebuilds the list and the two server boxes together, so that they offer the same numbers. The
 * default server is held in m_defaultStation, as it belongs to the project and not to the service.
 */
#include "ui/settings/CDiaSetupNetServiceJDTPClient.h"

#include "core/ProjectAccessors.h"
#include "project/DProject.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/settings/NetServiceDataRow.h"
#include "ui/settings/SettingsControls.h"
#include "widgets/CJQListCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace td {

namespace {

constexpr CDiaSetupNetServiceSlots::Texts kServerList = {
    984, 1125, "JDTP Server", 112, "Maximum number of JDTP server connections are 16.",
    "Selected JDTP server connection will be deleted. Proceed?"};
// Laid out by the constructor and bound to the copy's control register in OnInitItems; both must
// use this same row.
constexpr SignalRow kClientControlRow = {"&Control block:", 1312, 1313, 1314, 1315, 0};

} // namespace

CDiaSetupNetServiceJDTPClient::CDiaSetupNetServiceJDTPClient(DSetupNetServiceJDTPClient& service, QWidget* parent)
    : CDiaSetupNetServiceSlots(service, "Setup JDTP Client service", kServerList, parent),
      m_portEdit(DigitsOnly(SettingsItem(new QLineEdit, 1124))),
      m_defaultBox(SettingsItem(new QComboBox, 1126)),
      m_clockSyncBox(SettingsItem(new QCheckBox("&Synchronize clock with server:"), 1324)),
      m_clockServerBox(SettingsItem(new QComboBox, 1127))
{
    // Read here because it is not one of the items in DescribeItem; StoreToProject writes it back.
    // The value 0 stands for no default server.
    if (DProject* project = GetCurrentProject())
        m_defaultStation = static_cast<int32_t>(project->defaultJdtpStation.GetValue());
    // The server number may be typed, so it need not be one of those in the list.
    MakeEditable(*m_clockServerBox);
    m_clockServerBox->setToolTip("The number of the server whose clock the terminal takes");
    m_defaultBox->setToolTip("The server that addresses without a station number refer to");

    auto* general = SettingsItem(new QGroupBox("General setup"), 1318);
    auto* grid = new QGridLayout(general);
    grid->addWidget(SettingsItem(new QLabel("JDTP Server port:"), 1316), 0, 0);
    grid->addWidget(m_portEdit, 0, 1);
    grid->addWidget(SettingsItem(new QLabel("Default JDTP Server:"), 1317), 1, 0);
    grid->addWidget(m_defaultBox, 1, 1);
    AddSignalRow(this, grid, 2, kNetServiceDataRow);
    AddSignalRow(this, grid, 3, kClientControlRow);
    grid->addWidget(m_clockSyncBox, 4, 0, 1, 2);
    grid->addWidget(m_clockServerBox, 4, 2, 1, 2);
    m_layout->addWidget(general);

    auto* servers = SettingsItem(new QGroupBox("JDTP Server connections"), 1319);
    auto* list = new QGridLayout(servers);
    list->addWidget(SettingsItem(new QLabel("JDTP Server Address"), 1320), 0, 0);
    list->addWidget(m_edit, 1, 0);
    list->addWidget(m_list, 2, 0, 4, 1);
    list->addWidget(m_update, 2, 1);
    list->addWidget(m_append, 3, 1);
    list->addWidget(m_delete, 4, 1);
    m_list->setMinimumSize(kServerList.columnWidth + 60, 160);
    m_layout->addWidget(servers);
    AddOkCancel(this, m_layout);

    connect(m_clockSyncBox, &QCheckBox::clicked, this, &CDiaSetupNetServiceJDTPClient::enableClockServer);
    // The activated signal comes only from the user's choice, so refilling the box in FillList
    // does not change m_defaultStation. The station number is kept as item data, since the
    // position in the box can differ from it.
    connect(m_defaultBox, &QComboBox::activated, this,
            [this](int index) { m_defaultStation = m_defaultBox->itemData(index).toInt(); });
}

bool CDiaSetupNetServiceJDTPClient::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    switch (n) {
    // The base class binds the port; the other two items belong to this service alone.
    case 0: return BindPort(record, m_portEdit, FindDialogItem(this, 1316));
    case 1:
        record.BindFieldKind4(copy().clockSync);
        record.BindVariable(m_clockSync);
        record.SetControl(m_clockSyncBox);
        return true;
    case 2:
        record.BindFieldKind3(copy().clockServer);
        record.BindVariable(m_clockServer);
        record.SetControl(m_clockServerBox);
        return true;
    default: return false;
    }
}

void CDiaSetupNetServiceJDTPClient::OnInitItems()
{
    // The controls are set up before FillList, which saves and restores the clock server text, and
    // before enableClockServer, which reads the check box.
    SetupItemControls();
    InsertColumns();
    FillList();
    enableClockServer();
    // Falls back to the number in the copy when neither the setup nor the refill has left a text
    // in the box.
    if (m_clockServerBox->currentText().isEmpty())
        m_clockServerBox->setEditText(QString::number(copy().clockServer.GetValue()));
    InitSignalRow(this, kNetServiceDataRow, m_dataEntry, copy().dataRegIO);
    InitSignalRow(this, kClientControlRow, m_controlEntry, copy().ctrlRegIO);
    CurrentChanged();
}

void CDiaSetupNetServiceJDTPClient::enableClockServer()
{
    m_clockServerBox->setEnabled(m_clockSyncBox->isChecked());
}

bool CDiaSetupNetServiceJDTPClient::ValidateSignals()
{
    // The control register is checked only once the data register has passed.
    return m_dataEntry.Validate() && m_controlEntry.Validate();
}

void CDiaSetupNetServiceJDTPClient::StoreSignals()
{
    m_dataEntry.UpdateData(true);
    m_controlEntry.UpdateData(true);
}

void CDiaSetupNetServiceJDTPClient::StoreToProject()
{
    // The base class stores first; the default station follows separately because it lives in the
    // project.
    CDiaSetupNetServiceSlots::StoreToProject();
    if (DProject* project = GetCurrentProject())
        project->defaultJdtpStation.SetValue(static_cast<uint32_t>(m_defaultStation));
}

std::vector<std::pair<int32_t, std::string>> CDiaSetupNetServiceJDTPClient::UsedSlots()
{
    std::vector<std::pair<int32_t, std::string>> used;
    DSetupNetServiceJDTPClient::JDTPServer* field = nullptr;
    int32_t number = 0;
    // FirstServer and NextServer move field and number on through their reference arguments and
    // return false at the end, so an empty set gives an empty list.
    for (bool more = copy().FirstServer(field, number); more; more = copy().NextServer(field, number))
        used.emplace_back(number, field->Get());
    return used;
}

bool CDiaSetupNetServiceJDTPClient::AddSlot(const std::string& text)
{
    return copy().AddServer(text);
}

void CDiaSetupNetServiceJDTPClient::SetSlot(int32_t number, const std::string& text)
{
    DSetupNetServiceJDTPClient::JDTPServer* field = nullptr;
    // A number for which the copy has no address field is ignored.
    if (copy().GetServerAddressField(number, field))
        field->SetText(text);
}

void CDiaSetupNetServiceJDTPClient::SlotEmptied(int32_t number)
{
    // Keeps the default from pointing at a removed server: if 3 is the default and slot 3 is
    // emptied, it becomes 0, shown as "None".
    if (number == m_defaultStation)
        m_defaultStation = 0;
}

void CDiaSetupNetServiceJDTPClient::FillList()
{
    CDiaSetupNetServiceSlots::FillList();
    m_defaultBox->clear();
    // Clearing the editable box also loses its text, so a typed number is saved here and put back
    // after the refill.
    const QString clockServer = m_clockServerBox->currentText();
    m_clockServerBox->clear();
    m_defaultBox->addItem("None", 0);
    for (const auto& [number, text] : UsedSlots()) {
        m_defaultBox->addItem(QString::number(number), number);
        m_clockServerBox->addItem(QString::number(number));
    }
    m_clockServerBox->setEditText(clockServer);
    // "None" is selected first and stays if the station is not found. With servers 1 and 3 and
    // default 3, the items carry 0, 1 and 3, and findData gives index 2.
    m_defaultBox->setCurrentIndex(0);
    if (const int index = m_defaultBox->findData(m_defaultStation); index >= 0)
        m_defaultBox->setCurrentIndex(index);
}

void CDiaSetupNetServiceJDTPClient::CurrentChanged()
{
    // Update and delete need a current slot, and 0 means there is none.
    m_update->setEnabled(m_current != 0);
    m_delete->setEnabled(m_current != 0);
}

} // namespace td
