// The alarm and alarm group converters' versions on the models that create them: which
// alarm fields a model has, its text limit and embedded objects, the number of groups it
// keeps, and the field checks with the signals of the program's own driver (bit and word
// addresses of controller 8), the mail client's address numbers and the group names.

#include "AlarmFixture.h"

#include "core/DDataField.h"
#include "core/fields/DFColor.h"
#include "core/fields/DIOValue.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/text/DTxStaticString.h"
#include "objects/lists/DFGroupName.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "terminal/TDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

using AlarmConverters = AlarmTest;

// A field of a kind, as the checks see it.
template <class Kind>
class Field : public Kind {
public:
    // Gives the kind a fixed keyword so that a test can build a lone field, such as
    // Field<DString>, and hand it to a check without an alarm around it. None of the checks here
    // compares the keyword.
    const char* GetKeyword() const override { return "Field"; }
};

// The alarm's condition as the checks see it: the value alone.
class ConditionStandIn : public Field<DEnumerated> {
public:
    // Returns the member by reference, so a value written through it lands in m_value and is what
    // the condition check then reads.
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override { return m_table; }
    // Agrees with the table below, which is null with a count of 0: this field offers no named
    // choices, just its number.
    int GetEnumCount() const override { return 0; }

private:
    int32_t m_value = 0;
    // Mutable because GetEnumArray is const yet returns a non-const reference to it.
    mutable EnumArray m_table{nullptr, 0};
};

// Takes the text unjudged: the tests also pass an address the driver refuses ("Q9@8") and an empty
// text, and it is the converter's check that has to answer for them.
DIOValue Signal(const char* text)
{
    DIOValue io;
    io.SetText(text);
    return io;
}

