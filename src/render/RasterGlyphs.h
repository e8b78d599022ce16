#pragma once
// The glyphs both drawing sets of the firmware-style renderer draw with: the 8-bit glyph
// of a code in one of the four table layouts (through the code page's upper tables) and the
// 16 by 16 Unicode glyph reduced to a font kind's cell.

#include <cstdint>

namespace td {

enum class RasterSet { Q300, Q700 };
enum class GlyphLayout { k4x5, k6x8, k8x8, k8x16 };

// The row bytes of one 8-bit glyph: height rows, the glyph's width in the low bits of each
// with the highest of them the leftmost pixel. Null rows: the code has no glyph (255, and
// below 32 in the 4 by 5 and 8 by 16 layouts).
struct GlyphRows {
    const uint8_t* rows = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

GlyphRows FindGlyph(RasterSet set, GlyphLayout layout, uint8_t code);
// The same with the upper tables of a code page (437, 850, 852, 866 or 869; 437 for any
// other), whatever code page the set has selected.
GlyphRows FindGlyphOfCodePage(RasterSet set, GlyphLayout layout, uint8_t code, int32_t codePage);

// Points the set's upper tables at a code page's (437, 850, 852, 866 or 869; any other
// value changes nothing). The 4 by 5, 8 by 8 and 8 by 16 upper tables are shared by both
// sets; the 6 by 8 one is the set's own.
void SetGlyphCodePage(RasterSet set, int32_t codePage);
// The code page of the set's 6 by 8 upper table; 437 at start.
int32_t GetGlyphCodePage(RasterSet set);
// Tests: both sets back to code page 437.
void ResetGlyphCodePages();

// How a 16 by 16 Unicode glyph shrinks or grows into a font kind's cell.
enum class GlyphGrid { k5x5, k6x8, k8x8, k8x16, k16x8, k12x16, k16x16, k32x32 };

// How a font kind draws: its 8-bit glyphs from a layout with each glyph bit a block of
// pixels, its Unicode glyphs reduced to a grid.
struct KindGlyph {
    GlyphLayout layout;
    int32_t blockWidth;
    int32_t blockHeight;
    GlyphGrid grid;
};

// A reduced glyph: bit c of rows[r] is the pixel in column c of row r.
struct ReducedGlyph {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t rows[32] = {};
};

// The Unicode glyph of the code (a solid block when the glyph file has none) in the grid:
// a target pixel is set when any source pixel of its group is.
ReducedGlyph ReduceUnicodeGlyph(char16_t code, GlyphGrid grid);

// Calls plot(column, row) for every set pixel of a glyph.
template <class Plot>
void ForEachGlyphPixel(const GlyphRows& glyph, Plot plot)
{
    if (!glyph.rows)
        return;
    for (int32_t r = 0; r < glyph.height; ++r)
        for (int32_t c = 0; c < glyph.width; ++c)
            if (glyph.rows[r] >> (glyph.width - 1 - c) & 1)
                plot(c, r);
}

template <class Plot>
void ForEachGlyphPixel(const ReducedGlyph& glyph, Plot plot)
{
    for (int32_t r = 0; r < glyph.height; ++r)
        for (int32_t c = 0; c < glyph.width; ++c)
            if (glyph.rows[r] >> c & 1)
                plot(c, r);
}

} // namespace td
