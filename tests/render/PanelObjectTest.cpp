// The previews of the system monitor, the command prompt and the numeric table on both
// drawing sets: where the panels, keys, lines and cells fall, and what they show.

#include "render/PanelObjects.h"
#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/RenderText.h"
#include "render/SmallDisplay.h"
#include "core/ProjectAccessors.h"
#include "support/DrawnPicture.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace td {
namespace {

using test::DrawnPicture;

// Runs draw with the prompt's text style (2 pixels above each row) selected.
void underPromptStyle(uint8_t font, const std::function<void()>& draw)
{
    // The style is created with 2 pixels above each row and none below, in a slot that this helper
    // owns until the end.
    const auto slot = RasterQ700::CreateTextStyle(font, 2, 0);
    // A failed creation returns from this helper only: draw is skipped and the calling test goes
    // on with whatever it had.
    ASSERT_TRUE(slot);
    // Selecting hands back the slot that was current. It is selected again before the new slot is
    // freed, so the freed slot is never the current one.
    const auto previous = RasterQ700::SelectTextStyle(*slot);
    draw();
    RasterQ700::SelectTextStyle(*previous);
    RasterQ700::FreeTextStyle(*slot);
}

TEST(PanelObjects, TheAcceleratorKeysShareTheWidthWithTheFirstKeysOnePixelWider)
{
    test::ColorModel model {{.width = 256, .height = 128}};
    int32_t x1 = 10, y1 = 4, x2 = 0, y2 = 0;
    // The box runs from the given corner to an inclusive right edge, hence the + 1 in the width.
    // 203 pixels shared by five keys are 40 each with 3 left over, which is what the test needs to
    // see how the remainder is spread.
    RasterQ700::GetFieldBox(x1, y1, x2, y2, 2, 24, 2, true);
    ASSERT_EQ(x2 - x1 + 1, 203);
    const PromptRecord prompt {.x1 = 10, .y1 = 4, .text = "ping", .font = 2, .rows = 2, .columns = 24, .lines = 1,
                               .frame = 1, .background = 7, .textColour = 1};
    // 41 + 41 + 41 + 40 + 40 = 203: the three spare pixels go one each to the first three keys.
    const std::vector<int32_t> widths {41, 41, 41, 40, 40};
    const std::vector<const char*> labels {"1", "2", "3", "4", "R"};
    // The keys hang from y2, so the box is taken again under the style the prompt draws with; a
    // box measured under another row spacing could end on another row.
    underPromptStyle(2, [&] { RasterQ700::GetFieldBox(x1, y1, x2, y2, 2, 24, 2, true); });
    const auto expected = [&] {
        underPromptStyle(2, [&] {
            int32_t left = x1;
            int32_t cw = 0, ch = 0;
            RasterQ700::GetFontCell(2, cw, ch);
            // Right edges are inclusive, so each key starts one pixel after the last. From x 10
            // the keys cover 10-50, 51-91, 92-132, 133-172 and 173-212.
            for (size_t i = 0; i < widths.size(); ++i) {
                const int32_t right = left + widths[i] - 1;
                RasterQ700::DrawBevelFrame(left, y2 + 1, right, y2 + 40, 7, true, 2, true);
                // The label is centred between the key's sides, and its top lies half a character
                // cell above y2 + 21, the middle of the 40 rows. Colour 254 draws nothing, so the
                // key's face stays visible behind the text.
                RasterQ700::DrawString8Between(left, right, y2 + 21 - ch / 2, labels[i], 2, 254, 1);
                left = right + 1;
            }
            // After the last key, left must be one past the field's right edge, or the widths
            // above do not add up to the field.
            EXPECT_EQ(left, x2 + 1);
        });
    };
    const std::string shown = DrawnPicture([&] { RasterQ700::DrawCommandPrompt(prompt, true, true); });
    // Below the field the picture is the five keys and nothing else.
    const std::string keys = DrawnPicture(expected);
    // A picture row is 256 pixels and a newline, 257 characters, so this is the offset of the
    // first row below the field. Comparing from there leaves the field itself out of the test.
    const size_t keyRow = size_t(y2 + 1) * 257;
    EXPECT_EQ(shown.substr(keyRow), keys.substr(keyRow));
    // Without a touch screen or with the keys disabled there is no key row.
    for (const auto& [enabled, touch] : {std::pair {true, false}, std::pair {false, true}}) {
        const std::string plain = DrawnPicture([&] { RasterQ700::DrawCommandPrompt(prompt, enabled, touch); });
        EXPECT_EQ(plain.substr(keyRow), DrawnPicture([] {}).substr(keyRow));
    }
}

// A prompt needs a text style of its own while it draws. The test reads the current spacing before
// and after a paint, then counts the free slots to show that the temporary style was both
// deselected and freed.
TEST(PanelObjects, AColourPromptLeavesTheTextStyleAsItFoundIt)
{
    test::ColorModel model {{.width = 128, .height = 64}};
    int32_t aboveBefore = 0, belowBefore = 0;
    RasterQ700::GetTextStyleSpacing(aboveBefore, belowBefore);
    const PromptRecord prompt {.x1 = 0, .y1 = 0, .text = "ping 192.168.1.1", .font = 1, .rows = 3, .columns = 12,
                               .lines = 1, .frame = 2, .background = 3, .textColour = 15};
    {
        RasterPaintScope scope(0);
        RasterQ700::DrawCommandPrompt(prompt, true, true);
    }
    int32_t above = 0, below = 0;
    RasterQ700::GetTextStyleSpacing(above, below);
    EXPECT_EQ(above, aboveBefore);
    EXPECT_EQ(below, belowBefore);
    // Every style slot but the first is free again: seven can be created.
    std::vector<int32_t> slots;
    // Creating styles until it fails counts the free slots. A slot kept by the prompt would make
    // this six instead of seven.
    while (const auto slot = RasterQ700::CreateTextStyle(1, 0, 0))
        slots.push_back(*slot);
    EXPECT_EQ(slots.size(), 7u);
    // The slots outlive the test unless they are given back, and other tests create styles too.
    for (const int32_t slot : slots)
        RasterQ700::FreeTextStyle(slot);
}

TEST(PanelObjects, ATwoColourPromptShowsAtMostOneLineLessThanItsRows)
{
    test::TwoColorModel model {{.width = 96, .height = 64, .colors = 2}};
    // The text fills four lines of four characters and the record asks for nine, but one of the
    // four rows is kept for input. Three lines are shown and DDDD is dropped.
    const PromptRecord prompt {.x1 = 2, .y1 = 2, .text = "AAAABBBBCCCCDDDD", .font = 1, .rows = 4, .columns = 4,
                               .lines = 9, .frame = 0};
    int32_t tx1 = 2, ty1 = 2, x2 = 0, y2 = 0;
    // The corner is passed by reference, and the text positions below use tx1 and y2 as they stand
    // after this call.
    RasterQ300::GetTextBox(tx1, ty1, x2, y2, 1, 4, 4, false);
    const auto expected = [&] {
        // Three lines in the rows just above the input row, the first at the top.
        RasterQ300::DrawString8(tx1, y2 - 8 * 4, "AAAA", 1);
        // The lines start 32, 24 and 16 pixels above y2, one per row of 8 pixels, which leaves the
        // last row free for input.
        RasterQ300::DrawString8(tx1, y2 - 8 * 3, "BBBB", 1);
        RasterQ300::DrawString8(tx1, y2 - 8 * 2, "CCCC", 1);
    };
    // The inverting mode is set on purpose: it must still be set after the prompt, and the picture
    // must be the one that plain drawing gives.
    RasterPixelMode = 2;
    const std::string shown = DrawnPicture([&] { RasterQ300::DrawCommandPrompt(prompt); });
    EXPECT_EQ(RasterPixelMode, 2);
    // Mode 1 is needed for the expected strings and is also the state that later tests start from.
    RasterPixelMode = 1;
    EXPECT_EQ(shown, DrawnPicture(expected));
}

TEST(PanelObjects, PromptLinesStopAtTheEndOfAShortText)
{
    test::TwoColorModel model {{.width = 96, .height = 64, .colors = 2}};
    // Three rows of ten read from a text of four characters: the second line is empty.
    const PromptRecord prompt {.x1 = 0, .y1 = 0, .text = "ping", .font = 1, .rows = 3, .columns = 10, .lines = 2};
    int32_t tx1 = 0, ty1 = 0, x2 = 0, y2 = 0;
    RasterQ300::GetTextBox(tx1, ty1, x2, y2, 1, 10, 3, false);
    EXPECT_EQ(DrawnPicture([&] { RasterQ300::DrawPromptLines(prompt); }),
              DrawnPicture([&] { RasterQ300::DrawString8(tx1, y2 - 8 * 3, "ping", 1); }));
}

TEST(PanelObjects, APromptOrTableWithoutRowsOrColumnsDrawsItsFrameOnly)
{
    test::ColorModel model {{.width = 128, .height = 64}};
    // A zero in either count is enough to leave out the content, so each is tried with the other
    // one valid.
    for (const auto& [rows, columns] : {std::pair {0, 5}, std::pair {3, 0}}) {
        const PromptRecord prompt {.x1 = 1, .y1 = 1, .text = "ping", .font = 1, .rows = rows, .columns = columns,
                                   .lines = 1, .frame = 1, .background = 4, .textColour = 1};
        int32_t x1 = 1, y1 = 1, x2 = 0, y2 = 0;
        // The frame still takes its size from the zero count, so the expected box is measured with
        // the same rows and columns.
        underPromptStyle(1, [&] { RasterQ700::GetFieldBox(x1, y1, x2, y2, 1, columns, rows, true); });
        // Both flags are off, so no key row is drawn below the frame.
        EXPECT_EQ(DrawnPicture([&] { RasterQ700::DrawCommandPrompt(prompt, false, false); }),
                  DrawnPicture([&] { RasterQ700::DrawDoubleBevel(x1, y1, x2, y2, 4, 1); }));
        // A table's corners are given, not derived from its counts. The frame therefore stays the
        // same while the cells, whose size is the inner area shared out by the counts, have no
        // size at all.
        NumericTableRecord table {.x1 = 2, .y1 = 2, .x2 = 90, .y2 = 50,
                                  .cell = {.font = 1, .length = 5, .background = 4, .textColour = 1}, .format = {},
                                  .columns = columns, .rows = rows, .tableFrame = 2};
        EXPECT_EQ(DrawnPicture([&] { DrawNumericTable(RasterSet::Q700, table); }),
                  DrawnPicture([&] { RasterQ700::DrawDoubleBevel(2, 2, 90, 50, 4, 2); }));
    }
}

TEST(PanelObjects, TableCellsShowTheOffsetInTheCellFormat)
{
    struct Case {
        bool leadingZeros;
        const char* text;
    };
    test::ColorModel model {{.width = 128, .height = 64}};
    // An offset of 0 with one decimal in five characters is 0.0 with two places to fill: dashes
    // without leading zeros, zeros with them.
    for (const Case& c : {Case {false, "--0.0"}, Case {true, "000.0"}}) {
        const NumericTableRecord table {
            .x1 = 0, .y1 = 0, .x2 = 100, .y2 = 60,
            .cell = {.font = 1, .length = 5, .alignment = 0, .frame = 0, .background = 6, .textColour = 2},
            .format = {.decimals = 1, .leadingZeros = c.leadingZeros, .offset = 0, .gain = 1},
            .columns = 2, .rows = 3, .rowOrder = true, .tableFrame = 1};
        const auto expected = [&] {
            // The frame takes 4 pixels on each side. The inner 92 x 52 then gives 92 / 2 = 46 and
            // 52 / 3 = 17 truncated, with one spare pixel row at the bottom.
            RasterQ700::DrawDoubleBevel(0, 0, 100, 60, 6, 1);
            // Inner area (4, 4)-(96, 56): cells 46 wide and 17 high, 2 pixels in.
            for (int32_t r = 0; r < 3; ++r) {
                for (int32_t col = 0; col < 2; ++col) {
                    // The first cell covers (6, 6)-(48, 19) and the last one (52, 40)-(94, 53).
                    const int32_t x1 = 4 + col * 46 + 2, y1 = 4 + r * 17 + 2;
                    const int32_t x2 = 4 + (col + 1) * 46 - 2, y2 = 4 + (r + 1) * 17 - 2;
                    RasterFillRectColor(x1, y1, x2, y2, 6);
                    TextField field {.x1 = x1, .y1 = y1, .font = 1, .length = 5, .x2 = x2, .y2 = y2,
                                     .frameDrawing = true, .background = 6, .textColour = 2};
                    const RenderText text = OemToText(c.text);
                    DrawTextField(RasterQ700::FieldSet(), field, &text);
                }
            }
        };
        EXPECT_EQ(DrawnPicture([&] { DrawNumericTable(RasterSet::Q700, table); }), DrawnPicture(expected)) << c.text;
        // Every cell shows the same offset, so walking the cells by columns instead of rows must
        // give the same picture.
        NumericTableRecord byColumns = table;
        byColumns.rowOrder = false;
        EXPECT_EQ(DrawnPicture([&] { DrawNumericTable(RasterSet::Q700, byColumns); }), DrawnPicture(expected)) << c.text;
    }
}

TEST(PanelObjects, HugeTableCountsFinish)
{
    test::TwoColorModel model {{.width = 96, .height = 64, .colors = 2}};
    // 65535 x 65535 is over four thousand million cells, and in both boxes a cell comes out less
    // than a pixel wide. The test is that drawing returns at all; the second box also reaches far
    // past the display. The final check only asks that something was drawn.
    for (const auto& [x2, y2] : {std::pair {90, 60}, std::pair {30000, 30000}}) {
        const NumericTableRecord table {.x1 = 0, .y1 = 0, .x2 = x2, .y2 = y2, .cell = {.font = 1, .length = 3}, .format = {},
                                        .columns = 65535, .rows = 65535, .tableFrame = 1};
        EXPECT_NE(DrawnPicture([&] { DrawNumericTable(RasterSet::Q300, table); }), DrawnPicture([] {}));
    }
}

TEST(PanelObjects, TheMonitorPanelFillsTheDisplayOrItsRows)
{
    test::ColorModel model {{.width = 200, .height = 100}};
    int32_t x1 = 3, y1 = 5, x2 = 0, y2 = 0;
    // The reference box is one row of 51 characters. Its bottom edge is also the base from which
    // the height of several rows is derived.
    RasterQ700::GetFieldBox(x1, y1, x2, y2, 2, 51, 1, true);
    struct Case {
        uint8_t rows;
        bool full;
        int32_t right;
        int32_t bottom;
    };
    // The full display less the right margin and to the last row; else the field box
    // and rows - 1 more field heights less 8 pixels each.
    for (const Case& c : {Case {33, true, 172, 99}, Case {3, false, x2, y2 + 2 * (y2 - 5 - 8)},
                          Case {1, false, x2, y2}}) {
        EXPECT_EQ(DrawnPicture([&] { RasterQ700::DrawSystemMonitor(3, 5, 2, 7, 1, c.rows, c.full, 28); }), DrawnPicture([&] {
                      RasterQ700::DrawDoubleBevel(3, 5, c.right, c.bottom, 7, 1);
                      // The title starts 7 pixels in from the corner (3, 5) in every case,
                      // whatever the panel's size. Its background of 254 leaves the panel's fill
                      // in place.
                      RasterQ700::DrawString8(10, 12, "SYSTEM MONITOR", 2, 254, 1);
                  }))
            << int(c.rows);
    }
}

} // namespace
} // namespace td
