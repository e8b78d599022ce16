#include "PicAddress.h"

#include "LdAddressText.h"
#include "platform/Numbers.h"

#include <array>

namespace td {

namespace {

// "DATE_AND_TIME" comes before "DATE" and "TIME_OF_DAY" before "TIME", so the longer wins.
constexpr std::array<const char*, kPicKindCount> kKindNames = {
    "BOOL", "BYTE", "WORD", "DWORD", "SINT", "INT", "DINT", "USINT",
    "UINT", "UDINT", "REAL", "STRING", "TIME_OF_DAY", "DATE_AND_TIME", "DATE", "TIME"};

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void skipBlanks(std::string_view& text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
}

// A number of up to 16 bits from the front of the text, moving the text past it.
std::optional<std::uint16_t> takeNumber(std::string_view& text)
{
    std::size_t length = 0;
    const auto value = LdLeadingNumber(text, 0xFFFF, &length);
    if (!value)
        return std::nullopt;
    text.remove_prefix(length);
    return static_cast<std::uint16_t>(*value);
}

// The area and the index: two numbers apart by blanks or by "_" (blanks may precede each
// number).
bool readNumbers(std::string_view text, PicAddress& address)
{
    skipBlanks(text);
    const auto area = takeNumber(text);
    if (!area)
        return false;
    std::string_view rest = text;
    skipBlanks(rest);
    if (rest.size() == text.size()) {
        // No blank behind the area: the index follows a "_".
        if (rest.empty() || rest.front() != '_')
            return false;
        rest.remove_prefix(1);
        skipBlanks(rest);
    }
    const auto number = takeNumber(rest);
    if (!number)
        return false;
    address.area = static_cast<std::uint8_t>(*area > 0xFF ? 0 : *area);
    address.number = *number;
    // Only STRING takes an area other than 1, 2 or 4; an area beyond 8 bits is none of them.
    if (address.kind != PicString && *area != 1 && *area != 2 && *area != 4)
        return false;
    return *area <= 0xFF;
}

// Sixteen-bit kinds drop a 32-bit suffix; 32-bit kinds take "L" unless their suffix is
// already one of 32 bits; BOOL and STRING keep what was found.
std::uint8_t fitCodeToKind(std::uint8_t code, std::uint8_t kind)
{
    switch (kind) {
    case PicByte:
    case PicWord:
    case PicSint:
    case PicInt:
    case PicUsint:
    case PicUint:
    case PicDate:
        return PicIsWideSuffix(code) ? 0 : code;
    case PicDword:
    case PicDint:
    case PicUdint:
    case PicReal:
    case PicTimeOfDay:
    case PicDateAndTime:
    case PicTime:
        return PicIsWideSuffix(code) ? code : 2;
    default:
        return code;
    }
}

} // namespace

bool PicIsWideSuffix(std::uint8_t code)
{
    switch (code) {
    case 2:
    case 3:
    case 7:
    case 8:
    case 10:
    case 12:
    case 13:
    case 20:
        return true;
    default:
        return false;
    }
}

const char* PicKindName(int kind)
{
    return kind >= 1 && kind <= kPicKindCount ? kKindNames[kind - 1] : "";
}

bool PicParse(std::string_view original, PicAddress& address)
{
    address = PicAddress{};
    if (original.size() > static_cast<std::size_t>(kPicMaxLength))
        return false;
    const auto upper = LdAddressWorkingCopy(original, kPicMaxLength);
    if (!upper)
        return false;
    if (upper->empty())
        return true;
    std::string_view rest = *upper;

    const std::size_t colon = rest.find(':');
    if (colon != std::string_view::npos) {
        // The prefix read as atoi reads it must be a node number from 1 to 255; a larger one
        // is no node of the 8-bit field (it is not cut down to another node).
        const std::int32_t node = LdAtoi(rest.substr(0, colon));
        if (colon == 0 || node < 1 || node > 0xFF)
            return false;
        address.node = static_cast<std::uint8_t>(node);
        rest.remove_prefix(colon + 1);
    }

    address.kind = LdTakeMnemonic(rest, kKindNames, [](const char* name) { return std::string_view(name); });
    if (address.kind == PicNone)
        return false;
    if (!readNumbers(rest, address))
        return false;
    address.wordFlag = address.kind == PicBool ? 0 : 1;
    address.typeCode = fitCodeToKind(LdFindDatatypeCode(rest), address.kind);
    address.index = LdFindIndexRegister(rest);
    return true;
}

bool PicFormat(const PicAddress& address, std::string& text)
{
    text.clear();
    if (address.kind == PicNone || address.kind > kPicKindCount)
        return false;
    if (address.node != 0)
        text = FormatC("%u:", unsigned{address.node});
    text += FormatC("%s %u_%u", PicKindName(address.kind), unsigned{address.area}, unsigned{address.number});
    // "L" is the default of the 32-bit kinds and is not written.
    LdAppendIndexAndSuffix(text, address.index, address.typeCode == 2 ? 0 : address.typeCode);
    return true;
}

bool PicAddOffset(PicAddress& address, std::int32_t offset, std::uint32_t low, std::uint32_t high)
{
    const std::int64_t number = std::int64_t{address.number} + offset;
    if (number < std::int64_t{low} || number > std::int64_t{high})
        return false;
    address.number = static_cast<std::uint16_t>(number);
    return true;
}

} // namespace td
