/*
 * Asks for the host address, ports and login of a TCP/IP transfer. The first showing fills the
 * edits from the project and takes a missing address or port from its network setup. OK tidies and
 * checks the entries, asks about an address change and missing rights, and only then writes to the
 * project and hands the password to the caller. The setup helpers take no project, so the methods
 * open a CurrentProjectScope on m_project before using them.
 */
#include "ui/transfer/CDiaTCPIPTransfer.h"

#include "core/ProjectAccessors.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "setup/DPortSel.h"
#include "setup/DSetupNetAccount.h"
#include "setup/DSetupNetAccounts.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/dialogs/NumberRange.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace td {

namespace {

// Limits typing in the host, user and password edits, and is checked again on OK because stored
// texts are shown even when longer.
constexpr int kMaxText = 30;
// The network services whose ports stand in for ports the project leaves at 0.
constexpr int32_t kApplicationTransferServer = 119;
constexpr int32_t kTerminalController = 123;
// The access right to switch the terminal between run and transfer mode.
constexpr int32_t kTerminalControllerRight = 1;
// The port selection that counts as an unused connection, also given when there is no port setup
// at all.
constexpr int32_t kNoPort = 1;
constexpr uint32_t kMaxPort = 65535;

// Reads project texts as local 8-bit, and text() below converts back the same way. Changing only
// one of them could garble names and passwords with non-ASCII characters.
QString qt(const std::string& text)
{
    return QString::fromLocal8Bit(text.c_str());
}

std::string text(const QLineEdit* edit)
{
    return edit->text().toLocal8Bit().toStdString();
}

// A missing service gives 0, the same value as an unset port, so showEvent treats both as a field
// still to be filled.
uint32_t servicePort(int32_t type)
{
    DSetupNetServices* services = GetSetupNetServices();
    DSetupNetService* service = services ? services->FindService(type) : nullptr;
    return service ? service->port.GetValue() : 0;
}

DSetupNetConn* connection(int32_t number)
{
    DSetupNetConnections* connections = GetSetupNetConnections();
    return connections ? connections->FindConnection(number) : nullptr;
}

// Any number other than 1 selects the second connection; the callers pass 1 or 2.
int32_t connectionPort(int32_t number)
{
    DPortSel* ports = GetSetupPortSel();
    if (!ports)
        return kNoPort;
    return (number == 1 ? ports->tcpipConn1Port : ports->tcpipConn2Port).GetPort();
}

// An absent connection gives an empty address, not an error.
std::string terminalAddress(int32_t number)
{
    DSetupNetConn* conn = connection(number);
    std::string address;
    if (conn)
        conn->terminalAddress.GetText(address);
    return address;
}

// The owner deletes the edit. A length of 0 or less leaves Qt's own limit in place.
QLineEdit* edit(QWidget* owner, int id, int maxLength)
{
    auto* field = new QLineEdit(owner);
    SetDialogItemId(field, id);
    if (maxLength > 0)
        field->setMaxLength(maxLength);
    return field;
}

// A port edit's number through the framework's unsigned exchange: a text that is no number
// is refused with its message, and so is a number beyond the 16 bits the project keeps of a
// port; the edit then has the focus.
bool portNumber(QLineEdit* edit, uint32_t& port)
{
    // The port edits accept five digits, so 70000 can be typed and is stopped only by the range
    // check, which runs once the text has been converted.
    FieldBinding record;
    record.BindVariable(port);
    record.SetControl(edit);
    return record.ExchangeControl(true) && CheckNumberRange(edit, port, 0, kMaxPort);
}

} // namespace

