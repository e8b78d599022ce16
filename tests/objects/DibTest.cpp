// The bitmap byte functions: sizes, pixels, comparison, cropping, filling, saving and
// reading Windows bitmap files, and the reduction to a palette.

#include "objects/lists/Dib.h"
#include "objects/lists/DibImage.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace td {
namespace {

TEST(DibTest, CreateSizesTheBlockByBitCountAndRoundsOddBitCounts)
{
    struct Case {
        int32_t width, height, bits, expectBits;
        size_t expectBytes;
        uint32_t expectStride;
    } cases[] = {
        {10, 3, 8, 8, 40 + 1024 + 36, 12},
        {10, 3, 32, 4, 40 + 64 + 24, 8},
        {9, 2, 1, 1, 40 + 8 + 8, 4},
        {3, 1, 24, 24, 40 + 12, 12},
        {5, 1, 2, 4, 40 + 64 + 4, 4},
    };
    for (const Case& c : cases) {
        HDIB dib = DibCreate(c.width, c.height, c.bits);
        ASSERT_TRUE(dib);
        EXPECT_EQ(dib->size(), c.expectBytes) << c.bits;
        EXPECT_EQ(DibBitCount(*dib), c.expectBits);
        EXPECT_EQ(DibStride(*dib), c.expectStride);
        EXPECT_TRUE(DibIsWellFormed(*dib));
    }
    EXPECT_FALSE(DibCreate(-1, 2, 8));
    EXPECT_FALSE(DibCreate(100000, 100000, 8));
}

TEST(DibTest, NumColorsFollowsTheUsedColoursField)
{
    HDIB dib = DibCreate(2, 2, 24);
    EXPECT_EQ(DibNumColors(*dib), 0u);
    (*dib)[32] = 20;
    EXPECT_EQ(DibNumColors(*dib), 20u);
}

TEST(DibTest, PixelsAreTopDownAndStayInsideTheBitmap)
{
    for (int32_t bits : {1, 4, 8}) {
        HDIB dib = DibCreate(9, 3, bits);
        const uint32_t color = bits == 1 ? 1 : bits == 4 ? 11 : 200;
        DibSetPixel(*dib, 8, 0, color);
        EXPECT_EQ(DibGetPixel(*dib, 8, 0), color) << bits;
        // Row 0 from the top is the last stored row.
        EXPECT_NE(DibPixelAddress(*dib, 8, 0), nullptr);
        EXPECT_EQ(DibPixelAddress(*dib, 0, 0), DibBits(*dib) + 2 * DibStride(*dib));
        DibSetPixel(*dib, 9, 0, color);
        EXPECT_EQ(DibGetPixel(*dib, 9, 0), 0u);
        EXPECT_EQ(DibGetPixel(*dib, 0, 3), 0u);
        EXPECT_EQ(DibPixelAddress(*dib, 9, 0), nullptr);
    }
}

TEST(DibTest, EqualComparesPixelsAndIgnoresPadding)
{
    HDIB a = DibCreate(9, 2, 1);
    HDIB b = DibCopy(a.get());
    DibBits(*b)[1] = 0x7F;  // the bits after the ninth pixel of the bottom row
    DibBits(*b)[3] = 0xFF;  // padding
    EXPECT_TRUE(DibEqual(a.get(), b.get()));
    DibSetPixel(*b, 8, 1, 1);  // the ninth pixel of the last row
    EXPECT_FALSE(DibEqual(a.get(), b.get()));
    EXPECT_FALSE(DibEqual(a.get(), nullptr));
    HDIB empty1 = DibCreate(0, 4, 8);
    HDIB empty2 = DibCreate(0, 4, 8);
    EXPECT_TRUE(DibEqual(empty1.get(), empty2.get()));
}

TEST(DibTest, CropClampsToTheBitmapAndKeepsTheColourTable)
{
    HDIB dib = DibCreate(4, 4, 8);
    DibSetColor(*dib, 3, 0x123456);
    DibSetPixel(*dib, 2, 1, 3);
    HDIB cropped = DibCrop(*dib, 1, 1, 10, 10);
    ASSERT_TRUE(cropped);
    EXPECT_EQ(DibWidth(*cropped), 3);
    EXPECT_EQ(DibHeight(*cropped), 3);
    EXPECT_EQ(DibGetPixel(*cropped, 1, 0), 3u);
    EXPECT_EQ(DibGetColor(*cropped, 3), 0x123456u);
    EXPECT_FALSE(DibCrop(*dib, 3, 0, 2, 0));
}

// A bitmap as the outside gives it, its pixel bytes (padding included) filled with a
// pattern: header of 12 (core), 40 or 108 bytes, the used-colours field, compression and a
// negative (top-down) height as given.
DibBytes outsideBitmap(uint32_t headerSize, int32_t bits, int32_t width, int32_t height, uint32_t usedColors,
                       uint32_t compression)
{
    const bool core = headerSize == kDibCoreHeaderSize;
    const uint32_t entry = core ? 3 : 4;
    const uint32_t colors = usedColors != 0 ? usedColors : bits <= 8 ? 1u << bits : 0;
    const uint32_t stride = uint32_t((bits * width + 31) / 32 * 4);
    DibBytes dib(headerSize + colors * entry + stride * uint32_t(std::abs(height)));
    DibWriteU32(dib.data(), headerSize);
    if (core) {
        DibWriteU16(dib.data() + 4, uint32_t(width));
        DibWriteU16(dib.data() + 6, uint32_t(height));
        DibWriteU16(dib.data() + 8, 1);
        DibWriteU16(dib.data() + 10, uint32_t(bits));
    } else {
        DibWriteU32(dib.data() + 4, uint32_t(width));
        DibWriteU32(dib.data() + 8, uint32_t(height));
        DibWriteU16(dib.data() + 12, 1);
        DibWriteU16(dib.data() + 14, uint32_t(bits));
        DibWriteU32(dib.data() + 16, compression);
        DibWriteU32(dib.data() + 32, usedColors);
    }
    for (size_t i = headerSize; i < dib.size(); ++i)
        dib[i] = uint8_t(i * 37 + i / 7);
    return dib;
}

// The crop pixel by pixel through the layout's pixel access: what DibCrop gives.
HDIB referenceCrop(const DibBytes& dib, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int32_t bits = DibBitCount(dib);
    x2 = std::min(x2, DibWidth(dib) - 1);
    y2 = std::min(y2, DibHeight(dib) - 1);
    if (x1 < 0 || y1 < 0 || x2 < x1 || y2 < y1 || DibCompression(dib) != 0 || (bits != 1 && bits != 4 && bits != 8))
        return nullptr;
    HDIB crop = DibCreate(x2 - x1 + 1, y2 - y1 + 1, bits);
    for (uint32_t i = 0; i < std::min(DibNumColors(*crop), DibNumColors(dib)); ++i)
        DibSetColor(*crop, i, DibGetColor(dib, i));
    for (int32_t y = y1; y <= y2; ++y)
        for (int32_t x = x1; x <= x2; ++x)
            DibSetPixel(*crop, uint32_t(x - x1), uint32_t(y - y1), DibGetPixel(dib, uint32_t(x), uint32_t(y)));
    return crop;
}

// Every crop of bitmaps of each kind, at every start column (odd pixels, the middle of a
// byte), every end column up to beyond the right edge, rows from the top, the middle and
// beyond the bottom: the same bytes as the pixel-by-pixel crop, header, colour table,
// pixels, cleared bits after the last pixel and padding.
TEST(DibTest, CropCopiesTheSameBytesAsPixelByPixel)
{
    struct Case {
        const char* what;
        uint32_t headerSize;
        int32_t bits, width, height;
        uint32_t usedColors, compression;
    } cases[] = {
        {"1 bit, a row of 17 pixels in 3 bytes and 1 of padding", 40, 1, 17, 4, 0, 0},
        {"1 bit, 40 pixels: whole bytes, no padding", 40, 1, 40, 3, 0, 0},
        {"1 bit, core header", 12, 1, 11, 3, 0, 0},
        {"4 bits, odd width", 40, 4, 9, 4, 0, 0},
        {"4 bits, 8 pixels: no padding", 40, 4, 8, 3, 0, 0},
        {"4 bits, 5 colours used", 40, 4, 7, 3, 5, 0},
        {"4 bits, core header", 12, 4, 5, 3, 0, 0},
        {"8 bits, width 5 padded to 8", 40, 8, 5, 4, 0, 0},
        {"8 bits, 20 colours used", 40, 8, 6, 3, 20, 0},
        {"8 bits, header of 108 bytes", 108, 8, 7, 3, 0, 0},
        {"8 bits, core header", 12, 8, 3, 3, 0, 0},
        {"8 bits, top-down rows", 40, 8, 4, -3, 0, 0},
        {"8 bits, run-length compressed", 40, 8, 4, 3, 0, 1},
        {"16 bits", 40, 16, 3, 3, 0, 0},
        {"24 bits", 40, 24, 5, 3, 0, 0},
        {"32 bits", 40, 32, 3, 3, 0, 0},
    };
    for (const Case& c : cases) {
        const DibBytes dib = outsideBitmap(c.headerSize, c.bits, c.width, c.height, c.usedColors, c.compression);
        const int32_t w = c.width;
        const int32_t h = std::abs(c.height);
        const std::pair<int32_t, int32_t> rows[] = {{0, h - 1}, {1, 1}, {h - 2, h + 5}, {h, h + 1}, {2, 0}};
        for (const auto& [y1, y2] : rows) {
            for (int32_t x1 = -1; x1 <= w; ++x1) {
                for (int32_t x2 = x1 - 1; x2 <= w + 1; ++x2) {
                    SCOPED_TRACE(std::string(c.what) + ", columns " + std::to_string(x1) + " to " +
                                 std::to_string(x2) + ", rows " + std::to_string(y1) + " to " + std::to_string(y2));
                    HDIB crop = DibCrop(dib, x1, y1, x2, y2);
                    HDIB expected = referenceCrop(dib, x1, y1, x2, y2);
                    ASSERT_EQ(crop != nullptr, expected != nullptr);
                    if (expected) {
                        ASSERT_TRUE(*crop == *expected);
                    }
                }
            }
        }
    }
}

TEST(DibTest, FillSetsEveryPixelByBitCount)
{
    HDIB one = DibCreate(9, 2, 1);
    DibFill(*one, 5);
    EXPECT_EQ(DibBits(*one)[0], 0xFF);
    HDIB four = DibCreate(3, 2, 4);
    DibFill(*four, 0xA);
    EXPECT_EQ(DibGetPixel(*four, 2, 1), 0xAu);
    HDIB eight = DibCreate(3, 2, 8);
    DibFill(*eight, 7);  // no project: no dithered display
    EXPECT_EQ(DibGetPixel(*eight, 0, 0), 7u);
}

TEST(DibTest, CopyBitsNeedsEqualImageSizes)
{
    HDIB a = DibCreate(4, 2, 8);
    HDIB b = DibCreate(4, 2, 8);
    DibFill(*b, 9);
    DibCopyBits(*a, *b);
    EXPECT_EQ(DibGetPixel(*a, 3, 1), 9u);
    HDIB c = DibCreate(5, 2, 8);
    DibCopyBits(*c, *b);
    EXPECT_EQ(DibGetPixel(*c, 0, 0), 0u);
}

class DibFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("dibtest_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path m_dir;
};

TEST_F(DibFileTest, SaveWritesTheFileHeaderAndReadsBackEqual)
{
    HDIB dib = DibCreate(2, 2, 1);
    DibSetPixel(*dib, 1, 0, 1);
    const std::string path = (m_dir / "two.bmp").string();
    ASSERT_EQ(DibSaveFile(dib.get(), path), kDibSaveDone);
    std::optional<std::string> bytes = ReadWholeFile(path);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 70u);
    EXPECT_EQ((*bytes)[0], 'B');
    EXPECT_EQ(uint8_t((*bytes)[2]), 70);
    EXPECT_EQ(uint8_t((*bytes)[10]), 62);
    HDIB loaded = DibLoadFile(path);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(DibEqual(dib.get(), loaded.get()));
}

