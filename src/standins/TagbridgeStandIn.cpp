#include "standins/TagbridgeStandIn.h"

#include "core/ProjectAccessors.h"
#include "driverhost/TagbridgeSeam.h"

namespace td {

namespace {
std::vector<std::pair<const DProject*, int32_t>> g_polls;
} // namespace

void PollTagbridge(int32_t controller)
{
    g_polls.emplace_back(GetCurrentProject(), controller);
}

const std::vector<std::pair<const DProject*, int32_t>>& GetStandInTagbridgePolls()
{
    return g_polls;
}

void ClearStandInTagbridgePolls()
{
    g_polls.clear();
}

} // namespace td
