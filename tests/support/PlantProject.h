#pragma once
// The test project graphic/plant.hna: the number of its graphic block of plant objects.

#include <cstdint>

namespace td::test {

inline constexpr int32_t kPlantBlock = 2;

} // namespace td::test
