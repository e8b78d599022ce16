// The alarm and alarm group converters' versions on the models that create them: which
// alarm fields a model has, its text limit and embedded objects, the number of groups it
// keeps, and the field checks with the signals of the program's own driver (bit and word
// addresses of controller 8), the mail client's address numbers and the group names.

#include "compiler/blocks/TOAlarm.h"
#include "compiler/blocks/TOAlarmGroup.h"
#include "core/DDataField.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DFColor.h"
#include "core/fields/DIOValue.h"
#include "objects/lists/DMultiLangString.h"
#include "project/ProjectFixture.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "terminal/ModelFactory.h"
#include "terminal/TDisplay.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

const CDriverSelection kDemoDriver{"drv_invbit_plain", "DEMO", "DEMO"};
// TAVIRO30_420.
constexpr int32_t kModel = 129;
constexpr const char* kBit = "M8192@8";
constexpr const char* kWord = "D8192@8";

class AlarmConverters : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_invbit_plain");
        Install("Intern", true);
        m_project = std::make_unique<DProject>(kModel, &kDemoDriver);
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        ASSERT_TRUE(m_project->CreateParts(0));
        ASSERT_NE(GetPlcDriver(8), nullptr);
    }
    void TearDown() override
    {
        m_scope.reset();
        m_project.reset();
        ProjectTest::TearDown();
    }

    // Makes the model current and answers its alarm converter.
    TOAlarm& UseAlarmsOf(const std::string& model)
    {
        m_project->SetTerminal(test::CreateModel(model));
        auto* converter = dynamic_cast<TOAlarm*>(m_project->GetTerminal()->GetTOAlarm());
        EXPECT_NE(converter, nullptr) << model;
        return *converter;
    }
    TOAlarmGroup& UseGroupsOf(const std::string& model)
    {
        m_project->SetTerminal(test::CreateModel(model));
        auto* converter = dynamic_cast<TOAlarmGroup*>(m_project->GetTerminal()->GetTOAlarmGroup());
        EXPECT_NE(converter, nullptr) << model;
        return *converter;
    }

    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
};

// A field of a kind, as the checks see it.
template <class Kind>
class Field : public Kind {
public:
    const char* GetKeyword() const override { return "Field"; }
};

// The alarm's condition as the checks see it: the value alone.
class ConditionStandIn : public Field<DEnumerated> {
public:
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override { return m_table; }
    int GetEnumCount() const override { return 0; }

private:
    int32_t m_value = 0;
    mutable EnumArray m_table{nullptr, 0};
};

DIOValue Signal(const char* text)
{
    DIOValue io;
    io.SetText(text);
    return io;
}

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
        TOAlarm& converter = UseAlarmsOf(c.model);
        EXPECT_EQ(converter.GetClassName(), c.converter);
        EXPECT_EQ(converter.GetMaxTextLength(), c.maxText);
        std::string fields;
        for (bool on : {converter.EmbedsObjects(), converter.IsGroupNameSupported(), converter.IsBlockNoSupported(),
                        converter.IsIORemoteAckSupported(), converter.IsAlarmOnFallingSupported(),
                        converter.IsMailToSupported(), converter.IsRepeatSupported(),
                        converter.IsConditionSupported() && converter.IsConditionValueSupported()})
            fields += on ? '1' : '0';
        EXPECT_EQ(fields, c.fields);
        const bool objects = c.fields[0] == '1';
        EXPECT_TRUE(converter.CanEmbedType(69));
        EXPECT_TRUE(converter.CanEmbedType(70));
        EXPECT_EQ(converter.CanEmbedType(62) && converter.EmbedsObjects(), objects);
        EXPECT_EQ(converter.CanEmbedType(65) && converter.EmbedsObjects(), objects);
        EXPECT_FALSE(converter.CanEmbedType(63));
        EXPECT_NE(converter.IsTagIDSupported(), 0);
        EXPECT_EQ(converter.GetDigitLimit(), 3);
        EXPECT_STREQ(converter.GetTypeCode(), "");
    }
}

TEST_F(AlarmConverters, SmallTerminalsTakeTheirTextLimitFromTheDisplay)
{
    TOAlarm& converter = UseAlarmsOf("ZEVQ200_100");
    const int32_t columns = m_project->GetTerminal()->GetDisplay()->GetCharacterColumns();
    EXPECT_EQ(converter.GetMaxTextLength(), columns - 2);
}

