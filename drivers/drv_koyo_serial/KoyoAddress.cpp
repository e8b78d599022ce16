#include "KoyoAddress.h"

#include "LdAddressText.h"
#include "LdModelRanges.h"

#include <array>
#include <cstdio>

namespace td {

namespace {

struct Device {
    const char* dl;
    const char* dl305; // null: no device of that code on a DL 305
    bool digital;
    std::uint16_t dl305Base; // octal start of the DL 305 numbering
};

// In code order, the order names are tried in.
constexpr std::array<Device, 19> kDevices = {{
    {"CTA", nullptr, false, 0},
    {"VCT", "VCT", false, 0600},
    {"VSP", nullptr, false, 0},
    {"CT", "CT", true, 0600},
    {"GX", nullptr, true, 0},
    {"GY", nullptr, true, 0},
    {"SP", nullptr, true, 0},
    {"TA", "TA", false, 0600},
    {"VX", nullptr, false, 0},
    {"VY", nullptr, false, 0},
    {"VC", nullptr, false, 0},
    {"VS", nullptr, false, 0},
    {"VT", nullptr, false, 0},
    {"X", "IO", true, 0},
    {"Y", "Z", true, 0},
    {"C", "C", true, 0},
    {"S", "SR", true, 0},
    {"T", "T", true, 0600},
    {"V", "R", false, 0400},
}};

constexpr std::uint8_t kRegister = 19;

// The same for both models; "GX" and "GY" have no valid numbers.
constexpr LdRangeRow kRanges[] = {
    {1, 0, 0777},  {2, 0, 0777},  {3, 0, 0777},  {4, 0, 0777},   {7, 0, 0777},   {8, 0, 0777},
    {9, 0, 0777},  {10, 0, 0777}, {11, 0, 0777}, {12, 0, 0777},  {13, 0, 0777},  {14, 0, 0777},
    {15, 0, 0777}, {16, 0, 01777}, {17, 0, 01777}, {18, 0, 0777}, {19, 0, 041237},
};

constexpr std::uint32_t kHighestStation = 90;

bool stationAllowed(std::uint32_t station)
{
    return station <= kHighestStation || station == kKoyoNoStation;
}

constexpr LdModelRanges kModelRanges[] = {{"Dnet", kRanges, stationAllowed}, {"Dnet 305", kRanges, stationAllowed}};

constexpr std::size_t kLongestText = 63;

const char* nameOf(const Device& device, bool dl305)
{
    return dl305 ? device.dl305 : device.dl;
}

// The code of the first device whose name in the model the text begins with, which is then
// taken off the text; 0 when none matches.
std::uint8_t takeDevice(std::string_view& text, bool dl305)
{
    for (std::size_t i = 0; i < kDevices.size(); ++i) {
        const char* name = nameOf(kDevices[i], dl305);
        if (name != nullptr && LdTakeText(text, name))
            return static_cast<std::uint8_t>(i + 1);
    }
    return 0;
}

// The octal number at the start of text, read as "%ho" reads it behind the digit that must
// begin it, up to 0xFFFF, taken off it. A decimal digit 8 or 9 right behind it makes no
// number: "%ho" would stop there and read X18 as X1.
bool takeOctal(std::string_view& text, std::uint32_t& value)
{
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return false;
    std::size_t length = 0;
    const auto number = LdScanUnsigned(text, 0xFFFF, &length, 8);
    if (!number || (length < text.size() && (text[length] == '8' || text[length] == '9')))
        return false;
    value = *number;
    text.remove_prefix(length);
    return true;
}

bool inRange(const KoyoAddress& address, std::string_view model)
{
    const LdModelRanges* ranges = LdFindModelRanges(kModelRanges, model);
    return ranges && LdInModelRange(*ranges, address.device, address.number);
}

} // namespace

bool KoyoAddressModel::Parse(std::string_view original, KoyoAddress& address) const
{
    address = KoyoAddress{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText);
    if (!upper || upper->empty())
        return upper.has_value();
    std::string_view rest = *upper;

    std::uint32_t station = kKoyoNoStation;
    if (!LdTakeStation(rest, kHighestStation, station) || station == 0)
        return false;
    address.station = static_cast<std::uint8_t>(station);

    const bool dl305 = Dl305();
    address.device = takeDevice(rest, dl305);
    if (address.device == 0)
        return false;
    const Device& device = kDevices[address.device - 1];
    address.digital = device.digital;

    std::uint32_t number = 0;
    if (!takeOctal(rest, number))
        return false;
    if (dl305 && device.dl305Base != 0) {
        // DL 305 timers, counters and registers below their first number do not exist.
        if (number < device.dl305Base)
            return false;
        number -= device.dl305Base;
    }
    address.number = static_cast<std::uint16_t>(number);
    address.typeCode = LdFindDatatypeCode(rest);
    address.index = LdFindIndexRegister(rest);
    return true;
}

bool KoyoAddressModel::Format(const KoyoAddress& address, std::string& text) const
{
    text.clear();
    if (address.device == 0 || address.device > kDevices.size())
        return false;
    const bool dl305 = Dl305();
    const Device& device = kDevices[address.device - 1];
    const char* name = nameOf(device, dl305);
    if (name == nullptr)
        return false;
    const std::uint32_t number = address.number + (dl305 ? device.dl305Base : 0u);
    char octal[16];
    std::snprintf(octal, sizeof octal, "%o", number);
    text = LdStationPrefix(0, address.station, kKoyoNoStation) + name + octal;
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

bool KoyoAddressModel::AddOffset(KoyoAddress& address, std::int32_t offset) const
{
    const std::int64_t step = Dl305() && address.device == kRegister ? std::int64_t{offset} * 2 : offset;
    const std::int64_t number = std::int64_t{address.number} + step;
    if (number < 0 || number > 0xFFFF)
        return false;
    KoyoAddress stepped = address;
    stepped.number = static_cast<std::uint16_t>(number);
    if (!inRange(stepped, modelName))
        return false;
    address = stepped;
    return true;
}

bool KoyoAddressModel::Distance(const KoyoAddress& a, const KoyoAddress& b, std::int32_t& distance) const
{
    distance = std::int32_t{a.number} - std::int32_t{b.number};
    if (Dl305() && a.device == kRegister)
        distance /= 2;
    return true;
}

int KoyoAddressModel::Compare(const KoyoAddress& a, const KoyoAddress& b) const
{
    return LdCompareInOrder({a.device, a.number, a.station}, {b.device, b.number, b.station});
}

bool KoyoAddressModel::InModelRange(const KoyoAddress& address) const
{
    return LdAddressInModelRanges(kModelRanges, modelName, address.device, address.number, address.station);
}

} // namespace td
