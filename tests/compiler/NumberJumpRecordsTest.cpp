// The records of the jumps, ASCII texts, messages and analog numerics of graphic blocks on
// a model of each converter version, with signals of the real internal-variables driver:
// each object is compiled into its model's message, sent to a terminal simulator over a
// real pseudo-terminal pair, checked byte for byte as the terminal received it, sent back
// and read into an equal object. Also the readers' handling of empty fields, the records
// they refuse and the compiled sizes.

#include "compiler/InternRecordTest.h"
#include "core/TypeRegistrySeam.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrLibText.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::compiledSize;
using test::make;
using test::RecordCase;

// A jump to block 7 at (10, 20), twelve positions, left-aligned "Go" in an inset frame.
void jump(DBase& object)
{
    auto& target = static_cast<DGrJump&>(object);
    target.SetX(10);
    target.SetY(20);
    target.BlockNo().SetValue(7);
    target.Positions().SetValue(12);
    target.Adjust().SetValue(2);
    target.Text().SetText("Go");
    target.Frame().SetValue(2);
    target.TextColor().SetValue(4);
    target.BgColor().SetValue(3);
}

// An ASCII text of six characters on a word, centred, maneuverable, raised.
void ascii(DBase& object)
{
    auto& text = static_cast<DGrAscii&>(object);
    text.SetX(10);
    text.SetY(20);
    text.io.SetText("D8192");
    text.positions.SetValue(6);
    text.man.SetValue(true);
    text.adjust.SetValue(3);
    text.frame.SetValue(1);
    text.textColor.SetValue(4);
    text.bgColor.SetValue(3);
    text.securityLevel.SetValue(2);
}

// A message of library 4, entries 2 to 9, nine positions, centred, inset.
void message(DBase& object)
{
    auto& text = static_cast<DGrLibText&>(object);
    text.SetX(10);
    text.SetY(20);
    text.io.SetText("D8192");
    text.no.SetValue(4);
    text.positions.SetValue(9);
    text.adjust.SetValue(3);
    text.frame.SetValue(2);
    text.bgColor.SetValue(3);
    text.textColor.SetValue(4);
    if (text.securityLevel.IsSupported())
        text.securityLevel.SetValue(1);
    if (text.startIndex.IsSupported()) {
        text.startIndex.SetValue(2);
        text.endIndex.SetValue(9);
    }
}

// An analog numeric of six positions and one decimal, -100 to 100 as 0.5 + 0.1 * X.
std::function<void(DBase&)> number(int32_t adjust)
{
    return [adjust](DBase& object) {
        auto& value = static_cast<DGrAnaNumeric&>(object);
        value.SetX(10);
        value.SetY(20);
        value.io.SetText("D8192");
        value.minValue.SetValue(-100);
        value.maxValue.SetValue(100);
        value.offset.SetValue(0.5);
        value.gain.SetValue(0.1);
        value.positions.SetValue(6);
        value.decimals.SetValue(1);
        value.man.SetValue(true);
        value.adjust.SetValue(adjust);
        value.zeroFill.SetValue(true);
        value.frame.SetValue(1);
        if (value.textColor.IsSupported()) {
            value.textColor.SetValue(4);
            value.bgColor.SetValue(3);
        }
        value.securityLevel.SetValue(2);
    };
}

class NumberJumpRecords : public test::InternRecordTest {
protected:
    // Reads the record into the object as a block's upload does.
    void readInto(DBase& object, const std::string& data)
    {
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        receive(*message, data);
        char code[3] = {};
        ASSERT_TRUE(message->ReadObjectCode(code, 2));
        ASSERT_TRUE(object.CheckCompile(*message));
        message->CloseChannel();
    }

};

