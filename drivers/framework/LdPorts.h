#pragma once
// The port and resource numbers by which the host names a terminal's ports in
// ld_IsFunctionValidOnPort, ld_CanRunWithResources and the default port kind.

inline constexpr short kLdSerialPort1 = 1;
inline constexpr short kLdSerialPort2 = 2;
inline constexpr short kLdFieldbusPort = 9;
inline constexpr short kLdEthernetPort = 11;
