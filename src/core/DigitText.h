#pragma once
// Decimal and hexadecimal digits written into and read from fixed-size text fields of
// the terminal formats.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace td {

// Decimal digits of value with a terminating zero; at most 5 digits (a larger number
// keeps its last 5). buffer needs 6 bytes. Returns the digit count.
int UIntToDecimal(uint32_t value, char* buffer);
// The same with every digit of the number (up to 10); buffer needs 11 bytes.
int UIntToDecimalWide(uint32_t value, char* buffer);
// The last count hexadecimal digits of value, upper case, without terminating zero.
void UIntToHexDigits(uint32_t value, char* buffer, int count);

// Value of the first count decimal digits of text; reading stops early at the end of
// the text or at a character that is not a digit.
int32_t DecimalDigitsToInt(std::string_view text, size_t count);
// Value of the first count hexadecimal digits of text, either letter case; stops early
// like DecimalDigitsToInt.
uint32_t HexDigitsToUInt(std::string_view text, size_t count);
// The 32-bit C library's atol.
int32_t StrToLong(std::string_view text);

} // namespace td
