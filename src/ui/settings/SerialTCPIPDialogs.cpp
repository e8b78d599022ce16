/*
 * Shows and edits the parts of one DSetupNetConn in four dialogs. OnInitItems fills the controls
 * through LoadItems and, where fields depend on a choice, sets their state with UpdateEnabling;
 * StoreToProject carries the entries back. Three dialogs write straight into the connection they
 * hold by reference, while CDiaSetupPPPAdvanced collects its entries in m_copy and hands them over
 * only in StoreToProject. The caller's connection therefore has to outlive the dialog. Field text
 * is OEM and control text is Unicode, so it passes shownText on the way in and storedText on the
 * way out; the configuration type alone skips the OEM step.
 */
#include "ui/settings/SerialTCPIPDialogs.h"

#include "core/Validation.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "ui/controls/CIPEdit.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/settings/NetServiceDialogs.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kScriptTooLong = 21029;
// The configurations of the host configuration box that leave addresses to set here.
constexpr char kManual[] = "Manual";
constexpr char kRARP[] = "RARP";

// A field's OEM text as the controls show it, and back.
QString shownText(const DString& field)
{
    return FromAnsi(OemToAnsi(field.Get()));
}

std::string storedText(const QString& text)
{
    // Undoes shownText in reverse order, first QString to ANSI and then ANSI to OEM; swapping the
    // steps would garble characters outside ASCII.
    return AnsiToOem(ToAnsi(text));
}

void addRow(QGridLayout* grid, const char* label, QWidget* control)
{
    // A new QGridLayout already counts one row, so the first control lands in row 1 and each
    // further call appends below it.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(label), row, 0);
    grid->addWidget(control, row, 1);
}

} // namespace

DIASerialTCPIP::DIASerialTCPIP(DSetupNetConn& connection, QWidget* parent)
    : DIASerialTCPIP(connection, "TCP/IP Settings", {0, 1106, 1098, 1099, 1100, 1101, 1102}, parent)
{
    // Set here and not in the protected constructor, so a dialog derived through that one has to
    // decide about the flag itself.
    Flags() |= kLeavesDocument;
}

DIASerialTCPIP::DIASerialTCPIP(DSetupNetConn& connection, const QString& title, const Ids& ids, QWidget* parent)
    : CDiaGeneral(parent),
      m_connection(connection),
      m_configuration(SettingsItem(new QComboBox, ids.configuration)),
      m_address(SettingsItem(new CIPEdit, ids.address)),
      m_subnetMask(SettingsItem(new CIPEdit, ids.subnetMask)),
      m_gateway(SettingsItem(new CIPEdit, ids.gateway)),
      m_dns1(SettingsItem(new CIPEdit, ids.dns1)),
      m_dns2(SettingsItem(new CIPEdit, ids.dns2))
{
    setWindowTitle(title);
    setMinimumWidth(TitleBarWidth(*this, title));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // With a name id of 0 m_name stays null, which is why LoadItems and StoreChangedItems test it
    // before use.
    if (ids.name) {
        m_name = SettingsItem(new QLineEdit, ids.name);
        addRow(grid, "Connection name", m_name);
    }
    addRow(grid, "Host configuration", m_configuration);
    addRow(grid, "IP Address", m_address);
    addRow(grid, "Subnet mask", m_subnetMask);
    addRow(grid, "Gateway", m_gateway);
    addRow(grid, "Primary DNS", m_dns1);
    addRow(grid, "Secondary DNS", m_dns2);
    // The controls were created without a parent; joining the dialog's layout makes the dialog
    // their owner, so the plain member pointers need no delete.
    layout->addLayout(grid);
    AddOkCancel(this, layout);
    m_configuration->setToolTip("How the terminal gets its address: set here, or from a server on the network");
    connect(m_configuration, &QComboBox::currentIndexChanged, this, &DIASerialTCPIP::UpdateEnabling);
}

void DIASerialTCPIP::LoadItems()
{
    std::string configuration;
    m_connection.configurationType.GetText(configuration);
    // Selects only an entry the list already holds. On the first pass the box is still empty and
    // this does nothing; OnInitItems makes the selection after filling it.
    m_configuration->setCurrentText(FromAnsi(configuration));
    if (m_name)
        ShowWholeText(m_name, shownText(m_connection.connectionName));
    // Whole, however long: a cut address could pass the check on OK and be stored cut.
    ShowWholeText(m_address, shownText(m_connection.terminalAddress));
    ShowWholeText(m_subnetMask, shownText(m_connection.subnetMask));
    ShowWholeText(m_gateway, shownText(m_connection.gateway));
    ShowWholeText(m_dns1, shownText(m_connection.dns1));
    ShowWholeText(m_dns2, shownText(m_connection.dns2));
}

