// The sizes, insets and font fitting of the text objects on a model of each generation:
// the older generation's margins, the field boxes of the later drawing sets, the
// resizable font, the search for the largest font that fits and the move back onto the
// display; and the font field of the free-size objects.

#include "compiler/graphics/TOGrDynFontFreeSize.h"
#include "compiler/graphics/TOGrDynText.h"
#include "core/fields/DFFont.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace td {
namespace {

// A number of the count in the named font and frame on the current model.
void shape(DGrAnaNumeric& number, const std::string& size, uint32_t count, int32_t frame)
{
    DFFont font;
    number.GetFont(font);
    font.SetSizeText(size);
    number.SetFontKeepSize(font);
    number.positions.SetValue(count);
    number.frame.SetValue(frame);
}

std::string sizeOf(const DGrAnaNumeric& number)
{
    DFFont font;
    number.GetFont(font);
    return font.GetSizeText();
}

TOGrDynText& dynTextConverter()
{
    return *static_cast<TOGrDynText*>(GetCurrentTerminal()->GetTOGrDynText());
}

struct SizeCase {
    std::string font;
    uint32_t count;
    int32_t frame;
    int32_t width;
    int32_t height;
};

void expectSizes(const SizeCase (&cases)[6])
{
    for (const SizeCase& c : cases) {
        DGrAnaNumeric number;
        shape(number, c.font, c.count, c.frame);
        EXPECT_EQ(number.GetXSize(), c.width) << c.font << " frame " << c.frame;
        EXPECT_EQ(number.GetYSize(), c.height) << c.font << " frame " << c.frame;
    }
}

// The older generation: 12 less the width (height) class around the characters; a
// 32-high font is height class 2, not 4.
TEST(TextGeometry, TheOlderGenerationAddsItsMarginsToTheCharacters)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV90_100>());
    const SizeCase cases[] = {
        {"8x8", 10, 1, 12 - 1 + 80, 12 - 1 + 8},
        {"8x8", 10, 0, 80, 8},
        {"32x32", 2, 2, 12 - 4 + 64, 12 - 2 + 32},
        {"8x16", 3, 1, 12 - 1 + 24, 12 - 2 + 16},
        {"5x5", 1, 0, 5, 5},
        {"16x8", 0, 0, 16, 8},
    };
    expectSizes(cases);
}

// The later generations take the framed field box of their drawing set from (1, 0) and
// (0, 1) and lose 10 pixels without a frame; a wrong box shifts every field.
TEST(TextGeometry, TheLaterGenerationsMeasureWithTheirDrawingSetsFieldBox)
{
    {
        test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
        const SizeCase cases[] = {
            {"8x8", 5, 1, 51, 19},
            {"8x8", 5, 0, 41, 9},
            {"5x5", 5, 1, 1 + 25 + 1 - 3 + 10, 1 + 5 + 1 - 2 + 10},
            {"32x32", 1, 1, 1 + 32 - 4 + 1 + 2 + 10, 1 + 32 - 2 + 1 + 10},
            {"16x16", 2, 2, 1 + 32 - 2 + 1 + 10, 1 + 16 - 2 + 1 + 10},
            {"6x8", 3, 0, 1 + 18 - 1 + 1, 1 + 8 - 1 + 1},
        };
        expectSizes(cases);
    }
    {
        // The Q300 set numbers 12x16 as kind 5 and 32x32 as kind 7.
        test::ProjectWithTerminal project(std::make_unique<ZEVQ300_100>());
        const SizeCase cases[] = {
            {"8x8", 5, 1, 51, 19},
            {"8x8", 5, 0, 41, 9},
            {"12x16", 2, 1, 1 + 24 - 2 + 1 + 10, 1 + 16 - 2 + 1 + 10},
            {"32x32", 1, 1, 1 + 32 - 4 + 1 + 2 + 10, 1 + 32 - 2 + 1 + 10},
            {"16x16", 1, 0, 1 + 16 - 2 + 1, 1 + 16 - 2 + 1},
            {"5x5", 2, 0, 1 + 10 + 1 - 3, 1 + 5 + 1 - 2},
        };
        expectSizes(cases);
    }
}

