/*
 * Converts texts between 8-bit OEM codes and 16-bit render units, and cuts or pads them to fields.
 * The functions taking a whole text first bound it with TextLength, so nothing from the first 0
 * unit on is used. Unicode text mode decides whether the pair table applies or the byte value is
 * kept.
 */
#include "render/RenderText.h"

#include "objects/text/TextModes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace td {

namespace {

constexpr std::array<std::pair<uint8_t, char16_t>, 11> kOemPairs = {{
    {0x81, 0x00FC}, {0x84, 0x00E4}, {0x86, 0x00E5}, {0x8E, 0x00C4}, {0x8F, 0x00C5}, {0x94, 0x00F6},
    {0x99, 0x00D6}, {0x9A, 0x00DC}, {0xAE, 0x00AB}, {0xAF, 0x00BB}, {0xD9, 0x2518},
}};

template <class Text>
size_t lengthOf(Text text)
{
    const size_t end = text.find(typename Text::value_type(0));
    return end == Text::npos ? text.size() : end;
}

} // namespace

size_t TextLength(std::u16string_view text) { return lengthOf(text); }
size_t TextLength(std::string_view text) { return lengthOf(text); }

char16_t OemToUnicodeChar(uint8_t code)
{
    for (const auto& [oem, unicode] : kOemPairs)
        if (oem == code)
            return unicode;
    return code;
}

// 0x2518 becomes 0xD9 through the table; a unit without a pair keeps its low byte, so 0x0141
// becomes 0x41.
uint8_t UnicodeToOemChar(char16_t unit)
{
    for (const auto& [oem, unicode] : kOemPairs)
        if (unicode == unit)
            return oem;
    return uint8_t(unit & 0xFF);
}

RenderText OemToText(std::string_view text)
{
    const bool unicode = IsUnicodeTextOn();
    RenderText result;
    result.reserve(TextLength(text));
    // The cast to uint8_t comes first because char may be signed: byte 0x81 would otherwise widen
    // to 0xFF81.
    for (char c : text.substr(0, TextLength(text)))
        result += unicode ? OemToUnicodeChar(uint8_t(c)) : char16_t(uint8_t(c));
    return result;
}

std::string TextToOem(std::u16string_view text)
{
    const bool unicode = IsUnicodeTextOn();
    std::string result;
    for (char16_t unit : text.substr(0, TextLength(text)))
        result += char(unicode ? UnicodeToOemChar(unit) : uint8_t(unit & 0xFF));
    return result;
}

std::string TrimRight(std::string_view text)
{
    text = text.substr(0, TextLength(text));
    const size_t last = text.find_last_not_of(" \t\n");
    return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

RenderText AlignFieldText(std::u16string_view text, int32_t length, int32_t alignment)
{
    length = std::max(length, 0);
    text = text.substr(0, TextLength(text));
    RenderText field(size_t(length), u' ');
    if (alignment == 2) {
        // With length 8, a text of 3 units starts at 5; one of 10 starts at 0 and loses its last
        // 2.
        const size_t start = size_t(std::clamp<int64_t>(int64_t(length) - int64_t(text.size()), 0, length));
        field.replace(start, size_t(length) - start, text.substr(0, size_t(length) - start));
    } else {
        const std::u16string_view shown = text.substr(0, size_t(length));
        field.replace(0, shown.size(), shown);
    }
    return field;
}

RenderText CentredFieldText(std::u16string_view text, int32_t length)
{
    // The cut comes before the stripping, so leading spaces use up positions: two spaces and "abc"
    // in a length of 4 give "ab".
    text = text.substr(0, std::min(TextLength(text), size_t(std::max(length, 0))));
    const size_t first = text.find_first_not_of(u' ');
    return RenderText(first == std::u16string_view::npos ? std::u16string_view() : text.substr(first));
}

} // namespace td
