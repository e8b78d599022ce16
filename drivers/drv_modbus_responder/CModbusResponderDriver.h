#pragma once
// The general Modbus slave driver. It carries one more terminal image, for the terminal
// "Q50 v1.0": while that terminal was the last one asked about, the library reports that
// image's version and leaves out the pages that terminal cannot use.

#include "CLdQ50FamilyDriver.h"
#include "CModbusSlaveDriver.h"

namespace td {

class CModbusResponderDriver : public CLdQ50FamilyDriver<CModbusSlaveDriver> {
public:
    // A "Q50 v1.0" terminal also hides the telegram page.
    short GetDriverSupportsTerminal(const char* terminal) override;
    // Function 5 only on the port of the selected protocol: Ethernet with TCP, serial with RTU.
    short IsFunctionValidOnPort(short function, short port) override;

protected:
    int Q50ImageVersion() const override { return 0x030101; }
    // The about page names the terminal-side version as well.
    ModbusSlaveSheet SheetShape() const override;
};

} // namespace td
