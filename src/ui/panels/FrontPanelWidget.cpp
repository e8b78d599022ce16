/*
 * Draws a front through a TerminalPainter and hands mouse positions back to it. Painting stays in
 * widget pixels and passes the zoom along, while mouse points first go through ToDisplay. The last
 * hover is remembered, so tips change only with the element under the mouse.
 */
#include "ui/panels/FrontPanelWidget.h"

#include "render/front/TerminalPainter.h"
#include "ui/panels/DialogFrontEditActions.h"
#include "ui/panels/QPainterFrontCanvas.h"
#include "ui/shell/TextCodec.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace td {

FrontPanelWidget::FrontPanelWidget(TerminalPainter& painter, FrontEditActions& actions, DBlock* block,
                                   QWidget* parent)
    : QWidget(parent), m_painter(painter), m_actions(actions), m_block(block)
{
    // Without tracking Qt reports moves only while a button is held, and hovering would show
    // nothing.
    setMouseTracking(true);
}

// m_ownActions is declared before m_actions and so is built first; the reference needs that order.
FrontPanelWidget::FrontPanelWidget(TerminalPainter& painter, DBlock* block, QWidget* parent)
    : QWidget(parent), m_painter(painter), m_ownActions(std::make_unique<DialogFrontEditActions>(this)),
      m_actions(*m_ownActions), m_block(block)
{
    setMouseTracking(true);
}

FrontPanelWidget::~FrontPanelWidget() = default;

void FrontPanelWidget::SetZoom(int32_t zoom)
{
    // The lower limit also keeps ToDisplay from dividing by zero.
    m_zoom = std::max(1, zoom);
    updateGeometry();
    update();
}

QPoint FrontPanelWidget::ToDisplay(const QPoint& point) const
{
    // At zoom 2 with a left border of 10, x 50 gives 50 / 2 - 10 = 15. Points on the border come
    // out negative.
    return {static_cast<int32_t>(point.x() / m_zoom - m_painter.GetBorderLeft()),
            static_cast<int32_t>(point.y() / m_zoom - m_painter.GetBorderTop())};
}

QSize FrontPanelWidget::sizeHint() const
{
    int32_t width = 0;
    int32_t height = 0;
    if (!m_painter.GetFrontSize(width, height))
        return QWidget::sizeHint();
    return {width * m_zoom, height * m_zoom};
}

void FrontPanelWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QPainterFrontCanvas canvas(painter);
    const QRect area = event->rect();
    // QRect's right and bottom name the last pixel inside, so adding 1 gives exclusive edges.
    m_painter.DrawFront(canvas, {area.left(), area.top(), area.right() + 1, area.bottom() + 1}, 0, 0, m_zoom);
}

void FrontPanelWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = ToDisplay(event->position().toPoint());
    if (m_painter.EditAtPoint(m_actions, m_block, at.x(), at.y())) {
        update();
        emit frontEdited();
    }
}

void FrontPanelWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = ToDisplay(event->position().toPoint());
    std::string text;
    uintptr_t identity = 0;
    const bool found = m_painter.DescribeAtPoint(m_block, at.x(), at.y(), text, identity);
    // Moves within the same element end here, so neither the signal nor the tool tip is repeated.
    if (found == m_tipShown && identity == m_tipIdentity)
        return;
    m_tipShown = found;
    m_tipIdentity = identity;
    const QString tip = found ? FromAnsi(text) : QString();
    emit tipChanged(tip, event->globalPosition().toPoint());
    if (!m_ownToolTips)
        return;
    if (found)
        QToolTip::showText(event->globalPosition().toPoint(), tip, this);
    else
        QToolTip::hideText();
}

} // namespace td
