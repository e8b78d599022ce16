/*
 * Shrinks a trend's box to the area its curves may use and picks the label font with it. The entry
 * points differ in the cell size function and the rule for the rows below that they hand to
 * layout(), which measures a font, lets layoutOnce compute the area and tries the next smaller
 * font while the value labels lack height. Area and font belong together: the margins are only
 * right for the font returned with them.
 */
#include "render/TrendLayouts.h"

#include "render/FontForSize.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/ScaleLabelLength.h"

#include <algorithm>

namespace td {

namespace {

using CellOf = void (*)(uint32_t kind, int32_t& width, int32_t& height);

// Rows below the curve area: the label rows and their spacing for a cell height.
using RowsBelow = int32_t (*)(int32_t cellHeight);

constexpr int32_t kScaleGap = 5;
constexpr int32_t kFrameInset = 5;
constexpr int32_t kButtonRows = 31;

LayoutBox layoutOnce(const TrendLayoutInput& input, int32_t labelLength, int32_t cw, int32_t ch, RowsBelow rows)
{
    const LayoutBox& box = input.box;
    // Half a time label may stick out past each end of the axis: with cells 8 wide, 32 for eight
    // characters or 20 for five.
    const int32_t half = (input.shortTime ? 5 * cw : 8 * cw) / 2;
    LayoutBox area {box.x1 + half, box.y1 + 3, box.x2 - half, box.y2 - rows(ch)};
    // Scale labels and half a time label share the margin, so the wider one decides: five
    // characters of 8 plus the gap need 45, more than 32.
    if (input.sides == 1 || input.sides == 3)
        area.x1 = std::max(area.x1, box.x1 + cw * labelLength + kScaleGap);
    if (input.sides == 2 || input.sides == 3)
        area.x2 = std::min(area.x2, box.x2 - cw * labelLength - kScaleGap);
    if (input.frame) {
        area.x1 += kFrameInset;
        area.y1 += kFrameInset;
        area.x2 -= kFrameInset;
        area.y2 -= kFrameInset;
    }
    if (input.reserve)
        area.y2 -= kButtonRows;
    return area;
}

// Font 0 ends the search even if labels still overlap, which also keeps the unsigned font from
// wrapping. A range of 0 to 100 in steps of 10 over 120 rows leaves 12 rows a label, so a cell 16
// high is refused and one 8 high accepted.
void layout(const TrendLayoutInput& input, CellOf cell, RowsBelow rows, LayoutBox& area, uint32_t& font)
{
    const int32_t labelLength = MaxScaleLabelLength(input.min, input.max, input.labelStep);
    const float labels = input.labelStep != 0 ? (input.max - input.min) / input.labelStep : 0;
    font = FontForSize(input.box.y2 - input.box.y1);
    for (;;) {
        int32_t cw = 0;
        int32_t ch = 0;
        cell(font, cw, ch);
        area = layoutOnce(input, labelLength, cw, ch, rows);
        // A smaller font while the value labels would overlap.
        if (input.labelStep == 0 || font == 0 || static_cast<float>(area.y2 - area.y1) / labels >= static_cast<float>(ch))
            return;
        --font;
    }
}

int32_t oneRow(int32_t ch)
{
    return ch + 7;
}

int32_t twoRows(int32_t ch)
{
    return 2 * ch + 9;
}

} // namespace

void LayoutTrendCurveArea(const TrendLayoutInput& input, LayoutBox& area, uint32_t& font)
{
    layout(input, &RasterQ700::GetFontCell, &oneRow, area, font);
}

void RasterQ300::TrendLayout(const TrendLayoutInput& input, LayoutBox& area, uint32_t& font)
{
    TrendLayoutInput monochrome = input;
    monochrome.reserve = false;
    layout(monochrome, &RasterQ300::GetFontCell, &oneRow, area, font);
}

void RasterQ700::TrendLayout(const TrendLayoutInput& input, LayoutBox& area, uint32_t& font)
{
    layout(input, &RasterQ700::GetFontCell, &twoRows, area, font);
}

} // namespace td
