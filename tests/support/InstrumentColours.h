#pragma once
// The colour indices the tests of the terminal's meters and bars give the block background,
// the object and its scale.

#include <cstdint>

namespace td::test {

inline constexpr int32_t kBackground = 15;
inline constexpr uint32_t kObject = 3;
inline constexpr uint32_t kScale = 4;

} // namespace td::test
