/*
 * Draws the lines of a text screen into an 8-bit bitmap with a two-entry colour table. The cell
 * size first fixes the bitmap's size and the glyph layout; then each byte of a text is looked up
 * as a glyph, and its set pixels are written with index 1 at the cell's top left. The glyph code
 * page is state shared outside the function, so a scope object switches it just for the drawing
 * loop.
 */
#include "project/TextScreenPicture.h"

#include "objects/lists/Dib.h"
#include "render/RasterGlyphs.h"

#include <algorithm>

namespace td {

namespace {

struct LayoutSize {
    GlyphLayout layout;
    int32_t width;
    int32_t height;
};

// Largest first.
constexpr LayoutSize kLayouts[] = {
    {GlyphLayout::k8x16, 8, 16},
    {GlyphLayout::k8x8, 8, 8},
    {GlyphLayout::k6x8, 6, 8},
    {GlyphLayout::k4x5, 4, 5},
};

// The glyph tables follow the code page while the picture is drawn and are put back
// afterwards, whatever way the drawing ends.
class GlyphCodePageScope {
public:
    explicit GlyphCodePageScope(int32_t codePage) : m_previous(GetGlyphCodePage(RasterSet::Q300))
    {
        SetGlyphCodePage(RasterSet::Q300, codePage);
    }
    ~GlyphCodePageScope() { SetGlyphCodePage(RasterSet::Q300, m_previous); }
    GlyphCodePageScope(const GlyphCodePageScope&) = delete;
    GlyphCodePageScope& operator=(const GlyphCodePageScope&) = delete;

private:
    int32_t m_previous;
};

} // namespace

std::vector<uint8_t> RenderTextScreen(const std::vector<std::string>& texts, const TextScreenLayout& layout)
{
    if (layout.columns <= 0 || layout.rows <= 0 || layout.cellWidth <= 0 || layout.cellHeight <= 0)
        return {};
    // The products are taken in 64 bits: 100000 columns of 100000 pixels give 10000000000, which
    // is refused below instead of wrapping to a small size.
    const int64_t width = int64_t(layout.columns) * layout.cellWidth;
    const int64_t height = int64_t(layout.rows) * layout.cellHeight;
    if (width > INT32_MAX || height > INT32_MAX)
        return {};
    HDIB picture = DibCreate(int32_t(width), int32_t(height), 8);
    if (!picture)
        return {};
    DibSetColorTable(*picture, {layout.background, layout.foreground});
    // A cell of 8 x 10 is too low for 8x16 and takes 8x8; a cell of 7 x 9 takes 6x8.
    const auto fits = [&](const LayoutSize& size) {
        return size.width <= layout.cellWidth && size.height <= layout.cellHeight;
    };
    const auto size = std::find_if(std::begin(kLayouts), std::end(kLayouts), fits);
    // A cell smaller than 4 x 5 still yields a picture of the full size with its colours, but
    // without characters.
    if (size == std::end(kLayouts))
        return std::move(*picture);
    GlyphCodePageScope codePage(layout.codePage);
    const size_t rows = std::min(texts.size(), size_t(layout.rows));
    for (size_t row = 0; row < rows; ++row) {
        const size_t columns = std::min(texts[row].size(), size_t(layout.columns));
        for (size_t column = 0; column < columns; ++column) {
            const uint32_t x = uint32_t(column) * uint32_t(layout.cellWidth);
            const uint32_t y = uint32_t(row) * uint32_t(layout.cellHeight);
            // The cast keeps codes above 127 positive where char is signed: byte 0x84 is looked up
            // as 132, not as -124.
            const GlyphRows glyph = FindGlyph(RasterSet::Q300, size->layout, uint8_t(texts[row][column]));
            ForEachGlyphPixel(glyph, [&](int32_t c, int32_t r) { DibSetPixel(*picture, x + uint32_t(c), y + uint32_t(r), 1); });
        }
    }
    return std::move(*picture);
}

} // namespace td
