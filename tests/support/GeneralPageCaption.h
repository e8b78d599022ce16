#pragma once
// The text number of the caption of an object sheet's "General" page.

#include <cstdint>

namespace td::test {

inline constexpr uint32_t kGeneral = 21155;

} // namespace td::test
