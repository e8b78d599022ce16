#pragma once
// The general Modbus slave driver. It carries one more terminal image, for the terminal
// "Q50 v1.0": while that terminal was the last one asked about, the library reports that
// image's version and leaves out the pages that terminal cannot use.

#include "CModbusSlaveDriver.h"

namespace td {

inline constexpr char kQ50Terminal[] = "Q50 v1.0";
inline constexpr int kQ50ImageType = 1112;
inline constexpr int kQ50ImageVersion = 0x030101;

class CModbusResponderDriver : public CModbusSlaveDriver {
public:
    // Remembers whether the terminal is "Q50 v1.0" (for every handle of the library).
    short GetDriverSupportsTerminal(const char* terminal) override;
    int GetDriverBinarySizeForTerminal(const char* terminal) override;
    short GetDriverBinaryForTerminal(const char* terminal, void* dst, int offset, int len) override;
    short GetDriverInfo(char* name, short len, int* version, int* driverId) override;
    // Function 5 only on the port of the selected protocol: Ethernet with TCP, serial with RTU.
    short IsFunctionValidOnPort(short function, short port) override;

protected:
    // The about page names the terminal-side version as well.
    ModbusSlaveSheet SheetShape() const override;
};

} // namespace td
