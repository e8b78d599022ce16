/*
 * Goes through the conditions in turn and stops at the first that fails, so a missing application
 * object or project simply gives false.
 */
#include "ui/shell/IsAlarmSyncAvailable.h"

#include "core/ProjectAccessors.h"
#include "driverhost/TagbridgeSeam.h"
#include "project/DProject.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/ShellAccessors.h"

namespace td {

bool IsAlarmSyncAvailable()
{
    const CKDWinApp* app = GetApp();
    if (!app || !app->IsSyncAlarms())
        return false;
    const DProject* project = GetCurrentProject();
    if (!project)
        return false;
    const int32_t controller = project->GetDefaultDriverIndex();
    // The alarm interface is asked for only once the controller is known to be connected.
    return IsTagbridgeConnected(controller) && TagbridgeOffersAlarms(controller);
}

} // namespace td
