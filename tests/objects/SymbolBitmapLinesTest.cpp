// The bitmap lines of a symbol's section: scan lines and compressed chunks written and
// read back exactly, and damaged lines read without harm.

#include "core/TextArchive.h"
#include "objects/lists/SymbolBitmapLines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace td {
namespace {

// A line of the written text, split at its first equals sign.
struct Line {
    std::string key;
    std::string value;
};

// Splits text into key and value pairs. A last line without a line end still counts, a trailing
// carriage return is dropped, and lines without an equals sign are left out.
std::vector<Line> linesOf(const std::string& text)
{
    std::vector<Line> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            lines.push_back({line.substr(0, equals), line.substr(equals + 1)});
        at = end + 1;
    }
    return lines;
}

// 256 colours go out as compressed chunks, fewer colours as packed scan lines. A failed write is
// noted as a test failure, and the text so far is still returned.
std::string written(const DibBytes& dib, int32_t colors)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    EXPECT_TRUE(colors == 256 ? WriteSymbolChunks(archive, dib) : WriteSymbolScanLines(archive, dib, colors));
    return archive.GetWrittenText();
}

// Reads every line of text into a new bitmap of that size; false when a line was refused.
bool readBack(const std::string& text, DibBytes& target, int32_t colors)
{
    TextArchive archive;
    archive.OpenMemoryRead(text);
    // In the loop the read comes before the && with this flag, so one refused line does not stop
    // the lines after it from being read. Lines of neither kind are skipped without affecting the
    // result.
    bool all = true;
    const SymbolBitmapSource source = [&target]() { return &target; };
    while (archive.NextLine()) {
        const SymbolLineKind kind = GetSymbolLineKind(archive);
        if (kind == SymbolLineKind::ScanLine)
            all = ReadSymbolScanLine(archive, source, colors) && all;
        else if (kind == SymbolLineKind::Chunk)
            all = ReadSymbolChunkLine(archive, source) && all;
    }
    return all;
}

// The bitmap has 8 bits a pixel whatever the number of colours, and each value stays below that
// number. With seed 1 and 4 colours, pixel 1, 0 is 7 % 4 = 3.
HDIB pattern(int32_t width, int32_t height, uint32_t colors, uint32_t seed)
{
    HDIB dib = DibCreate(width, height, 8);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            DibSetPixel(*dib, uint32_t(x), uint32_t(y), (uint32_t(x * 7 + y * 13) * seed + seed / 3) % colors);
    return dib;
}

// The chunk reader keeps its progress between lines and between archives, so it is reset on both
// sides of each test.
class SymbolBitmapLinesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSymbolChunkReader(); }
    void TearDown() override { ResetSymbolChunkReader(); }
};

// Nine pixels of colour 1 give eight set bits, FF, then one set bit and seven zeros, 80.
TEST_F(SymbolBitmapLinesTest, TwoColourRowsPackEightPixelsAByteAndPadWithZeroBits)
{
    HDIB dib = DibCreate(9, 1, 8);
    for (uint32_t x = 0; x < 9; ++x)
        DibSetPixel(*dib, x, 0, 1);
    const std::vector<Line> lines = linesOf(written(*dib, 2));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].key, "Scanline0");
    EXPECT_EQ(lines[0].value, "FF80");
    // Reading back restores the nine pixels and touches nothing beyond the row.
    HDIB back = DibCreate(9, 1, 8);
    // The fill of 5 makes stray writes visible. Rows are padded to four bytes, so byte 9 is
    // padding and must keep it, even though the second packed byte has bits to spare.
    std::fill(DibBits(*back), DibBits(*back) + DibImageSize(*back), uint8_t(5));
    ASSERT_TRUE(readBack(written(*dib, 2), *back, 2));
    for (uint32_t x = 0; x < 9; ++x)
        EXPECT_EQ(DibGetPixel(*back, x, 0), 1u);
    EXPECT_EQ(DibBits(*back)[9], 5);
}

