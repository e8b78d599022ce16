#pragma once
// The longest path the update tool takes from the component registry: one of this many
// characters or more counts as none.

#include <cstddef>

namespace td::update {

inline constexpr size_t kMaxPath = 260;

} // namespace td::update
