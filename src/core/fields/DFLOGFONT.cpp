#include "core/fields/DFLOGFONT.h"

#include "platform/Numbers.h"

#include <array>

namespace td {

namespace {

constexpr size_t kNumberCount = 14;

// The length of the decimal number a part of the text starts with, as "%d" reads it
// (white space, a sign, digits); 0 when it starts with none.
size_t numberLength(std::string_view part)
{
    size_t at = 0;
    while (at < part.size() && (part[at] == ' ' || part[at] == '\t' || part[at] == '\n' || part[at] == '\r'))
        ++at;
    if (at < part.size() && (part[at] == '+' || part[at] == '-'))
        ++at;
    const size_t digits = at;
    while (at < part.size() && part[at] >= '0' && part[at] <= '9')
        ++at;
    return at == digits ? 0 : at;
}

// The numbers of a font text, as far as they parse from the start, over the values
// given; returns how many were read. A number followed by something else than a comma
// ("12pt") is read, and the reading ends after it.
size_t readNumbers(std::string_view text, std::array<int32_t, kNumberCount>& numbers)
{
    size_t count = 0;
    size_t position = 0;
    while (count < kNumberCount && position < text.size()) {
        const size_t comma = text.find(',', position);
        const std::string_view part = text.substr(position, comma == std::string_view::npos
                                                                ? std::string_view::npos
                                                                : comma - position);
        const size_t length = numberLength(part);
        if (length == 0)
            break;
        numbers[count++] = ParseLong32(part);
        if (comma == std::string_view::npos || length != part.size())
            break;
        position = comma + 1;
    }
    return count;
}

void assign(LogFont& font, int32_t& pointSize, const std::array<int32_t, kNumberCount>& n)
{
    pointSize = n[0];
    font.height = n[1];
    font.width = n[2];
    font.escapement = n[3];
    font.orientation = n[4];
    font.weight = n[5];
    font.italic = uint8_t(n[6]);
    font.underline = uint8_t(n[7]);
    font.strikeOut = uint8_t(n[8]);
    font.charSet = uint8_t(n[9]);
    font.outPrecision = uint8_t(n[10]);
    font.clipPrecision = uint8_t(n[11]);
    font.quality = uint8_t(n[12]);
    font.pitchAndFamily = uint8_t(n[13]);
}

std::string faceOf(std::string_view text)
{
    const size_t comma = text.rfind(',');
    if (comma == std::string_view::npos)
        return {};
    return std::string(text.substr(comma + 1, LogFont::kMaxFaceLength));
}

} // namespace

void DFLOGFONT::GetLogFont(LogFont& font, int32_t& pointSize) const
{
    std::array<int32_t, kNumberCount> numbers{};
    readNumbers(kDefaultText, numbers);
    readNumbers(m_text, numbers);
    assign(font, pointSize, numbers);
    // The face is the text after the last comma, also when that is empty; a text
    // without a comma keeps the default face.
    font.faceName = m_text.find(',') == std::string::npos ? faceOf(kDefaultText) : faceOf(m_text);
}

void DFLOGFONT::SetLogFont(const LogFont& font, int32_t pointSize)
{
    m_text = FormatC("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s", pointSize, font.height,
                     font.width, font.escapement, font.orientation, font.weight, font.italic,
                     font.underline, font.strikeOut, font.charSet, font.outPrecision,
                     font.clipPrecision, font.quality, font.pitchAndFamily,
                     font.faceName.substr(0, LogFont::kMaxFaceLength).c_str());
}

} // namespace td
