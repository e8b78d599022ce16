#pragma once
// The background colour of a text drawn with no background.

#include <cstdint>

namespace td {

inline constexpr uint32_t kNoBackground = 254;

} // namespace td
