// The control unit of terminals without loadable drivers: CtrlUnit, CtrlUnitVersion and the
// PLC and PTN port records of the settings describe the PLC link that controller 1's driver,
// the port selection, the two port configurations and the no-protocol settings describe on
// newer terminals. A save for such a terminal fills the older description from the newer
// one; reading a file of an older program rebuilds the newer one from it.

#include "compiler/settings/TOSetupExpansionPorts.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DDriverConfig.h"
#include "driverhost/DriverCatalogue.h"
#include "project/DProject.h"
#include "project/LegacyControllerUnit.h"
#include "setup/DCommPort.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupNoProt.h"
#include "setup/DSetupSystemSignals.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kRS232 = 2;  // port values of the port selection and the PTN port
constexpr int32_t kRS422 = 3;
constexpr short kTransparentFunction = 2; // the driver function of the transparent mode
constexpr const char* kNoProtCommand = "NP";

struct Records {
    DPLCPort* plcPort = nullptr;
    DPTNPort* ptnPort = nullptr;
    DSetupExpansionPorts* expansion = nullptr;
    DPortSel* portSel = nullptr;
    DPortConfig* rs232 = nullptr;
    DPortConfig* rs422 = nullptr;
    DSetupNoProt* noProt = nullptr;
    DSetupSystemSignals* signals = nullptr;

    DPortConfig* config(int32_t port) const { return port == kRS232 ? rs232 : port == kRS422 ? rs422 : nullptr; }
    bool complete() const { return plcPort && ptnPort && expansion && portSel && rs232 && rs422 && noProt && signals; }
};

Records recordsOf(const DProject& project)
{
    Records records;
    const auto* setup = dynamic_cast<const DSetup*>(project.GetPart(DProject::Part::Setup));
    if (!setup)
        return records;
    records.plcPort = dynamic_cast<DPLCPort*>(setup->GetMember(DSetup::PLCPort));
    records.ptnPort = dynamic_cast<DPTNPort*>(setup->GetMember(DSetup::PTNPort));
    records.expansion = dynamic_cast<DSetupExpansionPorts*>(setup->GetMember(DSetup::ExpansionPorts));
    records.portSel = dynamic_cast<DPortSel*>(setup->GetMember(DSetup::PortSel));
    records.rs232 = dynamic_cast<DPortConfig*>(setup->GetMember(DSetup::RS232));
    records.rs422 = dynamic_cast<DPortConfig*>(setup->GetMember(DSetup::RS422));
    records.noProt = dynamic_cast<DSetupNoProt*>(setup->GetMember(DSetup::NoProt));
    records.signals = dynamic_cast<DSetupSystemSignals*>(setup->GetMember(DSetup::SystemSignals));
    return records;
}

// The four line values of a serial port, from a port record to a port configuration or back.
void toConfig(const DCommPort& port, DPortConfig& config)
{
    config.baudrate.SetValue(port.baudrate.GetValue());
    config.parity.SetValue(port.parity.GetValue());
    config.stopBits.SetValue(port.stopBits.GetValue());
    config.dataBits.SetValue(port.dataBits.GetValue());
}

void fromConfig(const DPortConfig& config, DCommPort& port)
{
    port.baudrate.SetValue(config.baudrate.GetValue());
    port.parity.SetValue(config.parity.GetValue());
    port.stopBits.SetValue(config.stopBits.GetValue());
    port.dataBits.SetValue(config.dataBits.GetValue());
}

std::string textOf(const DDataField& field)
{
    std::string text;
    field.GetText(text);
    return text;
}

// The text after "NP" in a command line: from "NP" on, trimmed, up to the first blank,
// without the two letters. Empty when the line has no "NP".
std::string noProtCommandText(const std::string& commands)
{
    const size_t at = commands.find(kNoProtCommand);
    if (at == std::string::npos)
        return {};
    std::string rest = commands.substr(at);
    const size_t last = rest.find_last_not_of(" \t");
    rest.erase(last + 1);
    rest = rest.substr(0, rest.find(' '));
    return rest.substr(2);
}

