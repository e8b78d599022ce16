// CDib: built from packed bitmaps and pictures, read from bitmap and icon files, written,
// and mapped onto parallelograms.
#include "CDib.h"
#include "CatalogueTestImages.h"
#include "IconFile.h"

#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace td;
using td::test::BitmapFile;
using td::test::CountingDib;
using td::test::ReadFileBytes;
using td::test::WriteFileBytes;

namespace {

// The block as Write writes it.
std::vector<uint8_t> blockOf(const CDib& dib)
{
    // A failure gives an empty vector, which the comparisons below do not take for a block. The
    // file is closed before it is read back, as QFile may still hold written bytes in its buffer.
    QTemporaryDir dir;
    QFile file(dir.filePath("block"));
    if (!file.open(QIODevice::WriteOnly) || !dib.Write(file))
        return {};
    file.close();
    return ReadFileBytes(file.fileName());
}

// The pixel (x, y) of a picture, x and y from the top left, as its raw bytes' value.
uint32_t pixelAt(const CDib& dib, int x, int y)
{
    const int bits = dib.GetColorBits();
    // Rows are rounded up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 3 words or 12
    // bytes. The bottom row is stored first, which makes y = 0 the last one.
    const int64_t stride = (int64_t(dib.GetWidth()) * bits + 31) / 32 * 4;
    const uint8_t* row = dib.GetBits() + (dib.GetHeight() - 1 - y) * stride;
    if (bits == 1)
        return (row[x / 8] >> (7 - x % 8)) & 1;
    // The low byte comes first, so a 24-bit pixel reads as blue plus green << 8 plus red << 16.
    // The depth has to be whole bytes; at 4 bits the loop would add nothing.
    uint32_t value = 0;
    for (int i = 0; i < bits / 8; ++i)
        value |= uint32_t(row[x * (bits / 8) + i]) << (8 * i);
    return value;
}

// A picture of the size in the background colour with pixel (1, 0) 10, 20, 30, held at
// the bit count.
bool initWithOnePixel(CDib& dib, QSize size, QRgb background, int bits)
{
    QImage source(size, QImage::Format_RGB32);
    source.fill(background);
    source.setPixel(1, 0, qRgb(10, 20, 30));
    return dib.Init(source, bits, false);
}

} // namespace

TEST(CDibTest, InitFromPackedBitmapsBuildsTheFileImage)
{
    struct Case {
        int32_t bits;
        uint32_t entries;
        uint32_t stride;
    } cases[] = {{1, 2, 4}, {4, 16, 4}, {8, 256, 4}, {24, 0, 12}};
    for (const Case& c : cases) {
        // Three pixels a row: no row fills a multiple of 4 bytes; the image size stays 0.
        const std::vector<uint8_t> packed = CountingDib(3, 2, c.bits);
        CDib dib;
        ASSERT_TRUE(dib.Init(packed)) << c.bits;
        // At 8 bits this is 14 + 40 + 1024 + 8 = 1086, at 24 bits 14 + 40 + 0 + 24 = 78.
        const uint32_t length = 14 + 40 + 4 * c.entries + 2 * c.stride;
        EXPECT_EQ(dib.GetLength(), length) << c.bits;
        EXPECT_EQ(dib.GetColorBits(), c.bits);
        const std::vector<uint8_t> block = blockOf(dib);
        ASSERT_EQ(block.size(), length);
        EXPECT_EQ(block[0], 'B');
        EXPECT_EQ(block[1], 'M');
        EXPECT_EQ(DibReadU32(block.data() + 2), length);
        EXPECT_EQ(DibReadU32(block.data() + 6), 0u);
        EXPECT_EQ(DibReadU32(block.data() + 10), 14 + 40 + 4 * c.entries);
        // The handle is the block without its 14-byte file header, so the bytes given to Init come
        // back unchanged.
        EXPECT_EQ(dib.MakeCFDIBHandle(), packed) << c.bits;
        EXPECT_EQ(dib.GetSize(), QSize(3, 2));
    }
}

TEST(CDibTest, InitRefusesPackedBitmapsShorterThanTheirHeaders)
{
    std::vector<uint8_t> cut = CountingDib(3, 2, 8);
    cut.pop_back();
    std::vector<uint8_t> core = CountingDib(3, 2, 8);
    DibWriteU32(core.data(), 12);
    std::vector<uint8_t> tooManyColours = CountingDib(3, 2, 8);
    // Byte 32 holds the number of colours used; 100000 entries would need 400000 bytes of table.
    DibWriteU32(tooManyColours.data() + 32, 100000);
    std::vector<uint8_t> smallImageSize = CountingDib(3, 2, 8);
    // Byte 20 holds the image size. 0 is accepted, as the test before shows, but 2 is less than
    // the 8 bytes of the two rows.
    DibWriteU32(smallImageSize.data() + 20, 2);
    for (const auto& bytes : {cut, core, tooManyColours, smallImageSize, std::vector<uint8_t>(10, 0)}) {
        CDib dib;
        EXPECT_FALSE(dib.Init(bytes));
        EXPECT_EQ(dib.GetLength(), 0u);
    }
}