TEST_F(NumberJumpRecords, EveryFamilyAndVersionTravelsToTheTerminalAndBack)
{
    // Font index 1 is the later models' font of a new object (6x8); on the resizable
    // models the block carries the right and bottom edge the drawing set's field box gives.
    const std::vector<RecordCase> cases = {
        // The oldest jump sends the constant 1 after the block number.
        {46, jump, make<ZEV90_100>(), "JM\n10\n20\n7\n1\n1\n12\n0\nGo\n2\n\x01"},
        {46, jump, make<ZEVQ700_100>(), "JM\n10\n20\n7\n1\n12\n0\nGo\n2\n3\n4\n0\n0\n\x01"},
        {46, jump, make<ZEVQ300_100>(), "JM\n10\n20\n7\n1\n12\n0\nGo\n2\n0\n0\n\x01"},
        // Twelve 6x8 characters framed: 83 by 19; the reserved length where the model
        // aligns right.
        {46, jump, make<TAVIRO70_410>(), "JM\n10\n20\n7\n1\n12\n0\nGo\n2\n3\n4\n92\n38\n0\n0\n12\n\x01"},
        {46, jump, make<TAVIRO30_410>(), "JM\n10\n20\n7\n1\n12\n0\nGo\n2\n92\n38\n0\n0\n12\n\x01"},
        {37, ascii, make<ZEV90_100>(), "AS\n10\n20\nD8192\n0\n6\n1\n1\n1\n1\n\x01"},
        {37, ascii, make<ZEVQ700_100>(), "AS\n10\n20\nD8192\n0\n6\n1\n1\n1\n1\n3\n4\n2\n0\n\x01"},
        {37, ascii, make<ZEVQ300_100>(), "AS\n10\n20\nD8192\n0\n6\n1\n1\n1\n1\n2\n0\n\x01"},
        {37, ascii, make<TAVIRO70_410>(), "AS\n10\n20\nD8192\n0\n6\n1\n1\n1\n1\n3\n4\n2\n56\n38\n0\n0\n\x01"},
        {37, ascii, make<TAVIRO30_410>(), "AS\n10\n20\nD8192\n0\n6\n1\n1\n1\n1\n2\n56\n38\n0\n0\n\x01"},
        // Without the security level and the indices, then with them.
        {103, message, make<ZEVQ700_120z>(), "DL\n10\n20\nD8192\n0\n4\n9\n1\n1\n2\n3\n4\n0\n\x01"},
        {103, message, make<ZEVQ700_400>(), "DL\n10\n20\nD8192\n0\n4\n9\n1\n1\n2\n3\n4\n1\n2\n9\n0\n\x01"},
        {103, message, make<TAVIRO70_410>(), "DL\n10\n20\nD8192\n0\n4\n9\n1\n1\n2\n3\n4\n1\n2\n9\n74\n38\n0\n0\n\x01"},
        {32, number(3), make<ZEV90_100>(), "NU\n10\n20\nD8192\n0\n-100\n100\n0.5\n0.1\n6\n1\n1\n1\n1\n1\n1\n\x01"},
        {32, number(3), make<ZEVQ700_100>(),
         "NU\n10\n20\nD8192\n0\n-100\n100\n0.5\n0.1\n6\n1\n1\n1\n1\n1\n1\n3\n4\n2\n0\n\x01"},
        {32, number(1), make<ZEVQ300_100>(), "NU\n10\n20\nD8192\n0\n-100\n100\n0.5\n0.1\n6\n1\n1\n0\n1\n1\n1\n2\n0\n\x01"},
    };
    expectRoundTrips(cases);
}

TEST_F(NumberJumpRecords, TheModelWithoutMessagesHasNoConverterForThem)
{
    open(make<ZEVQ700_100>());
    EXPECT_EQ(GetCurrentTerminal()->GetTOGrLibText(), nullptr);
    EXPECT_FALSE(DGrLibText().IsSupportedByTerminal());
}

// The record has only a Center flag: Left goes as 0 and comes back as Right.
TEST_F(NumberJumpRecords, ALeftAnalogNumericComesBackRightAligned)
{
    open(make<ZEVQ700_100>());
    DGrAnaNumeric value;
    number(2)(value);
    const std::string data = sent(value);
    EXPECT_EQ(data, "NU\n10\n20\nD8192\n0\n-100\n100\n0.5\n0.1\n6\n1\n1\n0\n1\n1\n1\n3\n4\n2\n0\n\x01");
    DGrAnaNumeric back;
    readInto(back, data);
    EXPECT_EQ(back.adjust.GetValue(), 1);
}

// The reals travel as "%g" whatever the locale of the program, and come back equal.
TEST_F(NumberJumpRecords, RealsTravelWithAPointUnderAGermanLocale)
{
    open(make<ZEV90_100>());
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    DGrAnaNumeric value;
    number(3)(value);
    value.gain.SetValue(0.25);
    const std::string data = sent(value);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    DGrAnaNumeric back;
    readInto(back, data);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_NE(data.find("\n0.25\n"), std::string::npos);
    EXPECT_EQ(back.gain.GetValue(), 0.25);
    EXPECT_EQ(back.offset.GetValue(), 0.5);
}

