// The previews of key field labels, key boxes and touch keys: where the label boxes, key
// rows, aligned blocks and text lines fall.

#include "core/ProjectAccessors.h"
#include "render/KeyObjects.h"
#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"
#include "render/TextFields.h"
#include "support/DrawnPicture.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace td {
namespace {

using test::DrawnPicture;

TEST(KeyObjects, KeyFieldLabelsAreSolidBoxesAlongTheBottomWithTheLabelErasedIntoThem)
{
    // Six keys share the 240 pixels, about 40 each. Rows count upward from the bottom edge: row 0
    // covers y 120 to 127 and row 1 covers 112 to 119.
    test::TwoColorModel model {{.width = 240, .height = 128, .colors = 2}};
    struct Case {
        int32_t key;
        int32_t row;
        int32_t x1, y1, x2, y2;
        // One pixel left of the box's midpoint: (0 + 39) / 2 gives 19, so 18 for key 0, and (201 +
        // 239) / 2 gives 220, so 219 for key 5.
        int32_t centre;
    };
    // Kind 1 is 6 by 8: the first key's box keeps 6 characters.
    for (const Case& c : {Case {0, 0, 0, 120, 39, 127, 18}, Case {5, 1, 201, 112, 239, 119, 219}}) {
        const std::string shown = DrawnPicture([&] { RasterQ300::DrawKeyFieldLabel(c.key, c.row, u"ABCDEFGHIJ", -1); });
        EXPECT_EQ(shown, DrawnPicture([&] {
                      RasterQ300::FillRect(c.x1, c.y1, c.x2, c.y2, false);
                      RasterQ300::DrawStringHCentred(c.centre, c.y1, u"ABCDEF", 0x81);
                  }))
            << c.key;
    }
    // Key indices outside 0 to 5 have no box.
    for (const int32_t key : {-1, 6})
        EXPECT_EQ(DrawnPicture([&] { RasterQ300::DrawKeyFieldLabel(key, 0, u"AB", -1); }), DrawnPicture([] {})) << key;
}

TEST(KeyObjects, KeyBoxRowsFollowTheDisplayHeight)
{
    struct Case {
        bool colour;
        int32_t height;
        uint8_t count;
        // The smaller of the count asked for and what the display height holds: at 480 a count of
        // 9 is cut to 6, while a count of 2 stays 2.
        int32_t rows;
        int32_t rowHeight;
    };
    // The row height is the display height divided by the most rows it holds, not by the rows
    // drawn, so two keys at 480 are still 80 high. At 200 the division rounds down: 200 / 3 gives
    // 66.
    for (const Case& c : {Case {false, 128, 6, 4, 32}, Case {true, 480, 9, 6, 80}, Case {true, 480, 2, 2, 80},
                          Case {true, 200, 6, 3, 66}, Case {true, 240, 6, 4, 60}}) {
        SCOPED_TRACE(testing::Message() << c.height << " " << int(c.count));
        const auto expected = [&] {
            for (int32_t i = 0; i < c.rows; ++i) {
                const int32_t top = 2 + i * c.rowHeight;
                if (c.colour)
                    RasterQ700::DrawDoubleBevel(3, top, 40, top + c.rowHeight - 1, 5, 1);
                else
                    RasterQ300::Draw3DFrame(3, top, 40, top + c.rowHeight - 1);
            }
        };
        // No argument of DrawKeyBox carries the display height; it comes from the model in scope.
        // Both pictures must therefore be drawn while the same model is alive, which is why each
        // branch builds its own.
        if (c.colour) {
            test::ColorModel model {{.width = 48, .height = c.height}};
            EXPECT_EQ(DrawnPicture([&] { RasterQ700::DrawKeyBox(3, 2, 40, c.count, 5); }), DrawnPicture(expected));
        } else {
            test::TwoColorModel model {{.width = 48, .height = c.height, .colors = 2}};
            EXPECT_EQ(DrawnPicture([&] { RasterQ300::DrawKeyBox(3, 2, 40, c.count); }), DrawnPicture(expected));
        }
    }
}

TEST(KeyObjects, BlocksAlignInRectangularAndRoundKeys)
{
    struct Case {
        int32_t x2, y2, w, h, code, shape;
        int32_t ex1, ey1, ex2, ey2;
    };
    // Codes 0 to 8 form a grid, code % 3 giving the column and code / 3 the row. Code 4 centres:
    // (99 - 40) >> 1 is 29 and (49 - 20) >> 1 is 14. Code 8 goes to the far corner: 99 - 40 is 59
    // and 49 - 20 is 29. In a round key the corner moves in by about 0.293 of each half axis: 50
    // gives 15 and 30 gives 9.
    for (const Case& c : {
             Case {99, 49, 40, 20, 4, 0, 29, 14, 99, 49},
             Case {99, 49, 40, 20, 0, 0, 0, 0, 99, 49},
             Case {99, 49, 40, 20, 1, 0, 29, 0, 99, 49},
             Case {99, 49, 40, 20, 2, 0, 59, 0, 99, 49},
             Case {99, 49, 40, 20, 3, 0, 0, 14, 99, 49},
             Case {99, 49, 40, 20, 5, 0, 59, 14, 99, 49},
             Case {99, 49, 40, 20, 6, 0, 0, 29, 99, 49},
             Case {99, 49, 40, 20, 7, 0, 29, 29, 99, 49},
             Case {99, 49, 40, 20, 8, 0, 59, 29, 99, 49},
             Case {99, 49, 40, 20, 9, 0, 0, 0, 99, 49},
             Case {99, 49, 40, 20, 12, 0, 0, 0, 99, 49},
             // Round keys: the corner on the ellipse's diagonal, the fill between two.
             Case {100, 60, 10, 10, 0, 2, 15, 9, 100, 60},
             Case {100, 60, 10, 10, 9, 2, 15, 9, 85, 51},
             Case {100, 60, 10, 10, 12, 2, 0, 0, 100, 60},
             Case {100, 60, 10, 10, 4, 2, 45, 25, 100, 60},
         }) {
        // The box goes in as the whole key and is changed in place. Codes 0 to 8 move just its top
        // left corner; the far corner stays on the key's edge, and only code 9 in a round key
        // pulls it in, to 100 - 15 and 60 - 9.
        int32_t x1 = 0, y1 = 0, x2 = c.x2, y2 = c.y2;
        AlignInKey(x1, y1, x2, y2, c.w, c.h, c.code, c.shape);
        EXPECT_EQ((std::array {x1, y1, x2, y2}), (std::array {c.ex1, c.ey1, c.ex2, c.ey2}))
            << "code " << c.code << " shape " << c.shape;
    }
}

TEST(KeyObjects, AScalableTouchKeyGivesEachLineSlotAnEqualShareOfTheKey)
{
    test::ColorModel model {{.width = 128, .height = 64}};
    TouchKeyRecord key {.x1 = 0, .y1 = 0, .x2 = 99, .y2 = 59, .colour = 3, .shape = 0, .symbol = "",
                        .symbolAlignment = 0, .lines = {u"", u"Second"}, .textColour = 9, .font = 127,
                        .blockAlignment = 0, .textAlignment = 1};
    // Two slots of 29 rows; the first stays empty.
    const auto expected = [&] {
        RasterFrameColor(0, 0, 99, 59, 255);
        // The slot height is 59 / 2, rounded down to 29, so the second slot runs from 29 to 58.
        // The empty first line still takes its share; otherwise this text would start at 0.
        TextField field {.x1 = 0, .y1 = 29, .font = 127, .length = 6, .alignment = 1, .x2 = 99, .y2 = 58,
                         .background = 254, .textColour = 9};
        const RenderText text = u"Second";
        DrawTextField(RasterQ700::FieldSet(), field, &text);
    };
    EXPECT_EQ(DrawnPicture([&] { RasterQ700::DrawTouchKey(key); }), DrawnPicture(expected));
    // A symbol the project does not have leaves the rest as it was.
    key.symbol = "NO SUCH SYMBOL";
    EXPECT_EQ(DrawnPicture([&] { RasterQ700::DrawTouchKey(key); }), DrawnPicture(expected));
}

TEST(KeyObjects, ABevelledTouchKeyPlacesItsLinesInsideTheBevel)
{
    test::ColorModel model {{.width = 128, .height = 64}};
    const TouchKeyRecord key {.x1 = 0, .y1 = 0, .x2 = 99, .y2 = 49, .colour = 3, .shape = 1, .symbol = "",
                              .symbolAlignment = 0, .lines = {u"AB", u"", u"CDE"}, .textColour = 9, .font = 1,
                              .blockAlignment = 4, .textAlignment = 0};
    // Kind 1 is 6 by 8: a block 3 characters wide and 3 lines of 10 high, centred in the
    // content box (6, 6)-(93, 43), its first line 2 rows further down.
    const auto expected = [&] {
        RasterQ700::DrawDoubleBevel(0, 0, 99, 49, 3, 1);
        RasterQ700::DrawBevelFrame(4, 4, 95, 45, 3, false, 1, true);
        // The longest line sets the width, 3 * 6 = 18, so x1 is 81 >> 1 = 40. The height is 3 * 10
        // = 30, so y1 is (19 >> 1) + 2 = 11, and the slots start at 11, 21 and 31.
        const int32_t x1 = (6 + 93 - 18) >> 1, y1 = ((6 + 43 - 30) >> 1) + 2;
        // Slot 1 is empty and draws nothing but keeps its 10 rows, so "CDE" belongs at 31, not 21.
        for (const auto& [slot, text] : {std::pair {0, u"AB"}, std::pair {2, u"CDE"}}) {
            TextField field {.x1 = x1, .y1 = y1 + slot * 10, .font = 1, .length = 3, .x2 = 93,
                             .y2 = y1 + slot * 10 + 10, .background = 254, .textColour = 9};
            const RenderText line = text;
            DrawTextField(RasterQ700::FieldSet(), field, &line);
        }
    };
    EXPECT_EQ(DrawnPicture([&] { RasterQ700::DrawTouchKey(key); }), DrawnPicture(expected));
}

TEST(KeyObjects, ATouchKeyWithoutTextOrLengthDrawsItsBackgroundOnly)
{
    test::ColorModel model {{.width = 128, .height = 64}};
    TouchKeyRecord key {.x1 = 0, .y1 = 0, .x2 = 99, .y2 = 49, .colour = 3, .shape = 2, .symbol = "",
                        .symbolAlignment = 0, .lines = {}, .textColour = 9, .font = 1};
    const auto round = [] {
        // The centre is half of 99 and of 49, rounded down, and the ratio is half height over half
        // width. It is divided as float and then widened, since a double division gives a slightly
        // different value that could shift an edge pixel.
        RasterQ700::FillEllipse(49, 24, 24, 3, double(24.0f / 49.0f));
        RasterQ700::DrawBevelArc(49, 24, 24, 0, 360, 3, double(24.0f / 49.0f), true);
    };
    EXPECT_EQ(DrawnPicture([&] { RasterQ700::DrawTouchKey(key); }), DrawnPicture(round));
    key.lines[1] = u"AB";
    // The text is now present, so the negative length alone must keep it from being drawn.
    key.length = -3;
    EXPECT_EQ(DrawnPicture([&] { RasterQ700::DrawTouchKey(key); }), DrawnPicture(round));
    // A key one pixel wide still draws.
    key.x2 = 0;
    // Half the width is now 0, which would be the divisor of the ratio above. The check asks only
    // that some pixel is drawn, not for a particular shape.
    EXPECT_NE(DrawnPicture([&] { RasterQ700::DrawTouchKey(key); }), DrawnPicture([] {}));
}

} // namespace
} // namespace td
