// The alarm settings per terminal model and converter version: defaults, which fields a
// version has, each check's code and the field the whole check stops at, the list size in
// the terminal, the symbol and font codes, the terminal change both ways and the print-out,
// with IO addresses checked by the real internal-variables driver.

#include "ProjectFixture.h"

#include "compiler/settings/TOSetupAlarm.h"
#include "core/ProjectAccessors.h"
#include "setup/DSetup.h"
#include "setup/DSetupAlarm.h"
#include "support/PrintCanvas.h"
#include "terminal/Terminal.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// The part after the @ names the controller, so both addresses go to the internal-variables driver
// of controller 8. The signal fields take the bit and refuse the word with 1010. GetAddress gives
// the address without the suffix, M8192.
constexpr const char* kBit = "M8192@8";
constexpr const char* kWord = "D8192@8";
// A model with the internal variables of controller 8.
constexpr int32_t kWithInternalVariables = 130;

// A terminal of the model: the older models have no place in the catalogue.
std::unique_ptr<Terminal> makeModel(const std::string& name)
{
    // The table holds factories instead of finished terminals, so a call constructs only the model
    // it was asked for. A new model missing from the catalogue needs a row here, or the name goes
    // on to the catalogue lookup below.
    const std::pair<const char*, std::function<std::unique_ptr<Terminal>()>> older[] = {
        {"ZEV50_230", [] { return std::make_unique<ZEV50_230>(); }},
        {"ZEV90_110", [] { return std::make_unique<ZEV90_110>(); }},
        {"ZEVQ50_100", [] { return std::make_unique<ZEVQ50_100>(); }},
        {"ZEVQ200_400", [] { return std::make_unique<ZEVQ200_400>(); }},
        {"ZEVQ300_400", [] { return std::make_unique<ZEVQ300_400>(); }},
        {"ZEVQ700_100", [] { return std::make_unique<ZEVQ700_100>(); }},
        {"ZEVQ700_200", [] { return std::make_unique<ZEVQ700_200>(); }},
        {"ZEVQ700_400", [] { return std::make_unique<ZEVQ700_400>(); }},
    };
    // The name is a std::string, so the comparison goes by content and not by pointer. The first
    // matching row wins.
    for (const auto& [model, make] : older) {
        if (name == model)
            return make();
    }
    return TerminalCatalogue::CreateTerminalByName(name);
}

// Each test gets a fresh project that is the current one, because the settings, their fields and
// the accessors look up the terminal and the drivers through the current project and not through a
// parameter. A test picks its model with UseModel first and creates its DSetupAlarm afterwards.
class SetupAlarm : public ProjectTest {
protected:
    // The order matters: the drivers are installed before the project that binds them is
    // constructed, and the project is made current before its parts are created. The ASSERT on
    // controller 8 stops a test early when the internal variables are absent, since each address
    // ending in @8 would then fail its check for the wrong reason.
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_sample_plc");
        Install("Intern", true);
        m_project = std::make_unique<DProject>(kWithInternalVariables, &kSample);
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        ASSERT_TRUE(m_project->CreateParts(0));
        ASSERT_NE(GetPlcDriver(8), nullptr);
    }
    // Taken down in the reverse order of SetUp: the scope was given a bare pointer to the project,
    // so it ends while the project still exists, and both go before the base fixture cleans up.
    void TearDown() override
    {
        m_scope.reset();
        m_project.reset();
        ProjectTest::TearDown();
    }

    // Makes the model current; the previous terminal is returned.
    std::unique_ptr<Terminal> UseModel(const char* name)
    {
        std::unique_ptr<Terminal> terminal = makeModel(name);
        EXPECT_NE(terminal, nullptr) << name;
        // The project takes over the new terminal and hands back the old one. A caller that
        // ignores the result destroys the old terminal at once, which is fine for a plain model
        // switch; the terminal-change tests keep it, because the change compares the old model
        // with the new one.
        return m_project->SetTerminal(std::move(terminal));
    }
    // Gives null for a model without a converter, such as ZEVQ50_100, as the cast of a null
    // pointer stays null. The result belongs to the model that is current at the call, so ask
    // again after each UseModel instead of keeping the pointer.
    static TOSetupAlarm* Converter()
    {
        return dynamic_cast<TOSetupAlarm*>(GetCurrentTerminal()->GetTOSetupAlarm());
    }

    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
};

