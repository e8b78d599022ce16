/*
 * Converts Host Link addresses between text and record, and does arithmetic and ordering on the
 * record. Parse takes the text apart from the left, station, area, number, then bit or bank, and
 * Format rebuilds it from the same device table. The cs1 flag selects the column of names for both
 * directions, so a text must be read with the series it was written for. AddOffset and Distance
 * share one rule for when to count in bits.
 */
#include "HostLinkAddress.h"

#include "LdAddressText.h"

#include <array>

namespace td {

namespace {

// The three flags decide which values an area has. With all three false, as for timers and
// counters, an address is both digital and analog.
struct Device {
    char code;
    const char* cName;   // C series
    const char* cs1Name; // CS1 series; "?" marks a name no address text matches
    bool bitOnly;
    bool wordOnly;
    bool bitAddressable;
};

// In the order the names are matched.
constexpr std::array<Device, 10> kDevices = {{
    {HostLinkAuxiliary, "AR", "A", false, false, true},
    {HostLinkIo, "IR", "CIO", false, false, true},
    {HostLinkData, "DM", "D", false, true, false},
    {HostLinkHolding, "HR", "H", false, false, true},
    {HostLinkLink, "LR", "LR", false, false, true},
    {HostLinkPresent, "RC", "T?", false, true, false},
    {HostLinkCompletion, "TC", "C?", true, false, false},
    {HostLinkExtended, "EM", "E", false, true, false},
    {HostLinkTimer, "T?", "T", false, false, false},
    {HostLinkCounter, "C?", "C", false, false, false},
}};

constexpr std::size_t kLongestText = 63;
constexpr std::uint32_t kHighestStation = 31;
// The limit is also the highest value of the record's signed 16-bit number, so the casts below
// lose nothing.
constexpr std::uint32_t kHighestNumber = 32767;
constexpr std::uint32_t kHighestBit = 15;
constexpr std::uint32_t kHighestBank = 0xFE; // 0xFF stands for no bank
constexpr std::uint32_t kBitsPerNumber = 16;

const Device* deviceOf(char code)
{
    for (const Device& device : kDevices) {
        if (device.code == code)
            return &device;
    }
    return nullptr;
}

// Bits of a completion flag count one to a number; other bits 16 to a number.
bool stepsInBits(const HostLinkAddress& address)
{
    return address.hasBit && address.device != HostLinkCompletion;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The area at the start of the text, taken off it.
const Device* takeDevice(std::string_view& text, bool cs1)
{
    // The text must not be empty here. The digit is left in place because it already belongs to
    // the number: "100.5" is number 100, bit 5.
    if (isDigit(text[0]))
        return deviceOf(HostLinkIo);
    if (cs1 && text.size() > 1 && (text[0] == 'T' || text[0] == 'C') && isDigit(text[1])) {
        const char name = text[0];
        text.remove_prefix(1);
        return deviceOf(name == 'T' ? HostLinkTimer : HostLinkCounter);
    }
    // The first matching row wins, so CIO must stand before C in the table; otherwise "CIO12"
    // would be taken as a counter followed by "IO12".
    for (const Device& device : kDevices) {
        const std::string_view name = cs1 ? device.cs1Name : device.cName;
        if (text.substr(0, name.size()) == name) {
            text.remove_prefix(name.size());
            return &device;
        }
    }
    return nullptr;
}

// The bank after the first '-', read as "%X" reads it: 0 to FE (FF stands for no bank, and
// more would be kept as its low byte). Without a number behind the dash there is no bank.
bool readBank(std::string_view text, HostLinkAddress& address)
{
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return true;
    std::size_t length = 0;
    const auto bank = LdScanUnsigned(text.substr(dash + 1), kHighestBank, &length, 16);
    if (bank)
        address.bank = static_cast<std::uint8_t>(*bank);
    // A failed scan that got past some characters met a number it could not accept, which makes
    // the address invalid; one that read nothing leaves the bank unset.
    return bank || length == 0;
}

} // namespace

// IR5.3 is digital and IR5 is not, because a bit-addressable area needs an explicit bit. The empty
// address has no table row and is neither digital nor analog.
bool HostLinkAddress::IsDigital() const
{
    const Device* area = deviceOf(device);
    return area && (hasBit || (!area->wordOnly && !area->bitAddressable));
}

bool HostLinkAddress::IsAnalog() const
{
    const Device* area = deviceOf(device);
    return area && !hasBit && !area->bitOnly;
}

bool HostLinkAddressModel::Parse(std::string_view original, HostLinkAddress& address) const
{
    // The reset clears results of an earlier call, so fields the text does not mention keep their
    // defaults.
    address = HostLinkAddress{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText);
    // An empty text succeeds as the empty address, while a missing working copy is a failure.
    if (!upper || upper->empty())
        return upper.has_value();
    // This view points into the working copy, which must therefore live until the end of the
    // method.
    std::string_view rest = *upper;

    std::uint32_t station = 0;
    // The check for an empty rest must come before takeDevice, which looks at the first character.
    if (!LdTakeStation(rest, kHighestStation, station) || rest.empty())
        return false;
    address.station = static_cast<std::uint8_t>(station);

    const Device* device = takeDevice(rest, cs1);
    if (!device || rest.empty())
        return false;
    address.device = device->code;

    // Number and bit read as "%hd" reads them (blanks and a sign before the digits); a
    // negative bit would pass "below 16" and a negative number name no word of the area.
    std::size_t length = 0;
    const auto number = LdScanUnsigned(rest, kHighestNumber, &length);
    if (!number)
        return false;
    address.number = static_cast<std::int16_t>(*number);
    // A point anywhere obliges the text to have a bit directly behind the number. In "IR10.5" the
    // scan stops at length 2, where the point stands, and bit 5 follows; "DM10.5" fails because
    // the area has no bits.
    if (rest.find('.') != std::string_view::npos) {
        if (!device->bitAddressable || length >= rest.size() || rest[length] != '.')
            return false;
        const auto bit = LdScanUnsigned(rest.substr(length + 1), kHighestBit);
        if (!bit)
            return false;
        address.bit = static_cast<std::uint8_t>(*bit);
        address.hasBit = true;
    } else if (device->bitOnly) {
        // A completion flag is a bit by itself, so it is marked as one with bit 0, although no
        // ".n" is written.
        address.hasBit = true;
    }
    if (device->code == HostLinkExtended && !readBank(rest, address))
        return false;

    // The area name has been taken off by now, so its letters cannot be mistaken for an index
    // register or suffix.
    address.typeCode = LdFindDatatypeCode(rest);
    address.index = LdFindIndexRegister(rest);
    return true;
}

bool HostLinkAddressModel::Format(const HostLinkAddress& address, std::string& text) const
{
    text.clear();
    const Device* device = deviceOf(address.device);
    if (!device)
        return false;
    // Station 0 is also what a text without a station gives, so leaving it out does not change the
    // address.
    if (address.station != 0)
        text = std::to_string(address.station) + ":";
    // In the CS1 series the IO area is written without its name, since a leading digit reads back
    // as that area: "12.3" there, but "IR12.3" in the C series.
    if (!(cs1 && address.device == HostLinkIo))
        text += cs1 ? device->cs1Name : device->cName;
    text += std::to_string(address.number);
    if (address.device == HostLinkExtended && address.bank != kHostLinkNoBank) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        text += '-';
        // A high digit of 0 is left out: bank 10 becomes "-A" and bank 31 becomes "-1F".
        if (address.bank >= 16)
            text += kHex[address.bank >> 4];
        text += kHex[address.bank & 0xF];
    } else if (address.hasBit && !device->bitOnly) {
        text += "." + std::to_string(address.bit);
    }
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

bool HostLinkAddressModel::AddOffset(HostLinkAddress& address, std::int32_t offset) const
{
    // Sixteen bits make one number, so IR10.15 moved by 1 becomes IR11.0. The number goes through
    // an unsigned copy and is written back only after a successful step.
    if (stepsInBits(address)) {
        std::uint16_t number = static_cast<std::uint16_t>(address.number);
        if (!LdStepBit(number, address.bit, kBitsPerNumber, offset, kHighestNumber))
            return false;
        address.number = static_cast<std::int16_t>(number);
        return true;
    }
    // The sum is formed in 64 bits because a large offset would overflow 32 bits before the range
    // check.
    const std::int64_t number = std::int64_t{address.number} + offset;
    if (number < 0 || number > kHighestNumber)
        return false;
    address.number = static_cast<std::int16_t>(number);
    return true;
}

// Mirrors AddOffset: from IR10.15 to IR11.0 it is 1 * 16 + 0 - 15 = 1. Station and area are not
// looked at, so the result has a meaning only within one area of one station.
bool HostLinkAddressModel::Distance(const HostLinkAddress& a, const HostLinkAddress& b, std::int32_t& distance) const
{
    distance = std::int32_t{a.number} - std::int32_t{b.number};
    if (stepsInBits(a))
        distance = distance * static_cast<std::int32_t>(kBitsPerNumber) + a.bit - b.bit;
    return true;
}

// Areas sort by their character code, not by table order, so timers and counters with their
// lower-case codes come last. A word sorts before the bits of the same number, and an address
// without a bank after those with one.
int HostLinkAddressModel::Compare(const HostLinkAddress& a, const HostLinkAddress& b) const
{
    return LdCompareInOrder({a.station, a.device, a.number, a.bank, a.hasBit, a.bit},
                            {b.station, b.device, b.number, b.bank, b.hasBit, b.bit});
}

} // namespace td
