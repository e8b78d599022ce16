/*
 * Places and draws whole strings, in fixed cells or scaled into a box, and offers the same drawing
 * to the text fields. The placing functions turn a centre or a span into a top left corner and
 * hand over to DrawString or DrawString8, which fill the background once and then draw cell by
 * cell. Scaled text takes its own path: an optional effect draws shifted copies first, and the
 * text itself goes on top. Cell heights and background rows depend on the text style current at
 * the time of the call, so a style must be selected before anything is measured or drawn.
 */
#include "render/RasterPrimitives.h"
#include "render/RasterQ700.h"
#include "render/ScaledText.h"
#include "render/StringPlacement.h"

#include <algorithm>
#include <array>

namespace td::RasterQ700 {

namespace {

constexpr uint32_t kScalableKind = 127;
constexpr int32_t kMostFieldLength = 101;
constexpr uint8_t kEffectBits = 0x3F;
constexpr uint8_t kGrey = 8;

// Measured afresh on each call, because the cell height changes with the current text style's
// spacing.
CellMetrics metricsOf(uint32_t kind) { return MetricsOf(GetFontCell, GetFontGap, kind); }

// Only the low byte counts, so 0x1FE is as transparent as 254.
bool isTransparent(uint32_t colour) { return (colour & 0xFF) == kTransparentColor; }

// Shared by the 16-bit and 8-bit strings; draw receives each character with its cell's top left
// corner.
template <class Text, class Draw>
void drawString(int32_t x, int32_t y, Text text, uint32_t kind, uint32_t background, Draw draw)
{
    const size_t n = TextLength(text);
    // The background of the whole run goes down before the first glyph, so no cell's fill can cut
    // into a neighbour already drawn. The length is capped because the fill counts cells in 32
    // bits.
    if (!isTransparent(background))
        FillTextBackground(x, y, kind, int32_t(std::min<size_t>(n, INT32_MAX)), background);
    ForEachVisibleCell(x, n, metricsOf(kind).width, [&](size_t i, int32_t cellX) { draw(cellX, y, text[i]); });
}

// The copies an effect draws before the text, as offsets of the box's left, top, right and
// bottom, and the text's own box.
struct EffectCopy {
    std::array<int32_t, 4> offsets;
    int32_t colour;  // 0 grey, 1 light, 2 dark
};

// In each table row, the copies and the main box all lose exactly shrink pixels in width and
// height, so the layers have equal size and differ only in position. Keep right minus left offset,
// and bottom minus top, at -shrink when changing a row.
struct Effect {
    int32_t shrink;
    std::array<EffectCopy, 3> copies;
    size_t copyCount;
    std::array<int32_t, 4> main;
};

// Row 0 is effect 1. Effects 6 to 8 repeat the offsets of 3 to 5 with light and dark swapped,
// which turns raised into sunken. Copies are drawn in the order listed, so a later one covers an
// earlier one.
constexpr std::array<Effect, 8> kEffects = {{
    {3, {{{{0, 0, -3, -3}, 0}}}, 1, {3, 3, 0, 0}},
    {3, {{{{3, 3, 0, 0}, 0}}}, 1, {0, 0, -3, -3}},
    {2, {{{{0, 0, -2, -2}, 1}, {{2, 2, 0, 0}, 2}}}, 2, {1, 1, -1, -1}},
    {5, {{{{0, 0, -5, -5}, 0}, {{3, 3, -2, -2}, 1}, {{5, 5, 0, 0}, 2}}}, 3, {4, 4, -1, -1}},
    {5, {{{{5, 5, 0, 0}, 0}, {{0, 0, -5, -5}, 1}, {{2, 2, -3, -3}, 2}}}, 3, {1, 1, -4, -4}},
    {2, {{{{0, 0, -2, -2}, 2}, {{2, 2, 0, 0}, 1}}}, 2, {1, 1, -1, -1}},
    {5, {{{{0, 0, -5, -5}, 0}, {{3, 3, -2, -2}, 2}, {{5, 5, 0, 0}, 1}}}, 3, {4, 4, -1, -1}},
    {5, {{{{5, 5, 0, 0}, 0}, {{0, 0, -5, -5}, 2}, {{2, 2, -3, -3}, 1}}}, 3, {1, 1, -4, -4}},
}};

struct Box {
    int32_t x1, y1, x2, y2;
    // Adds in 64 bits and clamps, so a corner near the end of the 32-bit range cannot overflow.
    Box moved(const std::array<int32_t, 4>& by) const
    {
        return {ClampedX(int64_t(x1) + by[0]), ClampedX(int64_t(y1) + by[1]), ClampedX(int64_t(x2) + by[2]),
                ClampedX(int64_t(y2) + by[3])};
    }
};

// Gives the scaled glyph drawing its colour; the pen interface itself passes only positions.
class ColourPen : public ScaledTextPen {
public:
    explicit ColourPen(uint32_t colour) : m_colour(colour) {}
    void Pixel(int32_t x, int32_t y) override { RasterPutPixelColor(x, y, m_colour); }
    void Line(int32_t x1, int32_t x2, int32_t y) override { RasterHLineColor(x1, y, x2, m_colour); }

private:
    uint32_t m_colour;
};

class FieldSetQ700 : public TextFieldSet {
public:
    int32_t MostLength() const override { return kMostFieldLength; }
    bool IsScalable(uint32_t font) const override { return font == kScalableKind; }
    void FieldBox(TextField& field, int32_t length, bool framed) const override
    {
        // Local copies, since GetFieldBox takes the corner by reference and the field is to
        // receive only its far corner.
        int32_t x1 = field.x1, y1 = field.y1;
        GetFieldBox(x1, y1, field.x2, field.y2, uint8_t(field.font), length, 1, framed);
    }
    void FieldTextBox(const TextField& field, int32_t length, int32_t& x1, int32_t& y1, int32_t& x2,
                      int32_t& y2) const override
    {
        x1 = field.x1;
        y1 = field.y1;
        // The field's own far corner matters only for the scalable kind; the other kinds get
        // theirs from the length. Any frame style but 0 counts as framed.
        GetFieldTextBox(x1, y1, x2, y2, field.font, length, field.frame != 0, field.x2, field.y2);
    }
    void DrawFrame(const TextField& field) override
    {
        DrawDoubleBevel(field.x1, field.y1, field.x2, field.y2, field.background, field.frame);
    }
    void ClearBox(const TextField& field, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override
    {
        RasterFillRectColor(x1, y1, x2, y2, field.background);
    }
    void DrawScaled(const TextField& field, const RenderText& text, int32_t x1, int32_t y1, int32_t x2,
                    int32_t y2) override
    {
        // Transparent, so the field's background is left to ClearBox.
        DrawScaledString(x1, y1, text, field.font, kTransparentColor, field.textColour, x2, y2, 0, field.style);
    }
    void DrawJustified(const TextField& field, const RenderText& text, int32_t x1, int32_t y1, int32_t x2,
                       int32_t y2, int32_t length) override
    {
        DrawScaledStringJustified(x1, y1, text, field.font, kTransparentColor, field.textColour, x2, y2, 0,
                                  field.style, length);
    }
};

} // namespace

void FillTextBackground(int32_t x, int32_t y, uint32_t kind, int32_t count, uint32_t colour)
{
    int32_t above = 0, below = 0;
    GetTextStyleSpacing(above, below);
    const CellMetrics m = metricsOf(kind);
    // Three cells 8 pixels wide from x = 10 end at 10 + 24 - 1 = 33. The rows match those
    // DrawGlyph8 fills for one cell, so both ways of filling look the same.
    RasterFillRectColor(x, y + below / 2, ClampedX(int64_t(x) + int64_t(count) * m.width - 1),
                        y + m.height - below - 1, colour);
}

void DrawString(int32_t x, int32_t y, const RenderText& text, uint32_t kind, uint32_t background, uint32_t colour)
{
    drawString(x, y, std::u16string_view(text), kind, background, [&](int32_t cx, int32_t cy, char16_t c) {
        // The run's background is already filled, so each character is drawn without one.
        DrawChar(cx, cy, c, kind, kTransparentColor, colour);
    });
}

void DrawString8(int32_t x, int32_t y, std::string_view text, uint32_t kind, uint32_t background, uint32_t colour)
{
    drawString(x, y, text, kind, background, [&](int32_t cx, int32_t cy, char c) {
        // The cast keeps codes from 128 up positive where char is signed.
        DrawGlyph8(cx, cy, uint8_t(c), kind, kTransparentColor, colour);
    });
}

void DrawStringCentred(int32_t cx, int32_t cy, const RenderText& text, uint32_t kind, uint32_t background,
                       uint32_t colour)
{
    // The same metrics serve both axes; the height in them includes the style's spacing.
    const CellMetrics m = metricsOf(kind);
    DrawString(CentredX(cx, TextLength(text), m), CentredY(cy, m), text, kind, background, colour);
}

void DrawString8Centred(int32_t cx, int32_t cy, std::string_view text, uint32_t kind, uint32_t background,
                        uint32_t colour)
{
    const CellMetrics m = metricsOf(kind);
    DrawString8(CentredX(cx, TextLength(text), m), CentredY(cy, m), text, kind, background, colour);
}

void DrawStringBetween(int32_t x1, int32_t x2, int32_t y, const RenderText& text, uint32_t kind,
                       uint32_t background, uint32_t colour)
{
    DrawString(BetweenX(x1, x2, TextLength(text), metricsOf(kind)), y, text, kind, background, colour);
}

void DrawString8Between(int32_t x1, int32_t x2, int32_t y, std::string_view text, uint32_t kind,
                        uint32_t background, uint32_t colour)
{
    DrawString8(BetweenX(x1, x2, TextLength(text), metricsOf(kind)), y, text, kind, background, colour);
}

void DrawStringHCentred(int32_t cx, int32_t y, const RenderText& text, uint32_t kind, uint32_t background,
                        uint32_t colour)
{
    DrawString(HCentredX(cx, TextLength(text), metricsOf(kind)), y, text, kind, background, colour);
}

void DrawFramedString(int32_t x, int32_t y, const RenderText& text, uint32_t kind, uint32_t background,
                      uint32_t colour, int32_t margin, uint32_t bevelColour, int32_t bevelWidth, int32_t bevelStyle)
{
    const FramedBox box = FramedBoxAt(x, y, TextLength(text), metricsOf(kind), margin);
    // The order matters: clearing after the bevel or the text would wipe them. The bevel is drawn
    // unfilled, as the inside is already cleared.
    RasterClearRect(box.x1, box.y1, box.x2, box.y2);
    DrawBevelFrame(box.x1, box.y1, box.x2, box.y2, bevelColour, false, bevelWidth, bevelStyle == 1);
    DrawString(box.textX, box.textY, text, kind, background, colour);
}

void DrawFramedStringCentred(int32_t cx, int32_t cy, const RenderText& text, uint32_t kind, uint32_t background,
                             uint32_t colour, int32_t margin, uint32_t bevelColour, int32_t bevelWidth,
                             int32_t bevelStyle)
{
    const CellMetrics m = metricsOf(kind);
    // Only the text is centred; the margin and the bevel width take no part in it.
    DrawFramedString(CentredX(cx, TextLength(text), m), CentredY(cy, m), text, kind, background, colour, margin,
                     bevelColour, bevelWidth, bevelStyle);
}

void GetFieldTextBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint32_t kind, int32_t length, bool framed,
                     int32_t givenX2, int32_t givenY2)
{
    if (kind == kScalableKind) {
        ScalableTextBox(x1, y1, x2, y2, framed, givenX2, givenY2);
        return;
    }
    GetTextBox(x1, y1, x2, y2, uint8_t(kind), length, 1, framed);
}

void DrawScaledString(int32_t x1, int32_t y1, const RenderText& text, uint32_t kind, uint32_t background,
                      uint32_t colour, int32_t x2, int32_t y2, int16_t spacing, uint8_t style)
{
    // Other kinds ignore the far corner, the spacing and the style.
    if (kind != kScalableKind) {
        DrawString(x1, y1, text, kind, background, colour);
        return;
    }
    const size_t n = TextLength(text);
    // Leaves before the background fill, so an empty text leaves the box untouched.
    if (n == 0)
        return;
    if (!isTransparent(background))
        RasterFillRectColor(x1, y1, x2, y2, background);
    const uint8_t effectNumber = style & kEffectBits;
    // Effect numbers 9 to 63 have no row and draw plain text, like 0.
    const Effect* effect = effectNumber >= 1 && effectNumber <= kEffects.size() ? &kEffects[effectNumber - 1] : nullptr;
    // Chosen from the box before it is moved, so shrink is passed along to account for the smaller
    // box the text ends up in.
    const ScaledSource source = ChooseScaledSource(x1, y1, x2, y2, n, effect ? effect->shrink : 0);
    Box box {x1, y1, x2, y2};
    if (effect) {
        uint8_t light = 0, dark = 0;
        GetBevelColors(colour, light, dark);
        // The order must match the numbers in EffectCopy::colour.
        const uint8_t colours[3] = {kGrey, light, dark};
        // Keeps italic and underline but clears the effect, so the nested calls below draw no
        // copies of their own and the recursion stops after one level.
        const uint8_t plain = style & ~kEffectBits;
        for (size_t i = 0; i < effect->copyCount; ++i) {
            const EffectCopy& copy = effect->copies[i];
            // Effect 3 in the box (10, 10)-(110, 40) puts the light copy at (10, 10)-(108, 38),
            // the dark one at (12, 12)-(110, 40) and the text between them at (11, 11)-(109, 39).
            const Box at = box.moved(copy.offsets);
            DrawScaledString(at.x1, at.y1, text, kScalableKind, kTransparentColor, colours[copy.colour], at.x2, at.y2,
                             spacing, plain);
        }
        box = box.moved(effect->main);
    }
    ColourPen pen(colour);
    DrawScaledGlyphs(RasterSet::Q700, text, source, box.x1, box.y1, box.x2, box.y2, spacing, style, pen);
}

void DrawScaledStringJustified(int32_t x1, int32_t y1, const RenderText& text, uint32_t kind, uint32_t background,
                               uint32_t colour, int32_t x2, int32_t y2, int16_t, uint8_t style, int32_t fieldLength)
{
    if (kind != kScalableKind) {
        DrawStringBetween(x1, x2, y1, text, kind, background, colour);
        return;
    }
    // Adjusts this call's own x1 and x2 before drawing, so a background fills the adjusted box and
    // not the one given.
    JustifyScaledBox(x1, x2, TextLength(text), fieldLength);
    DrawScaledString(x1, y1, text, kind, background, colour, x2, y2, 0, style);
}

TextFieldSet& FieldSet()
{
    // Built on the first call and shared from then on; callers get a reference and must not delete
    // it.
    static FieldSetQ700 set;
    return set;
}

} // namespace td::RasterQ700
