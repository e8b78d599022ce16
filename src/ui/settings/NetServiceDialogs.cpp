/*
 * Provides the common base of the network service dialogs, four concrete dialogs built on it, and
 * the registration that lets them be opened by class name. A factory turns its argument into a
 * service type, looks up the project's service and hands it to the dialog, whose base clones it.
 * Each DescribeItem ties fields of that clone to member variables and controls, and the base
 * validates the clone and copies it back. A derived dialog therefore has to lay out its controls,
 * describe its items and, if it has signals, override the two signal hooks.
 */
#include "ui/settings/NetServiceDialogs.h"

#include "core/Validation.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "setup/DSetupNetAccount.h"
#include "setup/DSetupNetAccounts.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/NumberRange.h"
#include "ui/settings/CDiaSetupNetServiceJDTPClient.h"
#include "ui/settings/CDiaSetupNetServiceJDTPServer.h"
#include "ui/settings/CDiaSetupNetServiceSMTPClient.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <vector>

namespace td {

CDiaSetupNetService::CDiaSetupNetService(DSetupNetService& service, const char* title, QWidget* parent)
    : CDiaGeneral(parent), m_service(service), m_layout(new QVBoxLayout(this))
{
    setWindowTitle(title);
    // The clone is made through the service itself, so that it has the service's own class
    // although this constructor sees just the base. Copy<Service>() casts without a check and
    // depends on that.
    std::unique_ptr<DBase> copy = service.CreateNew();
    m_copy.reset(static_cast<DSetupNetService*>(copy.release()));
    m_copy->CopyFrom(service);
}

// Runs the signal checks first and stores the signals into the copy before the model's rules look
// at it, so that CheckAll judges what is on the screen. The refused field comes back through
// failing. Without a converter the signal checks alone decide.
bool CDiaSetupNetService::Validate()
{
    return ValidateItems([this](DDataField*& failing) {
        if (!ValidateSignals())
            return false;
        StoreSignals();
        TOSetupNetService* rules = DSetupNetService::Converter();
        if (!rules)
            return true;
        const bool enabled = m_copy->enabled.GetValue();
        // Switched on for the duration of the check and put back whether or not it passed;
        // otherwise storing the copy would enable a service the user had left disabled.
        m_copy->enabled.SetValue(true);
        const bool passed = CheckValidationCode(rules->CheckAll(*m_copy, &failing));
        m_copy->enabled.SetValue(enabled);
        return passed;
    });
}

// Brings the bound items and the signals into the copy again before it overwrites the project's
// service. The service is marked modified even when no value differs.
void CDiaSetupNetService::StoreToProject()
{
    StoreChangedItems();
    StoreSignals();
    m_service.CopyFrom(*m_copy);
    m_service.SetModified(true);
}

// Always returns true, so a DescribeItem can return its result directly for the port item. A null
// label is accepted and leaves the edit without a dependent control.
bool CDiaSetupNetService::BindPort(FieldBinding& record, QLineEdit* edit, QWidget* label)
{
    record.BindFieldKind3(m_copy->port);
    record.BindVariable(m_port);
    record.SetControl(edit);
    if (label)
        record.AddDependentControl(label);
    return true;
}

void CDiaSetupNetService::AddRow(QGridLayout* grid, QWidget* label, QWidget* control)
{
    // Taken once, before anything is added: adding the label makes the grid grow, and a second
    // call for the control would put it one row lower.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
}

// The validator belongs to the edit and is destroyed with it. The pattern also accepts an empty
// text and sets no upper limit: "80" can be typed, "8a" cannot, and "99999" is left for the later
// checks.
QLineEdit* DigitsOnly(QLineEdit* edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    return edit;
}

CDiaSetupNetServiceWWWServer::CDiaSetupNetServiceWWWServer(DSetupNetServiceWWWServer& service, QWidget* parent)
    : CDiaSetupNetService(service, "Setup WWW server service", parent),
      m_accounts(GetSetupNetAccounts()),
      m_portEdit(DigitsOnly(SettingsItem(new QLineEdit, 1361))),
      m_accountBox(SettingsItem(new QComboBox, 1360))
{
    auto* grid = new QGridLayout;
    AddRow(grid, new QLabel("&Port number:"), m_portEdit);
    AddRow(grid, new QLabel("&Account name:"), m_accountBox);
    m_accountBox->setToolTip("The account whose user may use the WWW server; the empty entry for none");
    m_layout->addLayout(grid);
    AddOkCancel(this, m_layout);
}

bool CDiaSetupNetServiceWWWServer::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    switch (n) {
    // The port has no label to enable along with it, hence the null pointer.
    case 0: return BindPort(record, m_portEdit, nullptr);
    case 1:
        record.BindFieldKind6(Copy<DSetupNetServiceWWWServer>().userName);
        record.BindVariable(m_userName);
        record.SetControl(m_accountBox);
        return true;
    default: return false;
    }
}

