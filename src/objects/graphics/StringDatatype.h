#pragma once

#include <cstdint>

namespace td {

// The data type bit of a string signal.
inline constexpr uint32_t kStringDatatype = 0x20000;

} // namespace td
