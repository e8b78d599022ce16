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

// The area and the index, read as "%hu %hu" reads them (the blank of the format takes any
// number of blanks, none too), else as "%hu_%hu". Each number may have blanks and a sign in
// front of it; one beyond 16 bits or below 0 would wrap onto another and is none.
bool readNumbers(std::string_view text, PicAddress& address)
{
    std::string_view rest = text;
    const auto area = LdTakeScannedUnsigned(rest, 0xFFFF);
    if (!area)
        return false;
    auto number = LdScanUnsigned(rest, 0xFFFF);
    if (!number && LdTakeText(rest, "_"))
        number = LdTakeScannedUnsigned(rest, 0xFFFF);
    if (!number)
        return false;
    address.area = static_cast<std::uint8_t>(*area > 0xFF ? 0 : *area);
    address.number = static_cast<std::uint16_t>(*number);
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
