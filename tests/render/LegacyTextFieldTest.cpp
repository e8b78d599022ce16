// The oldest generation's text-like previews on a small two-colour display: where each
// field puts its text, its frame and its cleared box, which text it shows, and its value
// and clock texts, also under a German locale.

#include "render/ClockText.h"
#include "render/LegacyRasterRenderer.h"
#include "render/LegacyTextFields.h"
#include "render/RasterPaintScope.h"
#include "render/SmallDisplay.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>

namespace td {
namespace {

using test::DrawnBy;
using test::Points;
namespace Legacy = LegacyRasterRenderer;

Points kindTextAt(int32_t x, int32_t y, const char* text, uint32_t kind)
{
    return DrawnBy([&] { Legacy::DrawString(x, y, text, kind); });
}

Points framedTextAt(int32_t x, int32_t y, int32_t x2, int32_t y2, const char* text, uint32_t kind)
{
    return DrawnBy([&] {
        Legacy::DrawFrameBox(x, y, x2, y2);
        Legacy::DrawString(x + 6, y + 6, text, kind);
    });
}

class LegacyTextFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        Legacy::ResetForTest();
        Legacy::SetCodePage(437);
        SetRasterPattern(0);
        ASSERT_TRUE(m_model.Project().CreateParts(0));
        DSetupClock* clock = GetSetupClock();
        ASSERT_NE(clock, nullptr);
        clock->dateFormat.SetText("YY-MM-DD");
        clock->timeFormat.SetText("HH:MM:SS");
    }
    void TearDown() override
    {
        SetClockReading(std::nullopt);
        Legacy::ResetForTest();
    }

    test::LegacyModel m_model {{.width = 96, .height = 40, .colors = 2}};
};

void expectNumericPreviews()
{
    // The preview shows the offset in the object's format, filled with '_'.
    EXPECT_EQ(DrawnBy([] { Legacy::DrawNumeric(2, 3, 1, 4, 1, false, false, 2.5f, 1, false); }),
              kindTextAt(2, 3, "_2.5", 1));
    // Framed: the box 11 pixels larger than the 4 cells less the gap, the text 6 pixels in.
    EXPECT_EQ(DrawnBy([] { Legacy::DrawNumeric(2, 3, 1, 4, 1, false, false, 2.5f, 1, true); }),
              framedTextAt(2, 3, 2 + 32 - 1 + 11, 3 + 8 - 1 + 11, "_2.5", 1));
    // Leading zeros: "  -7" turns into "-007".
    EXPECT_EQ(DrawnBy([] { Legacy::DrawNumericField(0, 0, 1, 4, 0, true, false, 0, 1, false, 0, uint32_t(-7), 0x05); }),
              kindTextAt(0, 0, "-007", 1));
    EXPECT_EQ(DrawnBy([] { Legacy::DrawNumeric(0, 0, 0, 6, 2, true, false, -1.5f, 1, false); }),
              kindTextAt(0, 0, "-01.50", 0));
}

TEST_F(LegacyTextFields, NumericFieldsShowTheFormattedValueWhereTheFieldStarts)
{
    expectNumericPreviews();
}

TEST_F(LegacyTextFields, TheGermanLocaleChangesNoValue)
{
    TD_UNDER_GERMAN_LOCALE();
    expectNumericPreviews();
}

TEST_F(LegacyTextFields, FieldsClearTheirBoxAndNothingBeyondIt)
{
    RasterPaintScope scope(1);
    // The last pixel of the 4-cell box (x 2 + 31, y 3 + 7) is blank in every glyph; the one
    // right of it lies outside the box.
    scope.Screen().SetPixelColor(33, 10, 1);
    scope.Screen().SetPixelColor(34, 10, 1);
    Legacy::DrawNumeric(2, 3, 1, 4, 1, false, false, 2.5f, 1, false);
    EXPECT_EQ(scope.Screen().GetPixel(33, 10), scope.Screen().GetBackground());
    EXPECT_NE(scope.Screen().GetPixel(34, 10), scope.Screen().GetBackground());
    // Jump texts are not cleared.
    scope.Screen().SetPixelColor(60, 10, 1);
    Legacy::DrawJumpText(58, 3, 1, 4, false, "AB", false);
    EXPECT_NE(scope.Screen().GetPixel(60, 10), scope.Screen().GetBackground());
}

