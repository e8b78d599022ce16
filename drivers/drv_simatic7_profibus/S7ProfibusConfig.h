#pragma once
// The configuration of the S7 Profibus DP driver: one byte, the data-block access
// ("MultiDB": 0 single, 1 multi). The library remembers the last access any of its driver
// objects took in, and new defaults start from it.

#include "LdConfigBlock.h"

#include <cstddef>
#include <cstdint>

namespace td {

inline constexpr std::size_t kS7MultiDataBlockOffset = 0;
inline constexpr std::size_t kS7BlockSize = 1;

extern const LdConfigDescription kS7ProfibusConfig;

// The access the library remembers: 0 when it is loaded.
std::uint8_t S7RememberedMultiDataBlock();
void S7RememberMultiDataBlock(std::uint8_t multiDataBlock);

} // namespace td
