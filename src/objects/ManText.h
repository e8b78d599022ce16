#pragma once

#include <cstdint>

namespace td {

// String number of "MAN", printed after the settings of an object the operator may set by hand.
inline constexpr uint32_t kManText = 14428;

} // namespace td
