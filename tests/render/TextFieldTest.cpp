// Text fields of both drawing sets and the text objects' fields, each compared with the
// strings and frames the field should come down to.

#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace td {
namespace {

using test::ColorModel;
using test::Picture;
using test::TwoColorModel;

// The colour screen's picture after the drawing.
std::string colourPicture(const std::function<void()>& draw)
{
    ColorModel model {{.width = 96, .height = 32}};
    RasterPaintScope scope(0);
    draw();
    return Picture(scope.Screen(), 0);
}

std::string twoColourPicture(const std::function<void()>& draw)
{
    TwoColorModel model {{.width = 96, .height = 32, .colors = 2}};
    RasterPaintScope scope(1);
    draw();
    return Picture(scope.Screen(), 0);
}

TextField colourField(int32_t length, int32_t alignment)
{
    return {.x1 = 2, .y1 = 3, .font = 1, .length = length, .alignment = alignment, .background = 2, .textColour = 4};
}

// Fields that drop or shift their characters show values in the wrong columns.
TEST(TextFieldTest, FieldsShowTheirTextByAlignment)
{
    struct Case {
        const char* what;
        RenderText text;
        int32_t length;
        int32_t alignment;
        std::function<void()> expected;
    };
    // Kind 1 (6 by 8): the text box of 6 positions is (2, 3)-(38, 10).
    auto background = [] { RasterFillRectColor(2, 3, 38, 10, 2); };
    const Case cases[] = {
        {"right", u"12", 6, 2, [&] { background(); RasterQ700::DrawString(26, 3, u"12", 1, 254, 4); }},
        {"right, too long", u"12345678", 6, 2, [&] { background(); RasterQ700::DrawString(2, 3, u"123456", 1, 254, 4); }},
        {"left", u"ab", 6, 0, [&] { background(); RasterQ700::DrawString(2, 3, u"ab", 1, 254, 4); }},
        {"centred without its leading spaces", u"  ab", 6, 1,
         [&] { background(); RasterQ700::DrawStringBetween(2, 38, 3, u"ab", 1, 254, 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(colourPicture([&] {
                      TextField field = colourField(c.length, c.alignment);
                      DrawTextField(RasterQ700::FieldSet(), field, &c.text);
                      EXPECT_EQ(field.x2, 38);
                      EXPECT_EQ(field.y2, 10);
                  }),
                  colourPicture(c.expected));
    }
}

// Trailing blanks kept in a right-aligned input push its value out of the field.
TEST(TextFieldTest, EditFieldsCutTrailingBlanksForRightAndCentredFields)
{
    auto background = [] { RasterFillRectColor(2, 3, 38, 10, 2); };
    struct Case {
        int32_t alignment;
        std::function<void()> expected;
    };
    const Case cases[] = {
        {2, [&] { background(); RasterQ700::DrawString(26, 3, u"ab", 1, 254, 4); }},
        {1, [&] { background(); RasterQ700::DrawStringBetween(2, 38, 3, u"ab", 1, 254, 4); }},
        // Left fields keep them: the first six bytes as they are.
        {0, [&] { background(); RasterQ700::DrawString(2, 3, u"ab \t\n ", 1, 254, 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        EXPECT_EQ(colourPicture([&] {
                      TextField field = colourField(6, c.alignment);
                      DrawEditField(RasterQ700::FieldSet(), field, "ab \t\n  xyz");
                  }),
                  colourPicture(c.expected));
    }
}

// A centred field of no positions must not draw its text anywhere.
TEST(TextFieldTest, ACentredFieldOfNoPositionsDrawsNoText)
{
    const RenderText text = u"abc";
    EXPECT_EQ(colourPicture([&] {
                  TextField field = colourField(0, 1);
                  field.background = 254;
                  DrawTextField(RasterQ700::FieldSet(), field, &text);
              }),
              colourPicture([] {}));
}

// A framed field whose frame and text box disagree overwrites its own frame.
TEST(TextFieldTest, AFramedFieldDrawsItsFrameThenTheTextInsideIt)
{
    const RenderText text = u"AB";
    // Kind 2, 2 positions, framed: the field box is (1, 1)-(27, 19), the text inset at (6, 7).
    EXPECT_EQ(twoColourPicture([&] {
                  TextField frame {.x1 = 1, .y1 = 1, .font = 2, .length = 2, .frame = 1, .frameDrawing = true};
                  DrawTextField(RasterQ300::FieldSet(), frame, nullptr);
                  EXPECT_EQ(frame.x2, 27);
                  EXPECT_EQ(frame.y2, 19);
                  TextField field {.x1 = 1, .y1 = 1, .font = 2, .length = 2, .frame = 1};
                  DrawTextField(RasterQ300::FieldSet(), field, &text);
              }),
              twoColourPicture([&] {
                  RasterQ300::Draw3DFrame(1, 1, 27, 19);
                  RasterQ300::DrawString(6, 7, text, 2);
              }));
}

// Lengths and texts from project files of any size must be cut, not overrun a buffer.
TEST(TextFieldTest, HostileLengthsAreCutToTheSetsMost)
{
    const RenderText longText(100000, u'W');
    struct Case {
        TextFieldSet* set;
        int32_t length;
        int32_t cut;
    };
    const Case cases[] = {
        {&RasterQ300::FieldSet(), INT32_MAX, 48}, {&RasterQ300::FieldSet(), -7, 0},
        {&RasterQ700::FieldSet(), 1000, 101},     {&RasterQ700::FieldSet(), INT32_MIN, 0},
    };
    for (const Case& c : cases) {
        for (int32_t alignment : {0, 1, 2}) {
            colourPicture([&] {
                TextField field = colourField(c.length, alignment);
                DrawTextField(*c.set, field, &longText);
                EXPECT_EQ(field.length, c.cut);
                field.length = c.length;
                DrawEditField(*c.set, field, std::string(100000, 'x'));
                EXPECT_EQ(field.length, c.cut);
            });
        }
    }
}

// The object fields must size themselves from their texts when no length is given.
TEST(TextFieldTest, ObjectFieldsTakeTheirLengthAndTextFromTheObject)
{
    const std::vector<RenderText> choices = {u"", u"yes", u"no longer"};
    auto unframed = [] { return TextField {.x1 = 2, .y1 = 3, .font = 1, .background = 254, .textColour = 4}; };
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::function<void()> expected;
    };
    const Case cases[] = {
        {"library text: L in the longest library text's positions",
         [&] { DrawLibraryTextField(RasterQ700::FieldSet(), unframed(), 5); },
         [] { RasterQ700::DrawString(2, 3, u"LLLLL", 1, 254, 4); }},
        {"choice: the first text that is not empty, left in the longest's positions",
         [&] { DrawChoiceField(RasterQ700::FieldSet(), unframed(), choices); },
         [] { RasterQ700::DrawString(2, 3, u"yes", 1, 254, 4); }},
        {"jump: the default length when none is given, right-aligned",
         [&] {
             TextField field = unframed();
             field.alignment = 2;
             DrawJumpField(RasterQ700::FieldSet(), field, u"go", 4);
         },
         [] { RasterQ700::DrawString(14, 3, u"go", 1, 254, 4); }},
        {"ASCII input: A in every position",
         [&] {
             TextField field = unframed();
             field.length = 3;
             DrawAsciiField(RasterQ700::FieldSet(), field);
         },
         [] { RasterQ700::DrawString(2, 3, u"AAA", 1, 254, 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(colourPicture(c.draw), colourPicture(c.expected));
    }
}

} // namespace
} // namespace td