// The record is constructed after the model switch because its constructor already takes the
// defaults from the current converter. The same values must come back from Init after symbol and
// list length have been changed by hand.
TEST_F(SetupAlarm, NewSettingsTakeTheDefaultsOfTheModelsConverter)
{
    struct Case {
        const char* model;
        const char* version;
        int32_t symbol;
        uint32_t listLength;
        const char* font;
    };
    const Case cases[] = {
        {"ZEV50_230", "TOSetupAlarm", DSetupAlarm::kSymbolBoth, 32, "8x16"},
        {"ZEV90_110", "TOSetupAlarm_90_11", DSetupAlarm::kSymbolUnacknowledged, 32, "8x16"},
        {"ZEVQ200_400", "TOSetupAlarm_Q200", DSetupAlarm::kSymbolUnacknowledged, 32, "8x16"},
        {"ZEVQ300_400", "TOSetupAlarm_Q300", DSetupAlarm::kSymbolUnacknowledged, 1, "8x16"},
        {"ZEVQ700_400", "TOSetupAlarm_Q700_400", DSetupAlarm::kSymbolUnacknowledged, 1, "8x16"},
        {"TAVIRO70_400", "TOSetupAlarm_Q700_600", DSetupAlarm::kSymbolUnacknowledged, 1, "8x16"},
        // No converter: the values of the field constructors.
        {"ZEVQ50_100", "", DSetupAlarm::kSymbolNone, 0, "8x8"},
    };
    for (const Case& c : cases) {
        UseModel(c.model);
        TOSetupAlarm* converter = Converter();
        // A missing converter is compared as an empty class name, which lets the last row share
        // the loop with the others.
        EXPECT_EQ(converter ? converter->GetClassName() : std::string(), c.version) << c.model;
        DSetupAlarm settings;
        EXPECT_EQ(settings.symbol.GetValue(), c.symbol) << c.model;
        EXPECT_EQ(settings.listLength.GetValue(), c.listLength) << c.model;
        EXPECT_EQ(settings.defaultFont.Get(), c.font) << c.model;
        EXPECT_EQ(settings.backlight.GetValue(), 1) << c.model;
        EXPECT_EQ(settings.sendEmail.GetValue(), 1) << c.model;
        EXPECT_TRUE(settings.ioActive.IsEmpty()) << c.model;
        EXPECT_EQ(settings.IsSupportedByTerminal(), converter != nullptr) << c.model;
        // Init gives the defaults again.
        settings.symbol.SetValue(DSetupAlarm::kSymbolActive);
        settings.listLength.SetValue(7);
        settings.Init();
        // Without a converter Init has no defaults to give and leaves the fields alone: on
        // ZEVQ50_100 the symbol stays kSymbolActive and the list length stays 7, while ZEV90_110
        // goes from 7 back to 32.
        EXPECT_EQ(settings.symbol.GetValue(), converter ? c.symbol : DSetupAlarm::kSymbolActive) << c.model;
        EXPECT_EQ(settings.listLength.GetValue(), converter ? c.listLength : 7) << c.model;
    }
}

