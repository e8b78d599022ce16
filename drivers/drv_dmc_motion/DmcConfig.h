#pragma once
// The configuration record of the motion controller driver: the selected protocol's index,
// the controller's IP address and the telegram timing, then a port number and a second
// field that no key names and no page shows; they stay in the record as they are.

#include "LdConfigBlock.h"

#include <cstddef>

namespace td {

inline constexpr std::size_t kDmcProtocolOffset = 0; // 8-bit
inline constexpr std::size_t kDmcIpOffset = 2;
inline constexpr std::size_t kDmcIpLength = 15;
inline constexpr std::size_t kDmcLowPollOffset = kDmcIpOffset + kDmcIpLength + 1; // 16-bit
inline constexpr std::size_t kDmcTimeoutOffset = kDmcLowPollOffset + 2;          // 16-bit
inline constexpr std::size_t kDmcRetriesOffset = kDmcTimeoutOffset + 2;          // 8-bit
inline constexpr std::size_t kDmcPortNumberOffset = kDmcRetriesOffset + 2;       // 16-bit, no key
inline constexpr std::size_t kDmcSecondFieldOffset = kDmcPortNumberOffset + 2;   // 16-bit, no key
inline constexpr std::size_t kDmcBlockSize = kDmcSecondFieldOffset + 2;

extern const LdConfigDescription kDmcConfig;

} // namespace td
