// The alarm and alarm group records byte for byte in every format, the sizes they take in
// the terminal, records read back into fresh objects, and received records the readers
// refuse: a number its field cannot hold, a truncated record, an unknown object code.

#include "AlarmFixture.h"

#include "core/fields/DIOValue.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/text/DTxStaticString.h"
#include "project/RecordReadBack.h"
#include "terminal/Terminal.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

using AlarmRecords = AlarmTest;

constexpr char kSep = '\n';

// Fields joined as the message writes them, each ending with the field separator.
std::string Fields(const std::vector<std::string>& fields)
{
    std::string data;
    for (const std::string& field : fields)
        data += field + kSep;
    return data;
}

// An alarm of the current model whose line is the static string text at column 0.
std::unique_ptr<DAlarm> AlarmWithText(const std::string& text)
{
    auto alarm = std::make_unique<DAlarm>();
    auto string = std::make_unique<DTxStaticString>(text, 0, 0);
    EXPECT_TRUE(alarm->AddTail(string.get()));
    string.release();
    alarm->text.SetText(text);
    return alarm;
}

std::string WrittenRecord(TOAlarm& converter, DAlarm& alarm)
{
    auto message = RecordReadBack::Message();
    EXPECT_EQ(converter.Write(*message, alarm), 1);
    return RecordReadBack::Written(*message);
}

