/*
 * Converts actuator addresses between text and record, and steps, compares and range-checks the
 * records. Parse reads station, device, number, bit, type and index register, and Format writes
 * them back. A device code is the 1-based position of its name in kDevices, so the enum and that
 * array must keep the same order. Parse does not consult the model's ranges; AddOffset and
 * InModelRange do, looking them up by modelName, which has to be set before either is called.
 */
#include "IaiSerialAddress.h"

#include "LdAddressText.h"
#include "LdModelRanges.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace td {

namespace {

// In the order they are matched: "RST" before "R", "PT" and "PA" before "P".
constexpr std::array<const char*, 12> kDevices = {"S",  "RST", "PT",   "T",    "CV", "PV",
                                                  "PA", "P",   "JOGF", "JOGB", "R",  "B"};

// Devices that take no number have the row 0 to 0, so "CV5" parses but lies outside its range.
constexpr LdRangeRow kRanges[] = {
    {IaiSerialStatus, 0, 3},
    {IaiSerialReset, 0, 0},
    {IaiSerialPositionTable, 0, 0},
    {IaiSerialTable, 0, 111},
    {IaiSerialCurrentValue, 0, 0},
    {IaiSerialPositionValue, 0, 0},
    {IaiSerialPositionAbsolute, 0, 0},
    {IaiSerialPosition, 0, 0},
    {IaiSerialJogForward, 0, 0},
    {IaiSerialJogBackward, 0, 0},
    {IaiSerialRegister, 0, 63},
    {IaiSerialBit, 0, 63},
};

constexpr std::uint32_t kHighestStation = 15;

bool stationAllowed(std::uint32_t station)
{
    return station <= kHighestStation;
}

constexpr LdModelRanges kModelRanges[] = {{"RoboCylinder", kRanges, stationAllowed}};

constexpr std::size_t kLongestText = 63;
constexpr std::uint32_t kHighestBit = 15;
// Parse applies this limit to R and B itself, so it has to agree with their rows in kRanges.
constexpr std::uint32_t kHighestAreaNumber = 63;
constexpr std::int64_t kBitsPerNumber = 16;

// These devices are bits by themselves; S and T become bits only when a ".n" is written.
bool digitalDevice(std::uint8_t device)
{
    return device == IaiSerialReset || device == IaiSerialJogForward || device == IaiSerialJogBackward ||
           device == IaiSerialBit;
}

// Only these devices get their number written back; for the others Format writes the bare name.
bool numberedDevice(std::uint8_t device)
{
    return device == IaiSerialStatus || device == IaiSerialTable || device == IaiSerialRegister ||
           device == IaiSerialBit;
}

bool oneOf(std::uint8_t code, std::initializer_list<std::uint8_t> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The data type a word address takes for the one written: what the device cannot hold is
// moved to "+" (code 1), to none, or to the type of the same width that it holds. Tables of
// the controller are of three layouts by their number mod 7.
std::uint8_t fittedType(const IaiSerialAddress& address)
{
    const std::uint8_t code = address.typeCode;
    const unsigned layout = address.number % 7;
    const bool table = address.device == IaiSerialTable;
    // Table 4 has layout 4 and lands here: type 9 becomes 1, while type 3 stays 3.
    if (address.device == IaiSerialPosition || address.device == IaiSerialPositionAbsolute ||
        (table && (layout == 0 || layout == 2 || layout == 4)))
        return oneOf(code, {7, 8, 9, 10, 11, 12, 19, 20}) ? 1 : code;
    // Table 8 has layout 8 mod 7 = 1: type 7 becomes 1 and type 9 becomes 0.
    if (address.device == IaiSerialCurrentValue || address.device == IaiSerialPositionValue ||
        (table && layout == 1)) {
        if (oneOf(code, {7, 8, 13, 19, 20}))
            return 1;
        return oneOf(code, {9, 10, 11, 12}) ? 0 : code;
    }
    // What is left is S, PT, R and the tables of layouts 3, 5 and 6. Here 10 becomes 9 and 12
    // becomes 11.
    if (oneOf(code, {3, 7, 8, 13, 19, 20}))
        return 1;
    if (code == 2)
        return 0;
    if (code == 10 || code == 12)
        return static_cast<std::uint8_t>(code - 1);
    return code;
}

// Flattens number and bit into one count: number 2 with bit 3 is 2 * 16 + 3 = 35. The largest
// result, 65535 * 16 + 15, still fits the 32-bit distance.
std::int64_t bitPosition(const IaiSerialAddress& address)
{
    return address.number * kBitsPerNumber + address.bit;
}

} // namespace

bool IaiSerialAddressModel::Parse(std::string_view original, IaiSerialAddress& address) const
{
    // The record is reset first, so nothing of an earlier address survives a failed or empty
    // parse.
    address = IaiSerialAddress{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText);
    // An empty text succeeds and leaves the empty address; a text without a working copy fails.
    if (!upper || upper->empty())
        return upper.has_value();
    std::string_view rest = *upper;

    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        if (!LdReadStationPrefix(rest.substr(0, colon), "0123456789", stationAllowed, address.station,
                                 address.indexStation))
            return false;
        rest.remove_prefix(colon + 1);
    }

