// The oldest generation's drawing set on a small two-colour display, pixel by pixel: its
// glyphs in the six font kinds, centring, the line pattern, lines, rectangles, frames,
// fills, knobs, the sine arithmetic, ellipses and arcs.

#include "render/GlyphTables.h"
#include "render/LegacyRasterRenderer.h"
#include "render/RasterPaintScope.h"
#include "render/SmallDisplay.h"
#include "support/JoinedPoints.h"

#include <gtest/gtest.h>

#include <climits>

namespace td {
namespace {

using test::DrawnPoints;
using test::JoinedPoints;
using test::Points;
namespace Legacy = LegacyRasterRenderer;

// "A" as both versions of the 8 by 8 and the 4 by 5 tables hold it.
constexpr uint8_t kA8x8Rows[8] = {0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0x00};
constexpr uint8_t kA4x5Rows[5] = {0x6, 0x9, 0x9, 0xF, 0x9};

// The pixels of a glyph of rows (width bits each, the highest the leftmost) with each bit
// a block of bw by bh pixels, its top left at (x, y).
Points glyphPoints(const uint8_t* rows, int32_t height, int32_t width, int32_t x, int32_t y, int32_t bw, int32_t bh)
{
    Points points;
    // Shifting by width - 1 - c brings the bit of column c down to bit 0, so one loop serves both
    // glyph widths: 0x38 with width 8 lights columns 2 to 4, and 0x6 with width 4 lights columns 1
    // and 2.
    for (int32_t r = 0; r < height; ++r)
        for (int32_t c = 0; c < width; ++c)
            if (rows[r] >> (width - 1 - c) & 1)
                for (int32_t dy = 0; dy < bh; ++dy)
                    for (int32_t dx = 0; dx < bw; ++dx)
                        points.insert({x + c * bw + dx, y + r * bh + dy});
    return points;
}

// Every test starts from no tables, pattern 0 selected and width 1.
class LegacyRaster : public ::testing::Test {
protected:
    LegacyRaster()
    {
        // The renderer keeps its tables and pattern outside the fixture, so they would carry over
        // from the test before. The pattern is selected after the reset because the reset leaves
        // none, and a line then plots nothing.
        Legacy::ResetForTest();
        SetRasterPattern(0);
    }
    ~LegacyRaster() override { Legacy::ResetForTest(); }

