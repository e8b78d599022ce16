/*
 * Edits a TCP/IP connection over a serial line in the working copy m_working, which reaches the
 * project through StoreToProject. OnInitItems loads the controls from the copy; from then on a
 * click on a choice runs UpdateControls, which first stores the controls into the copy and then
 * derives from both what is enabled. The dialogs opened by the TCP/IP, Modem, Script and Advanced
 * buttons work on the same copy, so the controls are stored before one opens. Since UpdateControls
 * writes the copy, a change made directly in the copy must be loaded into the controls before it
 * runs.
 */
#include "ui/settings/DIASetupTCPIPSerConn.h"

#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "terminal/Terminal.h"
#include "core/ProjectAccessors.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/settings/SerialTCPIPDialogs.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kSerialConnectionText = 492;
constexpr uint32_t kAccountsCommand = 30181;
constexpr int32_t kObjectChangedHint = 19;
// These values are both the index of the button in m_actAs and the number stored in actAsServer.
// The third choice, Both, is 2 and is recognised by being neither of them.
constexpr int32_t kClient = 0;
constexpr int32_t kServer = 1;
constexpr int32_t kNoVerification = 0;
constexpr char kAllZero[] = "0.0.0.0";

// Each row is used twice, by buildControls to create its controls and by OnInitItems to bind them
// to a signal, so both must be given the same constant.
const SignalRow kConnectRow{"&Connect signal", 1377, 1378, 1379, 1380, 0};
const SignalRow kConnectedRow{"Connected &reg", 304, 305, 318, 319, 0};

QString shownField(const DString& field)
{
    return FromAnsi(OemToAnsi(field.Get()));
}

// The reverse of shownField: the project keeps these texts in the OEM code page.
std::string storedField(const QString& text)
{
    return AnsiToOem(ToAnsi(text));
}

QPushButton* connectionButton(const char* text, int32_t id, const char* icon, const char* tip)
{
    auto* pushButton = SettingsItem(new QPushButton(QIcon::fromTheme(icon), text), id);
    pushButton->setToolTip(tip);
    return pushButton;
}

} // namespace

// The title is set before the minimum width, which is measured from it.
DIASetupTCPIPSerConn::DIASetupTCPIPSerConn(int32_t connection, QWidget* parent)
    : CDiaGeneral(parent), WorkingConnection(connection)
{
    setWindowTitle(ConnectionTitle(LoadResString(kSerialConnectionText), connection));
    setMinimumWidth(TitleBarWidth(*this, windowTitle()));
    buildControls();
}