TEST_F(AlarmRecords, EachFormatWritesItsFieldsInOrder)
{
    struct Case {
        const char* model;
        std::function<void(DAlarm&)> fill;
        std::string record;
    };
    const std::string padded = "PUMP" + std::string(34, ' ');
    const std::vector<Case> cases = {
        // Format A: "Y"/"N" and the flat text.
        {"ZEV50_230",
         [](DAlarm& a) {
             a.ioActive.SetText(kBit);
             a.printer.SetValue(true);
             a.acknowledge.SetValue(false);
         },
         Fields({"M8192", "Y", "N", "PUMP", "", "Y", "N"})},
        // Format B on a small terminal: numbers, the reset as 4, the text unpadded.
        {"ZEVQ200_100",
         [](DAlarm& a) {
             a.ioActive.SetText(kBit);
             a.ioAck.SetText("M8193@8");
             a.ackIOReset.SetValue(true);
         },
         Fields({"M8192", "0", "1", "1", "M8193", "4", "PUMP"})},
        // Format B with objects: the text padded to 38, then the empty object group.
        {"ZEVQ700_100", [](DAlarm&) {}, Fields({"", "0", "1", "1", "", "0", padded}) + "\x05\x07"},
        // Format C: the block number; 4294967295 (no block) travels as -1.
        {"ZEVQ700_200", [](DAlarm& a) { a.blockNo.SetValue(4294967295u); },
         Fields({"", "0", "1", "1", "", "0", padded, "-1"}) + "\x05\x07"},
        // Format D: the remote acknowledge signal after the text.
        {"TAVIRO20_100",
         [](DAlarm& a) {
             a.ioRemoteAck.SetText("M8194@8");
             a.history.SetValue(false);
         },
         Fields({"", "0", "1", "0", "", "0", "PUMP", "M8194@8"})},
        // Format E with mail, repeat and the condition.
        {"TAVIRO60_400",
         [](DAlarm& a) {
             a.ioActive.SetText(kWord);
             a.blockNo.SetValue(12);
             a.mailTo.SetText("1,3");
             a.repeat.SetValue(true);
             a.conditionValue.SetText("250");
             a.condition.SetValue(4);
         },
         Fields({"D8192@8", "0", "1", "1", "", "0", padded, "12", "", "1,3", "1", "250", "4"}) + "\x05\x07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        TOAlarm& converter = UseAlarmsOf(c.model);
        auto alarm = AlarmWithText("PUMP");
        c.fill(*alarm);
        auto message = RecordReadBack::Message();
        ASSERT_EQ(converter.Write(*message, *alarm), 1);
        std::string record = RecordReadBack::Written(*message);
        // The object group follows the record in Put only.
        if (converter.EmbedsObjects())
            record += "\x05\x07";
        EXPECT_EQ(record, c.record);
    }
}

TEST_F(AlarmRecords, RecordsReadBackIntoFreshAlarms)
{
    for (const char* model : {"ZEV50_230", "ZEV90_100", "ZEVQ200_100", "ZEVQ700_200", "TAVIRO20_420", "TAVIRO60_400"}) {
        SCOPED_TRACE(model);
        TOAlarm& converter = UseAlarmsOf(model);
        auto alarm = AlarmWithText("PUMP STOP");
        // Signals of controller 1: the oldest terminals name no controller.
        alarm->ioActive.SetText("M7");
        alarm->ioAck.SetText("M8");
        alarm->printer.SetValue(true);
        alarm->ackIOReset.SetValue(true);
        if (converter.IsBlockNoSupported(alarm->blockNo))
            alarm->blockNo.SetValue(7);
        if (converter.IsIORemoteAckSupported(alarm->ioRemoteAck))
            alarm->ioRemoteAck.SetText("M9");
        if (converter.IsAlarmOnFallingSupported(alarm->alarmOnFalling))
            alarm->alarmOnFalling.SetValue(true);
        if (converter.IsMailToSupported(alarm->mailTo))
            alarm->mailTo.SetText("2");
        const std::string record = WrittenRecord(converter, *alarm);
        RecordReadBack line;
        auto received = line.Received(record);
        DAlarm read;
        ASSERT_EQ(converter.Get(*received, read), 1);
        EXPECT_TRUE(read.IsEqualTo(*alarm));
        EXPECT_EQ(received->status, 0);
    }
}

TEST_F(AlarmRecords, FlaggedSignalsOfTheInternalVariablesReadBackWithFlagAndController)
{
    // Without this the falling edge and the acknowledge reset of controller 8's signals,
    // which its driver writes into the address ("M8193R@8"), came back clear.
    TOAlarm& converter = UseAlarmsOf("TAVIRO20_420");
    ASSERT_TRUE(m_project->GetTerminal()->UsesDriverAddressText());
    auto alarm = AlarmWithText("PUMP STOP");
    ASSERT_EQ(converter.IsAlarmOnFallingSupported(alarm->alarmOnFalling), 1);
    alarm->ioActive.SetText("M8193@8");
    alarm->alarmOnFalling.SetValue(true);
    alarm->ioAck.SetText("M8194@8");
    alarm->ackIOReset.SetValue(true);
    const std::string record = WrittenRecord(converter, *alarm);
    EXPECT_EQ(record.substr(0, 9), "M8193R@8\n");
    RecordReadBack line;
    auto received = line.Received(record);
    DAlarm read;
    ASSERT_EQ(converter.Get(*received, read), 1);
    EXPECT_EQ(received->status, 0);
    EXPECT_TRUE(read.alarmOnFalling.GetValue());
    EXPECT_TRUE(read.ackIOReset.GetValue());
    EXPECT_EQ(read.ioActive.GetDriverIndex(true), 8);
    EXPECT_EQ(read.ioAck.GetDriverIndex(true), 8);
    EXPECT_TRUE(read.IsEqualTo(*alarm));
}

TEST_F(AlarmRecords, AnalogConditionsReadBackAndConditionZeroClearsTheValue)
{
    TOAlarm& converter = UseAlarmsOf("TAVIRO90_400");
    RecordReadBack line;
    const std::string head = Fields({"D8192", "0", "1", "1", "", "0", "TANK HIGH", "0", "", "", "0"});
    auto received = line.Received(head + Fields({"-40", "3"}));
    DAlarm read;
    ASSERT_EQ(converter.Get(*received, read), 1);
    EXPECT_EQ(read.conditionValue.Get(), "-40");
    EXPECT_EQ(read.condition.GetValue(), 3);
    received.reset();
    received = line.Received(head + Fields({"40", "0"}));
    DAlarm cleared;
    ASSERT_EQ(converter.Get(*received, cleared), 1);
    EXPECT_EQ(cleared.conditionValue.Get(), "");
}

TEST_F(AlarmRecords, NumbersTheFieldsCannotHoldAreRefused)
{
    TOAlarm& converter = UseAlarmsOf("TAVIRO90_400");
    const std::vector<std::string> good = {"", "0", "1", "1", "", "0", "TANK", "7", "", "", "0", "5", "1"};
    struct Case {
        size_t field;
        const char* value;
    };
    // Without the refusal the reader stored a block number cut to 16 bits, and a flag sent
    // as a number beyond 32 bits (printer, acknowledge reset, repeat) as set. The alarm is
    // left out, counted as skipped, and the upload goes on (before, it ended there).
    for (const Case& c : std::vector<Case>{{7, "70000"}, {7, "-2"}, {12, "70000"}, {1, "4294967299"},
                                           {5, "4294967299"}, {10, "4294967299"}}) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.value);
        std::vector<std::string> fields = good;
        fields[c.field] = c.value;
        RecordReadBack line;
        auto received = line.Received(Fields(fields));
        DAlarm read;
        EXPECT_EQ(converter.Get(*received, read), 0);
        EXPECT_LT(received->status, TransferStatus::FirstFinal);
        EXPECT_EQ(received->GetLeftOutCount(), 1);
    }
}