TEST(CDibTest, ReadTakesBitmapFilesAndRefusesDamagedOnes)
{
    QTemporaryDir dir;
    const std::vector<uint8_t> file = BitmapFile(CountingDib(5, 3, 8));
    std::vector<uint8_t> shortFile = file;
    // 5 pixels of 8 bits fill a row of 8 bytes, so these 3 bytes are the padding of the last
    // stored row; the file is refused with all its pixels present.
    shortFile.resize(file.size() - 3);
    std::vector<uint8_t> wrongType = file;
    wrongType[0] = 'X';
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool loads;
    } cases[] = {{"good.bmp", file, true}, {"short.bmp", shortFile, false}, {"type.bmp", wrongType, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(dir.filePath(c.name), c.bytes));
        QFile opened(dir.filePath(c.name));
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        CDib dib;
        // A mark to show that Read leaves the transparent colour alone for bitmap files, whether
        // it takes or refuses them.
        COLORREF transparent = 0x123456;
        EXPECT_EQ(dib.Read(opened, &transparent, 0), c.loads) << c.name;
        EXPECT_EQ(transparent, 0x123456u);
        EXPECT_EQ(dib.GetLength(), c.loads ? c.bytes.size() : 0u) << c.name;
        if (c.loads) {
            EXPECT_EQ(blockOf(dib), c.bytes);
        }
    }
}

TEST(CDibTest, WriteIntoAFullFileFails)
{
    CDib dib;
    ASSERT_TRUE(dib.Init(CountingDib(40, 40, 24)));
    // This Linux device can be opened but fails writes for lack of space. The 4854 bytes may wait
    // in QFile's buffer, so Write has to notice an error that comes as late as the flush.
    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    EXPECT_FALSE(dib.Write(full));
}

