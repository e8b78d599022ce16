#include "DmcAddress.h"

#include "LdAddressText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>

namespace td {

namespace {

enum class Kind { Bit, Word, Long };

struct Keyword {
    const char* text;
    std::uint8_t code;
    Kind kind;
    bool writesNumber;
};

// In the order they are matched: "MOTION" before "MOTOR", the two-letter mnemonics before
// the bits "B" and the registers "R".
constexpr std::array<Keyword, 22> kKeywords = {{
    {"MOTION", 1, Kind::Bit, true}, {"AB", 2, Kind::Bit, false},    {"MOTOR", 3, Kind::Bit, true},
    {"RS", 4, Kind::Bit, false},    {"TB", 5, Kind::Long, true},    {"TI", 6, Kind::Word, true},
    {"OP", 7, Kind::Word, true},    {"TS", 8, Kind::Long, true},    {"AC", 9, Kind::Long, true},
    {"DC", 10, Kind::Long, true},   {"SP", 11, Kind::Long, true},   {"IP", 12, Kind::Long, true},
    {"PA", 13, Kind::Long, true},   {"PR", 14, Kind::Long, true},   {"JG", 15, Kind::Long, true},
    {"QR", 16, Kind::Long, true},   {"SC", 17, Kind::Word, true},   {"TP", 18, Kind::Word, true},
    {"TV", 19, Kind::Word, true},   {"XQ", 20, Kind::Word, false},  {"B", 22, Kind::Bit, true},
    {"R", 21, Kind::Long, true},
}};

constexpr std::size_t kLongestText = 31;
constexpr std::size_t kLongestArrayName = 10;
constexpr std::uint8_t kBitCode = 22;
constexpr std::uint8_t kRegisterCode = 21;
constexpr std::uint32_t kHighestBitOrRegister = 63;
constexpr std::uint8_t kLongUnsignedClass = 4;

const Keyword* keywordOf(std::uint8_t code)
{
    for (const Keyword& keyword : kKeywords) {
        if (keyword.code == code)
            return &keyword;
    }
    return nullptr;
}

std::uint32_t highestNumber(std::uint8_t code)
{
    return code == kBitCode || code == kRegisterCode ? kHighestBitOrRegister : 0xFFFF;
}

bool isRegister(const DmcAddress& address)
{
    return address.keyword == kRegisterCode && address.valueClass == 3;
}

std::uint8_t classOf(Kind kind, bool unsignedValue)
{
    if (kind == Kind::Word)
        return unsignedValue ? 2 : 1;
    return unsignedValue ? 4 : 3;
}

// number, .bit behind a keyword, each read as "%hu" reads it (blanks and a sign before the
// digits). A keyword without a number is number 0 ("B" is B0); the bit follows the keyword
// itself or a one-digit number, and a point without a number behind it is no bit ("B1." is
// B1). A number beyond 16 bits or below 0 would wrap onto another one and is no address.
bool readKeywordNumbers(std::string_view rest, const Keyword& keyword, DmcAddress& address)
{
    std::size_t length = 0;
    const auto number = LdScanUnsigned(rest, highestNumber(keyword.code), &length);
    if (length > 0 && !number)
        return false;
    address.number = static_cast<std::uint16_t>(number.value_or(0));
    const std::size_t point = number ? 1 : 0;
    if (point < rest.size() && rest[point] == '.') {
        // A bit is 0 to 7; larger ones were kept in 8 bits.
        const auto bit = LdScanUnsigned(rest.substr(point + 1), 7, &length);
        if (length > 0 && !bit)
            return false;
        if (bit) {
            address.subNumber = static_cast<std::uint8_t>(*bit);
            address.hasSubNumber = true;
        }
    }
    return true;
}

bool readArray(std::string_view upper, std::string_view typed, DmcAddress& address, std::size_t& behind)
{
    const std::size_t open = upper.find('[');
    const std::size_t close = upper.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return false;
    std::size_t length = 0;
    const auto index = LdLeadingNumber(upper.substr(open + 1), 0xFFFF, &length);
    if (!index || open + 1 + length != close || open == 0 || open > kLongestArrayName)
        return false;
    address.number = static_cast<std::uint16_t>(*index);
    address.arrayName = typed.substr(0, open);
    address.keyword = kDmcArrayCode;
    behind = close + 1;
    return true;
}


} // namespace

bool DmcAddressModel::Parse(std::string_view original, DmcAddress& address) const
{
    address = DmcAddress{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText);
    if (!upper || upper->empty())
        return upper.has_value();
    std::string_view rest = *upper;
    // The text as typed, for array names.
    std::string_view typed = original.substr(original.find_first_not_of(' '), upper->size());

    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        // Read as atoi reads it; the colon first or a node above 1 is no address.
        const std::int32_t node = LdAtoi(rest.substr(0, colon));
        if (colon == 0 || node < 0 || node > 1)
            return false;
        address.node = static_cast<std::uint8_t>(node);
        rest.remove_prefix(colon + 1);
        typed.remove_prefix(colon + 1);
    }

