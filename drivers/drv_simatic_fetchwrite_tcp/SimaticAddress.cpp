/*
 * Reads and writes S5 and S7 address text and does the arithmetic on the records. Parse strips the
 * controller prefix, matches the mnemonic, hands the rest to the reader for that area, and then
 * checks width and bit before it looks for data type and index register. Number and bit stay
 * separate fields, and their meaning depends on the width and on IsS5DataBlock, which Parse,
 * AddOffset and Distance all ask. Limits come from the field sizes, not from a range table.
 */
#include "SimaticAddress.h"

#include "LdAddressText.h"
#include "platform/Numbers.h"

#include <optional>

namespace td {

namespace {

// In the order they are matched: the single letters before "DB".
constexpr std::array<const char*, 9> kMnemonics = {"E", "I", "A", "Q", "M", "DB", "T", "Z", "C"};
// The accepted width letters; their position is also their rank in Compare, bits first and double
// words last.
constexpr std::string_view kWidths = "XBWD";

// The 16-bit data-type codes and their 32-bit twins.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 5> kWideTwins = {{{0, 2}, {1, 3}, {9, 10}, {11, 12}, {19, 20}}};

// Numbers are read as "%u" reads them: blanks and a sign before the digits. One beyond the
// field that keeps it (16 bits, 8 for a data block or a bit) or below 0 would wrap onto
// another one and is no number. byte.bit, or a width letter and the byte.
bool readByteArea(std::string_view rest, SimaticAddress& address)
{
    // Scans a copy, so that rest still holds the width letter when no number starts here. "10.3"
    // is finished in this branch, "W10" goes on below.
    std::string_view numbers = rest;
    if (const auto byte = LdTakeScannedUnsigned(numbers, 0xFFFF)) {
        if (!LdTakeText(numbers, "."))
            return false;
        const auto bit = LdTakeScannedUnsigned(numbers, 0xFF);
        if (!bit)
            return false;
        address.width = 'X';
        address.number = static_cast<std::uint16_t>(*byte);
        address.bit = static_cast<std::uint8_t>(*bit);
        return true;
    }
    if (rest.empty())
        return false;
    // Any character is taken here; Parse refuses those outside kWidths afterwards. "X10" passes as
    // bit 10.0, because the bit keeps its default 0.
    address.width = rest[0];
    rest.remove_prefix(1);
    const auto byte = LdTakeScannedUnsigned(rest, 0xFFFF);
    if (!byte)
        return false;
    address.number = static_cast<std::uint16_t>(*byte);
    return true;
}

// n.DB, a width letter, the number and for a bit .bit. A point without a number behind it
// ends the address as "%u.DB%c%u.%u" ends reading there: three items, no bit.
bool readDataBlock(std::string_view rest, SimaticAddress& address)
{
    const auto block = LdTakeScannedUnsigned(rest, 0xFF);
    // The check for an empty rest protects the rest[0] below.
    if (!block || !LdTakeText(rest, ".DB") || rest.empty())
        return false;
    address.dataBlock = static_cast<std::uint8_t>(*block);
    address.width = rest[0];
    rest.remove_prefix(1);
    const auto number = LdTakeScannedUnsigned(rest, 0xFFFF);
    if (!number)
        return false;
    address.number = static_cast<std::uint16_t>(*number);
    if (LdTakeText(rest, ".")) {
        std::size_t length = 0;
        const auto bit = LdScanUnsigned(rest, 0xFF, &length);
        // Tells a missing bit from one that is too large: "DBX10." has nothing to scan and becomes
        // bit 0, while "DBX10.300" has digits but no value up to 255 and is refused.
        if (length > 0 && !bit)
            return false;
        address.bit = static_cast<std::uint8_t>(bit.value_or(0));
    }
    return true;
}

std::uint8_t fitCodeToWidth(std::uint8_t code, char width)
{
    // With width 'D' code 0 becomes 2, and with 'B' or 'W' code 2 becomes 0. Bit addresses and
    // codes outside the table pass unchanged.
    for (const auto& [narrow, wide] : kWideTwins) {
        if (width == 'D' && code == narrow)
            return wide;
        if ((width == 'B' || width == 'W') && code == wide)
            return narrow;
    }
    return code;
}

int widthRank(char width)
{
    const std::size_t rank = kWidths.find(width);
    // Parse relies on the -1 to refuse an unknown width letter.
    return rank == std::string_view::npos ? -1 : static_cast<int>(rank);
}


} // namespace

bool SimaticAddressModel::IsS5DataBlock(const SimaticAddress& address) const
{
    // An address without a controller follows the setting of the first one. The size check below
    // keeps a larger controller number from reading past isS5; it counts as not S5.
    const std::uint8_t controller = address.controller == kSimaticNoController ? 0 : address.controller;
    return address.area == SimaticDataBlock && controller < isS5.size() && isS5[controller];
}

bool SimaticAddressModel::Parse(std::string_view original, SimaticAddress& address) const
{
    address = SimaticAddress{};
    const auto upper = LdAddressWorkingCopy(original, std::string_view::npos);
    if (!upper || upper->empty())
        return true;
    std::string_view rest = *upper;

    if (rest.size() >= 2 && rest[1] == ':') {
        // Only the controllers 1 to 3 exist; another prefix was taken for no controller.
        if (rest[0] < '1' || rest[0] > '3')
            return false;
        // Stored from 0, so "2:" gives 1, which indexes isS5 directly. Format adds the 1 again.
        address.controller = static_cast<std::uint8_t>(rest[0] - '1');
        rest.remove_prefix(2);
    }

    // Keeps the text from the mnemonic on, because rest is used up by the readers while the type
    // and index searches need the whole of it.
    const std::string_view area = rest;
    // Stops at the first match. Position plus 1 is the SimaticArea value ("DB" at 5 gives 6), so
    // kMnemonics and the enum must keep the same order.
    for (std::size_t i = 0; i < kMnemonics.size() && address.area == SimaticNone; ++i) {
        if (LdTakeText(rest, kMnemonics[i]))
            address.area = static_cast<std::uint8_t>(i + 1);
    }
    bool read = false;
    switch (address.area) {
    case SimaticNone:
        return false;
    case SimaticDataBlock:
        read = readDataBlock(rest, address);
        break;
    case SimaticTimer:
    case SimaticCounterGerman:
    case SimaticCounter:
        if (const auto number = LdTakeScannedUnsigned(rest, 0xFFFF)) {
            address.number = static_cast<std::uint16_t>(*number);
            // The text has no width letter here; without this one the width check below would
            // refuse every timer and counter.
            address.width = 'W';
            read = true;
        }
        break;
    default:
        read = readByteArea(rest, address);
        break;
    }
    if (!read || widthRank(address.width) < 0)
        return false;
    // A data block of an S5 has 16-bit words and no byte access, so DB5.DBX10.12 is valid there
    // but not on an S7, where bits end at 7.
    if (IsS5DataBlock(address) ? address.width == 'B' || address.bit > 15 : address.bit > 7)
        return false;

    address.typeCode = fitCodeToWidth(LdFindDatatypeCode(area), address.width);
    // Leaves out the first letter, so that the mnemonic of "I8.0" is not read as index register
    // I8.
    address.index = LdFindIndexRegister(area.substr(1));
    return true;
}

bool SimaticAddressModel::Format(const SimaticAddress& address, std::string& text) const
{
    text.clear();
    // The upper check guards the table access below against an area number beyond the nine
    // mnemonics.
    if (address.area == SimaticNone || address.area > kMnemonics.size())
        return false;
    if (address.controller != kSimaticNoController)
        text = FormatC("%u:", address.controller + 1u);
    // The area remembers which letter was read, so "E10.3" is written as "E10.3" and "I10.3" as
    // "I10.3".
    const char* mnemonic = kMnemonics[address.area - 1];
    const unsigned number = address.number;
    if (address.area == SimaticDataBlock) {
        if (address.width == 'X')
            text += FormatC("%s%u.DBX%u.%u", mnemonic, unsigned{address.dataBlock}, number, unsigned{address.bit});
        else
            text += FormatC("%s%u.DB%c%u", mnemonic, unsigned{address.dataBlock}, address.width, number);
    } else if (address.area >= SimaticTimer) {
        // The width Parse gave timers and counters is not written: the result is "T5", not "TW5".
        text += FormatC("%s%u", mnemonic, number);
    } else if (address.width == 'X') {
        text += FormatC("%s%u.%u", mnemonic, number, unsigned{address.bit});
    } else {
        text += FormatC("%s%c%u", mnemonic, address.width, number);
    }
    // The double-word width already says 32 bits: "L" is left out, "L+" is written "+".
    std::uint8_t written = address.typeCode;
    if (written == 2)
        written = 0;
    else if (written == 3)
        written = 1;
    LdAppendIndexAndSuffix(text, address.index, written);
    return true;
}

bool SimaticAddressModel::AddOffset(SimaticAddress& address, std::int32_t offset) const
{
    const bool s5Block = IsS5DataBlock(address);
    // The carry into the number depends on the block: one step from 10.7 leads to 11.0 with 8
    // bits, but to 10.8 in an S5 data block, where the carry comes after bit 15.
    if (address.width == 'X') {
        // A bit address steps forward only: an offset of 0 or less leaves it where it is.
        return offset <= 0 || LdStepBit(address.number, address.bit, s5Block ? 16 : 8, offset, 0xFFFF);
    }
    // Size of one step in the unit the number counts: words in an S5 data block, bytes elsewhere.
    // Three steps from double word 10 lead to 16 on an S5 and to 22 on an S7.
    std::int64_t size = 1;
    if (address.width == 'W')
        size = s5Block ? 1 : 2;
    else if (address.width == 'D')
        size = s5Block ? 2 : 4;
    // The 64-bit size keeps the product from overflowing for any offset. The address is written
    // only after the range check, so a refused step leaves it unchanged.
    const std::int64_t number = address.number + size * offset;
    if (number < 0 || number > 0xFFFF)
        return false;
    address.number = static_cast<std::uint16_t>(number);
    return true;
}

bool SimaticAddressModel::Distance(const SimaticAddress& a, const SimaticAddress& b, std::int32_t& distance) const
{
    const std::int32_t numbers = std::int32_t{a.number} - std::int32_t{b.number};
    const bool s5Block = IsS5DataBlock(a);
    switch (a.width) {
    case 'X':
        // With 8 bits, 11.0 minus 10.7 is 1 * 8 + (0 - 7), which is 1.
        distance = numbers * (s5Block ? 16 : 8) + (std::int32_t{a.bit} - std::int32_t{b.bit});
        break;
    case 'W':
        // Uses the same unit sizes as AddOffset, so it undoes a step. The division drops a
        // remainder: bytes 13 and 10 are 1 word apart.
        distance = s5Block ? numbers : numbers / 2;
        break;
    case 'D':
        distance = numbers / (s5Block ? 2 : 4);
        break;
    default:
        distance = numbers;
        break;
    }
    return true;
}

int SimaticAddressModel::Compare(const SimaticAddress& a, const SimaticAddress& b) const
{
    const auto controllerOf = [](const SimaticAddress& x) {
        return x.controller == kSimaticNoController ? 0 : int{x.controller};
    };
    // The German and English letters are separate areas, so "E1.0" and "I1.0" do not compare
    // equal, whereas "M1.0" and "1:M1.0" do. Data type and index register are left out.
    return LdCompareInOrder({controllerOf(a), a.area, a.dataBlock, widthRank(a.width), a.number, a.bit},
                            {controllerOf(b), b.area, b.dataBlock, widthRank(b.width), b.number, b.bit});
}

} // namespace td