// The resizable font's own size, 10 more with a frame; a width not set yet counts as 8.
TEST(TextGeometry, TheResizableFontIsItsOwnSizeAndTenMoreFramed)
{
    test::ProjectWithTerminal project(std::make_unique<TAVIRO70_410>());
    DGrAnaNumeric number;
    shape(number, DFFixedFont::ResizableSizeText(), 5, 0);
    DFFont font;
    number.GetFont(font);
    ASSERT_TRUE(font.IsResizable());
    font.SetResizableSize(20, 30);
    number.SetFontKeepSize(font);
    EXPECT_EQ(number.GetXSize(), 20);
    EXPECT_EQ(number.GetYSize(), 30);
    number.frame.SetValue(1);
    EXPECT_EQ(number.GetXSize(), 30);
    EXPECT_EQ(number.GetYSize(), 40);
    font.SetResizableSize(UINT32_MAX, 30);
    number.SetFontKeepSize(font);
    EXPECT_EQ(number.GetXSize(), 18);
}

// The caret sits 5 pixels inside a frame on the later generations, at the corner else.
TEST(TextGeometry, TheTextInsetIsFiveInsideAFrameOfTheLaterGenerations)
{
    {
        test::ProjectWithTerminal project(std::make_unique<ZEV90_100>());
        DGrAnaNumeric number;
        shape(number, "8x8", 3, 1);
        EXPECT_EQ(number.GetTextOffsetX(), 0);
        EXPECT_EQ(number.GetTextOffsetY(), 0);
    }
    test::ProjectWithTerminal project(std::make_unique<ZEVQ300_100>());
    DGrAnaNumeric number;
    shape(number, "8x8", 3, 2);
    EXPECT_EQ(number.GetTextOffsetX(), 5);
    EXPECT_EQ(number.GetTextOffsetY(), 5);
    number.frame.SetValue(0);
    EXPECT_EQ(number.GetTextOffsetX(), 0);
}

// Fitting takes the largest accepted font whose field fits the rectangle; a rectangle
// smaller than any font leaves "5x5" on the older generation.
TEST(TextGeometry, TheOlderGenerationFitsTheLargestFontOrFallsBackTo5x5)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV90_100>());
    DGrAnaNumeric number;
    shape(number, "8x8", 5, 0);
    number.SetRect(GrRect(10, 20, 109, 59));
    EXPECT_EQ(sizeOf(number), "16x16");
    EXPECT_EQ(number.GetX(), 10);
    EXPECT_EQ(number.GetY(), 20);
    number.SetRect(GrRect(10, 20, 13, 22));
    EXPECT_EQ(sizeOf(number), "5x5");
    // A rectangle of the whole display still ends with a font that fits on it.
    number.SetRect(GrRect(0, 0, 239, 127));
    EXPECT_LE(number.GetX() + number.GetXSize(), 240);
    EXPECT_LE(number.GetY() + number.GetYSize(), 128);
    // Dropped at x 220 with a width of 40 on the 240-pixel display: moved to 200.
    number.SetRect(GrRect(220, 10, 259, 17));
    EXPECT_EQ(sizeOf(number), "8x8");
    EXPECT_EQ(number.GetXSize(), 40);
    EXPECT_EQ(number.GetX(), 200);
    // Corners before the display move in.
    number.SetRect(GrRect(-30, -40, 9, -33));
    EXPECT_EQ(number.GetX(), 0);
    EXPECT_EQ(number.GetY(), 0);
}

