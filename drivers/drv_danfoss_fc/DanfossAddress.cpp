/*
 * Converts drive address text to a DanfossAddress record and back, and steps, compares and
 * range-checks such records. A device code is its position in kDevices plus one, so that table,
 * the enum and the code that indexes it must keep the same order. Parse works from left to right:
 * station, mnemonic, number, bit, then index register and type suffix. It does not consult the
 * model's ranges; AddOffset and InModelRange do that through modelName.
 */
#include "DanfossAddress.h"

#include "LdAddressText.h"
#include "LdModelRanges.h"

#include <array>

namespace td {

namespace {

struct Device {
    const char* text;
    bool numbered;
};

// In the order they are matched: "NVP" before "P".
constexpr std::array<Device, 8> kDevices = {{
    {"NVP", true},
    {"P", true},
    {"CW", false},
    {"RW", false},
    {"SW", false},
    {"FW", false},
    {"R", true},
    {"B", true},
}};

// Parse accepts P0 or P5000, but both fall outside these rows. The words have only number 0, so
// CW.3 stepped by 13 would reach number 1 and is refused.
constexpr LdRangeRow kRanges[] = {
    {DanfossNonVolatileParameter, 1, 999},
    {DanfossParameter, 1, 999},
    {DanfossControlWord, 0, 0},
    {DanfossReferenceWord, 0, 0},
    {DanfossStatusWord, 0, 0},
    {DanfossMainActualValue, 0, 0},
    {DanfossRegister, 0, 63},
    {DanfossBit, 0, 63},
};

constexpr std::uint32_t kHighestStation = 126;
constexpr std::uint32_t kPresetStation = 255;

bool stationAllowed(std::uint32_t station)
{
    // Station 0 passes because it marks an address without a station; 127 to 254 do not.
    return station <= kHighestStation || station == kPresetStation;
}

constexpr LdModelRanges kModelRanges[] = {{"drv_danfoss_fc", kRanges, stationAllowed}};

constexpr std::size_t kLongestText = 63;
constexpr std::uint32_t kHighestBit = 31;
constexpr std::int64_t kBitsPerNumber = 16;

// Stations 1 to 126 and the preset station 255.
bool prefixStationAllowed(std::uint32_t station)
{
    // A typed "0:" would give the same record as no station at all, so it is refused.
    return station != 0 && stationAllowed(station);
}

// The index register: the first "I" of the area followed by 1 to 8; the words CW, RW, SW
// and FW pass their first "I" over.
std::uint8_t findIndexRegister(std::string_view area, bool passFirstOver)
{
    std::size_t from = 0;
    if (passFirstOver) {
        const std::size_t first = area.find('I');
        if (first == std::string_view::npos)
            return 0;
        from = first + 1;
    }
    // Each "I" is tried in turn, so one that yields no register does not end the search.
    for (std::size_t at = area.find('I', from); at != std::string_view::npos; at = area.find('I', at + 1)) {
        if (const std::uint8_t index = LdFindIndexRegister(area.substr(at)))
            return index;
    }
    return 0;
}

std::int64_t bitPosition(const DanfossAddress& address)
{
    // A word counts as bit 0 of its number. Bits run to 31 while a number spans 16, so P1.20 and
    // P2.4 both give position 36.
    return address.number * kBitsPerNumber + (address.IsWord() ? 0 : address.bit);
}

} // namespace

bool DanfossAddressModel::Parse(std::string_view original, DanfossAddress& address) const
{
    address = DanfossAddress{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText);
    // No working copy means failure, while an empty text succeeds and leaves the device at
    // DanfossNone.
    if (!upper || upper->empty())
        return upper.has_value();
    std::string_view rest = *upper;

    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        if (!LdReadStationPrefix(rest.substr(0, colon), "12345678", prefixStationAllowed, address.station,
                                 address.indexStation))
            return false;
        rest.remove_prefix(colon + 1);
    }

