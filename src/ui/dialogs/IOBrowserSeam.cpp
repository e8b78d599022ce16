/*
 * Keeps the one launcher pointer through which the IO address entry opens a browser installed from
 * another layer.
 */
#include "ui/dialogs/IOBrowserSeam.h"

#include "ui/dialogs/CIOButton.h"

namespace td {
namespace {
IOBrowserLauncher g_launcher = nullptr;
} // namespace

void SetIOBrowserDialog(IOBrowserLauncher launcher)
{
    g_launcher = launcher;
    // Follows the store, so HasIOBrowserDialog already answers for the new launcher.
    CIOButton::FollowIOBrowser();
}

bool HasIOBrowserDialog()
{
    return g_launcher != nullptr;
}

bool RunIOBrowserDialog(IOAddressEntry& entry, QWidget* parent)
{
    return g_launcher && g_launcher(entry, parent);
}

} // namespace td
