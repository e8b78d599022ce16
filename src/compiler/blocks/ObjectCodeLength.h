#pragma once
// The longest object code a received block record may carry.

#include <cstddef>

namespace td {

inline constexpr size_t kMaxObjectCodeLength = 80;

} // namespace td
