/*
 * Edits one of three ports through member variables that stand between the project and the
 * controls. PreInitDialog reads the port into them, DoDataExchange moves them to and from the
 * controls, and StoreToProject writes them back after Validate has accepted them. OnInitItems
 * fills the lists and fits the one layout to the port's type and to the fields the model has.
 * Radio groups are kept as button indexes, with -1 for none, and are converted on the way in and
 * out. The port is looked up again by m_mode in each step, so no pointer to it is held.
 */
#include "ui/settings/CDiaSetupPort.h"

#include "core/ProjectAccessors.h"
#include "platform/StringTable.h"
#include "setup/DNetPort.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DSetup.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/settings/PortDataBits.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

// The mode indexes this table and kHelpTopics directly, so both follow the order controller,
// network, printer, and the mode must be 0 to 2.
constexpr uint32_t kCaptions[3] = {10004, 10006, 10005};
// The help topic of each mode's port.
constexpr uint32_t kHelpTopics[3] = {112, 115, 502};
constexpr uint32_t kRemoteNode = 10010;
constexpr int32_t kStationLimit = 5;

// Gives null when the project has no DSetup or when the member is absent or of another type, so a
// caller has to test the result.
template <class Port>
Port* setupMember(DSetup::Member number)
{
    auto* setup = dynamic_cast<DSetup*>(GetProjectSetup());
    return setup ? dynamic_cast<Port*>(setup->GetMember(number)) : nullptr;
}

} // namespace

CDiaSetupPort::CDiaSetupPort(int32_t mode, QWidget* parent)
    : CDiaGeneral(parent),
      m_mode(mode),
      m_portCombo(SettingsItem(new QComboBox, 188)),
      m_baudCombo(SettingsItem(new QComboBox, 189)),
      m_stationEdit(SettingsItem(new QLineEdit, 191)),
      m_stationCombo(SettingsItem(new QComboBox, 190)),
      m_useC24Check(SettingsItem(new QCheckBox("&Use C24"), 206)),
      m_thisNodeEdit(SettingsItem(new QLineEdit, 209)),
      m_parity {SettingsItem(new QRadioButton("&None"), 196), SettingsItem(new QRadioButton("&Even"), 193),
                SettingsItem(new QRadioButton("&Odd"), 195)},
      m_dataBits {SettingsItem(new QRadioButton("&7"), 197), SettingsItem(new QRadioButton("&8"), 198)},
      m_stopBits {SettingsItem(new QRadioButton("&1"), 199), SettingsItem(new QRadioButton("&2"), 200)}
{
    setWindowTitle("Controller Communications");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(SettingsItem(new QLabel("&Port:"), 194), 0, 0);
    grid->addWidget(m_portCombo, 0, 1);
    grid->addWidget(SettingsItem(new QLabel("&Baudrate:"), 201), 1, 0);
    grid->addWidget(m_baudCombo, 1, 1);
    grid->addWidget(SettingsItem(new QLabel("&Station:"), 202), 2, 0);
    grid->addWidget(m_stationEdit, 2, 1);
    grid->addWidget(m_stationCombo, 2, 2);
    grid->addWidget(m_useC24Check, 3, 0);
    grid->addWidget(SettingsItem(new QLabel("&This node:"), 208), 4, 0);
    grid->addWidget(m_thisNodeEdit, 4, 1);
    layout->addLayout(grid);
    layout->addWidget(RadioGroup("Parity", 203, {m_parity[0], m_parity[1], m_parity[2]}));
    layout->addWidget(RadioGroup("Databits", 205, {m_dataBits[0], m_dataBits[1]}));
    layout->addWidget(RadioGroup("Stopbits", 204, {m_stopBits[0], m_stopBits[1]}));
    AddOkCancel(this, layout);
    connect(m_useC24Check, &QCheckBox::clicked, this, &CDiaSetupPort::OnUseC24);
}

// The nullptr selects the constructor that takes a parent. The card type can be set afterwards
// because building the controls does not depend on it; portChecked is what reads it later.
CDiaSetupPort::CDiaSetupPort(int32_t mode, int32_t cardType) : CDiaSetupPort(mode, nullptr)
{
    m_cardType = cardType;
}