    test::LegacyModel m_model {{.width = 80, .height = 40, .colors = 2}};
};

TEST_F(LegacyRaster, EachKindEnlargesTheGlyphAsItsCellSays)
{
    Legacy::SetCodePage(437);
    struct Case {
        uint32_t kind;
        int32_t blockWidth;
        int32_t blockHeight;
    };
    // Kinds 1 to 5 share the 8 by 8 glyph and differ in the block alone. Kind 4 at (1, 2) turns
    // column 2 of the top row into x 5 and 6, y 2 and 3.
    for (const Case& c : {Case {1, 1, 1}, Case {2, 1, 2}, Case {3, 2, 1}, Case {4, 2, 2}, Case {5, 4, 4}}) {
        RasterPaintScope scope(1);
        Legacy::DrawString(1, 2, "A", c.kind);
        EXPECT_EQ(DrawnPoints(scope.Screen()), glyphPoints(kA8x8Rows, 8, 8, 1, 2, c.blockWidth, c.blockHeight)) << c.kind;
    }
    RasterPaintScope scope(1);
    Legacy::DrawString(1, 2, "A", 0);
    EXPECT_EQ(DrawnPoints(scope.Screen()), glyphPoints(kA4x5Rows, 5, 4, 1, 2, 1, 1));
}

TEST_F(LegacyRaster, StringsAdvanceByTheCellAndCentreWithoutTheGap)
{
    Legacy::SetCodePage(850);
    const uint8_t* b = &td::GlyphTables::kLower8x8Q300['B' * 8];
    {
        RasterPaintScope scope(1);
        Legacy::DrawString(0, 0, "AB", 1);
        EXPECT_EQ(DrawnPoints(scope.Screen()), JoinedPoints(glyphPoints(kA8x8Rows, 8, 8, 0, 0, 1, 1), glyphPoints(b, 8, 8, 8, 0, 1, 1)));
    }
    {
        RasterPaintScope scope(1);
        // An enlarged cell is 8 * 4 = 32 pixels wide, so B starts at x 32 and the pair still fits
        // the 80 pixel display.
        Legacy::DrawString(0, 0, "AB", 5);
        EXPECT_EQ(DrawnPoints(scope.Screen()), JoinedPoints(glyphPoints(kA8x8Rows, 8, 8, 0, 0, 4, 4), glyphPoints(b, 8, 8, 32, 0, 4, 4)));
    }
    {
        // 20 - ((16 - 1) >> 1) = 13 and 10 - ((8 - 1) >> 1) = 7.
        RasterPaintScope scope(1);
        Legacy::DrawStringCentered(20, 10, "AB", 1);
        EXPECT_EQ(DrawnPoints(scope.Screen()), JoinedPoints(glyphPoints(kA8x8Rows, 8, 8, 13, 7, 1, 1), glyphPoints(b, 8, 8, 21, 7, 1, 1)));
    }
    {
        RasterPaintScope scope(1);
        Legacy::DrawStringCenteredX(20, 10, "AB", 1);
        EXPECT_EQ(DrawnPoints(scope.Screen()), JoinedPoints(glyphPoints(kA8x8Rows, 8, 8, 13, 10, 1, 1), glyphPoints(b, 8, 8, 21, 10, 1, 1)));
    }
    EXPECT_EQ(Legacy::MaxTextLength("AB", "ABC"), 3);
}

TEST_F(LegacyRaster, CodePage850HasItsOwnUpperGlyphsAndEveryOtherPageSharesOne)
{
    // The upper tables begin at code 128, so 0x9B, which is 155, has its rows at (155 - 128) * 8 =
    // 216. Use a code whose rows differ between the two tables, or a wrong choice of table would
    // go unnoticed.
    constexpr uint8_t code = 0x9B;
    for (const int32_t page : {850, 437, 852, 1252}) {
        Legacy::SetCodePage(page);
        RasterPaintScope scope(1);
        Legacy::DrawGlyph(0, 0, code, 1);
        const uint8_t* rows = page == 850 ? &td::GlyphTables::kUpper8x8_850[(code - 128) * 8]
                                          : &td::GlyphTables::kUpper8x8_437[(code - 128) * 8];
        EXPECT_EQ(DrawnPoints(scope.Screen()), glyphPoints(rows, 8, 8, 0, 0, 1, 1)) << page;
    }
}

TEST_F(LegacyRaster, CodesAndKindsWithoutGlyphsDrawNothing)
{
    {
        // No tables are selected before the first code page.
        RasterPaintScope scope(1);
        Legacy::DrawString(0, 0, "AB", 1);
        EXPECT_TRUE(DrawnPoints(scope.Screen()).empty());
    }
    Legacy::SetCodePage(437);
    RasterPaintScope scope(1);
    // All four calls share one screen, since a pixel from any of them fails the check below.
    Legacy::DrawGlyph(0, 0, 29, 1);
    Legacy::DrawGlyph(0, 0, 31, 0);
    Legacy::DrawGlyph(0, 0, 255, 1);
    Legacy::DrawGlyph(0, 0, 'A', 6);
    EXPECT_TRUE(DrawnPoints(scope.Screen()).empty());
    // Code 30 has an 8 by 8 glyph.
    Legacy::DrawGlyph(0, 0, 30, 1);
    EXPECT_EQ(DrawnPoints(scope.Screen()), glyphPoints(&td::GlyphTables::kLower8x8Q300[30 * 8], 8, 8, 0, 0, 1, 1));
}

TEST_F(LegacyRaster, ThePatternPlotsEveryOtherStepOfASlopedLine)
{
    SetRasterPattern(1);
    EXPECT_EQ(GetRasterPattern(), 1);
    for (int32_t k = 0; k < 8; ++k) {
        EXPECT_EQ(GetRasterPatternFlag(k), k % 2 == 0) << k;
    }
    {
        RasterPaintScope scope(1);
        // The line is x-major, so step k lands on x = k. The odd steps are left out, and the
        // alternation runs on past the eight flags checked above to x 8 and 10.
        Legacy::DrawLine(0, 0, 10, 5);
        EXPECT_EQ(DrawnPoints(scope.Screen()), (Points {{0, 0}, {2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 5}}));
    }
    SetRasterPattern(0);
    {
        RasterPaintScope scope(1);
        Legacy::DrawLine(0, 0, 10, 5);
        EXPECT_EQ(DrawnPoints(scope.Screen()), (Points {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3},
                                                     {8, 4}, {9, 4}, {10, 5}}));
    }
    {
        // Width 2 plots three pixels across each step of a y-major line.
        RasterPaintScope scope(1);
        LegacyLineWidth = 2;
        // Two rows down for one column across makes the line y-major. At y 1 the exact x is 5.5
        // and the centre stays at 5, so the row covers 4 to 6.
        Legacy::DrawLine(5, 0, 6, 2);
        EXPECT_EQ(DrawnPoints(scope.Screen()),
                  (Points {{4, 0}, {5, 0}, {6, 0}, {4, 1}, {5, 1}, {6, 1}, {5, 2}, {6, 2}, {7, 2}}));
    }
    // Until a pattern is first selected no step flag is set.
    Legacy::ResetForTest();
    RasterPaintScope scope(1);
    Legacy::DrawLine(0, 0, 10, 5);
    EXPECT_TRUE(DrawnPoints(scope.Screen()).empty());
}

Points rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Points points;
    for (int32_t y = y1; y <= y2; ++y)
        for (int32_t x = x1; x <= x2; ++x)
            points.insert({x, y});
    return points;
}

