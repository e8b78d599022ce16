#include "ui/settings/SettingsLaunchers.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DDriverConfig.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "setup/SetupAccessors.h"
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
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"

namespace td {

namespace {

constexpr uint32_t kNoPort = 659;

template <class Dialog, class... Arguments>
bool runModal(Arguments... arguments)
{
    Dialog dialog(arguments..., GetMainFrame());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool RunSetupIndexDialog()
{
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
    return slot >= 0 && slot <= 2 && GetSetupExpansionPorts() && runModal<DiaSetupExpansionPorts>(slot);
}

bool ConfigureControllerDriver(int32_t controller)
{
    DProject* project = GetCurrentProject();
    CPLCDriver* driver = project ? project->GetPlcDriver(controller) : nullptr;
    DDriverConfig* config = project ? project->GetDriverConfig(controller) : nullptr;
    if (!driver || !config)
        return false;
    const DDriverConfig before(*config, controller);
    const short answer = driver->Configure({{0, LoadResString(kNoPort)}, {1, "RS232"}, {2, "RS422"}});
    if ((static_cast<uint16_t>(answer)) == 0)
        return false;
    config->ReadFromDriver(driver);
    if (config->IsEqualTo(before))
        return false;
    SetActiveDocModified(true);
    return true;
}

} // namespace td
