/*
 * Draws single characters pixel by pixel and keeps the eight text style slots whose spacing shifts
 * them. Selecting a slot copies it into the current style; the glyph drawing reads the spacing
 * from that copy, while the font kind comes from its own argument. The kind picks a glyph layout
 * and block size for 8-bit codes and a target grid for Unicode codes. The state is shared by all
 * callers, so a selection holds until the next one or a reset.
 */
#include "objects/text/TextModes.h"
#include "render/RasterGlyphs.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ700.h"

#include <algorithm>
#include <array>

namespace td::RasterQ700 {

namespace {

// Indexed by font kind; the two numbers are the block of pixels that one glyph pixel becomes. Kind
// 6 takes 8x16 glyphs in blocks 4 wide and 2 high, which gives 32x32.
constexpr std::array<KindGlyph, 7> kKindGlyphs = {{
    {GlyphLayout::k4x5, 1, 1, GlyphGrid::k5x5},
    {GlyphLayout::k6x8, 1, 1, GlyphGrid::k6x8},
    {GlyphLayout::k8x8, 1, 1, GlyphGrid::k8x8},
    {GlyphLayout::k8x16, 1, 1, GlyphGrid::k8x16},
    {GlyphLayout::k8x8, 2, 1, GlyphGrid::k16x8},
    {GlyphLayout::k8x16, 2, 1, GlyphGrid::k16x16},
    {GlyphLayout::k8x16, 4, 2, GlyphGrid::k32x32},
}};
constexpr KindGlyph kOtherKind = {GlyphLayout::k8x8, 1, 1, GlyphGrid::k8x8};

const KindGlyph& kindGlyph(uint32_t kind) { return kind < kKindGlyphs.size() ? kKindGlyphs[kind] : kOtherKind; }

// The text style registry: slot 0 is the set's first style and always in use.
struct TextStyle {
    uint8_t kind = 0;
    uint32_t above = 0;
    uint32_t below = 0;
    bool inUse = false;
};

constexpr int32_t kTextStyleSlots = 8;
constexpr TextStyle kFirstStyle = {2, 0, 0, true};
constexpr uint32_t kMostSpacing = 255;

std::array<TextStyle, kTextStyleSlots> g_styles = {kFirstStyle};
// A copy rather than a reference into g_styles, so code that rewrites the current slot must set
// this too, as the reset does.
TextStyle g_current = kFirstStyle;
int32_t g_currentSlot = 0;
int32_t g_searchStart = 1;

bool isSlot(int32_t slot) { return slot >= 0 && slot < kTextStyleSlots; }

// The glyph's top: the style's spacing split above and below it.
int32_t glyphTop(int32_t y) { return y + int32_t((g_current.above + g_current.below) / 2); }

} // namespace

void GetTextStyleSpacing(int32_t& above, int32_t& below)
{
    above = int32_t(g_current.above);
    below = int32_t(g_current.below);
}

std::optional<int32_t> CreateTextStyle(uint8_t kind, uint32_t above, uint32_t below)
{
    // The search wraps round: from 6 it tries 6, 7, 0, 1 and so on. Creating leaves the search
    // start alone, so the in-use test passes over slots taken since.
    for (int32_t i = 0; i < kTextStyleSlots; ++i) {
        const int32_t slot = (g_searchStart + i) % kTextStyleSlots;
        if (g_styles[size_t(slot)].inUse)
            continue;
        g_styles[size_t(slot)] = {kind, std::min(above, kMostSpacing), std::min(below, kMostSpacing), true};
        return slot;
    }
    return std::nullopt;
}

std::optional<int32_t> SelectTextStyle(int32_t slot)
{
    if (!isSlot(slot))
        return std::nullopt;
    const int32_t previous = g_currentSlot;
    g_current = g_styles[size_t(slot)];
    g_currentSlot = slot;
    return previous;
}

bool FreeTextStyle(int32_t slot)
{
    if (!isSlot(slot))
        return true;
    if (slot == g_currentSlot)
        return false;
    // Slot 0 keeps its in-use mark, though the answer is still true.
    if (slot != 0) {
        g_styles[size_t(slot)].inUse = false;
        g_searchStart = slot;
    }
    return true;
}

void ResetTextStyles()
{
    g_styles.fill(TextStyle {});
    g_styles[0] = kFirstStyle;
    g_current = kFirstStyle;
    g_currentSlot = 0;
    g_searchStart = 1;
}

void SetCodePage(int32_t codePage) { SetGlyphCodePage(RasterSet::Q700, codePage); }

void DrawGlyph8(int32_t x, int32_t y, uint8_t code, uint32_t kind, uint32_t background, uint32_t foreground)
{
    if ((background & 0xFF) != kTransparentColor) {
        int32_t width = 0;
        int32_t height = 0;
        GetFontCell(kind, width, height);
        const int32_t below = int32_t(g_current.below);
        // With 4 above and 2 below, an 8-row glyph has a 14-row cell: rows y + 1 to y + 11 are
        // filled and the glyph starts at y + 3.
        RasterFillRectColor(x, y + below / 2, x + width - 1, y + height - below - 1, background);
    }
    const KindGlyph& of = kindGlyph(kind);
    const int32_t top = glyphTop(y);
    ForEachGlyphPixel(FindGlyph(RasterSet::Q700, of.layout, code), [&](int32_t c, int32_t r) {
        // For kind 6, glyph pixel (3, 5) covers columns x + 12 to x + 15 and rows top + 10 and top
        // + 11.
        for (int32_t dy = 0; dy < of.blockHeight; ++dy)
            for (int32_t dx = 0; dx < of.blockWidth; ++dx)
                RasterPutPixelColor(x + c * of.blockWidth + dx, top + r * of.blockHeight + dy, foreground);
    });
}

void DrawGlyph16(int32_t x, int32_t y, char16_t code, uint32_t kind, uint32_t, uint32_t foreground)
{
    // One row higher than the 8-bit glyphs; the callers fill the background of the whole
    // string first.
    const int32_t top = glyphTop(y) - 1;
    // No blocks here: the reduced glyph already has the kind's full size.
    ForEachGlyphPixel(ReduceUnicodeGlyph(code, kindGlyph(kind).grid),
                      [&](int32_t c, int32_t r) { RasterPutPixelColor(x + c, top + r, foreground); });
}

void DrawChar(int32_t x, int32_t y, char16_t code, uint32_t kind, uint32_t background, uint32_t foreground)
{
    if (IsUnicodeTextOn())
        DrawGlyph16(x, y, code, kind, background, foreground);
    else
        DrawGlyph8(x, y, uint8_t(code), kind, background, foreground);
}

} // namespace td::RasterQ700
