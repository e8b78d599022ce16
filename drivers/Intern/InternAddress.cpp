#include "InternAddress.h"

#include "LdAddressText.h"
#include "LdDatatypes.h"
#include "platform/Numbers.h"

#include <cctype>

namespace {

bool inArea(int number, int first, int count)
{
    return number >= first && number < first + count;
}

// Where a trailing preset suffix ("PRE" or "LP") begins, or npos: no data-type suffix is
// taken from inside it (the "R" of "PRE" is no inverted bit).
std::size_t trailingPresetStart(const std::string& text)
{
    for (const std::string_view preset : {std::string_view("PRE"), std::string_view("LP")}) {
        if (text.size() >= preset.size() && text.compare(text.size() - preset.size(), preset.size(), preset) == 0)
            return text.size() - preset.size();
    }
    return std::string::npos;
}

// Longer suffixes first (highest code first), searched from the third character on.
std::uint8_t findTypeCode(const std::string& text)
{
    const std::size_t presetStart = trailingPresetStart(text);
    for (int code = kLdHighestDatatypeCode; code >= 1; --code) {
        const std::string_view suffix = LdDatatypeSuffix(code);
        for (std::size_t at = text.find(suffix, 2); at != std::string::npos; at = text.find(suffix, at + 1)) {
            if (presetStart == std::string::npos || at < presetStart)
                return static_cast<std::uint8_t>(code);
        }
    }
    return 0;
}

} // namespace

std::optional<InternAddress> ParseInternSyntax(std::string_view input)
{
    InternAddress address;
    if (input.empty() || input == "\n")
        return address;
    // The caller's text stays as it is: the parser works on an upper-cased copy.
    std::string text(input);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    if (at == text.size() || (text[at] != 'M' && text[at] != 'D'))
        return std::nullopt;
    address.device = text[at++];

    // A decimal number directly behind the letter, read as "%hd" reads it (blanks and a sign
    // may come first); no digits read as 0. A number that does not fit 16 bits, or a negative
    // one, is no device: it must not wrap into an existing one.
    std::size_t length = 0;
    const auto number = LdScanUnsigned(std::string_view(text).substr(at), 0xFFFF, &length);
    if (length > 0 && !number)
        return std::nullopt;
    address.number = static_cast<std::uint16_t>(number.value_or(0));

    address.typeCode = findTypeCode(text);
    const std::size_t indexAt = text.find('I', 1);
    if (indexAt != std::string::npos && indexAt + 1 < text.size() && text[indexAt + 1] >= '1' &&
        text[indexAt + 1] <= '8')
        address.index = static_cast<std::uint8_t>(text[indexAt + 1] - '0');
    return address;
}

bool InternAddressExists(const InternAddress& address, const InternAreas& areas)
{
    if (address.IsEmpty())
        return true;
    const bool bits = address.IsDigital();
    const int number = address.number;
    return inArea(number, 0, bits ? areas.mDevices : areas.dDevices) ||
           inArea(number, kInternBackedStart, bits ? areas.bupMDevices : areas.bupDDevices) ||
           inArea(number, kInternSystemStart, kInternSystemDevices);
}

std::optional<InternAddress> ParseInternAddress(std::string_view text, const InternAreas& areas)
{
    auto address = ParseInternSyntax(text);
    if (!address || !InternAddressExists(*address, areas))
        return std::nullopt;
    return address;
}

std::optional<std::string> FormatInternAddress(const InternAddress& address)
{
    if (address.IsEmpty())
        return std::nullopt;
    std::string text = td::FormatC("%c%d", address.device, static_cast<int>(address.number));
    if (address.index >= 1 && address.index <= 8)
        text += td::FormatC("I%d", static_cast<int>(address.index));
    return text + LdDatatypeSuffix(address.typeCode);
}

std::string InternRangeText(char device, int first, int count)
{
    if (count <= 0)
        return " - ";
    if (first == 0)
        return td::FormatC("%c0 - %c%d", device, device, count - 1);
    return td::FormatC("%c%d - %c%d", device, first, device, first + count - 1);
}
