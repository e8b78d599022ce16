/*
 * Reads and writes the parts that address texts are made of: numbers, station prefixes, index
 * registers and type suffixes, and steps number and bit pairs by an offset. A parser first makes a
 * trimmed capital-letter copy, then calls the Take functions from left to right; each removes what
 * it accepted from the front of the view and leaves the view alone when it fails. The Find
 * functions only look. Views point into the working copy, so that string must outlive them. No
 * function keeps state between calls.
 */
#include "LdAddressText.h"

#include "LdDatatypes.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cctype>
#include <limits>

// Changes only a to z, whatever the locale; other bytes pass through.
std::string LdUpperCopy(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// Three outcomes: no value for a rejected text, an empty string for an empty address, otherwise
// the copy. The exact mode takes only "" or a lone line feed as empty and rejects "   "; the other
// mode also accepts blanks, or a line feed after them, as empty. The length limit counts after the
// leading spaces are removed, but includes trailing ones.
std::optional<std::string> LdAddressWorkingCopy(std::string_view text, std::size_t longest, LdEmptyAddress empty)
{
    const bool exact = empty == LdEmptyAddress::EmptyOrLoneLineFeed;
    if (exact && (text.empty() || text == "\n"))
        return std::string();
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return exact ? std::nullopt : std::optional<std::string>(std::string());
    text.remove_prefix(start);
    if (text.size() > longest)
        return std::nullopt;
    if (text[0] == '\n')
        return exact ? std::nullopt : std::optional<std::string>(std::string());
    return LdUpperCopy(text);
}

// Accepts digits only, with no sign or space. The loop runs on past the limit so that length
// covers the whole run of digits: "300X" with limit 255 gives no value but length 3.
std::optional<std::uint32_t> LdLeadingNumber(std::string_view text, std::uint32_t limit, std::size_t* length)
{
    std::uint64_t value = 0;
    std::size_t at = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + static_cast<unsigned>(text[at] - '0');
        if (value > limit)
            value = std::uint64_t{limit} + 1; // stays above the limit, never overflows
    }
    if (length)
        *length = at;
    if (at == 0 || value > limit)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// The length is measured separately and includes leading white space and the sign: " -12X" gives
// 4. Without a digit it is 0, which tells "X" apart from a real zero.
std::int32_t LdAtoi(std::string_view text, std::size_t* length)
{
    if (length) {
        std::size_t at = 0;
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t digits = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        *length = at == digits ? 0 : at;
    }
    return td::ParseLong32(text);
}

// Length stays 0 if there are no digits, but is set when the number is merely out of range: "-5"
// with lowest 0 gives no value and length 2.
std::optional<std::int64_t> LdScanNumber(std::string_view text, std::int64_t lowest, std::int64_t highest,
                                         std::size_t* length, int base)
{
    if (length)
        *length = 0;
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    const auto digitValue = [base](char c) {
        const int value = base == 16 ? td::HexDigitValue(c) : c >= '0' && c <= '9' ? c - '0' : -1;
        return value < base ? value : -1;
    };
    // Skips the prefix only if a hex digit follows. In "0xG" just the "0" is read, giving value 0
    // and length 1.
    if (base == 16 && at + 2 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X') &&
        digitValue(text[at + 2]) >= 0)
        at += 2;
    const std::size_t digits = at;
    std::int64_t value = 0;
    // Larger than any 32-bit limit, so a capped value still fails such an upper check, yet small
    // enough that multiplying by 16 fits in 64 bits.
    constexpr std::int64_t kBeyondAnyField = std::int64_t{1} << 40;
    for (; at < text.size() && digitValue(text[at]) >= 0; ++at)
        value = std::min(value * base + digitValue(text[at]), kBeyondAnyField); // never overflows
    if (at == digits)
        return std::nullopt;
    if (negative)
        value = -value;
    if (length)
        *length = at;
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> LdScanUnsigned(std::string_view text, std::uint32_t limit, std::size_t* length, int base)
{
    const auto value = LdScanNumber(text, 0, limit, length, base);
    return value ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*value)) : std::nullopt;
}

// Wraps a negative number into a field of limit + 1 values and reports that through belowZero.
// With limit 65535, "-1" becomes 65535.
std::optional<std::uint32_t> LdScanUnsignedBelowZero(std::string_view text, std::uint32_t limit, bool& belowZero,
                                                     std::size_t* length)
{
    belowZero = false;
    const auto value = LdScanNumber(text, std::numeric_limits<std::int64_t>::min(), limit, length);
    if (!value)
        return std::nullopt;
    if (*value >= 0)
        return static_cast<std::uint32_t>(*value);
    belowZero = true;
    const std::uint64_t fieldSize = std::uint64_t{limit} + 1;
    // The outer remainder is for exact multiples: "-65536" leaves 65536 - 0, which must become 0
    // to fit the field.
    return static_cast<std::uint32_t>((fieldSize - static_cast<std::uint64_t>(-*value) % fieldSize) % fieldSize);
}

std::optional<std::uint32_t> LdTakeScannedUnsigned(std::string_view& text, std::uint32_t limit, int base)
{
    std::size_t length = 0;
    const auto value = LdScanUnsigned(text, limit, &length, base);
    if (value)
        text.remove_prefix(length);
    return value;
}