// Switches the one project from model to model and compares the converter it gets with a table.
// The support answers are gathered into one string of digits, so a mismatch shows the whole set
// and not just the first wrong field.
TEST_F(AlarmConverters, EachVersionOffersItsFieldsTextLimitAndObjects)
{
    struct Case {
        const char* model;
        const char* converter;
        int32_t maxText;
        // Supported: embedded objects, group name, block number, remote ack, falling edge,
        // mail, repeat, condition. The small text terminals have 20 columns.
        const char* fields;
    };
    // The digits are read from the left in the order given above: "11100000" for ZEVQ700_200 means
    // embedded objects, a group name and a block number, and none of the other five.
    const std::vector<Case> cases = {
        {"ZEV50_230", "TOAlarm", 18, "00000000"},
        {"ZEV90_100", "TOAlarm_90", 27, "00000000"},
        {"ZEVQ700_100", "TOAlarm_Q700", 38, "11000000"},
        {"ZEVQ200_100", "TOAlarm_Q200", 18, "00000000"},
        {"TAVIRO20_100", "TOAlarm_TAVIRO20", 18, "00010000"},
        {"ZEVQ200_400", "TOAlarm_Q200_400", 18, "00011000"},
        {"ZEVQ700_200", "TOAlarm_Q700_200", 38, "11100000"},
        {"ZEVQ900_100", "TOAlarm_Q900", 78, "11100000"},
        {"ZEVQ700_400", "TOAlarm_Q700_400", 38, "11111000"},
        {"TAVIRO60_300", "TOAlarm_Q700_500", 38, "11111100"},
        {"TAVIRO60_400", "TOAlarm_Q700_600", 38, "11111111"},
        {"ZEVQ900_400", "TOAlarm_Q900_400", 78, "11111000"},
        {"TAVIRO90_300", "TOAlarm_Q900_500", 78, "11111100"},
        {"TAVIRO90_400", "TOAlarm_Q900_600", 78, "11111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // Fetched anew for each row, because the converter belongs to the terminal that this call
        // has just made current.
        TOAlarm& converter = UseAlarmsOf(c.model);
        EXPECT_EQ(converter.GetClassName(), c.converter);
        EXPECT_EQ(converter.GetMaxTextLength(), c.maxText);
        // Created with the model already current: CanContain below is expected to answer
        // differently for the same kind of alarm from one model to the next.
        DAlarm alarm;
        std::string fields;
        // The order must match the digits in the table. EmbedsObjects is cast because the list
        // needs one element type. The last entry is a product, so it gives '1' only if both the
        // condition and its value are supported; a model with just one of them would show '0'.
        for (int32_t on : {int32_t(converter.EmbedsObjects()), converter.IsGroupNameSupported(alarm.groupName),
                           converter.IsBlockNoSupported(alarm.blockNo), converter.IsIORemoteAckSupported(alarm.ioRemoteAck),
                           converter.IsAlarmOnFallingSupported(alarm.alarmOnFalling),
                           converter.IsMailToSupported(alarm.mailTo), converter.IsRepeatSupported(alarm.repeat),
                           converter.IsConditionSupported(alarm.condition) *
                               converter.IsConditionValueSupported(alarm.conditionValue)})
            fields += on ? '1' : '0';
        EXPECT_EQ(fields, c.fields);
        // The first digit is used twice: it also decides whether object types 62 and 65 may be put
        // into the alarm. Types 69 and 70 are accepted on every model of the table and 63 on none.
        const bool objects = c.fields[0] == '1';
        for (int32_t type : {69, 70})
            EXPECT_TRUE(alarm.CanContain(type));
        for (int32_t type : {62, 65})
            EXPECT_EQ(alarm.CanContain(type), objects);
        EXPECT_FALSE(alarm.CanContain(63));
        EXPECT_NE(converter.IsTagIDSupported(alarm.tagID), 0);
        EXPECT_EQ(converter.GetDigitLimit(), 3);
        EXPECT_STREQ(converter.GetTypeCode(), "");
    }
}

// Ties the limit to the display instead of a fixed number: with 20 columns the limit is 20 - 2 =
// 18, the value the table above holds for this model.
TEST_F(AlarmConverters, SmallTerminalsTakeTheirTextLimitFromTheDisplay)
{
    TOAlarm& converter = UseAlarmsOf("ZEVQ200_100");
    const int32_t columns = m_project->GetTerminal()->GetDisplay()->GetTextColumns();
    EXPECT_EQ(converter.GetMaxTextLength(), columns - 2);
}

// Gives the same word, bit, unset and invalid signals to the checks of several versions. A word is
// refused with 1010, except as the watched signal on the two models that support conditions, where
// it answers 0.
TEST_F(AlarmConverters, SignalChecksWantBitsExceptTheAnalogAlarmsWatchedSignal)
{
    struct Case {
        const char* model;
        // Codes of a word address for the watched, acknowledge and remote signals.
        int32_t active;
        int32_t ack;
        // 1001 is the answer of the models whose alarms have no remote acknowledge signal; the
        // others refuse the word with 1010.
        int32_t remote;
    };
    const std::vector<Case> cases = {
        {"ZEV50_230", 1010, 1010, 1001},
        {"ZEVQ700_100", 1010, 1010, 1001},
        {"TAVIRO20_100", 1010, 1010, 1010},
        {"ZEVQ700_400", 1010, 1010, 1010},
        {"TAVIRO60_300", 1010, 1010, 1010},
        {"TAVIRO60_400", 0, 1010, 1010},
        {"TAVIRO90_400", 0, 1010, 1010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        TOAlarm& converter = UseAlarmsOf(c.model);
        DIOValue word = Signal(kWord);
        DIOValue bit = Signal(kBit);
        // Never given a text: an alarm without a watched signal passes the check in every version
        // listed.
        DIOValue none;
        DIOValue invalid = Signal("Q9@8");
        EXPECT_EQ(converter.CheckIOActive(word), c.active);
        EXPECT_EQ(converter.CheckIOAck(word), c.ack);
        EXPECT_EQ(converter.CheckIORemoteAck(word), c.remote);
        EXPECT_EQ(converter.CheckIOActive(bit), 0);
        EXPECT_EQ(converter.CheckIOAck(bit), 0);
        EXPECT_EQ(converter.CheckIOActive(none), 0);
        EXPECT_EQ(converter.CheckIOActive(invalid), 1009);
        // Where the field is not supported, 1001 comes before any judgement of the address, so an
        // invalid signal gets the same answer as a word. Elsewhere the invalid address is reported
        // as 1009.
        EXPECT_EQ(converter.CheckIORemoteAck(invalid), c.remote == 1001 ? 1001 : 1009);
    }
}

// Tests both sides of the limit: 18 characters pass on ZEV50_230 and 19 give 1015. An empty text
// gives 1039 and a tab inside the text 1043, though both are well within the length.
TEST_F(AlarmConverters, TextChecksFollowTheVersionsLimit)
{
    struct Case {
        const char* model;
        std::string text;
        int32_t code;
    };
    const std::vector<Case> cases = {
        {"ZEV50_230", std::string(18, 'a'), 0},
        {"ZEV50_230", std::string(19, 'a'), 1015},
        {"ZEV90_100", std::string(27, 'a'), 0},
        {"ZEV90_100", std::string(28, 'a'), 1015},
        {"ZEVQ700_100", std::string(39, 'a'), 1015},
        {"TAVIRO90_400", std::string(78, 'a'), 0},
        {"TAVIRO90_400", std::string(79, 'a'), 1015},
        {"ZEVQ700_100", "", 1039},
        {"ZEVQ700_100", "Pump\tstopped", 1043},
        {"ZEVQ700_100", "Pump stopped", 0},
    };
    for (const Case& c : cases) {
        // The text is part of the trace because several rows share a model, which alone would not
        // tell them apart.
        SCOPED_TRACE(std::string(c.model) + " " + c.text);
        TOAlarm& converter = UseAlarmsOf(c.model);
        Field<DString> text;
        text.SetText(c.text);
        EXPECT_EQ(converter.CheckText(text), c.code);
    }
}

// Versions without a block number answer 1001 whatever the number is; the others accept it. The
// flag checks, in contrast, answer 0 in all the versions listed.
TEST_F(AlarmConverters, BlockNumberAndFlagChecksAnswerPerVersion)
{
    for (auto [model, blockNo] : std::vector<std::pair<const char*, int32_t>>{
             {"ZEV50_230", 1001}, {"ZEVQ700_100", 1001}, {"ZEVQ200_400", 1001},
             {"ZEVQ700_200", 0}, {"ZEVQ900_100", 0}, {"TAVIRO90_400", 0}}) {
        SCOPED_TRACE(model);
        TOAlarm& converter = UseAlarmsOf(model);
        Field<DUnsigned> number;
        // The largest 32-bit value is the one that stands for no block, so the versions with block
        // numbers must let it pass.
        number.SetValue(4294967295u);
        EXPECT_EQ(converter.CheckBlockNo(number), blockNo);
        Field<DBoolean> flag;
        flag.SetValue(true);
        EXPECT_EQ(converter.CheckPrinter(flag), 0);
        EXPECT_EQ(converter.CheckAcknowledge(flag), 0);
        EXPECT_EQ(converter.CheckHistory(flag), 0);
        EXPECT_EQ(converter.CheckAckIOReset(flag), 0);
    }
}

// The signal decides what the condition and its value may be. With a bit both must be unset,
// otherwise 1005; with a word both must be given, otherwise 1039; with no signal neither is
// refused.
TEST_F(AlarmConverters, ConditionsBelongToAnalogSignalsOnly)
{
    struct Case {
        const char* signal;
        int32_t condition;
        const char* value;
        int32_t conditionCode;
        int32_t valueCode;
    };
    // The two codes are independent: a bit with condition 0 and value "12" passes the condition
    // check with 0, while the value check answers 1005. A negative value such as "-5" is accepted
    // for a word.
    const std::vector<Case> cases = {
        {kBit, 0, "", 0, 0},
        {kBit, 4, "", 1005, 0},
        {kBit, 0, "12", 0, 1005},
        {kWord, 0, "", 1039, 1039},
        {kWord, 1, "12", 0, 0},
        {kWord, 3, "-5", 0, 0},
        {"", 2, "", 0, 0},
    };
    TOAlarm& converter = UseAlarmsOf("TAVIRO90_400");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.signal) + " " + std::to_string(c.condition) + " " + c.value);
        // Passed to both checks as their second argument, since neither the condition nor the
        // value can be judged without it.
        DIOValue io = Signal(c.signal);
        Field<DString> value;
        value.SetText(c.value);
        ConditionStandIn condition;
        condition.SetValue(c.condition);
        EXPECT_EQ(converter.CheckCondition(condition, io), c.conditionCode);
        EXPECT_EQ(converter.CheckConditionValue(value, io), c.valueCode);
    }
}

