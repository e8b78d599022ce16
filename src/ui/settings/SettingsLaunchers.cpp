#include "ui/settings/SettingsLaunchers.h"

#include "setup/SetupAccessors.h"
#include "ui/settings/CDiaSetupClock.h"
#include "ui/settings/CDiaSetupCountry.h"
#include "ui/settings/CDiaSetupIndex.h"
#include "ui/settings/CDiaSetupOnline.h"
#include "ui/settings/CDiaSetupTerminal.h"
#include "ui/settings/CDiaSetupPort.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"

namespace td {

namespace {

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

} // namespace td