    address.device = LdTakeMnemonic(rest, kDevices, [](const Device& device) { return device.text; });
    if (address.device == DanfossNone)
        return false;

    if (kDevices[address.device - 1].numbered) {
        std::size_t length = 0;
        const auto number = LdLeadingNumber(rest, 0xFFFF, &length);
        // The length separates digits that do not fit from no digits at all: "P70000" is refused,
        // a bare "P" becomes P0.
        if (length > 0 && !number)
            return false;
        address.number = static_cast<std::uint16_t>(number.value_or(0));
    }
    if (const std::size_t point = rest.find('.'); point != std::string_view::npos) {
        const auto bit = LdLeadingNumber(rest.substr(point + 1), kHighestBit);
        if (!bit || address.device == DanfossBit)
            return false;
        address.bit = static_cast<std::uint8_t>(*bit);
        address.hasBit = true;
    }
    // Registers and bits carry no station, so "2:R5" and "R5" give the same record.
    if (address.device == DanfossRegister || address.device == DanfossBit) {
        if (address.number > 63)
            return false;
        address.station = kDanfossNoStation;
        address.indexStation = 0;
    }

    if (address.hasBit || address.device == DanfossBit) {
        address.kind = 0;
        // B counts as digital although its own number selects the bit; IsWord therefore makes an
        // exception for it, and B3 steps to B4.
        address.hasBit = true;
    } else {
        address.kind = upper->back() == '+' ? 2 : 1;
    }
    address.typeCode = LdFindDatatypeCode(rest);
    // Only the station and mnemonic were cut off, so both searches see a text that still begins
    // with the number and bit.
    address.index = findIndexRegister(rest, !kDevices[address.device - 1].numbered);
    return true;
}

bool DanfossAddressModel::Format(const DanfossAddress& address, std::string& text) const
{
    text.clear();
    if (address.device == DanfossNone || address.device > kDevices.size())
        return false;
    text = LdStationPrefix(address.indexStation, address.station, kDanfossNoStation);
    const Device& device = kDevices[address.device - 1];
    text += device.text;
    if (device.numbered)
        text += std::to_string(address.number);
    // Parse sets hasBit on every B address, so without the device test B3 would be written as
    // "B3.0".
    if (address.hasBit && address.device != DanfossBit)
        text += "." + std::to_string(address.bit);
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

bool DanfossAddressModel::AddOffset(DanfossAddress& address, std::int32_t offset) const
{
    // Stepping a copy leaves the caller's address unchanged when the result is refused. For
    // example, P10.15 plus 1 becomes P11.0, while P999 plus 1 fails.
    DanfossAddress stepped = address;
    if (!LdStepNumberOrBit(stepped.number, stepped.bit, !address.IsWord(), kBitsPerNumber, offset))
        return false;
    const LdModelRanges* ranges = LdFindModelRanges(kModelRanges, modelName);
    if (!ranges || !LdInModelRange(*ranges, stepped.device, stepped.number))
        return false;
    address = stepped;
    return true;
}

bool DanfossAddressModel::Distance(const DanfossAddress& a, const DanfossAddress& b, std::int32_t& distance) const
{
    // The unit depends on b alone: P5.3 minus P2 is 3 numbers, and P3.2 minus P2.15 is 50 - 47 = 3
    // bits.
    if (b.IsWord()) {
        distance = std::int32_t{a.number} - std::int32_t{b.number};
        return true;
    }
    distance = static_cast<std::int32_t>(bitPosition(a) - bitPosition(b));
    return true;
}

int DanfossAddressModel::Compare(const DanfossAddress& a, const DanfossAddress& b) const
{
    // Index register, index station and type code take no part in the order.
    return LdCompareInOrder({a.station, a.device, a.number, a.bit}, {b.station, b.device, b.number, b.bit});
}

bool DanfossAddressModel::InModelRange(const DanfossAddress& address) const
{
    return LdAddressInModelRanges(kModelRanges, modelName, address.device, address.number, address.station);
}

} // namespace td
