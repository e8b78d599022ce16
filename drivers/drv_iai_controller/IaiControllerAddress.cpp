/*
 * Converts controller addresses between text and record by a table of operand names. Parse finds
 * the row for the name, reads the number by the row's syntax, subtracts the row's offset and
 * checks the result against the row's limits. Format adds the offset again and writes the number
 * in the form Parse accepts. AddOffset, Distance and Compare work on the stored number, so they
 * need not know how it is written.
 */
#include "IaiControllerAddress.h"

#include "LdAddressText.h"

#include <array>
#include <optional>

namespace td {

namespace {

// Selects the branch of readNumber that reads what follows the name; ThreeDigits also takes part
// in choosing the row.
enum class Syntax : std::uint8_t {
    Decimal,     // a decimal number
    Nothing,     // no number: 0
    Binary,      // 1 to 8 base-2 digits, then an optional ".n"
    Axis,        // a parameter name and an axis number
    ThreeDigits, // a decimal number of three digits at least, else the row does not match
    Subnumber,   // a decimal number, then an optional ".n"
};

// The limits apply after the offset is subtracted. With an offset of 300, "Q305" is stored as 5
// and "Q299" lies below the first output.
struct Device {
    const char* text;
    std::uint8_t code;
    Syntax syntax;
    std::uint32_t low; // the stored numbers the device takes
    std::uint32_t high;
    bool digital;
    std::uint16_t offset; // written number less stored number
};

constexpr std::uint32_t kAnyNumber = 0xFFFF;
// The offsets are also taken from the upper limits in the table, so that a written number stays
// within 16 bits: the highest stored output, 65235, is written as 65535.
constexpr std::uint16_t kOutputOffset = 300;
constexpr std::uint16_t kFlagOffset = 600;
constexpr std::uint32_t kHighestAxisParameter = 33000;

// In the order they are matched.
constexpr std::array<Device, 23> kDevices = {{
    {"STR", IaiControllerString, Syntax::Decimal, 0, kAnyNumber, false, 0},
    {"TEACH", IaiControllerTeach, Syntax::Decimal, 0, 3000, false, 0},
    {"MOVE", IaiControllerMove, Syntax::Binary, 1, 255, false, 0},
    {"EPROG", IaiControllerProgram, Syntax::Decimal, 1, 64, false, 0},
    {"ESYS", IaiControllerSystem, Syntax::Nothing, 0, 0, false, 0},
    {"AC", IaiControllerAxisParameter, Syntax::Axis, 0, kHighestAxisParameter, false, 0},
    {"DE", IaiControllerAxisParameter, Syntax::Axis, 0, kHighestAxisParameter, false, 0},
    {"VE", IaiControllerAxisParameter, Syntax::Axis, 0, kHighestAxisParameter, false, 0},
    {"PA", IaiControllerAxisParameter, Syntax::Axis, 0, kHighestAxisParameter, false, 0},
    {"I7", IaiControllerInput7, Syntax::ThreeDigits, 0, kAnyNumber, true, 0},
    {"Q7", IaiControllerOutput7, Syntax::ThreeDigits, 0, kAnyNumber - kOutputOffset, true, kOutputOffset},
    {"I", IaiControllerInput, Syntax::Decimal, 0, kAnyNumber, true, 0},
    {"Q", IaiControllerOutput, Syntax::Decimal, 0, kAnyNumber - kOutputOffset, true, kOutputOffset},
    {"M", IaiControllerFlag, Syntax::Decimal, 0, kAnyNumber - kFlagOffset, true, kFlagOffset},
    {"P", IaiControllerPoint, Syntax::Decimal, 1, 64, true, 0},
    {"S", IaiControllerS, Syntax::Decimal, 1, 8, true, 0},
    {"H", IaiControllerH, Syntax::Subnumber, 1, 8, true, 0},
    {"F", IaiControllerF, Syntax::Subnumber, 1, 8, true, 0},
    {"B", IaiControllerB, Syntax::Subnumber, 1, 8, true, 0},
    {"RESET", IaiControllerReset, Syntax::Nothing, 0, 0, true, 0},
    {"E", IaiControllerE, Syntax::Decimal, 1, 8, false, 0},
    {"C", IaiControllerC, Syntax::Subnumber, 1, 8, false, 0},
    {"V", IaiControllerVariable, Syntax::Decimal, 0, kAnyNumber, false, 0},
}};

// The axis parameters in the order of their index in the stored number.
constexpr std::array<const char*, 11> kAxisParameters = {"AC",   "DE",   "VE",   "PA1.", "PA2.", "PA3.",
                                                         "PA4.", "PA5.", "PA6.", "PA7.", "PA8."};

constexpr std::size_t kLongestText = 63;
constexpr std::uint32_t kHighestStation = 64;
constexpr std::size_t kMostBinaryDigits = 8;

// Several rows can share a code, as the four axis parameter rows do. The first one is returned,
// which suffices because their limits are equal and Format takes the axis names from the other
// table.
const Device* deviceOf(std::uint8_t code)
{
    for (const Device& device : kDevices) {
        if (device.code == code)
            return &device;
    }
    return nullptr;
}

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool threeDigitsFollow(std::string_view text)
{
    if (text.size() < 3)
        return false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// The first row whose text the operand starts with; a row of three digits only when they follow.
const Device* matchDevice(std::string_view operand)
{
    // The longer names must stand before the letters they begin with, such as STR before S and
    // EPROG before E. The choice is final: when the number behind the name is then wrong, no later
    // row is tried.
    for (const Device& device : kDevices) {
        const std::string_view text = device.text;
        if (!startsWith(operand, text))
            continue;
        if (device.syntax == Syntax::ThreeDigits && !threeDigitsFollow(operand.substr(text.size())))
            continue;
        return &device;
    }
    return nullptr;
}

// ".%hu" after a number, when there is a point; a point without a number behind it is no
// subnumber ("MOVE101." is MOVE101). A subnumber beyond 16 bits or below 0 would wrap onto
// another one.
bool readSubnumber(std::string_view rest, std::uint16_t& subnumber)
{
    // Other text here may be an index register or a suffix, which Parse looks for later, so it is
    // no error.
    if (rest.empty() || rest[0] != '.')
        return true;
    std::size_t length = 0;
    const auto number = LdScanUnsigned(rest.substr(1), 0xFFFF, &length);
    if (number)
        subnumber = static_cast<std::uint16_t>(*number);
    // A length above 0 without a value means a number was met but not accepted.
    return number || length == 0;
}

// The written number of the device at the start of the operand (which starts with the
// device's text); none when the syntax is not met.
std::optional<std::uint32_t> readNumber(const Device& device, std::string_view operand, IaiControllerAddress& address)
{
    const std::string_view after = operand.substr(std::string_view(device.text).size());
    std::size_t length = 0;
    switch (device.syntax) {
    case Syntax::Nothing:
        // The rows with this syntax have 0 as both limits, so this value passes the range check in
        // Parse.
        return 0;
    case Syntax::Decimal:
        return LdScanUnsigned(after, 0xFFFF);
    case Syntax::ThreeDigits:
        return LdLeadingNumber(after, 0xFFFF);
    case Syntax::Subnumber: {
        // The length marks where the number ended, and the subnumber is looked for from there:
        // "H3.2" gives number 3, length 1 and subnumber 2.
        const auto number = LdScanUnsigned(after, 0xFFFF, &length);
        if (!number || !readSubnumber(after.substr(length), address.subnumber))
            return std::nullopt;
        return number;
    }
    case Syntax::Binary: {
        std::uint32_t number = 0;
        // "MOVE101" runs through 1, 2 and 5. Leading zeros count as digits, so nine digits are
        // refused below even when their value is small; that test also discards a number that has
        // wrapped in a very long text.
        while (length < after.size() && (after[length] == '0' || after[length] == '1'))
            number = number * 2 + static_cast<std::uint32_t>(after[length++] - '0');
        if (length == 0 || length > kMostBinaryDigits || !readSubnumber(after.substr(length), address.subnumber))
            return std::nullopt;
        return number;
    }
    case Syntax::Axis:
        // The search starts again at the beginning of the operand, because the PA row stands for
        // eight names, "PA1." to "PA8.", and the digit and point are part of the name.
        for (std::size_t index = 0; index < kAxisParameters.size(); ++index) {
            if (!startsWith(operand, kAxisParameters[index]))
                continue;
            const auto axis = LdScanUnsigned(operand.substr(std::string_view(kAxisParameters[index]).size()), 0xFFFF);
            // Axes count from 1; an axis of 0 would wrap in the subtraction below.
            if (!axis || *axis == 0)
                return std::nullopt;
            // Parameter and axis are packed into one number, 11 parameters to an axis: "VE3"
            // becomes (3 - 1) * 11 + 2 = 24. The order of kAxisParameters is thus part of the
            // stored value. A large axis still fits 32 bits here and is refused by the row's
            // limit.
            return (*axis - 1) * static_cast<std::uint32_t>(kAxisParameters.size()) + index;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// The lowest bit comes out first, so digits are inserted at the front: 5 gives "101". For 0 the
// text stays empty, which Format rules out beforehand.
std::string binaryText(std::uint32_t number)
{
    std::string text;
    for (; number != 0; number /= 2)
        text.insert(text.begin(), static_cast<char>('0' + number % 2));
    return text;
}

std::string threeDigits(std::uint32_t number)
{
    std::string text = std::to_string(number);
    return text.size() < 3 ? std::string(3 - text.size(), '0') + text : text;
}

} // namespace

bool IaiControllerAddress::IsDigital() const
{
    // This area is split by its number, whatever its table row says: TEACH0 is not digital, TEACH5
    // is.
    if (device == IaiControllerTeach)
        return number != 0;
    const Device* row = deviceOf(device);
    return row && row->digital;
}

bool IaiControllerAddressModel::Parse(std::string_view original, IaiControllerAddress& address) const
{
    address = IaiControllerAddress{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText);
    // An empty text is the empty address and succeeds; without a working copy the text is refused.
    if (!upper || upper->empty())
        return upper.has_value();
    std::string_view rest = *upper;

    if (rest.find(':') != std::string_view::npos) {
        std::uint32_t station = 0;
        // A written station 0 is refused because 0 in the record means that no station was given.
        if (!LdTakeStation(rest, kHighestStation, station) || station == 0)
            return false;
        address.station = static_cast<std::uint8_t>(station);
    }

    const Device* device = matchDevice(rest);
    if (!device)
        return false;
    address.device = device->code;
    const auto written = readNumber(*device, rest, address);
    // This comparison must come before the subtraction, which is unsigned and would turn "Q299"
    // into a huge number.
    if (!written || *written < device->offset)
        return false;
    const std::uint32_t number = *written - device->offset;
    // The limits are those of the stored number: "P64" passes and "P65" does not.
    if (number < device->low || number > device->high)
        return false;
    address.number = static_cast<std::uint16_t>(number);

    const std::string_view area = rest.substr(std::string_view(device->text).size());
    address.typeCode = LdFindDatatypeCode(area);
    // These three areas have a fixed data type, which replaces whatever the suffix search found.
    if (address.device == IaiControllerProgram || address.device == IaiControllerSystem ||
        address.device == IaiControllerE)
        address.typeCode = 11; // "SH"
    address.index = LdFindIndexRegister(area);
    return true;
}

bool IaiControllerAddressModel::Format(const IaiControllerAddress& address, std::string& text) const
{
    text.clear();
    const Device* device = deviceOf(address.device);
    if (!device)
        return false;
    if (address.station != 0)
        text = std::to_string(address.station) + ":";
    // The sum is formed in 32 bits, so adding 300 or 600 cannot wrap a 16-bit number.
    const std::uint32_t written = std::uint32_t{address.number} + device->offset;
    switch (address.device) {
    case IaiControllerMove:
        // Zero would give no digits and a number above 255 more than eight, and Parse accepts
        // neither.
        if (address.number == 0 || address.number > 255)
            return false;
        text += device->text + binaryText(address.number);
        if (address.subnumber != 0)
            text += "." + std::to_string(address.subnumber);
        break;
    case IaiControllerSystem:
    case IaiControllerReset:
        text += device->text;
        break;
    case IaiControllerAxisParameter:
        // Undoes the packing of readNumber: 24 % 11 = 2 selects VE and 24 / 11 + 1 = 3 is the
        // axis, which gives "VE3".
        text += kAxisParameters[address.number % kAxisParameters.size()];
        text += std::to_string(address.number / kAxisParameters.size() + 1);
        break;
    case IaiControllerInput7:
    case IaiControllerOutput7:
    case IaiControllerInput:
    case IaiControllerOutput:
        text += device->text + threeDigits(written);
        break;
    case IaiControllerS:
    case IaiControllerH:
    case IaiControllerF:
    case IaiControllerB:
    case IaiControllerC:
        text += device->text + std::to_string(written);
        // Subnumber 0 is the same as none in the record, so it is not written.
        if (address.subnumber != 0)
            text += "." + std::to_string(address.subnumber);
        break;
    default:
        // Flags are written here as well, with their 600 already added: stored 5 becomes "M605".
        text += device->text + std::to_string(written);
        break;
    }
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

// Moves the stored number and keeps the subnumber, so H3.2 moved by 1 is H4.2. For axis parameters
// 1 leads to the next parameter, from AC1 to DE1, and 11 to the same parameter of the next axis.
bool IaiControllerAddressModel::AddOffset(IaiControllerAddress& address, std::int32_t offset) const
{
    const Device* device = deviceOf(address.device);
    const std::int64_t number = std::int64_t{address.number} + offset;
    // The empty address has no row and cannot be moved. On a refusal the address stays as it was.
    if (!device || number < device->low || number > device->high)
        return false;
    address.number = static_cast<std::uint16_t>(number);
    return true;
}

bool IaiControllerAddressModel::Distance(const IaiControllerAddress& a, const IaiControllerAddress& b,
                                         std::int32_t& distance) const
{
    // Numbers of different areas have no common scale, so there is no distance between them.
    // Stations and subnumbers are not compared.
    if (a.device != b.device)
        return false;
    distance = std::int32_t{a.number} - std::int32_t{b.number};
    return true;
}

int IaiControllerAddressModel::Compare(const IaiControllerAddress& a, const IaiControllerAddress& b) const
{
    // The area outranks the station, so addresses of one area stay together across stations; the
    // subnumber decides last.
    return LdCompareInOrder({a.device, a.station, a.number, a.subnumber},
                            {b.device, b.station, b.number, b.subnumber});
}

} // namespace td
