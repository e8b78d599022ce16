#pragma once
// The button and status images that the resource library holds: strips of equal images
// by bitmap or tool bar resource number. The images are drawn by the program itself.

#include "widgets/StripImage.h"

#include <QPixmap>

#include <cstdint>

namespace td {

// Width and height of one button image of a strip.
constexpr int kButtonImageWidth = 16;
constexpr int kButtonImageHeight = 15;

// The strip of a bitmap resource; a null pixmap for a number the library lacks.
QPixmap LoadResourceBitmap(uint32_t id);

} // namespace td