// The recipients are a comma-separated list of address numbers, checked against the mail client in
// the project's setup. A number whose address is empty gives 1075; an empty list, an empty entry
// and a repeated number pass.
TEST_F(AlarmConverters, MailRecipientsMustBeAddressesOfTheMailClient)
{
    struct Case {
        std::string mailTo;
        std::vector<int32_t> defined;
        int32_t code;
    };
    const std::vector<Case> cases = {
        {"1,3", {1, 3}, 0},
        {"1,3", {1}, 1075},
        {"", {}, 0},
        {"1,,1", {1}, 0},
    };
    TOAlarm& converter = UseAlarmsOf("TAVIRO60_300");
    DSetupNetServices& services = *GetSetupNetServices();
    // A cast to a reference throws std::bad_cast if the service found is of another type, so the
    // rows never run against the wrong service.
    auto& client = dynamic_cast<DSetupNetServiceSMTPClient&>(*services.FindService(DSetupNetService::kSMTPClient));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mailTo);
        // The client is shared by all rows. Without clearing it, address 3 from the first row
        // would still be defined in the second, and "1,3" would pass there instead of giving 1075.
        for (auto& address : client.addresses)
            address.SetText("");
        // Address numbers start at 1 and the container at 0, so number 3 is stored at index 2.
        for (const int32_t number : c.defined)
            client.addresses[size_t(number - 1)].SetText("operator@plant.example");
        Field<DString> mailTo;
        mailTo.SetText(c.mailTo);
        EXPECT_EQ(converter.CheckMailTo(mailTo), c.code);
    }
    Field<DString> mailTo;
    mailTo.SetText("9");
    // This model has no mail field, so the check passes the list without looking for address 9,
    // which no row has defined.
    EXPECT_EQ(UseAlarmsOf("ZEVQ700_400").CheckMailTo(mailTo), kValidationOk);
}