TEST_F(SetupAlarm, EachVersionSupportsItsOwnFields)
{
    // IOListClear and ListClearReset, Backlight, AlarmCursorColor, then IOEnableAlarms,
    // DefaultFont and SendEmail; IOActive, IOUnAck, Symbol and ListLength everywhere.
    struct Case {
        std::function<std::unique_ptr<TOSetupAlarm>(Terminal*)> make;
        bool listClear, backlight, color, newer;
        bool inBlocks;
    };
    // The argument is a null pointer that only carries a type and is never dereferenced. decltype
    // gives the pointer type, remove_pointer_t the version class, and the returned lambda
    // constructs that class on whatever terminal it receives.
    auto make = [](auto* tag) {
        using Version = std::remove_pointer_t<decltype(tag)>;
        return [](Terminal* terminal) -> std::unique_ptr<TOSetupAlarm> { return std::make_unique<Version>(terminal); };
    };
    const Case cases[] = {
        {make((TOSetupAlarm*)nullptr), false, false, false, false, false},
        {make((TOSetupAlarm_90_11*)nullptr), true, false, false, false, false},
        {make((TOSetupAlarm_Q700*)nullptr), true, false, false, false, true},
        {make((TOSetupAlarm_Q300*)nullptr), true, false, false, false, true},
        {make((TOSetupAlarm_Q700_200*)nullptr), true, true, false, false, true},
        {make((TOSetupAlarm_Q200*)nullptr), true, false, false, false, false},
        {make((TOSetupAlarm_Q700_400*)nullptr), true, true, true, false, true},
        {make((TOSetupAlarm_Q300_600*)nullptr), true, false, false, true, true},
        {make((TOSetupAlarm_Q700_600*)nullptr), true, true, true, true, true},
        {make((TOSetupAlarm_Q900_600*)nullptr), true, true, true, true, true},
    };
    DSetupAlarm settings;
    for (const Case& c : cases) {
        // Versions are constructed directly on the fixture's terminal, whatever its model, so
        // those that no model selects are covered too. The answers asked for here therefore depend
        // on the version class and not on the terminal.
        std::unique_ptr<TOSetupAlarm> version = c.make(GetCurrentTerminal());
        SCOPED_TRACE(version->GetClassName());
        EXPECT_TRUE(version->IsIOActiveSupported());
        EXPECT_TRUE(version->IsIOUnAckSupported());
        EXPECT_TRUE(version->IsSymbolSupported());
        EXPECT_TRUE(version->IsFieldSupported(settings.listLength));
        EXPECT_EQ(version->IsIOListClearSupported(), c.listClear);
        EXPECT_EQ(version->IsListClearResetSupported(), c.listClear);
        EXPECT_EQ(version->IsBacklightSupported(), c.backlight);
        EXPECT_EQ(version->IsAlarmCursorColorSupported(), c.color);
        EXPECT_EQ(version->IsIOEnableAlarmsSupported(), c.newer);
        EXPECT_EQ(version->IsDefaultFontSupported(), c.newer);
        EXPECT_EQ(version->IsSendEmailSupported(), c.newer);
        EXPECT_EQ(version->IsListLengthInBlocks(), c.inBlocks);
        // Object code and default font name are the same for each version in the table, including
        // those that do not support the default font field.
        EXPECT_STREQ(version->GetObjectCode(settings), "??");
        EXPECT_STREQ(version->GetDefaultFontName(), "8x16");
    }
}

TEST_F(SetupAlarm, VersionsNoModelSelectsFollowTheVersionTheyContinue)
{
    DSetupAlarm settings;
    TOSetupAlarm_Q300_600 q300(GetCurrentTerminal());
    TOSetupAlarm_Q900_600 q900(GetCurrentTerminal());
    q300.SetDefaults(settings);
    EXPECT_EQ(settings.listLength.GetValue(), 1u);
    EXPECT_EQ(settings.symbol.GetValue(), DSetupAlarm::kSymbolUnacknowledged);
    struct Case {
        uint32_t listLength;
        int32_t q300Code;
    };
    // The four lengths sit on both sides of the limits: the Q300_600 version takes 1 to 30, giving
    // 1003 below and 1004 above, while the Q900_600 version takes 0 and 31 as well.
    for (const Case& c : {Case{0, 1003}, Case{1, 0}, Case{30, 0}, Case{31, 1004}}) {
        settings.listLength.SetValue(c.listLength);
        EXPECT_EQ(q300.CheckListLength(settings.listLength), c.q300Code) << c.listLength;
        EXPECT_EQ(q900.CheckListLength(settings.listLength), 0) << c.listLength;
    }
    settings.backlight.SetValue(4);
    // The same value gives two codes: 1001 says that the version has no backlight reaction at all,
    // 1005 that it has one but 4 is not among its values.
    EXPECT_EQ(q300.CheckBacklight(settings.backlight), 1001);
    EXPECT_EQ(q900.CheckBacklight(settings.backlight), 1005);
    settings.listLength.SetValue(2);
    // A fixed part of 108 bytes plus 2048 for each block of the list: a length of 2 gives 108 +
    // 4096 = 4204 bytes.
    EXPECT_EQ(q300.GetCompiledSize(settings), 108 + 2 * 2048);
    // Put and get carry nothing of their own and succeed.
    Q300_TransferMessage message;
    EXPECT_EQ(q900.Put(message, settings), 1);
    EXPECT_EQ(q900.Get(message, settings), 1);
}

