/*
 * Turns a raw 32-bit PLC value into the text of a value field. Both public formatters lead to
 * formatValue, which either prints the raw integer as the flags ask or reads a number by data
 * type, scales it and prints it; the fill character and the cut to the field length come last.
 * Reader carries the differences between the generations through all these steps. PadWithZeros is
 * a separate pass for texts filled with blanks.
 */
#include "render/ValueFormat.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace td {

namespace {

constexpr uint8_t kFlagSigned = 0x01;
constexpr uint8_t kFlagUnsigned16 = 0x02;
constexpr uint8_t kFlagRaw = 0x04;
constexpr uint8_t kFlagSignedLong = 0x10;
constexpr uint8_t kFlagUnsignedLong = 0x20;

// Legacy reads type 0 as Q300 does, but types 1, 3, 5, 6, 8 and 13 as Q700 does, so it cannot be
// folded into either.
enum class Reader { Legacy, Q300, Q700 };

// Negative counts become 0 because printf takes a negative width as left alignment and a negative
// precision as none given.
int32_t bounded(int32_t count)
{
    return std::clamp(count, 0, kMaxValueText);
}

// A float whose bits are raw; near-zero and the most negative bit patterns count as 0.
double floatOfBits(uint32_t raw)
{
    // Below 0x00800000 lie the positive subnormal numbers; above 0xFF7FFFFF, the lowest finite
    // float, lie minus infinity and the NaNs with the sign bit set.
    if ((raw != 0 && raw < 0x00800000u) || raw > 0xFF7FFFFFu)
        return 0;
    return std::bit_cast<float>(raw);
}

// The low word holds the four digits before the point, the high word the four after it: 0x50000012
// is 12.5.
double bcdValue(uint32_t raw)
{
    return Bcd4ToNumber(raw) + Bcd4ToNumber(raw >> 16) * 0.0001;
}

// The number the raw value stands for, or none for a type the reader does not know.
std::optional<double> readNumber(Reader reader, uint8_t type, uint32_t raw)
{
    const auto asSigned32 = static_cast<double>(static_cast<int32_t>(raw));
    switch (type) {
    case 0:
        // Only Q700 drops the high word: 0x0000FFFF is -1 there and 65535 for the others.
        return reader == Reader::Q700 ? static_cast<int16_t>(raw) : asSigned32;
    case 1:
        return reader == Reader::Q300 ? asSigned32 : static_cast<uint16_t>(raw);
    case 2:
        return asSigned32;
    case 3:
        return reader == Reader::Q300 ? asSigned32 : static_cast<double>(raw);
    case 5:
    case 6:
    case 13:
        return reader == Reader::Q300 ? std::optional<double>(asSigned32) : std::nullopt;
    case 7:
        return bcdValue(raw);
    case 8:
        return reader == Reader::Q300 ? static_cast<float>(static_cast<int32_t>(raw)) : floatOfBits(raw);
    default:
        return std::nullopt;
    }
}

// The integer forms of the raw flags, or none when no integer form is chosen.
std::optional<std::string> formatRawInteger(Reader reader, int32_t length, uint32_t raw, uint8_t flags, char fill)
{
    const auto value = static_cast<int32_t>(raw);
    if (flags & kFlagUnsigned16)
        return FixedWidthNumber(value, length, true, fill, false);
    if (flags & kFlagSigned)
        return FixedWidthNumber(value, length, false, fill, reader == Reader::Q700);
    if (flags & kFlagUnsignedLong)
        return FormatC("%*u", length, raw);
    if (flags & kFlagSignedLong)
        return FormatC("%*d", length, value);
    return std::nullopt;
}

std::string formatValue(Reader reader, int32_t length, int32_t decimals, uint8_t type, float offset, float gain,
                        uint32_t raw, uint8_t flags, char fill)
{
    length = bounded(length);
    decimals = bounded(decimals);
    std::optional<std::string> text;
    if (flags & kFlagRaw)
        text = formatRawInteger(reader, length, raw, flags, fill);
    if (!text) {
        // An unknown type counts as 0 before scaling, so without kFlagRaw it shows the offset.
        // kFlagRaw without an integer form still gets here, but skips gain and offset.
        double number = readNumber(reader, type, raw).value_or(0);
        if (!(flags & kFlagRaw))
            number = number * gain + offset;
        // BCD values carry only four digits after the point.
        if (type == 7 && reader != Reader::Legacy)
            decimals = std::min(decimals, 4);
        // Type 8 prints with %g and ignores decimals.
        text = type == 8 ? FormatC("%*g", length, number) : FormatC("%*.*f", length, decimals, number);
    }
    // The oldest generation leaves a text of width 0 as printed (within the bound); the
    // drawing sets cut it.
    if (length == 0 && reader == Reader::Legacy) {
        text->resize(std::min(text->size(), static_cast<size_t>(kMaxValueText)));
        return *text;
    }
    // A text of blanks alone yields npos, hence the bounds. Only blanks before the first character
    // are replaced, so "  -7" filled with '0' becomes "00-7".
    const size_t blanks = std::min(text->find_first_not_of(' '), static_cast<size_t>(length));
    std::fill_n(text->begin(), std::min(blanks, text->size()), fill);
    // The printf width is only a minimum; a longer text keeps its first characters, so "1234.5" in
    // a field of 4 shows "1234".
    if (text->size() > static_cast<size_t>(length))
        text->resize(static_cast<size_t>(length));
    return *text;
}

} // namespace

std::string UnsignedDigits(uint32_t value)
{
    return std::to_string(value & 0xFFFFu);
}

std::string FixedWidthNumber(int32_t value, int32_t length, bool unsignedDigits, char fill, bool sixteenBit)
{
    const auto count = static_cast<size_t>(bounded(length));
    const std::string digits = unsignedDigits ? UnsignedDigits(static_cast<uint32_t>(value))
                                              : std::to_string(sixteenBit ? static_cast<int16_t>(value) : value);
    std::string out(count, fill);
    if (digits.size() <= count)
        out.replace(count - digits.size(), digits.size(), digits);
    else
        out = digits.substr(0, count);
    return out;
}

uint32_t Bcd4ToNumber(uint32_t value)
{
    return ((value >> 12) & 0xF) * 1000 + ((value >> 8) & 0xF) * 100 + ((value >> 4) & 0xF) * 10 + (value & 0xF);
}

std::string LegacyFormatValue(int32_t width, int32_t decimals, uint8_t type, float offset, float scale, uint32_t raw,
                              uint8_t flags, char fill)
{
    // The mask belongs to this entry alone: FormatValue passes type on whole, so 0x28 is type 8
    // here and unknown there.
    return formatValue(Reader::Legacy, width, decimals, type & 0x1F, offset, scale, raw, flags, fill);
}

std::string FormatValue(RasterSet set, int32_t length, int32_t decimals, uint8_t type, float offset, float gain,
                        uint32_t raw, uint8_t flags, char fill)
{
    return formatValue(set == RasterSet::Q300 ? Reader::Q300 : Reader::Q700, length, decimals, type, offset, gain, raw,
                       flags, fill);
}

// The length never changes. The loop stops at the first other character, so later signs stay, and
// a text of blanks alone becomes all zeros.
void PadWithZeros(std::string& text)
{
    bool negative = false;
    for (char& c : text) {
        if (c != ' ' && c != '-')
            break;
        negative = negative || c == '-';
        c = '0';
    }
    if (negative && !text.empty())
        text[0] = '-';
}

} // namespace td
