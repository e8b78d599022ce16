#pragma once
// What the validation messages need of the PLC driver host: the text of the last error
// of a controller's driver. The driver host implements it; until then
// DriverErrorStandIn.cpp answers with a text that tests set.

#include <optional>
#include <string>

namespace td {

// The driver's own text for its last error; empty when the controller has no driver.
std::optional<std::string> GetPlcDriverLastErrorText(int controller);

} // namespace td
