/*
 * Opens the settings dialogs over the main window and carries out the work that follows when a
 * dialog is accepted. Simple launchers test that the settings exist and then run the dialog,
 * either built directly or fetched by class name from the dialog registry. The controller
 * functions do more: one compares a driver's configuration before and after its own dialog, the
 * other replaces a driver, converts the IO addresses and brings the port setup and driver
 * configuration into line. In both, the order of steps matters, because the old state has to be
 * captured before the driver or the project changes.
 */
#include "ui/settings/SettingsLaunchers.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DDriverConfig.h"
#include "driverhost/DriverCatalogue.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/SetupAccessors.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "ui/project/CDiaSelectPLC.h"
#include "ui/settings/CDiaSetupAlarm.h"
#include "ui/settings/CDiaSetupBuffer.h"
#include "ui/settings/CDiaSetupClock.h"
#include "ui/settings/CDiaSetupCountry.h"
#include "ui/settings/CDiaSetupIndex.h"
#include "ui/settings/CDiaSetupOnline.h"
#include "ui/settings/CDiaSetupPrinter.h"
#include "ui/settings/CDiaSetupTerminal.h"
#include "ui/settings/DiaSetupExpansionPorts.h"
#include "ui/settings/CDiaSetupPort.h"
#include "ui/settings/CDiaQkey.h"
#include "ui/settings/DiaQkeyProperties.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewOpening.h"

#include <array>
#include <memory>