bool CDiaSetupPort::HasPort(int32_t mode)
{
    // The range is tested first because port() treats every mode other than 0 and 1 as the printer
    // port: for mode 7 it would return that port, while HasPort must answer false.
    const DCommPort* edited = mode >= kControllerPort && mode <= kPrinterPort ? port(mode) : nullptr;
    return edited && (mode != kNetworkPort || edited->IsSupportedByTerminal());
}

DCommPort* CDiaSetupPort::port(int32_t mode)
{
    switch (mode) {
    case kControllerPort: return setupMember<DPLCPort>(DSetup::PLCPort);
    case kNetworkPort: return setupMember<DNetPort>(DSetup::NetPort);
    default: return setupMember<DPTNPort>(DSetup::PTNPort);
    }
}

QWidget* CDiaSetupPort::item(int32_t id) const
{
    // Callers use the result at once, so the id has to be one that the constructor gave to a
    // control.
    return FindDialogItem(this, id);
}

// OnInitItems, Validate and StoreToProject all ask this before they use the port choice, so that
// it is offered, checked and stored under the same condition. For card type 3 in network mode it
// is false: the line parameters can be edited, but the port field keeps its value.
bool CDiaSetupPort::portChecked() const
{
    DCommPort* edited = port();
    return edited && edited->port.IsSupported() && !(m_mode == kNetworkPort && m_cardType == kXbc50eCard);
}

void CDiaSetupPort::loadLine(const DCommPort& source)
{
    // A field the model lacks leaves its variable as it was: empty or -1 when the dialog opens,
    // the value shown so far when OnUseC24 calls.
    if (source.port.IsSupported())
        source.port.GetText(m_portText);
    if (source.baudrate.IsSupported())
        source.baudrate.GetText(m_baudText);
    if (source.parity.IsSupported()) {
        // The buttons stand in the order none, even, odd. RadioOfParity turns the field's value
        // into that index, and parityValue turns it back.
        m_parityIndex = RadioOfParity(source.parity.GetValue());
    }
    if (source.dataBits.IsSupported())
        m_dataIndex = static_cast<int32_t>(source.dataBits.GetValue()) - kFirstDataBits;
    // One stop bit becomes index 0 and two become index 1; StoreToProject adds the 1 again.
    if (source.stopBits.IsSupported())
        m_stopIndex = static_cast<int32_t>(source.stopBits.GetValue()) - 1;
}

void CDiaSetupPort::PreInitDialog()
{
    if (auto* plc = m_mode == kControllerPort ? setupMember<DPLCPort>(DSetup::PLCPort) : nullptr) {
        if (plc->station.IsSupported())
            m_station = plc->station.GetValue();
        if (plc->thisNode.IsSupported())
            m_thisNode = plc->thisNode.GetValue();
        if (plc->useAJ71.IsSupported())
            m_useC24 = plc->useAJ71.GetValue() ? 1 : 0;
    }
    // The network port's station is picked from a list and kept as text in m_netStation, whereas
    // the controller and printer ports share the number m_station.
    if (auto* net = m_mode == kNetworkPort ? setupMember<DNetPort>(DSetup::NetPort) : nullptr) {
        if (net->station.IsSupported())
            net->station.GetText(m_netStation);
    }
    if (auto* ptn = m_mode == kPrinterPort ? setupMember<DPTNPort>(DSetup::PTNPort) : nullptr) {
        if (ptn->station.IsSupported())
            m_station = ptn->station.GetValue();
    }
    if (DCommPort* edited = port())
        loadLine(*edited);
}

bool CDiaSetupPort::DoDataExchange(bool save)
{
    // A number that cannot be exchanged ends the call before the variables further down are
    // touched. Network mode skips the station edit because its station comes from the combo, and
    // the node number belongs to controller mode alone.
    if (m_mode != kNetworkPort && !ExchangeNumber(m_stationEdit, m_station, save))
        return false;
    if (m_mode == kControllerPort && !ExchangeNumber(m_thisNodeEdit, m_thisNode, save))
        return false;
    if (save) {
        m_portText = ToAnsi(m_portCombo->currentText());
        m_baudText = ToAnsi(m_baudCombo->currentText());
        m_netStation = ToAnsi(m_stationCombo->currentText());
        m_useC24 = m_useC24Check->isChecked() ? 1 : 0;
        m_parityIndex = CheckedRadio(m_parity);
        m_dataIndex = CheckedRadio(m_dataBits);
        m_stopIndex = CheckedRadio(m_stopBits);
        return true;
    }
    // A text that is not in the list gives index -1, which leaves the combo without a choice.
    // MatchFixedString ignores upper and lower case.
    m_portCombo->setCurrentIndex(m_portCombo->findText(FromAnsi(m_portText), Qt::MatchFixedString));
    m_baudCombo->setCurrentIndex(m_baudCombo->findText(FromAnsi(m_baudText), Qt::MatchFixedString));
    m_stationCombo->setCurrentIndex(m_stationCombo->findText(FromAnsi(m_netStation), Qt::MatchFixedString));
    m_useC24Check->setChecked(m_useC24 != 0);
    CheckRadio(m_parity, m_parityIndex);
    CheckRadio(m_dataBits, m_dataIndex);
    CheckRadio(m_stopBits, m_stopIndex);
    return true;
}

