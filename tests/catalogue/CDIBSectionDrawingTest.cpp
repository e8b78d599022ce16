// CDIBSection drawn onto painters and drawn into, pixel by pixel.
#include "CDIBSection.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

#include <set>

using namespace td;

namespace {

constexpr COLORREF kWhite = MakeColorRef(255, 255, 255);
constexpr COLORREF kRed = MakeColorRef(255, 0, 0);
constexpr COLORREF kBlue = MakeColorRef(0, 0, 255);

// Format_RGB32 reads back with full alpha, as qRgb makes its values, so pixels can be compared
// with them directly.
QImage canvas(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The set pixels (those not white) of a picture, as "x,y".
std::set<std::pair<int, int>> inked(const CDIBSection& picture)
{
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (picture.GetPixel(x, y) != kWhite)
                pixels.insert({x, y});
    return pixels;
}

// A white picture of the size and bit count.
struct WhitePicture : CDIBSection {
    // The tests count on a newly created picture being white, since inked takes every other colour
    // as drawn.
    WhitePicture(int width, int height, int bits = 24) { CreateBitmap(width, height, 1, bits); }
};

} // namespace

TEST(CDIBSectionDrawingTest, DrawFromAnOriginCopiesToTheEdge)
{
    WhitePicture picture(32, 2);
    picture.Clear(MakeColorRef(0, 0, 0));
    QImage target = canvas(40, 2, qRgb(0, 255, 0));
    const QPoint origin(10, 0);
    {
        // The inner block ends the painter before the image is read; the other tests that paint on
        // an image do the same.
        QPainter painter(&target);
        ASSERT_TRUE(picture.Draw(painter, QPoint(0, 0), &origin));
    }
    // The picture is 32 wide and is drawn from column 10 on, so 32 - 10 = 22 columns are painted
    // and the rest keep the green.
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(target.pixel(x, 1), x < 22 ? qRgb(0, 0, 0) : qRgb(0, 255, 0)) << x;
}

TEST(CDIBSectionDrawingTest, DrawTransparentLeavesTheTargetWhereThePictureIsClear)
{
    WhitePicture picture(4, 3);
    picture.SetPixel(1, 1, kRed);
    picture.SetPixel(2, 0, kBlue);
    QImage mask(4, 3, QImage::Format_Mono);
    // Bits that are set mark the picture's pixels to leave out, here (0, 0) and (1, 1).
    mask.fill(0);
    mask.setPixel(0, 0, 1);
    mask.setPixel(1, 1, 1);
    const QImage start = canvas(6, 5, qRgb(0, 255, 0));
    // QImage shares its data until one copy is painted on, so the four targets start equal and
    // then change separately.
    QImage plain = start, none = start, byColour = start, byMask = start;
    {
        QPainter a(&plain), b(&none), c(&byColour), d(&byMask);
        picture.Draw(a, QPoint(1, 1));
        picture.DrawTransparent(b, QPoint(1, 1), kNoColor);
        picture.DrawTransparent(c, QPoint(1, 1), kWhite);
        picture.DrawTransparent(d, QPoint(1, 1), mask);
    }
    // With kNoColor no colour counts as clear, so the result must equal that of the plain Draw.
    EXPECT_EQ(none, plain);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            // The 4 by 3 picture drawn at (1, 1) covers columns 1 to 4 and rows 1 to 3.
            const bool inside = x >= 1 && x < 5 && y >= 1 && y < 4;
            const QRgb green = qRgb(0, 255, 0);
            // The plain drawing serves as reference: a pixel that is not left out must look just
            // as it does there.
            const QRgb drawn = plain.pixel(x, y);
            EXPECT_EQ(byColour.pixel(x, y), inside && drawn != qRgb(255, 255, 255) ? drawn : green) << x << "," << y;
            // The two mask bits in target coordinates, each moved by (1, 1).
            const bool masked = (x == 1 && y == 1) || (x == 2 && y == 2);
            EXPECT_EQ(byMask.pixel(x, y), inside && !masked ? drawn : green) << x << "," << y;
        }
}