TEST_F(SetupAlarm, FieldsFollowTheModelsSupport)
{
    struct Case {
        const char* model;
        bool listClear, backlight, color, newer;
    };
    const Case cases[] = {
        {"ZEV50_230", false, false, false, false},   {"ZEVQ700_200", true, true, false, false},
        {"ZEVQ700_400", true, true, true, false},    {"TAVIRO20_400", true, false, false, false},
        {"TAVIRO70_400", true, true, true, true},    {"ZEVQ50_100", false, false, false, false},
    };
    for (const Case& c : cases) {
        UseModel(c.model);
        DSetupAlarm settings;
        // A model without a converter supports no field, so this one flag stands for the fields
        // that each converter version has. The other columns tell the versions apart.
        const bool any = Converter() != nullptr;
        EXPECT_EQ(settings.ioActive.IsSupported(), any) << c.model;
        EXPECT_EQ(settings.symbol.IsSupported(), any) << c.model;
        EXPECT_EQ(settings.listLength.IsSupported(), any) << c.model;
        EXPECT_EQ(settings.ioListClear.IsSupported(), c.listClear) << c.model;
        EXPECT_EQ(settings.listClearReset.IsSupported(), c.listClear) << c.model;
        EXPECT_EQ(settings.backlight.IsSupported(), c.backlight) << c.model;
        EXPECT_EQ(settings.alarmCursorColor.IsSupported(), c.color) << c.model;
        EXPECT_EQ(settings.ioEnableAlarms.IsSupported(), c.newer) << c.model;
        EXPECT_EQ(settings.defaultFont.IsSupported(), c.newer) << c.model;
        EXPECT_EQ(settings.sendEmail.IsSupported(), c.newer) << c.model;
        // Without a converter every value is refused.
        EXPECT_EQ(settings.symbol.IsValid(), any) << c.model;
        // This is a static check that finds the converter through the current terminal. It accepts
        // 8x8 on each model that has a converter, even where the default font field itself is
        // unsupported, as on ZEV50_230.
        EXPECT_EQ(DSetupAlarm::IsValidDefaultFont("8x8"), any) << c.model;
    }
}

// Each row changes a record that otherwise holds valid defaults, so the code comes from that
// change alone. Where a row breaks two fields, the code shows which is checked first: a word in
// ioActive together with symbol 5 gives 1010, not 1005, so the signal comes before the symbol.
TEST_F(SetupAlarm, TheWholeCheckStopsAtTheFirstFailingFieldInItsOrder)
{
    struct Case {
        const char* model;
        std::function<void(DSetupAlarm&)> change;
        int32_t code;
    };
    using F = DSetupAlarm;
    // The length is captured by value, because the returned function runs in the loop below, long
    // after this call has ended.
    auto listLength = [](uint32_t n) { return [n](F& s) { s.listLength.SetValue(n); }; };
    auto none = [](F&) {};
    const Case cases[] = {
        {"ZEVQ300_400", listLength(0), 1003},
        {"ZEVQ300_400", listLength(30), 0},
        {"ZEVQ300_400", listLength(31), 1004},
        {"ZEVQ200_400", listLength(100), 0},
        {"ZEVQ200_400", listLength(101), 1004},
        {"ZEVQ200_400", listLength(0), 1003},
        {"ZEVQ700_100", listLength(0), 0},
        {"ZEVQ700_100", listLength(60000), 0},
        {"ZEVQ700_400", [](F& s) { s.backlight.SetValue(4); }, 1005},
        // Versions without the backlight reaction never look at it.
        {"ZEVQ700_100", [](F& s) { s.backlight.SetValue(4); }, 0},
        {"ZEVQ700_100", [](F& s) { s.symbol.SetValue(5); }, 1005},
        {"ZEVQ700_100", [](F& s) { s.symbol.SetValue(0); }, 1005},
        {"ZEVQ700_100", [](F& s) { s.ioActive.SetText(kWord); s.symbol.SetValue(5); }, 1010},
        {"ZEVQ700_100", [](F& s) { s.ioUnAck.SetText(kWord); }, 1010},
        {"ZEVQ700_100", [](F& s) { s.ioListClear.SetText(kWord); }, 1010},
        {"ZEVQ700_100", [](F& s) { s.ioActive.SetText("X1@8"); }, 1009},
        {"ZEVQ700_100", [](F& s) { s.ioActive.SetText(kBit); s.ioUnAck.SetText(kBit); }, 0},
        // The first version has no list-clear signal and does not check it.
        {"ZEV50_230", [](F& s) { s.ioListClear.SetText(kWord); }, 0},
        // Colour, enable signal, font and e-mail rule are checked only field by field.
        {"TAVIRO70_400", [](F& s) { s.ioEnableAlarms.SetText(kWord); s.sendEmail.SetValue(9); s.defaultFont.SetText("9x9"); }, 0},
        {"ZEVQ700_100", none, 0},
    };
    for (const Case& c : cases) {
        UseModel(c.model);
        DSetupAlarm settings;
        c.change(settings);
        // Reset for each row, so that a null pointer afterwards proves that a passing check names
        // no field. Check must agree with CheckAll: true exactly where the code is 0.
        DDataField* field = nullptr;
        EXPECT_EQ(Converter()->CheckAll(settings, &field), c.code) << c.model;
        EXPECT_EQ(settings.Check(nullptr), c.code == 0) << c.model;
        EXPECT_EQ(field == nullptr, c.code == 0) << c.model;
    }
    // The field the check reports.
    UseModel("ZEVQ700_100");
    // One record starts with several bad values that are put right one at a time, so each check
    // moves on to the next failing field. ZEVQ700_100 accepts list length 0 and stops at ioUnAck.
    // ZEVQ300_400 refuses that 0 once ioUnAck is empty, and with length 3 the check reaches symbol
    // 9.
    DSetupAlarm settings;
    settings.ioUnAck.SetText(kWord);
    settings.listLength.SetValue(0);
    settings.symbol.SetValue(9);
    DDataField* field = nullptr;
    EXPECT_EQ(Converter()->CheckAll(settings, &field), 1010);
    EXPECT_EQ(field, &settings.ioUnAck);
    UseModel("ZEVQ300_400");
    settings.ioUnAck.SetText("");
    EXPECT_EQ(Converter()->CheckAll(settings, &field), 1003);
    EXPECT_EQ(field, &settings.listLength);
    settings.listLength.SetValue(3);
    EXPECT_EQ(Converter()->CheckAll(settings, &field), 1005);
    EXPECT_EQ(field, &settings.symbol);
    UseModel("ZEVQ700_400");
    settings.symbol.SetValue(1);
    // Symbol 1 is valid, which leaves the backlight as the failing field; 0 is refused just as 4
    // is in the table above, both with 1005.
    settings.backlight.SetValue(0);
    EXPECT_EQ(Converter()->CheckAll(settings, &field), 1005);
    EXPECT_EQ(field, &settings.backlight);
    // Without a converter the record fails its check.
    UseModel("ZEVQ50_100");
    EXPECT_FALSE(settings.Check(nullptr));
}

