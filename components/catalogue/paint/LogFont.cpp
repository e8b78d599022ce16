/*
 * Turns a stored font value into a LOGFONT and back. Both directions share one field order, five
 * 32-bit numbers, eight bytes and the face name, so a change to one must be matched in the other.
 */
#include "LogFont.h"

#include <algorithm>
#include <charconv>

namespace td::catalogue {

const char* const kDefaultFontValue = "0,0,0,0,0,0,0,0,0,0,0,0,0,System";

namespace {

constexpr int kNumbers = 13;

// The number at the start of the field, or the default when the field holds none.
template <typename Number>
Number fieldNumber(std::string_view field)
{
    // std::from_chars accepts no leading blanks, so they are skipped here; text after the digits
    // is ignored, so "12px" gives 12.
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    (void)end;
    // Empty fields, text without digits and numbers beyond 64 bits end here.
    if (error != std::errc())
        return 0;
    return Number(number);
}

} // namespace

LOGFONT ParseFontValue(const std::string& value)
{
    std::string_view fields[kNumbers];
    std::string_view rest(value);
    for (std::string_view& field : fields) {
        const size_t comma = rest.find(',');
        field = rest.substr(0, comma);
        // After the last comma the rest becomes empty, so the fields that a short value lacks read
        // as 0.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    LOGFONT font;
    font.lfHeight = fieldNumber<int32_t>(fields[0]);
    font.lfWidth = fieldNumber<int32_t>(fields[1]);
    font.lfEscapement = fieldNumber<int32_t>(fields[2]);
    font.lfOrientation = fieldNumber<int32_t>(fields[3]);
    font.lfWeight = fieldNumber<int32_t>(fields[4]);
    uint8_t* const bytes[] = {&font.lfItalic, &font.lfUnderline, &font.lfStrikeOut, &font.lfCharSet,
                              &font.lfOutPrecision, &font.lfClipPrecision, &font.lfQuality, &font.lfPitchAndFamily};
    for (int i = 0; i < 8; ++i)
        *bytes[i] = fieldNumber<uint8_t>(fields[5 + i]);
    // Searched from the end, independently of the fields: "12,0,Arial" gives height 12, zeros for
    // the other numbers and the face name Arial.
    const size_t lastComma = value.rfind(',');
    font.lfFaceName = lastComma == std::string::npos ? "System" : value.substr(lastComma + 1, LOGFONT::kFaceSize - 1);
    return font;
}

std::string FormatFontValue(const LOGFONT& font)
{
    std::string text;
    // The comma after each number stays even before an empty face name, which then reads back as
    // empty rather than System.
    for (const int64_t number : {int64_t(font.lfHeight), int64_t(font.lfWidth), int64_t(font.lfEscapement),
                                 int64_t(font.lfOrientation), int64_t(font.lfWeight), int64_t(font.lfItalic),
                                 int64_t(font.lfUnderline), int64_t(font.lfStrikeOut), int64_t(font.lfCharSet),
                                 int64_t(font.lfOutPrecision), int64_t(font.lfClipPrecision), int64_t(font.lfQuality),
                                 int64_t(font.lfPitchAndFamily)})
        text += std::to_string(number) + ',';
    return text + font.lfFaceName.substr(0, LOGFONT::kFaceSize - 1);
}

} // namespace td::catalogue
