// The paint control's scrolling and painting.
#include "CPntCtrl.h"

#include "SysColour.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <cstring>

namespace td::catalogue {

namespace {

// Set while the scroll bars are reset: changing a bar resizes the viewport, which must not
// reset them again.
bool g_resettingScrollBars = false;

// Shows a bar with the range 0 to range over a page, or hides it for a range of 0. The
// bar's last position is range − page + 1, so that the page ends at the range.
void applyRange(QAbstractScrollArea& area, QScrollBar& bar, Qt::Orientation orientation, int range, int page)
{
    const Qt::ScrollBarPolicy policy = range > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (orientation == Qt::Horizontal)
        area.setHorizontalScrollBarPolicy(policy);
    else
        area.setVerticalScrollBarPolicy(policy);
    bar.setPageStep(std::max(1, page));
    bar.setSingleStep(std::max(1, page / 10));
    bar.setRange(0, range > 0 ? std::max(0, range - page + 1) : 0);
}

} // namespace

void CPntCtrl::ResetScrollBars()
{
    if (g_resettingScrollBars)
        return;
    g_resettingScrollBars = true;
    QScrollBar& horizontal = *horizontalScrollBar();
    QScrollBar& vertical = *verticalScrollBar();
    const int barHeight = horizontal.sizeHint().height();
    const int barWidth = vertical.sizeHint().width();
    // The client area as if no bar were shown.
    QSize client = contentsRect().size();
    if (!image.IsValid()) {
        horzScrollRange = vertScrollRange = 0;
    } else {
        const QSize display = ImageDisplaySize();
        int horz = 0;
        int vert = 0;
        if (display.height() >= client.height()) {
            vert = display.height();
            client.rwidth() -= barWidth;
        }
        if (display.width() >= client.width()) {
            horz = display.width();
            if (vert == 0) {
                client.rheight() -= barHeight;
                if (display.height() >= client.height())
                    vert = display.height();
            }
        }
        horzScrollRange = horz;
        vertScrollRange = vert;
        // Each page is what the other bar leaves of the client area: with both bars shown the
        // last strip of the canvas would otherwise lie under the other bar for good.
        client = contentsRect().size() - QSize(vert > 0 ? barWidth : 0, horz > 0 ? barHeight : 0);
    }
    applyRange(*this, horizontal, Qt::Horizontal, horzScrollRange, client.width());
    applyRange(*this, vertical, Qt::Vertical, vertScrollRange, client.height());
    g_resettingScrollBars = false;
}

void CPntCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    ResetScrollBars();
}

void CPntCtrl::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // Centred before it was shown, the image was placed in a size the control never had.
    if (centreImage)
        CentreImage(true);
}

void CPntCtrl::scrollContentsBy(int, int)
{
    // The scroll requests invalidate what they moved themselves.
}

void CPntCtrl::onScroll(Qt::Orientation orientation, int action)
{
    QScrollBar& bar = orientation == Qt::Horizontal ? *horizontalScrollBar() : *verticalScrollBar();
    const bool horizontal = orientation == Qt::Horizontal;
    const int client = horizontal ? viewport()->width() : viewport()->height();
    const int range = horizontal ? horzScrollRange : vertScrollRange;
    const int p = bar.value();
    int next = p;
    bool whole = true;
    if (client > 0) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
        case QAbstractSlider::SliderSingleStepAdd: {
            const int step = client / 10;
            if (action == QAbstractSlider::SliderSingleStepSub ? p >= 1 : p < range)
                next = action == QAbstractSlider::SliderSingleStepSub ? std::max(0, p - step) : p + step;
            whole = false;
            break;
        }
        case QAbstractSlider::SliderPageStepSub:
            if (p >= 1)
                next = std::max(0, p - client);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            if (p < range)
                next = std::min(range, p + client);
            break;
        case QAbstractSlider::SliderMove:
            next = bar.sliderPosition();
            break;
        case QAbstractSlider::SliderToMinimum:
            if (p > 0)
                next = 0;
            break;
        case QAbstractSlider::SliderToMaximum:
            if (p < range)
                next = range;
            break;
        default:
            break;
        }
    }
    bar.setSliderPosition(next);
    const int moved = bar.sliderPosition() - p;
    if (moved == 0 && action != QAbstractSlider::SliderMove)
        return;
    bar.setValue(bar.sliderPosition());
    if (whole) {
        viewport()->update();
    } else if (horizontal) {
        // The content moves by what the bar moved; the uncovered strip is painted anew.
        viewport()->scroll(-moved, 0);
    } else {
        viewport()->scroll(0, -moved);
    }
}

