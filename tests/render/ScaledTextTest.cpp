// Text scaled into a box, with italic, underline and the colour set's effects, pixel by
// pixel from the source glyphs; and text fields drawn with it.

#include "render/RasterGlyphs.h"
#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace td {
namespace {

using test::ColorModel;
using test::Picture;
using test::TwoColorModel;

constexpr uint8_t kScalable = 0x20;

class ScaledText : public ::testing::Test {
protected:
    ~ScaledText() override
    {
        RasterQ300::ResetForTest();
        RasterPixelMode = 1;
    }
};

bool sourcePixel(GlyphLayout layout, uint8_t code, int32_t width, int32_t row, int32_t column)
{
    const GlyphRows glyph = FindGlyph(RasterSet::Q300, layout, code);
    return column < width && (glyph.rows[row] >> (width - 1 - column) & 1);
}

// The screen as rows of 0 and 1 (or a colour index), as Picture writes it.
std::string pictureOf(int32_t width, int32_t height, const std::function<char(int32_t, int32_t)>& pixel)
{
    std::string picture;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x)
            picture += pixel(x, y);
        picture += '\n';
    }
    return picture;
}

// Sampling the wrong source column stretches characters unevenly.
TEST_F(ScaledText, TwoCharactersSampleTheEightBySixteenSourceWithoutRuns)
{
    TwoColorModel model {{.width = 32, .height = 32, .colors = 2}};
    RasterPaintScope scope(1);
    RasterQ300::DrawScaledString(0, 0, u"AB", kScalable, 23, 31, 0, 0);
    const std::string expected = pictureOf(32, 32, [](int32_t x, int32_t y) {
        if (x >= 24)
            return '.';
        const uint8_t code = x < 12 ? 'A' : 'B';
        return sourcePixel(GlyphLayout::k8x16, code, 8, y / 2, (x % 12) * 8 / 12) ? '1' : '.';
    });
    EXPECT_EQ(Picture(scope.Screen(), 0), expected);
}

// Runs drawn one pixel short (or not at all) leave large characters with gaps.
TEST_F(ScaledText, LargeCharactersDrawRunsOnePixelWider)
{
    TwoColorModel model {{.width = 48, .height = 48, .colors = 2}};
    RasterPaintScope scope(1);
    RasterQ300::DrawScaledString(0, 0, u"A", kScalable, 39, 47, 0, 0);
    const std::string expected = pictureOf(48, 48, [](int32_t x, int32_t y) {
        auto set = [y](int32_t c) { return c >= 0 && c < 40 && sourcePixel(GlyphLayout::k8x16, 'A', 8, y / 3, c / 5); };
        // A run's last pixel is followed by one more.
        return set(x) || (x < 41 && set(x - 1)) ? '1' : '.';
    });
    EXPECT_EQ(Picture(scope.Screen(), 0), expected);
}

// The small source's blank first column is part of its cell; dropping it crowds letters.
TEST_F(ScaledText, NarrowCellsUseTheSmallSourceWithItsBlankColumn)
{
    TwoColorModel model;
    RasterPaintScope scope(1);
    RasterQ300::DrawScaledString(0, 0, u"AA", kScalable, 9, 7, 0, 0);
    const std::string expected = pictureOf(32, 16, [](int32_t x, int32_t y) {
        if (x >= 10 || y >= 8)
            return '.';
        return sourcePixel(GlyphLayout::k4x5, 'A', 5, y * 5 / 8, x % 5) ? '1' : '.';
    });
    EXPECT_EQ(Picture(scope.Screen(), 0), expected);
    EXPECT_EQ(scope.Screen().GetPixel(0, 1), 0u);
    EXPECT_EQ(scope.Screen().GetPixel(5, 1), 0u);
}

