#pragma once
// The IO browser as the IO address entry opens it from its "I/O" button. The browser
// installs its launcher; until then nothing opens.

class QWidget;

namespace td {

class IOAddressEntry;

using IOBrowserLauncher = bool (*)(IOAddressEntry& entry, QWidget* parent);

// Installs the launcher (null removes it).
void SetIOBrowserDialog(IOBrowserLauncher launcher);
// Runs the browser for the entry; false when none is installed or it was cancelled.
bool RunIOBrowserDialog(IOAddressEntry& entry, QWidget* parent);

} // namespace td
