#include "transfer/TransferStatus.h"

#include "terminal/EditionTables.h"

#include <iterator>

namespace td {

namespace {

// The brand text naming the expansion-keyboard network ("T-Padnet" on TAVIRO terminals).
constexpr int32_t kKeyboardNetworkName = 23;

constexpr const char* kStatusTexts[] = {
    " ",
    "Setting transfer speed",
    "Switching to run mode",
    "Switching to transfer mode",
    "Init send",
    "Project information",
    "Setup",
    "Block",
    "Alarms",
    "Timechannels",
    "Function keys",
    "Extended function keys",
    "Leds",
    "Modem",
    "DataBuf",
    "Symbols",
    "Alarm group",
    "Passwords",
    "Message library / multi language",
    "Checking driver version",
    "Driver load",
    "Driver configuration",
    "Expansion ports",
    "Setting terminal clock",
    "TCP/IP Connections",
    "Network services",
    "Network accounts",
    "Macro",
    "SetupRecipeSignals",
    "Controller data exchange",
    "Unicode characters",
    nullptr, // the edition's keyboard network
    "Data logging",
    "Transmission ready",
    "Sorting block",
    "Verifying",
    "Ready",
    "Transmission aborted",
    "Transmission error",
    "Transmission time out",
    "Failed to open port",
    "Memory alloc failed",
    "Connecting to terminal",
    "Logging in",
    "Waiting for terminal to connect",
};

} // namespace

std::string GetTransferStatusText(int32_t status)
{
    if (status == TransferStatus::ExpansionKeyboards)
        return GetEditionString(kKeyboardNetworkName);
    if (status < 0 || status >= static_cast<int32_t>(std::size(kStatusTexts)))
        return "???";
    return kStatusTexts[status];
}

} // namespace td