TEST_F(AlarmConverters, SignalChecksWantBitsExceptTheAnalogAlarmsWatchedSignal)
{
    struct Case {
        const char* model;
        // Codes of a word address for the watched, acknowledge and remote signals.
        int32_t active;
        int32_t ack;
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
        DIOValue none;
        DIOValue invalid = Signal("Q9@8");
        EXPECT_EQ(converter.CheckIOActive(word), c.active);
        EXPECT_EQ(converter.CheckIOAck(word), c.ack);
        EXPECT_EQ(converter.CheckIORemoteAck(word), c.remote);
        EXPECT_EQ(converter.CheckIOActive(bit), 0);
        EXPECT_EQ(converter.CheckIOAck(bit), 0);
        EXPECT_EQ(converter.CheckIOActive(none), 0);
        EXPECT_EQ(converter.CheckIOActive(invalid), 1009);
        EXPECT_EQ(converter.CheckIORemoteAck(invalid), c.remote == 1001 ? 1001 : 1009);
    }
}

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
        SCOPED_TRACE(std::string(c.model) + " " + c.text);
        TOAlarm& converter = UseAlarmsOf(c.model);
        Field<DString> text;
        text.SetText(c.text);
        EXPECT_EQ(converter.CheckText(text), c.code);
    }
}

TEST_F(AlarmConverters, BlockNumberAndFlagChecksAnswerPerVersion)
{
    for (auto [model, blockNo] : std::vector<std::pair<const char*, int32_t>>{
             {"ZEV50_230", 1001}, {"ZEVQ700_100", 1001}, {"ZEVQ200_400", 1001},
             {"ZEVQ700_200", 0}, {"ZEVQ900_100", 0}, {"TAVIRO90_400", 0}}) {
        SCOPED_TRACE(model);
        TOAlarm& converter = UseAlarmsOf(model);
        Field<DUnsigned> number;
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

TEST_F(AlarmConverters, ConditionsBelongToAnalogSignalsOnly)
{
    struct Case {
        const char* signal;
        int32_t condition;
        const char* value;
        int32_t conditionCode;
        int32_t valueCode;
    };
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
        DIOValue io = Signal(c.signal);
        Field<DString> value;
        value.SetText(c.value);
        ConditionStandIn condition;
        condition.SetValue(c.condition);
        EXPECT_EQ(converter.CheckCondition(condition, io), c.conditionCode);
        EXPECT_EQ(converter.CheckConditionValue(value, io), c.valueCode);
    }
}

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
    auto& client = dynamic_cast<DSetupNetServiceSMTPClient&>(*services.FindService(DSetupNetService::kSMTPClient));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mailTo);
        for (auto& address : client.addresses)
            address.SetText("");
        for (const int32_t number : c.defined)
            client.addresses[size_t(number - 1)].SetText("operator@plant.example");
        Field<DString> mailTo;
        mailTo.SetText(c.mailTo);
        EXPECT_EQ(converter.CheckMailTo(mailTo), c.code);
    }
    Field<DString> mailTo;
    mailTo.SetText("9");
    EXPECT_EQ(UseAlarmsOf("ZEVQ700_400").CheckMailTo(mailTo), kValidationOk);
}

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
        EXPECT_EQ(converter.GetMaxGroups(), m_project->GetTerminal()->IsPortrait() ? 3 : c.maxGroups);
        EXPECT_EQ(converter.GetMaxNameLength(), 8);
        EXPECT_STREQ(converter.GetTypeCode(), "AG");
        const bool color = m_project->GetTerminal()->IsColorDisplay();
        for (bool supported : {converter.IsNormalFgColorSupported(), converter.IsNormalBgColorSupported(),
                               converter.IsInactiveFgColorSupported(), converter.IsInactiveBgColorSupported(),
                               converter.IsAckFgColorSupported(), converter.IsAckBgColorSupported(),
                               converter.IsActiveFgColorSupported(), converter.IsActiveBgColorSupported()})
            EXPECT_EQ(supported, color);
    }
}

TEST_F(AlarmConverters, GroupChecksRefuseBadNamesWordSignalsAndUnknownColours)
{
    TOAlarmGroup& converter = UseGroupsOf("TAVIRO41_420");
    for (auto [name, code] : std::vector<std::pair<const char*, int32_t>>{
             {"PUMPS", 0}, {"ABCDEFGH", 0}, {"ABCDEFGHI", 1015}, {"", 1039},
             {"A.B", 1043}, {"A\\B", 1043}, {"A\tB", 1043}}) {
        SCOPED_TRACE(name);
        Field<DMultiLangString> text;
        text.SetText(name);
        EXPECT_EQ(converter.CheckGroupName(text), code);
    }
    DIOValue word = Signal(kWord);
    DIOValue bit = Signal(kBit);
    DIOValue invalid = Signal("Q9@8");
    for (auto check : {&TOAlarmGroup::CheckIOActive, &TOAlarmGroup::CheckIOUnAck, &TOAlarmGroup::CheckIOGrpAck}) {
        EXPECT_EQ((converter.*check)(word), 1010);
        EXPECT_EQ((converter.*check)(bit), 0);
        EXPECT_EQ((converter.*check)(invalid), 1009);
    }
    Field<DFColor> color;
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

TEST_F(AlarmConverters, TheMessageForgetsItsAlarmGroupWithItsCounters)
{
    TransferMessage message;
    message.alarmGroupName = "PUMPS";
    message.ResetCounters();
    EXPECT_EQ(message.alarmGroupName, "");
}

} // namespace
} // namespace td
