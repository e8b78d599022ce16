#pragma once
// Fitting the rectangle of a chart (trend, diagram) on the display so that its curve area
// is not empty: the rectangle is shifted back onto the display, then grown until the
// area the model lays out inside it has room, stopping at the display's edges.

#include "core/GrRect.h"

#include <functional>

namespace td {

class Terminal;

using CurveAreaOf = std::function<GrRect(const GrRect& rect)>;

// Shifts the rectangle back onto the display where it stands off its right, bottom, left
// or top edge.
void KeepOnDisplay(Terminal& terminal, GrRect& rect);
// Grows the rectangle one pixel at a time, down (up at the display's bottom) while the
// area has no height and right (left at the display's right edge) while it has no width,
// until the area is not empty or the rectangle fills the display.
GrRect GrowPixelByPixel(Terminal& terminal, GrRect rect, const CurveAreaOf& areaOf);
// Grows the bottom edge by the height the area lacks and the right edge by the width it
// lacks, until it lacks none or those edges reach the display's.
GrRect GrowByMissingSize(Terminal& terminal, GrRect rect, const CurveAreaOf& areaOf);

} // namespace td
