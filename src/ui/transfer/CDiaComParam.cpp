/*
 * Edits the transfer port's settings through member copies that sit between the port and the
 * controls. PreInitDialog reads the port into the copies, DoDataExchange moves them to and from
 * the controls, and OnInitItems fills the lists and drops choices the terminal cannot offer.
 * UpdateChannelControls then greys and resets controls to suit the checked channel. Validate and
 * StoreToProject work mainly from the copies, so the controls must have been exchanged into them
 * first. Only the retries and the time-out go through field bindings instead.
 */
#include "ui/transfer/CDiaComParam.h"

#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "project/DProject.h"
#include "project/TransferSession.h"
#include "terminal/Terminal.h"
#include "transfer/DKDPort.h"
#include "transfer/SerialIO.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/transfer/TransferDialogItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <charconv>
#include <set>

namespace td {

namespace {

// The validation code reported when the modem channel is chosen with a rate below the terminal's
// default rate.
constexpr int32_t kBaudrateTooLow = 1080;

// The index of the checked button, -1 for none.
template <size_t N>
int32_t checkedIndex(QRadioButton* const (&buttons)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (buttons[i]->isChecked())
            return static_cast<int32_t>(i);
    return -1;
}

// Unchecks every button when the index is -1, so the "none" that checkedIndex returns can be shown
// again. setChecked emits no clicked signal, so calling this from UpdateChannelControls does not
// start the click handlers again.
template <size_t N>
void checkIndex(QRadioButton* const (&buttons)[N], int32_t index)
{
    for (size_t i = 0; i < N; ++i) {
        // Exclusive groups let a button be unchecked only through the others.
        buttons[i]->setAutoExclusive(false);
        buttons[i]->setChecked(static_cast<int32_t>(i) == index);
        buttons[i]->setAutoExclusive(true);
    }
}

// The port list names the device each port stands for on this machine, and offers the
// other serial devices it has by their paths; the item keeps the port's own text ("COM1"
// or the path) for the settings.
constexpr int kPortTextRole = Qt::UserRole + 1;

void showPortDevices(QComboBox& combo)
{
    // Collects the paths already represented in the list, so that the second loop adds only
    // devices that no listed port stands for.
    std::set<std::string> named;
    for (int index = 0; index < combo.count(); ++index) {
        const std::string port = combo.itemText(index).toStdString();
        combo.setItemData(index, QString::fromStdString(port), kPortTextRole);
        combo.setItemText(index, QString::fromStdString(SerialIO::PortAndDevice(port)));
        named.insert(SerialIO::DevicePathForPort(port));
    }
    for (const std::string& device : SerialIO::SystemSerialDevices()) {
        // The insertion succeeds only for a path not seen before: a device behind a listed port is
        // not offered twice, nor is one that the system reports twice.
        if (named.insert(device).second) {
            combo.addItem(QString::fromStdString(device));
            combo.setItemData(combo.count() - 1, QString::fromStdString(device), kPortTextRole);
        }
    }
}

// The port's own text of what the list shows: a port of the list, or what was typed.
std::string portTextOf(const QComboBox& combo)
{
    // Searches by the shown text because the current index of an editable combo can still be that
    // of an earlier entry while the user types. The match ignores case but needs the whole text;
    // anything else is returned as typed.
    const int index = combo.findText(combo.currentText(), Qt::MatchFixedString);
    const QVariant port = index >= 0 ? combo.itemData(index, kPortTextRole) : QVariant();
    return (port.isValid() ? port.toString() : combo.currentText()).toStdString();
}

// Shows the list's entry of the port text, or the text itself when the list has none.
void showPortText(QComboBox& combo, const std::string& text)
{
    const QString port = QString::fromStdString(text);
    for (int index = 0; index < combo.count(); ++index) {
        // Compares the port's own text and not the label, which showPortDevices has replaced. It
        // therefore finds entries only after that function has filled the role.
        if (combo.itemData(index, kPortTextRole).toString().compare(port, Qt::CaseInsensitive) == 0) {
            combo.setCurrentIndex(index);
            return;
        }
    }
    combo.setEditText(port);
}

// Gives the buttons a parent of their own: radio buttons exclude each other among siblings, so
// parity, data bits and stop bits can each keep a choice.
QGroupBox* radioGroup(const char* title, int32_t id, std::initializer_list<QRadioButton*> buttons)
{
    auto* group = TransferItem(new QGroupBox(title), id);
    auto* row = new QHBoxLayout(group);
    for (QRadioButton* button : buttons)
        row->addWidget(button);
    return group;
}

// The parity radios in their index order: None, Even, Odd.
constexpr int32_t kParityValues[] = {1, 3, 2};
// Positions in m_channel, which must match the order in which the constructor creates the channel
// buttons.
constexpr int32_t kChannelTCPIP = 0;
constexpr int32_t kChannelSerial = 1;
constexpr int32_t kChannelModem = 2;

} // namespace

// The terminal is looked up once, here, and stays null without a current project; the other
// methods test for that. The manual speed flag also gets its start value here, since PreInitDialog
// does not read it.
CDiaComParam::CDiaComParam(DKDPort& port, QWidget* parent)
    : CDiaGeneral(parent),
      m_port(port),
      m_terminal(GetCurrentProject() ? GetCurrentProject()->GetTerminal() : nullptr),
      m_portCombo(TransferItem(new QComboBox, kPort)),
      m_baudCombo(TransferItem(new QComboBox, kBaudrate)),
      m_parity {TransferItem(new QRadioButton("&None"), kParityNone),
                TransferItem(new QRadioButton("&Even"), kParityEven),
                TransferItem(new QRadioButton("&Odd"), kParityOdd)},
      m_dataBits(TransferItem(new QRadioButton("&8"), kDataBits8)),
      m_stopBits {TransferItem(new QRadioButton("&1"), kStopBits1), TransferItem(new QRadioButton("&2"), kStopBits2)},
      m_channel {TransferItem(new QRadioButton("Use TCP/IP transfer"), kUseTCPIP),
                 TransferItem(new QRadioButton("Use serial transfer"), kUseSerial),
                 TransferItem(new QRadioButton("Use modem transfer"), kUseModem)},
      m_speedManual(TransferItem(new QCheckBox("Speed set manually"), kSpeedManual)),
      m_retriesEdit(TransferItem(new QLineEdit, kRetries)),
      m_timeoutEdit(TransferItem(new QLineEdit, kTimeout)),
      m_speedManualValue(IsTransferSpeedManual())
{
    setWindowTitle("Communication Parameters");
    auto* layout = new QVBoxLayout(this);
    auto* channelColumn = new QVBoxLayout;
    // These buttons become children of the dialog itself, so they form one exclusive set apart
    // from the grouped radios below.
    for (QRadioButton* button : m_channel)
        channelColumn->addWidget(button);
    layout->addLayout(channelColumn);

    // The frame of the line settings.
    auto* line = TransferItem(new QGroupBox, kChannelFrame);
    auto* grid = new QGridLayout(line);
    grid->addWidget(TransferItem(new QLabel("&Port:"), kPortLabel), 0, 0);
    grid->addWidget(m_portCombo, 0, 1);
    grid->addWidget(TransferItem(new QLabel("&Baudrate:"), kBaudrateLabel), 1, 0);
    grid->addWidget(m_baudCombo, 1, 1);
    grid->addWidget(TransferItem(new QLabel("&Retries:"), kRetriesLabel), 2, 0);
    grid->addWidget(m_retriesEdit, 2, 1);
    layout->addWidget(line);
    // Laid out outside the line frame because the time-out stays editable under TCP/IP, when the
    // frame is disabled.
    auto* timeout = new QHBoxLayout;
    timeout->addWidget(TransferItem(new QLabel("&Timeout (ms):"), kTimeoutLabel));
    timeout->addWidget(m_timeoutEdit);
    layout->addLayout(timeout);
    // Both lists take typed entries too, such as a device path, which is why the code reads their
    // text and not their index.
    MakeEditable(*m_baudCombo);
    MakeEditable(*m_portCombo);

    layout->addWidget(radioGroup("Parity", kParityGroup, {m_parity[0], m_parity[1], m_parity[2]}));
    layout->addWidget(radioGroup("Databits", kDataBitsGroup, {m_dataBits}));
    layout->addWidget(radioGroup("Stopbits", kStopBitsGroup, {m_stopBits[0], m_stopBits[1]}));
    layout->addWidget(m_speedManual);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // clicked comes from the user's action only, not from setChecked. The modem button has its own
    // handler because choosing it can also raise the rate.
    connect(m_channel[kChannelTCPIP], &QRadioButton::clicked, this, &CDiaComParam::UpdateChannelControls);
    connect(m_channel[kChannelSerial], &QRadioButton::clicked, this, &CDiaComParam::UpdateChannelControls);
    connect(m_channel[kChannelModem], &QRadioButton::clicked, this, &CDiaComParam::onModem);
    connect(m_speedManual, &QCheckBox::clicked, this, &CDiaComParam::onSpeedManual);
}

// UpdateChannelControls uses the result without a test, so an id in its list must belong to a
// control that the constructor made.
QWidget* CDiaComParam::Item(int32_t id) const
{
    return FindDialogItem(this, id);
}

// Describes items 0 and 1 and answers false for any other number. The record is cleared first so
// that nothing of an earlier item's binding remains.
bool CDiaComParam::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    switch (n) {
    case 0:
        record.BindFieldKind3(m_port.GetRetryField());
        record.BindVariable(m_retries);
        record.SetControl(m_retriesEdit);
        return true;
    case 1:
        record.BindFieldKind3(m_port.GetTimeoutField());
        record.BindVariable(m_timeout);
        record.SetControl(m_timeoutEdit);
        return true;
    default:
        return false;
    }
}

