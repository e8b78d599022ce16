/*
 * Edits transparent mode on two working copies: m_config for controller, mode and timeout, and
 * m_serviceCopy for port and protocol, which exists only when the project has the service.
 * DescribeItem binds the controls to these copies, and StoreToProject first collects the changed
 * items and then writes both copies back. UpdateEnabling decides which controls can be used from
 * the port selection, the terminal and the controller's driver, and may change the checked radios
 * as it does so. A click on a controller radio resets the mode and then goes through
 * UpdateEnabling.
 */
#include "ui/settings/CDiaSetupNetServiceTranspMode.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "setup/DPortSel.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "terminal/Terminal.h"
#include "ui/settings/SettingsControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

// The driver function of transparent mode.
constexpr short kTransparentFunction = 2;

} // namespace

CDiaSetupNetServiceTranspMode::CDiaSetupNetServiceTranspMode(bool sharing, QWidget* parent)
    : CDiaGeneral(parent),
      m_sharing(sharing),
      m_controllerRadios {SettingsItem(new QRadioButton("Controller &1"), 1455),
                          SettingsItem(new QRadioButton("Controller &2"), 1456)},
      m_modeRadios {SettingsItem(new QRadioButton("&Transparent"), 1458),
                    SettingsItem(new QRadioButton("&Passthrough"), 1459)},
      m_protocolRadios {SettingsItem(new QRadioButton("&UDP"), 1373), SettingsItem(new QRadioButton("&TCP"), 1374)},
      m_timeOutEdit(SettingsItem(new QLineEdit, 526)),
      m_portEdit(SettingsItem(new QLineEdit, 1375))
{
    setWindowTitle("Setup Transparent Mode");
    // The cast gives null for a service of another type, which is then handled like a service that
    // was not found.
    if (DSetupNetServices* services = GetSetupNetServices())
        m_service = dynamic_cast<DSetupNetServiceTranspMode*>(services->FindService(DSetupNetService::kTranspMode));
    if (m_service) {
        // m_service keeps pointing at the project's own object as the target of the later store;
        // edits go to the copy alone.
        m_serviceCopy = std::make_unique<DSetupNetServiceTranspMode>();
        m_serviceCopy->CopyFrom(*m_service);
    }
    if (DSetupTranspCfg* project = GetSetupTranspCfg())
        m_config.CopyFrom(*project);
    if (DPortSel* ports = GetSetupPortSel())
        m_ethernet = ports->IsTranspModeOnEthernet();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup("Controller systems", 1454, {m_controllerRadios[0], m_controllerRadios[1]}));
    layout->addWidget(RadioGroup("Mode", 1457, {m_modeRadios[0], m_modeRadios[1]}));
    auto* grid = new QGridLayout;
    grid->addWidget(SettingsItem(new QLabel("Timeout (s):"), 202), 0, 0);
    grid->addWidget(m_timeOutEdit, 0, 1);
    grid->addWidget(new QLabel("&Port number:"), 1, 0);
    grid->addWidget(m_portEdit, 1, 1);
    // The protocol radios sit in a widget of their own: they form a group of their own.
    auto* protocols = new QWidget;
    auto* protocolRow = new QHBoxLayout(protocols);
    protocolRow->setContentsMargins(0, 0, 0, 0);
    protocolRow->addWidget(m_protocolRadios[0]);
    protocolRow->addWidget(m_protocolRadios[1]);
    grid->addWidget(protocols, 2, 1);
    layout->addLayout(grid);
    // The button has no action in this dialog.
    auto* ipSettings = SettingsItem(new QPushButton("IP Settings"), 1483);
    ipSettings->setToolTip("The TCP/IP settings are made in the TCP/IP connections");
    ipSettings->setEnabled(false);
    layout->addWidget(ipSettings);
    AddOkCancel(this, layout);
    for (QRadioButton* radio : m_controllerRadios)
        connect(radio, &QRadioButton::clicked, this, &CDiaSetupNetServiceTranspMode::OnController);
}

