/*
 * Exchanges pictures with the clipboard through Qt's image data. An opaque paste draws the image
 * with the section's own painter, clipped to the target. A transparent paste first goes into a
 * temporary section of the target's size and depth, which is then drawn over this picture with one
 * colour left out. Copying goes the other way, from the stored pixels to a new image.
 */
#include "CDIBSection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

namespace td {

namespace {

// The clipboard's image; null without one (or without an application to ask).
QImage clipboardImage()
{
    // The clipboard belongs to the GUI application object, so a program running without one gets a
    // null image.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage())
        return {};
    return qvariant_cast<QImage>(data->imageData());
}

} // namespace

int CDIBSection::IsDataAvailable() { return clipboardImage().isNull() ? 0 : 1; }

QSize CDIBSection::ClipboardImageSize()
{
    const QImage image = clipboardImage();
    return image.isNull() ? QSize(0, 0) : image.size();
}

// The values describe Qt's image, including its row length in bytes. On failure the caller's
// structure is left untouched.
bool CDIBSection::GetClipboardImageInfo(BITMAP* info)
{
    const QImage image = clipboardImage();
    if (image.isNull() || !info)
        return false;
    info->bmWidth = image.width();
    info->bmHeight = image.height();
    info->bmWidthBytes = int32_t(image.bytesPerLine());
    info->bmPlanes = 1;
    info->bmBitsPixel = uint16_t(image.depth());
    return true;
}

bool CDIBSection::GetClipboardData(const QRect* target, bool takePalette)
{
    const QImage image = clipboardImage();
    return !image.isNull() && pasteImage(image, target, takePalette);
}

// The image is neither scaled nor centred: with a 32 by 32 target, a 100 by 100 image leaves its
// top left 32 by 32 pixels, while a smaller image leaves the rest of the target as it was.
bool CDIBSection::pasteImage(const QImage& image, const QRect* target, bool takePalette)
{
    const QRect area = target ? target->normalized() : QRect(QPoint(0, 0), GetSize());
    // An indexed clipboard image brings its colour table as its palette.
    if (takePalette && image.colorCount() > 0) {
        CPalette palette;
        for (QRgb color : image.colorTable())
            palette.push_back({uint8_t(qRed(color)), uint8_t(qGreen(color)), uint8_t(qBlue(color)), 0});
        // Changes the palette and the info's table only; the pixels drawn below are still matched
        // against the section's table.
        SetPalette(&palette);
    }
    QPainter* painter = GetMemoryDC();
    if (!painter)
        return false;
    painter->setClipRect(area);
    painter->drawImage(area.topLeft(), image);
    ReleaseMemoryDC();
    return true;
}

// The transparent colour has to be one the picture's depth and table hold exactly, because
// DrawTransparent compares without tolerance.
bool CDIBSection::GetTransparentClipboardData(const QRect* target, COLORREF transparent, bool takePalette)
{
    if (!m_valid)
        return false;
    const QRect area = target ? target->normalized() : QRect(QPoint(0, 0), GetSize());
    CDIBSection pasted;
    const std::optional<PALETTEINFO> palette = GetLogPalette();
    if (!pasted.CreateBitmap(area.width(), area.height(), GetPlanes(), GetBitCount(), nullptr, palette ? &*palette : nullptr))
        return false;
    pasted.SetColorTable(m_colorTableSize, m_info.colors);
    pasted.CreatePalette();
    // Whatever the clipboard image does not cover keeps this colour and so lets the old picture
    // show through.
    pasted.Clear(transparent);
    if (!pasted.GetClipboardData(nullptr, takePalette))
        return false;
    // Has to come before the painter is opened: the working image is made with the section's table
    // and is matched against it again on release.
    if (takePalette) {
        SetColorTable(pasted.m_colorTableSize, pasted.m_info.colors);
        m_palette = pasted.m_palette;
    }
    QPainter* painter = GetMemoryDC();
    if (!painter)
        return false;
    pasted.DrawTransparent(*painter, area.topLeft(), transparent);
    ReleaseMemoryDC();
    return true;
}

bool CDIBSection::CopyToClipboard(const QRect* rect) const
{
    if (!m_valid || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QRect area = rect ? rect->normalized() : QRect(QPoint(0, 0), GetSize());
    // Indexed pictures go with their colour table.
    QImage part = toImage().copy(area);
    if (part.format() == QImage::Format_Mono)
        part = part.convertToFormat(QImage::Format_Indexed8);
    // The clipboard takes ownership with setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    data->setImageData(part);
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

} // namespace td
