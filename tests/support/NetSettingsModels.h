#pragma once
// The model numbers whose network settings tests compare: one with the base converters and
// one with the newer converters that carry more of the settings.

#include <cstdint>

namespace td::test {

inline constexpr int32_t kBaseModel = 98;   // TAVIRO70_200: the base converters
inline constexpr int32_t kNewerModel = 104; // TAVIRO70_300: the _Q900_500 converters

} // namespace td::test