TEST_F(SetupAlarm, SingleFieldChecksGiveTheirCodes)
{
    UseModel("ZEVQ700_100");
    TOSetupAlarm* q700 = Converter();
    DSetupAlarm settings;
    // Asked directly, the check answers 1001 for a field this version lacks, whereas the whole
    // check leaves the backlight out and passes the same record.
    EXPECT_EQ(q700->CheckBacklight(settings.backlight), 1001);
    EXPECT_EQ(q700->CheckListClearReset(settings.listClearReset), 0);
    settings.ioEnableAlarms.SetText(kWord);
    // The version does not support this signal, yet its single check still tests the address: a
    // word gives 1010 and an empty address 0. Support and validity are separate questions here.
    EXPECT_EQ(q700->CheckIOEnableAlarms(settings.ioEnableAlarms), 1010);
    settings.ioEnableAlarms.SetText("");
    EXPECT_EQ(q700->CheckIOEnableAlarms(settings.ioEnableAlarms), 0);
    // The e-mail rule takes 1 to 4, so 0 and 5 are the nearest values outside.
    for (const auto& [value, code] : std::vector<std::pair<int32_t, int32_t>>{{0, 1005}, {1, 0}, {4, 0}, {5, 1005}}) {
        settings.sendEmail.SetValue(value);
        EXPECT_EQ(q700->CheckSendEmail(settings.sendEmail), code) << value;
    }

    UseModel("ZEV50_230");
    EXPECT_EQ(Converter()->CheckListClearReset(settings.listClearReset), 1001);
    EXPECT_EQ(Converter()->CheckIOListClear(settings.ioListClear), 1001);

    // Fonts: "16x8" has an index but is no alarm font; "32x32" only on the last version.
    UseModel("TAVIRO70_400");
    // Constructed by hand beside the model's own converter, so both versions judge the same text
    // on the same terminal. 32x32 is where they differ.
    TOSetupAlarm_Q900_600 q900(GetCurrentTerminal());
    struct Font {
        const char* text;
        bool accepted;
        bool acceptedByQ900;
    };
    for (const Font& f : {Font{"5x5", true, true}, Font{"6x8", true, true}, Font{"8x8", true, true},
                          Font{"8x16", true, true}, Font{"16x16", true, true}, Font{"16x8", false, false},
                          Font{"32x32", false, true}, Font{"", false, false}}) {
        settings.defaultFont.SetText(f.text);
        EXPECT_EQ(Converter()->CheckDefaultFont(settings.defaultFont), f.accepted ? 0 : 1005) << f.text;
        EXPECT_EQ(q900.CheckDefaultFont(settings.defaultFont), f.acceptedByQ900 ? 0 : 1005) << f.text;
        // The static check and the field's own text check must follow the current model's
        // converter, not the last version: 32x32 is refused by both of them although q900 accepts
        // it.
        EXPECT_EQ(DSetupAlarm::IsValidDefaultFont(f.text), f.accepted) << f.text;
        EXPECT_EQ(settings.defaultFont.IsValidText(f.text), f.accepted) << f.text;
    }
    // IO fields take their checks through the converter and the real driver.
    EXPECT_FALSE(settings.ioActive.IsValidText(kWord));
    EXPECT_TRUE(settings.ioActive.IsValidText(kBit));
    EXPECT_TRUE(settings.ioActive.IsValidText(""));
    EXPECT_FALSE(settings.ioEnableAlarms.IsValidText(kWord));
    // The same length is judged by whichever model is current: 0 is valid on TAVIRO70_400 and
    // becomes invalid after the switch to ZEVQ300_400, whose range is 1 to 30, without any change
    // to the record.
    settings.listLength.SetValue(0);
    EXPECT_TRUE(settings.listLength.IsValid());
    UseModel("ZEVQ300_400");
    EXPECT_FALSE(settings.listLength.IsValid());
    EXPECT_FALSE(settings.listLength.IsInRange(31));
    EXPECT_TRUE(settings.listLength.IsInRange(30));
}

