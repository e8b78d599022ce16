#pragma once
// What the block dialogs share: the hint the views get when a block was created and the
// number of digits a block number takes.

#include <cstdint>

namespace td {

inline constexpr int32_t kBlockCreatedHint = 1;
inline constexpr int kBlockNumberDigits = 3;

} // namespace td
