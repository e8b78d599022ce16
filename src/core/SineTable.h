#pragma once
// The terminal firmware's sine: a quarter-wave table on a circle of 1080 units (thirds of
// a degree; 0 points right, 270 down), scaled to 32767. Curved shapes are measured and
// drawn with it so that the editor puts their pixels where the terminal does.

#include <array>
#include <cstdint>

namespace td {

inline constexpr int32_t kSineFullTurn = 1080;
inline constexpr int32_t kSineQuarterTurn = 270;
inline constexpr int32_t kSineScale = 32767;

// Entry i = trunc(32768 * sin(i * pi / 542)) for i = 0 to 270.
const std::array<int32_t, kSineQuarterTurn + 1>& SineTable();

// The sine of an angle in 1080-units (any value, also negative), scaled to +-32767.
int32_t Sine(int64_t angle);

} // namespace td