TEST_F(SetupAlarm, ColourChecksFollowTheDisplay)
{
    UseModel("TAVIRO70_400");
    DSetupAlarm settings;
    // The highest index is one less than the number of colours, so colors - 1 is the last valid
    // value and colors the first refused one, with 1034. The ASSERT below stops the test on a
    // display with a single colour.
    const int32_t colors = GetCurrentTerminal()->GetMaxColorIndex() + 1;
    ASSERT_GT(colors, 1);
    settings.alarmCursorColor.SetValue(uint32_t(colors - 1));
    EXPECT_EQ(Converter()->CheckAlarmCursorColor(settings.alarmCursorColor), 0);
    settings.alarmCursorColor.SetValue(uint32_t(colors));
    EXPECT_EQ(Converter()->CheckAlarmCursorColor(settings.alarmCursorColor), 1034);
    EXPECT_FALSE(settings.alarmCursorColor.IsValid());
}

// Three ways of counting: the first version takes no space whatever its length; ZEV90_110 and
// ZEVQ200_400 take 8 bytes per alarm, 32 giving 256 and 100 giving 800; the block versions take
// 108 bytes plus 2048 per block, 1 giving 2156.
TEST_F(SetupAlarm, TheAlarmListTakesItsSizeInTheTerminal)
{
    struct Case {
        const char* model;
        uint32_t listLength;
        int32_t bytes;
    };
    const Case cases[] = {
        {"ZEV50_230", 32, 0},      {"ZEV90_110", 32, 256},    {"ZEVQ200_400", 100, 800},
        {"ZEVQ700_100", 1, 2156},  {"ZEVQ300_400", 30, 108 + 2048 * 30},
    };
    for (const Case& c : cases) {
        UseModel(c.model);
        DSetupAlarm settings;
        settings.listLength.SetValue(c.listLength);
        EXPECT_EQ(Converter()->GetCompiledSize(settings), c.bytes) << c.model;
        // Not alarm settings: nothing.
        EXPECT_EQ(Converter()->GetCompiledSize(*m_project), 0) << c.model;
    }
}

