/*
 * Draws an embossed image from two silhouettes: the highlight one a pixel right and down, then the
 * shadow one over it, so that the highlight shows only along the lower right edges. A null image
 * draws nothing.
 */
#include "DrawDisabledImage.h"

#include "SysColour.h"

#include <QPainter>

namespace td::catalogue {

namespace {

// The silhouette in one colour: the pixels of the image that are drawn and not white.
QImage silhouette(const QImage& image, QColor colour)
{
    QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage shape(source.size(), QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = source.pixel(x, y);
            // The mask drops the alpha byte, so white counts as background at any opacity.
            // colour.rgb() is opaque, so a half-transparent source pixel becomes a solid one.
            if (qAlpha(pixel) != 0 && (pixel & 0xFFFFFF) != 0xFFFFFF)
                shape.setPixel(x, y, colour.rgb());
        }
    }
    return shape;
}

} // namespace

void DrawDisabledImage(QPainter& painter, const QImage& image, QPoint at, const QWidget* colours)
{
    if (image.isNull())
        return;
    painter.drawImage(at + QPoint(1, 1), silhouette(image, SysColour(colours, COLOR_BTNHIGHLIGHT)));
    painter.drawImage(at, silhouette(image, SysColour(colours, COLOR_BTNSHADOW)));
}

} // namespace td::catalogue
