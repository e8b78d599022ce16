#pragma once
// The widest label a scale can draw, in characters: the scale layouts keep room for it
// before the labels are drawn.

#include <cstdint>

namespace td {

// The longest "%g" text among the maximum, the minimum, the step (one more for a negative
// minimum whose text is not longer than the step's), the maximum less one step and the
// minimum plus one step, all in single precision as the terminal computes them.
int32_t MaxScaleLabelLength(float min, float max, float step);

} // namespace td
