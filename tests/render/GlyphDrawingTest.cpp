// One glyph of both drawing sets on small screens, pixel by pixel: the 8-bit tables with
// every kind's enlargement and the font byte's flags, the Unicode glyphs reduced to each
// kind's cell, and the colour set's text styles.

#include "objects/lists/DUnicodeCharacters.h"
#include "platform/Files.h"
#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace td {
namespace {

using test::ColorModel;
using test::TwoColorModel;

// The pixels of a rectangle other than the background, rows separated by spaces.
std::string region(const ColorScreen& screen, int32_t x, int32_t y, int32_t width, int32_t height)
{
    std::string rows;
    for (int32_t r = 0; r < height; ++r) {
        if (r)
            rows += ' ';
        for (int32_t c = 0; c < width; ++c)
            rows += screen.GetPixel(uint32_t(x + c), uint32_t(y + r)) == screen.GetBackground() ? '.' : '#';
    }
    return rows;
}

int32_t drawnCount(const ColorScreen& screen)
{
    int32_t count = 0;
    for (int32_t y = 0; y < screen.GetHeight(); ++y)
        for (int32_t x = 0; x < screen.GetWidth(); ++x)
            count += screen.GetPixel(uint32_t(x), uint32_t(y)) != screen.GetBackground();
    return count;
}

// Glyph rows (width used bits each) grown by blocks, as the region above writes them.
std::string enlarged(const std::vector<uint8_t>& rows, int32_t width, int32_t blockWidth, int32_t blockHeight,
                     int32_t cellWidth, int32_t cellHeight)
{
    std::string picture;
    for (int32_t r = 0; r < cellHeight; ++r) {
        if (r)
            picture += ' ';
        for (int32_t c = 0; c < cellWidth; ++c) {
            const size_t row = size_t(r / blockHeight);
            const int32_t column = c / blockWidth;
            const bool set = row < rows.size() && column < width && (rows[row] >> (width - 1 - column) & 1);
            picture += set ? '#' : '.';
        }
    }
    return picture;
}

const std::vector<uint8_t> kA4x5 = {0x06, 0x09, 0x09, 0x0F, 0x09};
const std::vector<uint8_t> kA6x8 = {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11, 0x00};
const std::vector<uint8_t> kA8x8 = {0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0x00};
const std::vector<uint8_t> kA8x16 = {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE,
                                     0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00, 0x00};

class GlyphDrawing : public ::testing::Test {
protected:
    ~GlyphDrawing() override
    {
        RasterQ300::ResetForTest();
        RasterQ700::ResetTextStyles();
        RasterPixelMode = 1;
        DUnicodeCharacters::ResetGlyphTable();
    }
};

// A glyph one column wider bleeds into the next character of a 5-pixel font.
TEST_F(GlyphDrawing, KindZeroDrawsTheSmallAWithItsRightColumnBlank)
{
    TwoColorModel model;
    RasterPaintScope scope(1);
    RasterQ300::DrawGlyph8(2, 3, 'A', 0);
    EXPECT_EQ(region(scope.Screen(), 2, 3, 5, 5), ".##.. #..#. #..#. ####. #..#.");
    EXPECT_EQ(drawnCount(scope.Screen()), 12);
}

// A kind drawn from the wrong table or with the wrong block size garbles every large text.
TEST_F(GlyphDrawing, EveryKindEnlargesItsTableGlyphByItsBlock)
{
    struct Case {
        bool colour;
        uint32_t kind;
        const std::vector<uint8_t>* rows;
        int32_t width;
        int32_t blockWidth;
        int32_t blockHeight;
    };
    const Case cases[] = {
        {false, 0, &kA4x5, 4, 1, 1},  {false, 1, &kA6x8, 6, 1, 1},  {false, 2, &kA8x8, 8, 1, 1},
        {false, 3, &kA8x16, 8, 1, 1}, {false, 4, &kA8x8, 8, 2, 1},  {false, 5, &kA6x8, 6, 2, 2},
        {false, 6, &kA8x16, 8, 2, 1}, {false, 7, &kA8x16, 8, 4, 2}, {true, 0, &kA4x5, 4, 1, 1},
        {true, 1, &kA6x8, 6, 1, 1},   {true, 2, &kA8x8, 8, 1, 1},   {true, 3, &kA8x16, 8, 1, 1},
        {true, 4, &kA8x8, 8, 2, 1},   {true, 5, &kA8x16, 8, 2, 1},  {true, 6, &kA8x16, 8, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.colour ? "colour" : "two-colour") << " kind " << c.kind);
        int32_t width = 0;
        int32_t height = 0;
        std::string expected;
        std::string got;
        int32_t count = 0;
        if (c.colour) {
            ColorModel model {{.width = 40, .height = 40}};
            RasterPaintScope scope(0);
            RasterQ700::GetFontCell(c.kind, width, height);
            RasterQ700::DrawGlyph8(1, 2, 'A', c.kind, kTransparentColor, 4);
            got = region(scope.Screen(), 1, 2, width, height);
            count = drawnCount(scope.Screen());
        } else {
            TwoColorModel model {{.width = 40, .height = 40, .colors = 2}};
            RasterPaintScope scope(1);
            RasterQ300::GetFontCell(c.kind, width, height);
            RasterQ300::DrawGlyph8(1, 2, 'A', uint8_t(c.kind));
            got = region(scope.Screen(), 1, 2, width, height);
            count = drawnCount(scope.Screen());
        }
        expected = enlarged(*c.rows, c.width, c.blockWidth, c.blockHeight, width, height);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(count, int32_t(std::count(expected.begin(), expected.end(), '#')));
    }
}

