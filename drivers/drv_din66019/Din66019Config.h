#pragma once
// The configuration record of the DIN 66019 II driver: the canonical record with the default
// station under its own key, and whether service 1 is used instead of service 0.

#include "LdConfigBlock.h"

#include <cstddef>

namespace td {

inline constexpr std::size_t kDin66019ServiceOffset = kLdCanonicalBlockSize; // 8-bit: 1 = service 1
inline constexpr std::size_t kDin66019BlockSize = kDin66019ServiceOffset + 1;

extern const LdConfigDescription kDin66019Config;

} // namespace td
