#pragma once
// The rules behind the terminal models' field checks: colour, security level, frame type
// and font. Each answers a validation code (0 or 1001 accepted).

#include <cstdint>

namespace td {

class DDataField;
class DFFixedFont;

inline constexpr int32_t kIllegalColor = 1034;
inline constexpr int32_t kIllegalSecurityLevel = 1035;
inline constexpr int32_t kIllegalFrameType = 1036;
inline constexpr int32_t kIllegalFont = 1037;

// The number a field holds: the value of an unsigned, long, integer or enumerated field,
// else the number its text starts with.
int64_t GetFieldNumber(const DDataField& field);

// 0 for a level from 0 to 8, else 1035.
int32_t CheckSecurityLevelValue(int64_t level);

// Frame types 0 and 1, and 2 on models that draw a third kind of frame.
int32_t CheckFrameTypeValue(int64_t frameType, int32_t highestFrameType);

// Font rules: A to C accept character cells by width and height, D and E by the size
// text ("Resizable" included).
enum class FontRule { A, B, C, D, E };
int32_t CheckFontRule(const DFFixedFont& font, FontRule rule);

} // namespace td
