#pragma once
// The stand-in behind TerminalSeriesSeam.h until the terminal model catalogue answers:
// the series of known model ids and of the current project's terminal, set by tests.

#include <cstdint>
#include <optional>
#include <string>

namespace td {

void SetTerminalSeriesStandIn(int32_t terminalModelId, const std::string& seriesName);
// The current project's terminal; nothing for no project.
void SetCurrentTerminalSeriesStandIn(std::optional<std::string> seriesName);
// Forgets every model and the current terminal.
void ResetTerminalSeriesStandIn();

} // namespace td