void DIASerialTCPIP::StoreChangedItems()
{
    // The type's text goes through ToAnsi alone, matching the FromAnsi in LoadItems; storedText
    // would add an OEM conversion that the way in does not undo.
    m_connection.configurationType.SetText(ToAnsi(m_configuration->currentText()));
    if (m_name)
        m_connection.connectionName.SetText(storedText(m_name->text()));
    m_connection.terminalAddress.SetText(storedText(m_address->text()));
    m_connection.subnetMask.SetText(storedText(m_subnetMask->text()));
    m_connection.gateway.SetText(storedText(m_gateway->text()));
    m_connection.dns1.SetText(storedText(m_dns1->text()));
    m_connection.dns2.SetText(storedText(m_dns2->text()));
}

void DIASerialTCPIP::OnInitItems()
{
    LoadItems();
    m_configuration->clear();
    FillComboAndSelect(m_connection.configurationType, *m_configuration);
    // Called directly because a box left without a choice stays at index -1 and sends no change
    // signal; the edits would then keep the enabled state they were created with.
    UpdateEnabling();
}

void DIASerialTCPIP::UpdateEnabling()
{
    // By the configuration the box names: its items' data are the choices' places in the
    // list, not the configuration values.
    const QString configuration = m_configuration->currentText();
    m_address->setEnabled(configuration == kManual);
    // "Manual" opens all five edits, "RARP" all but the terminal's own address, and any other
    // text, an empty box included, none.
    const bool others = configuration == kManual || configuration == kRARP;
    for (CIPEdit* edit : {m_subnetMask, m_gateway, m_dns1, m_dns2})
        edit->setEnabled(others);
}

bool DIASerialTCPIP::ValidateAndStore()
{
    // The terminal receives all five addresses, so the disabled ones are checked too; a
    // disabled edit cannot take the focus, the configuration box that enables it does.
    for (CIPEdit* edit : {m_gateway, m_address, m_dns1, m_dns2, m_subnetMask}) {
        // One edit per call, so the loop knows which one failed and can tell whether it is
        // disabled.
        if (!CIPEdit::CheckAddresses({edit})) {
            if (!edit->isEnabled())
                m_configuration->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return CDiaGeneral::ValidateAndStore();
}

DIASerialTCPIPModem::DIASerialTCPIPModem(DSetupNetConn& connection, QWidget* parent)
    : CDiaGeneral(parent),
      m_connection(connection),
      m_enabled(SettingsItem(new QCheckBox("Enable modem"), 1109)),
      m_idle(DigitsOnly(SettingsItem(new QLineEdit, 1110))),
      m_telephone(SettingsItem(new QLineEdit, 1111)),
      m_setupString(SettingsItem(new QLineEdit, 909))
{
    setWindowTitle("Modem setup");
    Flags() |= kLeavesDocument;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enabled);
    auto* grid = new QGridLayout;
    addRow(grid, "Disconnect if idle (min)", m_idle);
    addRow(grid, "Telephone number", m_telephone);
    addRow(grid, "Modem setup string", m_setupString);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
    // clicked is raised by the user's click and not by setChecked in LoadItems, so OnInitItems has
    // to call UpdateEnabling itself.
    connect(m_enabled, &QCheckBox::clicked, this, &DIASerialTCPIPModem::UpdateEnabling);
}

void DIASerialTCPIPModem::LoadItems()
{
    m_enabled->setChecked(m_connection.modemEnabled.GetValue());
    m_idleMinutes = m_connection.modemDisconnectIdle.GetValue();
    m_telephone->setText(shownText(m_connection.modemTelephoneNumber));
    m_setupString->setText(shownText(m_connection.modemSetupString));
    // Writes m_idleMinutes into the edit, so it has to follow the assignment above; earlier it
    // would show the previous number, 0 on the first load.
    DoDataExchange(false);
}

bool DIASerialTCPIPModem::DoDataExchange(bool save)
{
    // With save false the number goes into the edit, with save true the edit's text is read into
    // m_idleMinutes; false means the text was refused.
    return ExchangeNumber(m_idle, m_idleMinutes, save);
}

void DIASerialTCPIPModem::StoreChangedItems()
{
    m_connection.modemEnabled.SetValue(m_enabled->isChecked());
    // Stores the number from the last DoDataExchange(true), not the edit's present text, so that
    // exchange has to run before this method.
    m_connection.modemDisconnectIdle.SetValue(m_idleMinutes);
    m_connection.modemTelephoneNumber.SetText(storedText(m_telephone->text()));
    m_connection.modemSetupString.SetText(storedText(m_setupString->text()));
}

void DIASerialTCPIPModem::OnInitItems()
{
    LoadItems();
    UpdateEnabling();
}

void DIASerialTCPIPModem::UpdateEnabling()
{
    // Disabling leaves the text in place: StoreChangedItems still stores these fields when the
    // modem is switched off, and they reappear when it is switched on again.
    for (QLineEdit* edit : {m_idle, m_telephone, m_setupString})
        edit->setEnabled(m_enabled->isChecked());
}

DIASerialTCPIPLogonScript::DIASerialTCPIPLogonScript(DSetupNetConn& connection, QWidget* parent)
    : CDiaGeneral(parent), m_connection(connection), m_script(SettingsItem(new QPlainTextEdit, 1112))
{
    setWindowTitle("Logon Script");
    Flags() |= kLeavesDocument;
    // Without wrapping, one visible row is exactly one script line, which lets the user count rows
    // against the limit.
    m_script->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_script->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_script->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_script->setToolTip("One line of the script a row, at most 10 lines");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_script);
    AddOkCancel(this, layout);
    resize(360, 260);
}

