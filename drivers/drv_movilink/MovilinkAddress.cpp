/*
 * Translates between address texts and MovilinkAddress records and does arithmetic on them. Parse
 * reads station, area, number, bit and suffixes, then works out the MOVILINK index; AddOffset
 * works that index out again, because Compare orders by it. Parse leaves most number ranges
 * unchecked, whereas AddOffset and InModelRange look them up in the table of the selected model.
 * That table is found by modelName but the parameter index by modelIndex, so both fields must
 * describe the same model.
 */
#include "MovilinkAddress.h"

#include "LdAddressText.h"
#include "LdModelRanges.h"
#include "MovilinkParameters.h"

#include <algorithm>
#include <array>
#include <optional>

namespace td {

namespace {

// One row for each area. The row's position + 1 must equal the area's MovilinkArea value, since
// the functions below look it up as kAreas[area - 1]. indexBase is added to the number to get the
// MOVILINK index, so PO2 gives 8454 + 2 = 8456; parameters take theirs from a table instead.
struct Area {
    const char* mnemonic;
    std::uint8_t highestBit; // 0: the area takes no bit
    std::uint16_t indexBase;
};

// In the order they are matched: "NVP" before "P", "NVX" before "X", "NVH" before "H".
constexpr std::array<Area, 10> kAreas = {{
    {"PO", 15, 8454},
    {"PI", 15, 8457},
    {"NVP", 31, 0},
    {"P", 31, 0},
    {"NVX", 31, 0},
    {"X", 31, 0},
    {"NVH", 31, 11000},
    {"H", 31, 11000},
    {"R", 0, 0},
    {"B", 0, 8457},
}};

// First and last number of each area, shared by both models.
constexpr LdRangeRow kRanges[] = {
    {MovilinkProcessOutput, 1, 3},         {MovilinkProcessInput, 1, 3},  {MovilinkNonVolatileParameter, 0, 999},
    {MovilinkParameterArea, 0, 999},       {MovilinkNonVolatileVariable, 8192, 24575},
    {MovilinkVariable, 8192, 24575},       {MovilinkNonVolatileH, 0, 511}, {MovilinkH, 0, 511},
    {MovilinkRegister, 0, 63},             {MovilinkBit, 0, 63},
};

bool stationAllowed(std::uint32_t station)
{
    return station <= 99 || station == 254 || station == 255;
}

constexpr LdModelRanges kModelRanges[] = {
    {"drv_movilink", kRanges, stationAllowed},
    {"SEW_MTR07", kRanges, stationAllowed},
};

constexpr std::size_t kLongestText = 31;
constexpr std::uint8_t kPresetStation = 255;
// The only data types a process output word takes: "+", "R", "SB" and "SH".
constexpr std::array<std::uint8_t, 5> kProcessOutputCodes = {0, 1, 4, 9, 11};

bool isParameter(std::uint8_t area)
{
    return area == MovilinkNonVolatileParameter || area == MovilinkParameterArea;
}

// The area must not be MovilinkNone, as 0 would reach in front of the table. PO and PI give 16,
// the P, X and H areas 32.
std::uint32_t bitsPerNumber(std::uint8_t area)
{
    return kAreas[area - 1].highestBit + 1u;
}

// Takes the text before the colon. "I3" sets indexStation to 3 and leaves station at "none", which
// stationAllowed accepts.
bool readStation(std::string_view prefix, short modelIndex, MovilinkAddress& address)
{
    if (!prefix.empty() && prefix[0] == 'I') {
        if (prefix.size() != 2 || prefix[1] < '1' || prefix[1] > '8')
            return false;
        address.indexStation = static_cast<std::uint8_t>(prefix[1] - '0');
        return true;
    }
    // Read as atoi reads it: "2 :", "+2:" and "2a:" name station 2.
    const std::int32_t station = LdAtoi(prefix);
    // Tighter than stationAllowed for the second model: "70:" is read for model index 0 and
    // refused for the other. 255 is accepted for both. A written 254 is refused, so that value
    // keeps meaning that no station was given.
    const std::int32_t highest = modelIndex == 0 ? 99 : 64;
    // The empty prefix needs its own test, because atoi rules would read ":P100" as station 0.
    if (prefix.empty() || station < 0 || (station > highest && station != kPresetStation))
        return false;
    address.station = static_cast<std::uint8_t>(station);
    return true;
}

// The MOVILINK index of the area's number; empty for a parameter no table holds.
std::optional<std::uint16_t> movilinkIndexOf(std::uint8_t area, std::uint32_t number, short modelIndex)
{
    if (isParameter(area))
        return MovilinkParameterIndex(number, modelIndex != 0);
    return static_cast<std::uint16_t>(kAreas[area - 1].indexBase + number);
}


} // namespace

bool MovilinkAddressModel::Parse(std::string_view original, MovilinkAddress& address) const
{
    address = MovilinkAddress{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText);
    if (!upper || upper->empty())
        return upper.has_value();
    std::string_view rest = *upper;

    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        if (!readStation(rest.substr(0, colon), modelIndex, address))
            return false;
        rest.remove_prefix(colon + 1);
    }

    address.area = LdTakeMnemonic(rest, kAreas, [](const Area& area) { return area.mnemonic; });
    if (address.area == MovilinkNone)
        return false;
    const Area& area = kAreas[address.area - 1];
    // Keeps the text right behind the mnemonic for the suffix searches below, so that the letters
    // of the area itself are not taken for a suffix.
    const std::string_view behind = rest;

