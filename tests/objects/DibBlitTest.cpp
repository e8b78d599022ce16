// Blits between bitmaps of 8, 4 and 1 bit under every transparency rule, aligned and not,
// clipped to both bitmaps, against a pixel-by-pixel model; and the colour table handed out
// as a palette.

#include "objects/lists/Dib.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro70.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace td {
namespace {

// 21 is a multiple of neither 8 nor 2, so a 1-bit row ends with 5 pixels in its last byte and a
// 4-bit row with half a byte.
constexpr int32_t kWidth = 21;
constexpr int32_t kHeight = 6;

HDIB patterned(int32_t bits, int32_t seed)
{
    HDIB dib = DibCreate(kWidth, kHeight, bits);
    const uint32_t levels = 1u << std::min(bits, 8);
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x) {
            // For x 3, y 2 and seed 1 this gives 28 at 8 bits, 28 % 16 = 12 at 4 bits, and a set
            // pixel at 1 bit because 18 divides by 3.
            const uint32_t value = bits == 1 ? uint32_t((x * 5 + y + seed) % 3 == 0) : uint32_t(x * 7 + y * 3 + seed) % levels;
            DibSetPixel(*dib, uint32_t(x), uint32_t(y), value);
        }
    return dib;
}

// The blit's rule pixel by pixel, leaving out what lies outside either bitmap.
void modelBlit(DibBytes& to, int32_t dx, int32_t dy, int32_t w, int32_t h, const DibBytes& from, int32_t sx,
               int32_t sy, int32_t transparent, bool dithered)
{
    const int32_t bits = DibBitCount(to);
    for (int64_t ty = 0; ty < kHeight; ++ty)
        for (int64_t tx = 0; tx < kWidth; ++tx) {
            // The sums are 64-bit because some cases pass INT32_MIN and INT32_MAX. With dx -3 and
            // sx 2, target column 0 is x 3 within the rectangle and reads source column 5.
            const int64_t x = tx - dx, y = ty - dy, fx = sx + x, fy = sy + y;
            if (x < 0 || y < 0 || x >= w || y >= h || fx < 0 || fy < 0 || fx >= kWidth || fy >= kHeight)
                continue;
            const uint32_t pixel = DibGetPixel(from, uint32_t(fx), uint32_t(fy));
            uint32_t value = pixel;
            if (bits == 8) {
                // Transparency is judged on the source value before dithering turns it into 7; -1
                // matches no pixel.
                if (int32_t(pixel) == transparent)
                    continue;
                if (dithered && pixel != 0 && pixel != 15)
                    value = 7;
            } else if (bits == 4) {
                // A value above 15 fits no 4-bit pixel and means that everything is copied.
                if (transparent <= 15 && int32_t(pixel) == transparent)
                    continue;
            } else if ((transparent == 0 && pixel == 0) || (transparent == 1 && pixel == 1)) {
                continue;
            }
            DibSetPixel(to, uint32_t(tx), uint32_t(ty), value);
        }
}

struct BlitCase {
    int32_t bits;
    int32_t dx, dy, w, h, sx, sy, transparent;
};

void expectBlitFollowsTheModel(const BlitCase& c, bool dithered)
{
    HDIB source = patterned(c.bits, 1);
    HDIB destination = patterned(c.bits, 4);
    // The model and the blit start from equal bitmaps, and the whole of both is compared, so a
    // pixel changed outside the rectangle fails too.
    HDIB expected = DibCopy(destination.get());
    modelBlit(*expected, c.dx, c.dy, c.w, c.h, *source, c.sx, c.sy, c.transparent, dithered);
    DibBlit(*destination, c.dx, c.dy, c.w, c.h, *source, c.sx, c.sy, c.transparent);
    EXPECT_TRUE(DibEqual(destination.get(), expected.get()))
        << c.bits << " bits, dx " << c.dx << " sx " << c.sx << " w " << c.w << " transparent " << c.transparent;
}