Points outline(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The edges share their corners; a point inserted twice counts once.
    return JoinedPoints(JoinedPoints(rectangle(x1, y1, x2, y1), rectangle(x1, y2, x2, y2)),
                  JoinedPoints(rectangle(x1, y1, x1, y2), rectangle(x2, y1, x2, y2)));
}

TEST_F(LegacyRaster, WideRectanglesDrawCentredBandsReachingOverTheCorners)
{
    RasterPaintScope scope(1);
    LegacyLineWidth = 3;
    Legacy::DrawRect(5, 5, 15, 12);
    // Width 3 reaches one pixel to each side of the edge: y 5 becomes rows 4 to 6, and x 15
    // becomes columns 14 to 16.
    const Points bands = JoinedPoints(JoinedPoints(rectangle(4, 4, 16, 6), rectangle(4, 11, 16, 13)),
                                JoinedPoints(rectangle(4, 6, 6, 11), rectangle(14, 6, 16, 11)));
    EXPECT_EQ(DrawnPoints(scope.Screen()), bands);
}

TEST_F(LegacyRaster, KnobsAreClearedFramedAndMarkedToTheirMiddle)
{
    RasterPaintScope scope(1);
    // This pixel lies inside the inner frame and on none of the expected lines, so it shows that
    // the knob clears its area first.
    scope.Screen().SetPixelColor(5, 6, 1);
    Legacy::DrawKnobV(2, 2, 12, 14);
    // The frames are two pixels apart, and the gap between them is filled on the right and bottom
    // only, at x 11 and y 13.
    const Points frame = JoinedPoints(JoinedPoints(outline(2, 2, 12, 14), outline(4, 4, 10, 12)),
                                JoinedPoints(rectangle(11, 3, 11, 13), rectangle(3, 13, 11, 13)));
    // The mark stands at x (2 + 12) / 2 = 7 and runs from just inside the outer frame to y (2 +
    // 14) / 2 = 8.
    EXPECT_EQ(DrawnPoints(scope.Screen()), JoinedPoints(frame, rectangle(7, 3, 7, 8)));
}

TEST_F(LegacyRaster, FillsAreSolidOrHalftoneAndKeepThePattern)
{
    for (const uint8_t pattern : {0, 1, 2}) {
        RasterPaintScope scope(1);
        SetRasterPattern(pattern);
        // Taller than twice its width: filled column by column.
        Legacy::FillRect(3, 2, 6, 20);
        Legacy::FillRect(10, 2, 30, 5);
        EXPECT_EQ(GetRasterPattern(), pattern);
        Points expected;
        // The halftone follows screen coordinates and not the rectangle's corner: (3, 2) sums to 5
        // and stays blank, while (10, 2) sums to 12 and is set. Both ways of filling must meet the
        // same grid.
        for (const auto& point : JoinedPoints(rectangle(3, 2, 6, 20), rectangle(10, 2, 30, 5)))
            if (pattern == 0 || (point.first + point.second) % 2 == 0)
                expected.insert(point);
        EXPECT_EQ(DrawnPoints(scope.Screen()), expected) << int(pattern);
    }
}

