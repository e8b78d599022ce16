/*
 * Answers how large the colour set's characters are and hands those sizes to the shared box
 * arithmetic. One table gives each font kind its cell and gap. The cell getter adds the text
 * style's spacing to the height, and the box functions take their metrics through both getters, so
 * boxes grow with that spacing too.
 */
#include "render/RasterQ700.h"
#include "render/TextBoxes.h"

#include <array>

namespace td::RasterQ700 {

namespace {

constexpr std::array<FontKindMetrics, 7> kKinds = {{
    {5, 5, 0, 0},
    {6, 8, 1, 1},
    {8, 8, 1, 1},
    {8, 16, 1, 2},
    {16, 8, 2, 1},
    {16, 16, 2, 2},
    {32, 32, 4, 2},
}};
constexpr uint32_t kBigKind = 6;

TextBoxFont boxFont(uint8_t kind)
{
    TextBoxFont metrics {.value = kind, .bigKind = kBigKind};
    GetFontCell(kind, metrics.cellWidth, metrics.cellHeight);
    GetFontGap(kind, metrics.gapX, metrics.gapY);
    return metrics;
}

} // namespace

void GetFontCell(uint32_t kind, int32_t& width, int32_t& height)
{
    const FontKindMetrics* metrics = FindFontKind(kKinds, kind);
    // A kind without a table entry gets a 1 by 1 cell and, in GetFontGap, no gap, so both outputs
    // are set for any kind.
    width = metrics ? metrics->width : 1;
    height = metrics ? metrics->height : 1;
    int32_t above = 0;
    int32_t below = 0;
    GetTextStyleSpacing(above, below);
    height += above + below;
}

void GetFontGap(uint32_t kind, int32_t& gapX, int32_t& gapY)
{
    const FontKindMetrics* metrics = FindFontKind(kKinds, kind);
    gapX = metrics ? metrics->gapX : 0;
    gapY = metrics ? metrics->gapY : 0;
}

void GetTextBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t kind, int32_t length, int32_t rows,
                bool inset)
{
    ComputeTextBox(x1, y1, x2, y2, boxFont(kind), length, rows, inset);
}

void GetFieldBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t kind, int32_t length, int32_t rows,
                 bool framed)
{
    ComputeFieldBox(x1, y1, x2, y2, boxFont(kind), length, rows, framed, false);
}

} // namespace td::RasterQ700
