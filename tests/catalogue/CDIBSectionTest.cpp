// CDIBSection: files, standard palettes and resizing.
#include "CDIBSection.h"
#include "CatalogueTestImages.h"

#include "platform/DibLayout.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace td;
using td::test::ReadFileBytes;
using td::test::WriteFileBytes;

namespace {

// A picture whose pixels all differ.
void paintPattern(CDIBSection& picture)
{
    // Red steps by 40 a column and green by 60 a row, so a 3 by 2 picture runs from 0, 0, 7 to 80,
    // 60, 7. The casts wrap beyond column 6 or row 4.
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            picture.SetPixel(x, y, MakeColorRef(uint8_t(40 * x), uint8_t(60 * y), 7));
}

PALETTEENTRY rgb(int r, int g, int b) { return {uint8_t(r), uint8_t(g), uint8_t(b), 0}; }

// Being in an unnamed namespace, this operator is found by a == b written in the tests but not
// from inside gtest's templates, so palettes are compared with EXPECT_TRUE. The flags count too,
// and rgb sets them to 0.
bool operator==(const PALETTEENTRY& a, const PALETTEENTRY& b)
{
    return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue && a.peFlags == b.peFlags;
}

} // namespace

TEST(CDIBSectionTest, SaveWritesTheLayoutAndLoadReadsItBack)
{
    QTemporaryDir dir;
    // The expected pixel offset is 14 bytes of file header, 40 of info header, 4 for each colour
    // table entry and another 4: 8 bits give 14 + 40 + 1024 + 4 = 1082, 1 bit gives 14 + 40 + 8 +
    // 4 = 66, and the depths without a table give 58.
    struct Case {
        int bits;
        uint32_t offset;
    } cases[] = {{24, 58}, {8, 1082}, {4, 122}, {1, 66}, {32, 58}, {16, 58}};
    for (const Case& c : cases) {
        CDIBSection picture;
        ASSERT_TRUE(picture.CreateBitmap(3, 2, 1, c.bits));
        paintPattern(picture);
        const QString path = dir.filePath(QString("saved%1.bmp").arg(c.bits));
        ASSERT_TRUE(picture.Save(path));
        const std::vector<uint8_t> file = ReadFileBytes(path);
        const uint32_t imageSize = picture.GetBitmapInfoHeader().biSizeImage;
        EXPECT_EQ(imageSize, uint32_t(2 * CDIBSection::BytesPerLine(3, c.bits)));
        ASSERT_EQ(file.size(), c.offset + imageSize) << c.bits;
        // A bitmap file holds its whole length at byte 2 and the start of its pixels at byte 10,
        // both with the low byte first.
        EXPECT_EQ(DibReadU32(file.data() + 2), c.offset + imageSize);
        EXPECT_EQ(DibReadU32(file.data() + 10), c.offset);

        CDIBSection loaded;
        ASSERT_TRUE(loaded.Load(path)) << c.bits;
        EXPECT_EQ(std::memcmp(&loaded.GetBitmapInfoHeader(), &picture.GetBitmapInfoHeader(), 40), 0);
        EXPECT_EQ(std::memcmp(loaded.GetDIBits(), picture.GetDIBits(), imageSize), 0);
        EXPECT_EQ(std::memcmp(loaded.GetColorTable(), picture.GetColorTable(), 4 * picture.GetColorTableSize()), 0);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(loaded.GetPixel(x, y), picture.GetPixel(x, y));
    }
}

