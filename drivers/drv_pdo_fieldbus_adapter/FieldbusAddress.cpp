#include "FieldbusAddress.h"

#include "LdAddressText.h"
#include "platform/Numbers.h"

#include <array>
#include <optional>

namespace td {

namespace {

// In the order they are matched: "EMERGENCY_OBJECT" before "EMERGENCY".
constexpr std::array<const char*, 17> kObjectNames = {
    "SDO",
    "RPDO",
    "TPDO",
    "EMERGENCY_OBJECT",
    "SELF_TEST",
    "RESET",
    "EVENT_CODE",
    "ACTUAL_STATUS",
    "REPORTED_STATUS",
    "EMERGENCY",
    "NODE_PRE_OPERATIONAL",
    "NODE_OPERATIONAL",
    "NODE_RESET",
    "NODE_COMMUNICATION_RESET",
    "NODE_STOP",
    "NMT_STATE",
    "SUPERVISE_NODE",
};

constexpr std::size_t kLongestText = 31;
constexpr std::int64_t kHighestPdo = 64;

// Up to count numbers separated by single points, as far as they can be read, each as
// "%hd" (or "%hx" in hexadecimal) reads it: blanks, a sign, in hexadecimal a "0x", the
// digits. A number that a 16-bit field cannot hold would wrap onto another: overflow is set
// and reading stops.
struct DottedNumbers {
    int count = 0;
    bool overflow = false;
    std::array<std::int64_t, 4> values{};
};

DottedNumbers readDotted(std::string_view text, int count, bool hexadecimal)
{
    DottedNumbers numbers;
    std::size_t at = 0;
    while (numbers.count < count) {
        if (numbers.count > 0) {
            if (at >= text.size() || text[at] != '.')
                break;
            ++at;
        }
        std::size_t length = 0;
        const auto value = LdScanNumber(text.substr(at), -0x8000, 0xFFFF, &length, hexadecimal ? 16 : 10);
        if (!value) {
            numbers.overflow = length > 0;
            break;
        }
        numbers.values[numbers.count++] = *value;
        at += length;
    }
    return numbers;
}

bool readSdo(std::string_view text, bool decimalSdo, FieldbusAddress& address)
{
    // A decimal index above 32767 is written as a negative number (see FieldbusFormat); in
    // either notation a negative index down to -0x8000 names its 16-bit two's complement, so a
    // text keeps its index when the notation changes. Sub-index and length are 8-bit fields.
    const DottedNumbers numbers = readDotted(text, 3, !decimalSdo);
    if (numbers.count != 3 || numbers.overflow)
        return false;
    const auto& v = numbers.values;
    if (v[1] < 0 || v[1] > 0xFF || v[2] < 0 || v[2] > 0xFF)
        return false;
    address.number = static_cast<std::uint16_t>(v[0] & 0xFFFF);
    address.subIndex = static_cast<std::uint8_t>(v[1]);
    address.length = static_cast<std::uint8_t>(v[2]);
    return true;
}

// The longest form whose numbers are there is taken; numbers out of range make the address
// invalid, never a shorter form. onePart tells the caller which form was read.
bool readPdo(std::string_view text, FieldbusAddress& address, bool& onePart)
{
    const DottedNumbers numbers = readDotted(text, 4, false);
    if (numbers.overflow || numbers.count == 0)
        return false;
    // A negative byte or bit offset would pass "at most 7" and be kept as 255 by its 8-bit field.
    const auto& v = numbers.values;
    if (v[0] < 1 || v[0] > kHighestPdo)
        return false;
    address.number = static_cast<std::uint16_t>(v[0]);
    onePart = numbers.count < 3;
    if (numbers.count == 4) {
        if (v[1] < 0 || v[1] > 7 || v[2] < 0 || v[2] > 7 || v[3] < 1 || v[3] > 8)
            return false;
        address.byteOffset = static_cast<std::uint8_t>(v[1]);
        address.bitOffset = static_cast<std::uint8_t>(v[2]);
        address.bits = static_cast<std::uint8_t>(v[3]);
    } else if (numbers.count == 3) {
        if (v[1] < 0 || v[1] > 7 || v[2] < 1 || v[2] > 8)
            return false;
        address.byteOffset = static_cast<std::uint8_t>(v[1]);
        address.length = static_cast<std::uint8_t>(v[2]);
    }
    return true;
}

// The node read as atoi reads it (a sign, the leading digits, 0 without digits), kept in
// its 8 bits.
void readNode(std::string_view prefix, FieldbusAddress& address)
{
    address.node = static_cast<std::uint8_t>(LdAtoi(prefix));
}


} // namespace

bool FieldbusAddress::IsDigital() const
{
    switch (object) {
    case FieldbusSdo:
        return length == 1;
    case FieldbusRpdo:
    case FieldbusTpdo:
        return bits == 1;
    case FieldbusSelfTest:
    case FieldbusReset:
    case FieldbusNodePreOperational:
    case FieldbusNodeOperational:
    case FieldbusNodeReset:
    case FieldbusNodeCommunicationReset:
    case FieldbusNodeStop:
        return true;
    default:
        return false;
    }
}

bool FieldbusAddress::IsAnalog() const
{
    if (object == FieldbusRpdo || object == FieldbusTpdo)
        return bits != 1;
    return object != FieldbusNone;
}

bool FieldbusParse(std::string_view original, bool decimalSdo, FieldbusAddress& address)
{
    address = FieldbusAddress{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText);
    if (!upper || upper->empty())
        return upper.has_value();
    std::string_view rest = *upper;

    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        readNode(rest.substr(0, colon), address);
        rest.remove_prefix(colon + 1);
    }

