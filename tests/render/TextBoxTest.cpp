// Font cells, trailing gaps, the label font for a size and the text and field boxes of the three drawing sets.

#include "render/FontForSize.h"
#include "render/LegacyRasterRenderer.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace td {
namespace {

struct Metrics {
    int32_t width;
    int32_t height;
    int32_t gapX;
    int32_t gapY;
};

template <size_t N>
void expectTable(void (*cell)(uint32_t, int32_t&, int32_t&), void (*gap)(uint32_t, int32_t&, int32_t&),
                 const std::array<Metrics, N>& table)
{
    for (uint32_t kind = 0; kind < N; ++kind) {
        Metrics got {};
        cell(kind, got.width, got.height);
        gap(kind, got.gapX, got.gapY);
        EXPECT_EQ(got.width, table[kind].width) << kind;
        EXPECT_EQ(got.height, table[kind].height) << kind;
        EXPECT_EQ(got.gapX, table[kind].gapX) << kind;
        EXPECT_EQ(got.gapY, table[kind].gapY) << kind;
    }
}

// A label font chosen one step off makes scales overlap or wastes the object's room.
TEST(FontCellTest, FontForSizeStepsAtItsBounds)
{
    const std::array<std::pair<int32_t, uint32_t>, 7> cases {{{0, 0}, {69, 0}, {70, 1}, {129, 1}, {130, 2}, {209, 2}, {210, 3}}};
    for (const auto& [size, font] : cases) {
        EXPECT_EQ(FontForSize(size), font) << size;
    }
}

// A wrong cell or gap shifts every text and field the converters size.
TEST(FontCellTest, EachSetHasItsCellsAndGapsForEveryKind)
{
    expectTable(&LegacyRasterRenderer::GetFontCell, &LegacyRasterRenderer::GetFontGap,
                std::array<Metrics, 6> {{{5, 5, 0, 0}, {8, 8, 1, 1}, {8, 16, 1, 2}, {16, 8, 2, 1}, {16, 16, 2, 2},
                                         {32, 32, 4, 2}}});
    expectTable(&RasterQ300::GetFontCell, &RasterQ300::GetFontGap,
                std::array<Metrics, 8> {{{5, 5, 0, 0}, {6, 8, 1, 1}, {8, 8, 1, 1}, {8, 16, 1, 2}, {16, 8, 2, 1},
                                         {12, 16, 2, 2}, {16, 16, 2, 2}, {32, 32, 4, 2}}});
    expectTable(&RasterQ700::GetFontCell, &RasterQ700::GetFontGap,
                std::array<Metrics, 7> {{{5, 5, 0, 0}, {6, 8, 1, 1}, {8, 8, 1, 1}, {8, 16, 1, 2}, {16, 8, 2, 1},
                                         {16, 16, 2, 2}, {32, 32, 4, 2}}});
}

// An unknown kind must not leave garbage in a caller's box: the legacy and Q300 sets keep
// the caller's values, the Q700 set answers a 1 by 1 cell; no set has a gap for it.
TEST(FontCellTest, UnknownKindsKeepOrSetTheirOutputsAsEachSetDoes)
{
    int32_t w = 77;
    int32_t h = 88;
    LegacyRasterRenderer::GetFontCell(6, w, h);
    EXPECT_EQ(w, 77);
    EXPECT_EQ(h, 88);
    int32_t gx = 7;
    int32_t gy = 9;
    LegacyRasterRenderer::GetFontGap(6, gx, gy);
    EXPECT_EQ(gx, 7);
    EXPECT_EQ(gy, 9);
    RasterQ300::GetFontCell(8, w, h);
    EXPECT_EQ(w, 77);
    EXPECT_EQ(h, 88);
    RasterQ300::GetFontGap(8, gx, gy);
    EXPECT_EQ(gx, 0);
    EXPECT_EQ(gy, 0);
    RasterQ700::GetFontCell(127, w, h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    gx = 7;
    RasterQ700::GetFontGap(7, gx, gy);
    EXPECT_EQ(gx, 0);
    EXPECT_EQ(gy, 0);
}

struct BoxCase {
    uint8_t font;
    int32_t length;
    int32_t rows;
    bool flag;  // inset for a text box, framed for a field box
    int32_t x2;
    int32_t y2;
};

// The corrections of font 0, of the 32 by 32 kind and of the kinds 1, 2 and 4 each move
// the edges of every field in that font.
TEST(TextBoxTest, TextBoxesFromTenTenApplyTheKindCorrections)
{
    const BoxCase q700[] = {
        {0, 4, 1, false, 10 + 20 - 0 + 1 - 3, 10 + 5 + 1 - 2},
        {0, 4, 1, true, 15 + 20 + 1 - 3, 15 + 5 + 1 - 2},
        {2, 5, 1, false, 10 + 40 - 1 + 1, 10 + 8 - 1 + 1 - 1},
        {2, 5, 1, true, 15 + 40 - 1 + 1, 16 + 8 - 1 + 1},
        {3, 2, 2, false, 10 + 16 - 1 + 1, 10 + 32 - 2 + 1},
        {6, 1, 1, false, 10 + 32 - 4 + 1 + 2, 10 + 32 - 2 + 1},
        {4, 1, 1, false, 10 + 16 - 2 + 1, 10 + 8 - 1 + 1 - 1},
    };
    for (const BoxCase& c : q700) {
        int32_t x1 = 10;
        int32_t y1 = 10;
        int32_t x2 = 0;
        int32_t y2 = 0;
        RasterQ700::GetTextBox(x1, y1, x2, y2, c.font, c.length, c.rows, c.flag);
        EXPECT_EQ(x2, c.x2) << int(c.font) << c.flag;
        EXPECT_EQ(y2, c.y2) << int(c.font) << c.flag;
        EXPECT_EQ(x1, c.flag ? 15 : 10);
        EXPECT_EQ(y1, c.flag ? (c.font != 0 ? 16 : 15) : 10);
    }
    // The Q300 set's 32 by 32 kind is 7; its kind 6 (16 by 16) takes no correction.
    int32_t x1 = 10;
    int32_t y1 = 10;
    int32_t x2 = 0;
    int32_t y2 = 0;
    RasterQ300::GetTextBox(x1, y1, x2, y2, 7, 1, 1, false);
    EXPECT_EQ(x2, 10 + 32 - 4 + 1 + 2);
    RasterQ300::GetTextBox(x1, y1, x2, y2, 6, 1, 1, false);
    EXPECT_EQ(x2, 10 + 16 - 2 + 1);
    // An inverse font byte of kind 2 measures its cell but takes no kind correction.
    RasterQ300::GetTextBox(x1, y1, x2, y2, 0x82, 5, 1, false);
    EXPECT_EQ(x2, 50);
    EXPECT_EQ(y2, 18);
}

// The frame adds an extra row only for the kinds 1, 2 and 4; the prompt's field adds it
// for kind 5 as well.
TEST(TextBoxTest, FieldBoxesAddTheFrameAndTheExtraRowOfTheirKinds)
{
    int32_t x1 = 10;
    int32_t y1 = 10;
    int32_t x2 = 0;
    int32_t y2 = 0;
    RasterQ700::GetFieldBox(x1, y1, x2, y2, 2, 5, 1, true);
    EXPECT_EQ(x2, 60);
    EXPECT_EQ(y2, 28);
    RasterQ300::GetFieldBox(x1, y1, x2, y2, 2, 5, 1, true);
    EXPECT_EQ(x2, 60);
    EXPECT_EQ(y2, 28);
    RasterQ700::GetFieldBox(x1, y1, x2, y2, 2, 5, 1, false);
    EXPECT_EQ(x2, 50);
    EXPECT_EQ(y2, 17);
    for (uint8_t kind : {3, 5}) {
        RasterQ300::GetFieldBox(x1, y1, x2, y2, kind, 1, 1, true);
        int32_t plainY2 = y2;
        RasterQ300::GetFieldBox(x1, y1, x2, y2, kind, 1, 1, false);
        EXPECT_EQ(plainY2, y2 + 10) << int(kind);
    }
    int32_t promptY2 = 0;
    RasterQ300::GetPromptFieldBox(x1, y1, x2, promptY2, 5, 3, 2, true);
    RasterQ300::GetFieldBox(x1, y1, x2, y2, 5, 3, 2, true);
    EXPECT_EQ(promptY2, y2 + 1);
    RasterQ300::GetPromptFieldBox(x1, y1, x2, promptY2, 1, 3, 2, true);
    RasterQ300::GetFieldBox(x1, y1, x2, y2, 1, 3, 2, true);
    EXPECT_EQ(promptY2, y2);
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(y1, 10);
}

} // namespace
} // namespace td
