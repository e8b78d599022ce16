#pragma once
// The validation code a block reports when it is larger than the current model takes.

#include <cstdint>

namespace td {

inline constexpr int32_t kBlockTooLarge = 1027;

} // namespace td
