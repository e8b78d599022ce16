#pragma once
// The values of a text field's adjust setting.

#include <cstdint>

namespace td {

inline constexpr int32_t kAdjustRight = 1;
inline constexpr int32_t kAdjustLeft = 2;
inline constexpr int32_t kAdjustCenter = 3;

} // namespace td