void DIASetupTCPIPSerConn::buildControls()
{
    m_name = SettingsItem(new QLineEdit, 1073);
    m_protocol = SettingsItem(new QComboBox, 1074);
    m_actAs = {SettingsItem(new QRadioButton("Client"), 1086), SettingsItem(new QRadioButton("Server"), 1087),
               SettingsItem(new QRadioButton("Both"), 1089)};
    m_modem = connectionButton("&Modem...", 1083, "modem", "The dial-up modem on the connection's line");
    m_tcpip = connectionButton("&TCP/IP...", 1077, "network-wired",
                               "The host configuration and addresses of the connection");
    m_userLabel = new QLabel("User&name");
    m_userName = SettingsItem(new QLineEdit, 1082);
    m_passwordLabel = new QLabel("Pass&word");
    m_password = SettingsItem(new QLineEdit, 1068);
    m_password->setEchoMode(QLineEdit::Password);
    m_useScript = SettingsItem(new QCheckBox("&Use logon script"), 1079);
    m_connectAtBoot = SettingsItem(new QCheckBox("Connect at &boot"), 1081);
    m_editScript = connectionButton("Edit &script...", 1080, "document-edit", "The script run at logon");
    m_security = {SettingsItem(new QRadioButton("None"), 1103), SettingsItem(new QRadioButton("PAP"), 1104),
                  SettingsItem(new QRadioButton("CHAP"), 1105)};
    m_accounts = connectionButton("&Accounts...", 1308, "system-users", "The accounts that may log on to the terminal");
    m_advanced = connectionButton("A&dvanced...", 1307, "preferences-other",
                                  "Header compression and the addresses of the PPP link");
    // The labels are held as plain widgets so that UpdateControls can enable them in one loop with
    // their edits; setBuddy needs the label type back.
    static_cast<QLabel*>(m_userLabel)->setBuddy(m_userName);
    static_cast<QLabel*>(m_passwordLabel)->setBuddy(m_password);
    // A length of 0 is taken as no limit, since as a maximum it would block all typing.
    if (const size_t length = m_working.userName.GetMaxLength(); length > 0)
        m_userName->setMaxLength(static_cast<int>(length));
    if (const size_t length = m_working.password.GetMaxLength(); length > 0)
        m_password->setMaxLength(static_cast<int>(length));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    auto* nameLabel = new QLabel("Conn&ection name");
    nameLabel->setBuddy(m_name);
    auto* protocolLabel = new QLabel("Serial &protocol");
    protocolLabel->setBuddy(m_protocol);
    top->addWidget(nameLabel, 0, 0);
    top->addWidget(m_name, 0, 1);
    top->addWidget(protocolLabel, 1, 0);
    top->addWidget(m_protocol, 1, 1);
    layout->addLayout(top);
    auto* actRow = new QHBoxLayout;
    actRow->addWidget(RadioGroup("Act as", 1085, {m_actAs[0], m_actAs[1], m_actAs[2]}));
    actRow->addWidget(m_modem);
    actRow->addWidget(m_tcpip);
    layout->addLayout(actRow);

    m_logon = SettingsItem(new QGroupBox("Logon"), 1084);
    auto* logon = new QGridLayout(m_logon);
    logon->addWidget(m_userLabel, 0, 0);
    logon->addWidget(m_userName, 0, 1, 1, 3);
    logon->addWidget(m_passwordLabel, 1, 0);
    logon->addWidget(m_password, 1, 1, 1, 3);
    AddSignalRow(this, logon, 2, kConnectRow);
    AddSignalRow(this, logon, 3, kConnectedRow);
    auto* checks = new QHBoxLayout;
    checks->addWidget(m_useScript);
    checks->addWidget(m_connectAtBoot);
    checks->addWidget(m_editScript);
    logon->addLayout(checks, 4, 0, 1, 4);
    layout->addWidget(m_logon);

    m_verification = RadioGroup("PPP - Login verification method", 1107, {m_security[0], m_security[1], m_security[2]});
    auto* pppRow = new QHBoxLayout;
    pppRow->addWidget(m_verification);
    pppRow->addWidget(m_accounts);
    pppRow->addWidget(m_advanced);
    layout->addLayout(pppRow);
    AddOkCancel(this, layout);

    m_name->setToolTip("The connection's name");
    m_protocol->setToolTip("The protocol on the serial line");
    m_userName->setToolTip("The user name the terminal logs on with");
    m_password->setToolTip("The password the terminal logs on with");

    // The clicked and activated signals come from the user, not from setChecked or a selection
    // made in code. LoadItems and UpdateControls can therefore set the controls without starting
    // UpdateControls again halfway through.
    for (int n = 0; n < 3; ++n) {
        connect(m_actAs[n], &QRadioButton::clicked, this, [this, n] { OnActAs(n); });
        connect(m_security[n], &QRadioButton::clicked, this, &DIASetupTCPIPSerConn::UpdateControls);
    }
    connect(m_useScript, &QCheckBox::clicked, this, &DIASetupTCPIPSerConn::UpdateControls);
    connect(m_protocol, &QComboBox::activated, this, &DIASetupTCPIPSerConn::UpdateControls);
    connect(m_advanced, &QPushButton::clicked, this, &DIASetupTCPIPSerConn::OnAdvanced);
    connect(m_tcpip, &QPushButton::clicked, this, [this] { runOnCopy<DIASerialTCPIP>(); });
    connect(m_modem, &QPushButton::clicked, this, [this] { runOnCopy<DIASerialTCPIPModem>(); });
    connect(m_editScript, &QPushButton::clicked, this, [this] { runOnCopy<DIASerialTCPIPLogonScript>(); });
    // The accounts are reached through a command of the main frame and get no working copy, so
    // nothing is stored or marked as modified here.
    connect(m_accounts, &QPushButton::clicked, this, [] {
        if (CMainFrame* frame = GetMainFrame())
            frame->OnCommand(kAccountsCommand);
    });
}