// password may be null when the caller does not want it back; checkRights turns on the question of
// confirmRights.
CDiaTCPIPTransfer::CDiaTCPIPTransfer(DProject* project, const std::string& caption, std::string* password,
                                     bool checkRights, QWidget* parent)
    : QDialog(parent),
      m_project(project),
      m_passwordOut(password),
      m_checkRights(checkRights),
      m_host(edit(this, kHost, kMaxText)),
      m_controlPort(edit(this, kControlPort, 5)),
      m_transferPort(edit(this, kTransferPort, 5)),
      m_user(edit(this, kUser, kMaxText)),
      m_password(edit(this, kPassword, kMaxText)),
      m_savePassword(new QCheckBox("Save password in project", this))
{
    setWindowTitle(QString::fromStdString(caption));
    SetDialogItemId(m_savePassword, kSavePassword);
    m_password->setEchoMode(QLineEdit::Password);
    // Lets through digits only, but also an empty text, which is left for portNumber to judge on
    // OK.
    for (QLineEdit* port : {m_controlPort, m_transferPort})
        port->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), port));
    auto* layout = new QVBoxLayout(this);
    auto* addresses = new QFormLayout;
    addresses->addRow("Host address:", m_host);
    addresses->addRow("Terminal control port:", m_controlPort);
    addresses->addRow("Transfer port:", m_transferPort);
    layout->addLayout(addresses);
    auto* login = new QGroupBox("Login information");
    auto* loginForm = new QFormLayout(login);
    loginForm->addRow("User ID:", m_user);
    loginForm->addRow("Password:", m_password);
    loginForm->addRow(m_savePassword);
    layout->addWidget(login);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept is virtual, so OK runs the override below with its checks although the connection
    // names the base class.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::string CDiaTCPIPTransfer::CleanHostAddress(const std::string& host)
{
    // A DNS name may have zeros after its dots ("plc.05x.lan"): it is left alone.
    if (host.empty() || host.find_first_not_of("0123456789.") != std::string::npos)
        return host;
    std::string cleaned = host.substr(0, 1);
    for (size_t i = 1; i < host.size(); ++i) {
        // Compares with the cleaned text, not the previous input character, so a run of zeros goes
        // entirely: in "1.007.0" both zeros before the 7 find the dot still last, giving "1.7.0".
        // A zero that is the whole part stays.
        const bool zeroAfterDot = host[i] == '0' && cleaned.back() == '.';
        if (zeroAfterDot && i + 1 < host.size() && host[i + 1] != '.')
            continue;
        cleaned += host[i];
    }
    return cleaned;
}

// Connection 1 wins whenever it has a port, even if its address is empty; connection 2 is asked
// only when 1 is unused.
std::string CDiaTCPIPTransfer::GetProjectTerminalAddress() const
{
    CurrentProjectScope current(m_project);
    if (connectionPort(1) != kNoPort)
        return terminalAddress(1);
    return GetConnection2Address();
}

std::string CDiaTCPIPTransfer::GetConnection2Address() const
{
    CurrentProjectScope current(m_project);
    return connectionPort(2) != kNoPort ? terminalAddress(2) : std::string();
}

// One matching connection is enough. An unused one needs no test of its own, as kNoPort is 1 and
// lies outside 12 to 14.
bool CDiaTCPIPTransfer::HasManualEthernetAddress() const
{
    CurrentProjectScope current(m_project);
    for (int32_t number : {1, 2}) {
        const int32_t port = connectionPort(number);
        DSetupNetConn* conn = connection(number);
        if (conn && port >= 12 && port <= 14 && conn->configurationType.GetValue() == 0)
            return true;
    }
    return false;
}

void CDiaTCPIPTransfer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once; filling it again would overwrite what the user has
    // typed. Without a project the edits stay empty.
    if (m_initialised || !m_project)
        return;
    m_initialised = true;
    CurrentProjectScope current(m_project);
    std::string host = m_project->tcpipAddress.Get();
    if (host.empty())
        host = GetProjectTerminalAddress();
    uint32_t transferPort = m_project->tcpipTransferPort.GetValue();
    if (transferPort == 0)
        transferPort = servicePort(kApplicationTransferServer);
    uint32_t controlPort = m_project->tcpipMacCtrlPort.GetValue();
    if (controlPort == 0)
        controlPort = servicePort(kTerminalController);
    // The texts are shown whole, however long the project holds them; OK refuses what the
    // edits do not take.
    ShowWholeText(m_host, qt(CleanHostAddress(host)));
    m_transferPort->setText(QString::number(transferPort));
    m_controlPort->setText(QString::number(controlPort));
    ShowWholeText(m_user, qt(m_project->userId.Get()));
    ShowWholeText(m_password, qt(m_project->password.Get()));
    // Ticked when the project already holds a password, so that OK keeps it unless the user clears
    // the tick.
    m_savePassword->setChecked(!m_project->password.Get().empty());
    // Listed in the order in which they get the focus, and judged after the fallbacks: with the
    // address and both ports found but no user, the cursor starts in the user edit.
    const std::pair<QLineEdit*, bool> fields[] = {
        {m_host, host.empty()}, {m_controlPort, controlPort == 0}, {m_transferPort, transferPort == 0},
        {m_user, m_project->userId.Get().empty()}, {m_password, m_project->password.Get().empty()}};
    for (const auto& [field, empty] : fields) {
        if (empty) {
            field->setFocus();
            break;
        }
    }
}

