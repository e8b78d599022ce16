#pragma once
// Registers the terminal settings dialogs under their class names for the commands that
// run them; each factory gives no dialog without a current project holding its settings.

namespace td {

void RegisterSettingsDialogs();

} // namespace td
