#pragma once
// The message numbers the checks of graphic objects report.

#include <cstdint>

namespace td {

inline constexpr int32_t kValueTooSmall = 1003;
inline constexpr int32_t kMinAboveMax = 1006;
inline constexpr int32_t kWordIORequired = 1012;
inline constexpr int32_t kStringTooLong = 1015;
inline constexpr int32_t kFieldBlank = 1040;
inline constexpr int32_t kDivisionAboveRange = 1050;
inline constexpr int32_t kTicAboveRange = 1051;
inline constexpr int32_t kTooManyDivisions = 1052;
inline constexpr int32_t kTooManyTics = 1053;

} // namespace td