// Gives 0 without a terminal, and as the rates are unsigned, no entered rate then counts as too
// low.
uint32_t CDiaComParam::terminalRate() const
{
    return m_terminal ? static_cast<uint32_t>(m_terminal->GetDefaultBaudRate()) : 0;
}

// Reads the leading digits only: "9600x" gives 9600, while an empty text, a text starting with
// another character or a number too large for 32 bits leaves 0.
uint32_t CDiaComParam::enteredBaudrate() const
{
    uint32_t rate = 0;
    const std::string text = m_baudCombo->currentText().toStdString();
    std::from_chars(text.data(), text.data() + text.size(), rate);
    return rate;
}

void CDiaComParam::PreInitDialog()
{
    // An unsupported rate is replaced in the settings themselves, also when the dialog is
    // cancelled later.
    m_port.GetBaudrateField().EnsureSupported();
    m_port.GetBaudrateField().GetText(m_baudText);
    m_port.GetPortField().GetText(m_portText);
    // A stored device path takes precedence over the port field, matching StoreToProject, which
    // empties the device when a COM port is chosen.
    if (!m_port.GetDevice().empty())
        m_portText = m_port.GetDevice();
    LoadItems();
    const int32_t parity = m_port.GetParityField().GetValue();
    // Turns the stored parity into a button position: 3 is found at index 1, Even. A value outside
    // the table leaves -1, so no button is checked.
    m_parityIndex = -1;
    for (int32_t i = 0; i < 3; ++i)
        if (kParityValues[i] == parity)
            m_parityIndex = i;
    // 8 data bits become index 0, and 7 become -1, which leaves the only button unchecked. 1 and 2
    // stop bits become 0 and 1. StoreToProject adds the same offsets back.
    m_dataIndex = static_cast<int32_t>(m_port.GetDatabitField().GetValue()) - 8;
    m_stopIndex = static_cast<int32_t>(m_port.GetStopbitField().GetValue()) - 1;
    const int32_t protocol = m_port.GetProtocol();
    // Raises only the shown text, unlike the replacement above: with a stored 9600 and a terminal
    // default of 38400 the dialog shows 38400, and the port keeps 9600 until StoreToProject.
    if (m_terminal && m_terminal->SupportsModemTransfer() && protocol == DKDPort::ProtocolModem &&
        m_port.GetBaudrateField().GetValue() < terminalRate())
        m_baudText = std::to_string(terminalRate());
    // A protocol that is neither TCP/IP nor modem is shown as serial.
    m_channelIndex = protocol == DKDPort::ProtocolTCPIP   ? kChannelTCPIP
                     : protocol == DKDPort::ProtocolModem ? kChannelModem
                                                          : kChannelSerial;
}

