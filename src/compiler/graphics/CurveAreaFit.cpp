/*
 * Places a chart's rectangle on the display and enlarges it for its curve area. The caller
 * supplies the layout as a function, and both growing functions ask it again after each change,
 * because the area depends on the rectangle. They work on a copy and return it, whereas
 * KeepOnDisplay changes the caller's rectangle.
 */
#include "compiler/graphics/CurveAreaFit.h"

#include "compiler/graphics/ScaleRecord.h"

#include <algorithm>

namespace td {

void KeepOnDisplay(Terminal& terminal, GrRect& rect)
{
    const int32_t width = DisplayWidthOf(terminal);
    const int32_t height = DisplayHeightOf(terminal);
    GrPoint& tl = rect.TopLeft();
    GrPoint& br = rect.BottomRight();
    const auto shift = [](int32_t& low, int32_t& high, int32_t by) {
        low += by;
        high += by;
    };
    // On a display 320 wide, edges 300 and 339 move by -20 to 280 and 319.
    if (br.x >= width)
        shift(tl.x, br.x, width - 1 - br.x);
    if (br.y >= height)
        shift(tl.y, br.y, height - 1 - br.y);
    // Left and top come last and so win: a rectangle wider than the display ends with its left
    // edge at 0 and overhangs on the right.
    if (tl.x < 0)
        shift(tl.x, br.x, -tl.x);
    if (tl.y < 0)
        shift(tl.y, br.y, -tl.y);
}

GrRect GrowPixelByPixel(Terminal& terminal, GrRect rect, const CurveAreaOf& areaOf)
{
    const int32_t width = DisplayWidthOf(terminal);
    const int32_t height = DisplayHeightOf(terminal);
    GrPoint& tl = rect.TopLeft();
    GrPoint& br = rect.BottomRight();
    for (;;) {
        const GrRect area = areaOf(rect);
        const bool fills = tl.x <= 0 && tl.y <= 0 && br.x >= width - 1 && br.y >= height - 1;
        // Equal edges count as empty here, so the area must be at least one pixel apart in both
        // directions.
        if (fills || (area.Top() < area.Bottom() && area.Left() < area.Right()))
            return rect;
        if (area.Top() >= area.Bottom()) {
            if (br.y < height - 1)
                ++br.y;
            else if (tl.y > 0)
                --tl.y;
        }
        if (area.Left() >= area.Right()) {
            if (br.x < width - 1)
                ++br.x;
            else if (tl.x > 0)
                --tl.x;
        }
    }
}

GrRect GrowByMissingSize(Terminal& terminal, GrRect rect, const CurveAreaOf& areaOf)
{
    const int32_t width = DisplayWidthOf(terminal);
    const int32_t height = DisplayHeightOf(terminal);
    GrPoint& br = rect.BottomRight();
    for (bool grew = true; grew;) {
        grew = false;
        const GrRect area = areaOf(rect);
        if (area.Bottom() < area.Top() && br.y < height - 1) {
            // An area with top 60 and bottom 45 lacks 15, so a bottom edge of 100 becomes 115,
            // capped at the last display row.
            br.y = std::min(br.y + area.Top() - area.Bottom(), height - 1);
            grew = true;
        }
        if (area.Right() < area.Left() && br.x < width - 1) {
            br.x = std::min(br.x + area.Left() - area.Right(), width - 1);
            grew = true;
        }
    }
    return rect;
}

} // namespace td
