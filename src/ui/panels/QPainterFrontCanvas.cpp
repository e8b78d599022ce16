/*
 * Carries out drawing calls in the manner of a Windows device context on a QPainter. The selected
 * pen, brush, font and colours are only noted in m_state and read when something is drawn, while
 * clipping, transformation and composition mode live in the painter itself, so Save and Restore
 * must move both together. Lines are mapped to device pixels by hand, to control their last pixel;
 * polygons, rectangles and text go through the painter's transformation. InstallFrontPrintCanvas
 * makes the same canvas available to printed pages.
 */
#include "ui/panels/QPainterFrontCanvas.h"

#include "core/PrintLayout.h"
#include "render/front/FrontPrint.h"
#include "ui/dialogs/CPrintContext.h"
#include "ui/panels/FrontFonts.h"
#include "ui/shell/TextCodec.h"
#include "widgets/DibPainting.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace td {

namespace {

// The pixels [left, right - 1] x [top, bottom - 1].
QRect exclusiveRect(const DeviceRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

} // namespace

// The transformation found here stays the base of later mappings, so an offset or scale the caller
// has set is kept. The painter's font is the font until SelectFont is called.
QPainterFrontCanvas::QPainterFrontCanvas(QPainter& painter) : m_painter(painter), m_base(painter.worldTransform())
{
    m_state.font = painter.font();
}

int32_t QPainterFrontCanvas::GetPixelsPerInchY() const
{
    return m_painter.device() ? m_painter.device()->logicalDpiY() : 96;
}

void QPainterFrontCanvas::Save()
{
    m_painter.save();
    m_saved.push_back(m_state);
}

void QPainterFrontCanvas::Restore()
{
    // A Restore without its Save is ignored: m_saved has no state to give back, and the painter's
    // own stack must stay level with it.
    if (m_saved.empty())
        return;
    m_painter.restore();
    m_state = m_saved.back();
    m_saved.pop_back();
}

void QPainterFrontCanvas::ExcludeClip(const DeviceRect& rect)
{
    // The whole plane when nothing clips yet.
    constexpr int32_t kFar = 1 << 24;
    const QRegion current = m_painter.hasClipping() ? m_painter.clipRegion() : QRegion(-kFar, -kFar, 2 * kFar, 2 * kFar);
    // setClipRegion replaces the clip, so the region in force is read first and set again less the
    // rectangle.
    m_painter.setClipRegion(current.subtracted(QRegion(exclusiveRect(rect))));
}

void QPainterFrontCanvas::IntersectClip(const DeviceRect& rect)
{
    // Without a clip there is nothing to intersect with, and the rectangle itself becomes the
    // clip.
    m_painter.setClipRect(exclusiveRect(rect), m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void QPainterFrontCanvas::SetMapping(const Mapping& mapping)
{
    // A logical x lands at (x - windowOrigin.x) * sx + viewportOrigin.x. With window extent 1000,
    // viewport extent 500, window origin 100 and viewport origin 20, sx is 0.5 and x = 300 gives
    // 120. A window extent of 0 counts as 1, which avoids dividing by zero.
    const double sx = double(mapping.viewportExtent.x) / (mapping.windowExtent.x ? mapping.windowExtent.x : 1);
    const double sy = double(mapping.viewportExtent.y) / (mapping.windowExtent.y ? mapping.windowExtent.y : 1);
    const QTransform logical(sx, 0, 0, sy, mapping.viewportOrigin.x - mapping.windowOrigin.x * sx,
                             mapping.viewportOrigin.y - mapping.windowOrigin.y * sy);
    // Qt applies the left factor first: the logical mapping, then the base. Starting from m_base,
    // a second mapping replaces the first instead of adding to it.
    m_painter.setWorldTransform(logical * m_base);
    m_state.mapped = true;
}

void QPainterFrontCanvas::SelectStockPen(StockPen pen)
{
    m_state.penWidth = 1;
    m_state.hasPen = pen != StockPen::Null;
    m_state.pen = pen == StockPen::White ? QColor(Qt::white) : QColor(Qt::black);
}

void QPainterFrontCanvas::SelectStockBrush(StockBrush brush)
{
    // The null brush gets a colour below as well, but hasBrush keeps it from being used.
    m_state.hasBrush = brush != StockBrush::Null;
    m_state.brush = brush == StockBrush::White       ? QColor(Qt::white)
                    : brush == StockBrush::Black     ? QColor(Qt::black)
                                                     : QColor(0xC0, 0xC0, 0xC0);
}

void QPainterFrontCanvas::SelectSolidPen(uint32_t rgb) { SelectPen(rgb, 1); }

void QPainterFrontCanvas::SelectPen(uint32_t rgb, int32_t width)
{
    m_state.hasPen = true;
    m_state.pen = FromColorRef(rgb);
    m_state.penWidth = std::max(1, width);
}

void QPainterFrontCanvas::SetNotXorMode(bool on)
{
    // The result is not (source xor destination): the same shape drawn twice brings the old pixels
    // back, and white leaves them as they are.
    m_painter.setCompositionMode(on ? QPainter::RasterOp_NotSourceXorDestination : QPainter::CompositionMode_SourceOver);
}

QPen QPainterFrontCanvas::devicePen() const
{
    const QTransform& t = m_painter.worldTransform();
    // A pen has one width for both directions, so the mean of the two scales counts: width 5 under
    // scales 0.5 and 0.7 gives 3 pixels. Thin results are raised to 1.
    const double scale = (std::abs(t.m11()) + std::abs(t.m22())) / 2;
    const int32_t width = std::max(1, int32_t(std::lround(m_state.penWidth * scale)));
    return QPen(m_state.pen, width == 1 ? 0 : width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QPen QPainterFrontCanvas::logicalPen() const
{
    return QPen(m_state.pen, m_state.mapped || m_state.penWidth > 1 ? m_state.penWidth : 0);
}

void QPainterFrontCanvas::Line(Point from, Point to)
{
    Polyline({from, to});
}

void QPainterFrontCanvas::Polyline(const std::vector<Point>& points)
{
    if (!m_state.hasPen || points.size() < 2)
        return;
    // Transformation and pen are taken before resetTransform; after it devicePen would see a scale
    // of 1 and mapped widths would be lost.
    const QTransform t = m_painter.worldTransform();
    const QPen pen = devicePen();
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.resetTransform();
    m_painter.setPen(pen);
    QPoint a = t.map(QPoint(points[0].x, points[0].y));
    for (size_t i = 1; i < points.size(); ++i) {
        const QPoint b = t.map(QPoint(points[i].x, points[i].y));
        deviceLine(a, b, pen);
        a = b;
    }
    m_painter.restore();
}

void QPainterFrontCanvas::deviceLine(const QPoint& a, const QPoint& b, const QPen& pen)
{
    const int32_t dx = b.x() - a.x();
    const int32_t dy = b.y() - a.y();
    if (dx == 0 && dy == 0)
        return;
    // The last device pixel stays undrawn, so that joined lines meet without overlap.
    QPoint end;
    // The end steps back by one along the longer axis, and the other coordinate follows in
    // proportion. From (0, 0) to (10, 4), x becomes 9 and y round(3.6) = 4, so the line ends at
    // (9, 4). The longer axis is never 0 here, which keeps the division valid.
    if (std::abs(dx) >= std::abs(dy)) {
        const int32_t x = b.x() - (dx > 0 ? 1 : -1);
        end = QPoint(x, a.y() + int32_t(std::lround(double(x - a.x()) * dy / dx)));
    } else {
        const int32_t y = b.y() - (dy > 0 ? 1 : -1);
        end = QPoint(a.x() + int32_t(std::lround(double(y - a.y()) * dx / dy)), y);
    }
    // A wide line one pixel long has shrunk to no length; as a point, the square cap still paints
    // the pen's full width.
    if (pen.width() > 1 && a == end)
        m_painter.drawPoint(a);
    else
        m_painter.drawLine(a, end);
}

void QPainterFrontCanvas::Polygon(const std::vector<Point>& points)
{
    QPolygon polygon;
    for (const Point& point : points)
        polygon << QPoint(point.x, point.y);
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // The points stay logical and the painter maps them, hence the logical pen and not the device
    // pen.
    m_painter.setPen(m_state.hasPen ? logicalPen() : QPen(Qt::NoPen));
    m_painter.setBrush(m_state.hasBrush ? QBrush(m_state.brush) : QBrush(Qt::NoBrush));
    m_painter.drawPolygon(polygon);
    m_painter.restore();
}

void QPainterFrontCanvas::SelectSolidBrush(uint32_t rgb)
{
    m_state.hasBrush = true;
    m_state.brush = FromColorRef(rgb);
}

void QPainterFrontCanvas::Rectangle(const DeviceRect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    if (!m_state.hasPen) {
        // Without a pen the last column and row stay free, as in Windows: from 0 to 10 only 9
        // units are filled, while an outlined rectangle covers 10.
        if (m_state.hasBrush)
            m_painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1),
                               m_state.brush);
        return;
    }
    const QRect area = exclusiveRect(rect);
    // An inverting mode must touch every pixel once: the inside in the brush, the outline
    // in the pen.
    const bool inverting = m_painter.compositionMode() != QPainter::CompositionMode_SourceOver;
    if (m_state.hasBrush)
        m_painter.fillRect(inverting ? area.adjusted(1, 1, -1, -1) : area, m_state.brush);
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(logicalPen());
    m_painter.setBrush(Qt::NoBrush);
    // The outline of drawRect reaches one unit beyond the rectangle's size, so the size is reduced
    // by one to end at right - 1 and bottom - 1.
    m_painter.drawRect(area.adjusted(0, 0, -1, -1));
    m_painter.restore();
}

void QPainterFrontCanvas::SelectFont(const LogFont& font)
{
    m_state.font = FontFromLogFont(font);
    // QFont knows no escapement; the angle is kept beside it until TextOut turns the painter.
    m_state.escapement = font.escapement;
}

FrontCanvas::Metrics QPainterFrontCanvas::GetMetrics() const
{
    const QFontMetrics metrics(m_state.font, m_painter.device());
    const int32_t cell = metrics.ascent() + metrics.descent();
    // pixelSize() is -1 for a font sized in points, and the cell height then stands in. With
    // ascent 12, descent 4 and pixel size 13 the cell is 16 and the second value 3.
    const int32_t em = m_state.font.pixelSize() > 0 ? m_state.font.pixelSize() : cell;
    return {cell, std::max(0, cell - em), std::max(0, metrics.leading()), metrics.averageCharWidth()};
}

int32_t QPainterFrontCanvas::GetTextExtent(std::string_view text) const
{
    return QFontMetrics(m_state.font, m_painter.device()).horizontalAdvance(FromAnsi(text));
}

void QPainterFrontCanvas::SetTextColor(uint32_t rgb) { m_state.text = FromColorRef(rgb); }

void QPainterFrontCanvas::SetBackgroundColor(uint32_t rgb)
{
    // Once set, the background stays on until Restore brings back a state saved without one.
    m_state.hasBackground = true;
    m_state.background = FromColorRef(rgb);
}

void QPainterFrontCanvas::TextOut(int32_t x, int32_t y, Align align, const DeviceRect& clip, std::string_view text)
{
    const QString line = FromAnsi(text);
    const QFontMetrics metrics(m_state.font, m_painter.device());
    const int32_t width = metrics.horizontalAdvance(line);
    // The shift runs along the text, also when it is turned, because it is applied after the
    // rotation. A width of 41 gives -41 for Right and -20 for Center.
    const int32_t dx = align == Align::Right ? -width : align == Align::Center ? -width / 2 : 0;
    m_painter.save();
    // Set before the painter is moved and turned, since the clip rectangle is given in the
    // unturned coordinates.
    m_painter.setClipRect(exclusiveRect(clip), Qt::IntersectClip);
    m_painter.setFont(m_state.font);
    m_painter.setPen(m_state.text);
    m_painter.translate(x, y);
    // Escapement in tenths of a degree counter-clockwise; Qt turns clockwise.
    m_painter.rotate(-m_state.escapement / 10.0);
    if (m_state.hasBackground)
        m_painter.fillRect(QRect(dx, 0, width, metrics.ascent() + metrics.descent()), m_state.background);
    // drawText expects the baseline; the ascent puts the top of the text cell at y.
    m_painter.drawText(dx, metrics.ascent(), line);
    m_painter.restore();
}

void QPainterFrontCanvas::PaintDib(const DeviceRect& destination, const DibBytes& dib, const DeviceRect& source)
{
    DibPaint(m_painter, QRect(QPoint(destination.left, destination.top), QPoint(destination.right, destination.bottom)),
             &dib, QRect(QPoint(source.left, source.top), QPoint(source.right, source.bottom)));
}

void InstallFrontPrintCanvas()
{
    SetPrintCanvasProvider([](PrintLayout& page) -> std::unique_ptr<FrontCanvas> {
        // Only a CPrintContext has a painter to offer; other pages get no canvas. The canvas
        // refers to that painter and must not outlive it.
        auto* context = dynamic_cast<CPrintContext*>(&page);
        if (!context)
            return nullptr;
        return std::make_unique<QPainterFrontCanvas>(context->GetPainter());
    });
}

} // namespace td
