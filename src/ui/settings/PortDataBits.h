#pragma once
// The first entry of a serial port's data-bits choice, which lists 7 and 8 bits.

#include <cstdint>

namespace td {

inline constexpr int32_t kFirstDataBits = 7;

} // namespace td
