/*
 * Finds the chart area of an X-Y diagram and its label font for both drawing sets. The two entry
 * points differ only in the cell function they hand to one shared search. That search lays the
 * area out for a font and retries with the next smaller one while labels overlap, so the area and
 * the font it leaves behind belong to the same pass.
 */
#include "render/DiagramLayouts.h"

#include "render/FontForSize.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/ScaleLabelLength.h"

namespace td {

namespace {

using CellOf = void (*)(uint32_t kind, int32_t& width, int32_t& height);

constexpr int32_t kLabelGap = 5;
constexpr int32_t kFrameInset = 5;

LayoutBox layoutOnce(const DiagramLayoutInput& input, int32_t yLength, int32_t xLength, int32_t cw, int32_t ch)
{
    const LayoutBox& box = input.box;
    LayoutBox area {box.x1 + (yLength + 1) * cw, box.y1 + ch / 2, box.x2 - cw * xLength / 2, box.y2 - ch - kLabelGap};
    if (input.frame) {
        area.x1 += kFrameInset;
        area.y1 += kFrameInset;
        area.x2 -= kFrameInset;
        area.y2 -= kFrameInset;
    }
    return area;
}

// Whether the labels of an axis of that extent overlap: the room of one label step is less
// than a label needs.
bool overlap(float step, float min, float max, int32_t extent, int32_t needed)
{
    // The division gives the number of label steps: 200 pixels over 0 to 100 by 25 leave 50 a
    // step, so a need of 51 overlaps and 50 does not. Testing the step first keeps an unlabelled
    // axis out of the division.
    return step != 0 && static_cast<float>(needed) > static_cast<float>(extent) / ((max - min) / step);
}

void layout(const DiagramLayoutInput& input, CellOf cell, LayoutBox& area, uint32_t& font)
{
    const int32_t yLength = MaxScaleLabelLength(input.yMin, input.yMax, input.yStep);
    const int32_t xLength = MaxScaleLabelLength(input.xMin, input.xMax, input.xStep);
    font = FontForSize(input.box.y2 - input.box.y1);
    for (;;) {
        int32_t cw = 0;
        int32_t ch = 0;
        cell(font, cw, ch);
        area = layoutOnce(input, yLength, xLength, cw, ch);
        // Font 0 ends the search even if labels still overlap, which also keeps the unsigned font
        // from wrapping below zero.
        if (font == 0 || !(overlap(input.xStep, input.xMin, input.xMax, area.x2 - area.x1, cw * xLength) ||
                           overlap(input.yStep, input.yMin, input.yMax, area.y2 - area.y1, ch)))
            return;
        --font;
    }
}

} // namespace

void RasterQ300::DiagramLayout(const DiagramLayoutInput& input, LayoutBox& area, uint32_t& font)
{
    layout(input, &RasterQ300::GetFontCell, area, font);
}

void RasterQ700::DiagramLayout(const DiagramLayoutInput& input, LayoutBox& area, uint32_t& font)
{
    layout(input, &RasterQ700::GetFontCell, area, font);
}

} // namespace td