// Inverse and opaque font bytes that mix up erase and invert leave unreadable texts on
// pictures.
TEST_F(GlyphDrawing, OpaqueAndInverseFontBytesPrepareTheCellAndRestoreThePixelMode)
{
    const std::string glyph = enlarged(kA8x8, 8, 1, 1, 8, 8);
    // The picture under the cell: its top half lit.
    std::string under;
    for (int32_t r = 0; r < 8; ++r)
        under += std::string(r ? " " : "") + (r < 4 ? "########" : "........");
    auto combine = [&](auto rule) {
        std::string picture = glyph;
        for (size_t i = 0; i < picture.size(); ++i)
            if (picture[i] != ' ')
                picture[i] = rule(under[i] == '#', glyph[i] == '#') ? '#' : '.';
        return picture;
    };
    struct Case {
        uint8_t font;
        std::string expected;
    };
    const Case cases[] = {
        {0x02, combine([](bool was, bool set) { return was || set; })},
        {0x42, glyph},
        {0x82, combine([](bool was, bool set) { return was != set; })},
        {0xC2, combine([](bool, bool set) { return !set; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "font byte " << int(c.font));
        TwoColorModel model;
        RasterPaintScope scope(1);
        RasterQ300::FillRect(0, 0, 15, 3, false);
        RasterQ300::DrawGlyph8(0, 0, 'A', c.font);
        EXPECT_EQ(region(scope.Screen(), 0, 0, 8, 8), c.expected);
        EXPECT_EQ(RasterPixelMode, 1);
        // Nothing beyond the cell changes.
        EXPECT_EQ(region(scope.Screen(), 8, 0, 8, 8), region(scope.Screen(), 8, 0, 8, 4) + " ........ ........ ........ ........");
    }
}

// A glyph file of single-pixel glyphs: code 0x0100 + i has the pixel of pixels[i] set.
class UnicodeGlyphs : public GlyphDrawing {
protected:
    void useGlyphs(const std::vector<std::pair<int32_t, int32_t>>& pixels)
    {
        std::string bytes;
        for (size_t i = 0; i < pixels.size(); ++i) {
            const char16_t code = char16_t(0x0100 + i);
            std::string glyph(32, '\0');
            const auto [row, column] = pixels[i];
            glyph[size_t(row * 2 + column / 8)] = char(0x80 >> (column % 8));
            bytes += std::string {char(code & 0xFF), char(code >> 8)} + glyph;
        }
        m_file = std::filesystem::temp_directory_path() / ("unicode-glyphs-" + std::to_string(::getpid()) + ".dat");
        ASSERT_TRUE(WriteFileAtomically(m_file, bytes));
        DUnicodeCharacters::ResetGlyphTable();
        DUnicodeCharacters::SetGlyphFile(m_file);
    }
    ~UnicodeGlyphs() override { std::filesystem::remove(m_file); }

    std::filesystem::path m_file;
};

// A reduction table row off by one column drops or doubles strokes of Unicode texts.
TEST_F(UnicodeGlyphs, EachKindReducesTheSixteenPixelGlyphOneRowHigher)
{
    struct Case {
        bool colour;
        uint32_t kind;
        std::pair<int32_t, int32_t> source;  // row, column of the 16 by 16 glyph
        std::pair<int32_t, int32_t> target;  // row, column in the cell, in blocks
        int32_t block;                       // the target pixel's size
    };
    const std::vector<Case> cases = {
        {false, 0, {4, 3}, {1, 1}, 1},  {false, 0, {15, 8}, {4, 2}, 1}, {false, 0, {2, 15}, {0, 4}, 1},
        {false, 1, {5, 5}, {2, 2}, 1},  {false, 1, {0, 15}, {0, 5}, 1}, {false, 2, {5, 5}, {2, 2}, 1},
        {false, 3, {5, 5}, {5, 2}, 1},  {false, 4, {5, 5}, {2, 5}, 1},  {false, 5, {5, 5}, {5, 4}, 1},
        {false, 5, {1, 15}, {1, 11}, 1}, {false, 6, {5, 5}, {5, 5}, 1}, {false, 7, {5, 5}, {5, 5}, 2},
        {true, 2, {5, 5}, {2, 2}, 1},   {true, 5, {5, 5}, {5, 5}, 1},   {true, 6, {5, 5}, {5, 5}, 2},
    };
    std::vector<std::pair<int32_t, int32_t>> pixels;
    for (const Case& c : cases)
        pixels.push_back(c.source);
    useGlyphs(pixels);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << (c.colour ? "colour" : "two-colour") << " kind " << c.kind);
        const char16_t code = char16_t(0x0100 + i);
        auto check = [&](const ColorScreen& screen) {
            // Drawn at (3, 4): the first row is 3.
            const int32_t x = 3 + c.target.second * c.block;
            const int32_t y = 3 + c.target.first * c.block;
            std::string block;
            for (int32_t r = 0; r < c.block; ++r)
                block += std::string(r ? " " : "") + std::string(size_t(c.block), '#');
            EXPECT_EQ(region(screen, x, y, c.block, c.block), block);
            EXPECT_EQ(drawnCount(screen), c.block * c.block);
        };
        if (c.colour) {
            ColorModel model {{.width = 40, .height = 40}};
            RasterPaintScope scope(0);
            RasterQ700::DrawGlyph16(3, 4, code, c.kind, kTransparentColor, 9);
            check(scope.Screen());
        } else {
            TwoColorModel model {{.width = 40, .height = 40, .colors = 2}};
            RasterPaintScope scope(1);
            RasterQ300::DrawGlyph16(3, 4, code, uint8_t(c.kind));
            check(scope.Screen());
        }
    }
}

