#pragma once
// The configuration record of the Host Link driver: the default station (16 bits) and the
// index of the selected PLC model (0 C series, 1 CS1 series).

#include "LdConfigBlock.h"

#include <cstddef>

namespace td {

inline constexpr std::size_t kHostLinkStationOffset = 0;
inline constexpr std::size_t kHostLinkModelOffset = 2;
inline constexpr std::size_t kHostLinkBlockSize = 3;

extern const LdConfigDescription kHostLinkConfig;

} // namespace td
