/*
 * Reads, writes, steps and orders the addresses of the Anybus card. Parse checks the syntax and
 * the limit of the R and B devices, but not the ranges of the model; those are checked by
 * InModelRange, which AddOffset also asks. AddOffset and Distance both count in bits, eight to a
 * number, so they must keep the same unit.
 */
#include "AnybusAddress.h"

#include "LdAddressText.h"
#include "LdDatatypes.h"
#include "LdModelRanges.h"

#include <array>

namespace td {

namespace {

// In the order they are matched: the two-letter texts before "I" and "Q".
constexpr std::array<const char*, 10> kDevices = {"IB", "QB", "IW", "QW", "ID", "QD", "I", "Q", "R", "B"};

// The last number falls from 199 to 198 for words and 196 for doubles, so that a value of two or
// four bytes still ends at byte 199.
constexpr LdRangeRow kRanges[] = {
    {AnybusInputByte, 0, 199},    {AnybusOutputByte, 0, 199},   {AnybusInputWord, 0, 198},
    {AnybusOutputWord, 0, 198},   {AnybusInputDouble, 0, 196},  {AnybusOutputDouble, 0, 196},
    {AnybusInputBit, 0, 199},     {AnybusOutputBit, 0, 199},    {AnybusRegister, 0, 63},
    {AnybusBit, 0, 63},
};

constexpr LdModelRanges kModelRanges[] = {{"Profibus DP", kRanges, nullptr}};

constexpr std::size_t kLongestText = 63;
constexpr std::uint32_t kHighestBit = 7;
constexpr std::uint32_t kHighestTerminalNumber = 63;
constexpr std::uint32_t kBitsPerNumber = 8;

bool hasBitNumber(std::uint8_t device)
{
    return device == AnybusInputBit || device == AnybusOutputBit;
}

bool isDoubleDevice(std::uint8_t device)
{
    return device == AnybusInputDouble || device == AnybusOutputDouble;
}

// The data-type code fitted to the width of the device's values.
std::uint8_t fitCode(std::uint8_t device, std::uint8_t code)
{
    // Codes 0, 1, 9, 11 and 19 move to their double-word partners 2, 3, 10, 12 and 20; others
    // stay.
    if (isDoubleDevice(device)) {
        switch (code) {
        case 0:
            return 2;
        case 1:
            return 3;
        case 9:
            return 10;
        case 11:
            return 12;
        case 19:
            return 20;
        default:
            return code;
        }
    }
    // The way back to single width. Codes 7, 8 and 13 also become 1 here, though the double branch
    // never produces them.
    switch (code) {
    case 2:
        return 0;
    case 3:
    case 7:
    case 8:
    case 13:
        return 1;
    case 10:
        return 9;
    case 12:
        return 11;
    case 20:
        return 19;
    default:
        return code;
    }
}

} // namespace

bool AnybusAddressModel::Parse(std::string_view original, AnybusAddress& address) const
{
    // The address is reset first and filled step by step, so after a false return it may be half
    // filled.
    address = AnybusAddress{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText);
    // An empty text is a valid empty address, while a text without a working copy is refused.
    if (!upper || upper->empty())
        return upper.has_value();
    std::string_view rest = *upper;
    address.device = LdTakeMnemonic(rest, kDevices, [](const char* text) { return text; });
    if (address.device == AnybusNone)
        return false;

    std::size_t length = 0;
    // Missing digits count as 0, so "IW" means IW0, but a number above 65535 is refused rather
    // than cut to 16 bits.
    const auto number = LdLeadingNumber(rest, 0xFFFF, &length);
    if (length > 0 && !number)
        return false;
    address.number = static_cast<std::uint16_t>(number.value_or(0));
    if (hasBitNumber(address.device)) {
        // Every point is followed by a bit number; the last one counts.
        for (std::size_t point = rest.find('.'); point != std::string_view::npos; point = rest.find('.', point + 1)) {
            // "I3.8" is refused because bits end at 7, "I3" keeps bit 0, and "I3.1.5" ends with
            // bit 5.
            const auto bit = LdLeadingNumber(rest.substr(point + 1), kHighestBit);
            if (!bit)
                return false;
            address.bit = static_cast<std::uint8_t>(*bit);
        }
    }
    if ((address.device == AnybusRegister || address.device == AnybusBit) && address.number > kHighestTerminalNumber)
        return false;

    const bool plus = upper->back() == '+';
    if (hasBitNumber(address.device) || address.device == AnybusBit) {
        address.kind = 0;
        address.typeCode = LdFindDatatypeCode(rest);
    } else {
        // Kinds 1 and 2 are for single width and 3 and 4 for double, the even one when the text
        // ends in a plus sign.
        address.kind = isDoubleDevice(address.device) ? (plus ? 4 : 3) : (plus ? 2 : 1);
        address.typeCode = fitCode(address.device, LdFindDatatypeCode(rest));
    }
    // The device text is already gone from rest, so the first letter of "IW4" is not taken for an
    // index register.
    if (const std::size_t at = rest.find('I'); at != std::string_view::npos)
        address.index = LdFindIndexRegister(rest.substr(at));
    return true;
}

bool AnybusAddressModel::Format(const AnybusAddress& address, std::string& text) const
{
    text.clear();
    // The check keeps the table index below within 0 to 9; on refusal the text stays empty.
    if (address.device == AnybusNone || address.device > kDevices.size())
        return false;
    text = kDevices[address.device - 1] + std::to_string(address.number);
    if (hasBitNumber(address.device))
        text += "." + std::to_string(address.bit);
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

bool AnybusAddressModel::AddOffset(AnybusAddress& address, std::int32_t offset) const
{
    // The step is made on a copy, so a refused one leaves the caller's address alone. From I3.6 an
    // offset of 3 gives bit 30 + 3 = 33, which is I4.1.
    AnybusAddress stepped = address;
    if (!LdStepBit(stepped.number, stepped.bit, kBitsPerNumber, offset, 0xFFFF) || !InModelRange(stepped))
        return false;
    address = stepped;
    return true;
}

bool AnybusAddressModel::Distance(const AnybusAddress& a, const AnybusAddress& b, std::int32_t& distance) const
{
    // I4.1 less I3.6 is 8 + 1 - 6 = 3, the offset that leads from the second to the first. The
    // devices are not compared.
    distance = (std::int32_t{a.number} - std::int32_t{b.number}) * static_cast<std::int32_t>(kBitsPerNumber) +
               std::int32_t{a.bit} - std::int32_t{b.bit};
    return true;
}

int AnybusAddressModel::Compare(const AnybusAddress& a, const AnybusAddress& b) const
{
    // Device codes rank first, so every IB address comes before any QB address, whatever the
    // numbers.
    return LdCompareInOrder({a.device, a.number, a.bit}, {b.device, b.number, b.bit});
}

std::uint8_t AnybusAddressModel::BaseTypeCode(const AnybusAddress& address) const
{
    if (address.IsDigital())
        return address.typeCode;
    // Other devices keep only the width of their code: 2 for double words, 0 for the rest.
    return LdIsDoubleWordCode(address.typeCode) ? 2 : 0;
}

bool AnybusAddressModel::InModelRange(const AnybusAddress& address) const
{
    const LdModelRanges* ranges = LdFindModelRanges(kModelRanges, modelName);
    // A model name without a row in kModelRanges has no addresses in range.
    return ranges && LdInModelRange(*ranges, address.device, address.number);
}

} // namespace td
