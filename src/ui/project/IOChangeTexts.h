#pragma once
// String numbers the I/O range dialogs share: the I/O change and its confirmation, the
// cross reference and the alarm import.

#include <cstdint>

namespace td {

inline constexpr uint32_t kStartAfterEnd = 728;
inline constexpr uint32_t kIOChangeCaption = 11109;

} // namespace td