// Italic that shifts the wrong end leans characters backwards.
TEST_F(ScaledText, ItalicShiftsEachRowByHalfItsDistanceFromTheBottom)
{
    std::string upright;
    {
        TwoColorModel model {{.width = 32, .height = 16, .colors = 2}};
        RasterPaintScope scope(1);
        RasterQ300::DrawScaledString(0, 0, u"A", kScalable, 15, 15, 0, 0);
        upright = Picture(scope.Screen(), 0);
    }
    TwoColorModel model {{.width = 32, .height = 16, .colors = 2}};
    RasterPaintScope scope(1);
    // The italic box is half its height wider; the characters keep their width.
    RasterQ300::DrawScaledString(0, 0, u"A", kScalable, 23, 15, 0, 0x80);
    const std::string italic = Picture(scope.Screen(), 0);
    for (int32_t r = 0; r < 16; ++r) {
        const int32_t shift = (16 - r) / 2;
        const std::string row = upright.substr(size_t(r) * 33, 32);
        EXPECT_EQ(italic.substr(size_t(r) * 33, 32), std::string(size_t(shift), '.') + row.substr(0, size_t(32 - shift)))
            << "row " << r;
    }
}

// Without a box the text must keep its source size, not vanish or fill the display.
TEST_F(ScaledText, WithoutABoxTheSourceIsDrawnUnscaled)
{
    std::string direct;
    {
        TwoColorModel model;
        RasterPaintScope scope(1);
        RasterQ300::DrawGlyph8(2, 3, 'A', 3);
        direct = Picture(scope.Screen(), 0);
    }
    TwoColorModel model;
    RasterPaintScope scope(1);
    RasterQ300::DrawScaledString(2, 3, u"A", kScalable, 0, 0, 0, 0);
    EXPECT_EQ(Picture(scope.Screen(), 0), direct);
}

// An underline at the wrong height strikes through the text.
TEST_F(ScaledText, UnderlineDrawsOneLineAtTheCellsFootPerSourceHeight)
{
    TwoColorModel model;
    RasterPaintScope scope(1);
    RasterQ300::DrawScaledString(0, 0, u"A", kScalable, 7, 15, 0, 0x40);
    const std::string picture = Picture(scope.Screen(), 0);
    EXPECT_EQ(picture.substr(14 * 33, 33), "11111111........................\n");
}

// The shadow effect drawn over the text, or in the text colour, hides the text.
TEST_F(ScaledText, EffectOneDrawsAGreyCopyAndTheTextThreePixelsLowerRight)
{
    std::string parts;
    {
        ColorModel model;
        RasterPaintScope scope(0);
        RasterQ700::DrawScaledString(0, 0, u"A", 127, kTransparentColor, 8, 20, 12, 0, 0);
        RasterQ700::DrawScaledString(3, 3, u"A", 127, kTransparentColor, 4, 23, 15, 0, 0);
        parts = Picture(scope.Screen(), 0);
    }
    ColorModel model;
    RasterPaintScope scope(0);
    RasterQ700::DrawScaledString(0, 0, u"A", 127, kTransparentColor, 4, 23, 15, 0, 1);
    const std::string effect = Picture(scope.Screen(), 0);
    EXPECT_EQ(effect, parts);
    EXPECT_NE(effect.find('8'), std::string::npos);
    EXPECT_NE(effect.find('4'), std::string::npos);
}

// Boxes and spacings read from a project file must not hang or overflow the drawing.
TEST_F(ScaledText, HostileBoxesDrawOnlyWhatReachesTheScreen)
{
    struct Case {
        int32_t x1, y1, x2, y2;
        int16_t spacing;
    };
    const Case cases[] = {
        {0, 0, INT32_MAX, INT32_MAX, 0}, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT16_MIN},
        {-5, -5, 2000000000, 30, INT16_MAX}, {10, 10, 5, 5, 0}, {0, 0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        for (uint8_t style : {uint8_t(0), uint8_t(0x80), uint8_t(0x40), uint8_t(0xC4)}) {
            ColorModel model;
            RasterPaintScope scope(0);
            RasterQ700::DrawScaledString(c.x1, c.y1, u"AB", 127, 3, 4, c.x2, c.y2, c.spacing, style);
            TwoColorModel two;
            RasterPaintScope twoScope(1);
            RasterQ300::DrawScaledString(c.x1, c.y1, u"AB", 0x60 | 0x80, c.x2, c.y2, c.spacing, style);
        }
    }
}

} // namespace
} // namespace td
