#pragma once
// The parts of a font byte of the oldest terminals' strings.

#include <cstdint>

namespace td::RasterQ300 {

inline constexpr uint8_t kOpaque = 0x40;
inline constexpr uint8_t kInverse = 0x80;
// The kind bits of a font byte; bit 6 is opaque and bit 7 inverse.
inline constexpr uint8_t kKindBits = 0x3F;

} // namespace td::RasterQ300