// The two items that need the service copy come last, so items 0 to 2 keep their numbers and work
// without it.
bool CDiaSetupNetServiceTranspMode::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    switch (n) {
    case 0:
        return BindRadios(record, m_config.mode, m_mode, nullptr, m_modeRadios, PairRadioToValue, PairValueToRadio);
    case 1:
        return BindRadios(record, m_config.controller, m_controller, nullptr, m_controllerRadios, PairRadioToValue,
                          PairValueToRadio);
    case 2:
        record.BindFieldKind3(m_config.timeOut);
        record.BindVariable(m_timeOut);
        record.SetControl(m_timeOutEdit);
        return true;
    case 3:
        if (!m_serviceCopy)
            return false;
        record.BindFieldKind3(m_serviceCopy->port);
        record.BindVariable(m_portNumber);
        record.SetControl(m_portEdit);
        return true;
    case 4:
        return m_serviceCopy && BindRadios(record, m_serviceCopy->protocol, m_protocol, nullptr, m_protocolRadios,
                                           PairRadioToValue, PairValueToRadio);
    default: return false;
    }
}

bool CDiaSetupNetServiceTranspMode::DoDataExchange(bool save)
{
    // A disabled timeout edit is skipped in both directions, so a value the user cannot reach does
    // not block the dialog.
    return !m_timeOutEdit->isEnabled() ||
           ExchangeNumberInRange(m_timeOutEdit, m_timeOut, save, kMinTimeOut, kMaxTimeOut);
}

void CDiaSetupNetServiceTranspMode::OnController()
{
    // Transparent is checked before the enabling is worked out, because UpdateEnabling moves the
    // choice on to Passthrough if the new controller's driver lacks the function. In the reverse
    // order that correction would be overwritten.
    CheckRadio(m_modeRadios, 0);
    UpdateEnabling();
}

void CDiaSetupNetServiceTranspMode::UpdateEnabling()
{
    int32_t controller = CheckedRadio(m_controllerRadios);
    // Off Ethernet the port selection dictates the controller, not the radios. It counts from 1
    // and the radios from 0: controller 2 becomes index 1, and 0 for none becomes -1.
    if (!m_ethernet) {
        DPortSel* ports = GetSetupPortSel();
        controller = (ports ? ports->GetTranspModeController() : 0) - 1;
        CheckRadio(m_controllerRadios, controller);
    }
    Terminal* terminal = GetCurrentTerminal();
    const bool two = terminal && terminal->SupportsTwoControllers();
    // The index goes back to the driver's count from 1, so index 1 asks for driver 2. With index
    // -1 there is no driver, and transparent mode is not allowed.
    CPLCDriver* driver = controller >= 0 ? GetPlcDriver(controller + 1) : nullptr;
    const bool allowed = driver && driver->IsFunctionSupported(kTransparentFunction) != 0;
    // The controller can be chosen only on Ethernet with a terminal that supports two; the second
    // radio also needs a second driver.
    m_controllerRadios[1]->setEnabled(GetPlcDriver(2) && m_ethernet && two);
    m_controllerRadios[0]->setEnabled(m_ethernet && two);
    // Port and protocol need both the sharing flag given to the constructor and a service copy to
    // write to.
    const bool network = m_sharing && m_serviceCopy;
    m_portEdit->setEnabled(network);
    for (QRadioButton* radio : m_protocolRadios)
        radio->setEnabled(network);
    m_modeRadios[0]->setEnabled(allowed);
    m_modeRadios[1]->setEnabled(two);
    m_timeOutEdit->setEnabled(two);
    // Transparent must not stay checked when the driver does not support it. Passthrough is
    // checked even if its own radio is disabled, as on a terminal without support for two
    // controllers.
    if (!allowed)
        CheckRadio(m_modeRadios, 1);
}

// Without a service copy there is nothing for the rules to check and the result is true. With a
// copy but no converter the result is false. CheckAll gets the address of failing so that it can
// report the field at fault.
bool CDiaSetupNetServiceTranspMode::Validate()
{
    return ValidateItems([this](DDataField*& failing) {
        if (!m_serviceCopy)
            return true;
        TOSetupNetService* rules = DSetupNetService::Converter();
        return rules && CheckValidationCode(rules->CheckAll(*m_serviceCopy, &failing));
    });
}

void CDiaSetupNetServiceTranspMode::StoreToProject()
{
    // Must come first: the copies written below would otherwise miss what was last entered in the
    // controls.
    StoreChangedItems();
    if (m_service && m_serviceCopy) {
        m_service->CopyFrom(*m_serviceCopy);
        m_service->SetModified(true);
    }
    // Stored separately from the service, so controller, mode and timeout are kept even when the
    // project has no such service.
    if (DSetupTranspCfg* project = GetSetupTranspCfg()) {
        project->CopyFrom(m_config);
        project->SetModified(true);
    }
}

} // namespace td