void CPntCtrl::paintEvent(QPaintEvent* event)
{
    const QRect clip = event->rect();
    if (clip.isEmpty())
        return;
    const QColor workspace = SysColour(this, COLOR_APPWORKSPACE);
    QPainter screen(viewport());
    if (!image.IsValid()) {
        screen.fillRect(clip, workspace);
        return;
    }
    // Through a picture of the update rectangle, so that nothing flickers.
    QImage buffer(clip.size(), QImage::Format_RGB32);
    buffer.fill(workspace);
    {
        QPainter painter(&buffer);
        painter.translate(-clip.topLeft());
        OnDraw(painter);
        if (toolMode != ToolSelect && toolMode != ToolText)
            CPntRectTracker(imageDeviceRect(), 0).Draw(painter);
        if (showSelectionRect)
            CPntRectTracker(LPtoDP(IPtoLP(selectionRect)), CPntRectTracker::dottedLine | CPntRectTracker::resizeOutside)
                .Draw(painter);
        drawFeedback(painter);
    }
    screen.drawImage(clip.topLeft(), buffer);
}

void CPntCtrl::OnDraw(QPainter& painter)
{
    OnBeginPaint(painter);
    const QPoint topLeft = imageTopLeft();
    const QSize size(imageBottomRight().x() - topLeft.x() + 1, imageBottomRight().y() - topLeft.y() + 1);
    const bool clear = transparent && transparentColor != kNoColor;
    if (magnification == 1.0) {
        if (clear)
            image.DrawTransparent(painter, topLeft, transparentColor);
        else
            image.Draw(painter, topLeft);
    } else if (clear) {
        image.StretchTransparent(painter, topLeft, size, transparentColor);
    } else {
        image.Stretch(painter, topLeft, size);
    }
    OnEndPaint(painter);
}

void CPntCtrl::OnEndPaint(QPainter& painter)
{
    DrawGrid(painter);
}

void CPntCtrl::DrawGrid(QPainter& painter)
{
    const int percent = GetMagnification();
    if (!showGrid || percent < int(gridMinMagnification) || percent < 200 || percent % 100 != 0)
        return;
    // A checkerboard of face and shadow, laid from the client area's corner: a pixel whose
    // coordinates add up to an even number is shadow.
    QImage pattern(8, 8, QImage::Format_RGB32);
    const QColor face = SysColour(this, COLOR_BTNFACE);
    const QColor shadow = SysColour(this, COLOR_BTNSHADOW);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            pattern.setPixelColor(x, y, (x + y) % 2 == 0 ? shadow : face);
    }
    const QBrush brush(pattern);
    const QPoint p = imageTopLeft();
    const QPoint q = imageBottomRight();
    for (int i = 0; i <= image.GetWidth(); ++i)
        painter.fillRect(QRect(p.x() + int(i * magnification), p.y(), 1, q.y() - p.y()), brush);
    for (int j = 0; j <= image.GetHeight(); ++j)
        painter.fillRect(QRect(p.x(), p.y() + int(j * magnification), q.x() - p.x(), 1), brush);
}

void CPntCtrl::drawFeedback(QPainter& painter) const
{
    // Each outline a band of its thickness inside its rectangle, inverted.
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const Feedback& outline : feedback) {
        const QRect& r = outline.rect;
        const int top = std::min(outline.thickness, r.height());
        const int bottom = std::min(outline.thickness, r.height() - top);
        const int side = std::min(outline.thickness, r.width());
        const int otherSide = std::min(outline.thickness, r.width() - side);
        const int middle = r.height() - top - bottom;
        painter.fillRect(QRect(r.x(), r.y(), r.width(), top), Qt::white);
        painter.fillRect(QRect(r.x(), r.y() + r.height() - bottom, r.width(), bottom), Qt::white);
        painter.fillRect(QRect(r.x(), r.y() + top, side, middle), Qt::white);
        painter.fillRect(QRect(r.x() + r.width() - otherSide, r.y() + top, otherSide, middle), Qt::white);
    }
    painter.restore();
}

void CPntCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    OnRightMouseButton(event->globalPos());
}

void CPntCtrl::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason)
        viewport()->update();
}

} // namespace td::catalogue
