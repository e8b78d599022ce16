/*
 * Draws the picture to painters, whole, stretched or with holes, and draws shapes, text and fills
 * into it. Output goes through toImage and leaves the section unchanged. Shapes and text go
 * through drawInto, which opens a painter on an RGB copy with GetMemoryDC and writes that copy
 * back with ReleaseMemoryDC. Single pixels, clearing and flood fill write the stored rows
 * directly. The two ways must not be mixed while a painter is open, as its release overwrites the
 * rows with the copy.
 */
#include "CDIBSection.h"

#include "DibPixels.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <vector>

namespace td {

namespace {

// The hint is put back afterwards because the painter belongs to the caller.
void drawUnsmoothed(QPainter& painter, const QRect& target, const QImage& image)
{
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

// The rectangle that includes both corner pixels.
QRect cornersRect(QPoint corner1, QPoint corner2)
{
    // Corners may come in any order. QRect counts both of them in, so (5,3) and (2,3) give 4 by 1
    // pixels.
    return QRect(QPoint(std::min(corner1.x(), corner2.x()), std::min(corner1.y(), corner2.y())),
                 QPoint(std::max(corner1.x(), corner2.x()), std::max(corner1.y(), corner2.y())));
}

// The path of an outline through the centres of the rectangle's edge pixels, so that a
// one-pixel pen covers exactly them.
QRectF outlinePath(const QRect& rect) { return QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5); }

// A filled shape has no outline and ignores the pen width. For outlines the width is raised to at
// least 1.
void setPenAndBrush(QPainter& painter, int penWidth, COLORREF color, bool filled)
{
    if (filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(ColorRefToRgb(color)));
    } else {
        painter.setPen(QPen(QColor(ColorRefToRgb(color)), std::max(penWidth, 1), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
    }
}

// Where flags conflict, centre wins over right, and vertical centre over bottom.
Qt::Alignment alignmentOf(uint32_t format)
{
    Qt::Alignment alignment = (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    // Vertical placement counts for single lines only.
    if (format & DT_SINGLELINE)
        alignment |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    else
        alignment |= Qt::AlignTop;
    return alignment;
}

int textFlagsOf(uint32_t format)
{
    int flags = int(alignmentOf(format));
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    // The sense is reversed: unless the flag forbids it, an ampersand marks the next letter for
    // underlining and is not drawn itself.
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

} // namespace

// The part may reach beyond the picture; copy fills such pixels with 0, which is clear in this
// format. The predicate gets picture coordinates, so a mask lines up with the picture and not with
// the part. As the template is defined here, only methods in this file can use it.
template <class Transparent>
QImage CDIBSection::partWithHoles(QRect part, Transparent transparent) const
{
    QImage image = toImage().convertToFormat(QImage::Format_ARGB32).copy(part);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (transparent(part.x() + x, part.y() + y, line[x]))
                line[x] = 0;
    }
    return image;
}

bool CDIBSection::Draw(QPainter& painter, QPoint destination, const QPoint* origin, const QSize* size) const
{
    if (!m_valid)
        return false;
    const QPoint from = origin ? *origin : QPoint(0, 0);
    QSize part = size ? *size : GetSize();
    // Cuts the part to what lies right of and below the origin: in a picture 32 wide, an origin at
    // 20 leaves at most 12 columns.
    part = part.boundedTo(QSize(GetWidth() - from.x(), GetHeight() - from.y()));
    // Having nothing to draw counts as success; only an empty picture fails.
    if (part.isEmpty())
        return true;
    painter.drawImage(destination, toImage(), QRect(from, part));
    return true;
}

bool CDIBSection::Stretch(QPainter& painter, QPoint destination, QSize size) const
{
    if (!m_valid)
        return false;
    drawUnsmoothed(painter, QRect(destination, size), toImage());
    return true;
}

bool CDIBSection::DrawTransparent(QPainter& painter, QPoint destination, COLORREF transparent, const QPoint* origin,
                                  const QSize* size) const
{
    // kNoColor means no transparent colour, so the picture is drawn whole.
    if (transparent == kNoColor)
        return Draw(painter, destination, origin, size);
    if (!m_valid)
        return false;
    const QRect part(origin ? *origin : QPoint(0, 0), size ? *size : GetSize());
    // Alpha is masked off on both sides, leaving red, green and blue to be compared.
    const QRgb clear = ColorRefToRgb(transparent) & 0xFFFFFF;
    painter.drawImage(destination, partWithHoles(part, [clear](int, int, QRgb pixel) { return (pixel & 0xFFFFFF) == clear; }));
    return true;
}

bool CDIBSection::DrawTransparent(QPainter& painter, QPoint destination, const QImage& mask, const QPoint* origin,
                                  const QSize* size) const
{
    if (!m_valid || mask.isNull())
        return false;
    const QRect part(origin ? *origin : QPoint(0, 0), size ? *size : GetSize());
    painter.drawImage(destination, partWithHoles(part, [&mask](int x, int y, QRgb) {
        // Pixels beyond the edge of a smaller mask are drawn, as valid keeps pixelIndex from
        // reading outside it.
        return mask.valid(x, y) && mask.pixelIndex(x, y) == 1;
    }));
    return true;
}

bool CDIBSection::StretchTransparent(QPainter& painter, QPoint destination, QSize size, COLORREF transparent) const
{
    if (transparent == kNoColor)
        return Stretch(painter, destination, size);
    if (!m_valid)
        return false;
    const QRgb clear = ColorRefToRgb(transparent) & 0xFFFFFF;
    // The holes are cut at the original size and then scaled without smoothing, so the transparent
    // colour cannot blend into the edges.
    drawUnsmoothed(painter, QRect(destination, size), partWithHoles(QRect(QPoint(0, 0), GetSize()), [clear](int, int, QRgb pixel) {
        return (pixel & 0xFFFFFF) == clear;
    }));
    return true;
}

bool CDIBSection::StretchTransparent(QPainter& painter, QPoint destination, QSize size, const QImage& mask) const
{
    if (!m_valid || mask.isNull())
        return false;
    drawUnsmoothed(painter, QRect(destination, size), partWithHoles(QRect(QPoint(0, 0), GetSize()), [&mask](int x, int y, QRgb) {
        return mask.valid(x, y) && mask.pixelIndex(x, y) == 1;
    }));
    return true;
}

// The section owns the painter. A second call first writes back and ends the one before, so an
// earlier pointer must not be used again. Both parameters are ignored.
QPainter* CDIBSection::GetMemoryDC(QPainter*, bool)
{
    ReleaseMemoryDC();
    if (!m_valid)
        return nullptr;
    // Qt cannot paint on images with 8-bit indices, so the work is done in RGB and matched to the
    // table on release.
    m_work = std::make_unique<QImage>(toImage().convertToFormat(QImage::Format_RGB32));
    if (m_work->isNull()) {
        m_work.reset();
        return nullptr;
    }
    m_memoryDC = std::make_unique<QPainter>(m_work.get());
    // As the platform draws into a bitmap: hard edges, unsmoothed text.
    m_memoryDC->setRenderHint(QPainter::Antialiasing, false);
    m_memoryDC->setRenderHint(QPainter::TextAntialiasing, false);
    QFont font = m_memoryDC->font();
    font.setStyleStrategy(QFont::NoAntialias);
    m_memoryDC->setFont(font);
    return m_memoryDC.get();
}

// With no painter open there is nothing to do, and that counts as success.
bool CDIBSection::ReleaseMemoryDC(bool)
{
    if (!m_memoryDC)
        return true;
    // The painter has to be finished before its image is read back and freed.
    m_memoryDC->end();
    m_memoryDC.reset();
    fromImage(*m_work);
    m_work.reset();
    return true;
}

// Ends any painter the caller still holds from GetMemoryDC. The picture is written back even when
// the paint function reports false.
template <class Paint>
bool CDIBSection::drawInto(Paint paint)
{
    QPainter* painter = GetMemoryDC();
    if (!painter)
        return false;
    const bool result = paint(*painter);
    ReleaseMemoryDC();
    return result;
}

bool CDIBSection::DrawPoint(QPoint point, int penWidth, COLORREF color)
{
    // A thin point sets exactly one pixel and fails outside the picture. Wider points are painted
    // and cut at the edge, and still succeed.
    if (penWidth <= 1)
        return SetPixel(point.x(), point.y(), color) != kNoColor;
    return drawInto([&](QPainter& painter) {
        painter.setPen(QPen(QColor(ColorRefToRgb(color)), penWidth, Qt::SolidLine, Qt::RoundCap));
        // Half a pixel moves the point from the pixel's corner to its centre.
        painter.drawPoint(QPointF(point) + QPointF(0.5, 0.5));
        return true;
    });
}

bool CDIBSection::DrawLine(QPoint from, QPoint to, int penWidth, COLORREF color)
{
    // A line without length is handled as a single pixel.
    if (penWidth <= 1 && from == to)
        return SetPixel(from.x(), from.y(), color) != kNoColor;
    const bool drawn = drawInto([&](QPainter& painter) {
        painter.setPen(QPen(QColor(ColorRefToRgb(color)), std::max(penWidth, 1), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(to) + QPointF(0.5, 0.5));
        return true;
    });
    // The line's end pixel belongs to it.
    SetPixel(to.x(), to.y(), color);
    return drawn;
}

bool CDIBSection::DrawRectangle(QPoint corner1, QPoint corner2, int penWidth, COLORREF color, bool filled, bool rounded)
{
    if (penWidth <= 1 && corner1 == corner2)
        return SetPixel(corner1.x(), corner1.y(), color) != kNoColor;
    const QRect rect = cornersRect(corner1, corner2);
    return drawInto([&](QPainter& painter) {
        setPenAndBrush(painter, penWidth, color, filled);
        // From (2,3) to (5,6) a filled shape covers 4 by 4 pixels. The outline path runs from 2.5
        // to 5.5 across, through the middle of the edge pixels.
        const QRectF path = filled ? QRectF(rect) : outlinePath(rect);
        // The corner arcs span a third of each side, rounded down: a width of 20 gives 20 / 3 = 6
        // and a radius of 3.
        if (rounded)
            painter.drawRoundedRect(path, rect.width() / 3 / 2.0, rect.height() / 3 / 2.0);
        else
            painter.drawRect(path);
        return true;
    });
}

bool CDIBSection::DrawEllipse(QPoint corner1, QPoint corner2, int penWidth, COLORREF color, bool filled)
{
    if (penWidth <= 1 && corner1 == corner2)
        return SetPixel(corner1.x(), corner1.y(), color) != kNoColor;
    const QRect rect = cornersRect(corner1, corner2);
    return drawInto([&](QPainter& painter) {
        setPenAndBrush(painter, penWidth, color, filled);
        // As with rectangles, the filled shape takes the whole area and the outline is drawn half
        // a pixel inside.
        painter.drawEllipse(filled ? QRectF(rect) : outlinePath(rect));
        return true;
    });
}

bool CDIBSection::DrawTextA(const QString& text, QRect rect, uint32_t format, COLORREF color, const QFont* font)
{
    if (text.isEmpty())
        return true;
    return drawInto([&](QPainter& painter) {
        // This value stands for the application's current window-text colour and is not converted
        // as a colour.
        const QColor ink = color == kWindowTextColor ? QGuiApplication::palette().color(QPalette::WindowText)
                                                     : QColor(ColorRefToRgb(color));
        painter.setPen(ink);
        if (font) {
            // Works on a copy, so the caller's font keeps its smoothing. Without a font, the
            // unsmoothed one set by GetMemoryDC stays.
            QFont unsmoothed = *font;
            unsmoothed.setStyleStrategy(QFont::NoAntialias);
            painter.setFont(unsmoothed);
        }
        QRect bounds;
        painter.drawText(rect.normalized(), textFlagsOf(format), text, &bounds);
        // Text whose bounds have no height counts as not drawn.
        return bounds.height() > 0;
    });
}

// Compares raw values, so in an indexed picture the area ends at another index even if that entry
// has the same colour.
bool CDIBSection::FloodFill(QPoint point, COLORREF color)
{
    if (!m_valid || !QRect(QPoint(0, 0), GetSize()).contains(point))
        return false;
    const int bits = GetBitCount();
    const uint32_t seed = ReadDibPixel(row(point.y()), point.x(), bits);
    const uint32_t fill = valueOf(color);
    // Also needed for the loop to end: pixels filled with the seed's own value would keep matching
    // and be visited forever.
    if (seed == fill)
        return true;
    // A list of its own replaces recursion, so a large area cannot exhaust the call stack. A pixel
    // may be queued several times, but after the first visit it no longer holds the seed value and
    // is skipped.
    std::vector<QPoint> pending = {point};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= GetWidth() || p.y() >= GetHeight()
            || ReadDibPixel(row(p.y()), p.x(), bits) != seed)
            continue;
        WriteDibPixel(row(p.y()), p.x(), bits, fill);
        pending.insert(pending.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return true;
}

bool CDIBSection::Clear(COLORREF color)
{
    // One pixel larger than the picture each way; ClearRect cuts it to size.
    const QRect all(0, 0, GetWidth() + 1, GetHeight() + 1);
    return ClearRect(&all, color);
}

bool CDIBSection::ClearRect(const QRect* rect, COLORREF color)
{
    if (!rect || !m_valid)
        return false;
    // A rectangle wholly outside gives an empty intersection, so the loops do not run and the
    // result is still true.
    const QRect inside = rect->normalized() & QRect(QPoint(0, 0), GetSize());
    // Looked up once here, since valueOf rebuilds and searches the table for an indexed picture.
    const uint32_t value = valueOf(color);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            WriteDibPixel(row(y), x, GetBitCount(), value);
    return true;
}

COLORREF CDIBSection::GetPixel(int x, int y) const
{
    // An empty image has no pixels to read: black, as a failed read answers.
    if (!m_valid)
        return 0;
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return kNoColor;
    return colorOf(ReadDibPixel(row(y), x, GetBitCount()));
}

COLORREF CDIBSection::SetPixel(int x, int y, COLORREF color)
{
    if (!m_valid || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return kNoColor;
    const uint32_t value = valueOf(color);
    WriteDibPixel(row(y), x, GetBitCount(), value);
    // Converted back from the stored value, so the caller sees the table colour or 5-5-5 colour
    // that was really set.
    return colorOf(value);
}

} // namespace td
