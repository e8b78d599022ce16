#pragma once
// Registers the terminal settings dialogs under their class names for the commands that
// run them; each factory gives no dialog without a current project holding its settings,
// the graph editor choice (an application setting) and the driver download excepted.

namespace td {

void RegisterSettingsDialogs();

} // namespace td
