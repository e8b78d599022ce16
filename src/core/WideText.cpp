#include "core/WideText.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace td {

namespace {

constexpr size_t kMaxCStringLength = 255;

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

} // namespace

char* WideToMultiByteBuf(std::u16string_view wide, char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return buffer;
    const std::string oem = WideToOem(wide);
    const size_t count = std::min(oem.size(), size - 1);
    std::memcpy(buffer, oem.data(), count);
    buffer[count] = '\0';
    return buffer;
}

std::string WideToCString(std::u16string_view wide)
{
    std::string oem = WideToOem(wide);
    if (oem.size() > kMaxCStringLength)
        oem.resize(kMaxCStringLength);
    return oem;
}

std::string WideToAnsi(std::u16string_view wide)
{
    std::string utf8;
    utf8.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        char32_t c = wide[i];
        const bool highSurrogate = c >= 0xD800 && c <= 0xDBFF;
        if (highSurrogate && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = '?';  // a lone surrogate is no character
        }
        appendUtf8(utf8, c);
    }
    return Utf8ToAnsi(utf8);
}

std::u16string AnsiToBstr(std::string_view ansi)
{
    // The code page tables live in the platform layer; the UTF-8 they give holds only
    // characters of the basic plane, one to three bytes each.
    const std::string utf8 = AnsiToUtf8(ansi);
    std::u16string wide;
    wide.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1Fu : lead & 0x0Fu;
        for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3Fu);
        wide.push_back(static_cast<char16_t>(code));
        i += length;
    }
    return wide;
}

} // namespace td