namespace td {

namespace {

// String id of the caption shown for port choice 0 in the driver's configuration.
constexpr uint32_t kNoPort = 659;
// Hint handed to the views each time the project's pair of drivers has been replaced.
constexpr int32_t kDriversChangedHint = 16;
// Asked of the first controller's driver; any answer but 1 means a second controller cannot stay
// beside it.
constexpr char kSharesTerminal[] = "DRIVER 1";

// Builds the dialog on the stack with the main window as the last constructor argument, after the
// given ones. Arguments are taken by value, so an object the dialog must edit in place has to be
// wrapped in std::ref.
template <class Dialog, class... Arguments>
bool runModal(Arguments... arguments)
{
    Dialog dialog(arguments..., GetMainFrame());
    return dialog.exec() == QDialog::Accepted;
}

// The dialog registered under the class name, run modally; false while none is registered.
bool runRegistered(const char* className, const std::string& argument = {})
{
    // A null pointer also comes back when the registered factory declines, for example because its
    // settings do not exist; the caller sees the same false as after Cancel.
    std::unique_ptr<QDialog> dialog = CreateRegisteredDialog(className, GetMainFrame(), argument);
    return dialog && dialog->exec() == QDialog::Accepted;
}

} // namespace

bool RunSetupIndexDialog()
{
    // The test comes first so that the dialog is never constructed without its settings; the
    // launchers below follow the same pattern.
    return GetSetupIndex() && runModal<CDiaSetupIndex>();
}

bool RunSetupCountryDialog()
{
    return GetSetupCountry() && runModal<CDiaSetupCountry>();
}

bool RunSetupClockDialog()
{
    return GetSetupClock() && runModal<CDiaSetupClock>();
}

bool RunSetupPLCPortDialog()
{
    return CDiaSetupPort::HasPort(CDiaSetupPort::kControllerPort) &&
           runModal<CDiaSetupPort>(CDiaSetupPort::kControllerPort);
}

bool RunSetupNetPortDialog()
{
    return CDiaSetupPort::HasPort(CDiaSetupPort::kNetworkPort) && runModal<CDiaSetupPort>(CDiaSetupPort::kNetworkPort);
}

bool RunSetupPTNPortDialog()
{
    return CDiaSetupPort::HasPort(CDiaSetupPort::kPrinterPort) && runModal<CDiaSetupPort>(CDiaSetupPort::kPrinterPort);
}

bool RunSetupOnlineDialog()
{
    return GetSetupOnline() && runModal<CDiaSetupOnline>();
}

bool RunSetupTerminalDialog()
{
    return GetSetupUI() && runModal<CDiaSetupTerminal>();
}

bool RunSetupAlarmDialog()
{
    // Cancel leaves here as well, so the sizes are recomputed only after OK.
    if (!GetSetupAlarm() || !runModal<CDiaSetupAlarm>())
        return false;
    if (DProject* project = GetCurrentProject())
        project->ComputeSize();
    return true;
}

bool RunSetupPrinterDialog()
{
    return GetSetupPrinter() && runModal<CDiaSetupPrinter>();
}

bool RunSetupBufferDialog()
{
    return GetSetupDataBuffert() && runModal<CDiaSetupBuffer>();
}

bool RunExpansionPortsDialog(int32_t slot)
{
    // The slot is checked before anything is built: 0, 1 and 2 go on to the settings test, 3 or -1
    // answers false.
    return slot >= 0 && slot <= 2 && GetSetupExpansionPorts() && runModal<DiaSetupExpansionPorts>(slot);
}

bool RunQkeyPropertiesDialog(DQkey& keyboard)
{
    // Without std::ref the keyboard would be copied into runModal and the dialog would work on the
    // copy.
    return GetCurrentProject() && runModal<DiaQkeyProperties>(std::ref(keyboard));
}

bool RunQkeyViewDialog(DQkey& keyboard)
{
    if (!GetCurrentProject())
        return false;
    // Built here and not through runModal, because the panel must be checked between construction
    // and exec.
    CDiaQkey dialog(keyboard, GetMainFrame());
    if (!dialog.GetPanel())
        return false;
    // The result is dropped on purpose: having been shown is what counts as success.
    dialog.exec();
    return true;
}

// These names are plain text matched at run time, so each must equal the name used at
// registration; a mismatch still compiles and merely answers false.
bool RunComParamDialog() { return runRegistered("CDiaComParam"); }
bool RunProjectSettingsDialog() { return runRegistered("CDiaProjSet"); }
bool RunDocumentHeaderDialog() { return runRegistered("CDiaDocumentHeader"); }
bool RunGraphEditorDialog() { return runRegistered("CDiaGrahpEdit"); }
bool RunGridSettingsDialog() { return runRegistered("DiaGridSettings"); }
bool RunPasswordDialog() { return runRegistered("CDiaPassword"); }
// The second text reaches the factory as its argument, which parses it as the port number.
bool RunPortParamDialog1() { return runRegistered("CDiaSetupPortParam", "1"); }
bool RunPortParamDialog2() { return runRegistered("CDiaSetupPortParam", "2"); }
bool RunPortSelectionDialog() { return runRegistered("CDiaSetupPortSelection"); }
bool RunNoProtDialog() { return runRegistered("CDiaSetupNoProt"); }
bool RunModemDialog() { return runRegistered("CDlgSetupModem"); }

bool RunTransparentModeDialog()
{
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal)
        return false;
    const DPortSel* ports = GetSetupPortSel();
    // Without a port selection the mode counts as not on the TCP/IP port, and the terminal alone
    // decides below.
    const bool onTcpipPort = ports && ports->IsTranspModeOnTCPIPPort();
    // A terminal for two controllers gets the network dialog even when the mode is off that port,
    // then with "0".
    if (onTcpipPort || terminal->SupportsTwoControllers())
        return runRegistered("CDiaSetupNetServiceTranspMode", onTcpipPort ? "1" : "0");
    const std::string family = terminal->GetFamilyName();
    // Family "50" opens the serial dialog; a family such as "70" answers false without asking the
    // registry.
    return (family == "50" || family == "90") && runRegistered("CDiaTranspMode");
}

