// The icon of a catalogue item: made from images, handed out with alpha and painted.

#include "CCatalogueOb.h"

#include <QPainter>

namespace td::catalogue {

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// A 1-bit mask: index 0 black (opaque), index 1 white (transparent).
QImage newMask(QSize size, bool transparent)
{
    QImage mask(size, QImage::Format_Mono);
    // On an indexed image pixel() gives the table's colour, not the index, so isWhite can read the
    // mask only through this table.
    mask.setColorTable({kBlack, kWhite});
    mask.fill(transparent ? 1 : 0);
    return mask;
}

// One bit takes the nearer of black and white.
bool isWhite(QRgb colour) { return qGray(colour) >= 128; }

// The picture of an image as RGB32; null for an empty image.
QImage pictureOf(const CDib& image)
{
    QSize size;
    const QImage bitmap = image.MakeBitmap(size);
    return bitmap.isNull() ? QImage() : bitmap.convertToFormat(QImage::Format_RGB32);
}

// The colour picture with alpha: transparent where the mask (of any size) is white.
QImage composeIcon(const QImage& colour, const QImage& mask)
{
    QImage icon(colour.size(), QImage::Format_ARGB32);
    for (int y = 0; y < colour.height(); ++y) {
        for (int x = 0; x < colour.width(); ++x) {
            // Pixels beyond the mask, or all pixels under a null mask, stay opaque.
            const bool transparent = mask.valid(x, y) && isWhite(mask.pixel(x, y));
            icon.setPixel(x, y, transparent ? 0u : colour.pixel(x, y) | 0xFF000000);
        }
    }
    return icon;
}

} // namespace

void CCatalogueOb::markIconChanged()
{
    m_offsets[ColourSection] = 0;
    m_offsets[MaskSection] = 0;
}

QImage CCatalogueOb::GetIcon() const
{
    if (!m_colourImage || !m_maskImage)
        return {};
    const QImage colour = pictureOf(*m_colourImage);
    const QImage mask = m_maskImage->MakeMaskBitmap();
    return colour.isNull() ? QImage() : composeIcon(colour, mask);
}

void CCatalogueOb::SetIcon(const QImage& icon)
{
    if (icon.isNull()) {
        m_colourImage.reset();
        m_maskImage.reset();
        markIconChanged();
        return;
    }
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    QImage colour(argb.size(), QImage::Format_RGB32);
    QImage mask = newMask(argb.size(), false);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            // Half-transparency is lost: alpha 127 becomes black with mask bit 1, while alpha 128
            // keeps its colour, made fully opaque, with bit 0.
            const bool transparent = qAlpha(pixel) < 128;
            colour.setPixel(x, y, transparent ? kBlack : pixel | 0xFF000000);
            mask.setPixel(x, y, transparent ? 1 : 0);
        }
    }
    // The overload stores both images and marks their sections as changed.
    SetIcon(colour, &mask);
}

void CCatalogueOb::SetIcon(const QImage& colour, const QImage* mask)
{
    m_colourImage = std::make_unique<CDib>(colour, 24, false);
    // Each bit starts transparent and turns 0 only where the given mask has a dark pixel, so
    // places beyond a smaller mask are transparent, the opposite of composeIcon.
    QImage bits = newMask(colour.size(), true);
    if (mask) {
        for (int y = 0; y < bits.height(); ++y) {
            for (int x = 0; x < bits.width(); ++x)
                bits.setPixel(x, y, mask->valid(x, y) && !isWhite(mask->pixel(x, y)) ? 0 : 1);
        }
    }
    m_maskImage = std::make_unique<CDib>(bits, 1, false);
    markIconChanged();
}

bool CCatalogueOb::SetIcon(const CDib& image, const CDib* mask, int size)
{
    const QImage picture = pictureOf(image);
    if (picture.isNull() || size <= 0)
        return false;
    // One side too long is enough: a 64 by 16 picture at size 32 becomes 32 by 32, losing its
    // proportions and any mask passed in.
    if (picture.width() > size || picture.height() > size) {
        SetIcon(picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), nullptr);
        return true;
    }
    // Not negative here, since larger pictures returned above. A 15 by 20 picture at size 32 gets
    // x = 17 >> 1 = 8 and y = 6, the odd column falling on the right.
    const int x = (size - picture.width()) >> 1;
    const int y = (size - picture.height()) >> 1;
    QImage colour(size, size, QImage::Format_RGB32);
    colour.fill(kBlack);
    // The square starts transparent, the picture's area then turns opaque, and the mask may make
    // parts of it transparent again; this order keeps the border transparent whatever the mask
    // says.
    QImage bits = newMask(QSize(size, size), true);
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            colour.setPixel(x + column, y + row, picture.pixel(column, row));
            bits.setPixel(x + column, y + row, 0);
        }
    }
    // A mask of another size is ignored, which leaves the whole picture opaque; equal sizes also
    // let the mask use the same x and y offsets.
    if (mask && mask->GetSize() == image.GetSize()) {
        const QImage maskPicture = mask->MakeMaskBitmap();
        for (int row = 0; row < maskPicture.height(); ++row) {
            for (int column = 0; column < maskPicture.width(); ++column)
                bits.setPixel(x + column, y + row, isWhite(maskPicture.pixel(column, row)) ? 1 : 0);
        }
    }
    SetIcon(colour, &bits);
    return true;
}

void CCatalogueOb::Paint(QPainter& painter, QPoint topLeft, int size) const
{
    if (!m_colourImage || !m_maskImage || size <= 0)
        return;
    // Colour and mask are scaled separately to the same square, so composeIcon compares matching
    // places even when the stored images differ in size.
    const QImage colour = pictureOf(*m_colourImage);
    const QImage mask = m_maskImage->MakeMaskBitmap();
    if (colour.isNull() || mask.isNull())
        return;
    // Stretched without smoothing, each target pixel taking the pixel under it.
    painter.drawImage(topLeft, composeIcon(colour.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                                           mask.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

} // namespace td::catalogue