// Saving copies the controls as they stand and does not judge them; Validate does that later on
// the copied texts.
bool CDiaComParam::DoDataExchange(bool save)
{
    if (save) {
        m_portText = portTextOf(*m_portCombo);
        m_baudText = m_baudCombo->currentText().toStdString();
        m_parityIndex = checkedIndex(m_parity);
        m_dataIndex = m_dataBits->isChecked() ? 0 : -1;
        m_stopIndex = checkedIndex(m_stopBits);
        m_channelIndex = checkedIndex(m_channel);
        m_speedManualValue = m_speedManual->isChecked();
        return true;
    }
    showPortText(*m_portCombo, m_portText);
    m_baudCombo->setEditText(QString::fromStdString(m_baudText));
    checkIndex(m_parity, m_parityIndex);
    m_dataBits->setChecked(m_dataIndex == 0);
    checkIndex(m_stopBits, m_stopIndex);
    checkIndex(m_channel, m_channelIndex);
    m_speedManual->setChecked(m_speedManualValue);
    return true;
}

void CDiaComParam::OnInitItems()
{
    SetupItemControls();
    CurrentProjectScope current(GetCurrentProject());
    FillComboAndSelect(m_port.GetBaudrateField(), *m_baudCombo);
    FillComboAndSelect(m_port.GetPortField(), *m_portCombo);
    // Has to follow the filling, whose entries it relabels, and precede showPortText, which
    // searches the texts it attaches.
    showPortDevices(*m_portCombo);
    // Set again from the copies, because these can differ from the fields just used for filling:
    // the rate may have been raised for the modem, and the port may be a device path.
    m_baudCombo->setEditText(QString::fromStdString(m_baudText));
    showPortText(*m_portCombo, m_portText);
    const bool manualOffered = m_terminal && m_terminal->SupportsSpeedNegotiation();
    // Clears the copy as well as the box, since UpdateChannelControls decides by the copy.
    // StoreToProject leaves the stored flag alone for such a terminal.
    if (!manualOffered) {
        m_speedManualValue = false;
        m_speedManual->setChecked(false);
        m_speedManual->setEnabled(false);
    }
    const bool modemOffered = m_terminal && m_terminal->SupportsModemTransfer();
    // Falls back to serial before UpdateChannelControls reads the buttons; otherwise a stored
    // modem choice would stay checked on a disabled button.
    if (!modemOffered && m_channel[kChannelModem]->isChecked())
        checkIndex(m_channel, kChannelSerial);
    m_channel[kChannelModem]->setEnabled(modemOffered);
    UpdateChannelControls();
}

