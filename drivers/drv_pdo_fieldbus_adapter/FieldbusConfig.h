#pragma once
// The configuration record of the CAN Open adapter: the default node, the terminal's own
// node, the bus and its timing, the NMT role and the notation of SDO addresses.

#include "LdConfigBlock.h"

#include <cstddef>

namespace td {

inline constexpr std::size_t kFieldbusDefaultNodeOffset = 0;   // 8-bit
inline constexpr std::size_t kFieldbusOwnAddressOffset = 1;    // 8-bit
inline constexpr std::size_t kFieldbusBaudRateOffset = 2;      // 16-bit, kbit/s
inline constexpr std::size_t kFieldbusPollIntervalOffset = 4;  // 16-bit, ms
inline constexpr std::size_t kFieldbusLowPollOffset = 6;       // 16-bit, s
inline constexpr std::size_t kFieldbusTimeoutOffset = 8;       // 16-bit, ms
inline constexpr std::size_t kFieldbusRetriesOffset = 10;      // 16-bit
inline constexpr std::size_t kFieldbusMasterModeOffset = 12;   // 8-bit: 1 NMT master, 0 NMT slave
inline constexpr std::size_t kFieldbusEmergencyCodeOffset = 13; // 8-bit
inline constexpr std::size_t kFieldbusSdoManagerOffset = 14;   // 8-bit: SDO transfers in slave mode
inline constexpr std::size_t kFieldbusWatchdogOffset = 15;     // 8-bit, s
inline constexpr std::size_t kFieldbusSdoNotationOffset = 16;  // 8-bit: 0 hexadecimal, 1 decimal
inline constexpr std::size_t kFieldbusBlockSize = 17;

extern const LdConfigDescription kFieldbusConfig;

} // namespace td