TEST_F(NumberJumpRecords, EmptyFieldsKeepDefaultsOrOldValues)
{
    // The analog numeric's later reader starts from the defaults of a new object.
    open(make<ZEVQ700_100>());
    DGrAnaNumeric value;
    number(3)(value);
    readInto(value, "NU\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\x01");
    EXPECT_EQ(value.minValue.GetValue(), -32768.0);
    EXPECT_EQ(value.maxValue.GetValue(), 32767.0);
    EXPECT_EQ(value.gain.GetValue(), 1.0);
    EXPECT_EQ(value.positions.GetValue(), 5u);
    EXPECT_EQ(value.frame.GetValue(), 1);
    EXPECT_EQ(value.adjust.GetValue(), 1);
    EXPECT_TRUE(value.io.IsEmpty());

    // The jump's and the ASCII text's later readers keep what the object held.
    DGrJump target;
    jump(target);
    readInto(target, "JM\n\n\n\n\n\n\nStop\n\n\n\n\n\n\x01");
    EXPECT_EQ(target.GetX(), 10);
    EXPECT_EQ(target.BlockNo().GetValue(), 7u);
    EXPECT_EQ(target.Positions().GetValue(), 12u);
    EXPECT_EQ(target.Text().GetCurrentText(), "Stop");
    EXPECT_EQ(target.TextColor().GetValue(), 4u);
    DGrAscii text;
    ascii(text);
    readInto(text, "AS\n\n\n\n\n\n\n\n\n\n\n\n\n\n\x01");
    EXPECT_EQ(text.positions.GetValue(), 6u);
    EXPECT_TRUE(text.man.GetValue());
    EXPECT_EQ(text.securityLevel.GetValue(), 2u);

    // The oldest jump reader stores every value: empty fields are 0 and the empty text.
    open(make<ZEV90_100>());
    DGrJump old;
    jump(old);
    readInto(old, "JM\n\n\n\n\n\n\n\n\n\n\x01");
    EXPECT_EQ(old.GetX(), 0);
    EXPECT_EQ(old.BlockNo().GetValue(), 0u);
    EXPECT_EQ(old.Text().GetCurrentText(), "");
}

// Without these checks a reader stored numbers its fields cannot hold, or a real that is
// no number, and reported the record as read.
TEST_F(NumberJumpRecords, ReadersRefuseValuesTheirFieldsCannotHold)
{
    struct Case {
        test::ModelMaker model;
        std::string data;
    };
    const std::vector<Case> cases = {
        {make<ZEV90_100>(), "JM\n10\n20\n70000\n1\n1\n12\n0\nGo\n2\n\x01"},
        {make<ZEVQ300_100>(), "AS\n10\n20\nD8192\n0\n70000\n1\n1\n1\n1\n2\n0\n\x01"},
        {make<ZEVQ700_400>(), "DL\n10\n20\nD8192\n0\n4\n9\n1\n1\n2\n3\n4\n1\n2\n99999\n0\n\x01"},
        {make<ZEV90_100>(), "NU\n10\n20\nD8192\n0\ninf\n100\n0.5\n0.1\n6\n1\n1\n1\n1\n1\n1\n\x01"},
        {make<ZEV90_100>(), "NU\n10\n20\nD8192\n0\n-100\nnan\n0.5\n0.1\n6\n1\n1\n1\n1\n1\n1\n\x01"},
        {make<ZEV90_100>(), "NU\n10\n20\nD8192\n0\n-100\n100\n1e999\n0.1\n6\n1\n1\n1\n1\n1\n1\n\x01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.substr(0, 48));
        open(c.model);
        ExpectRefused(c.data);
    }
}

TEST_F(NumberJumpRecords, CompiledSizesCountWhatDiffersFromANewObject)
{
    open(make<ZEVQ700_100>());
    // 1, the overhead 2 + 2 and 1, then what the model's defaults change from the fields'
    // own: the frame (2), the background colour (1 + 1) and the font (2).
    const int32_t overhead = 6;
    DGrAnaNumeric value;
    // The analog numeric's defaults also change three reals (5 each; the offset stays 0),
    // the positions and the alignment (2 each).
    EXPECT_EQ(compiledSize(value), overhead + 2 + 2 + 2 + 15 + 2 + 2);
    value.zeroFill.SetValue(true);
    value.SetX(3);
    EXPECT_EQ(compiledSize(value), overhead + 2 + 2 + 2 + 15 + 2 + 2 + 2 + 3);
    DGrJump target;
    // The jump's defaults: positions and alignment (2 each), the frame (2), the colours, font.
    EXPECT_EQ(compiledSize(target), overhead + 2 + 2 + 2 + 2 + 2);
    target.Text().SetText("Go");
    target.BlockNo().SetValue(9);
    EXPECT_EQ(compiledSize(target), overhead + 2 + 2 + 2 + 2 + 2 + 5 + 3);
    DGrAscii text;
    // The ASCII text's defaults: positions (2), frame (2), colour and font.
    EXPECT_EQ(compiledSize(text), overhead + 2 + 2 + 2 + 2);

    open(make<ZEVQ700_400>());
    DGrLibText messageText;
    const int32_t before = compiledSize(messageText);
    messageText.startIndex.SetValue(3);
    EXPECT_EQ(compiledSize(messageText), before + 3);

    // The oldest generation's sizes are constant.
    open(make<ZEV90_100>());
    EXPECT_EQ(compiledSize(*std::make_unique<DGrAnaNumeric>()), 30);
    EXPECT_EQ(compiledSize(*std::make_unique<DGrJump>()), 30);
    EXPECT_EQ(compiledSize(*std::make_unique<DGrAscii>()), 12);
}

} // namespace
} // namespace td
