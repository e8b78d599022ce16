#pragma once
// The model number of TAVIRO30_420, for projects that tests make by number.

#include <cstdint>

namespace td::test {

inline constexpr int32_t kTaviro30Model = 129;

} // namespace td::test