// Compares each group converter with its table row, then checks that the support for colours
// follows the display and not the version.
TEST_F(AlarmConverters, EachGroupVersionKeepsItsNumberOfGroups)
{
    struct Case {
        const char* model;
        const char* converter;
        int32_t maxGroups;
    };
    const std::vector<Case> cases = {
        {"ZEVQ700_100", "TOAlarmGroup", 16},
        {"ZEVQ300_100", "TOAlarmGroup_Q300", 4},
        {"ZEVQ710_200", "TOAlarmGroup_Q710", 5},
        {"TAVIRO41_420", "TOAlarmGroup_TAVIRO41_420", 5},
        {"ZEVQ910_400", "TOAlarmGroup_Q910", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        TOAlarmGroup& converter = UseGroupsOf(c.model);
        EXPECT_EQ(converter.GetClassName(), c.converter);
        // A portrait terminal keeps 3 groups whatever its version, so the number in the table
        // counts for the other orientation only.
        EXPECT_EQ(converter.GetMaxGroups(), m_project->GetTerminal()->IsPortrait() ? 3 : c.maxGroups);
        EXPECT_EQ(converter.GetMaxNameLength(), 8);
        EXPECT_STREQ(converter.GetTypeCode(), "AG");
        const bool color = m_project->GetTerminal()->IsColorDisplay();
        Field<DFColor> field;
        // The eight predicates share one signature, so they can run through one loop of member
        // pointers: either all eight colours are supported or none is. One field serves them all,
        // as just the support answer matters here.
        for (auto predicate : {&TOAlarmGroup::IsNormalFgColorSupported, &TOAlarmGroup::IsNormalBgColorSupported,
                               &TOAlarmGroup::IsInactiveFgColorSupported, &TOAlarmGroup::IsInactiveBgColorSupported,
                               &TOAlarmGroup::IsAckFgColorSupported, &TOAlarmGroup::IsAckBgColorSupported,
                               &TOAlarmGroup::IsActiveFgColorSupported, &TOAlarmGroup::IsActiveBgColorSupported})
            EXPECT_EQ((converter.*predicate)(field) != 0, color);
    }
}

// A name may have up to 8 characters: "ABCDEFGH" passes and "ABCDEFGHI" gives 1015. An empty name
// gives 1039; a dot, a backslash or a tab gives 1043.
TEST_F(AlarmConverters, GroupChecksRefuseBadNamesWordSignalsAndUnknownColours)
{
    TOAlarmGroup& converter = UseGroupsOf("TAVIRO41_420");
    for (auto [name, code] : std::vector<std::pair<const char*, int32_t>>{
             {"PUMPS", 0}, {"ABCDEFGH", 0}, {"ABCDEFGHI", 1015}, {"", 1039},
             {"A.B", 1043}, {"A\\B", 1043}, {"A\tB", 1043}}) {
        SCOPED_TRACE(name);
        DFGroupName text;
        text.SetText(name);
        EXPECT_EQ(converter.CheckGroupName(text), code);
    }
    DIOValue word = Signal(kWord);
    DIOValue bit = Signal(kBit);
    DIOValue invalid = Signal("Q9@8");
    // The three group signals follow one rule: a bit passes, a word gives 1010 and an invalid
    // address 1009.
    for (auto check : {&TOAlarmGroup::CheckIOActive, &TOAlarmGroup::CheckIOUnAck, &TOAlarmGroup::CheckIOGrpAck}) {
        EXPECT_EQ((converter.*check)(word), 1010);
        EXPECT_EQ((converter.*check)(bit), 0);
        EXPECT_EQ((converter.*check)(invalid), 1009);
    }
    Field<DFColor> color;
    // Colour 15 is accepted in all eight places, while 4000 is refused with 1034 in each.
    color.SetValue(15);
    Field<DFColor> unknown;
    unknown.SetValue(4000);
    for (auto check : {&TOAlarmGroup::CheckNormalFgColor, &TOAlarmGroup::CheckNormalBgColor,
                       &TOAlarmGroup::CheckInactiveFgColor, &TOAlarmGroup::CheckInactiveBgColor,
                       &TOAlarmGroup::CheckAckFgColor, &TOAlarmGroup::CheckAckBgColor,
                       &TOAlarmGroup::CheckActiveFgColor, &TOAlarmGroup::CheckActiveBgColor}) {
        EXPECT_EQ((converter.*check)(color), 0);
        EXPECT_EQ((converter.*check)(unknown), 1034);
    }
}

// Each row starts from an alarm that passes and spoils part of it. CheckAll must then give the
// code of the first failing step and point to its field. Rows with two faults fix the order of the
// steps.
TEST_F(AlarmConverters, TheWholeAlarmCheckStopsAtTheFirstFailureAndGoesOnPastAStepWithoutACheck)
{
    struct Case {
        const char* model;
        std::function<void(DAlarm&)> fill;
        int32_t code;
        // A function and not a pointer, because the alarm is created inside the loop: the expected
        // address can be taken only from that very alarm.
        std::function<DDataField*(DAlarm&)> field;
    };
    const auto none = [](DAlarm&) -> DDataField* { return nullptr; };
    const std::vector<Case> cases = {
        // The block number answers 1001 in these versions: it passes and the walk goes on.
        {"ZEVQ700_100", [](DAlarm&) {}, 0, none},
        // The conditions after it are judged as on the models with block numbers.
        {"ZEVQ700_100",
         [](DAlarm& a) {
             // The value would fail for a bit as well, but the condition is the field reported, so
             // it is checked before its value. The next row leaves the condition at its default,
             // and the value is reported instead.
             a.ioActive.SetText(kBit);
             a.conditionValue.SetText("5");
             a.condition.SetValue(2);
         },
         1005, [](DAlarm& a) -> DDataField* { return &a.condition; }},
        {"ZEVQ700_200",
         [](DAlarm& a) {
             a.ioActive.SetText(kBit);
             a.conditionValue.SetText("5");
         },
         1005, [](DAlarm& a) -> DDataField* { return &a.conditionValue; }},
        {"ZEVQ700_100",
         [](DAlarm& a) {
             // Two faults again: the empty text alone would give 1039, so the 1010 shows that the
             // watched signal is checked before the text.
             a.ioActive.SetText(kWord);
             a.text.SetText("");
         },
         1010, [](DAlarm& a) -> DDataField* { return &a.ioActive; }},
        {"ZEVQ700_100", [](DAlarm& a) { a.text.SetText(""); }, 1039,
         [](DAlarm& a) -> DDataField* { return &a.text; }},
        // The line itself longer than the model's: 1015 on the text.
        {"ZEVQ700_100",
         [](DAlarm& a) {
             // Four characters from column 36 end at 36 + 4 = 40, beyond this model's 38. The text
             // field itself still holds the short "PUMP", so the code can come only from the line
             // made up of the embedded strings.
             auto far = std::make_unique<DTxStaticString>("LATE", 0, 36);
             a.AddTail(far.release());
         },
         1015, [](DAlarm& a) -> DDataField* { return &a.text; }},
        {"ZEVQ700_100", [](DAlarm& a) { a.ioAck.SetText(kWord); }, 1010,
         [](DAlarm& a) -> DDataField* { return &a.ioAck; }},
        {"ZEVQ700_100", [](DAlarm& a) { a.groupName.SetTextString("NOPE", false); }, 1065,
         [](DAlarm& a) -> DDataField* { return &a.groupName; }},
        // Without the mend an alarm naming no group passed, and was never sent.
        {"ZEVQ700_100", [](DAlarm& a) { a.groupName.SetTextString("", false); }, 1065,
         [](DAlarm& a) -> DDataField* { return &a.groupName; }},
        // Models without groups: an empty name is no fault.
        {"ZEVQ200_400", [](DAlarm& a) { a.groupName.SetTextString("", false); }, 0, none},
        // The oldest versions answer 1001 for the group name, which passes it.
        {"ZEV90_100", [](DAlarm& a) { a.groupName.SetTextString("NOPE", false); }, 0, none},
        // The remote acknowledge signal after the block number's 1001: the 1001 ended the
        // walk and a word signal went to the terminal as the acknowledge.
        {"TAVIRO20_100", [](DAlarm& a) { a.ioRemoteAck.SetText(kWord); }, 1010,
         [](DAlarm& a) -> DDataField* { return &a.ioRemoteAck; }},
        {"ZEVQ200_400", [](DAlarm& a) { a.ioRemoteAck.SetText(kWord); }, 1010,
         [](DAlarm& a) -> DDataField* { return &a.ioRemoteAck; }},
        {"TAVIRO60_300", [](DAlarm& a) { a.mailTo.SetText("4"); }, 1075,
         [](DAlarm& a) -> DDataField* { return &a.mailTo; }},
        {"TAVIRO90_400", [](DAlarm& a) { a.ioActive.SetText(kWord); }, 1039,
         [](DAlarm& a) -> DDataField* { return &a.condition; }},
        {"TAVIRO90_400",
         [](DAlarm& a) {
             // Condition 2 passes for a word, so the walk moves on to the empty value. In the row
             // before, the condition was unset too and stopped the walk first.
             a.ioActive.SetText(kWord);
             a.condition.SetValue(2);
         },
         1039, [](DAlarm& a) -> DDataField* { return &a.conditionValue; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        TOAlarm& converter = UseAlarmsOf(c.model);
        DAlarm alarm;
        auto string = std::make_unique<DTxStaticString>("PUMP", 0, 0);
        ASSERT_TRUE(alarm.AddTail(string.release()));
        alarm.text.SetText("PUMP");
        // The models with groups refuse an empty or unknown name with 1065, which would hide the
        // fault a row is about. Models without groups keep the field as it was created.
        if (converter.IsGroupNameSupported(alarm.groupName))
            alarm.groupName.SetTextString("DEFAULT", false);
        // Runs after the passing alarm is complete, so that a row can overwrite the text or the
        // group name set above.
        c.fill(alarm);
        // Reset for every row: in the rows that pass, the pointer must still be null after the
        // call.
        DDataField* failing = nullptr;
        EXPECT_EQ(converter.CheckAll(alarm, &failing), c.code);
        EXPECT_EQ(failing, c.field(alarm));
    }
}

// Puts faults into a signal, two colours and the name at once, then mends them step by step. Each
// call must report the next stage, which fixes the order of signals, colours and name.
TEST_F(AlarmConverters, TheWholeGroupCheckTakesSignalsColoursThenTheName)
{
    TOAlarmGroup& converter = UseGroupsOf("TAVIRO41_420");
    DAlarmGroup group;
    DDataField* failing = nullptr;
    // A new group passes as it stands, so the codes below come from the faults set here and
    // nothing else.
    EXPECT_EQ(converter.CheckAll(group, &failing), 0);
    group.groupName.SetTextString("A.B", false);
    group.normalFgColor.SetValue(4000);
    // Both colours are bad, and the active background is the one reported: it is checked before
    // the normal foreground, although it was set after it.
    group.activeBgColor.SetValue(4000);
    group.ioGrpAck.SetText(kWord);
    EXPECT_EQ(converter.CheckAll(group, &failing), 1010);
    EXPECT_EQ(failing, &group.ioGrpAck);
    group.ioGrpAck.SetText(kBit);
    EXPECT_EQ(converter.CheckAll(group, &failing), 1034);
    EXPECT_EQ(failing, &group.activeBgColor);
    // Both colours are mended together; with the normal foreground left at 4000 the next call
    // would stop there and not reach the name.
    group.activeBgColor.SetValue(1);
    group.normalFgColor.SetValue(1);
    EXPECT_EQ(converter.CheckAll(group, &failing), 1043);
    EXPECT_EQ(failing, &group.groupName);
}

// ResetCounters has to clear the group name along with the counters, so that a message used again
// does not carry over the group of its earlier use.
TEST_F(AlarmConverters, TheMessageForgetsItsAlarmGroupWithItsCounters)
{
    TransferMessage message;
    message.alarmGroupName = "PUMPS";
    message.ResetCounters();
    EXPECT_EQ(message.alarmGroupName, "");
}

} // namespace
} // namespace td::test