void fieldsFromDriver(DProject& project, const Records& records)
{
    CDriverSelection selection;
    project.GetDriverSelection(nullptr, &selection, 1);
    project.ctrlUnit.SetText(selection.GetLegacyModelName());
    project.ctrlUnitVersion.SetText(selection.GetLegacyVariantName());
    records.plcPort->useAJ71.SetValue(selection.GetLegacyNumber1() != 0);

    // The PLC link: ports 1 and 2 are the RS232 port, 3 the RS422 port.
    const int32_t plcPort = records.portSel->plcPort.GetPort();
    const int32_t linePort = plcPort == kRS422 ? kRS422 : kRS232;
    if (plcPort >= 1 && plcPort <= kRS422)
        fromConfig(*records.config(linePort), *records.plcPort);

    // The PTN port is the port of the transparent mode, else of the no-protocol mode, else
    // of the printer.
    int32_t ptnPort = 1;
    CPLCDriver* driver = project.GetPlcDriver(1);
    for (const DPortSel::PortField* field :
         {&records.portSel->transpModePort, &records.portSel->noProtPort, &records.portSel->printerPort}) {
        if (ptnPort != 1)
            break;
        if (field == &records.portSel->transpModePort && !(driver && driver->IsFunctionSupported(kTransparentFunction)))
            continue;
        if (field->GetPort() == kRS232 || field->GetPort() == kRS422)
            ptnPort = field->GetPort();
    }
    records.ptnPort->port.SetValue(ptnPort);
    if (DPortConfig* config = records.config(ptnPort))
        fromConfig(*config, *records.ptnPort);

    records.signals->ioNoProtCtrl.CopyFrom(records.noProt->noProtCtrl);
    const std::string noProtOn = textOf(records.noProt->noProtOn);
    std::string commands = records.signals->commands.Get();
    if (!noProtOn.empty() && commands.find(noProtOn) == std::string::npos) {
        commands += std::string(" ") + kNoProtCommand + noProtOn;
        records.signals->commands.SetText(commands);
    }
}

void driverFromFields(DProject& project, const Records& records)
{
    // A fieldbus card links the PLC through the card's protocol of the unit.
    const bool cardLink = records.expansion->GetCardType(1).GetValue() == TOSetupExpansionPorts::PBDP ||
                          records.expansion->GetCardType(2).GetValue() == TOSetupExpansionPorts::PBDP;
    const bool useAJ71 = records.plcPort->useAJ71.GetValue();
    if ((useAJ71 || cardLink) && project.GetTerminal()) {
        std::unique_ptr<CPLCDriver> opened =
            OpenDriverByLegacyVariantName(project.ctrlUnit.Get(), project.ctrlUnitVersion.Get(), useAJ71 ? 1 : 0,
                                          cardLink ? 1 : 0, project.GetTerminal()->GetModelId());
        CPLCDriver* current = project.GetPlcDriver(1);
        if (opened && (!current || opened->GetFileTitle() != current->GetFileTitle())) {
            project.SetPlcDriver(std::move(opened), 1);
        } else if (opened) {
            std::string protocol, model;
            opened->GetSelectedPLCModel(protocol, model);
            current->SelectPLCModel(protocol, model);
        }
    }

    const int32_t plcPort = records.portSel->plcPort.GetPort();
    if (DPortConfig* config = records.config(plcPort))
        toConfig(*records.plcPort, *config);
    records.portSel->plcPort.SetValue(plcPort == kRS232 || plcPort == kRS422 ? plcPort : 1);

    const int32_t ptnPort = records.ptnPort->port.GetValue();
    if (DPortConfig* config = records.config(ptnPort)) {
        for (DPortSel::PortField* field : {&records.portSel->printerPort, &records.portSel->noProtPort,
                                           &records.portSel->transpModePort, &records.portSel->hmiToolsPort})
            field->SetValue(ptnPort);
        toConfig(*records.ptnPort, *config);
        if (CPLCDriver* driver = project.GetPlcDriver(1))
            driver->BWC_SetPLCPortParameters(int32_t(records.plcPort->station.GetValue()),
                                             int32_t(records.plcPort->thisNode.GetValue()));
    }
    // The PLC and PTN ports may name the same port (both records' defaults do): the
    // assignment is settled now, as a saved one is when it is read back.
    records.portSel->ResolvePortConflicts(nullptr, 0);
    for (int32_t controller : {1, 2, 8}) {
        if (DDriverConfig* config = project.GetDriverConfig(controller))
            config->ReadFromDriver(project.GetPlcDriver(controller));
    }

    records.noProt->noProtCtrl.CopyFrom(records.signals->ioNoProtCtrl);
    if (records.signals->commands.Get().find(kNoProtCommand) != std::string::npos)
        records.noProt->noProtOn.SetText(noProtCommandText(records.signals->commands.Get()));
}

} // namespace

bool BindControlUnitDriver(DProject& project)
{
    if (project.ctrlUnit.Get().empty() || !project.GetTerminal())
        return false;
    const std::string& protocol = project.plcProtocol.Get();
    std::unique_ptr<CPLCDriver> driver =
        OpenDriverByLegacyVariantName(project.ctrlUnit.Get(), project.ctrlUnitVersion.Get(),
                                      protocol == "Melsec A C24", protocol == "Melsec A DP",
                                      project.GetTerminal()->GetModelId());
    if (!driver)
        return false;
    project.SetPlcDriver(std::move(driver), 1);
    return true;
}

void SyncLegacyControllerUnit(DProject& project, bool fromFields)
{
    const Records records = recordsOf(project);
    // A setup whose records are held by stand-ins has no legacy description to keep.
    if (!records.complete())
        return;
    if (fromFields)
        driverFromFields(project, records);
    else
        fieldsFromDriver(project, records);
}

} // namespace td