// The station is optional: without a colon the answer is true and station keeps the caller's
// preset. "5:X10" gives 5 and leaves "X10". A negative station is accepted only if belowZero is
// passed; it is then consumed and flagged, with station unchanged. The flag is never cleared here.
bool LdTakeStation(std::string_view& text, std::uint32_t highest, std::uint32_t& station, bool* belowZero)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return true;
    const std::int32_t number = LdAtoi(text.substr(0, colon));
    if (colon != 0 && number < 0 && belowZero) {
        *belowZero = true;
        text.remove_prefix(colon + 1);
        return true;
    }
    if (colon == 0 || number < 0 || static_cast<std::uint32_t>(number) > highest)
        return false;
    station = static_cast<std::uint32_t>(number);
    text.remove_prefix(colon + 1);
    return true;
}

std::optional<std::uint32_t> LdTakeNumber(std::string_view& text, std::uint32_t limit)
{
    std::size_t length = 0;
    const auto value = LdLeadingNumber(text, limit, &length);
    if (value)
        text.remove_prefix(length);
    return value;
}

// substr shortens itself to the text available, so a text shorter than expected simply compares
// unequal.
bool LdTakeText(std::string_view& text, std::string_view expected)
{
    if (text.substr(0, expected.size()) != expected)
        return false;
    text.remove_prefix(expected.size());
    return true;
}

std::uint8_t LdFindDatatypeCode(std::string_view area)
{
    // Runs from the highest code down, so if the area contains several suffixes the highest code
    // wins. 0 means none was found.
    for (int code = kLdHighestDatatypeCode; code >= 1; --code) {
        if (area.find(LdDatatypeSuffix(code)) != std::string_view::npos)
            return static_cast<std::uint8_t>(code);
    }
    return 0;
}

// Looks only at the first I: "D10I3" gives 3. Both a missing register and "I9" give 0;
// LdIndexRegisterIsNine tells the latter apart.
std::uint8_t LdFindIndexRegister(std::string_view area)
{
    const std::size_t at = area.find('I');
    if (at == std::string_view::npos || at + 1 >= area.size())
        return 0;
    const char digit = area[at + 1];
    return digit >= '1' && digit <= '8' ? static_cast<std::uint8_t>(digit - '0') : 0;
}

bool LdIndexRegisterIsNine(std::string_view area)
{
    const std::size_t at = area.find('I');
    return at != std::string_view::npos && area.substr(at + 1, 1) == "9";
}

// The first differing pair decides, so list the most significant part first: {1, 5} against {1, 7}
// gives -1. Elements beyond the shorter list are ignored.
int LdCompareInOrder(std::initializer_list<long> a, std::initializer_list<long> b)
{
    for (auto x = a.begin(), y = b.begin(); x != a.end() && y != b.end(); ++x, ++y) {
        if (*x != *y)
            return *x < *y ? -1 : 1;
    }
    return 0;
}

// An index station from 1 to 8 takes precedence over the plain station. noStation is the value
// that stands for no prefix.
std::string LdStationPrefix(std::uint8_t indexStation, std::uint8_t station, std::uint8_t noStation)
{
    if (indexStation >= 1 && indexStation <= 8)
        return "I" + std::to_string(indexStation) + ":";
    if (station != noStation)
        return std::to_string(station) + ":";
    return {};
}

void LdAppendIndexAndSuffix(std::string& text, std::uint8_t index, std::uint8_t typeCode)
{
    if (index >= 1 && index <= 8)
        text += "I" + std::to_string(index);
    text += LdDatatypeSuffix(typeCode);
}

// Counts in single bits and splits the sum again: number 3, bit 14, 16 bits and offset 5 give 67,
// that is number 4, bit 3. bitsPerNumber must not be 0. On failure both values stay as they were.
bool LdStepBit(std::uint16_t& number, std::uint8_t& bit, std::uint32_t bitsPerNumber, std::int32_t offset,
               std::uint32_t highestNumber)
{
    const std::int64_t bits = bitsPerNumber;
    const std::int64_t position = std::int64_t{number} * bits + bit + offset;
    // The sign is tested first because division rounds toward zero, so -8 / 16 would pass as
    // number 0.
    if (position < 0 || position / bits > highestNumber)
        return false;
    number = static_cast<std::uint16_t>(position / bits);
    bit = static_cast<std::uint8_t>(position % bits);
    return true;
}

// Writes only one of the two outputs, so the caller presets both. indexDigits lists the digits
// permitted after I.
bool LdReadStationPrefix(std::string_view prefix, std::string_view indexDigits, bool (*allowed)(std::uint32_t station),
                         std::uint8_t& station, std::uint8_t& indexStation)
{
    if (!prefix.empty() && prefix[0] == 'I') {
        if (prefix.size() < 2 || indexDigits.find(prefix[1]) == std::string_view::npos)
            return false;
        indexStation = static_cast<std::uint8_t>(prefix[1] - '0');
        return true;
    }
    const std::int32_t number = LdAtoi(prefix);
    if (prefix.empty() || number < 0 || !allowed(static_cast<std::uint32_t>(number)))
        return false;
    // The cast keeps 8 bits, so allowed has to refuse numbers above 255.
    station = static_cast<std::uint8_t>(number);
    return true;
}

bool LdStepNumberOrBit(std::uint16_t& number, std::uint8_t& bit, bool stepsBits, std::uint32_t bitsPerNumber,
                       std::int32_t offset)
{
    if (stepsBits)
        return LdStepBit(number, bit, bitsPerNumber, offset, 0xFFFF);
    // Adding in 64 bits lets 65535 + 1 be refused instead of wrapping to 0; bit is untouched on
    // this path.
    const std::int64_t stepped = std::int64_t{number} + offset;
    if (stepped < 0 || stepped > 0xFFFF)
        return false;
    number = static_cast<std::uint16_t>(stepped);
    return true;
}
