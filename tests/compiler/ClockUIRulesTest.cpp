// The clock settings and terminal options with their converters: support per version,
// the date and time format rule, interval limits, the order of each check of all fields,
// defaults chains, code maps, the records' pages, and the colour renewal of a change to a
// colour display.

#include "SetupRulesFixture.h"

#include "terminal/models/ZevModels.h"

#include "compiler/settings/TOSetupClock.h"
#include "compiler/settings/TOSetupUI.h"
#include "core/TypeRegistry.h"
#include "core/Validation.h"
#include "objects/graphics/DGrObject.h"
#include "platform/SettingsStore.h"
#include "setup/DSetup.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupUI.h"
#include "support/PrintCanvas.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/TDisplay.h"

#include <functional>
#include <vector>

namespace td::test {
namespace {

// Feeds format texts straight to the date and time checks of the root converter, with no project
// open. A refused date format gives 1024 and a refused time format 1025.
TEST(ClockRules, FormatsNeedGroupsOfTwoLettersOnceEachAndNoDigits)
{
    struct Case {
        const char* text;
        bool date;
        bool valid;
    };
    // The year may have two or four letters, so "DD.MM.YYYY" passes, but "YYY-MM" has three and
    // "YY-MM-YY" names the year twice. Hours get no such exception: "HHHH" fails. Lower case
    // passes, and so does "--", which has no letters at all, while an empty text fails for both
    // kinds. Letters of the other kind fail too, as in "YY-HH".
    const std::vector<Case> cases = {
        {"YY-MM-DD", true, true},   {"DD.MM.YYYY", true, true}, {"yymmdd", true, true},
        {"MM/DD", true, true},      {"--", true, true},         {"YY MM DD", true, true},
        {"Y-MM-DD", true, false},   {"YYY-MM", true, false},    {"YY-MM-YY", true, false},
        {"YY-MM-DD1", true, false}, {"YY-HH", true, false},     {"", true, false},
        {"YY-MM-D", true, false},   {"HH:MM:SS", false, true},  {"hh:mm", false, true},
        {"HHMM", false, true},      {"H:MM", false, false},     {"HH:MM:SS:SS", false, false},
        {"HH:MM:DD", false, false}, {"HHHH", false, false},     {"", false, false},
    };
    ChosenTerminal terminal;
    TOSetupClock rules(&terminal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same field type serves both checks, so the flag in the row, and not the type,
        // decides which rule is applied.
        DSetupClock::DateFormatField format;
        format.SetText(c.text);
        if (c.date)
            EXPECT_EQ(rules.CheckDateFormat(format), c.valid ? 0 : 1024);
        else
            EXPECT_EQ(rules.CheckTimeFormat(format), c.valid ? 0 : 1025);
    }
}

TEST(ClockRules, SupportFollowsTheVersionAndTheSecondController)
{
    using Predicate = bool (TOSetupClock::*)();
    // The ten daylight settings are supported together or not at all in the three converters
    // tested, so one list of member pointers covers them. Calling through a pointer taken from the
    // base class still reaches the override of the derived converter.
    const std::vector<Predicate> daylight = {
        &TOSetupClock::IsStartWDaySupported, &TOSetupClock::IsStartOrderWDaySupported,
        &TOSetupClock::IsStartMonthSupported, &TOSetupClock::IsStartHourSupported,
        &TOSetupClock::IsStartAdjustSupported, &TOSetupClock::IsEndWDaySupported,
        &TOSetupClock::IsEndOrderWDaySupported, &TOSetupClock::IsEndMonthSupported,
        &TOSetupClock::IsEndHourSupported, &TOSetupClock::IsEndAdjustSupported};
    // Both answers of the terminal are tried, because support for the second register depends on
    // it while support for the first must stay the same.
    for (const bool two : {false, true}) {
        ChosenTerminal terminal;
        terminal.twoControllers = two;
        TOSetupClock root(&terminal);
        TOSetupClock_Q700 q700(&terminal);
        TOSetupClock_40 v40(&terminal);
        for (Predicate p : daylight) {
            EXPECT_FALSE((root.*p)());
            EXPECT_TRUE((q700.*p)());
            EXPECT_FALSE((v40.*p)());
        }
        for (TOSetupClock* rules : std::initializer_list<TOSetupClock*>{&root, &q700, &v40}) {
            // The 40 version drops the first controller's settings, but it still supports the
            // second set when the terminal has two controllers. The two sets are therefore tested
            // against different conditions.
            const bool first = rules != &v40;
            EXPECT_EQ(rules->IsIODumpSupported(), first);
            EXPECT_EQ(rules->IsIntervalSupported(), first);
            EXPECT_EQ(rules->IsDumpToDeviceSupported(), first);
            EXPECT_EQ(rules->IsUseTermClockSupported(), first);
            EXPECT_EQ(rules->IsIODump2Supported(), two);
            EXPECT_EQ(rules->IsDumpToDevice2Supported(), two);
            EXPECT_EQ(rules->IsInterval2Supported(), two);
            EXPECT_TRUE(rules->IsDateFormatSupported() && rules->IsTimeFormatSupported());
        }
    }
}

TEST_F(SetupRules, ClockChecksAllFieldsInOrderWithRegistersOfThePlugIn)
{
    OpenModel("TAVIRO30_410");
    // The rows that break ioDump2 and interval2 rely on a second controller, so the test stops if
    // the model does not have one.
    ASSERT_TRUE(GetCurrentTerminal()->SupportsTwoControllers());
    TOSetupClock* rules = DSetupClock::Converter();
    ASSERT_NE(rules, nullptr);
    struct Case {
        std::function<void(DSetupClock&)> set;
        int32_t code;
        std::function<DDataField*(DSetupClock&)> field;
    };
    // Where a row breaks two fields, they are neighbours in the order of checking, and the earlier
    // one must be reported. Chained together the rows prove the order ioDump, interval,
    // dateFormat, timeFormat, ioDump2, interval2. For example, "M1" with interval -1 gives 1012 on
    // ioDump, while interval -1 with date format "D" gives 1003 on interval.
    const std::vector<Case> cases = {
        {[](DSetupClock&) {}, 0, nullptr},
        {[](DSetupClock& c) {
             c.ioDump.SetText("M1");
             c.interval.SetValue(-1);
         },
         1012, [](DSetupClock& c) { return &c.ioDump; }},
        {[](DSetupClock& c) {
             c.interval.SetValue(-1);
             c.dateFormat.SetText("D");
         },
         1003, [](DSetupClock& c) { return &c.interval; }},
        {[](DSetupClock& c) {
             c.dateFormat.SetText("YYY");
             c.timeFormat.SetText("H");
         },
         1024, [](DSetupClock& c) { return &c.dateFormat; }},
        {[](DSetupClock& c) {
             c.timeFormat.SetText("H");
             c.ioDump2.SetText("Q2");
         },
         1025, [](DSetupClock& c) { return &c.timeFormat; }},
        {[](DSetupClock& c) {
             c.ioDump2.SetText("Q2");
             c.interval2.SetValue(-5);
         },
         1009, [](DSetupClock& c) { return &c.ioDump2; }},
        {[](DSetupClock& c) { c.interval2.SetValue(-5); }, 1003, [](DSetupClock& c) { return &c.interval2; }},
        {[](DSetupClock& c) {
             // Zero is the lowest accepted interval, and D9 is accepted as a register, so this row
             // must pass although it changes two fields.
             c.interval.SetValue(0);
             c.ioDump.SetText("D9");
         },
         0, nullptr},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(n);
        DSetupClock clock;
        cases[n].set(clock);
        DDataField* failing = nullptr;
        EXPECT_EQ(rules->CheckAll(clock, &failing), cases[n].code);
        // The expected address is worked out from this row's own clock, so the check must report
        // the member of the object it was given, or null when nothing failed.
        EXPECT_EQ(failing, cases[n].field ? cases[n].field(clock) : nullptr);
        // The record's own check has to agree with the converter: it returns true exactly for the
        // rows whose code is 0.
        EXPECT_EQ(clock.Check(nullptr), cases[n].code == 0);
    }

    DSetupClock clock;
    // The text "-1" is refused although GetMin reports -32768, so the limit at zero does not come
    // from the field's minimum. The message has to be read right after the call that set it,
    // before another check replaces it.
    EXPECT_FALSE(clock.interval.IsValidText("-1"));
    EXPECT_EQ(GetValidationMessage(), "Value is too small");
    EXPECT_TRUE(clock.interval.IsValidText("0"));
    EXPECT_EQ(clock.interval.GetMin(), -32768);
    EXPECT_FALSE(clock.ioDump.IsValidText("M4"));
    EXPECT_EQ(GetValidationMessage(), "I/O must be of word type");
    // A format may be as long as one text line of the display, so the limit is read from the
    // terminal and not written here as a number.
    const size_t columns = size_t(GetCurrentTerminal()->GetDisplay()->GetTextColumns());
    EXPECT_EQ(clock.dateFormat.GetMaxLength(), columns);
    EXPECT_FALSE(clock.dateFormat.IsValidText("YY-MM-D"));
    EXPECT_EQ(GetValidationMessage(), "Invalid date format");
    EXPECT_TRUE(clock.timeFormat.IsValidText("HH:MM"));
    // A row of hyphens contains no letter groups and therefore passes the format rule at any
    // length. That leaves the length as the one thing tested: as many characters as columns pass,
    // one more is too long.
    EXPECT_TRUE(clock.timeFormat.IsValidText(std::string(columns, '-')));
    EXPECT_FALSE(clock.timeFormat.IsValidText(std::string(columns + 1, '-')));
    EXPECT_EQ(GetValidationMessage(), "String is too long");
}

TEST_F(SetupRules, ClockDefaultsPageAndRegistersThatKeepTheirAddressOnADriverChange)
{
    OpenModel("TAVIRO30_410");
    DSetupClock clock;
    EXPECT_EQ(clock.dateFormat.Get(), "YY-MM-DD");
    EXPECT_EQ(clock.timeFormat.Get(), "HH:MM:SS");
    EXPECT_EQ(clock.interval.GetValue(), 60);
    EXPECT_EQ(clock.interval2.GetValue(), 60);
    // Order 4 stands for the last week of the month, as the printed page below shows with "Last".
    EXPECT_EQ(clock.startOrderWDay.GetValue(), 4);
    EXPECT_EQ(clock.startMonth.GetValue(), 3);
    EXPECT_EQ(clock.endMonth.GetValue(), 10);
    EXPECT_EQ(clock.startHour.GetValue(), 2u);
    EXPECT_EQ(clock.endHour.GetValue(), 3u);
    EXPECT_DOUBLE_EQ(clock.startAdjust.GetValue(), 1.0);
    EXPECT_DOUBLE_EQ(clock.endAdjust.GetValue(), -1.0);
    // Zero is allowed for the month as well as the weekday. On the page a month of 0 prints as a
    // blank, while a weekday of 0 prints as Sunday.
    EXPECT_TRUE(clock.startMonth.IsValueAllowed(0));
    EXPECT_TRUE(clock.startWDay.IsValueAllowed(0));

    // These changes make the two register blocks of the page differ: D20 with YES for the first
    // and D21 with NO for the second, so a mix-up of the two would show.
    clock.ioDump.SetText("D20");
    clock.ioDump2.SetText("D21");
    clock.dumpToDevice.SetValue(true);
    clock.startMonth.SetValue(0);
    // The conversion must report success and leave both addresses exactly as they were entered.
    EXPECT_TRUE(clock.ConvertIOToNewDriver());
    EXPECT_EQ(clock.ioDump.GetAddress(), "D20");
    EXPECT_EQ(clock.ioDump2.GetAddress(), "D21");

    const std::vector<std::string> lines = PrintedLines(clock);
    // The whole page is compared, so a new, dropped or moved line fails the test. Start month was
    // set to 0 and prints blank, end month keeps its default 10 and prints October, and the
    // adjustments 1.0 and -1.0 print without decimals.
    const std::vector<std::string> expected = {
        "---",
        "DATE/TIME FORMAT",
        "\tDate format\t: YY-MM-DD",
        "\tTime format\t: HH:MM:SS",
        "\tClock used\t: 0",
        "\tClock -> Controller\t: YES",
        "\tController register\t: D20",
        "\tUpdate interval\t: 60",
        "\tClock -> Controller\t: NO",
        "\tController register\t: D21",
        "\tUpdate interval\t: 60",
        "Daylight savings",
        "\tStart weekday\t: Sunday",
        "\tStart order of week\t: Last",
        "\tStart month\t:  ",
        "\tStart hour\t: 2",
        "\tStart adjust\t: 1",
        "\tEnd weekday\t: Sunday",
        "\tEnd order of week\t: Last",
        "\tEnd month\t: October",
        "\tEnd hour\t: 3",
        "\tEnd adjust\t: -1",
    };
    EXPECT_EQ(lines, expected);
}

TEST(ClockRecord, WithoutAConverterNothingIsSupportedButTheDaylightLinesStillPrint)
{
    ProjectWithTerminal project(std::make_unique<ChosenTerminal>());
    DSetupClock clock;
    EXPECT_FALSE(clock.IsSupportedByTerminal());
    EXPECT_FALSE(clock.dateFormat.IsSupported());
    // The usual defaults are missing here: the format is empty instead of "YY-MM-DD" and the
    // interval is 0 instead of 60. Even "5", a valid interval elsewhere, is refused because the
    // field is not supported.
    EXPECT_EQ(clock.dateFormat.Get(), "");
    EXPECT_EQ(clock.interval.GetValue(), 0);
    EXPECT_FALSE(clock.interval.IsValidText("5"));
    EXPECT_FALSE(clock.Check(nullptr));
    // The weekday, order and month lines print without support, while the hour and adjust lines
    // are left out. The order reads "First" here, not "Last" as it does with the defaults of a
    // converter.
    EXPECT_EQ(PrintedLines(clock),
              (std::vector<std::string>{"---", "DATE/TIME FORMAT", "\tStart weekday\t: Sunday",
                                        "\tStart order of week\t: First", "\tStart month\t:  ",
                                        "\tEnd weekday\t: Sunday", "\tEnd order of week\t: First",
                                        "\tEnd month\t:  "}));
}

// Pairs a column letter with a function that builds the converter, so tests can create a new one
// on a terminal of their choice and use it through the base class.
struct UIVersion {
    const char* name;
    std::function<std::unique_ptr<TOSetupUI>(Terminal*)> make;
};

template <class C>
UIVersion uiVersion(const char* name)
{
    // The lambda captures nothing; the converter class is fixed by the template argument, and the
    // caller owns the object it returns.
    return {name, [](Terminal* t) { return std::make_unique<C>(t); }};
}

// Columns A to R of the support table.
const std::vector<UIVersion> kUIVersions = {
    uiVersion<TOSetupUI>("A"),          uiVersion<TOSetupUI_90>("B"),       uiVersion<TOSetupUI_Q700>("C"),
    uiVersion<TOSetupUI_Q700_110>("D"), uiVersion<TOSetupUI_Q300>("E"),     uiVersion<TOSetupUI_Q600>("F"),
    uiVersion<TOSetupUI_Q200>("G"),     uiVersion<TOSetupUI_Q700_500>("H"), uiVersion<TOSetupUI_Q600_500>("I"),
    uiVersion<TOSetupUI_Q300_510>("J"), uiVersion<TOSetupUI_Q300_600>("K"), uiVersion<TOSetupUI_Q600_600>("L"),
    uiVersion<TOSetupUI_Q700_600>("M"), uiVersion<TOSetupUI_Q200_600>("N"), uiVersion<TOSetupUI_Q610_600>("O"),
    uiVersion<TOSetupUI_TAVIRO41_420>("P"), uiVersion<TOSetupUI_10>("Q"),  uiVersion<TOSetupUI_40>("R"),
};

TEST_F(SetupRules, UISupportFollowsTheTableWithColourTrendSettingAndNetworkColumns)
{
    using Predicate = bool (TOSetupUI::*)();
    // Each string has 18 cells, one per entry of kUIVersions and in the same order, so a new
    // version needs a cell in every row. An x means supported and a dash not supported. A c
    // depends on the colour display, an r on the trend setting, and an n on the network service.
    // In the trend row the r cells are columns J and K; in the delimiter row the n cell is column
    // N.
    const std::vector<std::pair<std::vector<Predicate>, const char*>> rows = {
        {{&TOSetupUI::IsBeepSupported}, "xxxxxx-xxxxxx-xx--"},
        {{&TOSetupUI::IsRepeatSupported}, "xxxxxxxxxxxxxxxxxx"},
        {{&TOSetupUI::IsLuminanceSupported, &TOSetupUI::IsSpeedSupported}, "x-----------------"},
        {{&TOSetupUI::IsReverseSupported}, "-x---x--x--x------"},
        {{&TOSetupUI::IsScreenSaveTimeSupported}, "-xxxxxxxxxxxxxxx--"},
        {{&TOSetupUI::IsBgColorSupported, &TOSetupUI::IsFgColorSupported, &TOSetupUI::IsWindowColorSupported},
         "--cccccccccccccc--"},
        {{&TOSetupUI::IsKeyDelayTimeSupported}, "---xxxxxxxxxxxxx--"},
        {{&TOSetupUI::IsTrendStorageSupported}, "-------xxrrxx-xx--"},
        {{&TOSetupUI::IsDelimiterSupported}, "----------xxxnxx--"},
    };
    // A current model with a network-service converter, then one without.
    for (const char* model : {"TAVIRO30_410", "ZEV90_110"}) {
        if (std::string(model) == "ZEV90_110") {
            // This branch runs on the second pass, when OpenModel has already opened a project,
            // and it exchanges just the terminal of that project.
            m_project->SetTerminal(std::make_unique<ZEV90_110>());
        } else {
            OpenModel(model);
        }
        // The network answer comes from the project's current terminal, not from the
        // ChosenTerminal handed to the converters below. The n cells therefore change with the
        // model loop and the c cells with the colour loop.
        const bool network = GetCurrentTerminal()->GetTOSetupNetService() != nullptr;
        EXPECT_EQ(network, std::string(model) == "TAVIRO30_410");
        // The setting is matched with its exact case: "Yes" switches the r cells on, while "yes"
        // must leave them off, just like an empty text.
        for (const char* trend : {"", "Yes", "yes"}) {
            SettingsStore::Instance().WriteProfileString("General", "Q300HistoricalTrend", trend);
            for (const bool color : {false, true}) {
                ChosenTerminal terminal;
                terminal.color = color;
                for (size_t column = 0; column < kUIVersions.size(); ++column) {
                    auto rules = kUIVersions[column].make(&terminal);
                    for (const auto& [predicates, cells] : rows) {
                        const char cell = cells[column];
                        const bool expected = cell == 'x' || (cell == 'c' && color) ||
                                              (cell == 'r' && std::string(trend) == "Yes") || (cell == 'n' && network);
                        for (Predicate p : predicates)
                            EXPECT_EQ(((*rules).*p)(), expected)
                                << model << " trend " << trend << " colour " << color << " column " << char('A' + column)
                                << " row " << cells;
                    }
                }
            }
        }
    }
}

TEST(UIRules, ValueChecksPerVersionAndTheOrderOfTheCheckOfAll)
{
    ChosenTerminal terminal;
    TOSetupUI root(&terminal);
    TOSetupUI_90 v90(&terminal);
    TOSetupUI_10 v10(&terminal);
    // One number field is reused for the luminance, speed, screen saver and colour checks below;
    // its own name has no bearing on which rule applies.
    DSetupUI::SpeedField value;
    for (uint32_t luminance : {0u, 24u, 25u, 50u, 60u, 75u, 100u, 101u}) {
        value.SetValue(luminance);
        // Accepted are 25, 50, 75 and 100. Zero needs its own condition because 0 % 25 is 0 and
        // would otherwise count as valid; 60 fails since 60 % 25 leaves 10.
        const int32_t expected = luminance && luminance % 25 == 0 && luminance <= 100 ? 0 : 1005;
        EXPECT_EQ(root.CheckLuminance(value), expected) << luminance;
        // The 10 version applies the root's luminance rule although the support table gives it no
        // luminance field, so support and value check are separate answers. The 90 version returns
        // 1001 whatever the value is.
        EXPECT_EQ(v10.CheckLuminance(value), expected) << luminance;
        EXPECT_EQ(v90.CheckLuminance(value), 1001) << luminance;
    }
    for (uint32_t speed : {0u, 255u, 256u}) {
        value.SetValue(speed);
        // A speed of 255 is the highest accepted value, and 256 gives 1002.
        EXPECT_EQ(root.CheckSpeed(value), speed > 255 ? 1002 : 0);
        EXPECT_EQ(v90.CheckSpeed(value), 1001);
    }
    for (uint32_t time : {0u, 99u, 100u, 150u}) {
        value.SetValue(time);
        EXPECT_EQ(root.CheckScreenSaveTime(value), 1001);
        // The limit lies between 99, which passes, and 100, which gives 1005. The root has no
        // screen saver and returns 1001 for the same values.
        EXPECT_EQ(v90.CheckScreenSaveTime(value), time >= 100 ? 1005 : 0);
    }
    // Colours: nothing to check before the Q700, then the display's colour count.
    ProjectWithTerminal project(std::make_unique<ChosenTerminal>());
    TOSetupUI_Q700_600 q700(&terminal);
    value.SetValue(3);
    EXPECT_EQ(v90.CheckBgColor(value), 1001);
    EXPECT_EQ(q700.CheckBgColor(value), 1001);  // no colour display

    // Three fields are broken at once to show the order. The root reports luminance 60 first and,
    // once that is corrected, speed 300. The 90 version has neither field, so it reports the
    // screen saver time of 150.
    DSetupUI ui;
    ui.speed.SetValue(300);
    ui.screenSaveTime.SetValue(150);
    ui.luminance.SetValue(60);
    DDataField* failing = nullptr;
    EXPECT_EQ(root.CheckAll(ui, &failing), 1005);
    EXPECT_EQ(failing, &ui.luminance);
    ui.luminance.SetValue(50);
    EXPECT_EQ(root.CheckAll(ui, &failing), 1002);
    EXPECT_EQ(failing, &ui.speed);
    // Cleared so that the address found afterwards can come from the next call alone and not from
    // the one before.
    failing = nullptr;
    EXPECT_EQ(v90.CheckAll(ui, &failing), 1005);
    EXPECT_EQ(failing, &ui.screenSaveTime);
    ui.screenSaveTime.SetValue(5);
    ui.speed.SetValue(20);
    failing = nullptr;
    // Every check passes: the last one's code, here the screen saver's.
    EXPECT_EQ(v90.CheckAll(ui, &failing), 0);
    // Here 1001 comes back although no field is at fault, so a nonzero code alone does not mean
    // failure. The null pointer shows that nothing failed.
    EXPECT_EQ(root.CheckAll(ui, &failing), 1001);
    EXPECT_EQ(failing, nullptr);
}

TEST_F(SetupRules, UIColourChecksUseTheDisplaysColourCount)
{
    OpenModel("TAVIRO70_200");
    ASSERT_TRUE(GetCurrentTerminal()->IsColorDisplay());
    // Colours are numbered from 0, so with a count of N the highest valid entry is N - 1 and N
    // itself is refused. The count is read from the display, which keeps the test independent of
    // the model's palette.
    const uint32_t colors = uint32_t(GetCurrentTerminal()->GetDisplay()->GetColorCount());
    DSetupUI ui;
    EXPECT_TRUE(ui.bgColor.IsSupported());
    EXPECT_TRUE(ui.bgColor.IsValidText(std::to_string(colors - 1)));
    EXPECT_FALSE(ui.windowColor.IsValidText(std::to_string(colors)));
    EXPECT_EQ(GetValidationMessage(), "Illegal color");
}

TEST(UIRules, DefaultsFollowEachVersionsChain)
{
    struct Row {
        bool beep;
        uint32_t screenSave, bg, fg, window, keyDelay;
        int32_t trend;
    };
    // Fields not named by a version keep what the record's constructor gives them.
    const std::vector<Row> rows = {
        {true, 10, 15, 0, 3, 0, 1},  {true, 10, 15, 0, 3, 0, 1},  {true, 10, 15, 0, 3, 0, 1},
        {true, 10, 1, 0, 7, 500, 1}, {true, 0, 15, 0, 3, 500, 1}, {true, 0, 15, 0, 3, 500, 1},
        {true, 0, 15, 0, 3, 500, 1}, {true, 0, 1, 0, 7, 500, 1},  {true, 0, 1, 0, 7, 500, 1},
        {true, 0, 15, 0, 3, 500, 1}, {true, 0, 15, 0, 3, 500, 1}, {true, 0, 1, 0, 7, 500, 1},
        {true, 0, 1, 0, 7, 500, 1},  {true, 0, 15, 0, 3, 500, 1}, {true, 0, 0, 0, 7, 500, 1},
        {true, 0, 15, 0, 15, 500, 1}, {true, 10, 15, 0, 3, 0, 1}, {false, 10, 15, 0, 3, 0, 1},
    };
    ProjectWithTerminal project(std::make_unique<ChosenTerminal>());
    ChosenTerminal terminal;
    // Row n belongs to entry n of kUIVersions, so both lists must be kept in the same order. The
    // fourth row, for example, is column D with a key delay of 500, background 1 and window colour
    // 7.
    for (size_t n = 0; n < rows.size(); ++n) {
        SCOPED_TRACE(kUIVersions[n].name);
        DSetupUI ui;
        // Set to 2, which differs from the default 1, so that the check below can tell whether
        // SetDefaults wrote the field or left it alone.
        ui.trendStorage.SetValue(2);
        kUIVersions[n].make(&terminal)->SetDefaults(ui);
        EXPECT_EQ(ui.beep.GetValue(), rows[n].beep);
        EXPECT_TRUE(ui.repeat.GetValue());
        EXPECT_EQ(ui.luminance.GetValue(), 75u);
        EXPECT_EQ(ui.speed.GetValue(), 20u);
        EXPECT_FALSE(ui.reverse.GetValue());
        EXPECT_EQ(ui.screenSaveTime.GetValue(), rows[n].screenSave);
        EXPECT_EQ(ui.bgColor.GetValue(), rows[n].bg);
        EXPECT_EQ(ui.fgColor.GetValue(), rows[n].fg);
        EXPECT_EQ(ui.windowColor.GetValue(), rows[n].window);
        EXPECT_EQ(ui.keyDelayTime.GetValue(), rows[n].keyDelay);
        // Versions without key delay leave the trend storage as it was.
        EXPECT_EQ(ui.trendStorage.GetValue(), rows[n].keyDelay ? 1 : 2);
        EXPECT_EQ(ui.delimiter.GetValue(), 2);
    }
}

TEST(UIRules, DelimiterTextsAndTrendStorageCodesBothWays)
{
    ChosenTerminal terminal;
    TOSetupUI rules(&terminal);
    DSetupUI::DelimiterField delimiter;
    // Values 0 and 7 have no delimiter of their own and fall back to the tab, the text of value 1.
    for (const auto& [value, text] : std::vector<std::pair<int32_t, std::string>>{{1, "\t"}, {2, ";"}, {3, ","}, {0, "\t"}, {7, "\t"}}) {
        delimiter.SetValue(value);
        EXPECT_EQ(rules.DelimiterToText(delimiter), text) << value;
    }
    for (const auto& [text, value] : std::vector<std::pair<std::string, int32_t>>{{"\t", 1}, {";", 2}, {",", 3}}) {
        // Reset to 0, which none of the three texts maps to, so the value read afterwards must
        // have been written by this call.
        delimiter.SetValue(0);
        EXPECT_EQ(rules.DelimiterFromText(text, delimiter), 1);
        EXPECT_EQ(delimiter.GetValue(), value);
    }
    delimiter.SetValue(2);
    // An unknown text returns 0 and leaves the field at 2; the known ones return 1.
    EXPECT_EQ(rules.DelimiterFromText("|", delimiter), 0);
    EXPECT_EQ(delimiter.GetValue(), 2);

    DSetupUI::TrendStorageField trend;
    // The codes are one below the values 1 and 2. Anything outside that pair goes to the second
    // choice: value 0 gives code 1, and code -4 gives value 2. An unset 0 therefore comes back as
    // 2 after a trip both ways.
    for (const auto& [value, code] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {2, 1}, {0, 1}}) {
        trend.SetValue(value);
        EXPECT_EQ(rules.TrendStorageToCode(trend), code);
    }
    for (const auto& [code, value] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 2}, {-4, 2}}) {
        EXPECT_EQ(rules.TrendStorageFromCode(code, trend), 1);
        EXPECT_EQ(trend.GetValue(), value);
    }
    DSetupUI::LuminanceField luminance;
    EXPECT_EQ(luminance.GetChoiceCount(), 5);
    EXPECT_STREQ(luminance.GetChoiceText(3), "75");
    // Five choices have the indexes 0 to 4, so index 5 is past the end and must give a placeholder
    // text.
    EXPECT_STREQ(luminance.GetChoiceText(5), "??");
}

