#pragma once
// One launcher per terminal settings dialog: it runs the dialog modally over the main
// window on the current project and answers true exactly when the user left it with OK.
// Without a current project nothing opens and the answer is false.

namespace td {

bool RunSetupIndexDialog();
bool RunSetupCountryDialog();
bool RunSetupClockDialog();
bool RunSetupPLCPortDialog();
// Only on models with a network port (none where drivers are loaded into the terminal).
bool RunSetupNetPortDialog();
bool RunSetupPTNPortDialog();
bool RunSetupOnlineDialog();
bool RunSetupTerminalDialog();

} // namespace td