// Fills the account list and then selects the user name held in the copy; the selection has to
// come last because it looks for an entry that must already be there. Without an account list the
// box offers the empty entry alone.
void CDiaSetupNetServiceWWWServer::OnInitItems()
{
    m_accountBox->clear();
    m_accountBox->addItem(QString());
    std::vector<DBase*> accounts;
    if (m_accounts)
        m_accounts->CollectChildren(accounts);
    for (DBase* child : accounts) {
        // Children of another class are passed over. User names are stored in the OEM code page,
        // so they go through ANSI before they become Qt text; without the first step, characters
        // outside ASCII could show wrongly.
        if (auto* account = dynamic_cast<DSetupNetAccount*>(child))
            m_accountBox->addItem(FromAnsi(OemToAnsi(account->username.Get())));
    }
    SelectFieldTextInCombo(Copy<DSetupNetServiceWWWServer>().userName, *m_accountBox);
}

CDiaSetupNetServiceFTPServer::CDiaSetupNetServiceFTPServer(DSetupNetServiceFTPServer& service, QWidget* parent)
    : CDiaSetupNetService(service, "Setup FTP server service", parent),
      m_portEdit(DigitsOnly(SettingsItem(new QLineEdit, 1363))),
      m_dataPortEdit(DigitsOnly(SettingsItem(new QLineEdit, 1362))),
      m_preLoginEdit(SettingsItem(new QLineEdit, 1364)),
      m_postLoginEdit(SettingsItem(new QLineEdit, 1365)),
      m_requestLoginBox(SettingsItem(new QCheckBox("&Request Login"), 1355)),
      m_timeOutEdit(DigitsOnly(SettingsItem(new QLineEdit, 1367)))
{
    m_preLoginEdit->setMaxLength(kTextLimit);
    m_postLoginEdit->setMaxLength(kTextLimit);
    auto* grid = new QGridLayout;
    AddRow(grid, new QLabel("&Control Port number:"), m_portEdit);
    AddRow(grid, new QLabel("&Data Port number:"), m_dataPortEdit);
    AddRow(grid, new QLabel("&Pre Login Text:"), m_preLoginEdit);
    AddRow(grid, new QLabel("P&ost Login Text:"), m_postLoginEdit);
    // The check box carries its own caption, so it goes straight into the control column. Taking
    // rowCount() here keeps it below the rows added so far, and the timeout row follows beneath
    // it.
    grid->addWidget(m_requestLoginBox, grid->rowCount(), 1);
    AddRow(grid, new QLabel("Connection &Timeout (min):"), m_timeOutEdit);
    m_layout->addLayout(grid);
    AddOkCancel(this, m_layout);
}

bool CDiaSetupNetServiceFTPServer::DoDataExchange(bool save)
{
    // Loading passes without a check. On saving, the post-login text is not examined once the
    // pre-login text has been refused, so the user deals with one edit at a time.
    return !save || (CheckTextLength(m_preLoginEdit, m_preLoginEdit->text(), kTextLimit) &&
                     CheckTextLength(m_postLoginEdit, m_postLoginEdit->text(), kTextLimit));
}

// The kind of binding and the type of the variable go together: kind 3 takes the unsigned port
// numbers, kind 6 the texts, kind 4 the check box as an integer and kind 2 the signed timeout. A
// new item needs a matching pair and the next free number.
bool CDiaSetupNetServiceFTPServer::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    auto& copy = Copy<DSetupNetServiceFTPServer>();
    switch (n) {
    case 0: return BindPort(record, m_portEdit, nullptr);
    case 1:
        record.BindFieldKind3(copy.dataPort);
        record.BindVariable(m_dataPort);
        record.SetControl(m_dataPortEdit);
        return true;
    case 2:
        record.BindFieldKind6(copy.preLoginText);
        record.BindVariable(m_preLogin);
        record.SetControl(m_preLoginEdit);
        return true;
    case 3:
        record.BindFieldKind6(copy.postLoginText);
        record.BindVariable(m_postLogin);
        record.SetControl(m_postLoginEdit);
        return true;
    case 4:
        record.BindFieldKind4(copy.requestLogin);
        record.BindVariable(m_requestLogin);
        record.SetControl(m_requestLoginBox);
        return true;
    case 5:
        record.BindFieldKind2(copy.connectionTimeOut);
        record.BindVariable(m_timeOut);
        record.SetControl(m_timeOutEdit);
        return true;
    default: return false;
    }
}

