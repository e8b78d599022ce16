/*
 * Edits an SMTP client service: port, three texts and a connection bound as dialog items, and a
 * recipient list run by the slot base class. The base class decides when the list changes and
 * calls UsedSlots, AddSlot and SetSlot, which turn its requests into calls on the working copy's
 * address fields. OnInitItems sets up the bound items before it fills the connection box and the
 * list. DoDataExchange holds back a save while one of the four edits is too long.
 */
#include "ui/settings/CDiaSetupNetServiceSMTPClient.h"

#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/NumberRange.h"
#include "ui/settings/SettingsControls.h"
#include "widgets/CJQListCtrl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace td {

namespace {

// In the order of Texts: list id, edit id, column title and width, the message for a failed
// append, and the question before a delete.
constexpr CDiaSetupNetServiceSlots::Texts kAddressList = {
    1358, 1365, "Email Addresses", 190, "Maximum number of predefined  addresses are 16.",
    "Selected address will be deleted. Proceed?"};

} // namespace

CDiaSetupNetServiceSMTPClient::CDiaSetupNetServiceSMTPClient(DSetupNetServiceSMTPClient& service, QWidget* parent)
    : CDiaSetupNetServiceSlots(service, "Setup SMTP Client service", kAddressList, parent),
      m_portEdit(DigitsOnly(SettingsItem(new QLineEdit, 1353))),
      m_serverEdit(SettingsItem(new QLineEdit, 1355)),
      m_domainEdit(SettingsItem(new QLineEdit, 1357)),
      m_addressEdit(SettingsItem(new QLineEdit, 1356)),
      m_connectionBox(SettingsItem(new QComboBox, 1359))
{
    m_edit->setMaxLength(kTextLimit);
    auto* grid = new QGridLayout;
    AddRow(grid, SettingsItem(new QLabel("Server &port:"), 1316), m_portEdit);
    AddRow(grid, SettingsItem(new QLabel("Mail &Server:"), 1368), m_serverEdit);
    AddRow(grid, SettingsItem(new QLabel("My &Domain Name:"), 1369), m_domainEdit);
    AddRow(grid, SettingsItem(new QLabel("My &Email Address:"), 1370), m_addressEdit);
    AddRow(grid, SettingsItem(new QLabel("Send via &Connection:"), 1371), m_connectionBox);
    m_layout->addLayout(grid);
    auto* recipients = new QGridLayout;
    // The list spans four rows but the buttons take only the first three, which leaves the fourth
    // free below them. The entry line follows in row 4 across both columns.
    recipients->addWidget(m_list, 0, 0, 4, 1);
    recipients->addWidget(m_update, 0, 1);
    recipients->addWidget(m_append, 1, 1);
    recipients->addWidget(m_delete, 2, 1);
    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel("Email &Address:"));
    entry->addWidget(m_edit);
    recipients->addLayout(entry, 4, 0, 1, 2);
    m_layout->addLayout(recipients);
    AddOkCancel(this, m_layout);
    // 190 + 60 gives a minimum width of 250: room for the 38 wide index column and the 190 wide
    // address column, with 22 to spare.
    m_list->setMinimumSize(kAddressList.columnWidth + 60, 160);
}

bool CDiaSetupNetServiceSMTPClient::bindText(FieldBinding& record, DString& field, std::string& variable,
                                             QLineEdit* edit, int32_t labelId)
{
    record.BindFieldKind6(field);
    record.BindVariable(variable);
    record.SetControl(edit);
    record.SetTextLimit(kTextLimit);
    record.AddDependentControl(FindDialogItem(this, labelId));
    return true;
}

bool CDiaSetupNetServiceSMTPClient::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    switch (n) {
    case 0: return BindPort(record, m_portEdit, FindDialogItem(this, 1316));
    case 1: return bindText(record, copy().mailServer, m_mailServer, m_serverEdit, 1368);
    case 2: return bindText(record, copy().myDomainName, m_domain, m_domainEdit, 1369);
    case 3: return bindText(record, copy().myEmailAddress, m_address, m_addressEdit, 1370);
    case 4:
        record.BindFieldKind1(copy().connection);
        record.BindVariable(m_connection);
        record.SetControl(m_connectionBox);
        record.AddDependentControl(FindDialogItem(this, 1371));
        return true;
    default: return false;
    }
}

bool CDiaSetupNetServiceSMTPClient::DoDataExchange(bool save)
{
    // Lengths matter only on the way from the controls to the copy, so loading passes unchecked.
    if (!save)
        return true;
    // The first text that is too long ends the check. The list's own edit is included although it
    // is not a bound item.
    for (QLineEdit* edit : {m_serverEdit, m_domainEdit, m_addressEdit, m_edit}) {
        if (!CheckTextLength(edit, edit->text(), kTextLimit))
            return false;
    }
    return true;
}

void CDiaSetupNetServiceSMTPClient::OnInitItems()
{
    SetupItemControls();
    InsertColumns();
    // Emptied first, so that a repeated initialisation does not double the choices.
    m_connectionBox->clear();
    FillComboAndSelect(copy().connection, *m_connectionBox);
    FillList();
}

std::vector<std::pair<int32_t, std::string>> CDiaSetupNetServiceSMTPClient::UsedSlots()
{
    std::vector<std::pair<int32_t, std::string>> used;
    DSetupNetServiceSMTPClient::EmailAddressField* field = nullptr;
    int32_t number = 0;
    // The number comes from the copy and is not counted here, so gaps between used slots survive
    // into the list.
    for (bool more = copy().FirstEmailAddress(field, number); more; more = copy().NextEmailAddress(field, number))
        used.emplace_back(number, field->GetText());
    return used;
}

bool CDiaSetupNetServiceSMTPClient::AddSlot(const std::string& text)
{
    // A false result makes OnAppend show the "full" text of kAddressList.
    return copy().AddEmailAddress(text);
}

void CDiaSetupNetServiceSMTPClient::SetSlot(int32_t number, const std::string& text)
{
    DSetupNetServiceSMTPClient::EmailAddressField* field = nullptr;
    // A number without a field leaves the copy unchanged. An empty text is valid here: it is how
    // the base class empties a slot.
    if (copy().GetEmailAddressField(number, field))
        field->SetText(text);
}

} // namespace td
