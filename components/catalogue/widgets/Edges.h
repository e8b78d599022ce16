#pragma once
// The 3-D frames the kit draws buttons and cells with, in the widget's system colours.

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace td::catalogue {

// A one-pixel frame: top and left in one colour, bottom and right in the other.
void Draw3dRect(QPainter& painter, const QRect& rect, QColor topLeft, QColor bottomRight);

enum class Edge {
    SunkenOuter, // one pixel: shadow top-left, highlight bottom-right
    RaisedInner, // one pixel: highlight top-left, shadow bottom-right
    Raised,      // two pixels: midlight and dark outside, highlight and shadow inside
    Sunken,      // two pixels: the raised edge turned over
    EtchedTop,   // a shadow line over a highlight line along the top
};

void DrawEdge(QPainter& painter, const QRect& rect, Edge edge, const QWidget* colours);

} // namespace td::catalogue
