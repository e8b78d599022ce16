#include "render/CTextFont.h"

#include "render/RasterGlyphs.h"

#include <algorithm>
#include <optional>

namespace td {

namespace {

// What a bitmap resource holds: the glyphs of a table layout and drawing set with the upper
// half of a code page. The code page is the one of the terminal font file the models name
// for the same character sets; the sets whose file is of no table's code page (katakana,
// Hebrew, and the oldest models' sets) take 850, the program's own.
struct ResourceGlyphs {
    int32_t resource;
    GlyphLayout layout;
    RasterSet set;
    int32_t codePage;
};

constexpr ResourceGlyphs kResources[] = {
    // The 8 by 8 fonts of the graphic models.
    {440, GlyphLayout::k8x8, RasterSet::Q700, 437},
    {441, GlyphLayout::k8x8, RasterSet::Q700, 850},
    {442, GlyphLayout::k8x8, RasterSet::Q700, 852},
    {443, GlyphLayout::k8x8, RasterSet::Q700, 866},
    {544, GlyphLayout::k8x8, RasterSet::Q700, 869},
    // The 6 by 8 fonts of the character-display models.
    {445, GlyphLayout::k6x8, RasterSet::Q300, 437},
    {446, GlyphLayout::k6x8, RasterSet::Q300, 850},
    {447, GlyphLayout::k6x8, RasterSet::Q300, 852},
    {448, GlyphLayout::k6x8, RasterSet::Q300, 866},
    {545, GlyphLayout::k6x8, RasterSet::Q300, 869},
    {449, GlyphLayout::k6x8, RasterSet::Q300, 850},
    {450, GlyphLayout::k6x8, RasterSet::Q300, 850},
    {451, GlyphLayout::k6x8, RasterSet::Q300, 850},
    {452, GlyphLayout::k6x8, RasterSet::Q300, 850},
    {453, GlyphLayout::k6x8, RasterSet::Q300, 850},
    {504, GlyphLayout::k6x8, RasterSet::Q300, 850},
    {522, GlyphLayout::k6x8, RasterSet::Q300, 850},
    {645, GlyphLayout::k6x8, RasterSet::Q300, 850},
};

std::optional<ResourceGlyphs> glyphsOf(int32_t resource)
{
    const auto found = std::find_if(std::begin(kResources), std::end(kResources),
                                    [&](const ResourceGlyphs& row) { return row.resource == resource; });
    if (found == std::end(kResources))
        return std::nullopt;
    return *found;
}

// The strip of codes first to last: all background (1 bits), each glyph's ink cleared in
// its cell from the top left, cut to the cell.
HDIB makeGlyphStrip(const ResourceGlyphs& glyphs, int32_t cellWidth, int32_t cellHeight, int32_t firstCode,
                    int32_t lastCode)
{
    if (cellWidth < 1 || cellHeight < 1 || firstCode > lastCode || firstCode < 0 || lastCode > 255)
        return nullptr;
    const int64_t stripWidth = int64_t(cellWidth) * (lastCode - firstCode + 1);
    if (stripWidth > INT32_MAX)
        return nullptr;
    HDIB strip = DibCreate(int32_t(stripWidth), cellHeight, 1);
    if (!strip)
        return nullptr;
    DibSetColorTable(*strip, {0x000000, 0xFFFFFF});
    DibFill(*strip, 1);
    for (int32_t code = firstCode; code <= lastCode; ++code) {
        const int32_t left = cellWidth * (code - firstCode);
        const GlyphRows glyph = FindGlyphOfCodePage(glyphs.set, glyphs.layout, uint8_t(code), glyphs.codePage);
        ForEachGlyphPixel(glyph, [&](int32_t column, int32_t row) {
            if (column < cellWidth && row < cellHeight)
                DibSetPixel(*strip, uint32_t(left + column), uint32_t(row), 0);
        });
    }
    return strip;
}

} // namespace

CTextFont::CTextFont(int32_t cellHeight, int32_t cellWidth, int32_t horizontalSpacing, int32_t verticalSpacing,
                     int32_t firstCode, int32_t lastCode, int32_t resource, int32_t zoom)
    : m_cellHeight(cellHeight)
    , m_cellWidth(cellWidth)
    , m_horizontalSpacing(horizontalSpacing)
    , m_verticalSpacing(verticalSpacing)
    , m_firstCode(firstCode)
    , m_lastCode(lastCode)
    , m_zoom(zoom)
    , m_key(resource)
{
    if (const std::optional<ResourceGlyphs> glyphs = glyphsOf(resource))
        m_glyphBitmap = makeGlyphStrip(*glyphs, cellWidth, cellHeight, firstCode, lastCode);
}

int32_t CTextFont::DrawText(DibBytes& dc, int32_t x, int32_t y, std::string_view text, uint32_t foreground,
                            uint32_t background, int32_t scale) const
{
    const int64_t advance = int64_t(m_cellWidth + m_horizontalSpacing) * m_zoom * scale;
    int64_t left = x;
    for (const char code : text) {
        // A glyph beyond any bitmap's reach ends the run; the rest would be off it too.
        if (left > INT32_MAX || left < INT32_MIN)
            break;
        DrawGlyph(dc, int32_t(left), y, uint8_t(code), foreground, background, scale);
        left += advance;
    }
    return 1;
}

int32_t CTextFont::DrawChar(DibBytes& dc, int32_t x, int32_t y, uint8_t code, uint32_t foreground,
                            uint32_t background, int32_t scale) const
{
    DrawGlyph(dc, x, y, code, foreground, background, scale);
    return 1;
}

void CTextFont::DrawGlyph(DibBytes& dc, int32_t x, int32_t y, uint8_t code, uint32_t foreground,
                          uint32_t background, int32_t scale) const
{
    const int64_t block = int64_t(m_zoom) * scale;
    if (!m_glyphBitmap || block < 1 || code < m_firstCode || code > m_lastCode)
        return;
    const int64_t width = DibWidth(dc);
    const int64_t height = DibHeight(dc);
    // A bitmap of a byte a pixel takes each block's rows as runs of bytes.
    const bool bytePixels = DibBitCount(dc) == 8;
    const int32_t left = m_cellWidth * (code - m_firstCode);
    for (int32_t row = 0; row < m_cellHeight; ++row) {
        for (int32_t column = 0; column < m_cellWidth; ++column) {
            const uint32_t colour =
                DibGetPixel(*m_glyphBitmap, uint32_t(left + column), uint32_t(row)) ? background : foreground;
            // Only the part of the block that lies on the bitmap.
            const int64_t x1 = std::max<int64_t>(x + column * block, 0);
            const int64_t x2 = std::min<int64_t>(x + (column + 1) * block, width);
            const int64_t y1 = std::max<int64_t>(y + row * block, 0);
            const int64_t y2 = std::min<int64_t>(y + (row + 1) * block, height);
            for (int64_t py = y1; py < y2 && x1 < x2; ++py) {
                if (bytePixels) {
                    uint8_t* run = DibPixelAddress(dc, uint32_t(x1), uint32_t(py));
                    std::fill(run, run + (x2 - x1), uint8_t(colour));
                    continue;
                }
                for (int64_t px = x1; px < x2; ++px)
                    DibSetPixel(dc, uint32_t(px), uint32_t(py), colour);
            }
        }
    }
}

} // namespace td
