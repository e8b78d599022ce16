/*
 * Converts controller addresses between text and a record whose module, word and bit are packed
 * into one number, and does arithmetic on that number. Parse checks the form and the station but
 * not the model's ranges; InModelRange does that afterwards, and AddOffset checks the range of its
 * own result. Both look up the limits by modelName, so it must be set before either is used.
 */
#include "CopcoAddress.h"

#include "LdAddressText.h"
#include "LdModelRanges.h"

#include <array>

namespace td {

namespace {

// The place of an entry in kDevices plus 1 is its CopcoDevice value, which Parse and Format rely
// on when they index the table with device - 1. A new entry must keep the two in step.
struct Device {
    const char* text;
    int parts; // numbers separated by '.'
};

// In the order they are matched: "RW" before "R", "XW" before "X".
constexpr std::array<Device, 4> kDevices = {{{"RW", 1}, {"R", 2}, {"XW", 2}, {"X", 3}}};

constexpr std::uint32_t kBitsPerWord = 32;
// A module holds 256 words of 32 bits. The limits in kRanges follow: the last register word is 255
// x 32 = 8160, the first module is 1, and the last module bit is 127 x 8192 + 255 x 32 + 31 =
// 1048575.
constexpr std::uint32_t kBitsPerModule = 8192;

// The same for both models.
constexpr LdRangeRow kRanges[] = {
    {CopcoRegisterWord, 0, 8160},
    {CopcoRegisterBit, 0, 8191},
    {CopcoModuleWord, 8192, 1048544},
    {CopcoModuleBit, 8192, 1048575},
};

constexpr std::uint32_t kHighestStation = 15;

bool stationAllowed(std::uint32_t station)
{
    return station <= kHighestStation || station == kCopcoNoStation;
}

constexpr LdModelRanges kModelRanges[] = {{"Atlas DMC", kRanges, stationAllowed},
                                          {"Atlas DMC2", kRanges, stationAllowed}};

constexpr std::size_t kLongestText = 63;

// count numbers of 16 bits separated by '.', each read as "%hu" reads it (blanks and a sign
// before the digits), taken off the text. One beyond 16 bits would wrap onto another part;
// one below 0 sets belowZero.
bool takeParts(std::string_view& text, int count, std::array<std::uint32_t, 3>& parts, bool& belowZero)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !LdTakeText(text, "."))
            return false;
        std::size_t length = 0;
        bool negative = false;
        const auto part = LdScanUnsignedBelowZero(text, 0xFFFF, negative, &length);
        if (!part)
            return false;
        text.remove_prefix(length);
        parts[i] = *part;
        // Gathered over the parts, so a later valid part does not clear the mark.
        belowZero = belowZero || negative;
    }
    return true;
}

// Parts are not held to their own width: R1.40 gives 32 + 40 = 72, the number of R2.8. Three parts
// of 65535 still fit in 32 bits.
std::uint32_t combine(std::uint8_t device, const std::array<std::uint32_t, 3>& parts)
{
    switch (device) {
    case CopcoRegisterWord:
        return parts[0] * kBitsPerWord;
    case CopcoRegisterBit:
        return parts[0] * kBitsPerWord + parts[1];
    case CopcoModuleWord:
        return parts[0] * kBitsPerModule + parts[1] * kBitsPerWord;
    default:
        return parts[0] * kBitsPerModule + parts[1] * kBitsPerWord + parts[2];
    }
}

bool inDeviceRange(const CopcoAddress& address, std::string_view model)
{
    const LdModelRanges* ranges = LdFindModelRanges(kModelRanges, model);
    // A model name without a table entry has no range, so nothing lies inside it.
    return ranges && LdInModelRange(*ranges, address.device, address.number);
}

} // namespace

bool CopcoAddressModel::Parse(std::string_view original, CopcoAddress& address) const
{
    address = CopcoAddress{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText);
    // An empty working copy is the empty address and succeeds; no copy at all is a failure.
    if (!upper || upper->empty())
        return upper.has_value();
    std::string_view rest = *upper;

    std::uint32_t station = kCopcoNoStation;
    // Station 0 is refused when written out, while a missing station stays kCopcoNoStation.
    if (!LdTakeStation(rest, kHighestStation, station) || station == 0)
        return false;
    address.station = static_cast<std::uint8_t>(station);

    address.device = LdTakeMnemonic(rest, kDevices, [](const Device& device) { return device.text; });
    if (address.device == CopcoNone)
        return false;
    // The suffix and the index register are searched from the device text on: a sign in front
    // of a part is the unsigned type ("RW+5" is RW5+).
    const std::string_view afterDevice = rest;
    std::array<std::uint32_t, 3> parts{};
    // A part below 0 does not fail here; it sets outsideRanges, and InModelRange refuses the
    // address later.
    if (!takeParts(rest, kDevices[address.device - 1].parts, parts, address.outsideRanges))
        return false;
    address.number = combine(address.device, parts);
    address.typeCode = LdFindDatatypeCode(afterDevice);
    address.index = LdFindIndexRegister(afterDevice);
    return true;
}

bool CopcoAddressModel::Format(const CopcoAddress& address, std::string& text) const
{
    text.clear();
    if (address.device == CopcoNone || address.device > kDevices.size())
        return false;
    // Undoes combine: X1.2.3 is 8192 + 64 + 3 = 8259, which gives module 1, word 258 % 256 = 2 and
    // bit 3. Register forms write no module, so their number must stay below 8192.
    const std::uint32_t module = address.number / kBitsPerModule;
    const std::uint32_t word = (address.number / kBitsPerWord) % 256;
    const std::uint32_t bit = address.number % kBitsPerWord;
    text = LdStationPrefix(0, address.station, kCopcoNoStation) + kDevices[address.device - 1].text;
    switch (address.device) {
    case CopcoRegisterWord:
        text += std::to_string(word);
        break;
    case CopcoRegisterBit:
        text += std::to_string(word) + "." + std::to_string(bit);
        break;
    case CopcoModuleWord:
        text += std::to_string(module) + "." + std::to_string(word);
        break;
    default:
        text += std::to_string(module) + "." + std::to_string(word) + "." + std::to_string(bit);
    }
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

bool CopcoAddressModel::AddOffset(CopcoAddress& address, std::int32_t offset) const
{
    // The offset counts bits for word devices too: RW5 is 160, and 32 more gives 192, RW6. The sum
    // is made in 64 bits so it cannot wrap.
    const std::int64_t number = std::int64_t{address.number} + offset;
    if (number < 0 || number > 0xFFFFFFFF)
        return false;
    // Stepping a copy leaves the caller's address unchanged on failure.
    CopcoAddress stepped = address;
    stepped.number = static_cast<std::uint32_t>(number);
    if (!inDeviceRange(stepped, modelName))
        return false;
    address = stepped;
    return true;
}

bool CopcoAddressModel::Distance(const CopcoAddress& a, const CopcoAddress& b, std::int32_t& distance) const
{
    // Device and station are not looked at; only the numbers are subtracted.
    distance = static_cast<std::int32_t>(std::int64_t{a.number} - std::int64_t{b.number});
    return true;
}

int CopcoAddressModel::Compare(const CopcoAddress& a, const CopcoAddress& b) const
{
    // Having no station is 255, so such an address sorts behind the same one with a station.
    return LdCompareInOrder({a.device, a.number, a.station}, {b.device, b.number, b.station});
}

bool CopcoAddressModel::InModelRange(const CopcoAddress& address) const
{
    return !address.outsideRanges &&
           LdAddressInModelRanges(kModelRanges, modelName, address.device, address.number, address.station);
}

} // namespace td
