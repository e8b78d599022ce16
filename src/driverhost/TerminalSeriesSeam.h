#pragma once
// What the driver catalogue needs of the terminal models: the series name of a terminal,
// which a driver is asked whether it serves. The terminal model catalogue answers it;
// until it does, TerminalSeriesStandIn.cpp answers from a table that tests fill.

#include <cstdint>
#include <optional>
#include <string>

namespace td {

// The series name of the terminal model with this id; for an id that names no model
// (0 included) the series of the current project's terminal; nothing when there is no
// such terminal either.
std::optional<std::string> GetTerminalSeriesName(int32_t terminalModelId);

} // namespace td