    address.device = LdTakeMnemonic(rest, kDevices, [](const char* text) { return std::string_view(text); });
    if (address.device == IaiSerialNone)
        return false;

    // Read as "%hu" reads it (blanks and a sign before the digits), 0 without digits; a number
    // beyond 16 bits would wrap onto another one.
    std::size_t length = 0;
    // The length separates a missing number from one that is too large: "CV" has length 0 and
    // takes number 0, while "T70000" has digits but exceeds 16 bits and is refused.
    const auto number = LdScanUnsignedBelowZero(rest, 0xFFFF, address.outsideRanges, &length);
    if (length > 0 && !number)
        return false;
    address.number = static_cast<std::uint16_t>(number.value_or(0));

    if (address.device == IaiSerialStatus || address.device == IaiSerialTable) {
        // Every point starts a bit number; the last one counts.
        for (std::size_t point = rest.find('.'); point != std::string_view::npos; point = rest.find('.', point + 1)) {
            // A point without a number from 0 to 15 after it refuses the whole address. "T5.3.7"
            // ends up with bit 7, and "T5.16" fails.
            const auto bit = LdLeadingNumber(rest.substr(point + 1), kHighestBit);
            if (!bit)
                return false;
            address.bit = static_cast<std::uint8_t>(*bit);
            address.hasBit = true;
        }
    }
    // "R64" is refused here already, whereas "T200" parses and only fails the later range check.
    if ((address.device == IaiSerialRegister || address.device == IaiSerialBit) &&
        address.number > kHighestAreaNumber)
        return false;

    // The kind depends on hasBit, so it is set after the points are read. The "+" is looked for at
    // the very end of the whole text, which is known not to be empty here.
    if (address.hasBit || digitalDevice(address.device))
        address.kind = 0;
    else
        address.kind = upper->back() == '+' ? 2 : 1;

    address.typeCode = LdFindDatatypeCode(rest);
    // The fitting reads device and number, so both must be final by now. Bit addresses keep the
    // type as written.
    if (address.kind != 0)
        address.typeCode = fittedType(address);
    address.index = LdFindIndexRegister(rest);
    return true;
}

bool IaiSerialAddressModel::Format(const IaiSerialAddress& address, std::string& text) const
{
    text.clear();
    // The upper bound protects the array access below from a device code beyond the table.
    if (address.device == IaiSerialNone || address.device > kDevices.size())
        return false;
    text = LdStationPrefix(address.indexStation, address.station, 0);
    text += kDevices[address.device - 1];
    if (numberedDevice(address.device)) {
        text += std::to_string(address.number);
        if (address.hasBit)
            text += "." + std::to_string(address.bit);
    }
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

bool IaiSerialAddressModel::AddOffset(IaiSerialAddress& address, std::int32_t offset) const
{
    // A bit address steps forward only: a negative offset leaves it where it is.
    if (address.hasBit && offset < 0)
        return true;
    // The step is made on a copy, so a refused step leaves the caller's address untouched. One bit
    // on from T2.15 is T3.0.
    IaiSerialAddress stepped = address;
    if (!LdStepNumberOrBit(stepped.number, stepped.bit, address.hasBit, kBitsPerNumber, offset))
        return false;
    // A model name without a table refuses the step.
    const LdModelRanges* ranges = LdFindModelRanges(kModelRanges, modelName);
    if (!ranges || !LdInModelRange(*ranges, stepped.device, stepped.number))
        return false;
    address = stepped;
    return true;
}

bool IaiSerialAddressModel::Distance(const IaiSerialAddress& a, const IaiSerialAddress& b,
                                     std::int32_t& distance) const
{
    if (a.device != b.device)
        return false;
    // Only a decides the unit. If b has no bit it counts as bit 0: T3.2 less T2 is 50 - 32 = 18.
    if (a.hasBit)
        distance = static_cast<std::int32_t>(bitPosition(a) - bitPosition(b));
    else
        distance = std::int32_t{a.number} - std::int32_t{b.number};
    return true;
}

int IaiSerialAddressModel::Compare(const IaiSerialAddress& a, const IaiSerialAddress& b) const
{
    // Station comes last, so equal operands of different stations sort next to each other. Type
    // and index register take no part: addresses that differ only in these compare equal.
    return LdCompareInOrder({a.device, a.number, a.bit, a.station}, {b.device, b.number, b.bit, b.station});
}

bool IaiSerialAddressModel::InModelRange(const IaiSerialAddress& address) const
{
    // The flag is tested separately because the stored number is unsigned and cannot show that a
    // minus sign was written.
    return !address.outsideRanges &&
           LdAddressInModelRanges(kModelRanges, modelName, address.device, address.number, address.station);
}

} // namespace td