void DIASerialTCPIPLogonScript::LoadItems()
{
    QString text;
    for (const DSetupNetConn::LogonScriptRow& row : m_connection.logonScript) {
        // Empty rows are skipped, so gaps close up: rows "a", "", "b" appear as two lines, and
        // storing them fills rows 0 and 1 and empties the rest.
        if (!row.Get().empty())
            text += shownText(row) + "\n";
    }
    m_script->setPlainText(text);
}

QStringList DIASerialTCPIPLogonScript::lines() const
{
    QString text = m_script->toPlainText();
    text.remove('\r');
    // Only one final line break is dropped. Ten lines ending in one break count as 10, while a
    // second break adds an empty eleventh line.
    if (text.endsWith('\n'))
        text.chop(1);
    // Splitting an empty text would give one empty line, so an empty edit is answered with no
    // lines at all.
    return text.isEmpty() ? QStringList() : text.split('\n');
}

void DIASerialTCPIPLogonScript::storeInto(DSetupNetConn& connection) const
{
    const QStringList script = lines();
    // Runs over all rows of the connection, not just the entered lines, so that rows left from a
    // longer script are emptied. Each line is cut to kMaxLineLength characters before it is
    // converted.
    for (int k = 0; k < DSetupNetConn::kScriptRows; ++k)
        connection.logonScript[k].SetText(k < script.size() ? storedText(script[k].left(kMaxLineLength))
                                                            : std::string());
}

