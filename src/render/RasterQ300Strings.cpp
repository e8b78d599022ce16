/*
 * Draws strings in a font byte on the two-colour screen and supplies the set's text fields. The
 * placement routines turn a centre or a span into a top left corner and hand over to DrawString or
 * DrawString8, whose shared template prepares the string's box and then draws cell by cell. The
 * scaled routines take this bitmap path too unless the font byte has bit 5. Both paths work
 * through the global RasterPixelMode: the bitmap one leaves it at 1, the scaled one gives back the
 * caller's value.
 */
#include "render/ColorScreen.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ300FontBits.h"
#include "render/ScaledText.h"
#include "render/StringPlacement.h"

#include <algorithm>
#include <array>

namespace td::RasterQ300 {

namespace {

// This bit lies inside kKindBits, so a scalable byte yields a kind of 32 or more, past the eight
// entries of the bitmap font tables.
constexpr uint8_t kScalable = 0x20;
constexpr int32_t kMostFieldLength = 48;

CellMetrics metricsOf(uint8_t font) { return MetricsOf(GetFontCell, GetFontGap, font & kKindBits); }

bool isScalable(uint32_t font) { return (font & kScalable) != 0; }

// Draws the characters one cell apart. Opaque and inverse bytes prepare the string's box
// (inverse and opaque: filled solid, the glyphs erased into it; opaque: cleared); an
// inverse byte alone inverts the glyphs against the picture. The pixel mode is 1 after.
template <class Text, class Draw>
void drawString(int32_t x, int32_t y, Text text, uint8_t font, Draw draw)
{
    const size_t n = TextLength(text);
    const CellMetrics m = metricsOf(font);
    // The last column of the box, inclusive: 10 characters of 8 pixels from x = 20 end at 99. The
    // sum is 64-bit so that a long text does not overflow before ClampedX.
    const int32_t right = ClampedX(int64_t(x) + int64_t(n) * m.width - 1);
    uint8_t glyphFont = font;
    if ((font & (kOpaque | kInverse)) == (kOpaque | kInverse)) {
        // The fill has to precede the switch to mode 0, which would turn it into an erase.
        FillRect(x, y, right, y + m.height - 1, false);
        RasterPixelMode = 0;
        // Without the two bits the glyph routines neither prepare their own cell again nor change
        // the pixel mode set here. An inverse byte without opaque keeps its bit, and the glyph
        // routine then does the inverting.
        glyphFont = font & kKindBits;
    } else if (font & kOpaque) {
        RasterClearRect(x, y, right, y + m.height - 1);
        glyphFont = font & kKindBits;
    }
    ForEachVisibleCell(x, n, m.width, [&](size_t i, int32_t cellX) { draw(cellX, y, text[i], glyphFont); });
    RasterPixelMode = 1;
}

// Binds the shared field code to this set's routines. It adds no data of its own: position, font
// and style come from the TextField passed in, whose font is cut to its low 8 bits.
class FieldSetQ300 : public TextFieldSet {
public:
    int32_t MostLength() const override { return kMostFieldLength; }
    bool IsScalable(uint32_t font) const override { return isScalable(font); }
    void FieldBox(TextField& field, int32_t length, bool framed) const override
    {
        // Copies of the top left corner, so a move GetFieldBox makes there is dropped and the
        // field receives just x2 and y2.
        int32_t x1 = field.x1, y1 = field.y1;
        GetFieldBox(x1, y1, field.x2, field.y2, uint8_t(field.font), length, 1, framed);
    }
    void FieldTextBox(const TextField& field, int32_t length, int32_t& x1, int32_t& y1, int32_t& x2,
                      int32_t& y2) const override
    {
        x1 = field.x1;
        y1 = field.y1;
        GetFieldTextBox(x1, y1, x2, y2, uint8_t(field.font), length, field.frame != 0, field.x2, field.y2);
    }
    void DrawFrame(const TextField& field) override { Draw3DFrame(field.x1, field.y1, field.x2, field.y2); }
    void ClearBox(const TextField&, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override
    {
        RasterClearRect(x1, y1, x2, y2);
    }
    void DrawScaled(const TextField& field, const RenderText& text, int32_t x1, int32_t y1, int32_t x2,
                    int32_t y2) override
    {
        DrawScaledString(x1, y1, text, uint8_t(field.font), x2, y2, 0, field.style);
    }
    void DrawJustified(const TextField& field, const RenderText& text, int32_t x1, int32_t y1, int32_t x2,
                       int32_t y2, int32_t length) override
    {
        DrawScaledStringJustified(x1, y1, text, uint8_t(field.font), x2, y2, 0, field.style, length);
    }
};

// Draws in the pixel mode.
class ModePen : public ScaledTextPen {
public:
    void Pixel(int32_t x, int32_t y) override { RasterPutPixelMode(x, y, 1); }
    // The pen's order is x1, x2, y, the primitive's x1, y, x2.
    void Line(int32_t x1, int32_t x2, int32_t y) override { RasterHLineMode(x1, y, x2); }
};

} // namespace

void DrawString(int32_t x, int32_t y, const RenderText& text, uint8_t font)
{
    drawString(x, y, std::u16string_view(text), font, DrawChar);
}

void DrawString8(int32_t x, int32_t y, std::string_view text, uint8_t font)
{
    // Goes to DrawGlyph8 directly, so the Unicode text mode that DrawChar asks for has no say. The
    // cast keeps codes from 128 up positive where char is signed.
    drawString(x, y, text, font,
               [](int32_t cx, int32_t cy, char c, uint8_t f) { DrawGlyph8(cx, cy, uint8_t(c), f); });
}

void DrawStringCentred(int32_t cx, int32_t cy, const RenderText& text, uint8_t font)
{
    const CellMetrics m = metricsOf(font);
    DrawString(CentredX(cx, TextLength(text), m), CentredY(cy, m), text, font);
}

void DrawString8Centred(int32_t cx, int32_t cy, std::string_view text, uint8_t font)
{
    const CellMetrics m = metricsOf(font);
    DrawString8(CentredX(cx, TextLength(text), m), CentredY(cy, m), text, font);
}

void DrawStringBetween(int32_t x1, int32_t x2, int32_t y, const RenderText& text, uint8_t font)
{
    DrawString(BetweenX(x1, x2, TextLength(text), metricsOf(font)), y, text, font);
}

void DrawString8Between(int32_t x1, int32_t x2, int32_t y, std::string_view text, uint8_t font)
{
    DrawString8(BetweenX(x1, x2, TextLength(text), metricsOf(font)), y, text, font);
}

void DrawStringHCentred(int32_t cx, int32_t y, const RenderText& text, uint8_t font)
{
    DrawString(HCentredX(cx, TextLength(text), metricsOf(font)), y, text, font);
}

void DrawFramedString(int32_t x, int32_t y, const RenderText& text, uint8_t font, int32_t margin)
{
    const CellMetrics m = metricsOf(font);
    const FramedBox box = FramedBoxAt(x, y, TextLength(text), m, margin);
    // The frame comes first because its clearing would wipe the text. Margin 3 is the room
    // Draw3DFrame takes at the right and bottom: ring, line and second ring at 0, 1 and 2 pixels
    // in.
    DrawFrame(box.x1, box.y1, box.x2, box.y2, true, margin == 3 ? 3 : 0);
    DrawString(box.textX, box.textY, text, font);
}

void DrawFramedStringCentred(int32_t cx, int32_t cy, const RenderText& text, uint8_t font, int32_t margin)
{
    const CellMetrics m = metricsOf(font);
    DrawFramedString(CentredX(cx, TextLength(text), m), CentredY(cy, m), text, font, margin);
}

void ClearTextCells(int32_t x, int32_t y, uint8_t font, int32_t count)
{
    // Cell width and the offset of the last row cleared, not a height: kind 3 has 15 and clears
    // rows y to y + 15. A kind past the table, a scalable one included, clears nothing.
    static constexpr std::array<std::pair<int32_t, int32_t>, 8> kCells = {
        {{5, 4}, {6, 7}, {8, 7}, {8, 15}, {16, 7}, {12, 14}, {16, 15}, {32, 31}}};
    const uint32_t kind = font & kKindBits;
    if (kind >= kCells.size())
        return;
    const auto [w, h] = kCells[kind];
    RasterClearRect(x, y, ClampedX(int64_t(x) + int64_t(count) * w), y + h);
}

void GetFieldTextBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t font, int32_t length, bool framed,
                     int32_t givenX2, int32_t givenY2)
{
    if (isScalable(font)) {
        ScalableTextBox(x1, y1, x2, y2, framed, givenX2, givenY2);
        return;
    }
    GetTextBox(x1, y1, x2, y2, font, length, 1, framed);
}

void DrawScaledString(int32_t x1, int32_t y1, const RenderText& text, uint8_t font, int32_t x2, int32_t y2,
                      int16_t spacing, uint8_t style)
{
    if (!isScalable(font)) {
        DrawString(x1, y1, text, font);
        return;
    }
    const size_t n = TextLength(text);
    // An empty text returns before the box is touched, so even an opaque byte clears nothing.
    if (n == 0)
        return;
    const uint8_t saved = RasterPixelMode;
    if (font & kInverse)
        RasterPixelMode = (font & kOpaque) ? 0 : 2;
    if (font & kOpaque) {
        if (RasterPixelMode == 1)
            RasterClearRect(x1, y1, x2, y2);
        else
            FillRect(x1, y1, x2, y2, false);
    }
    ModePen pen;
    DrawScaledGlyphs(RasterSet::Q300, text, ChooseScaledSource(x1, y1, x2, y2, n, 0), x1, y1, x2, y2, spacing,
                     style, pen);
    RasterPixelMode = saved;
}

// The spacing is ignored and 0 passed on; for a bitmap font y2, style and fieldLength have no
// effect either.
void DrawScaledStringJustified(int32_t x1, int32_t y1, const RenderText& text, uint8_t font, int32_t x2,
                               int32_t y2, int16_t, uint8_t style, int32_t fieldLength)
{
    if (!isScalable(font)) {
        DrawStringBetween(x1, x2, y1, text, font);
        return;
    }
    JustifyScaledBox(x1, x2, TextLength(text), fieldLength);
    DrawScaledString(x1, y1, text, font, x2, y2, 0, style);
}

TextFieldSet& FieldSet()
{
    // One instance, built on the first call and shared by later callers.
    static FieldSetQ300 set;
    return set;
}

} // namespace td::RasterQ300