// Loads the plain controls. The protocol and the two signal rows are left out and are filled by
// OnInitItems, so a later call, as in OnAdvanced, does not refresh them.
void DIASetupTCPIPSerConn::LoadItems()
{
    m_name->setText(shownField(m_working.connectionName));
    CheckRadio(m_actAs, static_cast<int32_t>(m_working.actAsServer.GetValue()));
    // Whole, however long the project holds them: a cut login would be stored on OK.
    ShowWholeText(m_userName, shownField(m_working.userName));
    ShowWholeText(m_password, shownField(m_working.password));
    m_useScript->setChecked(m_working.useLogonScript.GetValue());
    m_connectAtBoot->setChecked(m_working.connectAtBoot.GetValue());
    const int32_t security = m_working.security.GetValue();
    // A stored value other than 1 (PAP) or 2 (CHAP) shows as None: 7 selects button 0.
    // StoreChangedItems applies the same rule on the way back.
    CheckRadio(m_security, security == 1 || security == 2 ? security : kNoVerification);
}

// Writes the controls into the working copy, not into the project. It must not run before
// OnInitItems has filled them, or values not yet loaded would replace those in the copy.
void DIASetupTCPIPSerConn::StoreChangedItems()
{
    m_working.connectionName.SetText(storedField(m_name->text()));
    // With no protocol selected the copy keeps the one it has; the same goes for the choice below
    // when no button is checked.
    if (m_protocol->currentIndex() >= 0)
        m_working.serialProtocol.SetText(ToAnsi(m_protocol->currentText()));
    if (const int32_t actAs = CheckedRadio(m_actAs); actAs >= 0)
        m_working.actAsServer.SetValue(static_cast<uint32_t>(actAs));
    m_working.userName.SetText(storedField(m_userName->text()));
    m_working.password.SetText(storedField(m_password->text()));
    m_working.useLogonScript.SetValue(m_useScript->isChecked());
    m_working.connectAtBoot.SetValue(m_connectAtBoot->isChecked());
    const int32_t security = CheckedRadio(m_security);
    m_working.security.SetValue(security == 1 || security == 2 ? security : kNoVerification);
    m_connectEntry.UpdateData(true);
    m_connectedEntry.UpdateData(true);
}

// UpdateControls has to come after the protocol list and both signal rows are set up, because it
// begins by storing them into the copy.
void DIASetupTCPIPSerConn::OnInitItems()
{
    LoadItems();
    m_protocol->clear();
    FillComboAndSelect(m_working.serialProtocol, *m_protocol);
    InitSignalRow(this, kConnectRow, m_connectEntry, m_working.connectSignal);
    InitSignalRow(this, kConnectedRow, m_connectedEntry, m_working.connectedSignal);
    UpdateControls();
    m_accounts->setEnabled(CheckedRadio(m_security) != kNoVerification);
}

// Both (2) does not count: it also dials out as a client, so the login and the connect signal stay
// available to it.
bool DIASetupTCPIPSerConn::actsAsServerOnly() const
{
    return m_working.actAsServer.GetValue() == kServer;
}

