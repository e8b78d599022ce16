// The emulated display byte by byte: a new screen, dithering, filled rectangles and their
// dirty bounds, bands, the one-bit layout's edge masks, the colour table and what lies
// outside the screen.

#include "render/ColorScreen.h"
#include "render/SmallDisplay.h"
#include "core/ProjectAccessors.h"

#include <gtest/gtest.h>

#include <climits>

namespace td {
namespace {

using test::ColorModel;
using test::DisplayOf;
using test::TwoColorModel;

// Draws on ColorScreen and TerminalScreen directly and checks what comes back through single
// pixels, stored bytes, whole pictures and the dirty bounds. A ColorScreen takes its colour table
// from the current terminal's display, so those tests build a model first and keep it alive while
// the screens are in use. Two of the one-bit tests need no model. Dirty bounds are read through
// dirtyOf, which makes one comparable value of them, with right and bottom inclusive.
struct Bounds {
    uint32_t left, top, right, bottom;
    bool operator==(const Bounds&) const = default;
};

Bounds dirtyOf(const TerminalScreen& screen)
{
    Bounds bounds {};
    screen.GetDirtyRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
    return bounds;
}

TEST(ColorScreen, NewScreenHoldsTheBackgroundEverywhereAndNothingDirty)
{
    ColorModel model;
    ColorScreen screen(32, 16, 3);
    const DibBytes& dib = *screen.GetDib();
    EXPECT_EQ(DibBitCount(dib), 8);
    EXPECT_EQ(DibStride(dib), 32u);
    // The stride equals the width, so the rows have no padding and this loop checks one byte for
    // each of the 32 * 16 = 512 pixels.
    for (uint32_t i = 0; i < DibImageSize(dib); ++i)
        ASSERT_EQ(DibBits(dib)[i], 3) << i;
    // Clean bounds are inverted, left 31 beyond right 0 and top 15 beyond bottom 0, so taking
    // minimum and maximum with a first drawn pixel yields exactly that pixel.
    EXPECT_EQ(dirtyOf(screen), (Bounds {31, 15, 0, 0}));
    EXPECT_FALSE(screen.IsDirty());
    // The colour table is the display's.
    const std::vector<uint32_t>& colors = GetCurrentTerminal()->GetDisplay()->GetColorTable();
    for (uint32_t i = 0; i < 16; ++i)
        EXPECT_EQ(DibGetColor(dib, i), colors[i]) << i;
    EXPECT_EQ(DibGetColor(dib, 16), 0u);
}

TEST(ColorScreen, DitheredDisplayStoresGreyAsCheckerboardButKeepsBlackAndWhite)
{
    ColorModel model({.dither = true});
    ColorScreen screen(32, 16, 0);
    // Grey 9 becomes black where x + y is even (4 + 6 = 10) and white where it is odd (5 + 6 =
    // 11). The black pixel at (8, 7) has the odd sum 15, where a grey would turn white, yet it
    // stays 0.
    screen.SetPixelColor(4, 6, 9);
    screen.SetPixelColor(5, 6, 9);
    screen.SetPixelColor(7, 6, 15);
    screen.SetPixelColor(8, 7, 0);
    EXPECT_EQ(screen.GetPixel(4, 6), 0u);
    EXPECT_EQ(screen.GetPixel(5, 6), 15u);
    EXPECT_EQ(screen.GetPixel(7, 6), 15u);
    EXPECT_EQ(screen.GetPixel(8, 7), 0u);
    // A grey background is a checkerboard counted from the bottom stored row.
    ColorScreen grey(4, 2, 7);
    EXPECT_EQ(DibBits(*grey.GetDib())[0], 0);
    EXPECT_EQ(DibBits(*grey.GetDib())[1], 15);
    // With 4 pixels to a row, byte 4 starts the second stored row, whose pattern is shifted by one
    // against the first.
    EXPECT_EQ(DibBits(*grey.GetDib())[4], 15);
}

TEST(ColorScreen, FillRectColorFillsOrderedCornersAndGrowsTheDirtyBounds)
{
    ColorModel model;
    ColorScreen screen(16, 8, 0);
    // The arguments are two columns, two rows, colour and pattern. The columns come right before
    // left here and are put in order, so 9 columns (2 to 10) and 3 rows (3 to 5) are filled, both
    // ends included.
    screen.FillRectColor(10, 2, 5, 3, 7, 0);
    EXPECT_EQ(test::Picture(screen, 0),
              "................\n"
              "................\n"
              "................\n"
              "..777777777.....\n"
              "..777777777.....\n"
              "..777777777.....\n"
              "................\n"
              "................\n");
    EXPECT_EQ(dirtyOf(screen), (Bounds {2, 3, 10, 5}));
    EXPECT_TRUE(screen.IsDirty());
    screen.ResetDirtyRect();
    EXPECT_FALSE(screen.IsDirty());
}

TEST(ColorScreen, HalftoneLeavesIndexZeroWhereXPlusYIsOdd)
{
    ColorModel model;
    ColorScreen screen(4, 4, 3);
    // Pattern 1 selects the halftone. The background is 3, so a 0 at an odd pixel shows that the
    // fill wrote it rather than left the pixel untouched.
    screen.FillRectColor(0, 1, 0, 1, 9, 1);
    EXPECT_EQ(screen.GetPixel(0, 0), 9u);
    EXPECT_EQ(screen.GetPixel(1, 1), 9u);
    EXPECT_EQ(screen.GetPixel(1, 0), 0u);
    EXPECT_EQ(screen.GetPixel(0, 1), 0u);
}

TEST(ColorScreen, WideBandsCoverWidthRowsAroundTheLine)
{
    ColorModel model;
    struct Case {
        int32_t width, firstRow, lastRow;
    };
    // The first row is line - width / 2: width 3 on row 10 gives 9 to 11. An even width puts its
    // extra row above the line, so width 4 gives 8 to 11.
    for (const Case& c : {Case {3, 9, 11}, Case {4, 8, 11}, Case {1, 10, 10}}) {
        ColorScreen screen(16, 16, 0);
        screen.HLineWideColor(0, 9, 10, c.width, 5, 0);
        for (int32_t y = 0; y < 16; ++y)
            EXPECT_EQ(screen.GetPixel(4, uint32_t(y)), y >= c.firstRow && y <= c.lastRow ? 5u : 0u)
                << "width " << c.width << " row " << y;
    }
}

TEST(ColorScreen, OneRowLinesNeedBothEndsOnTheScreen)
{
    ColorModel model;
    ColorScreen screen(16, 8, 0);
    // Column 16 is one past the last, and the line is dropped whole instead of being cut at column
    // 15. The same holds for the vertical line's end at -1.
    screen.HLineWide(3, 16, 2, 1, 4);
    screen.VLineWide(3, -1, 4, 1, 4);
    EXPECT_FALSE(screen.IsDirty());
    // Both ends are on the screen, so their reversed order does not matter. A picture row is 16
    // characters and a newline, so row 2 starts at 17 * 2.
    screen.HLineWide(15, 3, 2, 1, 4);
    EXPECT_EQ(test::Picture(screen, 0).substr(17 * 2, 17), "...4444444444444\n");
}

TEST(TerminalScreen, FillRectMasksTheEdgeBytesOfTheStoredRow)
{
    TerminalScreen screen(16, 4, 1);
    screen.FillRect(3, 12, 0, 0, 0);
    const DibBytes& dib = *screen.GetDib();
    // Screen row 0 is the last stored row; a cleared bit is a lit pixel.
    const uint8_t* row = DibBits(dib) + DibStride(dib) * 3;
    // Pixels run from the high bit down. 0xE0 keeps pixels 0 to 2 and clears 3 to 7; 0x07 clears 8
    // to 12 and keeps 13 to 15.
    EXPECT_EQ(row[0], 0xE0);
    EXPECT_EQ(row[1], 0x07);
    EXPECT_EQ(screen.GetPixel(3, 0), 1u);
    EXPECT_EQ(screen.GetPixel(2, 0), 0u);
    EXPECT_EQ(dirtyOf(screen), (Bounds {3, 0, 12, 0}));
}

TEST(TerminalScreen, HalftoneLightsOnlyPixelsWithXPlusYEven)
{
    TerminalScreen screen(8, 2, 1);
    screen.FillRect(0, 7, 0, 1, 1);
    for (uint32_t y = 0; y < 2; ++y)
        for (uint32_t x = 0; x < 8; ++x)
            EXPECT_EQ(screen.GetPixel(x, y), (x + y) % 2 == 0 ? 1u : 0u) << x << "," << y;
}

TEST(ColorScreen, TwoColourDisplayShownReversedSwapsItsColourTable)
{
    TwoColorModel model;
    const std::vector<uint32_t>& colors = GetCurrentTerminal()->GetDisplay()->GetColorTable();
    ColorScreen plain(8, 8, 0);
    EXPECT_EQ(DibGetColor(*plain.GetDib(), 0), colors[0]);
    // The setting is changed between the two constructions, so the screen built after it is the
    // one expected to have the swapped table.
    model.Project().reverse.SetValue(true);
    ColorScreen reversed(8, 8, 0);
    EXPECT_EQ(DibGetColor(*reversed.GetDib(), 0), colors[1]);
    EXPECT_EQ(DibGetColor(*reversed.GetDib(), 1), colors[0]);
    // The two-colour models paint the logical inverse of the block's background.
    EXPECT_EQ(reversed.GetBackground(), 1);
}

TEST(Screens, PixelsOutsideReadZeroAndAreNotWritten)
{
    ColorModel model;
    ColorScreen colour(8, 8, 5);
    TerminalScreen mono(8, 8, 0);
    // Width and height are both 8, so 8 is the first coordinate outside on either axis; UINT32_MAX
    // is what -1 becomes as unsigned. The colour background is 5, so reading 0 cannot be mistaken
    // for the background.
    for (const auto& [x, y] : {std::pair(8u, 0u), std::pair(0u, 8u), std::pair(UINT32_MAX, 3u)}) {
        colour.SetPixelColor(x, y, 9);
        mono.PixelOn(x, y);
        EXPECT_EQ(colour.GetPixel(x, y), 0u);
        EXPECT_EQ(mono.GetPixel(x, y), 0u);
    }
    EXPECT_FALSE(colour.IsDirty());
    EXPECT_FALSE(mono.IsDirty());
}

// Corners far off the screen once made the clear loop run over the whole unsigned range.
TEST(Screens, ClearRectWithHostileCornersTouchesOnlyPixelsOnTheScreen)
{
    ColorModel model;
    ColorScreen colour(8, 8, 5);
    colour.FillRectColor(0, 7, 0, 7, 9, 0);
    // ClearRect takes left, top, right, bottom, unlike FillRectColor with its two columns first.
    // After clipping, this clears columns 0 to 7 of rows 0 to 2 and leaves row 3 at 9.
    colour.ClearRect(-5, INT32_MIN, INT32_MAX, 2);
    EXPECT_EQ(colour.GetPixel(7, 2), 5u);
    EXPECT_EQ(colour.GetPixel(0, 0), 5u);
    EXPECT_EQ(colour.GetPixel(0, 3), 9u);
    colour.ClearRect(100, 100, 200, 200);
    TerminalScreen mono(8, 8, 1);
    mono.FillRect(0, 7, 0, 7, 0);
    // Clipped to columns 0 to 3 over the full height, so column 3 is cleared and column 4 stays
    // lit.
    mono.ClearRect(INT32_MIN, -1, 3, INT32_MAX);
    EXPECT_EQ(mono.GetPixel(3, 7), 0u);
    EXPECT_EQ(mono.GetPixel(4, 7), 1u);
    // Bands of hostile widths stay inside the screen.
    colour.HLineWideColor(INT32_MIN, INT32_MAX, 3, INT32_MAX, 2, 0);
    colour.VLineWideColor(INT32_MAX, INT32_MIN, 0, INT32_MIN, 2, 1);
    mono.HLineWide(0, 7, INT32_MIN, INT32_MAX, 0);
}

// A size whose bitmap cannot be made left a screen of that size over no bitmap.
TEST(Screens, SizeThatCannotBeMadeGivesAnEmptyScreenThatIgnoresDrawing)
{
    ColorModel model;
    for (const auto& [w, h] : {std::pair(-4, 8), std::pair(INT32_MAX, INT32_MAX)}) {
        ColorScreen screen(w, h, 3);
        EXPECT_EQ(screen.GetDib(), nullptr);
        // Both dimensions drop to 0, even when one of them was valid, so no coordinate counts as
        // inside and the drawing calls below have nothing to write to.
        EXPECT_EQ(std::pair(screen.GetWidth(), screen.GetHeight()), std::pair(0, 0));
        screen.SetPixelColor(0, 0, 4);
        screen.FillRectColor(0, 10, 0, 10, 4, 0);
        screen.HLineWide(0, 0, 0, 1, 4);
        screen.ClearRect(0, 0, 10, 10);
        screen.Clear();
        EXPECT_FALSE(screen.IsDirty());
        EXPECT_EQ(screen.GetPixel(0, 0), 0u);
    }
}

} // namespace
} // namespace td
