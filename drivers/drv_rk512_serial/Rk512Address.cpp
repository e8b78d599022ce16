/*
 * Turns S5 operand texts into addresses and back, and steps, subtracts and orders them. Parse
 * finds the area by the first letter, lets one of two readers take the numbers, then fits the type
 * code to the operand's width; Format goes the other way and derives the width letter from the
 * type code. The number field has three layouts that the arithmetic depends on: byte * 256 + bit
 * for area bits, block * 256 + word for data blocks, and the plain number otherwise.
 */
#include "Rk512Address.h"

#include "LdAddressText.h"

#include <array>

namespace td {

namespace {

struct Area {
    // Kept in the address whatever the language: "I4.3" and "E4.3" both store 'E'.
    char code;
    const char* english[2]; // tried in this order; the first is written
    const char* german[2];
};

// In the order they are tried.
constexpr std::array<Area, 6> kAreas = {{
    {'E', {"I", "E"}, {"E", "I"}},
    {'M', {"F", "M"}, {"M", "F"}},
    {'A', {"Q", "A"}, {"A", "Q"}},
    {'D', {"D", nullptr}, {"D", nullptr}},
    {'T', {"T", nullptr}, {"T", nullptr}},
    {'Z', {"C", "Z"}, {"Z", "C"}},
}};

constexpr std::size_t kLongestText = 63;
constexpr std::uint32_t kHighestByte = 255;
constexpr std::uint32_t kHighestBit = 7;
constexpr std::uint32_t kBitsPerByte = 8;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number up to limit at the start of text, read as "%hu" reads it (blanks and a sign before
// the digits), taken off it.
bool takeNumber(std::string_view& text, std::uint32_t limit, std::uint32_t& value)
{
    const auto number = LdTakeScannedUnsigned(text, limit);
    value = number.value_or(0);
    return number.has_value();
}

const Area* findArea(std::string_view text, bool english)
{
    for (const Area& area : kAreas) {
        for (const char* letter : english ? area.english : area.german) {
            if (letter != nullptr && text.substr(0, 1) == letter)
                return &area;
        }
    }
    return nullptr;
}

// "E4.3", "EW10" or "ED10" behind the area letter.
bool readByteArea(std::string_view rest, Rk512Address& address, bool& longWord)
{
    std::uint32_t byte = 0;
    // A dot anywhere selects the bit form, with no way back to the word form: "EW10.1" fails at
    // the digit test. That test is needed because takeNumber would also accept blanks or a sign.
    if (rest.find('.') != std::string_view::npos) {
        std::uint32_t bit = 0;
        if (rest.empty() || !isDigit(rest[0]) || !takeNumber(rest, kHighestByte, byte) || !LdTakeText(rest, ".") ||
            !takeNumber(rest, kHighestBit, bit))
            return false;
        // The bit is stored twice: "E4.3" gives number 4 * 256 + 3 = 1027 and bit 3. Code that
        // changes one must change the other.
        address.number = static_cast<std::uint16_t>(byte * 256 + bit);
        address.bit = static_cast<std::uint8_t>(bit);
        address.hasBit = true;
        return true;
    }
    if (rest.size() < 2 || (rest[0] != 'W' && rest[0] != 'D') || !isDigit(rest[1]))
        return false;
    longWord = rest[0] == 'D';
    rest.remove_prefix(1);
    if (!takeNumber(rest, 0xFFFF, byte))
        return false;
    address.number = static_cast<std::uint16_t>(byte);
    return true;
}

// "DB10.DW5.3", "DB10.DW5", "DB10.DD5", or a timer "T12" or counter "C100".
bool readNumberedArea(std::string_view text, Rk512Address& address, bool& longWord)
{
    std::uint32_t block = 0, word = 0;
    std::string_view rest = text;
    // If this pattern does not match, control falls through to the timer and counter test, which
    // refuses a text starting with "D".
    if (LdTakeText(rest, "DB") && takeNumber(rest, kHighestByte, block) && LdTakeText(rest, ".D") && !rest.empty() &&
        (rest[0] == 'W' || rest[0] == 'D')) {
        const char size = rest[0];
        rest.remove_prefix(1);
        if (!takeNumber(rest, kHighestByte, word))
            return false;
        address.dataBlock = true;
        // "DB10.DW5" gives 10 * 256 + 5 = 2565, which is why block and word are each limited to
        // 255.
        address.number = static_cast<std::uint16_t>(block * 256 + word);
        std::uint32_t bit = 0;
        // The bit is looked for in a copy, first to see whether a number follows the dot at all.
        // If none does, or the operand is a double word, bitLength stays 0 and no bit is set.
        std::string_view bitText = rest;
        std::size_t bitLength = 0;
        if (size == 'W' && LdTakeText(bitText, "."))
            LdScanUnsigned(bitText, kHighestBit, &bitLength);
        if (bitLength > 0) {
            // A bit past 7 makes no data-block bit; it is not read again as the word.
            if (!takeNumber(bitText, kHighestBit, bit))
                return false;
            // The low byte of number already holds the word, so a data-block bit lives in this
            // field alone.
            address.bit = static_cast<std::uint8_t>(bit);
            address.hasBit = true;
            return true;
        }
        longWord = size == 'D';
        return true;
    }
    // A counter is always written "C", whatever the language.
    if (text[0] != 'T' && text[0] != 'C')
        return false;
    rest = text.substr(1);
    std::uint32_t number = 0;
    if (!takeNumber(rest, 0xFFFF, number))
        return false;
    address.number = static_cast<std::uint16_t>(number);
    return true;
}

// Double words take the 32-bit form of a 16-bit type, words (data-block bits among them) the
// 16-bit form of a 32-bit one.
std::uint8_t fitTypeCode(std::uint8_t code, bool longWord)
{
    // Each pair is a 16-bit code and its 32-bit partner. "DB1.DD5" with code 0 gets 2, and a word
    // with code 3 gets 1; codes outside the table pass unchanged.
    constexpr std::pair<std::uint8_t, std::uint8_t> kPairs[] = {{0, 2}, {1, 3}, {9, 10}, {11, 12}};
    for (const auto& [shortCode, longCode] : kPairs) {
        if (longWord && code == shortCode)
            return longCode;
        if (!longWord && code == longCode)
            return shortCode;
    }
    return code;
}

const Area* areaOf(char code)
{
    for (const Area& area : kAreas) {
        if (area.code == code)
            return &area;
    }
    return nullptr;
}

std::int32_t areaBitPosition(const Rk512Address& address)
{
    // Counts bits from byte 0: for 4.3 the number 1027 gives byte 4, and 4 * 8 + 3 = 35.
    return (address.number >> 8) * static_cast<std::int32_t>(kBitsPerByte) + address.bit;
}

bool isAreaBit(const Rk512Address& address)
{
    // Data-block bits are left out because their number holds block and word, not byte and bit.
    return address.hasBit && !address.dataBlock;
}

} // namespace

// Format writes "D" for these codes and "W" for the rest. The long codes of fitTypeCode (2, 3, 10
// and 12) must stay in the list, or a parsed double word would be written back as a word.
bool Rk512IsLongType(std::uint8_t typeCode)
{
    switch (typeCode) {
    case 2: case 3: case 7: case 8: case 10: case 12: case 13:
        return true;
    default:
        return false;
    }
}

bool Rk512AddressModel::Parse(std::string_view original, Rk512Address& address) const
{
    address = Rk512Address{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText, LdEmptyAddress::EmptyOrLoneLineFeed);
    // No working copy means failure, while an empty one is a success that leaves the default
    // address.
    if (!upper || upper->empty())
        return upper.has_value();
    const std::string_view text = *upper;

    const Area* area = findArea(text, english);
    if (area == nullptr)
        return false;
    bool longWord = false;
    // The byte reader gets the text behind the letter; the other needs the whole text to tell
    // "DB", "T" and "C" apart.
    const bool read = area->code == 'E' || area->code == 'M' || area->code == 'A'
                          ? readByteArea(text.substr(1), address, longWord)
                          : readNumberedArea(text, address, longWord);
    if (!read)
        return false;
    address.area = area->code;

    const std::string_view behindArea = text.size() > 2 ? text.substr(2) : std::string_view{};
    address.typeCode = LdFindDatatypeCode(behindArea);
    // Area bits, timers and counters have no word or double-word form, so their type code stays as
    // found.
    if (!isAreaBit(address) && address.area != 'T' && address.area != 'Z')
        address.typeCode = fitTypeCode(address.typeCode, longWord);
    address.index = LdFindIndexRegister(text.substr(1));
    // The address is already filled when this refuses it, so callers must go by the result.
    return !LdIndexRegisterIsNine(text.substr(1));
}

bool Rk512AddressModel::Format(const Rk512Address& address, std::string& text) const
{
    // Cleared first, so an address with an unknown area gives false and an empty text.
    text.clear();
    const Area* area = areaOf(address.area);
    if (area == nullptr)
        return false;
    const std::uint32_t high = address.number >> 8, low = address.number & 0xFF;
    const char size = Rk512IsLongType(address.typeCode) ? 'D' : 'W';
    switch (address.area) {
    case 'D':
        // A data-block bit is written with "W" whatever its type code, since the reader takes bits
        // only behind "DW".
        text = "DB" + std::to_string(high) + ".D" + (address.hasBit ? 'W' : size) + std::to_string(low);
        if (address.hasBit)
            text += "." + std::to_string(address.bit);
        break;
    case 'T':
        text = "T" + std::to_string(address.number);
        break;
    case 'Z':
        text = "C" + std::to_string(address.number);
        break;
    default: {
        // The first letter of the language is written, so "E4.3" read under the English model
        // comes back as "I4.3".
        const std::string letter = english ? area->english[0] : area->german[0];
        if (address.hasBit)
            text = letter + std::to_string(high) + "." + std::to_string(address.bit);
        else
            text = letter + size + std::to_string(address.number);
    }
    }
    // The 32-bit form of a type is told by the "D" of the operand: "L+" is written "+", "L"
    // not at all.
    std::uint8_t typeCode = address.typeCode;
    if (typeCode == 3)
        typeCode = 1;
    else if (typeCode == 2)
        typeCode = 0;
    LdAppendIndexAndSuffix(text, address.index, typeCode);
    return true;
}

bool Rk512AddressModel::AddOffset(Rk512Address& address, std::int32_t offset) const
{
    if (isAreaBit(address)) {
        // The sum is formed in 64 bits so that a large offset cannot overflow. The highest
        // position is 255 * 8 + 7 = 2047.
        const std::int64_t position = std::int64_t{areaBitPosition(address)} + offset;
        if (position < 0 || position > std::int64_t{kHighestByte} * kBitsPerByte + kHighestBit)
            return false;
        // The bit must be set before the number, which includes it. "E4.7" plus 1 is position 40,
        // hence bit 0 and number 5 * 256 + 0 = 1280.
        address.bit = static_cast<std::uint8_t>(position % kBitsPerByte);
        address.number = static_cast<std::uint16_t>(position / kBitsPerByte * 256 + address.bit);
        return true;
    }
    if (address.dataBlock) {
        // Only the word moves and the block is kept: "DB10.DW255" plus 1 fails instead of running
        // into block 11. A data-block bit keeps its bit number.
        const std::int64_t word = std::int64_t{address.number & 0xFF} + offset;
        if (word < 0 || word > kHighestByte)
            return false;
        address.number = static_cast<std::uint16_t>((address.number & 0xFF00) | word);
        return true;
    }
    // The remaining forms move by two for each step: "EW10" plus 3 gives "EW16".
    const std::int64_t number = std::int64_t{address.number} + std::int64_t{offset} * 2;
    if (number < 0 || number > 0xFFFF)
        return false;
    address.number = static_cast<std::uint16_t>(number);
    return true;
}

bool Rk512AddressModel::Distance(const Rk512Address& a, const Rk512Address& b, std::int32_t& distance) const
{
    if (isAreaBit(a) && isAreaBit(b)) {
        // Bit positions are subtracted because the packed numbers have gaps: 5.0 and 4.7 are 40 -
        // 39 = 1 apart, but 1280 - 1031 = 249 as numbers.
        distance = areaBitPosition(a) - areaBitPosition(b);
        return true;
    }
    distance = std::int32_t{a.number} - std::int32_t{b.number};
    // The first address alone decides about halving, and the division drops a remainder: a
    // difference of 3 becomes 1.
    if (a.StepsByTwo())
        distance /= 2;
    return true;
}

int Rk512AddressModel::Compare(const Rk512Address& a, const Rk512Address& b) const
{
    // Area bits are already ordered by number, which contains them. Only between two data-block
    // addresses does the bit break a tie, so "DB1.DW5.2" comes before "DB1.DW5.3".
    const bool bits = a.dataBlock && b.dataBlock;
    return LdCompareInOrder({a.area, a.number, bits ? a.bit : 0}, {b.area, b.number, bits ? b.bit : 0});
}

} // namespace td
