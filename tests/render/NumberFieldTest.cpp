// The numeric objects of both drawing sets: the texts they show for values and durations,
// and the object as the editors draw it, with its offset formatted, also under a German
// locale.

#include "render/NumberFields.h"
#include "render/RasterPaintScope.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/RenderText.h"
#include "render/SmallDisplay.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <functional>

namespace td {
namespace {

// Both locale tests run this one table, so the expected texts cannot drift apart between them.
void expectNumberTexts()
{
    struct Case {
        RasterSet set;
        int32_t length;
        int32_t alignment;
        NumberFormat format;
        uint32_t value;
        const char* text;
    };
    // Leading '-' characters are fill unless the value is negative: 5 in six places with two
    // decimals is "--5.00", and gain 0.5 with offset 0.25 makes it 5 * 0.5 + 0.25, "--2.75". For
    // type 1, 0xFFFFFFFF reads as -1 in Q300, with one fill character before the sign, and as
    // 65535 in Q700. Types 19 and 20 take seconds: 90061 is one day and 01:01:01, which alignment
    // 1 cuts to its first five characters.
    for (const Case& c : {
             Case {RasterSet::Q700, 6, 0, {.leadingZeros = true, .type = 2}, uint32_t(-12), "-00012"},
             Case {RasterSet::Q300, 6, 0, {.leadingZeros = true, .type = 2}, uint32_t(-12), "-00012"},
             Case {RasterSet::Q700, 6, 0, {.decimals = 2, .type = 2}, 5, "--5.00"},
             Case {RasterSet::Q700, 6, 0, {.decimals = 2, .offset = 0.25f, .gain = 0.5f, .type = 2}, 5, "--2.75"},
             Case {RasterSet::Q300, 3, 0, {.type = 1}, 0xFFFFFFFF, "--1"},
             Case {RasterSet::Q700, 5, 0, {.type = 1}, 0xFFFFFFFF, "65535"},
             Case {RasterSet::Q700, 20, 0, {.type = 19}, 3661, "01:01:01"},
             Case {RasterSet::Q700, 5, 0, {.type = 19}, 90061, "01:01"},
             Case {RasterSet::Q700, 5, 1, {.type = 20}, 90061, "1 01:"},
             Case {RasterSet::Q300, 20, 0, {.leadingZeros = true, .type = 20}, 0, "000 00:00:00"},
             Case {RasterSet::Q700, 20, 0, {.decimals = 1, .offset = 0.5f, .type = 19}, 61, "0 00:01:01.5"},
         }) {
        EXPECT_EQ(NumberText(c.set, c.length, c.alignment, c.format, c.value), c.text)
            << "type " << int(c.format.type) << " value " << c.value;
    }
}

TEST(NumberFields, NumbersAndDurationsShowAsTheTerminalFormatsThem)
{
    expectNumberTexts();
}

TEST(NumberFields, TheGermanLocaleChangesNoText)
{
    // This has to come before the texts are made. Formatting that followed a German locale would
    // write a decimal comma, as in "--5,00".
    TD_UNDER_GERMAN_LOCALE();
    expectNumberTexts();
}

std::string picture(RasterSet set, const std::function<void()>& draw)
{
    // Each model is declared before its scope, so it outlives the painting. Both end with the
    // branch, which is why the picture leaves as a string.
    if (set == RasterSet::Q700) {
        test::ColorModel model {{.width = 96, .height = 32}};
        RasterPaintScope scope(0);
        draw();
        return test::Picture(scope.Screen(), 0);
    }
    test::TwoColorModel model {{.width = 96, .height = 32, .colors = 2}};
    RasterPaintScope scope(1);
    draw();
    return test::Picture(scope.Screen(), 0);
}

TEST(NumberFields, TheObjectShowsItsFrameAndItsOffsetFormatted)
{
    const NumberFormat format {.decimals = 2, .offset = 2.5f, .type = 2, .flags = 0x05};
    for (const RasterSet set : {RasterSet::Q300, RasterSet::Q700}) {
        const TextField field {.x1 = 2, .y1 = 3, .font = 1, .length = 6, .alignment = 2, .frame = 1,
                               .background = 2, .textColour = 4};
        // The reference takes two passes, first the frame without a text, then the field with the
        // offset 2.5 written to two decimals and filled to six places.
        const auto expected = [&] {
            TextField frame = field;
            frame.frameDrawing = true;
            DrawTextField(set == RasterSet::Q300 ? RasterQ300::FieldSet() : RasterQ700::FieldSet(), frame, nullptr);
            TextField inside = field;
            const RenderText text = OemToText("--2.50");
            DrawTextField(set == RasterSet::Q300 ? RasterQ300::FieldSet() : RasterQ700::FieldSet(), inside, &text);
        };
        // The raw flags are not applied: the offset shows in the scaled format.
        EXPECT_EQ(picture(set, [&] { DrawNumberObject(set, field, format); }), picture(set, expected))
            << (set == RasterSet::Q300 ? "Q300" : "Q700");
        // Two blank pictures would also be equal, so the reference has to differ from one where
        // nothing is drawn.
        EXPECT_NE(picture(set, expected), picture(set, [] {}));
    }
}

} // namespace
} // namespace td