// Brings the controls in line with the checked channel and m_speedManualValue. It changes checks
// as well as enabling, but the parity and stop bit copies follow only at the next save exchange.
void CDiaComParam::UpdateChannelControls()
{
    // Without a network connection setup in the terminal TCP/IP cannot be chosen, and a checked
    // TCP/IP becomes serial before the channel is read below.
    if (!m_terminal || !m_terminal->GetTOSetupNetConnection()) {
        if (m_channel[kChannelTCPIP]->isChecked())
            checkIndex(m_channel, kChannelSerial);
        m_channel[kChannelTCPIP]->setEnabled(false);
    }
    const bool serial = m_channel[kChannelSerial]->isChecked();
    const bool modem = m_channel[kChannelModem]->isChecked();
    if (modem) {
        m_speedManual->setChecked(false);
        m_speedManualValue = false;
    }
    // Without manual speed the line goes back to no parity and one stop bit, the first button of
    // each group.
    if (!m_speedManualValue) {
        checkIndex(m_parity, 0);
        checkIndex(m_stopBits, 0);
    }
    m_speedManual->setEnabled(serial && m_terminal && m_terminal->SupportsSpeedNegotiation());
    const bool line = serial || modem;
    for (int32_t id : {kPortLabel, kPort, kBaudrateLabel, kBaudrate, kRetriesLabel, kRetries, kParityNone, kDataBits8,
                       kStopBits1, kParityGroup, kDataBitsGroup, kStopBitsGroup, kChannelFrame})
        Item(id)->setEnabled(line);
    // Even, Odd and two stop bits need manual speed. On a serial line without it, None and 1 stay
    // enabled and checked while these three are grey.
    const bool choosable = m_speedManualValue && line;
    for (QWidget* widget : {static_cast<QWidget*>(m_parity[1]), static_cast<QWidget*>(m_parity[2]),
                            static_cast<QWidget*>(m_stopBits[1])})
        widget->setEnabled(choosable);
    m_timeoutEdit->setEnabled(true);
    Item(kTimeoutLabel)->setEnabled(true);
}

