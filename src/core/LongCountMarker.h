#pragma once
// How containers archive their child count in the binary archive.

#include <cstdint>

namespace td {

// Child counts from this on are archived as 0xFFFF followed by a 32-bit count.
inline constexpr uint16_t kLongCountMarker = 0xFFFF;

} // namespace td
