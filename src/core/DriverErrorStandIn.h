#pragma once
// Stand-in for the driver host's last-error text until the driver host is built: one
// settable text per controller, none by default.

#include <optional>
#include <string>

namespace td {

void SetStandInPlcDriverErrorText(int controller, std::optional<std::string> text);
void ResetStandInPlcDriverErrors();

} // namespace td
