#include "Din66019Address.h"

#include "LdAddressText.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <optional>

namespace td {

namespace {

// In the order they are tried; the code is the position plus one.
constexpr std::array<const char*, 25> kKeywords = {
    "INTANA", "PDT", "PVDV", "PTDC", "PTC", "PT", "GC", "GN", "RU", "OP", "PN", "CS", "UF",
    "DR",     "CN",  "UD",   "FR",   "AN",  "DI", "DO", "LE", "INTDIG", "IN", "SY", "EC",
};

constexpr std::size_t kLongestStation = 19;
constexpr std::uint8_t kFloatCode = 13; // "RD"
constexpr int kHighestInternal = 19;
constexpr int kHighestSetNumber = 7;
constexpr std::uint8_t kPdt = 2;

struct Number {
    int value;
    std::size_t length;
};

// A number read as "%hd" reads it (blanks and a sign before the digits: "RU 5" and "RU+5"
// are RU5); empty when there is none or it lies beyond the 16-bit field, which would keep
// another number.
std::optional<Number> signedNumber(std::string_view text)
{
    std::size_t length = 0;
    const auto value = LdScanNumber(text, -0x8000, 0x7FFF, &length);
    if (!value)
        return std::nullopt;
    return Number{static_cast<int>(*value), length};
}

bool isInternal(std::uint8_t keyword)
{
    return keyword == Din66019InternalAnalog || keyword == Din66019InternalDigital;
}

// The range the keyword's numbers are kept in.
std::pair<int, int> numberRange(std::uint8_t keyword)
{
    if (keyword == kPdt)
        return {1, 3};
    if (isInternal(keyword))
        return {0, kHighestInternal};
    return {-0x8000, 0x7FFF};
}


} // namespace

bool Din66019AddressModel::Parse(std::string_view original, Din66019Address& address) const
{
    address = Din66019Address{};
    const auto upper =
        LdAddressWorkingCopy(original, std::string_view::npos, LdEmptyAddress::EmptyOrLoneLineFeed);
    if (!upper || upper->empty())
        return upper.has_value();
    std::string_view rest = *upper;

    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        // Read as atoi reads it ("2 :", "+2:" and "2a:" are station 2). A station past 255
        // was kept as its low byte (300 became 44): it is no station rather than another one.
        const std::int32_t station = LdAtoi(rest.substr(0, colon));
        if (colon > kLongestStation || station < 0 || station > 0xFF)
            return false;
        address.station = static_cast<std::uint8_t>(station);
        rest.remove_prefix(colon + 1);
    }

    // A keyword counts only with its number right behind it.
    std::optional<Number> number;
    for (std::size_t i = 0; i < kKeywords.size() && !number; ++i) {
        const std::string_view keyword = kKeywords[i];
        if (rest.substr(0, keyword.size()) != keyword)
            continue;
        number = signedNumber(rest.substr(keyword.size()));
        if (number) {
            address.keyword = static_cast<std::uint8_t>(i + 1);
            rest.remove_prefix(keyword.size());
        }
    }
    if (!number)
        return false;
    // PDT names the sets 1 to 3; the internal values 0 to 19 (read as unsigned numbers).
    int value = number->value;
    if (address.keyword == kPdt)
        value = value < 1 ? 1 : value > 3 ? 3 : value;
    else if (isInternal(address.keyword) && static_cast<std::uint16_t>(value) > kHighestInternal)
        value = kHighestInternal;
    address.number = static_cast<std::int16_t>(value);
    const std::string_view behind = rest;

    if (const std::size_t comma = behind.find(','); comma != std::string_view::npos) {
        const std::string_view set = behind.substr(comma + 1);
        if (!set.empty() && set[0] == 'M') {
            address.setValue = kDin66019SetValueM;
        } else {
            const auto setValue = signedNumber(set);
            if (!setValue)
                return false;
            address.setValue = static_cast<std::int16_t>(setValue->value);
        }
    }
    if (const std::size_t semicolon = behind.find(';'); semicolon != std::string_view::npos) {
        // A negative set number would be kept as 255, which is no set number.
        const auto setNumber = LdScanUnsigned(behind.substr(semicolon + 1), 0x7FFF);
        if (!setNumber)
            return false;
        address.setNumber = static_cast<std::uint8_t>(std::min<std::uint32_t>(*setNumber, kHighestSetNumber));
    }

    if (address.keyword == Din66019InternalAnalog)
        address.typeCode = 0;
    else if (address.keyword != Din66019InternalDigital &&
             (address.setValue == 0 || address.setValue == 20 || address.setValue == 21))
        address.typeCode = kFloatCode;
    else
        address.typeCode = LdFindDatatypeCode(behind);
    address.index = LdFindIndexRegister(behind);
    return !LdIndexRegisterIsNine(behind);
}

bool Din66019AddressModel::Format(const Din66019Address& address, std::string& text) const
{
    text.clear();
    if (address.keyword == Din66019None || address.keyword > kKeywords.size())
        return false;
    if (address.station != 0 && !isInternal(address.keyword))
        text = FormatC("%d:", int{address.station});
    text += kKeywords[address.keyword - 1];
    text += std::to_string(address.number);
    if (address.setValue == kDin66019SetValueM)
        text += ",M";
    else if (address.setValue != 0)
        text += FormatC(",%d", int{address.setValue});
    if (address.setNumber != kDin66019NoSetNumber)
        text += FormatC(";%d", int{address.setNumber});
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

bool Din66019AddressModel::AddOffset(Din66019Address& address, std::int32_t offset) const
{
    const auto [low, high] = numberRange(address.keyword);
    const std::int64_t number = std::int64_t{address.number} + offset;
    if (number < low || number > high)
        return false;
    address.number = static_cast<std::int16_t>(number);
    return true;
}

bool Din66019AddressModel::Distance(const Din66019Address& a, const Din66019Address& b, std::int32_t& distance) const
{
    distance = std::int32_t{static_cast<std::uint16_t>(a.number)} - std::int32_t{static_cast<std::uint16_t>(b.number)};
    return true;
}

int Din66019AddressModel::Compare(const Din66019Address& a, const Din66019Address& b) const
{
    return LdCompareInOrder(
        {a.station, a.keyword, static_cast<std::uint16_t>(a.setValue), a.setNumber, a.number},
        {b.station, b.keyword, static_cast<std::uint16_t>(b.setValue), b.setNumber, b.number});
}

} // namespace td