void CDiaSetupPort::OnInitItems()
{
    DCommPort* edited = port();
    if (!edited)
        return;
    setWindowTitle(FromAnsi(LoadResString(kCaptions[m_mode])));
    setProperty("helpId", kHelpTopics[m_mode]);
    SetControlTextLimit(m_stationEdit, kStationLimit);
    auto enable = [this](std::initializer_list<int32_t> ids, bool on) {
        for (int32_t id : ids)
            item(id)->setEnabled(on);
    };
    auto show = [this](std::initializer_list<int32_t> ids, bool on) {
        for (int32_t id : ids)
            item(id)->setVisible(on);
    };
    if (portChecked())
        FillComboAndSelectText(edited->port, *m_portCombo, m_portText);
    else
        enable({194, 188}, false);
    // Each branch shows or hides the controls that depend on the port's type and disables those
    // whose field the model lacks. The station has both an edit, 191, and a combo, 190, and only
    // one of them is visible at a time.
    if (auto* plc = dynamic_cast<DPLCPort*>(edited)) {
        enable({208, 209}, plc->thisNode.IsSupported());
        enable({202, 191}, plc->station.IsSupported());
        // Where the terminal has a node number of its own, the station number means the other
        // side, so its label gets another text. The cast relies on id 202 being the label made in
        // the constructor.
        if (plc->thisNode.IsSupported())
            static_cast<QLabel*>(item(202))->setText(FromAnsi(LoadResString(kRemoteNode)));
        m_useC24Check->setEnabled(plc->useAJ71.IsSupported());
        show({190}, false);
        show({191, 206, 202}, true);
    } else if (auto* net = dynamic_cast<DNetPort*>(edited)) {
        // The 7-bit button goes off whenever the port choice does not count, even if the model has
        // a data bits field; the 8-bit button is not affected.
        if (!portChecked())
            m_dataBits[0]->setEnabled(false);
        enable({190, 202}, net->station.IsSupported());
        show({190}, true);
        if (net->station.IsSupported())
            FillComboAndSelectText(net->station, *m_stationCombo, m_netStation);
        show({191, 206}, false);
    } else if (auto* ptn = dynamic_cast<DPTNPort*>(edited)) {
        show({208, 209, 190, 206}, false);
        enable({191, 202}, ptn->station.IsSupported());
    }
    if (edited->baudrate.IsSupported())
        FillComboAndSelectText(edited->baudrate, *m_baudCombo, m_baudText);
    else
        enable({189, 201}, false);
    // Qt passes the disabled state on to child widgets, so switching off the group, here 203, also
    // reaches the buttons inside it.
    if (!edited->parity.IsSupported())
        enable({203, 196}, false);
    if (!edited->dataBits.IsSupported())
        enable({205, 197}, false);
    if (!edited->stopBits.IsSupported())
        enable({204, 199}, false);
}

// Validate and StoreToProject both convert through this, so the value that was checked is the
// value that gets stored.
int32_t CDiaSetupPort::parityValue() const
{
    return ParityOfRadio(m_parityIndex);
}

