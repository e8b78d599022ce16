#pragma once
// Update hints of the symbol views: the symbol list changed, the project was read again.

#include <cstdint>

namespace td {

inline constexpr int32_t kHintSymbolList = 8;
inline constexpr int32_t kHintProjectReloaded = 14;

} // namespace td
