// The oldest generation's previews of its static texts, digital texts, jumps, multiple
// choices and trends on a real project of its first model: each object's Draw in a paint
// lands where the drawing rules put it, in the model's font, with its frame. Field frames
// are 11 pixels larger than n cells less the trailing gap, framed texts start 6 pixels in.

#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrTrend.h"
#include "render/LegacyRasterRenderer.h"
#include "render/RasterPrimitives.h"
#include "render/SmallDisplay.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>

namespace td {
namespace {

namespace Legacy = LegacyRasterRenderer;
using test::DrawnBy;
using test::Points;

constexpr int32_t kLeft = 2;
constexpr int32_t kCenter = 3;

// The frame box of a field of n characters in the 8 x 8 font (kind 1) at (x, y).
void frame8(int32_t x, int32_t y, int32_t n)
{
    Legacy::DrawFrameBox(x, y, x + n * 8 - 1 + 11, y + 8 - 1 + 11);
}

Points joined(std::initializer_list<Points> parts)
{
    Points all;
    for (const Points& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

// A horizontal or vertical run of pixels, both ends included.
Points run(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Points points;
    for (int32_t x = x1; x <= x2; ++x)
        for (int32_t y = y1; y <= y2; ++y)
            points.insert({x, y});
    return points;
}

class OldestTextPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_model.Project().CreateParts(0));
        DSetupClock* clock = GetSetupClock();
        ASSERT_NE(clock, nullptr);
        clock->timeFormat.SetText("HH:MM:SS");
        Legacy::ResetForTest();
        Legacy::SetCodePage(437);
        SetRasterPattern(0);
    }
    void TearDown() override { Legacy::ResetForTest(); }

    Terminal& terminal() { return *m_model.GetTerminal(); }

    static Points preview(DGrObject& object)
    {
        return DrawnBy([&] { object.Draw(nullptr, 0); });
    }

