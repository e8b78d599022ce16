#pragma once
// Number formatting and parsing that never depends on the process locale. Files and
// frames carry numbers with a '.' decimal point whatever locale Qt sets from the
// environment. The 32-bit parsers keep the behaviour of the 32-bit C library calls the
// file formats were defined with.

#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace td {

// printf-style formatting in the C locale.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatCV(const char* format, va_list args);

// sscanf in the C locale; returns the number of converted items like sscanf.
int ScanC(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));

// The value, or INT32_MIN/INT32_MAX when it lies beyond 32 bits: coordinates and sizes
// read from outside may add up past the range, and stop at its end rather than wrap round.
inline int32_t SaturateInt32(int64_t value)
{
    return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : int32_t(value);
}

// 32-bit atol: skips leading white space, optional sign, then digits up to the first
// non-digit; no digits gives 0; a value outside 32 bits saturates at INT32_MIN/INT32_MAX.
int32_t ParseLong32(std::string_view text);

// atol without its 32-bit limit, for readers that check the range their field holds: a
// value beyond 32 bits keeps a magnitude beyond 32 bits (exact up to 2^33, at least 2^33
// above), never the nearest 32-bit end, so that the check refuses it rather than taking a
// value cut to 32 bits.
int64_t ParseLongWide(std::string_view text);

// 32-bit strtoul (as behind "%lu"): white space, optional sign, digits; a minus sign
// negates modulo 2^32; overflow saturates at UINT32_MAX. Empty when there are no digits.
std::optional<uint32_t> ParseULong32(std::string_view text);

// 32-bit "%d" as sscanf reads it: white space, optional sign, digits up to the first
// non-digit ("1 2" reads 1); a value beyond 32 bits saturates at INT32_MIN/INT32_MAX.
// Empty when there are no digits.
std::optional<int32_t> ParseInt32(std::string_view text);

// strtod in the C locale: leading white space, the longest valid prefix. Empty when no
// number could be read.
std::optional<double> ParseDouble(std::string_view text);

// Strict forms for values that must be whole numbers: the whole text (after leading and
// trailing blanks are trimmed) must be a decimal number that fits.
std::optional<int32_t> ParseInt32Strict(std::string_view text);
std::optional<uint32_t> ParseUInt32Strict(std::string_view text);

// The value of one hexadecimal digit in either case; -1 for any other character.
int HexDigitValue(char c);

} // namespace td
