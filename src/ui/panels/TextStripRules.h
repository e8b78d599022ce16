#pragma once
// What the text strip dialog derives without any widget: the alignment radios of the
// stored alignments and back, and the edit's size from the strip's paper rectangle.

#include "render/front/FrontRect.h"

#include <cstdint>

namespace td {

// Adjust 1 Right, 2 Left, 3 Center as the radio indexes 2, 0, 1; any other value shows Left.
int32_t AdjustToRadioIndex(int32_t adjust);
// Index 1 stores Center (3), 2 Right (1), any other Left (2).
int32_t RadioIndexToAdjust(int32_t index);
// VertAdjust 1 Top, 2 Center, 3 Bottom as the indexes 0, 1, 2; any other value shows Top.
int32_t VertAdjustToRadioIndex(int32_t vertAdjust);
// Index 1 stores Center (2), 2 Bottom (3), any other Top (1).
int32_t RadioIndexToVertAdjust(int32_t index);

// The edit's pixel size for a strip's text rectangle in millimetres at the screen's
// logical resolution; false (outputs unchanged) for a rectangle that starts at 0 mm or
// is empty, where the edit keeps its own size.
bool GetTextStripEditSize(const FrontRect& textRect, int32_t dpiX, int32_t dpiY, int32_t& width, int32_t& height);

} // namespace td
