/*
 * Paints a push button in layers: face, bevel, caption, then the focus frame. SetColors stores the
 * colours and the bevel and queues a repaint; paintEvent picks the enabled or disabled set and
 * hands a signed width to drawBevel, which takes the number of rings from its amount and raised or
 * sunken from its sign.
 */
#include "ui/controls/CColorButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

#include <cstdlib>

namespace td {

void CColorButton::SetColors(QColor face, QColor text, QColor disabledText, QColor disabledFace, int bevel)
{
    m_face = face;
    m_text = text;
    m_disabledText = disabledText;
    m_disabledFace = disabledFace;
    m_bevel = bevel;
    update();
}

void CColorButton::drawBevel(QPainter& painter, int width) const
{
    const int rings = std::abs(width);
    for (int ring = 0; ring < rings; ++ring) {
        // One ring: the shadow colour and white; more: greys that darken and lighten
        // towards the face.
        const int darkLevel = 255 / (ring + 2);
        // From the outermost ring inwards the dark greys are 127, 85, 63 and the light ones 255,
        // 223, 213.
        const int lightLevel = 63 / (ring + 1) + 192;
        const QColor dark = rings == 1 ? palette().color(QPalette::Dark) : QColor(darkLevel, darkLevel, darkLevel);
        const QColor light = rings == 1 ? QColor(Qt::white) : QColor(lightLevel, lightLevel, lightLevel);
        const QRect r = rect().adjusted(ring, ring, -ring, -ring);
        const bool raised = width > 0;
        painter.setPen(raised ? light : dark);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        // The right and bottom lines share corners with the lines already drawn, so those pixels
        // take the later colour.
        painter.setPen(raised ? dark : light);
        painter.drawLine(r.topRight(), r.bottomRight());
        // The innermost bottom line of a deep sunken bevel is nearly black.
        if (!raised && rings > 1 && ring == rings - 1)
            painter.setPen(QColor(1, 1, 1));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    }
}

void CColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool enabled = isEnabled();
    auto drawFace = [&](int bevel, const QColor& caption) {
        painter.fillRect(rect(), enabled ? m_face : m_disabledFace);
        drawBevel(painter, bevel);
        painter.setPen(caption);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
    };
    const bool pressed = hasFocus() && isDown();
    // A pressed button shows one sunken ring whatever its own bevel; being down without the focus
    // does not count as pressed.
    drawFace(pressed ? -1 : m_bevel, enabled ? m_text : m_disabledText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace td