    std::uint8_t object = FieldbusNone;
    for (std::size_t i = 0; i < kObjectNames.size(); ++i) {
        const std::string_view name = kObjectNames[i];
        if (rest.substr(0, name.size()) == name) {
            object = static_cast<std::uint8_t>(i + 1);
            rest.remove_prefix(name.size());
            break;
        }
    }
    if (object == FieldbusNone)
        return false;
    address.object = object;

    std::string_view area = rest;
    if (object == FieldbusSdo) {
        if (!readSdo(rest, decimalSdo, address))
            return false;
        area = rest.substr(rest.rfind('.'));
    } else if (object == FieldbusRpdo || object == FieldbusTpdo) {
        bool onePart = false;
        if (!readPdo(rest, address, onePart))
            return false;
        if (!onePart)
            area = rest.substr(rest.rfind('.'));
    }
    address.typeCode = LdFindDatatypeCode(area);
    address.index = LdFindIndexRegister(area);
    return true;
}

bool FieldbusFormat(const FieldbusAddress& address, bool decimalSdo, std::string& text)
{
    text.clear();
    if (address.object == FieldbusNone || address.object > kObjectNames.size())
        return false;
    if (address.node != kFieldbusNoNode)
        text = FormatC("%u:", static_cast<unsigned>(address.node));
    text += kObjectNames[address.object - 1];
    if (address.object == FieldbusSdo) {
        if (decimalSdo)
            text += FormatC("%d.%u.%u", static_cast<int>(static_cast<std::int16_t>(address.number)),
                            static_cast<unsigned>(address.subIndex), static_cast<unsigned>(address.length));
        else
            text += FormatC("%x.%x.%x", static_cast<unsigned>(address.number), static_cast<unsigned>(address.subIndex),
                            static_cast<unsigned>(address.length));
    } else if (address.object == FieldbusRpdo || address.object == FieldbusTpdo) {
        if (address.bits != 0)
            text += FormatC("%u.%u.%u.%u", static_cast<unsigned>(address.number),
                            static_cast<unsigned>(address.byteOffset), static_cast<unsigned>(address.bitOffset),
                            static_cast<unsigned>(address.bits));
        else if (address.length != 0)
            text += FormatC("%u.%u.%u", static_cast<unsigned>(address.number),
                            static_cast<unsigned>(address.byteOffset), static_cast<unsigned>(address.length));
        else
            text += std::to_string(address.number);
    }
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

bool FieldbusAddressModel::AddOffset(FieldbusAddress& address, std::int32_t offset) const
{
    if (address.object != FieldbusSdo)
        return true;
    const std::int64_t subIndex = std::int64_t{address.subIndex} + offset;
    if (subIndex < 0 || subIndex > 0xFF)
        return false;
    address.subIndex = static_cast<std::uint8_t>(subIndex);
    return true;
}

bool FieldbusAddressModel::Distance(const FieldbusAddress& a, const FieldbusAddress& b, std::int32_t& distance) const
{
    if (a.number != b.number) {
        distance = std::int32_t{a.number} - std::int32_t{b.number};
        return true;
    }
    // Equal numbers that differ otherwise have no distance to report.
    if (a.subIndex != b.subIndex || a.byteOffset != b.byteOffset || a.bitOffset != b.bitOffset ||
        a.bits != b.bits || a.length != b.length)
        return false;
    distance = 0;
    return true;
}

int FieldbusAddressModel::Compare(const FieldbusAddress& a, const FieldbusAddress& b) const
{
    return LdCompareInOrder({a.node, a.object, a.number, a.subIndex, a.bitOffset, a.byteOffset, a.bits, a.length},
                            {b.node, b.object, b.number, b.subIndex, b.bitOffset, b.byteOffset, b.bits, b.length});
}

} // namespace td