    // Number and bits read as "%hu" reads them: blanks and a sign before the digits. A number
    // beyond 16 bits, or a bit below 0, would wrap onto another one.
    const auto number = LdScanUnsignedBelowZero(rest, 0xFFFF, address.outsideRanges);
    if (!number)
        return false;
    address.number = static_cast<std::uint16_t>(*number);
    // Every point starts a bit number; the last one counts.
    for (std::size_t point = rest.find('.'); point != std::string_view::npos; point = rest.find('.', point + 1)) {
        const auto bit = LdScanUnsigned(rest.substr(point + 1), 0xFF);
        if (!bit)
            return false;
        address.subNumber = static_cast<std::uint8_t>(*bit);
        address.hasSubNumber = true;
    }
    // Tested after the loop, so the area's limit applies to the last bit alone: "PO1.16" is
    // refused, but "PO1.16.3" is read as PO1.3.
    if (address.hasSubNumber && (area.highestBit == 0 || address.subNumber > area.highestBit))
        return false;
    // Registers and bits are held to their range already here; for the other areas the range is
    // left to InModelRange.
    if ((address.area == MovilinkRegister || address.area == MovilinkBit) && address.number > 63)
        return false;

    // A bit stays class 0 even with a trailing "+". The text is not empty at this point, so it has
    // a last character.
    if (address.hasSubNumber || address.area == MovilinkBit)
        address.valueClass = 0;
    else
        address.valueClass = upper->back() == '+' ? 2 : 1;
    address.typeCode = LdFindDatatypeCode(behind);
    if (address.area == MovilinkProcessOutput &&
        std::find(kProcessOutputCodes.begin(), kProcessOutputCodes.end(), address.typeCode) == kProcessOutputCodes.end())
        return false;
    address.index = LdFindIndexRegister(behind);
    address.nonVolatile = address.area == MovilinkNonVolatileParameter || address.area == MovilinkNonVolatileVariable ||
                          address.area == MovilinkNonVolatileH;
    // A parameter number that the model's table does not hold makes the whole address invalid.
    const auto movilinkIndex = movilinkIndexOf(address.area, address.number, modelIndex);
    if (!movilinkIndex)
        return false;
    address.movilinkIndex = *movilinkIndex;
    return true;
}

bool MovilinkAddressModel::Format(const MovilinkAddress& address, std::string& text) const
{
    text.clear();
    // Keeps the table lookup below within its rows; the text is already cleared when this fails.
    if (address.area == MovilinkNone || address.area > kAreas.size())
        return false;
    text = LdStationPrefix(address.indexStation, address.station, kMovilinkNoStation);
    text += kAreas[address.area - 1].mnemonic;
    text += std::to_string(address.number);
    if (address.hasSubNumber)
        text += "." + std::to_string(address.subNumber);
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

bool MovilinkAddressModel::AddOffset(MovilinkAddress& address, std::int32_t offset) const
{
    // All steps work on a copy that is stored at the end, so a failed step leaves the caller's
    // address untouched.
    MovilinkAddress stepped = address;
    if (address.hasSubNumber) {
        // Bits carry into the next number: P100.31 and 1 give P101.0.
        if (!LdStepBit(stepped.number, stepped.subNumber, bitsPerNumber(address.area), offset, 0xFFFF))
            return false;
    } else {
        const std::int64_t number = std::int64_t{address.number} + offset;
        if (number < 0 || number > 0xFFFF)
            return false;
        stepped.number = static_cast<std::uint16_t>(number);
    }
    // The result must still lie in its area and, for a parameter, name one.
    const LdModelRanges* ranges = LdFindModelRanges(kModelRanges, modelName);
    // X24575 and 1 pass the 16-bit check but are refused here, as 24575 is the last number of the
    // area. A model name without a table fails too.
    if (!ranges || !LdInModelRange(*ranges, stepped.area, stepped.number))
        return false;
    const auto movilinkIndex = movilinkIndexOf(stepped.area, stepped.number, modelIndex);
    if (!movilinkIndex)
        return false;
    // Without this the stepped address would keep the old index and Compare would put it in the
    // old place.
    stepped.movilinkIndex = *movilinkIndex;
    address = stepped;
    return true;
}

bool MovilinkAddressModel::Distance(const MovilinkAddress& a, const MovilinkAddress& b, std::int32_t& distance) const
{
    // The unit follows from a alone, and a b without a bit counts as bit 0. Numbers of one area
    // are equally wide, so a plain product will do: PO2.0 minus PO1.15 is 32 - 31 = 1.
    if (!a.hasSubNumber) {
        distance = std::int32_t{a.number} - std::int32_t{b.number};
        return true;
    }
    const auto bits = static_cast<std::int32_t>(bitsPerNumber(a.area));
    distance = (a.number * bits + a.subNumber) - (b.number * bits + b.subNumber);
    return true;
}

// Relies on the movilinkIndex that Parse or AddOffset stored. A missing bit has subNumber 0, so
// P100 and P100.0 compare equal.
int MovilinkAddressModel::Compare(const MovilinkAddress& a, const MovilinkAddress& b) const
{
    // The station an index register gives is known only on the terminal: such an address
    // orders by the station it was written with.
    return LdCompareInOrder({a.station, a.area, a.movilinkIndex, a.subNumber},
                            {b.station, b.area, b.movilinkIndex, b.subNumber});
}

// False as well when the model name has no table. The ranges have no row for the empty address, so
// CheckAddress tests for that one first.
bool MovilinkAddressModel::InModelRange(const MovilinkAddress& address) const
{
    const LdModelRanges* ranges = LdFindModelRanges(kModelRanges, modelName);
    return ranges && !address.outsideRanges && LdInModelRange(*ranges, address.area, address.number) &&
           ranges->stationAllowed(address.station);
}

} // namespace td
