/*
 * Draws text into a box by mapping each target pixel back to a source glyph pixel. The caller
 * picks a source with ChooseScaledSource and passes it to DrawScaledGlyphs, which works out one
 * cell size for the whole text, then walks characters, rows and columns. SourceGlyph hides the
 * difference between the two glyph kinds by giving each row with column 0 in bit 0. Output goes
 * through the pen, so the sampling is the same for both drawing sets.
 */
#include "render/ScaledText.h"

#include "objects/text/TextModes.h"
#include "render/ColorScreen.h"
#include "render/RasterPrimitives.h"
#include "render/RenderText.h"

#include <algorithm>

namespace td {

namespace {

// One character's source pixels.
class SourceGlyph {
public:
    SourceGlyph(RasterSet set, const ScaledSource& source, char16_t code) : m_width(source.width)
    {
        if (source.unicode) {
            m_unicode = ReduceUnicodeGlyph(code, GlyphGrid::k16x16);
            m_isUnicode = true;
        } else {
            m_rows = FindGlyph(set, source.layout, uint8_t(code)).rows;
        }
    }
    // The row's pixels with bit c for column c.
    uint32_t Row(int32_t row) const
    {
        if (m_isUnicode)
            return m_unicode.rows[row];
        if (!m_rows)
            return 0;
        // The 8-bit fonts keep the leftmost column in bit width - 1, so the row is mirrored: with
        // width 8, 0x80 becomes 0x01.
        uint32_t bits = 0;
        for (int32_t c = 0; c < m_width; ++c)
            bits |= uint32_t(m_rows[row] >> (m_width - 1 - c) & 1) << c;
        return bits;
    }

private:
    int32_t m_width;
    bool m_isUnicode = false;
    ReducedGlyph m_unicode;
    // Not owned; while it is null, Row gives blank rows for an 8-bit character.
    const uint8_t* m_rows = nullptr;
};

// The OR of bits first to last - 1 of a row (at least bit first).
bool anyOf(uint32_t bits, int64_t first, int64_t last)
{
    for (int64_t c = first; c < std::max(last, first + 1); ++c)
        if (bits >> c & 1)
            return true;
    return false;
}

} // namespace

ScaledSource ChooseScaledSource(int32_t x1, int32_t y1, int32_t x2, int32_t y2, size_t count, int32_t shrink)
{
    if (IsUnicodeTextOn())
        return {GlyphLayout::k8x16, 16, 16, true};
    // Ten characters in a box 80 wide and 16 high have cells of 8 by 16 and get the 8 by 16 font;
    // a shrink of 1 makes that 7 by 15 and selects 6 by 8.
    const int64_t cellWidth = count ? (int64_t(x2) - x1 + 1) / int64_t(count) : 0;
    const uint8_t w = uint8_t(cellWidth - shrink);
    const uint8_t h = uint8_t(int64_t(y2) - y1 + 1 - shrink);
    if (w < 6 || h < 8)
        return {GlyphLayout::k4x5, 5, 5, false};
    if (w < 8 || h < 16)
        return {GlyphLayout::k6x8, 6, 8, false};
    return {GlyphLayout::k8x16, 8, 16, false};
}

void DrawScaledGlyphs(RasterSet set, std::u16string_view text, const ScaledSource& source, int32_t x1, int32_t y1,
                      int32_t x2, int32_t y2, int32_t spacing, uint8_t style, ScaledTextPen& pen)
{
    const ColorScreen* screen = RasterPaintScreen();
    const size_t n = TextLength(text);
    if (!screen || n == 0)
        return;
    const bool italic = style & kItalicStyle;
    int64_t right = x2;
    // Leaves room for the slant, which moves the top row right by half the height.
    if (italic)
        right -= (int64_t(y2) - y1 + 1) / 2;
    const int32_t sw = source.width;
    const int32_t sh = source.height;
    const bool boxed = right != 0 && y2 != 0;
    int64_t W = boxed ? (right - x1 + 1) / int64_t(n) : sw;
    int64_t H = boxed ? int64_t(y2) - y1 + 1 : sh;
    // A size of exactly -1 follows from the other in the source's proportions: H = 32 with an 8 by
    // 16 source gives W = 16.
    if (W == -1)
        W = H * sw / sh;
    if (H == -1)
        H = sh * W / sw;
    if (W <= 0 || H <= 0)
        return;
    const int64_t sx = std::min<int64_t>(W / sw, 5);
    const int64_t sy = std::min<int64_t>(H / sh, 5);
    // Enlarged 8-bit glyphs are drawn as runs once one direction reaches three times the source
    // and the other is at least full size, such as 8 by 16 into 24 by 16.
    const bool runMode = !source.unicode && (sx > 2 || sy > 2) && sx >= 1 && sy >= 1;
    const int32_t rowOffset = source.unicode ? -1 : 0;
    // Only the rows and columns that can reach the screen are visited.
    const int64_t firstRow = std::max<int64_t>(0, -int64_t(y1) - rowOffset);
    const int64_t lastRow = std::min<int64_t>(H - 1, int64_t(screen->GetHeight()) - y1 - rowOffset);

    int64_t x = x1;
    for (size_t i = 0; i < n && x < screen->GetWidth(); ++i, x += spacing + W) {
        const SourceGlyph glyph(set, source, text[i]);
        for (int64_t r = firstRow; r <= lastRow; ++r) {
            // For H = 16 the shift falls from 8 at the top row to 0 at the bottom one.
            const int64_t left = x + (italic ? (H - r) / 2 : 0);
            const int32_t y = int32_t(y1 + r + rowOffset);
            uint32_t bits = 0;
            if (source.unicode && H < sh) {
                // Shrinking combines all source rows that fall on the target row, so thin strokes
                // survive: at H = 8 row 0 takes source rows 0 and 1. The columns are treated alike
                // in isSet.
                for (int64_t s = r * sh / H; s < std::max((r + 1) * sh / H, r * sh / H + 1); ++s)
                    bits |= glyph.Row(int32_t(s));
            } else {
                bits = glyph.Row(int32_t(r * sh / H));
            }
            auto isSet = [&](int64_t c) {
                if (source.unicode && W < sw)
                    return anyOf(bits, c * sw / W, (c + 1) * sw / W);
                const int64_t column = source.unicode ? c * sw / W : uint16_t(c * sw) / W;
                return (bits >> column & 1) != 0;
            };
            const int64_t lastColumn = std::min<int64_t>(W - 1, screen->GetWidth() - left);
            // Starts one column left of the screen, because a run ending there still reaches
            // column 0 with its extra pixel.
            for (int64_t c = std::max<int64_t>(0, -left - 1); c <= lastColumn; ++c) {
                if (!isSet(c))
                    continue;
                if (!runMode) {
                    pen.Pixel(int32_t(left + c), y);
                    continue;
                }
                // A run of m set columns is drawn one pixel wider; the clear column after it
                // is passed over.
                int64_t m = 1;
                while (c + m <= lastColumn && isSet(c + m))
                    ++m;
                // Columns 3 to 5 set give m = 3 and a line over 3 to 6; the search goes on at 7.
                pen.Line(int32_t(left + c), int32_t(left + c + m), y);
                c += m;
            }
        }
        if (boxed && (style & kUnderlineStyle)) {
            // The underline thickens with the box: 32 rows from a 16-row source give 2 lines, and
            // a box lower than the source gets none. Each piece also spans the spacing, so
            // neighbouring pieces join.
            const int64_t k = (int64_t(y2) - y1 + 1) / sh;
            for (int64_t j = 0; j < k && j < screen->GetHeight(); ++j)
                pen.Line(int32_t(x), int32_t(x + spacing + W - 1), int32_t(y1 + H - k + j - 1));
        }
    }
}

} // namespace td
