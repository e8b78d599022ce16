// The jump and date/time converters of each version: checks, defaults, exact records and
// what a reader makes of them, sizes, and received numbers their fields cannot hold.

#include "SetupRulesFixture.h"
#include "compiler/blocks/TOTxDateTime.h"
#include "compiler/blocks/TOTxJump.h"
#include "objects/text/DTxDateTime.h"
#include "objects/text/DTxJump.h"
#include "project/RecordReadBack.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td {
namespace {

class TxJumpDateTimeConverter : public test::SetupRules {};

// Looks the converter up on every call, so the result follows the model opened last. The pointer
// is dereferenced unchecked: a model that has a jump converter must be open before the call.
TOTxJump& jumpConverter()
{
    return *GetFamilyConverter<TOTxJump>(DTxJump::kTypeId);
}

TOTxDateTime& dateTimeConverter()
{
    return *GetFamilyConverter<TOTxDateTime>(DTxDateTime::kTypeId);
}

// The object overhead and the 1 of an unchanged object of the later terminals.
int32_t unchangedSize()
{
    // Depends on the current terminal, so a model must be open, and the value has to be taken
    // again after another one is opened.
    Terminal& terminal = *GetCurrentTerminal();
    return 2 + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
}

TEST_F(TxJumpDateTimeConverter, JumpRecordsOfEachVersionAreByteExactAndReadBack)
{
    test::RecordReadBack link;
    struct Case {
        const char* model;
        const char* className;
        const char* code;
        std::string record;
        int32_t size;  // -1: the attribute size of the later terminals, 6 and the overhead
    };
    const Case cases[] = {
        {"ZEV50_230", "TOTxJump", "3", "17\n", 9},
        {"ZEV50_300", "TOTxJump_50_3", "3", "17\n", 9},
        {"ZEV90_100", "TOTxJump_90", "TJ", "2\n3\n17\n", 9},
        {"ZEVQ700_100", "TOTxJump_Q700", "TJ", "2\n3\n17\n", -1},
    };
    for (const Case& c : cases) {
        // Has to come before the lookup, which picks the converter class by the open model.
        OpenModelObject(c.model);
        TOTxJump& converter = jumpConverter();
        EXPECT_EQ(converter.GetClassName(), c.className);
        SCOPED_TRACE(c.className);
        EXPECT_STREQ(converter.GetTypeCode(), c.code);
        EXPECT_EQ(converter.GetBlockNoDigits(), 3);
        DTxJump jump(2, 3);
        EXPECT_EQ(jump.blockNo.GetValue(), 0u);
        jump.blockNo.SetValue(17);
        // Starts on a real field, so the nullptr expected below proves that CheckAll cleared the
        // pointer and did not just leave it alone.
        DDataField* failing = &jump.blockNo;
        EXPECT_EQ(converter.CheckAll(jump, &failing), 0);
        EXPECT_EQ(failing, nullptr);
        std::unique_ptr<TransferMessage> message = test::RecordReadBack::Message();
        ASSERT_TRUE(converter.PutAt(*message, jump, 2, 3));
        EXPECT_EQ(test::RecordReadBack::Written(*message), c.record);
        // The size of the later terminals holds whatever the jump holds.
        const int32_t size = c.size < 0 ? unchangedSize() - 2 + 6 : c.size;
        // For the -1 row, with parts D and E adding up to n, the expected size is (2 + n) - 2 + 6
        // = n + 6.
        EXPECT_EQ(converter.GetCompiledSize(jump), size);
        // Another place and a block number still at 0 must give the same size, so neither of them
        // is counted.
        DTxJump moved(9, 9);
        EXPECT_EQ(converter.GetCompiledSize(moved), size);

        DTxJump back;
        // -1 occurs in no expected result. The zeros expected of the versions without a place
        // therefore show that GetAt writes row and column itself.
        int32_t row = -1;
        int32_t column = -1;
        ASSERT_TRUE(converter.GetAt(*link.Received(c.record), back, row, column));
        EXPECT_EQ(back.blockNo.GetValue(), 17u);
        // Tells the two record forms apart by length: "17\n" has 3 characters and no place,
        // "2\n3\n17\n" has 7 and starts with row and column.
        const bool placed = c.record.size() > 3;
        EXPECT_EQ(row, placed ? 2 : 0);
        EXPECT_EQ(column, placed ? 3 : 0);
    }
}

TEST_F(TxJumpDateTimeConverter, LaterJumpReaderNeedsAllThreeFieldsAndKeepsDefaultsOfEmptyOnes)
{
    test::RecordReadBack link;
    OpenModelObject("ZEVQ700_100");
    struct Case {
        std::string record;
        int32_t result;
        uint32_t blockNo;
    };
    // An empty field still counts as present. "2\n3\n\n" has three fields and is read with block
    // number 0, while "2\n3\n" has two and is refused.
    const Case cases[] = {
        {"2\n3\n\n", 1, 0},
        {"\n\n5\n", 1, 5},
        {"2\n3\n", 0, 0},
        {"2\n", 0, 0},
    };
    for (const Case& c : cases) {
        DTxJump back;
        // 44 is in no expected result, so the 0 of the first case shows that the reader puts the
        // default in place of the old value.
        back.blockNo.SetValue(44);
        int32_t row = -1;
        int32_t column = -1;
        std::unique_ptr<TransferMessage> message = link.Received(c.record);
        EXPECT_EQ(jumpConverter().GetAt(*message, back, row, column), c.result) << c.record;
        // After a refused record the content of the object is left unchecked; callers have no
        // promise about it.
        if (c.result) {
            EXPECT_EQ(back.blockNo.GetValue(), c.blockNo) << c.record;
        }
        // Holds for the refused records too: running out of fields gives result 0 without setting
        // status 41.
        EXPECT_NE(message->status, 41);
    }
    // A model that does not count object sizes.
    OpenModelObject("TAVIRO5_100");
    // The lookup may give null for this model, so it is done here directly and not through
    // jumpConverter(), which would dereference it.
    if (TOTxJump* converter = GetFamilyConverter<TOTxJump>(DTxJump::kTypeId)) {
        DTxJump jump;
        EXPECT_EQ(converter->GetCompiledSize(jump), 0);
    }
}

TEST_F(TxJumpDateTimeConverter, DateTimeNeedsOneShownPartAndReportsNoField)
{
    for (const char* model : {"ZEV50_230", "ZEV90_100", "ZEVQ700_100", "ZEVQ300_100"}) {
        OpenModelObject(model);
        TOTxDateTime& converter = dateTimeConverter();
        SCOPED_TRACE(converter.GetClassName());
        DTxDateTime dateTime;
        // A new object shows the time only.
        EXPECT_FALSE(dateTime.weekday.GetValue());
        EXPECT_TRUE(dateTime.time.GetValue());
        EXPECT_FALSE(dateTime.date.GetValue());
        EXPECT_FALSE(dateTime.man.GetValue());
        EXPECT_EQ(dateTime.securityLevel.GetValue(), 0u);
        DDataField* failing = &dateTime.man;
        EXPECT_EQ(converter.CheckAll(dateTime, &failing), 0);
        EXPECT_EQ(failing, nullptr);
        // Time is the one part a new object shows, so clearing it leaves none. CheckAll then gives
        // 1017 and names no field, because no single part is to blame.
        dateTime.time.SetValue(false);
        // Set again because the call above cleared it; otherwise the nullptr after 1017 would
        // prove nothing.
        failing = &dateTime.man;
        EXPECT_EQ(converter.CheckAll(dateTime, &failing), 1017);
        EXPECT_EQ(failing, nullptr);
        // Either part alone satisfies the check. It is cleared at the end of the round so that the
        // date is tried without the weekday. The casts give both list elements one type, which a
        // loop over a braced list needs.
        for (DBoolean* part : {static_cast<DBoolean*>(&dateTime.weekday), static_cast<DBoolean*>(&dateTime.date)}) {
            part->SetValue(true);
            EXPECT_EQ(converter.CheckAll(dateTime, &failing), 0);
            part->SetValue(false);
        }
        // The comparison supplies the expected bool: among these four models the level must be
        // offered by the Q300 class and refused by the others.
        EXPECT_EQ(converter.IsSecurityLevelSupported(dateTime.securityLevel),
                  converter.GetClassName() == "TOTxDateTime_Q300");
    }
}

TEST_F(TxJumpDateTimeConverter, DateTimeRecordsSendWeekdayDateTimeInThatOrderAndReadBack)
{
    test::RecordReadBack link;
    struct Case {
        const char* model;
        const char* className;
        const char* code;
        std::string record;
    };
    // Weekday set, time cleared, date set, "Man" set, level 3.
    const Case cases[] = {
        {"ZEV50_230", "TOTxDateTime", "5", "Y\nY\nN\nY\n"},
        {"ZEV90_100", "TOTxDateTime_90", "TT", "2\n3\nY\nY\nN\nY\n"},
        {"ZEVQ700_100", "TOTxDateTime_Q700", "TT", "2\n3\n1\n1\n0\n1\n"},
        {"ZEVQ300_100", "TOTxDateTime_Q300", "TT", "2\n3\n1\n1\n0\n1\n3\n"},
    };
    for (const Case& c : cases) {
        OpenModelObject(c.model);
        TOTxDateTime& converter = dateTimeConverter();
        EXPECT_EQ(converter.GetClassName(), c.className);
        SCOPED_TRACE(c.className);
        EXPECT_STREQ(converter.GetTypeCode(), c.code);
        DTxDateTime dateTime(2, 3);
        dateTime.weekday.SetValue(true);
        // Time is the one flag cleared, so its place in the record can be seen: N or 0 stands
        // third, behind weekday and date and before "Man".
        dateTime.time.SetValue(false);
        dateTime.date.SetValue(true);
        dateTime.man.SetValue(true);
        // Where the level is not offered the record has no field for it, so a 3 could not come
        // back from the reader. It stays at the default 0 there.
        dateTime.securityLevel.SetValue(converter.IsSecurityLevelSupported(dateTime.securityLevel) ? 3 : 0);
        std::unique_ptr<TransferMessage> message = test::RecordReadBack::Message();
        ASSERT_TRUE(converter.PutAt(*message, dateTime, 2, 3));
        EXPECT_EQ(test::RecordReadBack::Written(*message), c.record);

        DTxDateTime back;
        int32_t row = -1;
        int32_t column = -1;
        ASSERT_TRUE(converter.GetAt(*link.Received(c.record), back, row, column));
        // GetAt returns the place through row and column. The object gets the same position as the
        // original here, so that the place cannot decide the comparison below.
        back.SetPosition(2, 3);
        // Code "5" marks the one version in the table whose record has no place; the reader gives
        // 0, 0 for it.
        if (std::string(c.code) == "5") {
            EXPECT_EQ(row, 0);
            EXPECT_EQ(column, 0);
        } else {
            EXPECT_EQ(row, 2);
            EXPECT_EQ(column, 3);
        }
        EXPECT_TRUE(back.IsEqualTo(dateTime));
    }
}

TEST_F(TxJumpDateTimeConverter, TouchModelsOfferNoManFieldButTheRecordCarriesItsValue)
{
    // Counts the models that took the touch branch. Without the check at the end the test would
    // also pass if no model had a touch key group.
    int32_t touchModels = 0;
    for (const char* model : {"ZEVQ300_100", "ZEVQ900_100", "ZEVQ900_400", "TAVIRO70_420", "TAVIRO91_420"}) {
        OpenModelObject(model);
        auto* converter = GetFamilyConverter<TOTxDateTime>(DTxDateTime::kTypeId);
        if (!converter)
            continue;
        SCOPED_TRACE(model);
        const bool touch = GetCurrentTerminal()->GetTOGrTouchKey() != nullptr;
        touchModels += touch ? 1 : 0;
        DTxDateTime dateTime(0, 0);
        EXPECT_EQ(converter->IsManSupported(dateTime.man), !touch);
        // Set even where the field is not offered, since the record must carry the value all the
        // same.
        dateTime.man.SetValue(true);
        std::unique_ptr<TransferMessage> message = test::RecordReadBack::Message();
        ASSERT_TRUE(converter->PutAt(*message, dateTime, 0, 0));
        // Compares the first six fields, 6 * 2 = 12 characters: place 0 and 0, weekday 0, date 0,
        // time 1 by default, "Man" 1. What follows depends on the version, such as the level of
        // the Q300.
        EXPECT_EQ(test::RecordReadBack::Written(*message).substr(0, 12), "0\n0\n0\n0\n1\n1\n");
    }
    EXPECT_GT(touchModels, 0);
}

TEST_F(TxJumpDateTimeConverter, DateTimeSizesCountTheFlagsThatDifferFromANewObject)
{
    OpenModelObject("ZEVQ300_100");
    TOTxDateTime& converter = dateTimeConverter();
    DTxDateTime dateTime;
    const int32_t base = unchangedSize();
    EXPECT_EQ(converter.GetCompiledSize(dateTime), base);
    // The changes add up without being undone: date on gives base + 2, time off base + 4, a level
    // base + 6, and the move to 3, 5 adds 6 more for base + 12.
    dateTime.date.SetValue(true);
    EXPECT_EQ(converter.GetCompiledSize(dateTime), base + 2);
    dateTime.time.SetValue(false);
    EXPECT_EQ(converter.GetCompiledSize(dateTime), base + 4);
    dateTime.securityLevel.SetValue(2);
    EXPECT_EQ(converter.GetCompiledSize(dateTime), base + 6);
    dateTime.SetPosition(3, 5);
    EXPECT_EQ(converter.GetCompiledSize(dateTime), base + 12);
    // On these two models a new object has the fixed size 11, compared without the terminal's
    // overhead.
    for (const auto& [model, size] : {std::pair<const char*, int32_t>{"ZEV50_230", 11}, {"ZEV90_100", 11}}) {
        OpenModelObject(model);
        DTxDateTime old;
        EXPECT_EQ(dateTimeConverter().GetCompiledSize(old), size) << model;
    }
}

TEST_F(TxJumpDateTimeConverter, LaterDateTimeRecordEndingAfterThePlaceReadsAsDefaults)
{
    test::RecordReadBack link;
    OpenModelObject("ZEVQ300_100");
    DTxDateTime back;
    // Weekday and time are set against their defaults, so equality with a new object shows that
    // GetAt resets fields the record does not reach.
    back.weekday.SetValue(true);
    back.time.SetValue(false);
    int32_t row = -1;
    int32_t column = -1;
    ASSERT_TRUE(dateTimeConverter().GetAt(*link.Received("4\n6\n"), back, row, column));
    EXPECT_EQ(row, 4);
    EXPECT_EQ(column, 6);
    DTxDateTime fresh;
    // Takes the place out of the comparison; the record's 4, 6 has already been checked through
    // row and column.
    back.SetPosition(0, 0);
    EXPECT_TRUE(back.IsEqualTo(fresh));
    // Empty fields keep the defaults too.
    ASSERT_TRUE(dateTimeConverter().GetAt(*link.Received("4\n6\n\n1\n\n\n\n"), back, row, column));
    // Behind the place come an empty weekday, date 1, and empty time, "Man" and level. The date is
    // taken and the time stays on, its default.
    EXPECT_FALSE(back.weekday.GetValue());
    EXPECT_TRUE(back.date.GetValue());
    EXPECT_TRUE(back.time.GetValue());
}

// Without the refusal a block number, place or level beyond its field was stored cut to it.
TEST_F(TxJumpDateTimeConverter, NumbersBeyondTheirFieldsAreRefused)
{
    test::RecordReadBack link;
    struct Case {
        const char* model;
        // True reads the record with the jump converter, false with the date/time converter.
        bool jump;
        std::string record;
    };
    // 65536 is the first number that 16 bits cannot hold, so two rows test the exact border. Cut
    // to 16 bits, 65536 would turn into 0 and 70000 into 4464, both of which look like ordinary
    // values.
    const Case cases[] = {
        {"ZEV50_230", true, "70000\n"},
        {"ZEV90_100", true, "2\n3\n70000\n"},
        {"ZEV90_100", true, "70000\n3\n1\n"},
        {"ZEVQ700_100", true, "2\n99999\n1\n"},
        {"ZEVQ700_100", true, "2\n3\n65536\n"},
        {"ZEV90_100", false, "70000\n3\nY\nY\nN\nY\n"},
        {"ZEVQ300_100", false, "2\n3\n1\n1\n0\n1\n65536\n"},
    };
    for (const Case& c : cases) {
        OpenModelObject(c.model);
        SCOPED_TRACE(std::string(c.model) + " " + c.record);
        std::unique_ptr<TransferMessage> message = link.Received(c.record);
        int32_t row = 0;
        int32_t column = 0;
        DTxJump jump;
        DTxDateTime dateTime;
        const int32_t result = c.jump ? jumpConverter().GetAt(*message, jump, row, column)
                                      : dateTimeConverter().GetAt(*message, dateTime, row, column);
        EXPECT_EQ(result, 0);
        // The refusal shows in the return value alone. The message status stays 0, so a caller
        // that looked only at the status would miss it.
        EXPECT_EQ(message->status, 0);
    }
}

} // namespace
} // namespace td
