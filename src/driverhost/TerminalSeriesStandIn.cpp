/*
 * Answers series lookups from a process-wide table of model ids with one current series as
 * fallback; the setters fill both and the reset empties them.
 */
#include "driverhost/TerminalSeriesStandIn.h"

#include "driverhost/TerminalSeriesSeam.h"

#include <map>

namespace td {

namespace {

struct StandIn {
    std::map<int32_t, std::string> models;
    std::optional<std::string> current;
};

StandIn& standIn()
{
    static StandIn state;
    return state;
}

} // namespace

std::optional<std::string> GetTerminalSeriesName(int32_t terminalModelId)
{
    const auto& models = standIn().models;
    if (const auto found = models.find(terminalModelId); found != models.end())
        return found->second;
    // Reached for an id without an entry; the result is empty when no current series is set.
    return standIn().current;
}

void SetTerminalSeriesStandIn(int32_t terminalModelId, const std::string& seriesName)
{
    standIn().models[terminalModelId] = seriesName;
}

void SetCurrentTerminalSeriesStandIn(std::optional<std::string> seriesName)
{
    standIn().current = std::move(seriesName);
}

void ResetTerminalSeriesStandIn()
{
    standIn() = StandIn{};
}

} // namespace td