void DIASetupTCPIPSerConn::UpdateControls()
{
    // Stored first because actsAsServerOnly and the converter's tests below read the working copy,
    // not the controls.
    StoreChangedItems();
    Terminal* terminal = GetCurrentTerminal();
    m_modem->setEnabled(terminal && terminal->GetTOSetupModem());
    const bool ppp = m_protocol->currentText() == "PPP";
    // Verification belongs to PPP, so another protocol resets the buttons to None. The copy takes
    // this over at the next StoreChangedItems, at the latest in StoreToProject.
    if (!ppp)
        CheckRadio(m_security, kNoVerification);
    m_logon->setEnabled(true);
    m_useScript->setEnabled(true);
    const bool noVerification = CheckedRadio(m_security) == kNoVerification;
    // A login is needed unless the terminal is purely a server or PPP runs without verification. A
    // client on another protocol gets the fields although its verification is None, a PPP client
    // with None does not, and PPP with PAP acting as Both does.
    const bool login = !actsAsServerOnly() && !(ppp && noVerification);
    for (QWidget* control : {m_userLabel, static_cast<QWidget*>(m_userName), m_passwordLabel,
                             static_cast<QWidget*>(m_password)})
        control->setEnabled(login);
    // There may be no converter; both signal rows, the boot option and the Both button are then
    // disabled. The connected signal, unlike the connect signal, is open to a server too.
    TOSetupNetConnection* converter = DSetupNetConn::Converter();
    m_connectEntry.Enable(!actsAsServerOnly() && converter && converter->SupportsConnectSignal(m_working.connectSignal));
    m_connectedEntry.Enable(converter && converter->SupportsConnectedSignal(m_working.connectedSignal));
    m_verification->setEnabled(ppp);
    for (QRadioButton* radio : m_security)
        radio->setEnabled(ppp);
    m_advanced->setEnabled(ppp);
    m_accounts->setEnabled(ppp && !noVerification);
    m_editScript->setEnabled(m_useScript->isChecked());
    const bool atBoot = converter && converter->SupportsConnectAtBoot(m_working.connectAtBoot);
    m_connectAtBoot->setEnabled(!actsAsServerOnly() && atBoot);
    // The Both choice depends on the same support as connecting at boot, but not on the current
    // choice, so it can still be picked while Server is checked.
    m_actAs[2]->setEnabled(atBoot);
}

// Changes the requested addresses in the copy; the choice itself gets there through
// UpdateControls, which stores the checked button. Server and Both are treated alike.
void DIASetupTCPIPSerConn::OnActAs(int choice)
{
    // A client asks for no addresses; a server gets back those it was given last.
    if (choice == kClient) {
        m_working.requestedLocalAddress.SetText(kAllZero);
        m_working.requestedRemoteAddress.SetText(kAllZero);
    } else {
        m_working.requestedLocalAddress.SetText(m_working.oldRequestedLocalAddress.Get());
        m_working.requestedRemoteAddress.SetText(m_working.oldRequestedRemoteAddress.Get());
    }
    UpdateControls();
}

// Runs a dialog on the working copy. Storing first lets it see what has been typed so far, and
// keeps that text when OnAdvanced reloads the controls afterwards. An accepted dialog changes just
// the copy, so the title is marked to show that OK is still needed.
template <class Dialog>
bool DIASetupTCPIPSerConn::runOnCopy()
{
    StoreChangedItems();
    Dialog dialog(m_working, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    SetModifiedTitleMark(this, true);
    return true;
}

void DIASetupTCPIPSerConn::OnAdvanced()
{
    if (!runOnCopy<CDiaSetupPPPAdvanced>())
        return;
    // The controls must be reloaded before UpdateControls, which would otherwise store their old
    // values over what the dialog has just changed.
    LoadItems();
    UpdateControls();
    // The addresses a server or both was given, for a later return from client.
    if (m_working.actAsServer.GetValue() != kClient) {
        m_working.oldRequestedLocalAddress.SetText(m_working.requestedLocalAddress.Get());
        m_working.oldRequestedRemoteAddress.SetText(m_working.requestedRemoteAddress.Get());
    }
}

// The rows are checked in order and the first refusal ends the check, so one bad address is dealt
// with at a time.
bool DIASetupTCPIPSerConn::Validate()
{
    return m_connectEntry.CheckAddress(true) && m_connectedEntry.CheckAddress(true);
}

void DIASetupTCPIPSerConn::StoreToProject()
{
    // Typing in an edit does not update the copy by itself, so text entered since the last click
    // is collected here before the copy is written.
    StoreChangedItems();
    StoreWorkingCopy();
}

// Hands the views the project's own connection, found by its number, because the working copy is
// private to this dialog.
void DIASetupTCPIPSerConn::RefreshDependentViews()
{
    UpdateAllViewsOfActiveDoc(nullptr, kObjectChangedHint,
                              ProjectConnection(static_cast<int32_t>(m_working.connectionNumber.GetValue())));
}

} // namespace td
