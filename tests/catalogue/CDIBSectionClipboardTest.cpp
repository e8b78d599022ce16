// CDIBSection and the clipboard: copying a part and pasting it, plainly and transparently.
#include "CDIBSection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace td;

namespace {

constexpr COLORREF kGreen = MakeColorRef(0, 255, 0);
constexpr COLORREF kMagenta = MakeColorRef(255, 0, 255);

} // namespace

TEST(CDIBSectionClipboardTest, TextAloneIsNoPicture)
{
    // Setting text also replaces any picture that an earlier test left on the clipboard.
    QGuiApplication::clipboard()->setText("just text");
    EXPECT_EQ(CDIBSection::IsDataAvailable(), 0);
    EXPECT_EQ(CDIBSection::ClipboardImageSize(), QSize(0, 0));
    CDIBSection picture;
    ASSERT_TRUE(picture.CreateBitmap(3, 3, 1, 24));
    EXPECT_FALSE(picture.GetClipboardData(nullptr, false));
}

TEST(CDIBSectionClipboardTest, APartCopiedPastesBack)
{
    // With 8 bits a pixel takes a colour of the picture's table, which may differ from the one
    // set. The comparison below therefore asks the source for its pixels instead of computing
    // them.
    for (int bits : {24, 8}) {
        CDIBSection source;
        ASSERT_TRUE(source.CreateBitmap(4, 4, 1, bits));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                source.SetPixel(x, y, MakeColorRef(uint8_t(x * 80), uint8_t(y * 80), 0));
        // Left, top, width and height: columns 1 to 2 and rows 1 to 3 of the source.
        const QRect part(1, 1, 2, 3);
        ASSERT_TRUE(source.CopyToClipboard(&part));
        EXPECT_NE(CDIBSection::IsDataAvailable(), 0);
        EXPECT_EQ(CDIBSection::ClipboardImageSize(), QSize(2, 3));
        BITMAP info;
        ASSERT_TRUE(CDIBSection::GetClipboardImageInfo(&info));
        EXPECT_EQ(info.bmWidth, 2);

        CDIBSection target;
        ASSERT_TRUE(target.CreateBitmap(5, 5, 1, bits));
        const QRect at(2, 1, 2, 3);
        ASSERT_TRUE(target.GetClipboardData(&at, true));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                const bool pasted = at.contains(x, y);
                // The part came from (1, 1) and goes to (2, 1), so each column moves right by one
                // and the rows stay: target (2, 1) shows source (1, 1). Around it the new picture
                // is still white.
                EXPECT_EQ(target.GetPixel(x, y), pasted ? source.GetPixel(x - 1, y) : MakeColorRef(255, 255, 255))
                    << bits << ": " << x << "," << y;
            }
    }
}

TEST(CDIBSectionClipboardTest, APasteWithATransparentColourLeavesThosePixels)
{
    CDIBSection source;
    ASSERT_TRUE(source.CreateBitmap(3, 2, 1, 24));
    source.Clear(kMagenta);
    source.SetPixel(0, 0, MakeColorRef(1, 2, 3));
    source.SetPixel(2, 1, MakeColorRef(4, 5, 6));
    // Without a rectangle the whole picture is copied, 3 by 2 pixels.
    ASSERT_TRUE(source.CopyToClipboard(nullptr));

    CDIBSection target;
    ASSERT_TRUE(target.CreateBitmap(6, 4, 1, 24));
    target.Clear(kGreen);
    // Larger than the picture, which is not stretched to fill it: source (2, 1) lands on (3, 2),
    // and the rest stays green.
    const QRect at(1, 1, 4, 3);
    ASSERT_TRUE(target.GetTransparentClipboardData(&at, kMagenta, false));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            COLORREF expected = kGreen;
            if (x == 1 && y == 1)
                expected = MakeColorRef(1, 2, 3);
            if (x == 3 && y == 2)
                expected = MakeColorRef(4, 5, 6);
            EXPECT_EQ(target.GetPixel(x, y), expected) << x << "," << y;
        }
}