bool ConfigureControllerDriver(int32_t controller)
{
    DProject* project = GetCurrentProject();
    // Both lookups tolerate a missing project, so a single test below covers no project, no driver
    // and no configuration.
    CPLCDriver* driver = project ? project->GetPlcDriver(controller) : nullptr;
    DDriverConfig* config = project ? project->GetDriverConfig(controller) : nullptr;
    if (!driver || !config)
        return false;
    // Copied before the driver's dialog runs, since the project's own configuration object is
    // overwritten afterwards and nothing would be left to compare with.
    const DDriverConfig before(*config, controller);
    const short answer = driver->Configure({{0, LoadResString(kNoPort)}, {1, "RS232"}, {2, "RS422"}});
    // Zero is the one answer taken as not confirmed; a negative one such as -1 becomes 65535 in
    // the cast and goes on.
    if ((static_cast<uint16_t>(answer)) == 0)
        return false;
    config->ReadFromDriver(driver);
    // False therefore also means confirmed without a change, so callers cannot read it as Cancel.
    if (config->IsEqualTo(before))
        return false;
    SetActiveDocModified(true);
    return true;
}

bool ChangeControllerDriver(int32_t controller)
{
    DProject* project = GetCurrentProject();
    if (!project || (controller != 1 && controller != 2))
        return false;
    int32_t modelId = 0;
    std::array<CDriverSelection, 2> selections;
    // The first call also fills in the model id; the second passes null for it, as both
    // controllers belong to one terminal.
    project->GetDriverSelection(&modelId, &selections[0], 1);
    project->GetDriverSelection(nullptr, &selections[1], 2);
    // A copy of the choice in force, needed twice later: to see whether anything changed and to
    // reopen the old driver. Controller 2 maps to index 1.
    const CDriverSelection kept = selections[controller - 1];
    std::unique_ptr<Terminal> model = TerminalCatalogue::CreateTerminal(modelId);
    if (!model)
        return false;
    {
        // The block ends the dialog's life before the project's drivers are replaced.
        CDiaSelectPLC dialog(*model, selections[0], selections[1], controller, GetMainFrame());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        selections[controller - 1] = dialog.GetSelection();
    }
    // OK with the same driver answers true but changes nothing and leaves the document unmarked.
    if (selections[controller - 1] == kept)
        return true;
    project->SetTerminalAndDrivers(modelId, &selections[0], &selections[1]);
    // The addresses are written in the previous driver's notation: they follow to the new one.
    if (std::unique_ptr<CPLCDriver> previous = OpenDriver(kept, modelId)) {
        // The project already holds the new drivers here, so the old one was opened again from the
        // kept selection. The scope is declared inside the block and so ends before the driver it
        // points to is released. The views are updated while it is still in force.
        PreviousDriverAndTerminalScope scope(previous.get(), GetPreviousTerminal());
        project->ConvertIOToNewDriver();
        UpdateAllViewsOfActiveDoc(nullptr, kDriversChangedHint, nullptr);
    }
    CPLCDriver* first = project->GetPlcDriver(1);
    // Checked after either controller changed: a new first driver may rule out the second just as
    // a new second one may not fit. A missing first driver also drops the second.
    if (project->GetPlcDriver(2) && (!first || first->GetDriverSupportsTerminal(kSharesTerminal) != 1)) {
        project->SetTerminalAndDrivers(modelId, &selections[0], nullptr);
        UpdateAllViewsOfActiveDoc(nullptr, kDriversChangedHint, nullptr);
    }
    // The cast gives null for no setup or another setup type, and the port is then left alone.
    if (auto* setup = dynamic_cast<DSetup*>(GetProjectSetup()))
        setup->SyncControllerPort(controller);
    // Fetched only now, because the steps above may have replaced or dropped this controller's
    // driver.
    CPLCDriver* driver = project->GetPlcDriver(controller);
    if (DDriverConfig* config = project->GetDriverConfig(controller); driver && config)
        config->ReadFromDriver(driver);
    SetActiveDocModified(true);
    return true;
}

} // namespace td
