#pragma once
// One launcher per terminal settings dialog: it runs the dialog modally over the main
// window on the current project and answers true exactly when the user left it with OK.
// Without a current project nothing opens and the answer is false.

#include <cstdint>

namespace td {

class DQkey;

bool RunSetupIndexDialog();
bool RunSetupCountryDialog();
bool RunSetupClockDialog();
bool RunSetupPLCPortDialog();
// Only on models with a network port (none where drivers are loaded into the terminal).
bool RunSetupNetPortDialog();
bool RunSetupPTNPortDialog();
bool RunSetupOnlineDialog();
bool RunSetupTerminalDialog();
// After OK the project recomputes its compiled sizes, as the alarm list's size is part of them.
bool RunSetupAlarmDialog();
bool RunSetupPrinterDialog();
bool RunSetupBufferDialog();
// Slot 0 for both expansion slots, 1 or 2 for that slot alone.
bool RunExpansionPortsDialog(int32_t slot);
// The connection properties of one of the project's expansion keyboards.
bool RunQkeyPropertiesDialog(DQkey& keyboard);
// The keyboard's front, on which its keys, LEDs and text strips are opened; the dialog has
// no OK: true once it was shown, false at once on a model without an expansion keyboard
// front.
bool RunQkeyViewDialog(DQkey& keyboard);

// The launchers of dialogs other parts of the program build: each runs the dialog
// registered under its class name, and answers false while none is registered.
bool RunComParamDialog();
bool RunProjectSettingsDialog();
bool RunDocumentHeaderDialog();
bool RunGraphEditorDialog();
bool RunGridSettingsDialog();
bool RunPasswordDialog();
bool RunPortParamDialog1();
bool RunPortParamDialog2();
bool RunPortSelectionDialog();
bool RunNoProtDialog();
bool RunModemDialog();
// The transparent mode settings: of the network service when transparent mode runs on a
// TCP/IP connection's port or the terminal takes two controllers (the argument says
// whether it is on that port), else the serial transparent mode of the "50" and "90"
// families; false on any other terminal.
bool RunTransparentModeDialog();

// Runs the configuration of controller 1, 2 or 8's driver (8: the internal variables),
// offering the terminal's ports "None", "RS232" and "RS422". True, and the document marked
// modified, only when the driver confirmed and its configuration changed; false at once
// without a driver.
bool ConfigureControllerDriver(int32_t controller);
// Lets the user choose another driver for controller 1 or 2 and converts the project's IO
// addresses to it; true after OK. A changed choice marks the document modified. A second
// controller is dropped when the first controller's driver cannot share the terminal.
bool ChangeControllerDriver(int32_t controller);

} // namespace td