TEST_F(SetupAlarm, SymbolAndFontCodesGoBothWays)
{
    // One map of symbol codes for every record.
    struct Symbol {
        int32_t value;
        int32_t code;
    };
    DSetupAlarm settings;
    for (const Symbol& s : {Symbol{DSetupAlarm::kSymbolNone, 0}, Symbol{DSetupAlarm::kSymbolUnacknowledged, 1},
                            Symbol{DSetupAlarm::kSymbolActive, 2}, Symbol{DSetupAlarm::kSymbolBoth, 3}}) {
        settings.symbol.SetValue(s.value);
        EXPECT_EQ(settings.symbol.GetTerminalCode(), s.code) << s.value;
        EXPECT_EQ(TOSetupAlarm::SymbolToCode(s.value), s.code);
        // The field is set to another value before the code is read back, otherwise a
        // SetFromTerminalCode that did nothing would pass unnoticed. The font loop below empties
        // its text for the same reason.
        settings.symbol.SetValue(DSetupAlarm::kSymbolNone);
        settings.symbol.SetFromTerminalCode(s.code);
        EXPECT_EQ(settings.symbol.GetValue(), s.value) << s.code;
    }
    // Values outside the four symbols get code 0, the code of kSymbolNone, so such a value comes
    // back from its code as kSymbolNone.
    EXPECT_EQ(TOSetupAlarm::SymbolToCode(0), 0);
    EXPECT_EQ(TOSetupAlarm::SymbolToCode(5), 0);
    for (const int32_t unknown : {-1, 4, 255}) {
        // The field holds kSymbolBoth so that the result can be told from the current value: an
        // unknown code gives kSymbolNone and does not keep what was set.
        settings.symbol.SetValue(DSetupAlarm::kSymbolBoth);
        EXPECT_EQ(TOSetupAlarm::SymbolFromCode(unknown, settings.symbol), DSetupAlarm::kSymbolNone) << unknown;
    }

    struct Font {
        const char* text;
        int32_t index;
    };
    for (const Font& f : {Font{"5x5", 0}, Font{"6x8", 1}, Font{"8x8", 2}, Font{"8x16", 3}, Font{"16x8", 4},
                          Font{"16x16", 5}, Font{"32x32", 6}}) {
        settings.defaultFont.SetText(f.text);
        EXPECT_EQ(settings.defaultFont.GetFontIndex(), f.index) << f.text;
        settings.defaultFont.SetText("");
        settings.defaultFont.SetFontIndex(f.index);
        EXPECT_EQ(settings.defaultFont.Get(), f.text);
    }
    // Text and index fall back to the same font: unknown text gives index 2, and an index outside
    // 0 to 6 gives 8x8, which is index 2.
    settings.defaultFont.SetText("12x16");
    EXPECT_EQ(settings.defaultFont.GetFontIndex(), 2);
    for (const int32_t index : {-1, 7, 1000}) {
        settings.defaultFont.SetFontIndex(index);
        EXPECT_EQ(settings.defaultFont.Get(), "8x8") << index;
    }
}

// The same number means different things on the two kinds of model. 32 alarms take 256 bytes on
// ZEV90_110, but 32 blocks of 2048 bytes would be 65536, so the length is replaced by the default
// 1 instead of being carried over. From blocks to blocks, or towards a model counting alarms, 32
// stays.
TEST_F(SetupAlarm, AModelCountingKilobytesAfterOneCountingAlarmsTakesItsDefaultListLength)
{
    struct Case {
        const char* from;
        const char* to;
        bool apply;
        uint32_t listLength;
        bool changed;
    };
    const Case cases[] = {
        {"ZEV90_110", "ZEVQ700_400", true, 1, true},
        // A test run reports the change and changes nothing.
        {"ZEV90_110", "ZEVQ700_400", false, 32, true},
        {"ZEVQ700_400", "ZEV90_110", true, 32, false},
        {"ZEVQ200_400", "ZEV90_110", true, 32, false},
        {"ZEVQ700_100", "ZEVQ700_400", true, 32, false},
        // No converter before: the fields the old model lacked take the new defaults.
        {"ZEVQ50_100", "ZEVQ700_400", true, 1, true},
    };
    for (const Case& c : cases) {
        UseModel(c.from);
        DSetupAlarm settings;
        // Set by hand because the defaults differ between the old models; each row then starts
        // from the same 32.
        settings.listLength.SetValue(32);
        // The old terminal must outlive the change, as the scope below only receives a bare
        // pointer to it. Declared first, it is destroyed after the scope has ended. The null
        // driver means that only the terminal changes.
        std::unique_ptr<Terminal> previous = UseModel(c.to);
        PreviousDriverAndTerminalScope change(nullptr, previous.get());
        EXPECT_EQ(settings.OnTerminalChange(c.apply), c.changed) << c.from << " to " << c.to;
        EXPECT_EQ(settings.listLength.GetValue(), c.listLength) << c.from << " to " << c.to;
    }
}