// Asks only when a connection matches HasManualEthernetAddress and the entered host is the address
// of neither connection. In the question "from" is the entered host and "to" the project's
// address; No keeps the dialog open.
bool CDiaTCPIPTransfer::confirmAddressChange(const std::string& host)
{
    if (!HasManualEthernetAddress() || host == GetProjectTerminalAddress() || host == GetConnection2Address())
        return true;
    const std::string question = "Do you want to change the IP address of the panel?\nfrom\t" + host + "\nto\t" +
                                 GetProjectTerminalAddress();
    return GetUserPrompt().Ask(question, {}, UserPrompt::Buttons::YesNo, UserPrompt::Icon::Question,
                               UserPrompt::Answer::Yes) == UserPrompt::Answer::Yes;
}

bool CDiaTCPIPTransfer::confirmRights(const std::string& user)
{
    if (!m_checkRights)
        return true;
    CurrentProjectScope current(m_project);
    DSetupNetAccounts* accounts = GetSetupNetAccounts();
    DSetupNetAccount* account = accounts ? accounts->FindAccount(user) : nullptr;
    bool granted = false;
    // Only a right that was read and found not granted leads to the warning. An unknown user, or a
    // right that cannot be read, passes without a question.
    if (!account || !account->GetAccessRight(kTerminalControllerRight, &granted) || granted)
        return true;
    const std::string warning =
        "The user " + user +
        " has not permission to switch the terminal between RUN and TRANSFER.\nThe terminal will not allow switch "
        "to run when the transfer is finished.\nProceed?";
    return GetUserPrompt().Ask(warning, {}, UserPrompt::Buttons::YesNo, UserPrompt::Icon::Warning,
                               UserPrompt::Answer::Yes) == UserPrompt::Answer::Yes;
}

void CDiaTCPIPTransfer::accept()
{
    const std::string host = CleanHostAddress(text(m_host));
    // Puts the cleaned address back into the edit, so the user sees what is checked and stored.
    m_host->setText(qt(host));
    if (!CheckTextLength(m_host, m_host->text(), kMaxText))
        return;
    uint32_t controlPort = 0, transferPort = 0;
    // Stops at the first port refused, with the dialog still open and the project untouched.
    for (auto [edit, port] : {std::pair {m_controlPort, &controlPort}, std::pair {m_transferPort, &transferPort}}) {
        if (!portNumber(edit, *port))
            return;
    }
    for (QLineEdit* login : {m_user, m_password}) {
        if (!CheckTextLength(login, login->text(), kMaxText))
            return;
    }
    const std::string user = text(m_user);
    // The questions come after the input checks, so nobody confirms entries that are then refused,
    // and the rights are not asked about once the address change is declined.
    if (m_project && (!confirmAddressChange(host) || !confirmRights(user)))
        return;
    const std::string password = text(m_password);
    // Nothing is written before this point, so a refusal or Cancel leaves the project as it was.
    // Without the tick an empty password replaces the stored one.
    if (m_project) {
        m_project->tcpipAddress.SetText(host);
        m_project->tcpipTransferPort.SetValue(transferPort);
        m_project->tcpipMacCtrlPort.SetValue(controlPort);
        m_project->userId.SetText(user);
        m_project->password.SetText(m_savePassword->isChecked() ? password : std::string());
    }
    // The caller gets the entered password even when it is not saved in the project.
    if (m_passwordOut)
        *m_passwordOut = password;
    QDialog::accept();
}

} // namespace td
