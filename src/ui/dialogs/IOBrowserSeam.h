#pragma once
// The IO browser as the IO address entry opens it from its "I/O" button. The browser lives
// with the settings dialogs, which this layer cannot reach: they install its launcher when
// the program starts.

class QWidget;

namespace td {

class IOAddressEntry;

using IOBrowserLauncher = bool (*)(IOAddressEntry& entry, QWidget* parent);

// Installs the launcher (null removes it); the "I/O" buttons follow.
void SetIOBrowserDialog(IOBrowserLauncher launcher);
// Whether a browser is installed: until then the "I/O" buttons have nothing to open.
bool HasIOBrowserDialog();
// Runs the browser for the entry; false when none is installed or it was cancelled.
bool RunIOBrowserDialog(IOAddressEntry& entry, QWidget* parent);

} // namespace td