TEST_F(SetupAlarm, FieldsTheNewModelLacksAreReset)
{
    UseModel("TAVIRO70_400");
    DSetupAlarm settings;
    settings.sendEmail.SetValue(3);
    settings.backlight.SetValue(2);
    settings.ioActive.SetText(kBit);
    std::unique_ptr<Terminal> previous = UseModel("ZEVQ700_100");
    PreviousDriverAndTerminalScope change(nullptr, previous.get());
    // The trial run reports that something would change but leaves the e-mail rule at 3. Only the
    // run with true writes the defaults.
    EXPECT_TRUE(settings.OnTerminalChange(false));
    EXPECT_EQ(settings.sendEmail.GetValue(), 3);
    EXPECT_TRUE(settings.OnTerminalChange(true));
    EXPECT_EQ(settings.sendEmail.GetValue(), 1);
    EXPECT_EQ(settings.backlight.GetValue(), 1);
    // ZEVQ700_100 also has the active signal, so its address survives while the two unsupported
    // fields go back to 1.
    EXPECT_EQ(settings.ioActive.GetAddress(), "M8192");
    // A second run with the same previous terminal finds nothing left to reset and reports no
    // change, so applying the change twice does no harm.
    EXPECT_FALSE(settings.OnTerminalChange(true));
}

// The lines are compared as a whole, so an extra line fails as well as a missing one. The
// backlight is printed for ZEV90_110 although that model does not support it. The unacknowledged
// signal is supported by both models but empty here, and gets no line.
TEST_F(SetupAlarm, PrintShowsSymbolAndBacklightAlwaysAndOtherFieldsWhereTheModelHasThem)
{
    struct Case {
        const char* model;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ZEV90_110",
         {"---", "ALARM SETTINGS", "\tActive signal\t: Internal variables: M8192", "List size\t: 32", "Alarm symbol\t: Unacknowledged",
          "Backlight\t: On"}},
        {"TAVIRO70_400",
         {"---", "ALARM SETTINGS", "\tActive signal\t: Internal variables: M8192", "List size\t: 1", "Alarm symbol\t: Unacknowledged",
          "Backlight\t: On", "Default font\t: 8x16", "Send e-mail\t: Always"}},
    };
    for (const Case& c : cases) {
        UseModel(c.model);
        DSetupAlarm settings;
        settings.ioActive.SetText(kBit);
        EXPECT_EQ(PrintedLines(settings), c.lines) << c.model;
    }
    // A page that refuses a line stops the print-out.
    PrintCanvas canvas;
    // TAVIRO70_400 is still current and its print-out has more than three lines, so the refusal
    // falls in the middle of the record and PrintBody has to pass it on as false.
    canvas.accepted = 3;
    NoLayout layout;
    DSetupAlarm settings;
    EXPECT_FALSE(settings.PrintBody(canvas, layout, PrintRange()));
}

TEST_F(SetupAlarm, TheSettingsRootHoldsTheAlarmSettingsAsMemberTen)
{
    auto* setup = dynamic_cast<DSetup*>(GetProjectSetup());
    ASSERT_NE(setup, nullptr);
    auto* alarm = dynamic_cast<DSetupAlarm*>(setup->GetMember(DSetup::Alarm));
    ASSERT_NE(alarm, nullptr);
    // The accessor must give the very object held by the settings root, not an equal copy, so the
    // pointers are compared.
    EXPECT_EQ(GetSetupAlarm(), alarm);
    {
        // With no current project the accessor answers null, which its callers have to expect. The
        // inner block ends this scope before the next record is constructed.
        CurrentProjectScope none(nullptr);
        EXPECT_EQ(GetSetupAlarm(), nullptr);
    }
    // Copies and compares go field by field.
    DSetupAlarm other;
    other.CopyFrom(*alarm);
    EXPECT_TRUE(other.IsEqualTo(*alarm));
    // One differing field is enough to make two records unequal; the others still hold the copied
    // values.
    other.defaultFont.SetText("5x5");
    EXPECT_FALSE(other.IsEqualTo(*alarm));
}

} // namespace
} // namespace td::test