TEST(CDIBSectionDrawingTest, StretchTransparentLeavesTheTargetWhereThePictureIsClear)
{
    WhitePicture picture(2, 1);
    picture.SetPixel(1, 0, kRed);
    QImage target = canvas(4, 2, qRgb(0, 255, 0));
    {
        QPainter painter(&target);
        picture.StretchTransparent(painter, QPoint(0, 0), QSize(4, 2), kWhite);
    }
    // Two pixels stretched to four columns take two each: the white one leaves green at 0 and 1,
    // the red one fills 2 and 3.
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(target.pixel(x, 1), x < 2 ? qRgb(0, 255, 0) : qRgb(255, 0, 0)) << x;
}

TEST(CDIBSectionDrawingTest, RectanglesIncludeBothCornersWhicheverWayGiven)
{
    struct Case {
        bool filled;
        bool rounded;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        WhitePicture forward(22, 17), backward(22, 17);
        ASSERT_TRUE(forward.DrawRectangle(QPoint(1, 2), QPoint(19, 14), 1, kRed, c.filled, c.rounded));
        ASSERT_TRUE(backward.DrawRectangle(QPoint(19, 14), QPoint(1, 2), 1, kRed, c.filled, c.rounded));
        EXPECT_EQ(inked(forward), inked(backward)) << c.filled << c.rounded;
        // The exact pixels of a square-cornered rectangle, both given corners included: all of
        // them when filled, otherwise the four edges.
        std::set<std::pair<int, int>> expected;
        for (int y = 2; y <= 14; ++y)
            for (int x = 1; x <= 19; ++x)
                if (c.filled || x == 1 || x == 19 || y == 2 || y == 14)
                    expected.insert({x, y});
        if (!c.rounded) {
            EXPECT_EQ(inked(forward), expected) << c.filled;
            continue;
        }
        // Rounded: the corner ellipse (6 by 4 pixels) cuts the corners, the middles of
        // the edges stay, nothing lies outside the rectangle.
        const auto pixels = inked(forward);
        EXPECT_FALSE(pixels.count({1, 2}));
        EXPECT_FALSE(pixels.count({19, 14}));
        // The middles of the edges: (1 + 19) / 2 = 10 across and (2 + 14) / 2 = 8 down.
        EXPECT_TRUE(pixels.count({10, 2}) && pixels.count({10, 14}) && pixels.count({1, 8}) && pixels.count({19, 8}));
        for (const auto& p : pixels)
            EXPECT_TRUE(QRect(QPoint(1, 2), QPoint(19, 14)).contains(p.first, p.second)) << p.first << "," << p.second;
    }
}

