// The bitmap byte functions: sizes, pixels, comparison, cropping, filling, saving and
// reading Windows bitmap files, and the reduction to a palette.

#include "objects/lists/Dib.h"
#include "objects/lists/DibImage.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
