#include "standins/TagbridgeStandIn.h"

#include "core/ProjectAccessors.h"
#include "driverhost/TagbridgeSeam.h"

#include <map>

namespace td {

namespace {

struct Connection {
    bool online = false;
    bool offersAlarms = false;
};

std::vector<std::pair<const DProject*, int32_t>> g_polls;
std::vector<StandInTagbridgeCall> g_calls;
std::map<std::pair<const DProject*, int32_t>, Connection> g_connections;

const Connection* connectionOf(int32_t controller)
{
    const auto found = g_connections.find({GetCurrentProject(), controller});
    return found == g_connections.end() ? nullptr : &found->second;
}

bool record(const char* call, int32_t controller)
{
    g_calls.push_back({call, GetCurrentProject(), controller});
    return true;
}

} // namespace

void PollTagbridge(int32_t controller)
{
    g_polls.emplace_back(GetCurrentProject(), controller);
}

bool TagbridgeBeforeSave(int32_t controller)
{
    return record("BeforeSave", controller);
}

bool TagbridgeDocumentClosed(int32_t controller)
{
    return record("DocumentClosed", controller);
}

void EndTagbridgeConnection(int32_t controller)
{
    record("EndConnection", controller);
    g_connections.erase({GetCurrentProject(), controller});
}

bool IsTagbridgeConnected(int32_t controller)
{
    return connectionOf(controller) != nullptr;
}

bool IsTagbridgeOnline(int32_t controller)
{
    const Connection* connection = connectionOf(controller);
    return connection && connection->online;
}

bool TagbridgeOffersAlarms(int32_t controller)
{
    const Connection* connection = connectionOf(controller);
    return connection && connection->offersAlarms;
}

void SyncAlarmsWithTagbridge(bool asked)
{
    record("SyncAlarms", asked ? 1 : 0);
}

const std::vector<std::pair<const DProject*, int32_t>>& GetStandInTagbridgePolls()
{
    return g_polls;
}

void ClearStandInTagbridgePolls()
{
    g_polls.clear();
}

const std::vector<StandInTagbridgeCall>& GetStandInTagbridgeCalls()
{
    return g_calls;
}

void SetStandInTagbridgeConnection(const DProject* project, int32_t controller, bool connected, bool online,
                                   bool offersAlarms)
{
    if (connected)
        g_connections[{project, controller}] = {online, offersAlarms};
    else
        g_connections.erase({project, controller});
}

void ClearStandInTagbridgeCalls()
{
    g_calls.clear();
    g_connections.clear();
}

} // namespace td
