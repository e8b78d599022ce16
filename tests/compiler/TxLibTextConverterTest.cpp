// The library text converter of each version: the supported fields, the checks in their
// order with and without a text library and the library-index signal, exact records and
// what a reader makes of them, sizes, and received numbers their fields cannot hold.

#include "SetupRulesFixture.h"
#include "compiler/blocks/TOTxLibText.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/text/DTxLibText.h"
#include "project/RecordReadBack.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/SetupAccessors.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace td {
namespace {

class TxLibTextConverter : public test::SetupRules {};

// Follows the model opened last and dereferences the lookup unchecked, so a model with a library
// text converter must be open. Fetch it again after each OpenModelObject.
TOTxLibText& libTextConverter()
{
    return *GetFamilyConverter<TOTxLibText>(DTxLibText::kTypeId);
}

TEST_F(TxLibTextConverter, VersionsOfferTheIndicesAndTheLevelAsTheirModelsAllow)
{
    struct Case {
        const char* model;
        const char* className;
    };
    const Case cases[] = {
        {"ZEVQ300_100", "TOTxLibText"},         {"ZEVQ700_120z", "TOTxLibText"},
        {"ZEVQ200_100", "TOTxLibText_Q200"},    {"ZEVQ700_400", "TOTxLibText_Q700_400"},
        {"ZEVQ900_400", "TOTxLibText_Q700_400"}, {"ZEVQ300_400", "TOTxLibText_Q300_400"},
    };
    for (const Case& c : cases) {
        OpenModelObject(c.model);
        TOTxLibText& converter = libTextConverter();
        EXPECT_EQ(converter.GetClassName(), c.className) << c.model;
        SCOPED_TRACE(c.model);
        Terminal& terminal = *GetCurrentTerminal();
        DTxLibText text;
        const std::string name = c.className;
        // Two conditions decide: a class name with "_400" and a terminal without a touch key
        // group. A "_400" class on a touch terminal must therefore refuse both indices.
        const bool indices = name.find("_400") != std::string::npos && !terminal.GetTOGrTouchKey();
        EXPECT_EQ(converter.IsStartIndexSupported(text.startIndex), indices);
        EXPECT_EQ(converter.IsEndIndexSupported(text.endIndex), indices);
        EXPECT_EQ(converter.IsSecurityLevelSupported(text.securityLevel), name == "TOTxLibText_Q300_400");
        EXPECT_TRUE(converter.IsIOSupported(text.io));
        EXPECT_TRUE(converter.IsNoSupported(text.no));
        EXPECT_TRUE(converter.IsPositionsSupported(text.positions));
        // The most positions: the display's text columns from the second version on.
        const TDisplay& display = *terminal.GetDisplay();
        const int32_t columns = display.IsTextDisplay() ? display.GetTextColumns() : display.GetCharacterColumns();
        // TOTxLibText has a fixed limit, 150 with the multi-language setup and 40 without it. The
        // other classes take the limit from the display.
        const int32_t limit =
            name == "TOTxLibText" ? (terminal.GetTOSetupMultiLanguage() ? 150 : 40) : columns;
        // The limit itself is allowed: with 40, the value 40 passes and 41 gives 1002.
        text.positions.SetValue(uint32_t(limit));
        EXPECT_EQ(converter.CheckPositions(text.positions), 0);
        text.positions.SetValue(uint32_t(limit + 1));
        EXPECT_EQ(converter.CheckPositions(text.positions), 1002);
    }
}

TEST_F(TxLibTextConverter, ChecksRunInOrderAndTheIndexRangeLast)
{
    OpenModelObject("ZEVQ300_400");
    TOTxLibText& converter = libTextConverter();
    // Table 7 has to exist before the cases run. With a text library present, CheckAll refuses a
    // number without a table, and even the valid case would end in 1062.
    DTextLibraryTable seven;
    seven.no.SetValue(7);
    ASSERT_NE(GetTextLibrary()->GetOrCreateTable(seven), nullptr);
    struct Case {
        const char* name;
        std::function<void(DTxLibText&)> change;
        int32_t code;
        // Gives the field that CheckAll must point to. It is a function because every case builds
        // its own object, so the address is known only inside the loop.
        std::function<DDataField*(DTxLibText&)> field;
    };
    const auto none = [](DTxLibText&) -> DDataField* { return nullptr; };
    // Errors of the index range are reported on the start index, even where the end index is the
    // one out of line.
    const auto start = [](DTxLibText& text) -> DDataField* { return &text.startIndex; };
    const Case cases[] = {
        {"valid", [](DTxLibText&) {}, 0, none},
        {"bit signal", [](DTxLibText& text) { text.io.SetText("M1"); }, 1012,
         [](DTxLibText& text) -> DDataField* { return &text.io; }},
        {"undefined library", [](DTxLibText& text) { text.no.SetValue(8); }, 1062,
         [](DTxLibText& text) -> DDataField* { return &text.no; }},
        {"library before positions",
         [](DTxLibText& text) {
             // Number and positions are both wrong here. Getting 1062 on the number, and not 1002,
             // proves that the library is checked first.
             text.no.SetValue(8);
             text.positions.SetValue(999);
         },
         1062, [](DTxLibText& text) -> DDataField* { return &text.no; }},
        {"too many positions", [](DTxLibText& text) { text.positions.SetValue(999); }, 1002,
         [](DTxLibText& text) -> DDataField* { return &text.positions; }},
        {"64 texts",
         [](DTxLibText& text) {
             // Both ends count: 73 - 10 + 1 = 64 texts, the largest range accepted.
             text.startIndex.SetValue(10);
             text.endIndex.SetValue(73);
         },
         0, none},
        {"65 texts",
         [](DTxLibText& text) {
             // 74 - 10 + 1 = 65 texts, one more than allowed.
             text.startIndex.SetValue(10);
             text.endIndex.SetValue(74);
         },
         1002, start},
        {"end below start",
         [](DTxLibText& text) {
             // A reversed range has its own code, 1006, and is not treated as a range of 9 - 10 +
             // 1 = 0 texts.
             text.startIndex.SetValue(10);
             text.endIndex.SetValue(9);
         },
         1006, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object that passes all checks is built for every case, so a failure comes from
        // what change() does and from nothing left over.
        DTxLibText text;
        text.io.SetText("D1");
        text.no.SetValue(7);
        text.positions.SetValue(5);
        c.change(text);
        // No case expects the end index. CheckAll must therefore move the pointer on an error and
        // clear it on success for the comparison to hold.
        DDataField* failing = &text.endIndex;
        EXPECT_EQ(converter.CheckAll(text, &failing), c.code);
        EXPECT_EQ(failing, c.field(text));
    }
}

TEST_F(TxLibTextConverter, TheSignalFieldRefusesABitSignalAsItIsTyped)
{
    OpenModelObject("ZEVQ300_400");
    DTxLibText text;
    // The candidate value lives in its own object: the field is asked about an input it does not
    // hold yet.
    DIOValue typed;
    // The field asked only whether the driver knew the address: a bit signal was taken
    // and refused later by the object's check at OK.
    typed.SetText("M1");
    EXPECT_FALSE(text.io.IsValidIO(typed));
    // The reason is fetched by a separate call and not returned by the field, so it is read right
    // after the refusal. It is the same 1012 that CheckAll gives for a bit signal.
    EXPECT_EQ(GetLastValidationCode(), 1012);
    EXPECT_FALSE(text.io.IsValidText("M1"));
    typed.SetText("D1");
    EXPECT_TRUE(text.io.IsValidIO(typed));
    EXPECT_TRUE(text.io.IsValidText("D1"));
}

TEST_F(TxLibTextConverter, LibraryNumbersNeedATableOnlyWhereThereIsATextLibrary)
{
    {
        // The inner block ends this project's life before OpenModelObject below opens another one.
        test::ProjectWithTerminal project(std::make_unique<ZEVQ300_400>());
        ASSERT_EQ(GetTextLibrary(), nullptr);
        DTxLibText text;
        text.no.SetValue(7);
        // Number 7 passes though no table 7 exists: without a text library there is nothing to
        // check it against.
        EXPECT_EQ(libTextConverter().CheckNo(text.no), 0);
    }
    OpenModelObject("ZEVQ300_400");
    ASSERT_NE(GetTextLibrary(), nullptr);
    DTxLibText text;
    text.no.SetValue(7);
    EXPECT_EQ(libTextConverter().CheckNo(text.no), 1062);
    DTextLibraryTable seven;
    seven.no.SetValue(7);
    // The same field passes once the table exists, so the check looks into the library at the time
    // of the call.
    ASSERT_NE(GetTextLibrary()->GetOrCreateTable(seven), nullptr);
    EXPECT_EQ(libTextConverter().CheckNo(text.no), 0);
}

TEST_F(TxLibTextConverter, NoPositionsAreRefusedOnlyWhileTheLibraryIndexSignalIsSet)
{
    OpenModelObject("ZEVQ300_400");
    DSetupSystemSignals* signals = GetSetupSystemSignals();
    ASSERT_NE(signals, nullptr);
    // The 1073 below depends on this signal, so the test stops here if the terminal does not offer
    // it.
    ASSERT_TRUE(signals->ioLibraryIndex.IsSupported());
    DTxLibText text;
    text.positions.SetValue(0);
    EXPECT_EQ(libTextConverter().CheckPositions(text.positions), 0);
    // The field itself is not touched between the two checks. CheckPositions changes its answer
    // because of the system signal, so a change in the setup can turn an accepted object into a
    // refused one.
    signals->ioLibraryIndex.SetText("D9");
    EXPECT_EQ(libTextConverter().CheckPositions(text.positions), 1073);
    text.positions.SetValue(1);
    EXPECT_EQ(libTextConverter().CheckPositions(text.positions), 0);
}

TEST_F(TxLibTextConverter, RecordsCarryTheOptionalFieldsTheVersionOffersAndReadBack)
{
    test::RecordReadBack link;
    struct Case {
        const char* model;
        std::string record;
    };
    // Signal D5 (type code 0), library 7, 12 positions, level 3, indices 10 to 20.
    const Case cases[] = {
        {"ZEVQ300_100", "2\n3\nD5\n0\n7\n12\n"},
        {"ZEVQ200_100", "2\n3\nD5\n0\n7\n12\n"},
        {"ZEVQ700_400", "2\n3\nD5\n0\n7\n12\n10\n20\n"},
        {"ZEVQ300_400", "2\n3\nD5\n0\n7\n12\n3\n10\n20\n"},
    };
    for (const Case& c : cases) {
        OpenModelObject(c.model);
        TOTxLibText& converter = libTextConverter();
        SCOPED_TRACE(converter.GetClassName());
        EXPECT_STREQ(converter.GetTypeCode(), "XT");
        DTxLibText text(2, 3);
        // The signal takes two fields of the record, the address and its type code, which puts the
        // library number fifth: 2, 3, D5, 0, 7.
        text.io.SetText("D5");
        text.no.SetValue(7);
        text.positions.SetValue(12);
        // Optional fields are filled only where the version offers them, because the other records
        // have no room for them and the values could not be read back. Where both kinds are
        // present the level precedes the indices: 3, 10, 20.
        if (converter.IsSecurityLevelSupported(text.securityLevel))
            text.securityLevel.SetValue(3);
        // Asking for the start index is enough for both, as the versions test expects the same
        // answer for the two indices.
        if (converter.IsStartIndexSupported(text.startIndex)) {
            text.startIndex.SetValue(10);
            text.endIndex.SetValue(20);
        }
        std::unique_ptr<TransferMessage> message = test::RecordReadBack::Message();
        ASSERT_TRUE(converter.PutAt(*message, text, 2, 3));
        EXPECT_EQ(test::RecordReadBack::Written(*message), c.record);

        DTxLibText back;
        int32_t row = -1;
        int32_t column = -1;
        ASSERT_TRUE(converter.GetAt(*link.Received(c.record), back, row, column));
        EXPECT_EQ(row, 2);
        EXPECT_EQ(column, 3);
        // The place came back through row and column; giving it to the object keeps it from
        // deciding the comparison with the original at 2, 3.
        back.SetPosition(2, 3);
        EXPECT_TRUE(back.IsEqualTo(text));
    }
}

TEST_F(TxLibTextConverter, ReaderNeedsThePlaceAndKeepsDefaultsOfMissingFields)
{
    test::RecordReadBack link;
    OpenModelObject("ZEVQ300_400");
    TOTxLibText& converter = libTextConverter();
    struct Case {
        std::string record;
        int32_t result;
    };
    // Row and column are the least a record must have. "4\n6\n" is accepted with nothing behind
    // it, four empty fields read the same way, and "4\n" fails for want of a column.
    const Case cases[] = {{"4\n6\n", 1}, {"4\n6\n\n\n\n\n", 1}, {"4\n", 0}};
    for (const Case& c : cases) {
        DTxLibText back;
        // None of these three values is a default, so the zeros and the empty signal below show
        // that GetAt resets the object and does not keep old content.
        back.no.SetValue(5);
        back.positions.SetValue(9);
        back.io.SetText("D2");
        int32_t row = -1;
        int32_t column = -1;
        std::unique_ptr<TransferMessage> message = link.Received(c.record);
        EXPECT_EQ(converter.GetAt(*message, back, row, column), c.result) << c.record;
        // A record that is too short gives result 0, but not status 41.
        EXPECT_NE(message->status, 41);
        // Place and fields are not checked after a refusal, so nothing may rely on them then.
        if (!c.result)
            continue;
        EXPECT_EQ(row, 4);
        EXPECT_EQ(column, 6);
        EXPECT_EQ(back.no.GetValue(), 0u);
        EXPECT_EQ(back.positions.GetValue(), 0u);
        EXPECT_TRUE(back.io.IsEmpty());
    }
}

TEST_F(TxLibTextConverter, SizesCountWhatDiffersFromANewObject)
{
    OpenModelObject("ZEVQ300_400");
    Terminal& terminal = *GetCurrentTerminal();
    TOTxLibText& converter = libTextConverter();
    const int32_t base = 2 + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
    DTxLibText text;
    EXPECT_EQ(converter.GetCompiledSize(text), base);
    text.io.SetText("D5");
    text.no.SetValue(7);
    text.positions.SetValue(12);
    text.startIndex.SetValue(1);
    text.endIndex.SetValue(2);
    // The level is set in any case, but adds its 2 only on a terminal that has a security level
    // field.
    const int32_t level = terminal.GetSecurityLevelField() ? 2 : 0;
    text.securityLevel.SetValue(1);
    // Next to the reference size the changed fields add 1 + 3 + 2 + 3 + 3 = 12, or 14 with the
    // level. The test proves the sum, not the share of a single field.
    EXPECT_EQ(converter.GetCompiledSize(text), base + terminal.GetIOReferenceSize() + 1 + 3 + 2 + 3 + 3 + level);
    // Leaving the default position adds 6, the same as for the date/time object.
    text.SetPosition(1, 1);
    EXPECT_EQ(converter.GetCompiledSize(text), base + terminal.GetIOReferenceSize() + 1 + 3 + 2 + 3 + 3 + level + 6);
}

// Without the refusal a place, number, length, level or index beyond its field was stored cut
// to it.
TEST_F(TxLibTextConverter, NumbersBeyondTheirFieldsAreRefused)
{
    test::RecordReadBack link;
    OpenModelObject("ZEVQ300_400");
    // 70000 stands in turn as row, library number, positions, level, start index and end index.
    // The fields behind it may be absent, since a record needs no more than its place, so the
    // refusal comes from the number alone. Cut to 16 bits it would be stored as 4464.
    for (const std::string& record :
         {std::string("70000\n3\n"), std::string("2\n3\nD5\n0\n70000\n"), std::string("2\n3\nD5\n0\n7\n70000\n"),
          std::string("2\n3\nD5\n0\n7\n12\n70000\n"), std::string("2\n3\nD5\n0\n7\n12\n3\n70000\n"),
          std::string("2\n3\nD5\n0\n7\n12\n3\n10\n70000\n")}) {
        std::unique_ptr<TransferMessage> message = link.Received(record);
        DTxLibText back;
        int32_t row = 0;
        int32_t column = 0;
        EXPECT_EQ(libTextConverter().GetAt(*message, back, row, column), 0) << record;
        // The status stays 0 on a refusal, so the return value is the only sign of it.
        EXPECT_EQ(message->status, 0) << record;
    }
}

} // namespace
} // namespace td
