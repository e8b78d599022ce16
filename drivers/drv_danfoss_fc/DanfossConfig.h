#pragma once
// The configuration record of the Danfoss FC drive driver: the default station, the poll
// interval, "LowPoll", the timeout and 16-bit retries.

#include "LdConfigBlock.h"

#include <cstddef>

namespace td {

inline constexpr std::size_t kDanfossPollIntervalOffset = 2;
inline constexpr std::size_t kDanfossLowPollOffset = 4;
inline constexpr std::size_t kDanfossTimeoutOffset = 6;
inline constexpr std::size_t kDanfossRetriesOffset = 8;
inline constexpr std::size_t kDanfossBlockSize = 10;

extern const LdConfigDescription kDanfossConfig;

} // namespace td