// Adds to the port a check box for authentication, bound as an integer like the other check boxes
// here.
CDiaSetupNetServiceTermCtrl::CDiaSetupNetServiceTermCtrl(DSetupNetServiceTermCtrl& service, QWidget* parent)
    : CDiaSetupNetService(service, "Setup Terminal Controller service", parent),
      m_portEdit(DigitsOnly(SettingsItem(new QLineEdit, 1114))),
      m_authenticationBox(SettingsItem(new QCheckBox("Request authentication"), 1072))
{
    auto* grid = new QGridLayout;
    AddRow(grid, new QLabel("&Port number:"), m_portEdit);
    grid->addWidget(m_authenticationBox, grid->rowCount(), 1);
    m_layout->addLayout(grid);
    AddOkCancel(this, m_layout);
}

bool CDiaSetupNetServiceTermCtrl::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    switch (n) {
    case 0: return BindPort(record, m_portEdit, nullptr);
    case 1:
        record.BindFieldKind4(Copy<DSetupNetServiceTermCtrl>().requestAuthentication);
        record.BindVariable(m_authentication);
        record.SetControl(m_authenticationBox);
        return true;
    default: return false;
    }
}

// Takes the base class, so one dialog can serve several service types; it touches nothing but the
// port, which the base class holds.
CDiaSetupNetServiceGeneral::CDiaSetupNetServiceGeneral(DSetupNetService& service, QWidget* parent)
    : CDiaSetupNetService(service, "Setup Service", parent), m_portEdit(DigitsOnly(SettingsItem(new QLineEdit, 1114)))
{
    auto* grid = new QGridLayout;
    AddRow(grid, new QLabel("&Port number:"), m_portEdit);
    m_layout->addLayout(grid);
    AddOkCancel(this, m_layout);
}

bool CDiaSetupNetServiceGeneral::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    // For a number other than 0 the binding is skipped, and the record stays cleared except for
    // its dialog.
    return n == 0 && BindPort(record, m_portEdit, nullptr);
}

namespace {

// The types without a dialog of their own.
bool isGeneralService(int32_t type)
{
    // The general dialog needs this list because its Service is the base class, to which the cast
    // in the factory succeeds for any service. Without it an FTP server service could be opened
    // with its port alone.
    return type == DSetupNetService::kAppTransfer || type == DSetupNetService::kDHCPServer ||
           type == DSetupNetService::kSMTPServer || type == DSetupNetService::kPOP3Client;
}

// The factory of the dialog: the project's service of the type the argument names, when
// it is of the class the dialog edits.
template <class Dialog, class Service>
void registerServiceDialog(const char* className, bool (*serves)(int32_t) = nullptr)
{
    // The lambda runs when a dialog is asked for, not at registration, so it finds the services
    // the project has at that moment. It keeps just the filter pointer; a null filter means that
    // the class test alone decides.
    RegisterDialog(className, [serves](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
        // An argument that is not a plain number, such as "abc", yields no type and therefore no
        // dialog.
        const std::optional<int32_t> type = ParseInt32Strict(argument);
        if (type && serves && !serves(*type))
            return nullptr;
        DSetupNetServices* services = GetSetupNetServices();
        // A service of the type may exist and still be of another class; the cast then gives null,
        // so the dialog's unchecked casts of its copy never meet the wrong class.
        auto* service = type && services ? dynamic_cast<Service*>(services->FindService(*type)) : nullptr;
        if (!service)
            return nullptr;
        // The dialog holds a reference to the project's service and writes through it on storing,
        // so the service must outlive the dialog.
        return std::make_unique<Dialog>(*service, parent);
    });
}

} // namespace

// Has to run before a service dialog is requested by name. Each line pairs a dialog with the
// service class it edits; a new dialog needs its own line, and a service type without one belongs
// in isGeneralService.
void RegisterNetServiceDialogs()
{
    registerServiceDialog<CDiaSetupNetServiceJDTPServer, DSetupNetServiceJDTPServer>("CDiaSetupNetServiceJDTPServer");
    registerServiceDialog<CDiaSetupNetServiceJDTPClient, DSetupNetServiceJDTPClient>("CDiaSetupNetServiceJDTPClient");
    registerServiceDialog<CDiaSetupNetServiceTermCtrl, DSetupNetServiceTermCtrl>("CDiaSetupNetServiceTermCtrl");
    registerServiceDialog<CDiaSetupNetServiceFTPServer, DSetupNetServiceFTPServer>("CDiaSetupNetServiceFTPServer");
    registerServiceDialog<CDiaSetupNetServiceSMTPClient, DSetupNetServiceSMTPClient>("CDiaSetupNetServiceSMTPClient");
    registerServiceDialog<CDiaSetupNetServiceWWWServer, DSetupNetServiceWWWServer>("CDiaSetupNetServiceWWWServer");
    registerServiceDialog<CDiaSetupNetServiceGeneral, DSetupNetService>("CDiaSetupNetServiceGeneral", &isGeneralService);
}

} // namespace td