TEST(TextGeometry, TheLaterGenerationsFitByTheirMeasuredSizeOrKeepTheSmallestAccepted)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    DGrAnaNumeric number;
    shape(number, "8x8", 5, 1);
    number.SetRect(GrRect(0, 0, 99, 39));
    EXPECT_EQ(sizeOf(number), "16x16");
    number.SetRect(GrRect(0, 0, 3, 3));
    DFFont smallest;
    number.GetFont(smallest);
    for (int n = 0; n < smallest.GetSizeCount(); ++n) {
        DFFont candidate = smallest;
        candidate.SetSizeText(candidate.GetSizeName(n));
        if (dynTextConverter().CheckFont(candidate) == 0) {
            EXPECT_EQ(sizeOf(number), candidate.GetSizeText());
            break;
        }
    }
    // x 300 on the 320-pixel display with the 41 pixels of five 8x8 characters unframed.
    number.frame.SetValue(0);
    number.SetRect(GrRect(300, 10, 340, 18));
    EXPECT_EQ(sizeOf(number), "8x8");
    EXPECT_EQ(number.GetX(), 320 - 41);
    number.SetRect(GrRect(0, 0, 319, 239));
    EXPECT_LE(number.GetX() + number.GetXSize(), 320);
}

// Fitting a resizable font gives it the rectangle less the frame, at least 5 a character
// and 5 high; fitting another font never turns it into the resizable one.
TEST(TextGeometry, FittingSizesTheResizableFontAndNeverChoosesIt)
{
    test::ProjectWithTerminal project(std::make_unique<TAVIRO70_410>());
    DGrAnaNumeric number;
    shape(number, "8x8", 4, 0);
    number.SetRect(GrRect(0, 0, 199, 99));
    EXPECT_NE(sizeOf(number), DFFixedFont::ResizableSizeText());
    shape(number, DFFixedFont::ResizableSizeText(), 4, 1);
    number.SetRect(GrRect(10, 10, 109, 49));
    EXPECT_EQ(number.GetXSize(), 100);
    EXPECT_EQ(number.GetYSize(), 40);
    number.SetRect(GrRect(10, 10, 12, 12));
    DFFont font;
    number.GetFont(font);
    EXPECT_EQ(font.GetWidth(), 20u);
    EXPECT_EQ(font.GetHeight(), 5u);
}

TEST(TextGeometry, FontsAreTheModelsCheckAndTheFreeSizeFontIsNeverShown)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV90_100>());
    DFFont font;
    font.SetSizeText("12x16");
    EXPECT_EQ(dynTextConverter().CheckFont(font), 1037);
    font.SetSizeText("16x16");
    EXPECT_EQ(dynTextConverter().CheckFont(font), 0);
    auto* freeSize = static_cast<TOGrDynFontFreeSize*>(GetCurrentTerminal()->GetTOGrDynFontFreeSize());
    ASSERT_NE(freeSize, nullptr);
    EXPECT_FALSE(freeSize->IsFontSupported(font));
    EXPECT_EQ(freeSize->CheckFont(font), 1001);
}

// Neither family has a record of its own: put and get succeed writing and reading nothing.
TEST(TextGeometry, TheBaseFamiliesSendAndReadNothingAndSucceed)
{
    test::ProjectWithTerminal project(std::make_unique<TAVIRO70_410>());
    auto* freeSize = static_cast<TOGrDynFontFreeSize*>(GetCurrentTerminal()->GetTOGrDynFontFreeSize());
    ASSERT_NE(freeSize, nullptr);
    DGrAnaNumeric number;
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    ASSERT_NE(message, nullptr);
    message->Reset(MessageType::Block);
    for (TObject* family : {static_cast<TObject*>(&dynTextConverter()), static_cast<TObject*>(freeSize)}) {
        EXPECT_EQ(family->Put(*message, number), 1);
        EXPECT_EQ(family->Get(*message, number), 1);
        EXPECT_EQ(message->GetDataLength(), 0);
    }
}

} // namespace
} // namespace td