TEST(DibBlit, EveryBitCountAndTransparencyRuleCopiesAsThePixelRuleSays)
{
    // DibBlit() has no dither argument; whether greys are dithered depends on the terminal set up
    // here, which must live until the last blit.
    test::ProjectWithTerminal model(std::make_unique<TAVIRO70_420>());
    // A 4-bit byte holds two pixels, so dx 1 with sx 3 has the same phase and dx 1 with sx 2 does
    // not. At 1 bit, dx 3 and sx 11 agree because 11 % 8 = 3.
    const BlitCase cases[] = {
        // 8 bits: one byte value skipped, or none.
        {8, 2, 1, 10, 3, 4, 2, 0}, {8, 0, 0, 21, 6, 0, 0, -1}, {8, 3, 0, 7, 6, 1, 0, 5},
        // 4 bits: same phase (odd and even starts, odd and even widths) and not.
        {4, 1, 1, 4, 3, 1, 0, 3}, {4, 1, 0, 4, 6, 1, 0, 16}, {4, 2, 0, 7, 6, 0, 1, 16}, {4, 1, 2, 8, 2, 3, 3, 16},
        {4, 1, 0, 5, 4, 2, 1, 16}, {4, 0, 0, 9, 6, 5, 0, 2},
        // 1 bit: set pixels only, clear pixels only, everything; byte-aligned and not.
        {1, 3, 0, 13, 6, 3, 0, 0}, {1, 3, 0, 13, 6, 3, 0, 1}, {1, 3, 0, 13, 6, 3, 0, 255}, {1, 0, 1, 16, 4, 8, 0, 255},
        {1, 3, 1, 8, 3, 11, 0, 1}, {1, 3, 0, 13, 5, 5, 1, 255}, {1, 2, 0, 5, 6, 1, 0, 0}, {1, 7, 0, 9, 6, 7, 2, 0},
    };
    for (const BlitCase& c : cases)
        expectBlitFollowsTheModel(c, false);
}

TEST(DibBlit, DitheredDisplayWritesEveryGreyAsSeven)
{
    test::ProjectWithTerminal model(std::make_unique<TAVIRO41_420>());
    // The source holds a 15 at column 2, row 0: 2 * 7 + 1. With -1 it is copied unchanged, with 15
    // it is left out.
    expectBlitFollowsTheModel({8, 1, 1, 12, 4, 0, 0, -1}, true);
    expectBlitFollowsTheModel({8, 1, 1, 12, 4, 0, 0, 15}, true);
}

// Sizes from project files once let a blit read and write beyond both bitmaps.
TEST(DibBlit, RectanglesBeyondEitherBitmapAreClipped)
{
    test::ProjectWithTerminal model(std::make_unique<TAVIRO70_420>());
    // For example, dx 15 and dy 3 with size 100 by 100 leave 6 by 3 pixels, and a negative width
    // leaves none. The pattern stays below 255, so no pixel counts as transparent.
    for (int32_t bits : {8, 4, 1})
        for (const BlitCase& c : {BlitCase {bits, -3, -2, 10, 5, 2, 1, 255}, BlitCase {bits, 15, 3, 100, 100, 0, 0, 255},
                                  BlitCase {bits, 2, 1, 30, 2, -5, -1, 255}, BlitCase {bits, 0, 0, 8, 3, 18, 4, 255},
                                  BlitCase {bits, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MIN, 255},
                                  BlitCase {bits, 40, 0, 5, 5, 0, 0, 255}, BlitCase {bits, 1, 1, -4, 3, 0, 0, 255}})
            expectBlitFollowsTheModel(c, false);
}

TEST(DibBlit, MixedBitCountsChangeNothing)
{
    HDIB four = patterned(4, 1);
    HDIB eight = patterned(8, 2);
    HDIB before = DibCopy(eight.get());
    DibBlit(*eight, 0, 0, 5, 5, *four, 0, 0, 255);
    EXPECT_TRUE(DibEqual(eight.get(), before.get()));
    // 24-bit bitmaps are not blitted.
    HDIB wide = DibCreate(4, 4, 24);
    HDIB wideSource = DibCreate(4, 4, 24);
    // The source is filled with a value other than 0, so a copy would show in the first byte. The
    // check relies on DibCreate() handing out zeroed pixels.
    std::fill_n(DibBits(*wideSource), DibImageSize(*wideSource), 0xAB);
    DibBlit(*wide, 0, 0, 4, 4, *wideSource, 0, 0, 255);
    EXPECT_EQ(DibBits(*wide)[0], 0);
}

TEST(DibPalette, ColourTableEntriesAsRgb)
{
    HDIB mono = DibCreate(3, 3, 1);
    DibSetColor(*mono, 0, 0x102030);
    DibSetColor(*mono, 1, 0xFFEEDD);
    EXPECT_EQ(DibCreatePalette(mono.get()), (std::vector<uint32_t> {0x102030, 0xFFEEDD}));
    // The temporary bitmap lives until the end of the full expression, so the raw pointer stays
    // valid during the call.
    EXPECT_EQ(DibCreatePalette(DibCreate(3, 3, 8).get()).size(), 256u);
    EXPECT_TRUE(DibCreatePalette(DibCreate(3, 3, 24).get()).empty());
    EXPECT_TRUE(DibCreatePalette(nullptr).empty());
}

} // namespace
} // namespace td