void CDiaComParam::onSpeedManual()
{
    // The exchange comes first because UpdateChannelControls reads the copy and not the box; with
    // the old value a fresh tick would reset the parity and leave the choices grey.
    UpdateData(true);
    UpdateChannelControls();
}

void CDiaComParam::onModem()
{
    // Here the controls are updated first, so that the exchange picks up the cleared manual speed
    // and the reset parity and stop bits. A rate at or above the terminal's default is left as
    // entered.
    UpdateChannelControls();
    UpdateData(true);
    if (m_terminal && m_terminal->SupportsModemTransfer() && enteredBaudrate() < terminalRate()) {
        m_baudText = std::to_string(terminalRate());
        m_baudCombo->setEditText(QString::fromStdString(m_baudText));
    }
}

bool CDiaComParam::Validate()
{
    FieldBinding failing;
    if (!AreEnabledItemsValid(failing)) {
        if (failing.GetControl())
            failing.GetControl()->setFocus();
        return false;
    }
    CurrentProjectScope current(GetCurrentProject());
    if (!m_port.GetBaudrateField().IsValidText(m_baudText)) {
        m_baudCombo->setFocus();
        return false;
    }
    // A device path skips the port field's check, as StoreToProject will not put it into that
    // field.
    if (!DKDPort::IsDevicePath(m_portText) && !m_port.GetPortField().IsValidText(m_portText)) {
        m_portCombo->setFocus();
        return false;
    }
    // Repeats the minimum of onModem, because the user can type a lower rate after choosing the
    // modem. A text without leading digits counts as 0.
    if (m_channel[kChannelModem]->isChecked() && enteredBaudrate() < terminalRate()) {
        m_baudCombo->setFocus();
        CheckValidationCode(kBaudrateTooLow);
        return false;
    }
    return true;
}

void CDiaComParam::StoreToProject()
{
    StoreChangedItems();
    m_port.GetBaudrateField().SetText(m_baudText);
    // A device path is kept as the device; a COM port as the port field.
    m_port.SetDevice(DKDPort::IsDevicePath(m_portText) ? m_portText : std::string());
    // With a device path the port field keeps its earlier port.
    if (m_port.GetDevice().empty())
        m_port.GetPortField().SetText(m_portText);
    // Reverses the lookup of PreInitDialog, so index 1 is stored as 3; with no button checked, 0
    // is stored.
    m_port.GetParityField().SetValue(m_parityIndex >= 0 ? kParityValues[m_parityIndex] : 0);
    m_port.GetDatabitField().SetValue(static_cast<uint32_t>(m_dataIndex + 8));
    m_port.GetStopbitField().SetValue(static_cast<uint32_t>(m_stopIndex + 1));
    m_port.SetProtocol(m_channelIndex == kChannelTCPIP   ? DKDPort::ProtocolTCPIP
                       : m_channelIndex == kChannelModem ? DKDPort::ProtocolModem
                                                         : DKDPort::ProtocolSerial);
    // For a terminal without speed negotiation the flag was forced off for display only, so the
    // stored choice is kept for other terminals.
    if (m_terminal && m_terminal->SupportsSpeedNegotiation())
        SetTransferSpeedManual(m_speedManualValue);
}

} // namespace td