TEST(CDIBSectionTest, LoadTakesAFileWithTopDownRows)
{
    QTemporaryDir dir;
    CDIBSection picture;
    ASSERT_TRUE(picture.CreateBitmap(3, 2, 1, 24));
    paintPattern(picture);
    ASSERT_TRUE(picture.Save(dir.filePath("bottom-up.bmp")));
    // The same picture with a negative height: its first row in the file is the top one.
    std::vector<uint8_t> file = ReadFileBytes(dir.filePath("bottom-up.bmp"));
    const uint32_t offset = DibReadU32(file.data() + 10);
    const size_t stride = size_t(CDIBSection::BytesPerLine(3, 24));
    // With a stride of 12 and an offset of 58, bytes 58 to 69 change places with 70 to 81. Rows
    // and height have to change together: with either left alone the file would show the picture
    // upside down.
    std::swap_ranges(file.begin() + offset, file.begin() + offset + stride, file.begin() + offset + stride);
    // Byte 22 is the height, 8 bytes into the info header that starts at byte 14; -2 is stored as
    // 0xFFFFFFFE.
    DibWriteU32(file.data() + 22, uint32_t(-2));
    ASSERT_TRUE(WriteFileBytes(dir.filePath("top-down.bmp"), file));

    CDIBSection loaded;
    ASSERT_TRUE(loaded.Load(dir.filePath("top-down.bmp")));
    ASSERT_EQ(loaded.GetSize(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(loaded.GetPixel(x, y), picture.GetPixel(x, y)) << x << "," << y;
    // Held, and saved again, with bottom-up rows.
    EXPECT_EQ(std::memcmp(loaded.GetDIBits(), picture.GetDIBits(), 2 * stride), 0);
}

// Each copy made from the good file is damaged in one respect, so a refusal can be put down to
// that one. The 20 bytes of B are too short for the 54 bytes of headers.
TEST(CDIBSectionTest, LoadRefusesDamagedFilesAndKeepsThePicture)
{
    QTemporaryDir dir;
    CDIBSection source;
    ASSERT_TRUE(source.CreateBitmap(3, 2, 1, 24));
    ASSERT_TRUE(source.Save(dir.filePath("good.bmp")));
    const std::vector<uint8_t> good = ReadFileBytes(dir.filePath("good.bmp"));
    std::vector<uint8_t> coreHeader = good, wrongType = good, shortPixels = good, offsetBeyond = good, twoBits = good,
                         twelve = good;
    // The info header starts at byte 14 with its own size. 12 is the size of the older core
    // header, which is refused in place of 40.
    DibWriteU32(coreHeader.data() + 14, 12);
    wrongType[1] = 'A';
    // At 24 bits a row has 9 bytes of colour and 3 of padding, so the byte dropped is padding: the
    // file is refused although no colour is missing.
    shortPixels.pop_back();
    DibWriteU32(offsetBeyond.data() + 10, 5000);
    twoBits[28] = 2;
    twelve[28] = 12;
    for (const auto& bytes :
         {coreHeader, wrongType, shortPixels, offsetBeyond, twoBits, twelve, std::vector<uint8_t>(20, 'B')}) {
        ASSERT_TRUE(WriteFileBytes(dir.filePath("bad.bmp"), bytes));
        CDIBSection picture;
        // The picture starts at 7 by 5, unlike the good file's 3 by 2, so a Load that resized it
        // before finding the damage would be noticed.
        ASSERT_TRUE(picture.CreateBitmap(7, 5, 1, 8));
        EXPECT_FALSE(picture.Load(dir.filePath("bad.bmp")));
        EXPECT_EQ(picture.GetSize(), QSize(7, 5));
    }
    CDIBSection picture;
    EXPECT_FALSE(picture.Load(dir.filePath("missing.bmp")));
    EXPECT_FALSE(picture.Save(QString()));
}

TEST(CDIBSectionTest, SizesAndDepthsThatCannotBeMadeAreRefused)
{
    CDIBSection picture;
    EXPECT_FALSE(picture.CreateBitmap(4, 4, 1, 2));
    EXPECT_FALSE(picture.CreateBitmap(4, 4, 1, 12));
    EXPECT_FALSE(picture.IsValid());
    EXPECT_FALSE(picture.CreateBitmap(0, 4, 1, 8));
    // 100000 rows of 400000 bytes are 40000000000 bytes, more than the 32-bit image size in the
    // header can hold.
    EXPECT_FALSE(picture.CreateBitmap(100000, 100000, 1, 32));
}

TEST(CDIBSectionTest, SixteenBitsHoldFiveBitsOfEachColour)
{
    CDIBSection picture;
    ASSERT_TRUE(picture.CreateBitmap(4, 4, 1, 16));
    EXPECT_EQ(picture.GetBitCount(), 16);
    EXPECT_EQ(picture.GetColorTableSize(), 0);
    EXPECT_EQ(picture.GetPixel(3, 3), MakeColorRef(255, 255, 255)) << "a new picture is white";
    picture.SetPixel(1, 2, MakeColorRef(255, 0, 0));
    EXPECT_EQ(picture.GetPixel(1, 2), MakeColorRef(255, 0, 0));
    // 0x12, 0x80, 0x3F keep their top five bits: 2, 16, 7, each read back widened to eight
    // bits with its top bits repeated below: 0x10, 0x84, 0x39.
    EXPECT_EQ(picture.SetPixel(2, 1, MakeColorRef(0x12, 0x80, 0x3F)), MakeColorRef(0x10, 0x84, 0x39));
    EXPECT_EQ(picture.GetPixel(2, 1), MakeColorRef(0x10, 0x84, 0x39));
    // The words of the rows, bottom row first, the low byte first: red in bits 10 to 14,
    // green in 5 to 9, blue in 0 to 4, the top bit clear.
    const uint8_t* rows = picture.GetDIBits();
    const int stride = CDIBSection::BytesPerLine(4, 16);
    // Pixel (1, 2) lies in stored row 3 - 2 = 1, at byte 1 * 8 + 2 * 1 = 10, with its high byte at
    // 11.
    const auto word = [&](int x, int y) { return rows[(3 - y) * stride + 2 * x] | rows[(3 - y) * stride + 2 * x + 1] << 8; };
    EXPECT_EQ(word(1, 2), 0x7C00);
    EXPECT_EQ(word(2, 1), 2 << 10 | 16 << 5 | 7);
    EXPECT_EQ(word(0, 3), 0x7FFF);
    // Drawn as it reads.
    QImage shown(4, 4, QImage::Format_RGB32);
    shown.fill(Qt::black);
    QPainter painter(&shown);
    ASSERT_TRUE(picture.Draw(painter, QPoint(0, 0)));
    painter.end();
    EXPECT_EQ(shown.pixel(1, 2), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(2, 1), qRgb(0x10, 0x84, 0x39));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 255, 255));

    // A true-colour picture turned into 16 bits keeps its picture at that depth.
    CDIBSection wide;
    ASSERT_TRUE(wide.CreateBitmap(3, 2, 1, 24));
    paintPattern(wide);
    wide.SetPixel(0, 0, MakeColorRef(8, 16, 248));
    ASSERT_TRUE(wide.Resize(3, 2, 1, 16));
    EXPECT_EQ(wide.GetBitCount(), 16);
    // Pixel (2, 1) was 80, 60, 7: five bits 10, 7, 0. Pixel (0, 0): five bits 1, 2, 31.
    EXPECT_EQ(wide.GetPixel(2, 1), MakeColorRef(82, 57, 0));
    // 8 and 16 have nothing in their low three bits and return as they were; 248 becomes 31, which
    // widens to 255.
    EXPECT_EQ(wide.GetPixel(0, 0), MakeColorRef(8, 16, 255));
}

