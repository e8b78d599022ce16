/*
 * Reads, writes, steps and compares drive addresses. Parse takes the text apart from left to right
 * and fills a LenzeAddress; Format turns such a record back into text. AddOffset and Distance
 * count bits across neighbouring codes with bitsPerNumber and firstBitOf, which must agree on the
 * narrow codes, or stepping by a distance would no longer lead from one address to the other.
 */
#include "LenzeAddress.h"

#include "LdAddressText.h"
#include "platform/Numbers.h"

#include <array>

namespace td {

namespace {

// In the order they are matched; the device is the position + 1.
constexpr std::array<char, 3> kDeviceLetters = {'C', 'R', 'B'};
// Texts longer than this are no address (the longest one is far shorter).
constexpr std::size_t kLongestText = 63;
constexpr std::uint32_t kHighestRegister = 63;

// C67 runs to C67.31 but C68 ends at C68.15. A change to the narrow codes here needs the same
// change in firstBitOf.
std::uint32_t bitsPerNumber(std::uint32_t number)
{
    return number == 68 || number == 135 ? 16 : 32;
}

std::uint32_t highestNumber(std::uint8_t device)
{
    return device == LenzeCode ? 0xFFFF : kHighestRegister;
}

// The bits of all numbers below number: where bit 0 of the number lies when every bit of
// the device is counted in a row.
std::int64_t firstBitOf(std::uint32_t number)
{
    // Counts 32 bits for each number, then takes 16 back for each narrow code below it: C69 starts
    // at 69 * 32 - 16 = 2192, right behind C68, whose 16 bits start at 2176.
    std::int64_t bits = std::int64_t{number} * 32;
    for (const std::uint32_t narrow : {68u, 135u}) {
        if (number > narrow)
            bits -= 16;
    }
    return bits;
}

std::int64_t bitPosition(const LenzeAddress& address)
{
    return firstBitOf(address.number) + (address.bit == kLenzeNoBit ? 0 : address.bit);
}

} // namespace

bool LenzeAddressModel::Parse(std::string_view original, LenzeAddress& address) const
{
    address = LenzeAddress{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText);
    // An empty text succeeds and leaves the empty address; a text that gives no working copy
    // fails.
    if (!upper || upper->empty())
        return upper.has_value();
    std::string_view rest = *upper;

    std::uint32_t station = address.station;
    if (!LdTakeStation(rest, kLenzeHighestStation, station))
        return false;
    address.station = static_cast<std::uint8_t>(station);

    for (std::size_t i = 0; i < kDeviceLetters.size(); ++i) {
        if (!rest.empty() && rest[0] == kDeviceLetters[i]) {
            address.device = static_cast<std::uint8_t>(i + 1);
            break;
        }
    }
    if (address.device == LenzeNone)
        return false;
    rest.remove_prefix(1);

    std::size_t length = 0;
    // No digits mean number 0, so "C" is C0, while digits beyond the device's highest number, as
    // in "R64", are refused.
    const auto number = LdLeadingNumber(rest, highestNumber(address.device), &length);
    if (length > 0 && !number)
        return false;
    address.number = static_cast<std::uint16_t>(number.value_or(0));

    if (const std::size_t dash = rest.find('-'); dash != std::string_view::npos) {
        // As the number: no digits behind the dash give subcode 0 ("C100-" is C100).
        const auto subcode = LdLeadingNumber(rest.substr(dash + 1), 0xFFFF, &length);
        if (length > 0 && !subcode)
            return false;
        address.subcode = static_cast<std::uint16_t>(subcode.value_or(0));
    }
    // Every point starts a bit number; the last one counts.
    for (std::size_t point = rest.find('.'); point != std::string_view::npos; point = rest.find('.', point + 1)) {
        // The limit follows from the number read above: C67.16 is a bit, C68.16 is refused. Unlike
        // the number, a bit needs digits, so "C100." fails.
        const auto bit = LdLeadingNumber(rest.substr(point + 1), bitsPerNumber(address.number) - 1);
        if (!bit || address.device != LenzeCode)
            return false;
        address.bit = static_cast<std::uint8_t>(*bit);
    }

    address.typeCode = LdFindDatatypeCode(rest);
    address.index = LdFindIndexRegister(rest);
    return !LdIndexRegisterIsNine(rest);
}

bool LenzeAddressModel::Format(const LenzeAddress& address, std::string& text) const
{
    text.clear();
    if (address.device == LenzeNone || address.device > kDeviceLetters.size())
        return false;
    if (address.station != kLenzeNoStation)
        text = FormatC("%u:", unsigned{address.station});
    text += kDeviceLetters[address.device - 1];
    text += std::to_string(address.number);
    // Subcode 0 stands for none, so "C100-0" is written back as "C100".
    if (address.subcode != 0)
        text += "-" + std::to_string(address.subcode);
    if (address.bit != kLenzeNoBit && address.device != LenzeBit)
        text += "." + std::to_string(address.bit);
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

bool LenzeAddressModel::AddOffset(LenzeAddress& address, std::int32_t offset) const
{
    const std::int64_t highest = highestNumber(address.device);
    // Without a bit the offset counts whole numbers: C100 and 5 give C105. The sum is taken in 64
    // bits so that a large offset cannot overflow before the range check.
    if (address.bit == kLenzeNoBit) {
        const std::int64_t number = std::int64_t{address.number} + offset;
        if (number < 0 || number > highest)
            return false;
        address.number = static_cast<std::uint16_t>(number);
        return true;
    }
    // The carry works on local copies, so the address stays as it was when the step fails. C68.15
    // and 1 give bit 16, which C68 does not have, hence C69.0.
    std::int64_t number = address.number;
    std::int64_t bit = std::int64_t{address.bit} + offset;
    // At most one number per turn: the loops end within the device's numbers.
    while (bit >= bitsPerNumber(static_cast<std::uint32_t>(number))) {
        bit -= bitsPerNumber(static_cast<std::uint32_t>(number));
        if (++number > highest)
            return false;
    }
    while (bit < 0) {
        if (--number < 0)
            return false;
        // The number is lowered first because the borrowed bits are those of the number stepped
        // into: C69.0 and -1 give C68.15.
        bit += bitsPerNumber(static_cast<std::uint32_t>(number));
    }
    address.number = static_cast<std::uint16_t>(number);
    address.bit = static_cast<std::uint8_t>(bit);
    return true;
}

bool LenzeAddressModel::Distance(const LenzeAddress& a, const LenzeAddress& b, std::int32_t& distance) const
{
    // The unit follows from a alone; a b without a bit then counts as its bit 0. C69.0 minus
    // C68.15 is 2192 - 2191 = 1. Device, station and subcode play no part.
    if (a.bit == kLenzeNoBit) {
        distance = std::int32_t{a.number} - std::int32_t{b.number};
        return true;
    }
    distance = static_cast<std::int32_t>(bitPosition(a) - bitPosition(b));
    return true;
}

// Index register and data type are left out, so addresses that differ in these alone compare
// equal.
int LenzeAddressModel::Compare(const LenzeAddress& a, const LenzeAddress& b) const
{
    return LdCompareInOrder({a.station, a.device, a.number, a.subcode, a.bit},
                            {b.station, b.device, b.number, b.subcode, b.bit});
}

} // namespace td
