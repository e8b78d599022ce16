#pragma once
// The signal value a new move or size function reaches its far end at; it starts at 0.

#include <cstdint>

namespace td {

inline constexpr uint32_t kDefaultValueHigh = 100;

} // namespace td