// The 256 entries are checked in four runs: 10 fixed colours, 213 of the cube from index 10, 23
// greys from 223 and 10 more fixed colours from 246 to 255.
TEST(CDIBSectionTest, HalftonePalettesHoldTheStandardColours)
{
    CPalette palette;
    CDIBSection::CreateHalftonePalette(palette, 256);
    ASSERT_EQ(palette.size(), 256u);
    const PALETTEENTRY first[10] = {rgb(0, 0, 0),     rgb(128, 0, 0),     rgb(0, 128, 0),      rgb(128, 128, 0),
                                    rgb(0, 0, 128),   rgb(128, 0, 128),   rgb(0, 128, 128),    rgb(192, 192, 192),
                                    rgb(192, 220, 192), rgb(166, 202, 240)};
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(palette[i] == first[i]) << i;
    // The cube, red fastest, without black, light grey and cyan: 213 entries.
    const int levels[6] = {0, 44, 86, 135, 192, 255};
    size_t at = 10;
    for (int b : levels)
        for (int g : levels)
            for (int r : levels) {
                // These three are in the fixed runs already, at indexes 0, 7 and 254. Other cube
                // colours do repeat: red 255, 0, 0 is at 14 and again at 249.
                if ((r == 0 && g == 0 && b == 0) || (r == 192 && g == 192 && b == 192) || (r == 0 && g == 255 && b == 255))
                    continue;
                EXPECT_TRUE(palette[at] == rgb(r, g, b)) << at;
                ++at;
            }
    EXPECT_EQ(at, 223u);
    const int greys[23] = {17, 24, 30, 37, 44, 52, 60, 68, 77, 86, 95, 105, 114, 125, 146, 157, 168, 180, 204, 216, 229, 242, 255};
    for (int i = 0; i < 23; ++i)
        EXPECT_TRUE(palette[223 + i] == rgb(greys[i], greys[i], greys[i])) << i;
    const PALETTEENTRY last[10] = {rgb(255, 251, 240), rgb(160, 160, 164), rgb(128, 128, 128), rgb(255, 0, 0), rgb(0, 255, 0),
                                   rgb(255, 255, 0),   rgb(0, 0, 255),     rgb(255, 0, 255),   rgb(0, 255, 255), rgb(255, 255, 255)};
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(palette[246 + i] == last[i]) << i;

    CPalette sixteen;
    CDIBSection::CreateHalftonePalette(sixteen, 16);
    ASSERT_EQ(sixteen.size(), 16u);
    const PALETTEENTRY bright[8] = {rgb(128, 128, 128), rgb(255, 0, 0),   rgb(0, 255, 0),   rgb(255, 255, 0),
                                    rgb(0, 0, 255),     rgb(255, 0, 255), rgb(0, 255, 255), rgb(255, 255, 255)};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(sixteen[i] == first[i]) << i;
        EXPECT_TRUE(sixteen[8 + i] == bright[i]) << i;
    }
    CPalette two;
    CDIBSection::CreateHalftonePalette(two, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_TRUE(two[0] == rgb(0, 0, 0));
    EXPECT_TRUE(two[1] == rgb(255, 255, 255));
}

