#pragma once
// The button and status images that the resource library holds: strips of equal images
// by bitmap or tool bar resource number. The images are drawn by the program itself: a
// bar's image n is the picture of the command of its n-th button.

#include "widgets/StripImage.h"

#include <QPixmap>

#include <cstdint>
#include <vector>

namespace td {

// Width and height of one button image of a strip.
constexpr int kButtonImageWidth = 16;
constexpr int kButtonImageHeight = 15;

// The strip of a bitmap resource, its images showing the commands of the bar's buttons in
// order (an image past them is empty); a null pixmap for a number the library lacks.
QPixmap LoadResourceBitmap(uint32_t id, const std::vector<uint32_t>& commands = {});

} // namespace td