TEST(CDibTest, IconFindUnusedChoosesTheBackgroundColour)
{
    const RGBTRIPLE black = {0, 0, 0}, white = {255, 255, 255}, odd = {30, 20, 10};
    const auto candidate = [](int index) {
        // A COLORREF has red in its lowest byte and blue in its third, while RGBTRIPLE starts with
        // blue; odd above is therefore the colour 10, 20, 30.
        const COLORREF c = kIconCandidateColors[index];
        return RGBTRIPLE{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
    };
    struct Case {
        const char* what;
        std::vector<std::pair<RGBTRIPLE, int>> opaque;  // colour and how often
        int transparentPixels;
        int expected;
    };
    std::vector<std::pair<RGBTRIPLE, int>> allOnce, allButThreeTwice, allOnceAndBlack;
    for (int i = 1; i < 16; ++i) {
        allOnce.push_back({candidate(i), 1});
        allButThreeTwice.push_back({candidate(i), i == 3 || i == 9 ? 1 : 2});
        allOnceAndBlack.push_back({candidate(i), 2});
    }
    allButThreeTwice.push_back({black, 2});
    allOnceAndBlack.push_back({black, 2});
    // The expected index is the first of 1 to 15 that no opaque pixel has. When all are in use it
    // is the least used, the lowest index winning a tie: with 3 and 9 used once and the rest twice
    // it is 3. Without a transparent pixel no colour is needed, and the answer is -1.
    const Case cases[] = {
        {"no transparent pixel", {{black, 4}}, 0, -1},
        {"no white", {{candidate(5), 3}}, 1, 1},
        {"nothing opaque", {}, 2, 1},
        {"white but no grey", {{white, 3}, {black, 1}}, 1, 2},
        {"all used, least used earliest", allButThreeTwice, 1, 3},
        {"all used once, black unused", allOnce, 1, 0},
        {"all tied with black", allOnceAndBlack, 1, 0},
        {"colours outside the candidates", {{odd, 50}, {white, 1}}, 1, 2},
    };
    for (const Case& c : cases) {
        std::vector<RGBTRIPLE> pixels;
        std::vector<uint8_t> mask;
        for (const auto& [colour, count] : c.opaque)
            for (int i = 0; i < count; ++i) {
                pixels.push_back(colour);
                mask.push_back(0);
            }
        for (int i = 0; i < c.transparentPixels; ++i) {
            // Transparent pixels are white underneath, yet white still counts as unused in the
            // cases that expect 1, so masked pixels must stay out of the count.
            pixels.push_back(white);
            mask.push_back(1);
        }
        EXPECT_EQ(icon_FindUnused(pixels.data(), mask.data(), int(pixels.size())), c.expected) << c.what;
    }
}

TEST(CDibTest, IconFilesDrawOnTheChosenColour)
{
    QTemporaryDir dir;
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(qRgba(255, 255, 255, 255));
    for (int x = 0; x < 32; ++x)
        icon.setPixel(x, 5, qRgba(200, 0, 0, 255));
    // Copied before the transparent pixels are made, so the solid icon has none.
    QImage opaque = icon;
    for (int x = 4; x < 10; ++x)
        icon.setPixel(x, 20, qRgba(0, 0, 0, 0));
    const QString withHoles = dir.filePath("holes.ico");
    const QString solid = dir.filePath("solid.ico");
    ASSERT_TRUE(QImageWriter(withHoles, "ico").write(icon));
    ASSERT_TRUE(QImageWriter(solid, "ico").write(opaque));

    QFile file(withHoles);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    COLORREF transparent = 0x123456;
    const QImage picture = ReadIconFromFile(file, &transparent, 0);
    ASSERT_EQ(picture.size(), QSize(32, 32));
    // White is used, grey is not.
    EXPECT_EQ(transparent, MakeColorRef(128, 128, 128));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb expected = y == 20 && x >= 4 && x < 10 ? qRgb(128, 128, 128) : icon.pixel(x, y) | 0xFF000000;
            ASSERT_EQ(picture.pixel(x, y), expected) << x << "," << y;
        }

    QFile solidFile(solid);
    ASSERT_TRUE(solidFile.open(QIODevice::ReadOnly));
    CDib dib;
    // Set back to the mark, since the icon before overwrote it. With no transparent pixel nothing
    // is chosen and the mark stays.
    transparent = 0x123456;
    ASSERT_TRUE(dib.Read(solidFile, &transparent, 0));
    EXPECT_EQ(transparent, 0x123456u);
    EXPECT_EQ(dib.GetColorBits(), 24);
    EXPECT_EQ(dib.GetSize(), QSize(32, 32));
    EXPECT_EQ(pixelAt(dib, 7, 5), 200u << 16);
    EXPECT_EQ(pixelAt(dib, 7, 6), 0xFFFFFFu);
}

TEST(CDibTest, DistortOntoTheCornersReproducesThePicture)
{
    CDib dib;
    ASSERT_TRUE(dib.Init(CountingDib(5, 3, 24)));
    CDib output, mask;
    QPoint origin;
    // The corners are themselves pixels of the target, in the order top left, top right, bottom
    // left, bottom right: 10 to 14 is 5 columns and 20 to 22 is 3 rows, so the picture keeps its
    // size.
    ASSERT_TRUE(dib.Distort(QPoint(10, 20), QPoint(14, 20), QPoint(10, 22), QPoint(14, 22), output, mask, origin));
    EXPECT_EQ(origin, QPoint(10, 20));
    ASSERT_EQ(output.GetSize(), QSize(5, 3));
    ASSERT_EQ(mask.GetSize(), QSize(5, 3));
    EXPECT_EQ(mask.GetColorBits(), 1);
    EXPECT_EQ(output.GetColorBits(), 24);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(pixelAt(output, x, y), pixelAt(dib, x, y));
            EXPECT_EQ(pixelAt(mask, x, y), 1u);
        }
}

