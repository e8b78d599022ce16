/*
 * Converts between logical drawing units and device pixels for a scrolling view. The total size,
 * the zoom and the screen's pixels per centimetre give the device size, which updateBars compares
 * with the free area to set the bars and their ranges. Painting goes through OnPrepareDC, which
 * shifts and scales the painter. SetTotalSize leaves the device size as it was, so
 * UpdateDeviceSize or SetZoom has to follow it before bars and contents agree.
 */
#include "ui/controls/CAnisotropicScrollView.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cstdlib>

namespace td {

CAnisotropicScrollView::CAnisotropicScrollView(QWidget* parent) : QAbstractScrollArea(parent)
{
    m_pixelsPerCm = screenPixelsPerCm();
}

CAnisotropicScrollView::~CAnisotropicScrollView() = default;

QSize CAnisotropicScrollView::screenPixelsPerCm()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSizeF millimetres = screen->physicalSize();
    const QSize pixels = screen->geometry().size();
    // The fraction is dropped from the millimetres and from the result: 1920 pixels over 527.4 mm
    // give 19200 / 527 = 36.
    auto perCm = [](int pixels, double mm) { return mm > 0 ? int(pixels * 10 / int(mm)) : 0; };
    return {perCm(pixels.width(), millimetres.width()), perCm(pixels.height(), millimetres.height())};
}

void CAnisotropicScrollView::SetTotalSize(int width, int height)
{
    m_total = QSize(width, std::abs(height));
    // QSize division rounds to the nearest integer, so a small drawing can get a zero page or
    // line; the bars still step by at least 1.
    m_page = m_total / 10;
    m_line = m_total / 100;
    horizontalScrollBar()->setSingleStep(std::max(m_line.width(), 1));
    verticalScrollBar()->setSingleStep(std::max(m_line.height(), 1));
    horizontalScrollBar()->setPageStep(std::max(m_page.width(), 1));
    verticalScrollBar()->setPageStep(std::max(m_page.height(), 1));
}

int CAnisotropicScrollView::toDevice(int logical, int pixelsPerCm) const
{
    if (m_logicalPerCm <= 0)
        return 0;
    // The products are formed in 64 bits, as they can exceed an int. The unzoomed pixels are cut
    // to an integer before the zoom: 100 units at 38 pixels and 36 units per centimetre give 105,
    // and 150 percent makes that 15750 / 100 = 157.
    return int(int64_t(m_zoom) * (int64_t(logical) * pixelsPerCm / m_logicalPerCm) / 100);
}

void CAnisotropicScrollView::UpdateDeviceSize()
{
    m_pixelsPerCm = screenPixelsPerCm();
    m_device = QSize(toDevice(m_total.width(), m_pixelsPerCm.width()), toDevice(m_total.height(), m_pixelsPerCm.height()));
    updateBars();
    viewport()->update();
}

void CAnisotropicScrollView::SetZoom(int percent, bool redraw)
{
    m_zoom = percent;
    UpdateDeviceSize();
    if (redraw)
        viewport()->repaint();
}

QPoint CAnisotropicScrollView::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CAnisotropicScrollView::ScrollToPosition(int x, int y, bool horizontal, bool vertical)
{
    // The scroll bars limit the values to their ranges and scroll the contents.
    if (horizontal)
        horizontalScrollBar()->setValue(x);
    if (vertical)
        verticalScrollBar()->setValue(y);
    viewport()->repaint();
}

void CAnisotropicScrollView::setMapping(QPainter& painter, QSize pixelsPerCm) const
{
    if (m_logicalPerCm <= 0)
        return;
    const int64_t sx = int64_t(pixelsPerCm.width()) * m_zoom / 100;
    const int64_t sy = int64_t(pixelsPerCm.height()) * m_zoom / 100;
    if (sx == 0 || sy == 0)
        return;
    painter.scale(double(sx) / m_logicalPerCm, double(sy) / m_logicalPerCm);
}

void CAnisotropicScrollView::OnPrepareDC(QPainter& painter, bool printing) const
{
    if (printing) {
        const QPaintDevice* device = painter.device();
        const int widthMm = device->widthMM();
        const int heightMm = device->heightMM();
        setMapping(painter, QSize(widthMm > 0 ? device->width() * 10 / widthMm : 0,
                                  heightMm > 0 ? device->height() * 10 / heightMm : 0));
        return;
    }
    const QPoint position = GetScrollPosition();
    // The shift comes before the scale and so counts in device pixels. It rounds through toDevice
    // as scrollContentsBy does, which keeps newly painted parts in line with scrolled ones.
    painter.translate(-toDevice(position.x(), m_pixelsPerCm.width()), -toDevice(position.y(), m_pixelsPerCm.height()));
    setMapping(painter, m_pixelsPerCm);
}

void CAnisotropicScrollView::PrepareMappingDC(QPainter& painter) const
{
    setMapping(painter, m_pixelsPerCm);
}

void CAnisotropicScrollView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateBars();
}

void CAnisotropicScrollView::scrollContentsBy(int dx, int dy)
{
    // Whole device positions before and after, so that rounding never adds up.
    const QPoint now = GetScrollPosition();
    // The bars already hold the new values, and dx and dy are old minus new in logical units, so
    // the sum is the old position. Scrolling from 0 to 10 has dx = -10 and moves the pixels left
    // by toDevice(10).
    viewport()->scroll(toDevice(now.x() + dx, m_pixelsPerCm.width()) - toDevice(now.x(), m_pixelsPerCm.width()),
                       toDevice(now.y() + dy, m_pixelsPerCm.height()) - toDevice(now.y(), m_pixelsPerCm.height()));
}

void CAnisotropicScrollView::updateBars()
{
    // Setting ranges and policies below can resize the viewport and lead back here through
    // resizeEvent; the flag stops that recursion.
    if (m_updatingBars)
        return;
    m_updatingBars = true;
    // The client area without any bar (maximumViewportSize counts bars switched on).
    const QSize full = contentsRect().marginsRemoved(viewportMargins()).size();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    bool needH = false;
    bool needV = false;
    QSize client = full;
    // A bar takes room from the other axis: repeat until neither changes.
    for (bool changed = true; changed;) {
        // A bar scrolled away from 0 stays even if the drawing fits. With 200 x 100 free, an
        // extent of 16 and a drawing of 190 x 120, the first pass adds the vertical bar, the
        // second the horizontal one because 184 < 190, and the third changes nothing.
        const bool h = client.width() < m_device.width() || horizontal->value() != 0;
        const bool v = client.height() < m_device.height() || vertical->value() != 0;
        changed = h != needH || v != needV;
        needH = h;
        needV = v;
        client = QSize(full.width() - (needV ? extent : 0), full.height() - (needH ? extent : 0));
    }
    // The range in logical units: the device overhang converted back at the zoom.
    auto range = [this](int device, int clientSize, int pixelsPerCm) {
        const double devicePerCm = double(m_zoom) * pixelsPerCm / 100;
        // 1055 device pixels in a client of 400, at 38 pixels and 36 units per centimetre and 100
        // percent, give 656 / 38 * 36, a maximum of 621.
        return devicePerCm > 0 ? int((device - clientSize + 1) / devicePerCm * m_logicalPerCm) : 0;
    };
    horizontal->setRange(0, needH ? range(m_device.width(), client.width(), m_pixelsPerCm.width()) : horizontal->value());
    vertical->setRange(0, needV ? range(m_device.height(), client.height(), m_pixelsPerCm.height()) : vertical->value());
    setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_updatingBars = false;
}

} // namespace td
