#pragma once
// The translation of IO address texts between the project's notation and the terminal's,
// which every converter uses for the IO references it writes and reads. The settings
// compiler defines these; until then TerminalIOTextStandIn.cpp answers without the octal
// translation of hexadecimal devices.

#include <string>

namespace td {

class DIOValue;

// The IO's address as the terminal reads it. On a terminal that takes the driver's own
// address texts: the address, with "@" and the controller for controllers above 1.
// Otherwise the address part the IO's driver splits off (with a "n>" controller prefix
// kept in front); empty when the driver cannot split it.
std::string GetTerminalIOText(DIOValue& io);
// The project's notation of an address text received from the terminal: an empty text
// stays empty; "@1" is appended when the address belongs to controller 1.
std::string TranslateIOText(const std::string& text);

} // namespace td
