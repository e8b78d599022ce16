// The bar converter of each version: checks in their order, the defaults and the read
// defaults, exact records and what a reader makes of them, sizes against the read defaults,
// and received numbers their fields cannot hold.

#include "SetupRulesFixture.h"
#include "compiler/blocks/TOTxAnaBar.h"
#include "objects/text/DTxAnaBar.h"
#include "project/RecordReadBack.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace td {
namespace {

// Exercises the bar converter that the opened terminal model supplies, from field checks through
// record writing and reading to size calculation. A test opens a model first, then fetches its
// converter and builds its bars, because the display, the converter and a new bar's defaults all
// follow the current terminal. Records travel both ways through RecordReadBack: PutAt fills a
// message whose text is compared, and GetAt parses a text back into a bar plus a row and column.
// The read defaults tie reading and sizing together, since on the later terminals an empty or
// absent field falls back to them and the compiled size grows only for values that differ from
// them.
class TxAnaBarConverter : public test::SetupRules {};

// Looks the converter up again on each call, so the result belongs to the model open at that
// moment. Call it after OpenModelObject, and fetch it anew when the model changes.
TOTxAnaBar& barConverter()
{
    return *GetFamilyConverter<TOTxAnaBar>(DTxAnaBar::kTypeId);
}

// The text grid of the text blocks where the model has one, else the display's characters.
int32_t displayColumns()
{
    const TDisplay& display = *GetCurrentTerminal()->GetDisplay();
    return display.IsTextDisplay() ? display.GetTextColumns() : display.GetCharacterColumns();
}

// Rows have to come from the same grid as displayColumns takes its columns from, so the condition
// here must stay in step with the one there. The product is the largest number of positions the
// check accepts.
int32_t displayCells()
{
    const TDisplay& display = *GetCurrentTerminal()->GetDisplay();
    return displayColumns() * (display.IsTextDisplay() ? display.GetTextRows() : display.GetCharacterRows());
}

// The last two cases carry several faults at once, and the code returned shows which check ran
// first.
TEST_F(TxAnaBarConverter, ChecksRunInOrderAndTheRangeLast)
{
    // The expected field is a function because the bar it points into is created afresh for each
    // run of a case. Code 0 goes with a null field.
    struct Case {
        const char* name;
        std::function<void(DTxAnaBar&)> change;
        int32_t code;
        std::function<DDataField*(DTxAnaBar&)> field;
    };
    const auto none = [](DTxAnaBar&) -> DDataField* { return nullptr; };
    // The table is built before the loop opens its models, so displayCells() must stay inside the
    // lambdas, where it is evaluated against the model under test. For the number limits, 1e-38
    // lies just below the smallest normal single-precision value, about 1.18e-38, and 1e39 lies
    // above the largest, about 3.4e38.
    const Case cases[] = {
        {"word signal", [](DTxAnaBar& bar) { bar.io.SetText("D5"); }, 0, none},
        {"bit signal", [](DTxAnaBar& bar) { bar.io.SetText("M5"); }, 1012,
         [](DTxAnaBar& bar) -> DDataField* { return &bar.io; }},
        {"no positions", [](DTxAnaBar& bar) { bar.positions.SetValue(0); }, 1003,
         [](DTxAnaBar& bar) -> DDataField* { return &bar.positions; }},
        {"every cell", [](DTxAnaBar& bar) { bar.positions.SetValue(uint32_t(displayCells())); }, 0, none},
        {"beyond the display", [](DTxAnaBar& bar) { bar.positions.SetValue(uint32_t(displayCells() + 1)); }, 1004,
         [](DTxAnaBar& bar) -> DDataField* { return &bar.positions; }},
        {"tiny minimum", [](DTxAnaBar& bar) { bar.minValue.SetValue(1e-38); }, 1041,
         [](DTxAnaBar& bar) -> DDataField* { return &bar.minValue; }},
        {"huge maximum", [](DTxAnaBar& bar) { bar.maxValue.SetValue(1e39); }, 1042,
         [](DTxAnaBar& bar) -> DDataField* { return &bar.maxValue; }},
        {"huge offset", [](DTxAnaBar& bar) { bar.offset.SetValue(-1e39); }, 1042,
         [](DTxAnaBar& bar) -> DDataField* { return &bar.offset; }},
        {"no gain", [](DTxAnaBar& bar) { bar.gain.SetValue(0.0); }, 1003,
         [](DTxAnaBar& bar) -> DDataField* { return &bar.gain; }},
        {"direction 3", [](DTxAnaBar& bar) { bar.direction.SetValue(3); }, 1005,
         [](DTxAnaBar& bar) -> DDataField* { return &bar.direction; }},
        {"maximum below minimum",
         [](DTxAnaBar& bar) {
             // A minimum of 50 over a maximum of 10 is reported on the minimum field, not on the
             // maximum.
             bar.minValue.SetValue(50.0);
             bar.maxValue.SetValue(10.0);
         },
         1006, [](DTxAnaBar& bar) -> DDataField* { return &bar.minValue; }},
        // The gain is checked before the range.
        {"range and gain",
         [](DTxAnaBar& bar) {
             bar.minValue.SetValue(50.0);
             bar.maxValue.SetValue(10.0);
             bar.gain.SetValue(0.0);
         },
         1003, [](DTxAnaBar& bar) -> DDataField* { return &bar.gain; }},
        // The signal comes first of all.
        {"signal and positions",
         [](DTxAnaBar& bar) {
             bar.io.SetText("M5");
             bar.positions.SetValue(0);
         },
         1012, [](DTxAnaBar& bar) -> DDataField* { return &bar.io; }},
    };
    for (const char* model : {"ZEV50_230", "ZEV90_100", "ZEVQ700_100", "ZEVQ300_100"}) {
        OpenModelObject(model);
        TOTxAnaBar& converter = barConverter();
        for (const Case& c : cases) {
            SCOPED_TRACE(converter.GetClassName() + " " + c.name);
            // Created after the model is opened, since a new bar takes its number of positions
            // from the current terminal.
            DTxAnaBar bar;
            c.change(bar);
            // Starts out non-null, so the cases that pass also prove that CheckAll resets the
            // pointer to null.
            DDataField* failing = &bar.gain;
            EXPECT_EQ(converter.CheckAll(bar, &failing), c.code);
            EXPECT_EQ(failing, c.field(bar));
        }
    }
}

TEST_F(TxAnaBarConverter, NewBarsTakeTheDisplayWidthAndReceivedOnesTheWholeWord)
{
    for (const char* model : {"ZEV50_230", "ZEVQ700_100", "ZEVQ300_100"}) {
        OpenModelObject(model);
        TOTxAnaBar& converter = barConverter();
        SCOPED_TRACE(converter.GetClassName());
        DTxAnaBar bar;
        const bool q300 = converter.GetClassName() == "TOTxAnaBar_Q300";
        // The Q300 converter starts with a fixed 20 positions; the other two use the full width of
        // the display.
        EXPECT_EQ(bar.positions.GetValue(), q300 ? 20u : uint32_t(displayColumns()));
        EXPECT_EQ(bar.minValue.GetValue(), 0.0);
        EXPECT_EQ(bar.maxValue.GetValue(), 100.0);
        EXPECT_EQ(bar.offset.GetValue(), 0.0);
        EXPECT_EQ(bar.gain.GetValue(), 1.0);
        EXPECT_EQ(bar.direction.GetValue(), DTxAnaBar::kRight);
        EXPECT_TRUE(bar.io.IsEmpty());
        // The read defaults widen the range from 0 to 100 to that of a signed 16-bit word.
        converter.SetReadDefaults(bar);
        EXPECT_EQ(bar.minValue.GetValue(), -32768.0);
        EXPECT_EQ(bar.maxValue.GetValue(), 32767.0);
    }
}

TEST_F(TxAnaBarConverter, RecordsOfEachVersionAreByteExactAndReadBack)
{
    test::RecordReadBack link;
    struct Case {
        const char* model;
        const char* className;
        const char* code;
        std::string record;
    };
    // Signal D5 (a word of type code 0), 12 positions, -5 to 250.5, offset 1, gain 2, growing
    // in direction 1: the direction goes out as 1, before the positions on the later terminals.
    const Case cases[] = {
        {"ZEV50_230", "TOTxAnaBar", "6", "D5\n0\n12\n-5\n250.5\n1\n2\n1\n"},
        {"ZEV50_300", "TOTxAnaBar_50_3", "6", "D5\n0\n12\n-5\n250.5\n1\n2\n1\n"},
        {"ZEV90_100", "TOTxAnaBar_90", "TB", "2\n3\nD5\n0\n12\n-5\n250.5\n1\n2\n1\n"},
        {"ZEVQ700_100", "TOTxAnaBar_Q700", "TB", "2\n3\nD5\n0\n1\n12\n-5\n250.5\n1\n2\n"},
        {"ZEVQ300_100", "TOTxAnaBar_Q300", "TB", "2\n3\nD5\n0\n1\n12\n-5\n250.5\n1\n2\n"},
    };
    for (const Case& c : cases) {
        OpenModelObject(c.model);
        TOTxAnaBar& converter = barConverter();
        EXPECT_EQ(converter.GetClassName(), c.className);
        SCOPED_TRACE(c.className);
        EXPECT_STREQ(converter.GetTypeCode(), c.code);
        DTxAnaBar bar(2, 3);
        bar.io.SetText("D5");
        bar.positions.SetValue(12);
        bar.minValue.SetValue(-5.0);
        bar.maxValue.SetValue(250.5);
        bar.offset.SetValue(1.0);
        bar.gain.SetValue(2.0);
        bar.direction.SetValue(DTxAnaBar::kLeft);
        std::unique_ptr<TransferMessage> message = test::RecordReadBack::Message();
        ASSERT_TRUE(converter.PutAt(*message, bar, 2, 3));
        EXPECT_EQ(test::RecordReadBack::Written(*message), c.record);

        // The place starts at -1 so that the 0 expected for records without one must have been
        // written by GetAt.
        DTxAnaBar back;
        int32_t row = -1;
        int32_t column = -1;
        ASSERT_TRUE(converter.GetAt(*link.Received(c.record), back, row, column));
        // Records of type code TB begin with row and column, here 2 and 3. Those of code 6 carry
        // no place, and the reader reports 0 and 0.
        const bool placed = std::string(c.code) == "TB";
        EXPECT_EQ(row, placed ? 2 : 0);
        EXPECT_EQ(column, placed ? 3 : 0);
        // GetAt hands the place back through row and column, so it is put into the object here to
        // match the bar that was written.
        back.SetPosition(2, 3);
        EXPECT_TRUE(back.IsEqualTo(bar));
        // Direction 2 goes out as 0.
        bar.direction.SetValue(DTxAnaBar::kRight);
        message = test::RecordReadBack::Message();
        ASSERT_TRUE(converter.PutAt(*message, bar, 2, 3));
        std::string right = c.record;
        // Finds the direction digit in the expected text. On the Q models it stands right before
        // the positions: in "2\n3\nD5\n0\n1\n12" the search stops at the line break at index 8,
        // and the digit is at 9. On the others it is the last field, one character before the
        // closing line break.
        const size_t at = placed && std::string(c.className).find("Q") != std::string::npos ? right.find("\n1\n12") + 1
                                                                                            : right.size() - 2;
        right[at] = '0';
        EXPECT_EQ(test::RecordReadBack::Written(*message), right);
    }
}

TEST_F(TxAnaBarConverter, DirectionCodesOtherThanOneReadAsDirectionTwo)
{
    test::RecordReadBack link;
    OpenModelObject("ZEVQ700_100");
    for (const auto& [code, direction] : {std::pair<const char*, int32_t>{"1", DTxAnaBar::kLeft},
                                          {"0", DTxAnaBar::kRight}, {"2", DTxAnaBar::kRight}, {"7", DTxAnaBar::kRight}}) {
        DTxAnaBar back;
        // Preset to kLeft, so that a kRight result cannot be left over from before the read.
        back.direction.SetValue(DTxAnaBar::kLeft);
        int32_t row = 0;
        int32_t column = 0;
        // Row 0, column 0, an empty signal and an empty type code come before the direction, and
        // the record ends right after it.
        ASSERT_TRUE(barConverter().GetAt(*link.Received(std::string("0\n0\n\n\n") + code + "\n"), back, row, column));
        EXPECT_EQ(back.direction.GetValue(), direction) << code;
    }
    EXPECT_EQ(TOTxAnaBar::GetDirectionCode(DTxAnaBar::kLeft), 1);
    EXPECT_EQ(TOTxAnaBar::GetDirectionCode(DTxAnaBar::kRight), 0);
}

TEST_F(TxAnaBarConverter, LaterRecordEndingAfterThePlaceReadsAsTheReadDefaults)
{
    test::RecordReadBack link;
    OpenModelObject("ZEVQ300_100");
    DTxAnaBar back;
    // Gain and signal are set beforehand to show that reading replaces old contents even when the
    // record holds nothing but the place.
    back.gain.SetValue(9.0);
    back.io.SetText("D1");
    int32_t row = -1;
    int32_t column = -1;
    ASSERT_TRUE(barConverter().GetAt(*link.Received("4\n6\n"), back, row, column));
    EXPECT_EQ(row, 4);
    EXPECT_EQ(column, 6);
    DTxAnaBar expected;
    barConverter().SetReadDefaults(expected);
    EXPECT_TRUE(back.IsEqualTo(expected));
    // Empty fields keep them too.
    ASSERT_TRUE(barConverter().GetAt(*link.Received("4\n6\n\n\n\n\n\n7.5\n\n\n"), back, row, column));
    // After the place come five empty fields: signal, type code, direction, positions and minimum.
    // The 7.5 is therefore the maximum, and the offset and gain after it are empty again.
    EXPECT_EQ(back.minValue.GetValue(), -32768.0);
    EXPECT_EQ(back.maxValue.GetValue(), 7.5);
    EXPECT_EQ(back.positions.GetValue(), 20u);
}

TEST_F(TxAnaBarConverter, LaterSizesCountAgainstTheReadDefaults)
{
    OpenModelObject("ZEVQ300_100");
    Terminal& terminal = *GetCurrentTerminal();
    // The part that remains when no field differs from the read defaults and the place is 0, 0.
    const int32_t base = 2 + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
    TOTxAnaBar& converter = barConverter();
    // A new bar's 0 and 100 differ from -32768 and 32767.
    DTxAnaBar bar;
    EXPECT_EQ(converter.GetCompiledSize(bar), base + 10);
    converter.SetReadDefaults(bar);
    EXPECT_EQ(converter.GetCompiledSize(bar), base);
    // A coordinate costs 3 bytes only when it is not 0, so row 3 adds 3 and column 5 adds another
    // 3.
    bar.SetPosition(3, 0);
    EXPECT_EQ(converter.GetCompiledSize(bar), base + 3);
    bar.SetPosition(3, 5);
    EXPECT_EQ(converter.GetCompiledSize(bar), base + 6);
    bar.io.SetText("D5");
    bar.direction.SetValue(DTxAnaBar::kLeft);
    bar.positions.SetValue(7);
    bar.offset.SetValue(1.0);
    bar.gain.SetValue(3.0);
    // On top of the 6 bytes for the place, the five changed fields add the size of a signal
    // reference plus 15. The range is still at its read defaults and adds nothing.
    EXPECT_EQ(converter.GetCompiledSize(bar), base + 6 + terminal.GetIOReferenceSize() + 1 + 2 + 2 + 5 + 5);
    // On these earlier models a new bar takes 31 bytes, with no terminal-dependent part in the
    // expected value.
    for (const char* model : {"ZEV50_230", "ZEV90_100"}) {
        OpenModelObject(model);
        DTxAnaBar old;
        EXPECT_EQ(barConverter().GetCompiledSize(old), 31) << model;
    }
}

// Without the refusal a place or a length beyond its field was stored cut to it.
TEST_F(TxAnaBarConverter, NumbersBeyondTheirFieldsAreRefused)
{
    test::RecordReadBack link;
    // Both 70000 and 99999 exceed 65535, the most an unsigned 16-bit field can hold. The cases put
    // them in the positions, the row, the positions of a later record that stops there, and the
    // column.
    const std::pair<const char*, std::string> cases[] = {
        {"ZEV50_230", "D5\n0\n70000\n0\n100\n0\n1\n0\n"},
        {"ZEV90_100", "70000\n3\nD5\n0\n12\n0\n100\n0\n1\n0\n"},
        {"ZEVQ700_100", "2\n3\nD5\n0\n1\n70000\n"},
        {"ZEVQ700_100", "2\n99999\n"},
    };
    for (const auto& [model, record] : cases) {
        OpenModelObject(model);
        SCOPED_TRACE(std::string(model) + " " + record);
        // Kept in a variable because the status is read from the message after GetAt returns.
        std::unique_ptr<TransferMessage> message = link.Received(record);
        DTxAnaBar back;
        int32_t row = 0;
        int32_t column = 0;
        EXPECT_EQ(barConverter().GetAt(*message, back, row, column), 0);
        EXPECT_EQ(message->status, 0);
    }
}

} // namespace
} // namespace td
