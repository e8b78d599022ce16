#pragma once
// The configuration record of the IAI robot controller driver: four 16-bit telegram values,
// retries, poll interval, "LowPoll" and timeout, without a default station.

#include "LdConfigBlock.h"

#include <cstddef>

namespace td {

inline constexpr std::size_t kIaiRetriesOffset = 0;
inline constexpr std::size_t kIaiPollIntervalOffset = 2;
inline constexpr std::size_t kIaiLowPollOffset = 4;
inline constexpr std::size_t kIaiTimeoutOffset = 6;
inline constexpr std::size_t kIaiBlockSize = 8;

extern const LdConfigDescription kIaiControllerConfig;

} // namespace td