// A missing glyph drawn as nothing hides that the terminal cannot show the character.
TEST_F(UnicodeGlyphs, ACodeMissingFromTheGlyphFileIsASolidBlock)
{
    useGlyphs({{0, 0}});
    TwoColorModel model;
    RasterPaintScope scope(1);
    RasterQ300::DrawGlyph16(2, 5, 0x4E00, 1);
    EXPECT_EQ(region(scope.Screen(), 2, 4, 6, 8), "###### ###### ###### ###### ###### ###### ###### ######");
    EXPECT_EQ(drawnCount(scope.Screen()), 48);
}

// A registry that hands out a slot twice or frees the style in use draws later texts with
// another caller's spacing.
TEST_F(GlyphDrawing, TheTextStyleRegistryHoldsSevenStylesBesideTheFirst)
{
    RasterQ700::ResetTextStyles();
    for (int32_t slot = 1; slot <= 7; ++slot)
        EXPECT_EQ(RasterQ700::CreateTextStyle(1, 0, 0), slot);
    EXPECT_EQ(RasterQ700::CreateTextStyle(1, 0, 0), std::nullopt);

    EXPECT_EQ(RasterQ700::SelectTextStyle(3), 0);
    EXPECT_FALSE(RasterQ700::FreeTextStyle(3));
    EXPECT_EQ(RasterQ700::SelectTextStyle(8), std::nullopt);
    EXPECT_EQ(RasterQ700::SelectTextStyle(-1), std::nullopt);
    EXPECT_EQ(RasterQ700::SelectTextStyle(0), 3);
    EXPECT_TRUE(RasterQ700::FreeTextStyle(42));

    EXPECT_TRUE(RasterQ700::FreeTextStyle(5));
    EXPECT_TRUE(RasterQ700::FreeTextStyle(2));
    // The search starts at the slot freed last.
    EXPECT_EQ(RasterQ700::CreateTextStyle(2, 2, 3), 2);
    EXPECT_EQ(RasterQ700::CreateTextStyle(2, 0, 0), 5);

    RasterQ700::ResetTextStyles();
    EXPECT_EQ(RasterQ700::CreateTextStyle(2, 0, 0), 1);
    int32_t above = -1;
    int32_t below = -1;
    RasterQ700::GetTextStyleSpacing(above, below);
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 0);
}

// Spacing that is not split around the glyph shifts the command prompt's text off its band.
TEST_F(GlyphDrawing, AStylesSpacingGrowsTheCellAndCentresTheGlyphInItsBackground)
{
    ColorModel model;
    RasterPaintScope scope(0);
    const auto style = RasterQ700::CreateTextStyle(2, 2, 3);
    ASSERT_TRUE(style.has_value());
    const auto previous = RasterQ700::SelectTextStyle(*style);
    int32_t width = 0;
    int32_t height = 0;
    RasterQ700::GetFontCell(2, width, height);
    EXPECT_EQ(height, 13);
    RasterQ700::DrawGlyph8(0, 0, 'A', 2, 4, 15);
    // Background from row 3 / 2 = 1 to 13 - 3 - 1 = 9; the glyph's top at (2 + 3) / 2 = 2.
    const ColorScreen& screen = scope.Screen();
    EXPECT_EQ(screen.GetPixel(0, 0), screen.GetBackground());
    EXPECT_EQ(screen.GetPixel(0, 1), 4u);
    EXPECT_EQ(screen.GetPixel(7, 9), 4u);
    EXPECT_EQ(screen.GetPixel(0, 10), screen.GetBackground());
    EXPECT_EQ(screen.GetPixel(2, 2), 15u);   // row 0 of A: 0x38
    EXPECT_EQ(screen.GetPixel(1, 2), 4u);
    EXPECT_EQ(screen.GetPixel(0, 6), 15u);   // row 4 of A: 0xFE
    RasterQ700::SelectTextStyle(*previous);
    EXPECT_TRUE(RasterQ700::FreeTextStyle(*style));
}

} // namespace
} // namespace td
