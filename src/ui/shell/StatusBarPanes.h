#pragma once
// The status bar pane that shows whether typing inserts or overwrites.

#include <cstdint>

namespace td {

inline constexpr uint32_t kOverwritePane = 59140;

} // namespace td
