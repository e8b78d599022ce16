#pragma once
// The configuration sheet of the Modbus slave drivers. Toolkit-free: the sheet itself
// lives in the Qt part of the library.

#include "LdConfigure.h"

#include <string>

namespace td {

struct ModbusSlaveSheet {
    bool tcp = false;        // the Ethernet timeout is used with TCP only
    bool conversion = true;  // "Protocol Conversion" page
    std::string aboutExtra;  // a line of the about page that the framework leaves empty
};

// Shows "Settings", "Addressing", "Data format", "Protocol Conversion" (when asked for) and
// "About" on the record and stores their values on OK only. 1 after OK and Cancel; 0 with
// -4 without a Qt application.
short ModbusSlaveConfigure(LdConfigBlock& config, const ModbusSlaveSheet& sheet, const std::vector<LdPort>& ports);

} // namespace td