TEST_F(SetupRules, UIPageOfTheOldestVersionAndOfAModelWithoutIt)
{
    // The oldest model's terminal stands in for the project's.
    OpenModel("TAVIRO30_410");
    m_project->SetTerminal(std::make_unique<ZEV50_230>());
    DSetupUI ui;
    // The value 60 is refused when entered as text but set directly here, and the page still
    // prints it: printing does not check values.
    ui.luminance.SetValue(60);
    EXPECT_FALSE(ui.luminance.IsValidText("60"));
    EXPECT_EQ(GetValidationMessage(), "Entry is not valid");
    EXPECT_EQ(PrintedLines(ui), (std::vector<std::string>{"---", "TERMINAL OPTIONS", "\tScreen luminance\t: 60",
                                                          "\tCursor blink rate\t: 20", "\tKeyboard beep\t: YES",
                                                          "\tKeyboard repeat\t: YES"}));
    // The record is created after the terminal has been exchanged, so it finds no terminal options
    // on this model. Its check fails and its page holds just the rule and the heading.
    m_project->SetTerminal(std::make_unique<ZEVQ50_100>());
    DSetupUI none;
    EXPECT_FALSE(none.IsSupportedByTerminal());
    EXPECT_FALSE(none.Check(nullptr));
    EXPECT_EQ(PrintedLines(none), (std::vector<std::string>{"---", "TERMINAL OPTIONS"}));
}