// A palette asked for 0 colours had the two entries of black and white.
TEST(CDIBSectionTest, HalftonePaletteSizeByColoursAsked)
{
    // The count asked for is raised to the next of 2, 16 and 256, while 0 gives the full 256. The
    // cases sit on both sides of the steps: 2 gives 2 but 3 gives 16, and 16 gives 16 but 17 gives
    // 256.
    const struct {
        int colours;
        size_t entries;
    } cases[] = {{0, 256}, {1, 2}, {2, 2}, {3, 16}, {16, 16}, {17, 256}, {256, 256}};
    for (const auto& c : cases) {
        CPalette palette;
        CDIBSection::CreateHalftonePalette(palette, c.colours);
        EXPECT_EQ(palette.size(), c.entries) << c.colours;
    }
}

TEST(CDIBSectionTest, ResizeKeepsTheTopLeftAndFillsWithWhite)
{
    CDIBSection picture;
    ASSERT_TRUE(picture.CreateBitmap(3, 2, 1, 24));
    paintPattern(picture);
    CDIBSection larger;
    ASSERT_TRUE(larger.Copy(picture));
    // Rows are stored bottom first, so growing from 2 to 4 rows takes the picture's top row from
    // stored row 1 to stored row 3.
    ASSERT_TRUE(larger.Resize(5, 4, 1, 24));
    ASSERT_EQ(larger.GetSize(), QSize(5, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(larger.GetPixel(x, y), x < 3 && y < 2 ? picture.GetPixel(x, y) : MakeColorRef(255, 255, 255)) << x << "," << y;

    CDIBSection smaller;
    ASSERT_TRUE(smaller.Copy(picture));
    ASSERT_TRUE(smaller.Resize(2, 1, 1, 24));
    EXPECT_EQ(smaller.GetPixel(0, 0), picture.GetPixel(0, 0));
    EXPECT_EQ(smaller.GetPixel(1, 0), picture.GetPixel(1, 0));

    // The origin is the source pixel that lands at (0, 0). So (0, 0) takes (1, 1), while (0, 1)
    // would take (1, 2), which is below the last row, and becomes white.
    const QPoint origin(1, 1);
    CDIBSection shifted;
    ASSERT_TRUE(shifted.Copy(picture));
    ASSERT_TRUE(shifted.Resize(2, 2, 1, 24, &origin));
    EXPECT_EQ(shifted.GetPixel(0, 0), picture.GetPixel(1, 1));
    EXPECT_EQ(shifted.GetPixel(0, 1), MakeColorRef(255, 255, 255));

    // This changes picture itself, so it comes after the copies above, which need the painted
    // 24-bit pixels. A 24-bit picture has no colour table to hand on, and the new one is the
    // standard palette of 16.
    ASSERT_TRUE(picture.Resize(3, 2, 1, 4));
    ASSERT_EQ(picture.GetColorTableSize(), 16);
    CPalette sixteen;
    CDIBSection::CreateHalftonePalette(sixteen, 16);
    for (int i = 0; i < 16; ++i) {
        const RGBQUAD& entry = picture.GetColorTable()[i];
        EXPECT_TRUE(rgb(entry.rgbRed, entry.rgbGreen, entry.rgbBlue) == sixteen[i]) << i;
    }
}

TEST(CDIBSectionTest, CopyOfAnEmptyPictureIsEmptyWithTheStandardPalette)
{
    CDIBSection empty;
    CDIBSection copy;
    ASSERT_TRUE(copy.CreateBitmap(2, 2, 1, 8));
    // Copy returns false here and yet changes its target: the 2 by 2 picture is gone and the
    // palette is the standard one. A failed Load, in contrast, keeps the picture.
    EXPECT_FALSE(copy.Copy(empty));
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.GetPalette().size(), 256u);
}
