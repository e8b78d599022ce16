// Render texts, string placement and text fields of both drawing sets on small screens.

#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"
#include "render/StringPlacement.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>

namespace td {
namespace {

using test::ColorModel;
using test::DisplayOf;
using test::Picture;
using test::TwoColorModel;

class TextStrings : public ::testing::Test {
protected:
    ~TextStrings() override
    {
        RasterQ300::ResetForTest();
        RasterPixelMode = 1;
    }
};

// A wrong pair turns national letters into other letters on Unicode terminals.
TEST_F(TextStrings, OemAndUnicodeCharactersMapTheElevenPairsAndKeepTheRest)
{
    const std::pair<uint8_t, char16_t> pairs[] = {
        {0x81, 0x00FC}, {0x84, 0x00E4}, {0x86, 0x00E5}, {0x8E, 0x00C4}, {0x8F, 0x00C5}, {0x94, 0x00F6},
        {0x99, 0x00D6}, {0x9A, 0x00DC}, {0xAE, 0x00AB}, {0xAF, 0x00BB}, {0xD9, 0x2518},
    };
    for (const auto& [oem, unicode] : pairs) {
        EXPECT_EQ(OemToUnicodeChar(oem), unicode) << int(oem);
        EXPECT_EQ(UnicodeToOemChar(unicode), oem) << int(oem);
    }
    EXPECT_EQ(OemToUnicodeChar(0x41), 0x41);
    EXPECT_EQ(OemToUnicodeChar(0x82), 0x82);
    EXPECT_EQ(UnicodeToOemChar(0x0141), 0x41);
    EXPECT_EQ(UnicodeToOemChar(0x00E9), 0xE9);
}

// Misaligned field texts shift numbers out of their columns.
TEST_F(TextStrings, FieldTextsAreAlignedInTheirLength)
{
    struct Case {
        std::u16string text;
        int32_t length;
        int32_t alignment;
        std::u16string shown;
    };
    const Case cases[] = {
        {u"12", 6, 2, u"    12"},      {u"12345678", 6, 2, u"123456"}, {u"ab", 6, 0, u"ab    "},
        {u"abcdefgh", 6, 0, u"abcdef"}, {u"ab", 6, 3, u"ab    "},      {u"", 3, 2, u"   "},
        {u"ab", 0, 0, u""},             {u"ab", -4, 2, u""},          {std::u16string(u"x\0yz", 4), 4, 0, u"x   "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlignFieldText(c.text, c.length, c.alignment), c.shown) << c.length << " " << c.alignment;
    EXPECT_EQ(CentredFieldText(u"  ab  ", 6), u"ab  ");
    EXPECT_EQ(CentredFieldText(u"abcdefgh", 3), u"abc");
    EXPECT_EQ(CentredFieldText(u"    ", 6), u"");
    EXPECT_EQ(TrimRight("ab \t\n "), "ab");
    EXPECT_EQ(TrimRight(" \t"), "");
}

// The bounding box of everything drawn other than the background.
struct InkBounds {
    int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    bool operator==(const InkBounds&) const = default;
};

std::ostream& operator<<(std::ostream& out, const InkBounds& b)
{
    return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

InkBounds boundsOf(const ColorScreen& screen)
{
    InkBounds b;
    for (int32_t y = 0; y < screen.GetHeight(); ++y)
        for (int32_t x = 0; x < screen.GetWidth(); ++x)
            if (screen.GetPixel(uint32_t(x), uint32_t(y)) != screen.GetBackground())
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
    return b;
}

// A placement formula off by the gap puts labels a pixel beside their marks.
TEST_F(TextStrings, StringPlacementFollowsTheCellsAndTheGap)
{
    // Colour 4 as background and text fills the string's cells, so the drawn box shows
    // where the string was placed.
    struct Case {
        const char* what;
        std::function<void()> draw;
        InkBounds expected;
    };
    const RenderText ab = u"AB";
    const RenderText abcd = u"ABCD";
    const Case cases[] = {
        {"at", [&] { RasterQ700::DrawString(3, 2, ab, 2, 4, 4); }, {3, 2, 18, 9}},
        {"centred", [&] { RasterQ700::DrawStringCentred(20, 8, ab, 2, 4, 4); }, {13, 5, 28, 12}},
        {"centred kind 0", [&] { RasterQ700::DrawStringCentred(20, 8, ab, 0, 4, 4); }, {15, 6, 24, 10}},
        {"between", [&] { RasterQ700::DrawStringBetween(2, 30, 1, ab, 2, 4, 4); }, {9, 1, 24, 8}},
        {"between, never left of x1", [&] { RasterQ700::DrawStringBetween(10, 12, 1, abcd, 2, 4, 4); },
         {10, 1, 41, 8}},
        {"horizontally centred", [&] { RasterQ700::DrawStringHCentred(20, 3, ab, 2, 4, 4); }, {12, 3, 27, 10}},
        {"8-bit centred", [&] { RasterQ700::DrawString8Centred(20, 8, "AB", 1, 4, 4); }, {15, 5, 26, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ColorModel model {{.width = 48, .height = 24}};
        RasterPaintScope scope(0);
        c.draw();
        EXPECT_EQ(boundsOf(scope.Screen()), c.expected);
    }
}

// An inverse string that clears its box wipes the picture behind a highlighted text.
TEST_F(TextStrings, AnInverseStringInvertsItsGlyphsAndLeavesPixelModeOne)
{
    TwoColorModel model;
    RasterPaintScope scope(1);
    RasterQ300::FillRect(0, 0, 31, 3, false);
    RasterPixelMode = 0;
    RasterQ300::DrawString(0, 0, u"A", 0x82);
    EXPECT_EQ(RasterPixelMode, 1);
    // Rows 0 to 3 were lit: the glyph's pixels there are now dark; rows 4 to 7 show it lit.
    const uint8_t a[8] = {0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0x00};
    std::string expected;
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            const bool glyph = y < 8 && x < 8 && (a[y] >> (7 - x) & 1);
            expected += (y < 4) != glyph ? '1' : '.';
        }
        expected += '\n';
    }
    EXPECT_EQ(Picture(scope.Screen(), 0), expected);
}

// Cells cleared one row short leave a line of the old text under the new one.
TEST_F(TextStrings, ClearTextCellsClearsEachKindsCells)
{
    struct Case {
        uint8_t font;
        InkBounds cleared;
    };
    // Kind 2 clears 8 by 7 a cell, corners included: (2, 1)-(2 + 3 * 8, 1 + 7); an opaque
    // or inverse byte clears the kind's cells too; an unknown kind clears nothing.
    const Case cases[] = {{2, {2, 1, 26, 8}}, {0, {2, 1, 17, 5}}, {0xC5, {2, 1, 38, 15}}, {9, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.font));
        TwoColorModel model {{.width = 48, .height = 24, .colors = 2}};
        RasterPaintScope scope(1);
        RasterQ300::FillRect(0, 0, 47, 23, false);
        RasterQ300::ClearTextCells(2, 1, c.font, 3);
        InkBounds cleared;
        for (int32_t y = 0; y < 24; ++y)
            for (int32_t x = 0; x < 48; ++x)
                if (scope.Screen().GetPixel(uint32_t(x), uint32_t(y)) == scope.Screen().GetBackground())
                    cleared = {std::min(cleared.left, x), std::min(cleared.top, y), std::max(cleared.right, x),
                               std::max(cleared.bottom, y)};
        EXPECT_EQ(cleared, c.cleared);
    }
}

// A framed string's box must hold the text with its margin on every side.
TEST_F(TextStrings, FramedStringsOutlineTheMarginAroundTheText)
{
    // Two cells of 8 by 8 with margin 2: (1, 1)-(1 + 4 + 16, 1 + 4 + 8).
    const InkBounds box = {1, 1, 21, 13};
    {
        TwoColorModel model {{.width = 48, .height = 24, .colors = 2}};
        RasterPaintScope scope(1);
        RasterQ300::DrawFramedString(1, 1, u"AB", 2, 2);
        EXPECT_EQ(boundsOf(scope.Screen()), box);
        // The text starts at (x + margin + 1, y + margin): the top of A's first row.
        EXPECT_EQ(scope.Screen().GetPixel(4 + 2, 3), 1u);
    }
    ColorModel model {{.width = 48, .height = 24}};
    RasterPaintScope scope(0);
    RasterQ700::DrawFramedString(1, 1, u"AB", 2, 254, 4, 2, 9, 1, 1);
    EXPECT_EQ(boundsOf(scope.Screen()), box);
    EXPECT_EQ(scope.Screen().GetPixel(4 + 2, 3), 4u);
}

// Boxes reaching off the display are cut to it, so that fills stay on the screen.
TEST_F(TextStrings, ClampToDisplayCutsBoxesToTheScreen)
{
    ColorModel model {{.width = 48, .height = 24}};
    RasterPaintScope scope(0);
    int32_t x1 = -5, y1 = -1, x2 = 100, y2 = 23;
    ClampToDisplay(x1, y1, x2, y2);
    EXPECT_EQ((std::array {x1, y1, x2, y2}), (std::array {0, 0, 47, 23}));
    x1 = 3, y1 = 4, x2 = 10, y2 = 12;
    ClampToDisplay(x1, y1, x2, y2);
    EXPECT_EQ((std::array {x1, y1, x2, y2}), (std::array {3, 4, 10, 12}));
}

} // namespace
} // namespace td