// The reader takes numbers as far as their text is one and keeps the defaults of the fields
// a record lacks; before, each of these records ended the whole upload.
TEST_F(AlarmRecords, OddAndCutRecordsReadAsNumbersAndDefaults)
{
    TOAlarm& converter = UseAlarmsOf("TAVIRO90_400");
    const std::vector<std::string> good = {"", "0", "1", "1", "", "0", "TANK", "7", "", "", "0", "5", "1"};
    struct Case {
        size_t field;
        const char* value;
        std::function<void(const DAlarm&)> expect;
    };
    const std::vector<Case> cases = {
        {11, "1.5", [](const DAlarm& a) { EXPECT_EQ(a.conditionValue.Get(), "1.5"); }},
        {11, "12abc", [](const DAlarm& a) { EXPECT_EQ(a.conditionValue.Get(), "12"); }},
        {11, "99999999999", [](const DAlarm& a) { EXPECT_EQ(a.conditionValue.Get(), "99999999999"); }},
        {12, "9", [](const DAlarm& a) { EXPECT_EQ(a.condition.GetValue(), 9); }},
        {1, "x", [](const DAlarm& a) { EXPECT_FALSE(a.printer.GetValue()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.value);
        std::vector<std::string> fields = good;
        fields[c.field] = c.value;
        RecordReadBack line;
        auto received = line.Received(Fields(fields));
        DAlarm read;
        ASSERT_EQ(converter.Get(*received, read), 1);
        EXPECT_EQ(received->status, 0);
        EXPECT_EQ(read.text.Get(), "TANK");
        EXPECT_EQ(read.blockNo.GetValue(), 7u);
        c.expect(read);
    }
    // A record cut after three fields keeps what it sent and the defaults of the rest.
    RecordReadBack line;
    auto truncated = line.Received(Fields({"", "0", "1"}));
    DAlarm read;
    ASSERT_EQ(converter.Get(*truncated, read), 1);
    EXPECT_EQ(truncated->status, 0);
    DAlarm fresh;
    converter.SetDefaults(fresh);
    EXPECT_EQ(read.acknowledge.GetValue(), true);
    EXPECT_EQ(read.history.GetValue(), fresh.history.GetValue());
    EXPECT_EQ(read.blockNo.GetValue(), fresh.blockNo.GetValue());
    EXPECT_EQ(read.text.Get(), fresh.text.Get());
}

TEST_F(AlarmRecords, AlarmSizesCountWhatDiffersFromANewAlarm)
{
    struct Case {
        const char* model;
        std::function<void(DAlarm&)> fill;
        // Without the overheads of the later versions; io: the count of IO sizes.
        int32_t size;
        int32_t io;
    };
    // A default alarm of format B and later: 1, and its rendered line (PUMP) plus 2.
    const std::vector<Case> cases = {
        {"ZEVQ700_100", [](DAlarm&) {}, 1 + 6, 0},
        {"ZEVQ700_100", [](DAlarm& a) { a.ioActive.SetText(kBit); a.printer.SetValue(true); }, 1 + 6 + 1, 1},
        {"ZEVQ700_200", [](DAlarm& a) { a.history.SetValue(false); }, 1 + 6 + 1 + 2, 0},
        // Block number, falling edge, remote signal, mail, repeat; the value and condition set.
        {"TAVIRO60_400", [](DAlarm& a) { a.conditionValue.SetText("5"); a.condition.SetValue(1); },
         1 + 6 + 2 + 1 + 8 + 1 + 2 + 1, 1},
        {"TAVIRO90_400", [](DAlarm&) {}, 1 + 6 + 2 + 1 + 8 + 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        TOAlarm& converter = UseAlarmsOf(c.model);
        Terminal& terminal = *m_project->GetTerminal();
        auto alarm = AlarmWithText("PUMP");
        c.fill(*alarm);
        EXPECT_EQ(converter.GetCompiledSize(*alarm), c.size + c.io * terminal.GetIOReferenceSize() +
                                                         terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1);
        DAlarmGroup notAnAlarm;
        EXPECT_EQ(converter.GetCompiledSize(notAnAlarm), 1 + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1);
    }
    // The oldest terminals keep every alarm in a fixed record.
    auto alarm = AlarmWithText("PUMP");
    EXPECT_EQ(UseAlarmsOf("ZEV50_230").GetCompiledSize(*alarm), 33);
    EXPECT_EQ(UseAlarmsOf("ZEV90_100").GetCompiledSize(*alarm), 39);
}

TEST_F(AlarmRecords, GroupRecordsCarryColoursOnlyOnColourDisplays)
{
    TOAlarmGroup& color = UseGroupsOf("TAVIRO41_420");
    DAlarmGroup group;
    group.groupName.SetTextString("PUMPS", false);
    group.ioActive.SetText(kBit);
    group.activeBgColor.SetValue(4);
    auto message = RecordReadBack::Message();
    ASSERT_EQ(color.Write(*message, group), 1);
    EXPECT_EQ(RecordReadBack::Written(*message), Fields({"M8192@8", "", "", "15", "4", "15", "7", "0", "15", "7", "15", "PUMPS"}));

    TOAlarmGroup& mono = UseGroupsOf("ZEVQ300_100");
    DAlarmGroup plain;
    plain.groupName.SetTextString("PUMPS", false);
    plain.ioGrpAck.SetText(kBit);
    message = RecordReadBack::Message();
    ASSERT_EQ(mono.Write(*message, plain), 1);
    EXPECT_EQ(RecordReadBack::Written(*message), Fields({"", "", "M8192", "PUMPS"}));
}

TEST_F(AlarmRecords, GroupsReadBackAndRefuseColoursOfMoreThanSixteenBits)
{
    TOAlarmGroup& converter = UseGroupsOf("TAVIRO41_420");
    DAlarmGroup group;
    group.groupName.SetTextString("MOTORS", false);
    group.ioUnAck.SetText(kBit);
    group.normalFgColor.SetValue(9);
    auto message = RecordReadBack::Message();
    ASSERT_EQ(converter.Write(*message, group), 1);
    RecordReadBack line;
    auto received = line.Received(RecordReadBack::Written(*message));
    DAlarmGroup read;
    ASSERT_EQ(converter.Get(*received, read), 1);
    EXPECT_TRUE(read.IsEqualTo(group));
    EXPECT_EQ(received->status, 16);

    // Without the refusal 65536 was kept and saved as colour 0.
    received.reset();
    received = line.Received(Fields({"", "", "", "65536", "4", "15", "7", "0", "15", "7", "15", "MOTORS"}));
    DAlarmGroup refused;
    EXPECT_EQ(converter.Get(*received, refused), 0);
    EXPECT_LT(received->status, TransferStatus::FirstFinal);
    EXPECT_EQ(received->GetLeftOutCount(), 1);
    // A group cut before its colours keeps their defaults.
    received.reset();
    received = line.Received(Fields({"", "", ""}));
    DAlarmGroup cut;
    EXPECT_EQ(converter.Get(*received, cut), 1);
    DAlarmGroup fresh;
    converter.SetDefaults(fresh);
    EXPECT_EQ(cut.normalFgColor.GetValue(), fresh.normalFgColor.GetValue());
}

TEST_F(AlarmRecords, GroupSizesCountWhatDiffersFromANewGroup)
{
    TOAlarmGroup& converter = UseGroupsOf("TAVIRO41_420");
    Terminal& terminal = *m_project->GetTerminal();
    const int32_t base = terminal.GetRecordSizePartC() + terminal.GetRecordSizePartB() + terminal.GetRecordSizePartA() +
                         1 + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
    DAlarmGroup group;
    EXPECT_EQ(converter.GetCompiledSize(group), base);
    group.groupName.SetTextString("PUMPS", false);
    group.ioActive.SetText(kBit);
    group.ackBgColor.SetValue(2);
    EXPECT_EQ(converter.GetCompiledSize(group),
              base + 8 + 2 + terminal.GetIOReferenceSize() + 1 + terminal.GetRecordExtraSize() + 1);
    TOAlarmGroup& fixed = UseGroupsOf("ZEVQ300_100");
    EXPECT_EQ(fixed.GetCompiledSize(group), 76);
}

} // namespace
} // namespace td::test
