/*
 * Converts colours and fonts between the project's forms and Qt's; the functions keep no state.
 */
#include "ui/panels/FrontFonts.h"

#include "ui/shell/TextCodec.h"

#include <algorithm>
#include <cstdlib>

namespace td {

QColor FromColorRef(uint32_t rgb)
{
    // For 0x112233 red is 0x33, green 0x22 and blue 0x11; the top byte is ignored.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

uint32_t ToColorRef(const QColor& color)
{
    return static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8 |
           static_cast<uint32_t>(color.blue()) << 16;
}

QFont FontFromLogFont(const LogFont& font)
{
    QFont qfont(FromAnsi(font.faceName));
    // The sign is dropped, so heights -13 and 13 both give 13 pixels.
    if (font.height != 0)
        qfont.setPixelSize(std::max(1, std::abs(font.height)));
    // A weight of 0 keeps Qt's default; 1000 becomes 900.
    if (font.weight > 0)
        qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
    qfont.setItalic(font.italic != 0);
    qfont.setUnderline(font.underline != 0);
    qfont.setStrikeOut(font.strikeOut != 0);
    return qfont;
}

QFont DialogFontOf(const LogFont& font, int32_t pointSize)
{
    QFont shown = FontFromLogFont(font);
    // Replaces the pixel size, as a QFont holds only one of the two.
    shown.setPointSize(std::max(1, pointSize));
    return shown;
}

void TakeChosenFont(const QFont& chosen, LogFont& font, int32_t& pointSize)
{
    // The fraction is cut off: 10.5 becomes 105, then 10.
    pointSize = static_cast<int32_t>(chosen.pointSizeF() * 10) / 10;
    font.faceName = ToAnsi(chosen.family()).substr(0, LogFont::kMaxFaceLength);
    font.weight = chosen.weight();
    font.italic = chosen.italic() ? 1 : 0;
    font.underline = chosen.underline() ? 1 : 0;
    font.strikeOut = chosen.strikeOut() ? 1 : 0;
}

} // namespace td