bool CDiaSetupPort::Validate()
{
    DCommPort* edited = port();
    if (!edited)
        return false;
    // The station is checked before the line parameters, and its control depends on the port's
    // type: the edit for a number, the combo for a text. A station the model lacks passes whatever
    // its variable holds, as the user could not correct a disabled control.
    if (auto* plc = dynamic_cast<DPLCPort*>(edited)) {
        if (!FocusUnless(!plc->station.IsSupported() || plc->station.IsInRange(m_station), m_stationEdit))
            return false;
    } else if (auto* net = dynamic_cast<DNetPort*>(edited)) {
        if (!FocusUnless(!net->station.IsSupported() || net->station.IsValidText(m_netStation), m_stationCombo))
            return false;
    } else if (auto* ptn = dynamic_cast<DPTNPort*>(edited)) {
        if (!FocusUnless(!ptn->station.IsSupported() || ptn->station.IsInRange(m_station), m_stationEdit))
            return false;
    }
    if (portChecked() && !FocusUnless(edited->port.IsValidText(m_portText), m_portCombo))
        return false;
    // The tests run from left to right and stop at the first refusal, so the focus goes to the
    // first wrong field. The data bits index is checked as the value to be stored: index 1 is
    // tested as kFirstDataBits + 1.
    return FocusUnless(!edited->baudrate.IsSupported() || edited->baudrate.IsValidText(m_baudText), m_baudCombo) &&
           FocusUnless(!edited->parity.IsSupported() || edited->parity.IsValueAllowed(parityValue()), item(203)) &&
           FocusUnless(!edited->dataBits.IsSupported() ||
                     edited->dataBits.IsInRange(static_cast<uint32_t>(m_dataIndex + kFirstDataBits)),
                 item(205)) &&
           FocusUnless(m_stopIndex >= -1 && m_stopIndex <= 1, item(204));
}

void CDiaSetupPort::StoreToProject()
{
    DCommPort* edited = port();
    if (!edited)
        return;
    if (auto* plc = dynamic_cast<DPLCPort*>(edited)) {
        if (plc->station.IsSupported())
            plc->station.SetValue(m_station);
        if (plc->thisNode.IsSupported())
            plc->thisNode.SetValue(m_thisNode);
        if (plc->useAJ71.IsSupported())
            plc->useAJ71.SetValue(m_useC24 != 0);
    } else if (auto* net = dynamic_cast<DNetPort*>(edited)) {
        if (net->station.IsSupported())
            net->station.SetText(m_netStation);
    } else if (auto* ptn = dynamic_cast<DPTNPort*>(edited)) {
        if (ptn->station.IsSupported())
            ptn->station.SetValue(m_station);
    }
    // Has to come before the comparison below, which reads the new port back from the field.
    if (portChecked())
        edited->port.SetText(m_portText);
    // Both function ports on one serial port: the other port moves to the other line.
    auto* ptn = m_mode == kControllerPort ? setupMember<DPTNPort>(DSetup::PTNPort) : nullptr;
    // If the controller port is now on RS232 and the other port is there too, the other goes to
    // RS422; any other shared line sends it to RS232. Both may stay on PortNone. Only controller
    // mode does this, so editing the printer port never moves the controller port.
    if (ptn && ptn->port.GetValue() == edited->port.GetValue() && edited->port.GetValue() != DCommPort::PortNone)
        ptn->port.SetValue(edited->port.GetValue() == DCommPort::PortRS232 ? DCommPort::PortRS422
                                                                           : DCommPort::PortRS232);
    if (edited->baudrate.IsSupported())
        edited->baudrate.SetText(m_baudText);
    if (edited->parity.IsSupported())
        edited->parity.SetValue(parityValue());
    if (edited->dataBits.IsSupported())
        edited->dataBits.SetValue(static_cast<uint32_t>(m_dataIndex + kFirstDataBits));
    if (edited->stopBits.IsSupported())
        edited->stopBits.SetValue(static_cast<uint32_t>(m_stopIndex + 1));
}

void CDiaSetupPort::OnUseC24()
{
    // A local port object takes the choice, so the project's port stays untouched until OK. The
    // choice is set between the two default calls so that ReapplyDefaults can work from it.
    DPLCPort defaults;
    defaults.ApplyDefaults();
    defaults.useAJ71.SetValue(m_useC24Check->isChecked());
    defaults.ReapplyDefaults();
    if (defaults.station.IsSupported())
        m_station = defaults.station.GetValue();
    if (defaults.useAJ71.IsSupported())
        m_useC24 = defaults.useAJ71.GetValue() ? 1 : 0;
    // Replaces the port, baud rate and radio variables as well, so line settings changed by hand
    // before the click give way to the defaults where the model has the field.
    loadLine(defaults);
    const bool station = m_useC24Check->isChecked();
    m_stationEdit->setEnabled(station);
    item(202)->setEnabled(station);
    // Up to here only the variables hold the defaults; this brings them into the controls.
    DoDataExchange(false);
}

} // namespace td