bool DIASerialTCPIPLogonScript::Validate()
{
    // Has to come before storeInto, which takes only the first kScriptRows lines and would drop
    // the others without a message.
    if (lines().size() > DSetupNetConn::kScriptRows) {
        SetValidationMessage(LoadResString(kScriptTooLong));
        m_script->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The terminal's own limits of a script, checked on a scratch copy: the connection
    // changes only on an accepted OK.
    TOSetupNetConnection* rules = DSetupNetConn::Converter();
    // Without a converter there are no terminal rules to apply, and the line count is the only
    // check.
    if (!rules)
        return true;
    DSetupNetConn scratch;
    scratch.CopyFrom(m_connection);
    storeInto(scratch);
    DDataField* failing = nullptr;
    const int32_t code = rules->CheckAll(scratch, &failing);
    // failing points into scratch, so the rows are compared there by address; the rows of
    // m_connection would never match. A failure reported for a field outside the script does not
    // refuse this dialog.
    for (const DSetupNetConn::LogonScriptRow& row : scratch.logonScript) {
        if (failing == &row && !CheckValidationCode(code)) {
            m_script->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void DIASerialTCPIPLogonScript::StoreChangedItems()
{
    storeInto(m_connection);
}

CDiaSetupPPPAdvanced::CDiaSetupPPPAdvanced(DSetupNetConn& connection, QWidget* parent)
    : CDiaGeneral(parent),
      m_connection(connection),
      m_compression(SettingsItem(new QCheckBox("Use VJ compression of IP headers"), 1095)),
      m_requestRemote(SettingsItem(new QCheckBox("Request/provide remote address"), 1096)),
      m_remote(SettingsItem(new CIPEdit, 1092)),
      m_remoteAsGateway(SettingsItem(new QCheckBox("Use remote address as &gateway"), 1084)),
      m_requestLocal(SettingsItem(new QCheckBox("Request/provide local address"), 1097)),
      m_local(SettingsItem(new CIPEdit, 1093))
{
    setWindowTitle("Advanced PPP Settings");
    Flags() |= kLeavesDocument;
    // The controls are loaded from this copy and stored into it, so m_connection stays untouched
    // until StoreToProject.
    m_copy.CopyFrom(connection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_compression);
    auto* remote = new QGroupBox("Remote");
    auto* remoteGrid = new QGridLayout(remote);
    remoteGrid->addWidget(m_requestRemote, 0, 0, 1, 2);
    remoteGrid->addWidget(SettingsItem(new QLabel("Address:"), 1108), 1, 0);
    remoteGrid->addWidget(m_remote, 1, 1);
    remoteGrid->addWidget(m_remoteAsGateway, 2, 0, 1, 2);
    layout->addWidget(remote);
    auto* local = new QGroupBox("Local");
    auto* localGrid = new QGridLayout(local);
    localGrid->addWidget(m_requestLocal, 0, 0, 1, 2);
    localGrid->addWidget(SettingsItem(new QLabel("Address:"), 1109), 1, 0);
    localGrid->addWidget(m_local, 1, 1);
    layout->addWidget(local);
    AddOkCancel(this, layout);
    // clicked matters here, because UpdateEnabling stores all controls into m_copy. With toggled,
    // the setChecked in LoadItems could trigger it midway and overwrite the remote address with
    // the still empty edit before it is read.
    connect(m_requestRemote, &QCheckBox::clicked, this, &CDiaSetupPPPAdvanced::UpdateEnabling);
    connect(m_requestLocal, &QCheckBox::clicked, this, &CDiaSetupPPPAdvanced::UpdateEnabling);
}

void CDiaSetupPPPAdvanced::LoadItems()
{
    m_compression->setChecked(m_copy.useVJCompression.GetValue());
    m_requestRemote->setChecked(m_copy.requestRemoteAddress.GetValue());
    m_remote->setText(shownText(m_copy.requestedRemoteAddress));
    m_remoteAsGateway->setChecked(m_copy.useRemoteAsGW.GetValue());
    m_requestLocal->setChecked(m_copy.requestLocalAddress.GetValue());
    m_local->setText(shownText(m_copy.requestedLocalAddress));
}

void CDiaSetupPPPAdvanced::StoreChangedItems()
{
    m_copy.useVJCompression.SetValue(m_compression->isChecked());
    m_copy.requestRemoteAddress.SetValue(m_requestRemote->isChecked());
    m_copy.requestedRemoteAddress.SetText(storedText(m_remote->text()));
    m_copy.useRemoteAsGW.SetValue(m_remoteAsGateway->isChecked());
    m_copy.requestLocalAddress.SetValue(m_requestLocal->isChecked());
    m_copy.requestedLocalAddress.SetText(storedText(m_local->text()));
}

void CDiaSetupPPPAdvanced::OnInitItems()
{
    // The order is fixed: UpdateEnabling writes the controls back into m_copy, so running it
    // before the load would replace the copied settings with those of blank controls.
    LoadItems();
    UpdateEnabling();
}

void CDiaSetupPPPAdvanced::UpdateEnabling()
{
    // Keeps m_copy in step with the controls at each click, so a later LoadItems shows the current
    // entries and not the opening ones.
    StoreChangedItems();
    m_remote->setEnabled(m_requestRemote->isChecked());
    m_local->setEnabled(m_requestLocal->isChecked());
}

bool CDiaSetupPPPAdvanced::ValidateAndStore()
{
    // Storing before the checks is harmless to the caller, since only m_copy changes; a refused
    // entry stays in the copy and the user can go on editing it.
    StoreChangedItems();
    if (m_requestRemote->isChecked() && !CIPEdit::CheckAddresses({m_remote}))
        return false;
    if (m_requestLocal->isChecked() && !CIPEdit::CheckAddresses({m_local}))
        return false;
    return CDiaGeneral::ValidateAndStore();
}

void CDiaSetupPPPAdvanced::StoreToProject()
{
    // Picks up the controls' final state before the copy replaces the connection's settings.
    StoreChangedItems();
    m_connection.CopyFrom(m_copy);
}

} // namespace td
