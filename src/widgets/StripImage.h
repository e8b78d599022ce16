#pragma once
// One image of a strip of equal images side by side (button and status images).

#include <QPixmap>

namespace td {

// Image index of a strip of images imageWidth pixels wide; a null pixmap past its end.
QPixmap StripImage(const QPixmap& strip, int index, int imageWidth = 16);

} // namespace td
