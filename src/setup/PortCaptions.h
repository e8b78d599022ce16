#pragma once
// String numbers of the captions that a serial port's settings print beside their values.

#include <cstdint>

namespace td {

inline constexpr uint32_t kBaudrateCaption = 15042;
inline constexpr uint32_t kParityCaption = 15043;
inline constexpr uint32_t kStopBitsCaption = 15044;
inline constexpr uint32_t kDataBitsCaption = 15045;

} // namespace td