TEST(CDIBSectionDrawingTest, PointsLinesAndFillsSetTheirPixels)
{
    WhitePicture picture(8, 6);
    EXPECT_TRUE(picture.DrawPoint(QPoint(3, 3), 1, kBlue));
    EXPECT_EQ(inked(picture), (std::set<std::pair<int, int>>{{3, 3}}));
    picture.Clear(kWhite);
    EXPECT_TRUE(picture.DrawLine(QPoint(0, 0), QPoint(6, 3), 1, kRed));
    // Both ends belong to the line, the last point too.
    EXPECT_EQ(picture.GetPixel(6, 3), kRed);
    EXPECT_EQ(picture.GetPixel(0, 0), kRed);
    EXPECT_EQ(picture.GetPixel(7, 4), kWhite);
    EXPECT_TRUE(picture.DrawEllipse(QPoint(0, 0), QPoint(7, 5), 1, kBlue, true));
    EXPECT_EQ(picture.GetPixel(4, 3), kBlue);

    // A lone pixel fills alone; the area around it fills around it.
    WhitePicture lone(5, 5);
    lone.SetPixel(2, 2, kRed);
    EXPECT_TRUE(lone.FloodFill(QPoint(2, 2), kBlue));
    EXPECT_EQ(inked(lone), (std::set<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(lone.GetPixel(2, 2), kBlue);
    // The fill starts on white and takes the 24 pixels around the blue one. Together with it all
    // 25 are then no longer white, while the blue one keeps its colour.
    EXPECT_TRUE(lone.FloodFill(QPoint(0, 0), kRed));
    EXPECT_EQ(inked(lone).size(), 25u);
    EXPECT_EQ(lone.GetPixel(2, 2), kBlue);
    // Columns run from 0 to 4, so this start lies outside and the fill is refused.
    EXPECT_FALSE(lone.FloodFill(QPoint(5, 0), kRed));

    EXPECT_TRUE(lone.Clear(kWhite));
    EXPECT_TRUE(inked(lone).empty());
    const QRect part(1, 1, 2, 3);
    EXPECT_TRUE(lone.ClearRect(&part, kRed));
    // 2 by 3 pixels. A null rectangle, tried next, is refused and does not mean the whole picture.
    EXPECT_EQ(inked(lone).size(), 6u);
    EXPECT_FALSE(lone.ClearRect(nullptr, kRed));
}

TEST(CDIBSectionDrawingTest, PixelsOutsideThePictureAreNotThere)
{
    WhitePicture picture(3, 3);
    EXPECT_EQ(picture.GetPixel(3, 0), kNoColor);
    EXPECT_EQ(picture.GetPixel(-1, 1), kNoColor);
    EXPECT_EQ(picture.SetPixel(0, 3, kRed), kNoColor);
    EXPECT_TRUE(inked(picture).empty());
}

// An empty image answered 0xFFFFFFFF, the answer for a point outside a picture.
TEST(CDIBSectionDrawingTest, AnEmptyImageAnswersBlackForAnyPixel)
{
    // CreateBitmap was never called, so there are no pixels at all; the answer is then 0 and not
    // kNoColor, even for a negative coordinate.
    const CDIBSection empty;
    ASSERT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetPixel(0, 0), 0u);
    EXPECT_EQ(empty.GetPixel(5, -1), 0u);
}

TEST(CDIBSectionDrawingTest, TextInTheWindowTextColour)
{
    // The palette belongs to the whole application, so it is put back as soon as the text is
    // drawn.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::WindowText, QColor(10, 120, 30));
    QGuiApplication::setPalette(palette);
    WhitePicture picture(40, 30);
    EXPECT_TRUE(picture.DrawTextA("Hx", QRect(0, 0, 40, 30), DT_SINGLELINE, kWindowTextColor));
    QGuiApplication::setPalette(saved);
    const auto pixels = inked(picture);
    // Without this check the loop would pass over an empty set and prove nothing.
    EXPECT_FALSE(pixels.empty());
    // Every inked pixel must have the exact text colour, so blended edge pixels would fail here.
    for (const auto& [x, y] : pixels)
        EXPECT_EQ(picture.GetPixel(x, y), MakeColorRef(10, 120, 30)) << x << "," << y;
    EXPECT_TRUE(picture.DrawTextA("", QRect(0, 0, 40, 30), 0, kRed));
}

TEST(CDIBSectionDrawingTest, IndexedPicturesTakeTableEntries)
{
    WhitePicture picture(10, 10, 8);
    // SetPixel returns the colour actually stored: (250, 3, 2) becomes the table's pure red.
    EXPECT_EQ(picture.SetPixel(1, 1, MakeColorRef(250, 3, 2)), kRed);
    EXPECT_EQ(picture.GetPixel(1, 1), kRed);
    picture.DrawLine(QPoint(0, 9), QPoint(9, 0), 3, MakeColorRef(100, 101, 99));
    picture.DrawEllipse(QPoint(2, 2), QPoint(8, 8), 1, MakeColorRef(12, 200, 7), false);
    CPalette standard;
    // Supplies the 256 colours that an 8-bit picture may show; whatever was drawn must read back
    // as one of them.
    CDIBSection::CreateHalftonePalette(standard, 256);
    std::set<COLORREF> table;
    for (const PALETTEENTRY& e : standard)
        table.insert(MakeColorRef(e.peRed, e.peGreen, e.peBlue));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_TRUE(table.count(picture.GetPixel(x, y))) << x << "," << y;
    // The end of the line. White is in the table too, so a picture left blank there would pass the
    // loop above.
    EXPECT_NE(picture.GetPixel(9, 0), kWhite);
}
