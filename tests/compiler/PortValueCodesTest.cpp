// The codes of enumerated port settings, both ways.

#include "compiler/settings/PortValueCodes.h"
#include "core/fields/DFParity.h"

#include <gtest/gtest.h>

#include <climits>

using namespace td;

namespace {

// Holds any value; the codes do not look at the field's rows.
using AnyChoice = DFParity;

// One row of a round trip: the value to encode, the code expected for it and the value that code
// reads back as. The last differs from the first where several values share a code.
struct CodeCase {
    int32_t value;
    int32_t code;
    int32_t readBack;
};

} // namespace

TEST(PortValueCodes, ParityCodesGoBothWays)
{
    // Choices 2 and 3 have codes 2 and 1; 1 and anything outside share code 0, so 4 goes out as 0
    // and returns as 1.
    for (const CodeCase& c : {CodeCase{1, 0, 1}, CodeCase{2, 2, 2}, CodeCase{3, 1, 3}, CodeCase{0, 0, 1},
                              CodeCase{4, 0, 1}, CodeCase{-1, 0, 1}, CodeCase{INT_MAX, 0, 1}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ParityToCode(c.value), c.code);
        AnyChoice field;
        // A start value no row expects, so the readback shows that the reader wrote the field.
        field.SetValue(7);
        EXPECT_EQ(ParityFromCode(c.code, field), c.readBack);
        EXPECT_EQ(field.GetValue(), c.readBack);
    }
}

TEST(PortValueCodes, NineValueCodesGoBothWays)
{
    for (int32_t value = -1; value <= 11; ++value) {
        SCOPED_TRACE(value);
        // Values 2 to 9 shift down by one: 9 becomes code 8 and returns as 9, while 10 becomes 0
        // and returns as 1.
        const bool inRange = value >= 2 && value <= 9;
        EXPECT_EQ(NineValueToCode(value), inRange ? value - 1 : 0);
        AnyChoice field;
        EXPECT_EQ(NineValueFromCode(NineValueToCode(value), field), inRange ? value : 1);
        EXPECT_EQ(field.GetValue(), inRange ? value : 1);
    }
    // Codes the writer never sends, and 0, set the first choice over the field's 5.
    for (const int32_t code : {0, 9, -1, 255, INT_MIN, INT_MAX}) {
        AnyChoice field;
        field.SetValue(5);
        EXPECT_EQ(NineValueFromCode(code, field), 1) << code;
    }
}

TEST(PortValueCodes, ThreeValueCodesSend255ForTheFirstChoiceAndAnythingOutside)
{
    for (const CodeCase& c : {CodeCase{1, 255, 1}, CodeCase{2, 1, 2}, CodeCase{3, 0, 3}, CodeCase{0, 255, 1},
                              CodeCase{4, 255, 1}, CodeCase{-3, 255, 1}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ThreeValueToCode(c.value), c.code);
        AnyChoice field;
        EXPECT_EQ(ThreeValueFromCode(c.code, field), c.readBack);
        EXPECT_EQ(field.GetValue(), c.readBack);
    }
    // Codes beside the three known ones also read as the first choice.
    AnyChoice field;
    EXPECT_EQ(ThreeValueFromCode(-1, field), 1);
    EXPECT_EQ(ThreeValueFromCode(2, field), 1);
}
