/*
 * Logs each alarm sync request instead of performing it, in call order, until the log is cleared.
 */
#include "standins/TagbridgeStandIn.h"

#include "core/ProjectAccessors.h"
#include "driverhost/TagbridgeSeam.h"

namespace td {

namespace {
std::vector<StandInAlarmSync> g_syncs;
}

void SyncAlarmsWithTagbridge(bool asked)
{
    // Records the project current at the time of the call.
    g_syncs.push_back({GetCurrentProject(), asked});
}

const std::vector<StandInAlarmSync>& GetStandInAlarmSyncs()
{
    return g_syncs;
}

void ClearStandInAlarmSyncs()
{
    g_syncs.clear();
}

} // namespace td