    // The first model of the generation on a display of its size.
    test::LegacyModel m_model {{.width = 240, .height = 128, .colors = 2}};
};

TEST_F(OldestTextPreview, StaticTextShowsItsTerminalTextInTheModelsFont)
{
    struct Case {
        const char* name;
        std::string text;
        int64_t font;
        std::string drawn;
    };
    // The text is drawn as the terminal holds it: the text keeps its OEM bytes, an 'Ä' is
    // the glyph 0x8E (its bytes were converted once more, as if they were ANSI text).
    const Case cases[] = {
        {"8 x 8", "AB", 1, "AB"},
        {"8 x 16", "AB", 2, "AB"},
        {"5 x 5", "A1", 0, "A1"},
        {"OEM glyph", "\x8E" "A", 1, "\x8E" "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGrStaticText text(10, 12);
        text.text.SetText(c.text);
        SetFontOfIndex(terminal(), text, c.font);
        const Points got = preview(text);
        EXPECT_EQ(got, DrawnBy([&] { Legacy::DrawString(10, 12, c.drawn, uint32_t(c.font)); }));
        EXPECT_FALSE(got.empty());
    }
}

TEST_F(OldestTextPreview, DigitalTextShowsItsOffTextElseItsOnTextElseItsPlaceholder)
{
    struct Case {
        const char* name;
        std::string off;
        std::string on;
        int32_t adjust;
        int32_t frame;
        std::function<void()> expected;
    };
    // At (10, 12) in the 8 x 8 font; a field as long as the longer text.
    const Case cases[] = {
        {"off text", "AB", "CDE", kLeft, 0, [] { Legacy::DrawString(10, 12, "AB", 1); }},
        {"on text when off is empty", "", "ON", kLeft, 0, [] { Legacy::DrawString(10, 12, "ON", 1); }},
        {"placeholder for two empty texts", "", "", kLeft, 0, [] { Legacy::DrawString(10, 12, "DIGTX", 1); }},
        {"framed for the longer text", "AB", "CDE", kLeft, 1,
         [] {
             frame8(10, 12, 3);
             Legacy::DrawString(16, 18, "AB", 1);
         }},
        {"inset frame drawn as a frame", "AB", "", kLeft, 2,
         [] {
             frame8(10, 12, 2);
             Legacy::DrawString(16, 18, "AB", 1);
         }},
        // The field spans x 10 to 33; its middle 21 less half of 7 pixels.
        {"centred in the longer text's field", "A", "ABC", kCenter, 0, [] { Legacy::DrawString(18, 12, "A", 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGrDigText text(10, 12);
        text.textOff.SetText(c.off);
        text.textOn.SetText(c.on);
        text.adjust.SetValue(c.adjust);
        text.frame.SetValue(c.frame);
        SetFontOfIndex(terminal(), text, 1);
        EXPECT_EQ(preview(text), DrawnBy(c.expected));
    }
}

TEST_F(OldestTextPreview, JumpShowsItsTextInAFieldOfItsPositions)
{
    struct Case {
        const char* name;
        std::string text;
        uint32_t positions;
        int32_t adjust;
        int32_t frame;
        std::function<void()> expected;
    };
    const Case cases[] = {
        {"plain", "GO", 5, kLeft, 0, [] { Legacy::DrawString(10, 12, "GO", 1); }},
        // The shifted field spans x 16 to 55, its middle 35: "AB" starts 7 pixels before.
        {"framed and centred without leading blanks", "  AB", 5, kCenter, 1,
         [] {
             frame8(10, 12, 5);
             Legacy::DrawString(28, 18, "AB", 1);
         }},
        // No placeholder on this generation: an empty jump is its frame alone.
        {"empty text framed", "", 4, kLeft, 1, [] { frame8(10, 12, 4); }},
        {"empty text unframed", "", 4, kLeft, 0, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGrJump jump(10, 12);
        jump.Text().SetText(c.text);
        jump.Positions().SetValue(c.positions);
        jump.Adjust().SetValue(c.adjust);
        jump.Frame().SetValue(c.frame);
        SetFontOfIndex(terminal(), jump, 1);
        EXPECT_EQ(preview(jump), DrawnBy(c.expected));
    }
}

TEST_F(OldestTextPreview, MultipleChoiceShowsItsFirstTextCutToSevenCharacters)
{
    struct Case {
        const char* name;
        std::array<std::string, 8> texts;
        int32_t frame;
        std::function<void()> expected;
    };
    const Case cases[] = {
        {"the first text that is not empty", {"", "", "", "D", "LONGER"}, 0,
         [] { Legacy::DrawString(10, 12, "D", 1); }},
        {"placeholder for eight empty texts", {}, 0, [] { Legacy::DrawString(10, 12, "MULTX", 1); }},
        // A text from a file longer than the terminal keeps: the frame spans 7 cells.
        {"long texts cut", {"ABCDEFGHIJ", "XY"}, 1,
         [] {
             frame8(10, 12, 7);
             Legacy::DrawString(16, 18, "ABCDEFG", 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGrMultipleChoice choice(10, 12);
        for (size_t i = 0; i < c.texts.size(); ++i)
            choice.texts[i].SetText(c.texts[i]);
        choice.adjust.SetValue(kLeft);
        choice.frame.SetValue(c.frame);
        SetFontOfIndex(terminal(), choice, 1);
        EXPECT_EQ(preview(choice), DrawnBy(c.expected));
    }
}

TEST_F(OldestTextPreview, TextFieldsWithHostileSizesStayBounded)
{
    // Positions and texts far beyond what the terminal keeps, from a project file.
    DGrJump jump(10, 12);
    jump.Text().SetText(std::string(1000, 'J'));
    jump.Positions().SetValue(std::numeric_limits<uint32_t>::max());
    jump.Frame().SetValue(1);
    SetFontOfIndex(terminal(), jump, 5);
    const Points drawn = preview(jump);
    EXPECT_TRUE(drawn.count({10, 12}));

    DGrStaticText text(0, 0);
    text.text.SetText(std::string(5000, 'S'));
    SetFontOfIndex(terminal(), text, 1);
    // The display holds 30 cells of the 8 x 8 font.
    EXPECT_EQ(preview(text), DrawnBy([] { Legacy::DrawString(0, 0, std::string(30, 'S'), 1); }));
}

// A trend of the first model at (20, 10)-(219, 101): its curve area leaves room for half a
// time label at each end (5-character labels: 12 pixels), 3 pixels above and a 5-pixel
// label row and 3 pixels below, so the area's height is 80 pixels.
void placeTrend(DGrTrend& trend)
{
    trend.DGrObject::SetRect(GrRect(20, 10, 219, 101));
    trend.minValue.SetValue(0);
    trend.maxValue.SetValue(100);
    trend.scaleDiv.SetValue(50);
    trend.scaleTic.SetValue(10);
    trend.yScale.SetValue(DGrTrend::kScaleLeft);
    trend.xTimeRange.SetText("00:04:00");
    trend.timeScaleDiv.SetText("00:02:00");
    trend.timeScaleTic.SetText("00:00:30");
}

// What that trend shows. The area is (39, 13)-(207, 93): the left edge moves past the
// 3-digit labels to 20 + 3 x 5 + 4. The value scale: minor ticks of 2 pixels every 8
// pixels up from the bottom, major ticks of 3 at 50 and 100 labelled 4 pixels left of
// them (the first, 0, unlabelled). The time axis, 168 pixels for 4 minutes ending at
// 23:00:00: 2-pixel ticks every 30 s (21 pixels), 3-pixel ticks every 2 minutes with
// their labels centred under them.
Points leftScaleTrend()
{
    Points expected = joined({run(39, 13, 39, 93), run(39, 93, 207, 93)});
    for (int32_t y = 93; y >= 13; y -= 8)
        expected.merge(run(37, y, 38, y));
    for (int32_t y : {53, 13})
        expected.merge(run(36, y, 38, y));
    for (int32_t x = 39; x <= 207; x += 21)
        expected.merge(run(x, 93, x, 94));
    for (int32_t x : {39, 123, 207})
        expected.merge(run(x, 93, x, 95));
    expected.merge(DrawnBy([] {
        Legacy::DrawString(25, 51, "50", 0);
        Legacy::DrawString(20, 11, "100", 0);
        Legacy::DrawString(27, 96, "22:56", 0);
        Legacy::DrawString(111, 96, "22:58", 0);
        Legacy::DrawString(195, 96, "23:00", 0);
    }));
    return expected;
}

TEST_F(OldestTextPreview, TrendDrawsItsAxesScaleAndTimeAxisAboutItsCurveArea)
{
    DGrTrend left;
    placeTrend(left);
    EXPECT_EQ(preview(left), leftScaleTrend());

    // On the right, from -5 to 5 by 5 and without time steps: 8-character time labels
    // (20 pixels) leave the area (40, 13)-(199, 93); the right edge stays, as the
    // 2-character labels need only 13. Labels stand 5 pixels right of the axis.
    DGrTrend right;
    placeTrend(right);
    right.minValue.SetValue(-5);
    right.maxValue.SetValue(5);
    right.scaleDiv.SetValue(5);
    right.scaleTic.SetValue(0);
    right.yScale.SetValue(DGrTrend::kScaleRight);
    right.timeScaleDiv.SetText("00:00:00");
    right.timeScaleTic.SetText("00:00:00");
    Points expected = joined({run(199, 13, 199, 93), run(40, 93, 199, 93), run(200, 53, 202, 53),
                              run(200, 13, 202, 13)});
    expected.merge(DrawnBy([] {
        Legacy::DrawString(204, 51, "0", 0);
        Legacy::DrawString(204, 11, "5", 0);
    }));
    EXPECT_EQ(preview(right), expected);
}

TEST_F(OldestTextPreview, TrendKeepsTheFontOfItsLabels)
{
    DGrTrend trend;
    placeTrend(trend);
    ApplyFontIndex(terminal(), trend, 2);
    ASSERT_EQ(LabelFontIndex(terminal(), trend), 2);
    preview(trend);
    // The labels are in font 0, and the trend sends the font of its last preview.
    EXPECT_EQ(LabelFontIndex(terminal(), trend), 0);
}

TEST_F(OldestTextPreview, TrendWithLimitsThatAreNoNumbersDrawsThemAsZero)
{
    // A minimum that is not a number from a damaged file counts as 0, not as the most
    // negative integer with its 11-character label.
    DGrTrend trend;
    placeTrend(trend);
    trend.minValue.SetValue(std::nan(""));
    EXPECT_EQ(preview(trend), leftScaleTrend());

    // Huge steps and spans draw no ticks rather than looping.
    trend.scaleTic.SetValue(1e-30);
    trend.maxValue.SetValue(1e300);
    trend.xTimeRange.SetText("99:59:59");
    trend.timeScaleTic.SetText("00:00:01");
    EXPECT_FALSE(preview(trend).empty());
}

} // namespace
} // namespace td