TEST_F(LegacyRaster, TheSineAndItsScaledOperationsRoundAsTheTerminal)
{
    struct Case {
        int32_t angle;
        int32_t sine;
    };
    // The angle counts thirds of a degree and the result is scaled to 32767, so 270 is a right
    // angle and 1080 a full turn. The values are approximate: 90 gives 16329, where half the scale
    // would be 16383.
    for (const Case& c : {Case {0, 0}, Case {1, 189}, Case {4, 759}, Case {90, 16329}, Case {135, 23103},
                          Case {268, 32763}, Case {269, 32765}, Case {270, 32767}, Case {540, 0}, Case {810, -32767},
                          Case {-270, -32767}, Case {1080 + 90, 16329}}) {
        EXPECT_EQ(Legacy::Sine(c.angle), c.sine) << c.angle;
    }
    // These take whole degrees: 30 becomes angle 90, and 100 * 16329 >> 15 is 49.
    EXPECT_EQ(Legacy::SinDeg(100, 30), 49);
    EXPECT_EQ(Legacy::CosDeg(100, 60), 49);
    // A negative sine gains one after the arithmetic shift.
    EXPECT_EQ(Legacy::SinDeg(100, 270), -99);
    EXPECT_EQ(Legacy::SinDegUnit(90), 32767);
    EXPECT_EQ(Legacy::CosDegUnit(180), -32767);
    // A fraction of 0xFF00 is still cut off, while 0xFF01 carries into the next whole number.
    EXPECT_EQ(Legacy::RoundFixed16(0x1FF00), 1);
    EXPECT_EQ(Legacy::RoundFixed16(0x1FF01), 2);
    EXPECT_EQ(Legacy::ScaleDifference(100, 32), 60);
    EXPECT_EQ(Legacy::ScaleDifference(0, 34), -30);
    int32_t x = 0;
    int32_t y = 0;
    // 810 thirds of a degree are 270 degrees, which points up the screen. 10 * -32767 >> 15 is
    // -10, the one added for negative sines makes it -9, and y ends at 20 - 9 = 11.
    Legacy::RadiusEnd(20, 20, 10, 810, x, y, false);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 11);
}

TEST_F(LegacyRaster, EllipsesFollowTheMidpointRuleAndArcsKeepTheirOctants)
{
    {
        RasterPaintScope scope(1);
        // The radius is the vertical one, and the ratio divides it to give the horizontal: 6 / 0.5
        // = 12.
        Legacy::DrawEllipse(20, 15, 6, 0.5);
        EXPECT_EQ(DrawnPoints(scope.Screen()), test::MidpointOutline(20, 15, 12, 6));
    }
    {
        RasterPaintScope scope(1);
        Legacy::FillEllipse(20, 15, 6, 1);
        EXPECT_EQ(DrawnPoints(scope.Screen()), test::MidpointFilled(20, 15, 6, 6));
    }
    {
        // 0 to 90 degrees: the lower right quarter alone.
        RasterPaintScope scope(1);
        Legacy::DrawArc(20, 15, 8, 0, 90, 1);
        Points expected;
        // The comparisons include both axes because the arc keeps its end pixels at 0 and 90
        // degrees.
        for (const auto& point : test::MidpointOutline(20, 15, 8, 8))
            if (point.first >= 20 && point.second >= 15)
                expected.insert(point);
        EXPECT_EQ(DrawnPoints(scope.Screen()), expected);
    }
    RasterPaintScope scope(1);
    LegacyLineWidth = 0;
    Legacy::DrawEllipse(20, 15, 6, 1);
    Legacy::DrawArc(20, 15, 6, 0, 360, 1);
    EXPECT_TRUE(DrawnPoints(scope.Screen()).empty());
}

TEST_F(LegacyRaster, HostileCoordinatesFinishWithoutDrawingOffTheScreen)
{
    // A rectangle or line from a damaged file once walked billions of lines.
    Legacy::SetCodePage(437);
    RasterPaintScope scope(1);
    LegacyLineWidth = 255;
    // The extent INT_MAX - INT_MIN is 4294967295 and does not fit a signed 32-bit integer, so a
    // plain subtraction would overflow before any clipping. These calls pass by returning; no
    // pixels are compared.
    Legacy::FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Legacy::FillRect(INT_MIN, 0, INT_MAX, 3);
    Legacy::DrawRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Legacy::DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX - 7);
    Legacy::DrawEllipse(0, 0, INT_MAX, 0.0001);
    Legacy::DrawArc(0, 0, 30, INT_MIN, INT_MAX, -1);
    Legacy::DrawString(INT_MAX - 3, INT_MAX - 3, std::string(100000, 'A'), 5);
    // INT_MAX % 360 is 127. Whole turns must drop out before the degrees are turned into thirds,
    // or tripling the angle would overflow.
    EXPECT_EQ(Legacy::SinDeg(INT_MAX, INT_MAX), Legacy::SinDeg(INT_MAX, INT_MAX % 360));
    SUCCEED();
}

} // namespace
} // namespace td
