#include "objects/text/TextModes.h"
#include "render/RasterGlyphs.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ300FontBits.h"

#include <array>

namespace td::RasterQ300 {

namespace {

constexpr std::array<KindGlyph, 8> kKindGlyphs = {{
    {GlyphLayout::k4x5, 1, 1, GlyphGrid::k5x5},
    {GlyphLayout::k6x8, 1, 1, GlyphGrid::k6x8},
    {GlyphLayout::k8x8, 1, 1, GlyphGrid::k8x8},
    {GlyphLayout::k8x16, 1, 1, GlyphGrid::k8x16},
    {GlyphLayout::k8x8, 2, 1, GlyphGrid::k16x8},
    {GlyphLayout::k6x8, 2, 2, GlyphGrid::k12x16},
    {GlyphLayout::k8x16, 2, 1, GlyphGrid::k16x16},
    {GlyphLayout::k8x16, 4, 2, GlyphGrid::k32x32},
}};
// Kinds outside the table draw the 8 by 8 glyph.
constexpr KindGlyph kOtherKind = {GlyphLayout::k8x8, 1, 1, GlyphGrid::k8x8};

const KindGlyph& kindGlyph(uint8_t font)
{
    const uint32_t kind = font & kKindBits;
    return kind < kKindGlyphs.size() ? kKindGlyphs[kind] : kOtherKind;
}

// Keeps the pixel mode the font byte asks for (inverse: erase on an opaque cell, else
// invert) and gives the caller's back on every way out.
class FontPixelMode {
public:
    explicit FontPixelMode(uint8_t font) : m_saved(RasterPixelMode)
    {
        if (font & kInverse)
            RasterPixelMode = (font & kOpaque) ? 0 : 2;
    }
    ~FontPixelMode() { RasterPixelMode = m_saved; }
    FontPixelMode(const FontPixelMode&) = delete;
    FontPixelMode& operator=(const FontPixelMode&) = delete;

private:
    uint8_t m_saved;
};

// An opaque font byte first clears its cell (drawing) or fills it solid (erasing or
// inverting).
void prepareCell(int32_t x, int32_t y, uint8_t font)
{
    if (!(font & kOpaque))
        return;
    int32_t width = 0;
    int32_t height = 0;
    GetFontCell(font & kKindBits, width, height);
    if (width <= 0 || height <= 0)
        return;
    if (RasterPixelMode == 1)
        RasterClearRect(x, y, x + width - 1, y + height - 1);
    else
        FillRect(x, y, x + width - 1, y + height - 1, false);
}

} // namespace

void SetCodePage(int32_t codePage) { SetGlyphCodePage(RasterSet::Q300, codePage); }

void DrawGlyph8(int32_t x, int32_t y, uint8_t code, uint8_t font)
{
    const FontPixelMode mode(font);
    const KindGlyph& kind = kindGlyph(font);
    prepareCell(x, y, font);
    ForEachGlyphPixel(FindGlyph(RasterSet::Q300, kind.layout, code), [&](int32_t c, int32_t r) {
        for (int32_t dy = 0; dy < kind.blockHeight; ++dy)
            for (int32_t dx = 0; dx < kind.blockWidth; ++dx)
                RasterPutPixelMode(x + c * kind.blockWidth + dx, y + r * kind.blockHeight + dy, 1);
    });
}

void DrawGlyph16(int32_t x, int32_t y, char16_t code, uint8_t font)
{
    // The Unicode glyphs sit one row higher than the 8-bit ones.
    const FontPixelMode mode(font);
    prepareCell(x, y - 1, font);
    ForEachGlyphPixel(ReduceUnicodeGlyph(code, kindGlyph(font).grid),
                      [&](int32_t c, int32_t r) { RasterPutPixelMode(x + c, y - 1 + r, 1); });
}

void DrawChar(int32_t x, int32_t y, char16_t code, uint8_t font)
{
    if (IsUnicodeTextOn())
        DrawGlyph16(x, y, code, font);
    else
        DrawGlyph8(x, y, uint8_t(code), font);
}

} // namespace td::RasterQ300
