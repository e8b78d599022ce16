// The text block's screen as the fly-leaf shows it: the terminal's glyphs in a grid of
// cells, in the code page of the editing character set and the block's colours.

#include "objects/lists/Dib.h"
#include "project/TextScreenPicture.h"
#include "render/RasterGlyphs.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Whether the cell at (column, row) shows exactly the glyph, foreground on background.
::testing::AssertionResult cellShows(const std::vector<uint8_t>& picture, const TextScreenLayout& layout,
                                     int32_t column, int32_t row, const GlyphRows& glyph)
{
    for (int32_t y = 0; y < layout.cellHeight; ++y) {
        for (int32_t x = 0; x < layout.cellWidth; ++x) {
            const bool lit = glyph.rows && x < glyph.width && y < glyph.height &&
                             (glyph.rows[y] >> (glyph.width - 1 - x) & 1);
            const uint32_t pixel = DibGetPixel(picture, uint32_t(column * layout.cellWidth + x),
                                               uint32_t(row * layout.cellHeight + y));
            if (pixel != (lit ? 1u : 0u))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " of cell " << column << "," << row;
        }
    }
    return ::testing::AssertionSuccess();
}

GlyphRows glyphIn(GlyphLayout glyphLayout, int32_t codePage, uint8_t code)
{
    const int32_t previous = GetGlyphCodePage(RasterSet::Q300);
    SetGlyphCodePage(RasterSet::Q300, codePage);
    const GlyphRows glyph = FindGlyph(RasterSet::Q300, glyphLayout, code);
    SetGlyphCodePage(RasterSet::Q300, previous);
    return glyph;
}

TEST(TextScreenPicture, CellsShowTheGlyphsOfTheCodePageInTheColours)
{
    struct Case {
        int32_t cellWidth, cellHeight;
        GlyphLayout glyphs;  // the largest layout that fits the cell
        int32_t codePage;
    } const cases[] = {
        {6, 8, GlyphLayout::k6x8, 850},  {8, 8, GlyphLayout::k8x8, 866},  {12, 16, GlyphLayout::k8x16, 437},
        {5, 7, GlyphLayout::k4x5, 852},  {7, 15, GlyphLayout::k6x8, 869},
    };
    const std::vector<std::string> texts {"Ab", "", "  \x80\x9c"};
    for (const Case& c : cases) {
        TextScreenLayout layout;
        layout.columns = 4;
        layout.rows = 3;
        layout.cellWidth = c.cellWidth;
        layout.cellHeight = c.cellHeight;
        layout.codePage = c.codePage;
        layout.foreground = 0x0000FF;
        layout.background = 0xFFFF00;
        const int32_t before = GetGlyphCodePage(RasterSet::Q300);
        const std::vector<uint8_t> picture = RenderTextScreen(texts, layout);
        ASSERT_TRUE(DibIsWellFormed(picture)) << c.cellWidth;
        EXPECT_EQ(DibWidth(picture), 4 * c.cellWidth);
        EXPECT_EQ(DibHeight(picture), 3 * c.cellHeight);
        EXPECT_EQ(DibGetColor(picture, 0), 0xFFFF00u);
        EXPECT_EQ(DibGetColor(picture, 1), 0x0000FFu);
        // The drawing leaves the glyph tables as it found them.
        EXPECT_EQ(GetGlyphCodePage(RasterSet::Q300), before);
        for (int32_t row = 0; row < 3; ++row) {
            for (int32_t column = 0; column < 4; ++column) {
                const std::string& text = texts[size_t(row)];
                const GlyphRows glyph = size_t(column) < text.size()
                                            ? glyphIn(c.glyphs, c.codePage, uint8_t(text[size_t(column)]))
                                            : GlyphRows();
                EXPECT_TRUE(cellShows(picture, layout, column, row, glyph)) << c.cellWidth << "x" << c.cellHeight;
            }
        }
    }
}

TEST(TextScreenPicture, TextBeyondTheGridAndCellsTooSmallShowNothing)
{
    TextScreenLayout layout;
    layout.columns = 2;
    layout.rows = 1;
    layout.cellWidth = 6;
    layout.cellHeight = 8;
    // Only the first two characters of the first row fit.
    const std::vector<uint8_t> cut = RenderTextScreen({"ABC", "D"}, layout);
    ASSERT_TRUE(DibIsWellFormed(cut));
    EXPECT_EQ(DibWidth(cut), 12);
    EXPECT_EQ(DibHeight(cut), 8);
    EXPECT_TRUE(cellShows(cut, layout, 1, 0, glyphIn(GlyphLayout::k6x8, 850, 'B')));

    // No glyph layout fits a 3 x 4 cell: the screen is its background.
    layout.cellWidth = 3;
    layout.cellHeight = 4;
    const std::vector<uint8_t> blank = RenderTextScreen({"AB"}, layout);
    ASSERT_TRUE(DibIsWellFormed(blank));
    EXPECT_TRUE(cellShows(blank, layout, 0, 0, GlyphRows()));
    EXPECT_TRUE(cellShows(blank, layout, 1, 0, GlyphRows()));

    // A grid without cells gives no picture.
    layout.columns = 0;
    EXPECT_TRUE(RenderTextScreen({"AB"}, layout).empty());
}

TEST(TextScreenPicture, EachCharacterSetHasItsCodePage)
{
    const std::pair<int32_t, int32_t> cases[] = {{1, 437}, {2, 437}, {3, 850}, {7, 850}, {8, 850}, {9, 866},
                                                 {10, 852}, {11, 850}, {12, 869}, {13, 850}, {0, 850}};
    for (const auto& [charSet, codePage] : cases)
        EXPECT_EQ(CodePageOfCharSet(charSet), codePage) << charSet;
}

} // namespace
} // namespace td::test
