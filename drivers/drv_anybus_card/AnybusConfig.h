#pragma once
// The configuration of the Profibus DP slave card: six 32-bit values (the bidirectional area
// the master may write, the word byte order, and the slave address and buffer size of the
// serial DP adapter), then the protocol index, which only the transaction text carries.

#include "LdConfigBlock.h"

#include <cstddef>

namespace td {

inline constexpr std::size_t kAnybusBidirectionalOffset = 0;
inline constexpr std::size_t kAnybusStartAddressOffset = 4;
inline constexpr std::size_t kAnybusEndAddressOffset = 8;
inline constexpr std::size_t kAnybusDataFormatOffset = 12; // 0 Motorola, 1 Intel
inline constexpr std::size_t kAnybusSlaveAddressOffset = 16;
inline constexpr std::size_t kAnybusBufferSizeOffset = 20;
inline constexpr std::size_t kAnybusProtocolOffset = 24;
inline constexpr std::size_t kAnybusBlockSize = 25;
// The configuration strings: the six values without the protocol.
inline constexpr short kAnybusConfigurationStrings = 6;

extern const LdConfigDescription kAnybusConfig;

} // namespace td