TEST_F(DibFileTest, SaveOfNoBitmapMakesNoFileAndAFailedSaveKeepsTheOldFile)
{
    const std::string path = (m_dir / "none.bmp").string();
    EXPECT_EQ(DibSaveFile(nullptr, path), kDibSaveNoBitmap);
    EXPECT_FALSE(std::filesystem::exists(path));
    // Without the temporary file a failed save truncated the target first.
    HDIB dib = DibCreate(2, 2, 8);
    ASSERT_EQ(DibSaveFile(dib.get(), path), kDibSaveDone);
    const auto before = ReadWholeFile(path);
    EXPECT_EQ(DibSaveFile(dib.get(), (m_dir / "missing" / "x.bmp").string()), kDibSaveWriteFailed);
    EXPECT_EQ(ReadWholeFile(path), before);
}

TEST_F(DibFileTest, DamagedBitmapFilesAreRefused)
{
    HDIB dib = DibCreate(4, 4, 8);
    const std::string path = (m_dir / "ok.bmp").string();
    ASSERT_EQ(DibSaveFile(dib.get(), path), kDibSaveDone);
    const std::string good = *ReadWholeFile(path);
    auto damaged = [&](auto change) {
        std::vector<uint8_t> bytes(good.begin(), good.end());
        change(bytes);
        return DibReadBmp(bytes) == nullptr;
    };
    EXPECT_FALSE(damaged([](std::vector<uint8_t>&) {}));
    // Header, offsets and byte count that disagree: nothing is read beyond the bytes.
    EXPECT_TRUE(damaged([](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }));
    EXPECT_TRUE(damaged([](std::vector<uint8_t>& b) { b[14 + 4] = 0xFF; b[14 + 7] = 0x7F; }));
    EXPECT_TRUE(damaged([](std::vector<uint8_t>& b) { b[14 + 14] = 7; }));
    EXPECT_TRUE(damaged([](std::vector<uint8_t>& b) { b[10] = 1; }));
    EXPECT_TRUE(damaged([](std::vector<uint8_t>& b) { b[14 + 32] = 0xFF; b[14 + 33] = 0xFF; }));
    EXPECT_TRUE(damaged([](std::vector<uint8_t>& b) { b.resize(20); }));
    EXPECT_TRUE(damaged([](std::vector<uint8_t>& b) { b[0] = 'X'; }));
    // Another format without a decoder fails to load.
    const std::string other = (m_dir / "x.png").string();
    std::ofstream(other) << "\x89PNG";
    EXPECT_FALSE(DibLoadFile(other));
}

