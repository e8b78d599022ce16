#pragma once
// The configuration sheet of the Modbus master driver. Toolkit-free: the sheet itself lives
// in the Qt part of the library.

#include "LdConfigure.h"

namespace td {

// Shows the sheet on the record and stores its values on OK only: "TCP" first when the TCP
// protocol is selected, else "Settings"; then "Data Format", "Addressing", "Advanced"
// unless hidden, "About". 1 after OK and Cancel; 0 with -4 without a Qt application.
short MasterConfigure(LdConfigBlock& config, bool tcp, const std::vector<LdPort>& ports);

// Whether the text is an IP address of four decimal numbers 0 to 255 separated by points.
bool MasterIsIpAddress(const std::string& text);

} // namespace td
