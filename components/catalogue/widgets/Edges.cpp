/*
 * Draws one- and two-pixel 3-D frames out of filled strips. DrawEdge takes its colours from the
 * widget's palette, except for a fixed black, and composes each style from Draw3dRect calls or,
 * for the etched line, from two plain fills.
 */
#include "Edges.h"

#include "SysColour.h"

#include <QPainter>

namespace td::catalogue {

void Draw3dRect(QPainter& painter, const QRect& rect, QColor topLeft, QColor bottomRight)
{
    // An empty or inverted rectangle draws nothing, so DrawEdge can inset a tiny one without a
    // check of its own.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
    // The right and bottom strips run full length and own the two shared corners: in a 10 by 10
    // frame the top and left strips are 9 pixels long, these two 10.
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
}

void DrawEdge(QPainter& painter, const QRect& rect, Edge edge, const QWidget* colours)
{
    const QColor highlight = SysColour(colours, COLOR_BTNHIGHLIGHT);
    const QColor shadow = SysColour(colours, COLOR_BTNSHADOW);
    const QColor midlight = SysColour(colours, COLOR_3DLIGHT);
    const QColor dark = Qt::black;
    switch (edge) {
    case Edge::SunkenOuter:
        Draw3dRect(painter, rect, shadow, highlight);
        break;
    case Edge::RaisedInner:
        Draw3dRect(painter, rect, highlight, shadow);
        break;
    case Edge::Raised:
        Draw3dRect(painter, rect, midlight, dark);
        Draw3dRect(painter, rect.adjusted(1, 1, -1, -1), highlight, shadow);
        break;
    case Edge::Sunken:
        Draw3dRect(painter, rect, shadow, highlight);
        Draw3dRect(painter, rect.adjusted(1, 1, -1, -1), dark, midlight);
        break;
    case Edge::EtchedTop:
        painter.fillRect(rect.left(), rect.top(), rect.width(), 1, shadow);
        painter.fillRect(rect.left(), rect.top() + 1, rect.width(), 1, highlight);
        break;
    }
}

} // namespace td::catalogue
