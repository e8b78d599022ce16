#pragma once
// The string numbers the I/O change, change confirmation and cross-reference dialogs share.

#include <cstdint>

namespace td {

inline constexpr uint32_t kStartAfterEnd = 728;
inline constexpr uint32_t kIOChangeCaption = 11109;

} // namespace td