    const bool unsignedValue = upper->back() == '+';
    std::string_view area;
    // Name characters up to a "[" name an array, also where they begin with a mnemonic: the
    // mnemonic must not take the first letters of a longer name and drop the rest.
    const std::size_t open = rest.find('[');
    const bool arrayName = open != std::string_view::npos && open > 0 &&
                           std::all_of(rest.begin(), rest.begin() + std::ptrdiff_t(open),
                                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    for (const Keyword& keyword : kKeywords) {
        if (arrayName)
            break;
        const std::string_view text = keyword.text;
        if (rest.substr(0, text.size()) != text)
            continue;
        area = rest.substr(text.size());
        if (!readKeywordNumbers(area, keyword, address))
            return false;
        address.keyword = keyword.code;
        address.valueClass = keyword.kind == Kind::Bit || address.hasSubNumber ? 0 : classOf(keyword.kind, unsignedValue);
        break;
    }
    if (address.keyword == 0) {
        std::size_t behind = 0;
        if (!readArray(rest, typed, address, behind))
            return false;
        address.valueClass = classOf(Kind::Word, unsignedValue);
        area = rest.substr(behind);
    }
    address.typeCode = LdFindDatatypeCode(area);
    address.index = LdFindIndexRegister(area);
    return true;
}

bool DmcAddressModel::Format(const DmcAddress& address, std::string& text) const
{
    text.clear();
    if (address.IsEmpty())
        return false;
    if (address.node != 0)
        text = std::to_string(address.node) + ":";
    if (address.keyword == kDmcArrayCode) {
        text += address.arrayName + "[" + std::to_string(address.number) + "]";
    } else {
        const Keyword* keyword = keywordOf(address.keyword);
        if (!keyword)
            return false;
        text += keyword->text;
        if (keyword->writesNumber) {
            text += std::to_string(address.number);
            if (address.hasSubNumber)
                text += "." + std::to_string(address.subNumber);
        }
    }
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

bool DmcAddressModel::AddOffset(DmcAddress& address, std::int32_t offset) const
{
    const std::int64_t highest = highestNumber(address.keyword);
    if (address.hasSubNumber)
        return LdStepBit(address.number, address.subNumber, 8, offset, static_cast<std::uint32_t>(highest));
    const std::int64_t step = address.valueClass == kLongUnsignedClass || isRegister(address) ? 2 : 1;
    const std::int64_t number = address.number + step * offset;
    if (number < 0 || number > highest)
        return false;
    address.number = static_cast<std::uint16_t>(number);
    return true;
}

bool DmcAddressModel::Distance(const DmcAddress& a, const DmcAddress& b, std::int32_t& distance) const
{
    const std::int32_t numbers = std::int32_t{a.number} - std::int32_t{b.number};
    if (a.hasSubNumber)
        distance = numbers * 8 + (std::int32_t{a.subNumber} - std::int32_t{b.subNumber});
    else if (a.valueClass == kLongUnsignedClass || isRegister(a))
        distance = numbers / 2;
    else
        distance = numbers;
    return true;
}

int DmcAddressModel::Compare(const DmcAddress& a, const DmcAddress& b) const
{
    // Array elements of one index differ by their names.
    const int names = a.arrayName.compare(b.arrayName);
    return LdCompareInOrder({a.node, a.keyword, a.number, a.subNumber, names}, {b.node, b.keyword, b.number, b.subNumber, 0});
}

} // namespace td