TEST_F(SymbolBitmapLinesTest, LongRowsContinueAtTheirByteOffset)
{
    // A line holds 30 bytes. 300 pixels at eight a byte need 38 and 61 at two a byte need 31, so
    // both continue at byte 30, while 60 pixels fill exactly one line.
    const struct {
        int32_t colors, width;
        std::vector<std::string> keys;
    } cases[] = {
        {2, 300, {"Scanline7", "Sc7,30"}},
        {16, 61, {"Scanline7", "Sc7,30"}},
        {16, 60, {"Scanline7"}},
    };
    for (const auto& c : cases) {
        HDIB dib = pattern(c.width, 8, uint32_t(c.colors), 3);
        std::vector<std::string> keys;
        // Only row 7 of the eight has a 7 in its keys, as the continuation offset is 30 in these
        // cases.
        for (const Line& line : linesOf(written(*dib, c.colors)))
            if (line.key.find('7') != std::string::npos)
                keys.push_back(line.key);
        EXPECT_EQ(keys, c.keys) << c.colors << " " << c.width;
        HDIB back = DibCreate(c.width, 8, 8);
        ASSERT_TRUE(readBack(written(*dib, c.colors), *back, c.colors));
        EXPECT_TRUE(DibEqual(dib.get(), back.get()));
    }
}

TEST_F(SymbolBitmapLinesTest, ChunksSplitThePixelArrayAt5000Bytes)
{
    struct Case {
        int32_t width, height;
        std::vector<std::string> starts;
    } cases[] = {
        {100, 50, {"CS,0,"}},           // exactly 5000 bytes: one chunk
        {5001, 1, {"CS,0,", "CS,1,"}},  // stride 5004: the second chunk holds the rest
        {100, 100, {"CS,0,", "CS,1,"}},
    };
    for (const Case& c : cases) {
        HDIB dib = pattern(c.width, c.height, 256, 1);
        const std::string text = written(*dib, 256);
        std::vector<std::string> starts;
        // The key goes on with the compressed size, which depends on the data, so only the mark
        // and the chunk number are compared. Continuation lines begin with CC and are passed over.
        for (const Line& line : linesOf(text))
            if (line.key.starts_with("CS,"))
                starts.push_back(line.key.substr(0, 5));
        EXPECT_EQ(starts, c.starts);
        HDIB back = DibCreate(c.width, c.height, 8);
        ASSERT_TRUE(readBack(text, *back, 256));
        EXPECT_TRUE(DibEqual(dib.get(), back.get()));
    }
}

TEST_F(SymbolBitmapLinesTest, IncompressibleChunksAreWrittenRawWithSizeZero)
{
    HDIB dib = DibCreate(100, 50, 8);
    // A fixed start value gives the same noisy bytes on each run.
    uint32_t state = 12345;
    for (uint32_t i = 0; i < DibImageSize(*dib); ++i) {
        state = state * 1103515245 + 12345;
        DibBits(*dib)[i] = uint8_t(state >> 16);
    }
    const std::vector<Line> lines = linesOf(written(*dib, 256));
    ASSERT_FALSE(lines.empty());
    // The last number is the compressed size, and 0 marks raw bytes. At 30 bytes a line, the 5000
    // bytes end with a line at 166 * 30 = 4980 that holds the remaining 20.
    EXPECT_EQ(lines[0].key, "CS,0,0");
    EXPECT_EQ(lines[1].key, "CC,0,30");
    EXPECT_EQ(lines.back().key, "CC,0,4980");
    HDIB back = DibCreate(100, 50, 8);
    ASSERT_TRUE(readBack(written(*dib, 256), *back, 256));
    EXPECT_TRUE(DibEqual(dib.get(), back.get()));
}

