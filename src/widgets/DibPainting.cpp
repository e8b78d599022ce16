/*
 * Converts between device-independent bitmaps and QImage, and paints a bitmap by way of that
 * conversion. Bitmap rows are addressed bottom-up and image rows top-down, so the converters flip
 * the row index as they copy, one row at a time. Failures come back as a null image, a null handle
 * or 0.
 */
#include "widgets/DibPainting.h"

#include <QPainter>

#include <cstring>

namespace td {

namespace {

QList<QRgb> colorTableOf(const DibBytes& dib)
{
    QList<QRgb> table;
    // qRgb sets the alpha byte to 0xFF; ImageToDib masks it away again on the way back.
    for (uint32_t color : DibCreatePalette(&dib))
        table.push_back(qRgb(int(color >> 16) & 0xFF, int(color >> 8) & 0xFF, int(color) & 0xFF));
    return table;
}

} // namespace

QImage DibToImage(const DibBytes& dib)
{
    const int32_t bits = DibBitCount(dib);
    const int32_t width = DibWidth(dib);
    const int32_t height = DibHeight(dib);
    // Only uncompressed bitmaps of positive size are converted; a height below 0 is refused like
    // 0.
    if (DibCompression(dib) != 0 || width <= 0 || height <= 0)
        return {};
    QImage::Format format = QImage::Format_Invalid;
    switch (bits) {
    case 1: format = QImage::Format_Mono; break;
    // Four-bit pixels are unpacked to one byte each, so they share the 8-bit index format.
    case 4:
    case 8: format = QImage::Format_Indexed8; break;
    case 16: format = QImage::Format_RGB555; break;
    case 24: format = QImage::Format_RGB888; break;
    case 32: format = QImage::Format_RGB32; break;
    default: return {};
    }
    QImage image(width, height, format);
    if (image.isNull())
        return {};
    if (bits <= 8)
        image.setColorTable(colorTableOf(dib));
    const uint8_t* pixels = DibBits(dib);
    const size_t stride = DibStride(dib);
    for (int32_t y = 0; y < height; ++y) {
        // With 3 rows, image row 0 reads bitmap row 2.
        const uint8_t* row = pixels + size_t(height - 1 - y) * stride;
        uchar* line = image.scanLine(y);
        if (bits == 4) {
            for (int32_t x = 0; x < width; ++x)
                line[x] = uchar(DibGetPixel(dib, uint32_t(x), uint32_t(y)));
        } else if (bits == 24) {
            // Bitmap rows hold blue, green, red; the image red, green, blue.
            for (int32_t x = 0; x < width; ++x) {
                line[3 * x] = row[3 * x + 2];
                line[3 * x + 1] = row[3 * x + 1];
                line[3 * x + 2] = row[3 * x];
            }
        } else if (bits == 32) {
            // Both hold blue, green, red and a fourth byte, which the image wants at 0xFF.
            auto* colors = reinterpret_cast<QRgb*>(line);
            for (int32_t x = 0; x < width; ++x)
                colors[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
        } else {
            // At 1, 8 and 16 bits the pixels are copied as they are.
            std::memcpy(line, row, DibRowBytes(dib));
        }
    }
    return image;
}

HDIB ImageToDib(const QImage& image, TrueColorBits trueColor)
{
    if (image.isNull())
        return nullptr;
    // Formats other than these two, grayscale and least-significant-bit mono included, go out as
    // true colour; trueColor has no effect on mono and indexed images.
    const bool mono = image.format() == QImage::Format_Mono;
    const bool indexed = image.format() == QImage::Format_Indexed8;
    const bool wide = !mono && !indexed && trueColor == TrueColorBits::Bits32;
    const QImage source = mono || indexed ? image
        : image.convertToFormat(wide ? QImage::Format_RGB32 : QImage::Format_RGB888);
    HDIB dib = wide ? DibCreate32(source.width(), source.height())
                    : DibCreate(source.width(), source.height(), mono ? 1 : indexed ? 8 : 24);
    // A failed format conversion leaves source null, which the check on image at the start cannot
    // see.
    if (!dib || source.isNull())
        return nullptr;
    std::vector<uint32_t> colors;
    for (QRgb color : source.colorTable())
        colors.push_back(uint32_t(color) & 0xFFFFFF);
    DibSetColorTable(*dib, colors);
    const size_t stride = DibStride(*dib);
    for (int32_t y = 0; y < source.height(); ++y) {
        uint8_t* row = DibBits(*dib) + size_t(source.height() - 1 - y) * stride;
        const uchar* line = source.constScanLine(y);
        if (mono || indexed) {
            std::memcpy(row, line, DibRowBytes(*dib));
            continue;
        }
        if (wide) {
            const auto* pixels = reinterpret_cast<const QRgb*>(line);
            for (int32_t x = 0; x < source.width(); ++x) {
                row[4 * x] = uint8_t(qBlue(pixels[x]));
                row[4 * x + 1] = uint8_t(qGreen(pixels[x]));
                row[4 * x + 2] = uint8_t(qRed(pixels[x]));
            }
            continue;
        }
        for (int32_t x = 0; x < source.width(); ++x) {
            row[3 * x] = line[3 * x + 2];
            row[3 * x + 1] = line[3 * x + 1];
            row[3 * x + 2] = line[3 * x];
        }
    }
    return dib;
}

// The source counts its rows from the bottom: on a height of 100, a source with top 10 and height
// 20 ends at row 29 and becomes image rows 70 to 89. Answers the source height, or 0 when there is
// nothing to draw.
int32_t DibPaint(QPainter& painter, const QRect& destination, const DibBytes* dib, const QRect& source)
{
    if (!dib || destination.isEmpty() || source.isEmpty())
        return 0;
    const QImage image = DibToImage(*dib);
    if (image.isNull())
        return 0;
    // Bottom-up source rows turned into the image's top-down rows.
    const QRect rows(source.left(), image.height() - 1 - source.bottom(), source.width(), source.height());
    // Scaling without smoothing keeps the pixels hard-edged; the caller's hint is put back
    // afterwards.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(destination, image, rows);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    return source.height();
}

} // namespace td