// A small VU meter with colours of its own, for the colour renewal.
bool g_meterSupported = true;
// The registry creates meters without arguments, so a test case passes its wish for support
// through g_meterSupported. The colours 9 and 12 differ from the 1 and 2 that the project starts
// with, which makes a renewal visible.
class TestVUMeter : public DGrObject {
public:
    int32_t GetTypeId() const override { return DSetupUI::kVUMeterType; }
    bool IsSupportedByTerminal() const override { return g_meterSupported; }
    bool GetBgColor(DFColor& color) const override
    {
        color.SetValue(9);
        return true;
    }
    bool GetFgColor(DFColor& color) const override
    {
        color.SetValue(12);
        return true;
    }
};

TEST_F(SetupRules, ChangeToAColourDisplayRenewsTheDefaultColoursOnlyWhenApplied)
{
    // The first project registers the graphic types; the stand-in meter replaces the real
    // one after it.
    OpenModel("TAVIRO70_200");
    // The registry is shared beyond this test, so the real factory is kept here and put back after
    // the loop, before the last part needs it.
    const auto factory = TypeRegistry::GetFactory(DSetupUI::kVUMeterType);
    TypeRegistry::SetFactory(DSetupUI::kVUMeterType, [] { return static_cast<DBase*>(new TestVUMeter); });
    struct Case {
        const char* previous;
        bool apply;
        bool meterSupported;
        bool renewed;
    };
    // The TAVIRO30_410 has two colours, the TAVIRO70_200 (the new model) more.
    const std::vector<Case> cases = {
        {"TAVIRO30_410", true, true, true},
        // Without this guard a test run, which may yet be cancelled, changed the colours.
        {"TAVIRO30_410", false, true, false},
        {"TAVIRO30_410", true, false, false},
        {"TAVIRO70_200", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previous << " " << c.apply << " " << c.meterSupported);
        g_meterSupported = c.meterSupported;
        DProject& project = OpenModel("TAVIRO70_200");
        // Known starting colours: if they are still 1 and 2 after the change, nothing was renewed.
        project.defaultObjectBgColor.SetValue(1);
        project.defaultObjectFgColor.SetValue(2);
        auto* ui = dynamic_cast<DSetupUI*>(
            dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup))->GetMember(DSetup::UI));
        ASSERT_NE(ui, nullptr);
        // The previous terminal is owned here, and SetPreviousTerminal receives just a raw
        // pointer. It must be reset to null after the change, before this object is destroyed at
        // the end of the pass.
        std::unique_ptr<Terminal> previous = TerminalCatalogue::CreateTerminal(TerminalCatalogue::GetModelId(c.previous));
        ASSERT_NE(previous, nullptr);
        SetPreviousTerminal(previous.get());
        ui->OnTerminalChange(c.apply);
        SetPreviousTerminal(nullptr);
        // Renewal needs a different previous model with two colours, an applied change and a
        // supported meter together. Each of the three later rows takes away one of these and must
        // keep 1 and 2.
        EXPECT_EQ(project.defaultObjectBgColor.GetValue(), c.renewed ? 9u : 1u);
        EXPECT_EQ(project.defaultObjectFgColor.GetValue(), c.renewed ? 12u : 2u);
    }
    TypeRegistry::SetFactory(DSetupUI::kVUMeterType, factory);

    // The VU meter itself gives the new model's background and text colours.
    DProject& project = OpenModel("TAVIRO70_200");
    project.defaultObjectBgColor.SetValue(1);
    project.defaultObjectFgColor.SetValue(2);
    auto* ui = dynamic_cast<DSetupUI*>(
        dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup))->GetMember(DSetup::UI));
    std::unique_ptr<Terminal> previous = TerminalCatalogue::CreateTerminal(TerminalCatalogue::GetModelId("TAVIRO30_410"));
    SetPreviousTerminal(previous.get());
    ui->OnTerminalChange(true);
    SetPreviousTerminal(nullptr);
    EXPECT_EQ(project.defaultObjectBgColor.GetValue(), static_cast<uint32_t>(GetCurrentTerminal()->GetDefaultBgColor()));
    EXPECT_EQ(project.defaultObjectFgColor.GetValue(),
              static_cast<uint32_t>(GetCurrentTerminal()->GetDefaultTextColor()));
}

} // namespace
} // namespace td::test