TEST_F(SymbolBitmapLinesTest, DamagedChunksKeepTheFillAndNeverWriteOutsideThePixels)
{
    HDIB dib = pattern(100, 100, 4, 1);  // compresses well
    const std::string text = written(*dib, 256);
    auto fresh = [] {
        HDIB b = DibCreate(100, 100, 8);
        DibFill(*b, 15);
        return b;
    };
    // A file that ends inside the second compressed chunk: the first is complete.
    const size_t second = text.find("CS,1,");
    // Cuts just after the first continuation line of the second chunk, keeping its line end.
    const size_t cut = text.find('\n', text.find("CC,1,", second)) + 1;
    HDIB truncated = fresh();
    ASSERT_TRUE(readBack(text.substr(0, cut), *truncated, 256));
    EXPECT_EQ(std::memcmp(DibBits(*truncated), DibBits(*dib), 5000), 0);
    // A chunk reaches the pixels only once it is complete, so the first byte of the second one
    // still has the fill.
    EXPECT_EQ(DibBits(*truncated)[5000], 15);

    // A continuation whose offset does not follow abandons the decompression: its bytes go
    // straight into the pixels.
    HDIB misplaced = fresh();
    // The truncated text left a chunk unfinished in the reader, which would otherwise carry over
    // into the next text.
    ResetSymbolChunkReader();
    ASSERT_TRUE(readBack("CS,0,40\nCC,0,30\n" + std::string("CC,0,4\n"), *misplaced, 256));
    // After the opening line no compressed bytes have arrived, so offset 10 does not follow. The
    // two bytes land at 0 * 5000 + 10 and the one after.
    ASSERT_TRUE(readBack("CS,0,40\nCC,0,10=0102\n", *misplaced, 256));
    EXPECT_EQ(DibBits(*misplaced)[10], 1);
    EXPECT_EQ(DibBits(*misplaced)[11], 2);

    // Places and sizes from outside: beyond the pixels, beyond the compressed buffer, a
    // chunk that does not decompress, keys without their numbers.
    HDIB outside = fresh();
    ResetSymbolChunkReader();
    // The pixels take 10000 bytes. Chunk 3 would start at 15000 and chunk 2 with offset 4999 at
    // 14999, so nothing is stored. The result is still true, because the keys are well formed.
    EXPECT_TRUE(readBack("CS,3,0=0102\nCS,4294967295,0=01\nCC,2,4999=FFFF\n", *outside, 256));
    EXPECT_TRUE(readBack("CS,0,99999=0102\nCC,0,2=0304\n", *outside, 256));
    EXPECT_TRUE(readBack("CS,0,4=00000000\n", *outside, 256));
    for (uint32_t i = 0; i < DibImageSize(*outside); ++i)
        ASSERT_EQ(DibBits(*outside)[i], 15) << i;
    // False is kept for keys whose numbers are missing or unreadable.
    EXPECT_FALSE(readBack("CS,1=00\n", *outside, 256));
    EXPECT_FALSE(readBack("CC,x,2=00\n", *outside, 256));
    EXPECT_FALSE(readBack("Sc1=00\n", *outside, 2));
    EXPECT_FALSE(readBack("Scanline=00\n", *outside, 2));
    // A row outside the bitmap is ignored.
    EXPECT_TRUE(readBack("Scanline100=FF\nSc4000000000,4000000000=FF\n", *outside, 2));
    // Row 100 is one past the last row, 99, so the first pixel must still have its fill.
    EXPECT_EQ(DibBits(*outside)[0], 15);
}

TEST_F(SymbolBitmapLinesTest, WithoutABitmapLinesAreRefused)
{
    TextArchive archive;
    archive.OpenMemoryRead("Scanline0=FF\nCS,0,0=FF\n");
    // Both keys are well formed, so the refusals below come from the missing bitmap alone.
    const SymbolBitmapSource none = [] { return static_cast<DibBytes*>(nullptr); };
    ASSERT_TRUE(archive.NextLine());
    EXPECT_FALSE(ReadSymbolScanLine(archive, none, 2));
    ASSERT_TRUE(archive.NextLine());
    EXPECT_FALSE(ReadSymbolChunkLine(archive, none));
}

} // namespace
} // namespace td
