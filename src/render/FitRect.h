#pragma once
// Fitting a picture into a preview box: scaled down to the box keeping its proportions,
// never enlarged, and centred.

#include "core/GrRect.h"

#include <cstdint>

namespace td {

// The rectangle of a picture w x h in a box W x H, relative to the box's corner. An empty
// picture or box gives an empty rectangle.
GrRect FitRect(int32_t w, int32_t h, int32_t W, int32_t H);

} // namespace td
