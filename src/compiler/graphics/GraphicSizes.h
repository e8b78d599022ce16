#pragma once
// Sizes shared by the records of several graphic objects.

#include <cstdint>

namespace td {

// The largest size the object's size fields hold.
inline constexpr int64_t kLargestSize = 32767;
// The oldest generation's label cell.
inline constexpr int32_t kOldestLabelCell = 5;

} // namespace td
