/*
 * Cuts one fixed-width image out of a horizontal strip, checking first that it fits.
 */
#include "widgets/StripImage.h"

namespace td {

QPixmap StripImage(const QPixmap& strip, int index, int imageWidth)
{
    if (strip.isNull() || index < 0 || (index + 1) * imageWidth > strip.width())
        return {};
    return strip.copy(index * imageWidth, 0, imageWidth, strip.height());
}

} // namespace td
