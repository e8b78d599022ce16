#pragma once
// The configuration record of the MOVILINK driver: the default station, the telegram timing,
// the drive model and the number of process data words.

#include "LdConfigBlock.h"

#include <cstddef>

namespace td {

inline constexpr std::size_t kMovilinkProcessWordsOffset = kLdCanonicalBlockSize + 1; // 8-bit
inline constexpr std::size_t kMovilinkModelOffset = kLdCanonicalBlockSize;            // 8-bit model index
inline constexpr std::size_t kMovilinkBlockSize = kMovilinkProcessWordsOffset + 1;
// No default station given.
inline constexpr std::uint8_t kMovilinkNoDefaultStation = 254;

extern const LdConfigDescription kMovilinkConfig;

} // namespace td
