// The raster primitives on the screen of a paint: nothing outside one, the straight band
// line, the clip windows' first-point rule, transparent and substituted colours, one-pixel
// frames and the inverting pixel mode.

#include "core/DrawingState.h"
#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/SmallDisplay.h"

#include <gtest/gtest.h>

namespace td {
namespace {

using test::ColorModel;
using test::Picture;

// Leaves the clip windows and the pixel mode as every test finds them.
class RasterPrimitives : public ::testing::Test {
protected:
    // The windows and the mode are global and outlive a paint. Resetting them in the destructor
    // also covers a test that ends early.
    ~RasterPrimitives() override
    {
        ClearRasterClipWindow();
        ClearRasterColorClipWindow();
        RasterPixelMode = 1;
    }
    // A paint takes its screen size from this model, so 48 x 12 holds for all the pictures below.
    ColorModel model {{.width = 48, .height = 12}};
};

// The closing clear covers every pixel set before it. Callers therefore ask whether the screen
// became dirty, not which pixels are on.
void drawEverything()
{
    RasterSetPixel(1, 1);
    RasterPutPixelColor(2, 2, 3);
    RasterPutPixelMode(3, 3, 3);
    RasterHLineColor(0, 4, 9, 3);
    RasterVLineColor(4, 0, 5, 3);
    RasterHLineMode(0, 5, 9);
    RasterVLineMode(5, 0, 9);
    RasterFrameColor(0, 0, 9, 9, 3);
    RasterFrameMode(0, 0, 9, 9);
    RasterFillRectColor(0, 0, 9, 9, 3);
    RasterClearRect(0, 0, 9, 9);
}

TEST_F(RasterPrimitives, OutsideAPaintNothingIsDrawn)
{
    // The screen exists but is not made current, so the first calls have no target and reading a
    // pixel gives 0.
    ColorScreen screen(48, 12, 0);
    drawEverything();
    EXPECT_EQ(RasterLineHV(5, 2, 5, 7, 1, 0), 0);
    EXPECT_EQ(RasterGetPixel(0, 0), 0);
    // A current screen without a drawing context still takes no lines.
    SetCurrentColorScreen(&screen);
    RasterHLineColor(0, 4, 9, 3);
    RasterFillRectColor(0, 0, 9, 9, 3);
    EXPECT_EQ(RasterLineHV(5, 2, 5, 7, 1, 0), 0);
    // The current screen is held by pointer and must be taken back before the local screen goes
    // out of scope. The last check then covers both halves of the test.
    SetCurrentColorScreen(nullptr);
    EXPECT_FALSE(screen.IsDirty());
}

TEST_F(RasterPrimitives, PaintScopeInstallsAndClearsTheScreenAndContext)
{
    {
        // The inner block ends the paint, so that the checks after it see what the scope's
        // destructor leaves behind.
        RasterPaintScope scope(0);
        EXPECT_EQ(GetCurrentColorScreen(), &scope.Screen());
        EXPECT_NE(GetCurrentDrawContext(), nullptr);
        EXPECT_EQ(scope.Screen().GetWidth(), 48);
        drawEverything();
        EXPECT_TRUE(scope.Screen().IsDirty());
    }
    EXPECT_EQ(GetCurrentColorScreen(), nullptr);
    EXPECT_EQ(GetCurrentDrawContext(), nullptr);
}

TEST_F(RasterPrimitives, StraightLinesDrawBandsAndSlantedOnesNothing)
{
    RasterPaintScope scope(0);
    // Both coordinates differ between the ends, so the line is neither level nor upright: the
    // result is 0 and nothing is touched.
    EXPECT_EQ(RasterLineHV(5, 2, 9, 7, 1, 0), 0);
    EXPECT_FALSE(scope.Screen().IsDirty());
    // A width of 3 is centred on x 5 and covers columns 4 to 6, with both end rows 2 and 7
    // included.
    EXPECT_EQ(RasterLineHV(5, 2, 5, 7, 3, 0), 1);
    // Each row is 48 pixels and a newline, so 49 * 9 takes the first nine rows, one more than the
    // band reaches.
    EXPECT_EQ(Picture(scope.Screen(), 0).substr(0, 49 * 9),
              "................................................\n"
              "................................................\n"
              "....111.........................................\n"
              "....111.........................................\n"
              "....111.........................................\n"
              "....111.........................................\n"
              "....111.........................................\n"
              "....111.........................................\n"
              "................................................\n");
}

TEST_F(RasterPrimitives, ClipWindowDecidesByTheFirstPointOfALine)
{
    RasterPaintScope scope(0);
    SetRasterClipWindow(10, 10, 20, 20);
    // The line would cross the window from x 10 on, but it starts at 5, outside, and is dropped
    // whole.
    RasterHLineMode(5, 10, 15);
    EXPECT_FALSE(scope.Screen().IsDirty());
    // This one starts inside at 12 and is drawn to its end at 40, although the window stops at 20:
    // the line is not cut.
    RasterHLineMode(12, 10, 40);
    for (uint32_t x = 0; x < 48; ++x)
        EXPECT_EQ(scope.Screen().GetPixel(x, 10), x >= 12 && x <= 40 ? 1u : 0u) << x;
    // The colour window is a second one; disabling keeps the bounds but stops the test.
    SetRasterColorClipWindow(0, 0, 3, 3);
    RasterPutPixelColor(4, 4, 6);
    // The column starts at (5, 0), right of the window's edge at 3, so none of it is drawn.
    RasterVLineColor(5, 0, 3, 6);
    EXPECT_EQ(scope.Screen().GetPixel(4, 4), 0u);
    // The window's bounds are inclusive: its corner (3, 3) still takes a pixel.
    RasterPutPixelColor(3, 3, 6);
    EXPECT_EQ(scope.Screen().GetPixel(3, 3), 6u);
    ClearRasterColorClipWindow();
    RasterPutPixelColor(4, 4, 6);
    EXPECT_EQ(scope.Screen().GetPixel(4, 4), 6u);
}

TEST_F(RasterPrimitives, TransparentColourDrawsNothingAnd253FramesIn255)
{
    RasterPaintScope scope(0);
    RasterPutPixelColor(1, 1, 254);
    // 0x1FE cut to its low byte is 0xFE, which is 254 again.
    RasterPutPixelColor(1, 1, 0x1FE);  // only the low byte counts
    RasterHLineColor(0, 2, 9, 254);
    RasterFillRectColor(0, 0, 9, 9, 254);
    EXPECT_FALSE(scope.Screen().IsDirty());
    // The frame asked for in 253 appears as 255 on its sides, and (1, 1) inside stays untouched.
    RasterFrameColor(0, 0, 3, 3, 253);
    EXPECT_EQ(scope.Screen().GetPixel(0, 0), 255u);
    EXPECT_EQ(scope.Screen().GetPixel(2, 3), 255u);
    EXPECT_EQ(scope.Screen().GetPixel(1, 1), 0u);
}

TEST_F(RasterPrimitives, OnePixelFramesAreARowOrAColumn)
{
    RasterPaintScope scope(0);
    // With equal y values the frame is a single row from 0 to 9; with equal x values, in the next
    // call, a single column. Nothing may spill into the neighbouring rows or columns.
    RasterFrameColor(0, 0, 9, 0, 4);
    RasterFrameColor(3, 2, 3, 9, 5);
    const std::string picture = Picture(scope.Screen(), 0);
    EXPECT_EQ(picture.substr(0, 49), "4444444444......................................\n");
    for (int32_t y = 2; y <= 9; ++y)
        EXPECT_EQ(picture.substr(size_t(y) * 49, 5), "...5.") << y;
    EXPECT_EQ(picture.substr(49 * 10, 5), ".....");
}

TEST_F(RasterPrimitives, InvertingPixelModeTurnsAPixelOnAndBackOff)
{
    RasterPaintScope scope(0);
    RasterPixelMode = 2;
    // Mode 2 ignores the colour 9 passed in: the pixel goes from 0 to 1, and the same call takes
    // it back to 0.
    RasterPutPixelMode(6, 6, 9);
    EXPECT_EQ(RasterGetPixel(6, 6), 1);
    RasterPutPixelMode(6, 6, 9);
    EXPECT_EQ(RasterGetPixel(6, 6), 0);
    RasterPixelMode = 0;
    // The pixel is set first so that mode 0 has something to clear.
    RasterSetPixel(7, 6);
    RasterPutPixelMode(7, 6, 9);
    EXPECT_EQ(RasterGetPixel(7, 6), 0);
    RasterPixelMode = 5;  // any other mode draws the caller's colour
    RasterPutPixelMode(8, 6, 9);
    EXPECT_EQ(RasterGetPixel(8, 6), 9);
}

TEST_F(RasterPrimitives, HostileRectanglesEndAndStayOnTheScreen)
{
    // A width such as INT32_MAX - INT32_MIN does not fit 32 bits, and a counter that must pass
    // INT32_MAX never ends its loop. Reaching the end of the test is the main result.
    RasterPaintScope scope(0);
    RasterFillRectColor(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 3);
    RasterFillRectColor(0, -2000000000, 47, 2000000000, 3);
    RasterFrameColor(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 3);
    RasterVLineColor(0, INT32_MAX, INT32_MAX, 3);
    RasterClearRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    // Equal x values make this an upright line whatever its length and width, so it returns 1, and
    // the part on the screen is drawn over the cleared area.
    EXPECT_EQ(RasterLineHV(0, INT32_MIN, 0, INT32_MAX, INT32_MAX, 1), 1);
    EXPECT_EQ(scope.Screen().GetPixel(0, 0), 1u);
}

} // namespace
} // namespace td
