/*
 * Looks up 8-bit glyph bitmaps in constant tables and shrinks or doubles 16 by 16 Unicode glyphs
 * to a cell size. Codes below 128 come from a table chosen by drawing set and layout, codes from
 * 128 up from a code page's table. The selected code page lives in file-wide indices that
 * SetGlyphCodePage changes and FindGlyph reads at each call, so a lookup depends on the selections
 * made before it. FindGlyphOfCodePage and ReduceUnicodeGlyph do not read that state.
 */
#include "render/RasterGlyphs.h"

#include "objects/lists/DUnicodeCharacters.h"
#include "render/GlyphTables.h"

#include <algorithm>
#include <array>
#include <vector>

namespace td {

namespace {

using namespace GlyphTables;

// The position of a page here is also its index in kUpperTables, so both lists must keep the same
// order.
constexpr std::array<int32_t, 5> kCodePages = {437, 850, 852, 866, 869};

struct UpperTables {
    const uint8_t* t4x5;
    const uint8_t* t6x8;
    const uint8_t* t8x8;
    const uint8_t* t8x16;
};

constexpr std::array<UpperTables, 5> kUpperTables = {{
    {kUpper4x5_437, kUpper6x8_437, kUpper8x8_437, kUpper8x16_437},
    {kUpper4x5_850, kUpper6x8_850, kUpper8x8_850, kUpper8x16_850},
    {kUpper4x5_852, kUpper6x8_852, kUpper8x8_852, kUpper8x16_852},
    {kUpper4x5_866, kUpper6x8_866, kUpper8x8_866, kUpper8x16_866},
    {kUpper4x5_869, kUpper6x8_869, kUpper8x8_869, kUpper8x16_869},
}};

// The shared upper-table pointers and each set's own 6 by 8 one (as an index into the
// code-page list).
size_t g_shared = 0;
// Indexed by the RasterSet value: 0 for Q300, 1 for Q700.
size_t g_own6x8[2] = {0, 0};

struct LayoutOf {
    int32_t width;
    int32_t height;
    int32_t firstCode;
};

// Indexed by the GlyphLayout value. A firstCode of 32 means the lower table starts at the space,
// so its offsets are counted from there.
constexpr std::array<LayoutOf, 4> kLayouts = {{{4, 5, 32}, {6, 8, 0}, {8, 8, 0}, {8, 16, 32}}};

const uint8_t* lowerTable(RasterSet set, GlyphLayout layout)
{
    const bool q300 = set == RasterSet::Q300;
    switch (layout) {
    case GlyphLayout::k4x5: return q300 ? kLower4x5Q300 : kLower4x5Q700;
    case GlyphLayout::k6x8: return q300 ? kLower6x8Q300 : kLower6x8Q700;
    case GlyphLayout::k8x8: return q300 ? kLower8x8Q300 : kLower8x8Q700;
    case GlyphLayout::k8x16: return q300 ? kLower8x16Q300 : kLower8x16Q700;
    }
    return nullptr;
}

const uint8_t* upperTable(RasterSet set, GlyphLayout layout)
{
    const UpperTables& shared = kUpperTables[g_shared];
    switch (layout) {
    case GlyphLayout::k4x5: return shared.t4x5;
    case GlyphLayout::k6x8: return kUpperTables[g_own6x8[size_t(set)]].t6x8;
    case GlyphLayout::k8x8: return shared.t8x8;
    case GlyphLayout::k8x16: return shared.t8x16;
    }
    return nullptr;
}

// Source row groups [first, last) and column masks of a grid (bit 15 the leftmost column).
struct Grid {
    std::vector<std::pair<int32_t, int32_t>> rows;
    std::vector<uint16_t> columns;
};

// Splits the 16 source rows and columns into equal groups; both steps must divide 16. With
// columnStep 2, the group at c = 2 gets the mask 3 << 12 = 0x3000, source columns 2 and 3.
Grid evenGrid(int32_t rowStep, int32_t columnStep)
{
    Grid grid;
    for (int32_t r = 0; r < 16; r += rowStep)
        grid.rows.emplace_back(r, r + rowStep);
    for (int32_t c = 0; c < 16; c += columnStep)
        grid.columns.push_back(uint16_t(((1u << columnStep) - 1) << (16 - c - columnStep)));
    return grid;
}

Grid gridOf(GlyphGrid grid)
{
    switch (grid) {
    // Sixteen rows do not divide by five, so the last group takes four rows and the others three.
    case GlyphGrid::k5x5: return {{{0, 3}, {3, 6}, {6, 9}, {9, 12}, {12, 16}}, {0xE000, 0x1C00, 0x0280, 0x0070, 0x000F}};
    case GlyphGrid::k6x8: {
        // Only the row pairs of evenGrid are kept; its single 16-column mask is replaced by six
        // masks of 3, 2, 3, 2, 3 and 3 columns.
        Grid pairs = evenGrid(2, 16);
        pairs.columns = {0xE000, 0x1800, 0x0700, 0x00C0, 0x0038, 0x0007};
        return pairs;
    }
    case GlyphGrid::k8x8: return evenGrid(2, 2);
    case GlyphGrid::k8x16: return evenGrid(1, 2);
    case GlyphGrid::k16x8: return evenGrid(2, 1);
    case GlyphGrid::k12x16: {
        Grid single = evenGrid(1, 16);
        // Twelve masks repeat the widths 1, 2, 1 four times, which adds up to the 16 source
        // columns.
        single.columns = {0x8000, 0x6000, 0x1000, 0x0800, 0x0600, 0x0100,
                          0x0080, 0x0060, 0x0010, 0x0008, 0x0006, 0x0001};
        return single;
    }
    case GlyphGrid::k16x16:
    // The 32 by 32 kind is reduced at full 16 by 16 size here and doubled afterwards in
    // ReduceUnicodeGlyph.
    case GlyphGrid::k32x32: return evenGrid(1, 1);
    }
    return {};
}

// The glyph of the code, its upper half from the given upper table.
GlyphRows findGlyph(RasterSet set, GlyphLayout layout, uint8_t code, const uint8_t* upper)
{
    const LayoutOf& of = kLayouts[size_t(layout)];
    GlyphRows glyph {nullptr, of.width, of.height};
    // A missing glyph keeps its cell size with null rows. The return also stops a code below
    // firstCode from giving a negative table offset.
    if (code == 255 || code < of.firstCode)
        return glyph;
    // Glyphs lie one after another, height bytes each: code 65 in the 8 by 16 layout starts at (65
    // - 32) * 16 = 528, code 200 in an 8-row upper table at (200 - 128) * 8 = 576.
    glyph.rows = code < 128 ? lowerTable(set, layout) + (code - of.firstCode) * of.height
                            : upper + (code - 128) * of.height;
    return glyph;
}

} // namespace

GlyphRows FindGlyph(RasterSet set, GlyphLayout layout, uint8_t code)
{
    return findGlyph(set, layout, code, upperTable(set, layout));
}

GlyphRows FindGlyphOfCodePage(RasterSet set, GlyphLayout layout, uint8_t code, int32_t codePage)
{
    const auto page = std::find(kCodePages.begin(), kCodePages.end(), codePage);
    // An unlisted page falls back to index 0, page 437, whereas SetGlyphCodePage ignores it.
    const UpperTables& tables = kUpperTables[page == kCodePages.end() ? 0 : size_t(page - kCodePages.begin())];
    // The order must follow GlyphLayout, whose value is the index below.
    const uint8_t* const upper[] = {tables.t4x5, tables.t6x8, tables.t8x8, tables.t8x16};
    return findGlyph(set, layout, code, upper[size_t(layout)]);
}

void SetGlyphCodePage(RasterSet set, int32_t codePage)
{
    for (size_t i = 0; i < kCodePages.size(); ++i) {
        if (kCodePages[i] == codePage) {
            // The last call wins for the shared tables, whichever set made it. After Q300 selects
            // 850 and Q700 selects 866, Q300 draws 8 by 8 glyphs from 866 but 6 by 8 ones from
            // 850, and GetGlyphCodePage(Q300) still gives 850.
            g_shared = i;
            g_own6x8[size_t(set)] = i;
        }
    }
}

int32_t GetGlyphCodePage(RasterSet set) { return kCodePages[g_own6x8[size_t(set)]]; }

void ResetGlyphCodePages()
{
    g_shared = 0;
    g_own6x8[0] = 0;
    g_own6x8[1] = 0;
}

ReducedGlyph ReduceUnicodeGlyph(char16_t code, GlyphGrid grid)
{
    const UnicodeGlyph source = DUnicodeCharacters::GetGlyph(code);
    const Grid groups = gridOf(grid);
    ReducedGlyph glyph;
    glyph.width = int32_t(groups.columns.size());
    glyph.height = int32_t(groups.rows.size());
    for (size_t r = 0; r < groups.rows.size(); ++r) {
        uint16_t bits = 0;
        // Each source row is two bytes, the left half first; ORing the group's rows keeps thin
        // horizontal strokes.
        for (int32_t s = groups.rows[r].first; s < groups.rows[r].second; ++s)
            bits |= uint16_t(source[size_t(s) * 2] << 8 | source[size_t(s) * 2 + 1]);
        // The bit order turns round here: bit 15 is leftmost in the source, bit 0 in the result.
        // In the 8 by 8 grid a pixel at row 3, column 5 (0x0400) meets mask 0x0C00 and sets bit 2
        // of rows[1].
        for (size_t c = 0; c < groups.columns.size(); ++c)
            if (bits & groups.columns[c])
                glyph.rows[r] |= 1u << c;
    }
    if (grid == GlyphGrid::k32x32) {
        // Each source pixel becomes a 2 by 2 block.
        ReducedGlyph doubled;
        doubled.width = 32;
        doubled.height = 32;
        for (int32_t r = 0; r < 32; ++r)
            for (int32_t c = 0; c < 32; ++c)
                if (glyph.rows[r / 2] >> (c / 2) & 1)
                    doubled.rows[r] |= 1u << c;
        return doubled;
    }
    return glyph;
}

} // namespace td