// The 70-byte bitmap the symbol_pictures fuzz target found (its corpus holds it as
// wide-no-rows-70-bytes.bmp): 1,207,959,552 pixels wide, no row high, 4 bits with four
// colours. Well formed, since no row needs a byte; its colour reduction asked for 14 GB of
// error rows before a pixel was looked at.
std::vector<uint8_t> wideBitmapWithoutRows()
{
    std::vector<uint8_t> bytes(70, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    DibWriteU32(&bytes[2], 70);
    DibWriteU32(&bytes[10], 70);
    DibWriteU32(&bytes[14], kDibInfoHeaderSize);
    DibWriteU32(&bytes[18], 0x48000000);
    DibWriteU16(&bytes[26], 1);
    DibWriteU16(&bytes[28], 4);
    DibWriteU32(&bytes[46], 4);
    DibWriteU32(&bytes[58], 0xFFFFFF);
    return bytes;
}

TEST_F(DibFileTest, APictureOfNoPixelsOrBeyondTheBoundsIsRefusedBeforeItsBuffers)
{
    const std::vector<uint8_t> bytes = wideBitmapWithoutRows();
    const HDIB read = DibReadBmp(bytes);
    ASSERT_TRUE(read);
    const std::string path = (m_dir / "wide.bmp").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The symbol import and the preview load through here: refused, nothing reduced.
    ASSERT_EQ(DibLoadFile(path), nullptr);
    const std::vector<uint32_t> palette = {0x000000, 0xFFFFFF};
    EXPECT_EQ(DibReduceToPalette(*read, palette, 2, false), nullptr);
    EXPECT_EQ(DibReduceToPalette(*read, palette, 2, true), nullptr);

    // The bounds: a pixel each way at least, kMaxPictureSide each way and kMaxPicturePixels
    // in all at most.
    EXPECT_TRUE(DibPictureSizeAllowed(1, 1));
    EXPECT_FALSE(DibPictureSizeAllowed(0, 5));
    EXPECT_FALSE(DibPictureSizeAllowed(5, 0));
    EXPECT_FALSE(DibPictureSizeAllowed(-1, 5));
    EXPECT_TRUE(DibPictureSizeAllowed(kMaxPictureSide, kMaxPicturePixels / kMaxPictureSide));
    EXPECT_FALSE(DibPictureSizeAllowed(kMaxPictureSide + 1, 1));
    EXPECT_FALSE(DibPictureSizeAllowed(1, kMaxPictureSide + 1));
    EXPECT_FALSE(DibPictureSizeAllowed(kMaxPictureSide, kMaxPictureSide));
    // A picture of no rows made here reduces to nothing either.
    const HDIB empty = DibCreate(40, 0, 24);
    ASSERT_TRUE(empty);
    EXPECT_EQ(DibReduceToPalette(*empty, palette, 2, false), nullptr);
}

TEST(DibReduceTest, NearestColourAndKeptIndices)
{
    const std::vector<uint32_t> palette = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF};
    HDIB dib = DibCreate(3, 1, 24);
    uint8_t* p = DibBits(*dib);
    // blue, green, red per pixel: near-red, near-white, dark.
    const uint8_t pixels[] = {10, 10, 240, 250, 250, 250, 5, 5, 5};
    std::copy(std::begin(pixels), std::end(pixels), p);
    HDIB reduced = DibReduceToPalette(*dib, palette, 4, false);
    ASSERT_TRUE(reduced);
    EXPECT_EQ(DibBitCount(*reduced), 8);
    EXPECT_EQ(DibGetPixel(*reduced, 0, 0), 2u);
    EXPECT_EQ(DibGetPixel(*reduced, 1, 0), 1u);
    EXPECT_EQ(DibGetPixel(*reduced, 2, 0), 0u);
    EXPECT_EQ(DibGetColor(*reduced, 3), 0x0000FFu);
    // Only the first two colours: red goes to the nearer of black and white.
    HDIB two = DibReduceToPalette(*dib, palette, 2, false);
    EXPECT_LT(DibGetPixel(*two, 0, 0), 2u);

    // An 8-bit pixel whose index and colour the palette has keeps its index, even where
    // another entry has the same colour.
    const std::vector<uint32_t> twice = {0x000000, 0x000000, 0xFFFFFF};
    HDIB indexed = DibCreate(2, 1, 8);
    DibSetColorTable(*indexed, twice);
    DibSetPixel(*indexed, 0, 0, 1);
    HDIB kept = DibReduceToPalette(*indexed, twice, 3, true);
    EXPECT_EQ(DibGetPixel(*kept, 0, 0), 1u);
}

TEST(DibReduceTest, DitherMixesColoursOfAnArea)
{
    const std::vector<uint32_t> palette = {0x000000, 0xFFFFFF};
    HDIB grey = DibCreate(8, 8, 24);
    std::fill(DibBits(*grey), DibBits(*grey) + DibImageSize(*grey), uint8_t(128));
    HDIB plain = DibReduceToPalette(*grey, palette, 2, false);
    HDIB dithered = DibReduceToPalette(*grey, palette, 2, true);
    int plainWhite = 0, ditheredWhite = 0;
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 8; ++x) {
            plainWhite += int(DibGetPixel(*plain, x, y));
            ditheredWhite += int(DibGetPixel(*dithered, x, y));
        }
    EXPECT_TRUE(plainWhite == 0 || plainWhite == 64);
    EXPECT_GT(ditheredWhite, 24);
    EXPECT_LT(ditheredWhite, 40);
}

} // namespace
} // namespace td
