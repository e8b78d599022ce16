/*
 * Maps a font kind to its cell size and gap and derives text and field boxes from them. The box
 * routines collect these numbers through boxFont and pass them, with the caller's corners, to the
 * shared computations. The table's order has to match kKindGlyphs, since the glyph routines index
 * by the same kind.
 */
#include "render/RasterQ300.h"
#include "render/RasterQ300FontBits.h"
#include "render/TextBoxes.h"

#include <array>

namespace td::RasterQ300 {

namespace {

constexpr std::array<FontKindMetrics, 8> kKinds = {{
    {5, 5, 0, 0},
    {6, 8, 1, 1},
    {8, 8, 1, 1},
    {8, 16, 1, 2},
    {16, 8, 2, 1},
    {12, 16, 2, 2},
    {16, 16, 2, 2},
    {32, 32, 4, 2},
}};
constexpr uint32_t kBigKind = 7;

TextBoxFont boxFont(uint8_t font)
{
    // The whole byte goes in as the value, opaque and inverse bits included, while cell and gap
    // are looked up by the kind alone.
    TextBoxFont metrics {.value = font, .bigKind = kBigKind};
    GetFontCell(font & kKindBits, metrics.cellWidth, metrics.cellHeight);
    GetFontGap(font & kKindBits, metrics.gapX, metrics.gapY);
    return metrics;
}

} // namespace

void GetFontCell(uint32_t kind, int32_t& width, int32_t& height)
{
    // An unknown kind leaves both outputs untouched, so a caller sets them beforehand, as
    // prepareCell does with 0.
    if (const FontKindMetrics* metrics = FindFontKind(kKinds, kind)) {
        width = metrics->width;
        height = metrics->height;
    }
}

void GetFontGap(uint32_t kind, int32_t& gapX, int32_t& gapY)
{
    const FontKindMetrics* metrics = FindFontKind(kKinds, kind);
    gapX = metrics ? metrics->gapX : 0;
    gapY = metrics ? metrics->gapY : 0;
}

void GetTextBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t font, int32_t length, int32_t rows,
                bool inset)
{
    ComputeTextBox(x1, y1, x2, y2, boxFont(font), length, rows, inset);
}

void GetFieldBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t font, int32_t length, int32_t rows,
                 bool framed)
{
    ComputeFieldBox(x1, y1, x2, y2, boxFont(font), length, rows, framed, false);
}

void GetPromptFieldBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t font, int32_t columns,
                       int32_t rows, bool framed)
{
    // The last argument is what sets this apart from GetFieldBox.
    ComputeFieldBox(x1, y1, x2, y2, boxFont(font), columns, rows, framed, true);
}

} // namespace td::RasterQ300
