/*
 * Cuts a bitmap strip into equal images with a transparent mask colour and draws them by index.
 * Create replaces the whole list, so a failed call leaves it empty.
 */
#include "CImageList.h"

#include <QPainter>

namespace td::catalogue {

bool CImageList::Create(const QImage& bitmap, int cx, QColor mask)
{
    images.clear();
    if (bitmap.isNull() || cx <= 0 || bitmap.width() < cx)
        return false;
    QImage masked = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb maskValue = mask.rgb() & 0xFFFFFF;
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            // The alpha byte is left out of the comparison; a match becomes fully transparent.
            if ((line[x] & 0xFFFFFF) == maskValue)
                line[x] = 0;
        }
    }
    // A strip 50 pixels wide with cx 16 gives 3 images and drops 2 pixels.
    for (int i = 0; (i + 1) * cx <= masked.width(); ++i)
        images.push_back(masked.copy(i * cx, 0, cx, masked.height()));
    return true;
}

void CImageList::Draw(QPainter& painter, int index, QPoint at) const
{
    if (index >= 0 && index < GetImageCount())
        painter.drawImage(at, images[size_t(index)]);
}

} // namespace td::catalogue
