// The text tool's font record to a Qt font and back.
#include "LogFont.h"

#include <QFont>

#include <algorithm>
#include <cmath>

namespace td::catalogue {

QFont FontFromLogFont(const LOGFONT& font)
{
    QFont result(QString::fromStdString(font.lfFaceName));
    // The sign of the height is dropped, so 16 and -16 both give 16 pixels; 0 leaves Qt's default
    // size.
    if (font.lfHeight != 0)
        result.setPixelSize(std::abs(font.lfHeight));
    // 0 leaves the default weight; larger values are held to the 1 to 1000 that Qt accepts.
    if (font.lfWeight > 0)
        result.setWeight(QFont::Weight(std::clamp(int(font.lfWeight), 1, 1000)));
    result.setItalic(font.lfItalic != 0);
    result.setUnderline(font.lfUnderline != 0);
    result.setStrikeOut(font.lfStrikeOut != 0);
    return result;
}

LOGFONT LogFontFromFont(const QFont& font, int dpi)
{
    LOGFONT result;
    // QFont reports a pixel size of -1 when its size was set in points; a point is 1/72 inch, so
    // 12 points at 96 dpi give -16.
    if (font.pixelSize() > 0)
        result.lfHeight = -font.pixelSize();
    else if (font.pointSizeF() > 0)
        result.lfHeight = -int(std::lround(font.pointSizeF() * dpi / 72));
    result.lfWeight = font.weight();
    result.lfItalic = font.italic() ? 1 : 0;
    result.lfUnderline = font.underline() ? 1 : 0;
    result.lfStrikeOut = font.strikeOut() ? 1 : 0;
    result.lfFaceName = font.family().toStdString().substr(0, LOGFONT::kFaceSize - 1);
    return result;
}

} // namespace td::catalogue