TEST(CDibTest, DistortOntoARotatedParallelogramFollowsTheMapping)
{
    CDib dib;
    ASSERT_TRUE(dib.Init(CountingDib(4, 3, 8)));
    const QPoint p1(3, 0), p2(6, 3), p3(1, 2), p4(4, 5);
    CDib output, mask;
    QPoint origin;
    ASSERT_TRUE(dib.Distort(p1, p2, p3, p4, output, mask, origin));
    EXPECT_EQ(origin, QPoint(1, 0));
    ASSERT_EQ(output.GetSize(), QSize(6, 6));
    // The mapping of the pixel centres back into the picture, computed on its own.
    const double d = double((p3.x() - p1.x()) * (p2.y() - p1.y()) - (p3.y() - p1.y()) * (p2.x() - p1.x()));
    // The factors come to ax = bx = by = 0.5 and ay = -0.5. As a check, p2 has dx = 3, dy = 3,
    // which gives sx = 3, sy = 0, the top right pixel.
    const double ax = (1 - 4) * (p3.y() - p1.y()) / d, bx = (4 - 1) * (p3.x() - p1.x()) / d;
    const double ay = (3 - 1) * (p2.y() - p1.y()) / d, by = (1 - 3) * (p2.x() - p1.x()) / d;
    int covered = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const double dx = x + 1 - p1.x(), dy = y - p1.y();
            // Truncation goes towards 0, so values between -1 and 0 count as 0 and stay inside.
            // Output pixel (1, 0) has dx = -1, dy = 0, hence sx = -0.5, and takes source pixel (0,
            // 0); rounding down would leave it out.
            const double sx = std::trunc(dx * ax + dy * bx), sy = std::trunc(dx * ay + dy * by);
            const bool inside = sx >= 0 && sx < 4 && sy >= 0 && sy < 3;
            covered += inside;
            EXPECT_EQ(pixelAt(mask, x, y), inside ? 1u : 0u) << x << "," << y;
            EXPECT_EQ(pixelAt(output, x, y), inside ? pixelAt(dib, int(sx), int(sy)) : 0u) << x << "," << y;
        }
    // Keeps the loop from passing with a mapping that covers next to nothing.
    EXPECT_GT(covered, 6);
}

TEST(CDibTest, DistortOfCollinearPointsMapsNothing)
{
    CDib dib;
    ASSERT_TRUE(dib.Init(CountingDib(4, 3, 8)));
    CDib output, mask;
    QPoint origin;
    // The first three points lie on a line: 4 * 1 - 2 * 2 = 0. The call still succeeds, with
    // output and mask as large as the box of all four points and filled with 0.
    ASSERT_TRUE(dib.Distort(QPoint(0, 0), QPoint(2, 1), QPoint(4, 2), QPoint(1, 3), output, mask, origin));
    ASSERT_EQ(output.GetSize(), QSize(5, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(pixelAt(output, x, y), 0u);
            EXPECT_EQ(pixelAt(mask, x, y), 0u);
        }
    // A box whose picture cannot have a 32-bit size.
    EXPECT_FALSE(dib.Distort(QPoint(0, 0), QPoint(2000000000, 0), QPoint(0, 2000000000), QPoint(1, 1), output, mask, origin));
}

TEST(CDibTest, DisplayAndStretchTransparentPaintThePicture)
{
    CDib dib;
    ASSERT_TRUE(initWithOnePixel(dib, QSize(3, 2), qRgb(255, 0, 255), 24));
    QImage target(6, 4, QImage::Format_RGB32);
    target.fill(qRgb(0, 255, 0));
    {
        // The inner block ends the painter before the target's pixels are read.
        QPainter painter(&target);
        EXPECT_TRUE(dib.Display(painter, QPoint(0, 0)));
        // The colour given is the picture's background, so it is left out here, while Display
        // above paints it.
        EXPECT_TRUE(dib.StretchTransparent(painter, QPoint(0, 2), QSize(6, 2), MakeColorRef(255, 0, 255)));
    }
    EXPECT_EQ(target.pixel(1, 0), qRgb(10, 20, 30));
    EXPECT_EQ(target.pixel(0, 1), qRgb(255, 0, 255));
    EXPECT_EQ(target.pixel(3, 0), qRgb(0, 255, 0));
    // Doubled in width: columns 2 and 3 show the one opaque pixel, the rest the target.
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(target.pixel(x, 2), x == 2 || x == 3 ? qRgb(10, 20, 30) : qRgb(0, 255, 0)) << x;
    QSize size;
    EXPECT_EQ(dib.MakeBitmap(size).pixel(1, 0), qRgb(10, 20, 30));
    EXPECT_EQ(size, QSize(3, 2));
    CDib empty;
    // An empty picture also overwrites size, which still held 3 by 2 from the call before.
    EXPECT_TRUE(empty.MakeBitmap(size).isNull());
    EXPECT_EQ(size, QSize(0, 0));
}

TEST(CDibTest, ASixteenBitPictureDrawsItsFiveBitColours)
{
    CDib dib;
    // 10, 20, 30 keep five bits each: 1, 2, 3, drawn as 8, 16, 24.
    ASSERT_TRUE(initWithOnePixel(dib, QSize(2, 1), qRgb(255, 255, 255), 16));
    QSize size;
    const QImage drawn = dib.MakeBitmap(size);
    EXPECT_EQ(size, QSize(2, 1));
    // The five bits 31 are drawn as 255, where a shift alone would give 248.
    EXPECT_EQ(drawn.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(drawn.pixel(1, 0), qRgb(8, 16, 24));
}
