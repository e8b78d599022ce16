#pragma once
// The embossed look of a disabled image, shared by the tool bar, the combo and its popup:
// every image pixel that is neither transparent nor white becomes a highlight-coloured pixel
// one pixel down and right, under a shadow-coloured pixel in place.

#include <QImage>
#include <QPoint>

class QPainter;
class QWidget;

namespace td::catalogue {

// The colours are those of the widget's palette.
void DrawDisabledImage(QPainter& painter, const QImage& image, QPoint at, const QWidget* colours);

} // namespace td::catalogue
