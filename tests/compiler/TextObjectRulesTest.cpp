// The rules every text-object converter shares: the real and text checks, the fields of the
// records on plain buffers, the reader's refusal of a place its fields cannot hold and the
// size of an object on the terminals that store attributes.

#include "compiler/blocks/TOTxObject.h"
#include "core/fields/DFGain.h"
#include "core/fields/DIOValue.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFPosition.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/text/DTxStaticString.h"
#include "project/ProjectFixture.h"
#include "project/RecordReadBack.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td {
namespace {

class TextObjectRules : public test::ProjectTest {};

TEST_F(TextObjectRules, RealsPassFromTheSmallestToTheLargestMagnitudeAndZero)
{
    const std::pair<double, int32_t> cases[] = {
        {0.0, 0},       {1.0, 0},      {-1e-37, 0},    {3.4e38, 0},   {-3.4e38, 0},
        {1e-38, 1041},  {-1e-38, 1041}, {3.5e38, 1042}, {-1e39, 1042},
    };
    for (const auto& [value, code] : cases)
        EXPECT_EQ(TOTxObject::CheckReal(value), code) << value;
}

TEST_F(TextObjectRules, TextsAreRefusedWhenTooLongBeforeAControlCharacterCounts)
{
    struct Case {
        std::string text;
        int32_t max;
        int32_t code;
    };
    const Case cases[] = {
        {"", 7, 0},
        {"1234567", 7, 0},
        {"12345678", 7, 1015},
        {"a\tb", 7, 1043},
        {std::string(8, '\t'), 7, 1015},
        {"x", 0, 1015},
    };
    for (const Case& c : cases) {
        DFMultiLangText text;
        text.SetTextString(c.text, false);
        EXPECT_EQ(TOTxObject::CheckTextOf(text, c.max), c.code) << c.text.size();
    }
}

TEST_F(TextObjectRules, FieldWriterStopsAtTheFirstFieldThatDoesNotFit)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    DFMultiLangText text;
    text.SetTextString("On", false);
    std::unique_ptr<TransferMessage> message = test::RecordReadBack::Message();
    TxFieldWriter writer(*message, *project.GetTerminal());
    writer.Position(3, 12).Short(7).Word(65535).Real(1.5).YesNo(true).YesNo(false).Flag(true).Flag(false).Text(text);
    EXPECT_TRUE(writer.Ok());
    EXPECT_EQ(test::RecordReadBack::Written(*message), "3\n12\n7\n65535\n1.5\nY\nN\n1\n0\nOn\n");

    // Room for the row alone: the column and all that follows are left out.
    std::unique_ptr<TransferMessage> small = test::RecordReadBack::Message(2);
    TxFieldWriter cut(*small, *project.GetTerminal());
    cut.Position(3, 12).Short(1);
    EXPECT_FALSE(cut.Ok());
    EXPECT_EQ(test::RecordReadBack::Written(*small).substr(test::RecordReadBack::Written(*small).size() - 2), "3\n");
}

TEST_F(TextObjectRules, FieldReaderKeepsFieldsOfEmptyFieldsAndRefusesNumbersBeyondTheField)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    test::RecordReadBack link;
    {
        std::unique_ptr<TransferMessage> message = link.Received("4\n\n2.5\n\nY\n0\n\n");
        TxFieldReader reader(*message, *project.GetTerminal());
        int32_t row = -1;
        int32_t column = -1;
        DFGain real;
        real.SetValue(9.0);
        DFGain keptReal;
        keptReal.SetValue(8.0);
        DFMan yes;
        DFMan flag;
        flag.SetValue(true);
        DFMultiLangText text;
        text.SetTextString("kept", false);
        reader.Position(row, column);
        reader.Real(real);
        reader.Real(keptReal);
        reader.YesNo(yes);
        reader.Flag(flag);
        reader.Text(text);
        EXPECT_EQ(reader.Result(), 1);
        EXPECT_EQ(row, 4);
        EXPECT_EQ(column, 0);
        EXPECT_EQ(real.GetValue(), 2.5);
        EXPECT_EQ(keptReal.GetValue(), 8.0);
        EXPECT_TRUE(yes.GetValue());
        EXPECT_FALSE(flag.GetValue());
        EXPECT_EQ(text.GetCurrentText(), "kept");
    }
    // Without the refusal a row or a number beyond its field was stored cut to the field,
    // and a flag or data type sent as a number beyond 32 bits read as the 32-bit end.
    const uint32_t rowMax = DTxObject::TxRowField().GetMax();
    for (const std::string& record : {std::to_string(rowMax + 1) + "\n0\n", std::string("0\n0\n70000\n"),
                                      std::string("0\n0\n\n4294967299\n"), std::string("0\n0\n\n\n4294967298\n")}) {
        std::unique_ptr<TransferMessage> message = link.Received(record);
        TxFieldReader reader(*message, *project.GetTerminal());
        int32_t row = 0;
        int32_t column = 0;
        DFPosition number;
        DFMan flag;
        DIOValue io;
        reader.Position(row, column);
        reader.Number(number);
        reader.Flag(flag);
        reader.IOType(io);
        EXPECT_EQ(reader.Result(), 0) << record;
        EXPECT_FALSE(flag.GetValue()) << record;
        EXPECT_EQ(message->status, 0);
    }
}

TEST_F(TextObjectRules, AttributeSizeCountsThePlaceTheDifferingFieldsAndTheOverhead)
{
    // The object overhead of this model is 2 and 2.
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_110>());
    Terminal& terminal = *project.GetTerminal();
    const int32_t base = 2 + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
    EXPECT_EQ(TxObjectSize(terminal, 0, 0).Total(), base);
    EXPECT_EQ(TxObjectSize(terminal, 3, 0).Total(), base + 3);
    EXPECT_EQ(TxObjectSize(terminal, 3, 5).Total(), base + 6);
    TxObjectSize size(terminal, 0, 0);
    size.Add(false, 5);
    size.Add(true, 2);
    EXPECT_EQ(size.Total(), base + 2);
}

} // namespace
} // namespace td
