#pragma once
// Time texts of hours, minutes and seconds separated by ':' held in text fields (trend
// and logger intervals): reading them as seconds, writing seconds back, and the check
// that normalises a text to "hh:mm:ss".

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

class DDataField;

// Up to three numbers separated by the separator, blanks allowed around each; the parts
// that are not present keep the caller's values. False for an empty text, a text that
// does not begin with a digit, a wrong separator, a separator followed by blanks without a
// number or anything after the third number.
bool ParseTimeParts(std::string_view text, int32_t& hours, int32_t& minutes, int32_t& seconds, char separator);
// "%02d<sep>%02d<sep>%02d".
std::string FormatTimeParts(int32_t a, int32_t b, int32_t c, char separator);
// hours * 3600 + minutes * 60 + seconds of the parts of the field's text that "%d:%d:%d"
// reads: missing parts count 0, reading stops at the first character that does not fit
// (so "12-30" is 12 hours and a text that does not begin with a number 0), a part may carry
// a sign, and a part beyond 32 bits stops at the 32-bit end.
int64_t TimeTextToSeconds(const DDataField& field);
// Writes seconds as "hh:mm:ss" (hours may take three or more digits).
void SetTimeTextSeconds(DDataField& field, int64_t seconds);
// 1046 for a text that does not parse, else 0 with hours lowered to 99 and minutes and
// seconds to 59, the field rewritten in the "hh:mm:ss" form when that differs.
int32_t CheckTimeText(DDataField& field);

} // namespace td