TEST_F(LegacyTextFields, ChoicesAndTwoStateTextsShowTheFirstTextThatIsNotEmpty)
{
    Legacy::ChoiceTexts texts;
    EXPECT_TRUE(DrawnBy([&] { Legacy::DrawMultipleChoice(0, 0, texts, 1, false, false); }).empty());
    texts[3] = "ON";
    texts[5] = "LONGER";
    EXPECT_EQ(DrawnBy([&] { Legacy::DrawMultipleChoice(0, 0, texts, 1, false, false); }), kindTextAt(0, 0, "ON", 1));
    // Centred in the longest entry's 6 cells: middle (0 + 47) >> 1 = 23, less (16 - 1) >> 1.
    EXPECT_EQ(DrawnBy([&] { Legacy::DrawMultipleChoice(0, 0, texts, 1, true, false); }), kindTextAt(16, 0, "ON", 1));
    EXPECT_EQ(DrawnBy([&] { Legacy::DrawChoiceField(0, 0, texts, 1, 8 + 5, false, false); }),
              kindTextAt(0, 0, "LONGER", 1));
    EXPECT_EQ(DrawnBy([] { Legacy::DrawTwoStateText(0, 0, "", "RUN", 1, false, false); }), kindTextAt(0, 0, "RUN", 1));
    EXPECT_EQ(DrawnBy([] { Legacy::DrawTwoStateText(0, 0, "OFF", "RUNNING", 1, false, true); }),
              framedTextAt(0, 0, 7 * 8 - 1 + 11, 8 - 1 + 11, "OFF", 1));
}

TEST_F(LegacyTextFields, AsciiAndBannerFieldsCutTrimAndCentreTheirText)
{
    EXPECT_EQ(DrawnBy([] { Legacy::DrawAsciiField(0, 0, 1, 6, true, false, "  AB \t\n"); }), kindTextAt(16, 0, "AB", 1));
    EXPECT_EQ(DrawnBy([] { Legacy::DrawAsciiField(0, 0, 1, 3, false, false, "ABCDEF"); }), kindTextAt(0, 0, "ABC", 1));
    EXPECT_EQ(DrawnBy([] { Legacy::DrawAscii(0, 0, 0, 3, false, true); }),
              framedTextAt(0, 0, 15 + 11, 5 + 11, "AAA", 0));
    EXPECT_EQ(DrawnBy([] { Legacy::DrawJumpText(0, 0, 1, 6, true, "  AB", false); }), kindTextAt(16, 0, "AB", 1));
    EXPECT_EQ(DrawnBy([] { Legacy::DrawBannerField(0, 0, 1, 2, "ABCDEF"); }), kindTextAt(0, 0, "AB", 1));
    EXPECT_EQ(DrawnBy([] { Legacy::DrawAlarmBanner(0, 0, 1, 3); }), kindTextAt(0, 0, "AAA", 1));
}

TEST_F(LegacyTextFields, TheDigitalClockShowsTheReadingInTheProjectPatterns)
{
    ClockReading reading;
    reading.dateTime = {2023, 11, 14, 13, 5, 9};
    reading.weekday = 2;
    SetClockReading(reading);
    EXPECT_EQ(DrawnBy([] { Legacy::DrawDigitalClock(0, 0, false, false, true, 0, true); }),
              framedTextAt(0, 0, 8 * 5 + 11, 5 + 11, "13:05:09", 0));
    EXPECT_EQ(DrawnBy([] { Legacy::DrawClockField(1, 2, true, true, false, 0, false); }),
              kindTextAt(1, 2, "Tu 23-11-14", 0));
}

TEST_F(LegacyTextFields, HostileLengthsAndValuesStayBounded)
{
    // Lengths and numbers come from project files: a huge length once built a text as long.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    RasterPaintScope scope(1);
    Legacy::DrawAscii(0, 0, 5, INT_MAX, true, true);
    Legacy::DrawAlarmBanner(0, 0, 5, INT_MAX);
    Legacy::DrawAscii(0, 0, 1, -5, true, true);
    Legacy::DrawNumeric(0, 0, 1, INT_MAX, INT_MAX, true, true, nan, nan, true);
    Legacy::DrawNumericField(INT_MAX - 10, 0, 1, 40, 3, false, false, 1e30f, 1e30f, true, 8, 0x7F800000, 0);
    SUCCEED();
}

} // namespace
} // namespace td
