#pragma once
// The text tool's font as the profile stores it: the fields of a logical font record and
// its "Font" value, thirteen numbers and the face name after the last comma. The parser
// takes outside text: a malformed or missing number reads as its default, the face name is
// cut to 31 characters and nothing is read past the value.

#include <cstdint>
#include <string>

class QFont;

namespace td::catalogue {

struct LOGFONT {
    static constexpr size_t kFaceSize = 32; // with the terminating zero of the record

    int32_t lfHeight = 0; // negative: the character height in pixels
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0; // 100 to 900, 0 the default
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    std::string lfFaceName;

    bool operator==(const LOGFONT&) const = default;
};

// "0,0,0,0,0,0,0,0,0,0,0,0,0,System"
extern const char* const kDefaultFontValue;

LOGFONT ParseFontValue(const std::string& value);
std::string FormatFontValue(const LOGFONT& font);

// One to one: the weight shares the 100-900 scale, a negative height is the pixel size.
QFont FontFromLogFont(const LOGFONT& font);
// A font given in points gets the pixel height of the screen's logical dots per inch.
LOGFONT LogFontFromFont(const QFont& font, int dpi);

} // namespace td::catalogue
