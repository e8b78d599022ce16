#pragma once
// The uses a port of the terminal can be given (the value each port field of the port
// selection reports), and the bits of Terminal::GetPortUseRules.

#include <cstdint>

namespace td {

namespace PortUse {
inline constexpr int32_t Printer = 1;
inline constexpr int32_t NoProt = 2;
inline constexpr int32_t HMITools = 3;
inline constexpr int32_t PLC = 4;
inline constexpr int32_t TranspMode = 5;
inline constexpr int32_t Net = 6;
inline constexpr int32_t Modem = 7;
inline constexpr int32_t Padnet = 8;
inline constexpr int32_t TCPIPConn1 = 9;
inline constexpr int32_t TCPIPConn2 = 10;
inline constexpr int32_t PLC2 = 11;
} // namespace PortUse

namespace PortRule {
inline constexpr uint32_t Exists = 0x001;       // the use exists on the model (asked with port 0)
inline constexpr uint32_t NeedsPort = 0x002;    // port id 1 (no port) is refused for the use
inline constexpr uint32_t Exclusive = 0x004;    // no other use may share its port
inline constexpr uint32_t Grouped = 0x008;      // moves with its port group
inline constexpr uint32_t NotGroupedOn9 = 0x010;
inline constexpr uint32_t Selectable = 0x100;   // the port may be chosen for the use
inline constexpr uint32_t Fixed = 0x200;        // the port is the use's fixed port
} // namespace PortRule

} // namespace td
