/*
 * Converts between numbers and digits in plain character buffers. The writers fill their field
 * from the right, taking the lowest digit first, so a field that is too narrow loses the high
 * digits. The readers go from the left and give 0 when the first character is no digit.
 */
#include "core/DigitText.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace td {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int writeDecimal(uint32_t value, char* buffer, int digits)
{
    for (int i = digits - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    buffer[digits] = '\0';
    return digits;
}

int decimalDigitCount(uint32_t value)
{
    // Starting at 1 gives zero its single digit.
    int digits = 1;
    while (value > 9) {
        value /= 10;
        ++digits;
    }
    return digits;
}


} // namespace

int UIntToDecimal(uint32_t value, char* buffer)
{
    // 123456 has six digits, is capped at five and comes out as 23456.
    return writeDecimal(value, buffer, std::min(decimalDigitCount(value), 5));
}

int UIntToDecimalWide(uint32_t value, char* buffer)
{
    return writeDecimal(value, buffer, decimalDigitCount(value));
}

void UIntToHexDigits(uint32_t value, char* buffer, int count)
{
    // Short values are filled with zeros: 0x1AF gives 01AF for a count of 4, and AF for 2.
    for (int i = count - 1; i >= 0; --i) {
        buffer[i] = kHexDigits[value & 0xF];
        value >>= 4;
    }
}

int32_t DecimalDigitsToInt(std::string_view text, size_t count)
{
    uint32_t value = 0;
    for (size_t i = 0; i < std::min(count, text.size()); ++i) {
        if (text[i] < '0' || text[i] > '9')
            break;
        // Unsigned arithmetic makes a number that is too large wrap round, where signed overflow
        // would be undefined.
        value = value * 10 + static_cast<uint32_t>(text[i] - '0');
    }
    return static_cast<int32_t>(value);
}

uint32_t HexDigitsToUInt(std::string_view text, size_t count)
{
    uint32_t value = 0;
    for (size_t i = 0; i < std::min(count, text.size()); ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0)
            break;
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    return value;
}

int32_t StrToLong(std::string_view text)
{
    return ParseLong32(text);
}

} // namespace td
