/*
 * Converts stored alignments to radio indexes and back, and a strip's millimetres to pixels.
 */
#include "ui/panels/TextStripRules.h"

namespace td {

namespace {
// Millimetres to inches as the strip sheets were measured: 1/25.1, not 1/25.4.
constexpr double kInchesPerMillimetre = 0.0398406374501992;
} // namespace

int32_t AdjustToRadioIndex(int32_t adjust)
{
    // The reverse of RadioIndexToAdjust for 1 to 3. An unknown value such as 0 shows index 0 and
    // would be stored back as 2.
    return adjust == 1 ? 2 : adjust == 3 ? 1 : 0;
}

int32_t RadioIndexToAdjust(int32_t index)
{
    return index == 1 ? 3 : index == 2 ? 1 : 2;
}

int32_t VertAdjustToRadioIndex(int32_t vertAdjust)
{
    return vertAdjust == 2 ? 1 : vertAdjust == 3 ? 2 : 0;
}

int32_t RadioIndexToVertAdjust(int32_t index)
{
    return index == 1 ? 2 : index == 2 ? 3 : 1;
}

bool GetTextStripEditSize(const FrontRect& textRect, int32_t dpiX, int32_t dpiY, int32_t& width, int32_t& height)
{
    if (textRect.left == 0 || textRect.right <= textRect.left || textRect.top == 0 || textRect.bottom <= textRect.top)
        return false;
    // A width of 50 mm at 96 dpi gives 50 * 96 / 25.1 = 191.2; the cast cuts it to 191.
    width = static_cast<int32_t>((textRect.right - textRect.left) * dpiX * kInchesPerMillimetre);
    height = static_cast<int32_t>((textRect.bottom - textRect.top) * dpiY * kInchesPerMillimetre);
    return true;
}

} // namespace td
