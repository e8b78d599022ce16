// The analog and digital clocks with their converters on a model of each version: the
// defaults of a new clock, which fields each model has, the checks in their order with the
// failing field, the square fit and both print layouts.

#include "compiler/GraphicObjectChecks.h"
#include "compiler/ModelMaker.h"
#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TOGrClockAnalog.h"
#include "compiler/graphics/TOGrClockDigital.h"
#include "core/TextArchive.h"
#include "driverhost/ProjectTest.h"
#include "objects/graphics/DGrClockAnalog.h"
#include "objects/graphics/DGrClockDigital.h"
#include "objects/graphics/GraphicTypes.h"
#include "project/ProjectFixture.h"
#include "render/ClockText.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"
#include "support/ObjectText.h"
#include "support/PrintCanvas.h"
#include "support/ProjectWithTerminal.h"
#include "support/TableCanvas.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::expectRect;
using test::exportOf;
using test::make;
using test::ModelMaker;
using test::TableCanvas;

// Fixes the clock reading and registers the graphic types before a test, then removes the reading
// after it, so the expected widths and texts do not depend on when the tests run. The order
// matters: the base class is set up first and torn down last.
class ClockObjects : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        // Tuesday 14 November 2023, 13:05:09.
        ClockReading reading;
        // The hour is past noon so that the twelve-hour text differs in length from the 24-hour
        // one: " 1:05:09p" has nine characters, "13:05:09" has eight.
        reading.dateTime = {2023, 11, 14, 13, 5, 9};
        reading.weekday = 2;
        SetClockReading(reading);
    }
    void TearDown() override
    {
        // The reading is set through a free function and is not held by the fixture, so it has to
        // be cleared here or it would stay set for tests run later in the same process.
        SetClockReading(std::nullopt);
        ProjectTest::TearDown();
    }
};

// Writes into the setup clock of the current project, so that project must already have its parts;
// the width test calls CreateParts(0) first for this reason.
void useFormats(const char* date, const char* time)
{
    GetSetupClock()->dateFormat.SetText(date);
    GetSetupClock()->timeFormat.SetText(time);
}

TEST_F(ClockObjects, NewAnalogClocksTakeTheDefaultsOfTheirVersion)
{
    // A row holds a model and what a new clock must show on it. The side is both width and height,
    // and colours says whether the three colour keywords appear in the export.
    struct Case {
        ModelMaker model;
        bool seconds;
        int32_t frame;
        int32_t side;
        bool colours;
    };
    const Case cases[] = {{make<ZEV90_100>(), true, 0, 50, false},
                          {make<ZEVQ700_100>(), false, 1, 81, true},
                          {make<ZEVQ300_100>(), false, 0, 61, false}};
    for (const Case& c : cases) {
        // The project has to come before the clock: the constructor is given no model, so the
        // defaults it takes depend on the terminal that is current at that moment.
        test::ProjectWithTerminal project(c.model());
        SCOPED_TRACE(GetCurrentTerminal()->GetModelId());
        DGrClockAnalog clock;
        EXPECT_EQ(clock.seconds.GetValue(), c.seconds);
        EXPECT_EQ(clock.frame.GetValue(), c.frame);
        EXPECT_EQ(clock.GetXSize(), c.side);
        EXPECT_EQ(clock.GetYSize(), c.side);
        const std::string text = exportOf(clock);
        // Presence is compared with the flag, so the models without colours are checked for
        // absence too. On ZEV90_100 find gives npos, and false must equal false.
        for (const char* keyword : {"BgColor=", "ScaleColor=", "HandColor="})
            EXPECT_EQ(text.find(keyword) != std::string::npos, c.colours) << keyword;
        // The keyword must be found even on ZEVQ700_100, where the value is false, so a false
        // value does not drop the line from the export.
        EXPECT_NE(text.find("Seconds="), std::string::npos);
        EXPECT_FALSE(clock.SupportsSizeFunc());
        EXPECT_FALSE(clock.SupportsEvents());
        // The converter's default size is separate from the size a new clock starts with: the
        // sides 50, 81 and 61 from the table become 64 on these three models.
        GetFamilyConverter<TOGrClockAnalog>(DGrClockAnalog::kTypeId)->SetDefaultSize(clock);
        EXPECT_EQ(clock.GetXSize(), 64);
        EXPECT_EQ(clock.GetYSize(), 64);
    }
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    Terminal& terminal = *GetCurrentTerminal();
    DGrClockAnalog clock;
    EXPECT_EQ(clock.bgColor.GetValue(), static_cast<uint32_t>(terminal.GetDefaultBgColor()));
    EXPECT_EQ(clock.scaleColor.GetValue(), static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    EXPECT_EQ(clock.handColor.GetValue(), static_cast<uint32_t>(terminal.GetDefaultNeedleColor()));
    DFColor color;
    // The general foreground colour of an analog clock is its scale colour, not its hand colour,
    // while the general background setter writes to bgColor.
    ASSERT_TRUE(clock.GetFgColor(color));
    EXPECT_EQ(color.GetValue(), clock.scaleColor.GetValue());
    color.SetValue(9);
    ASSERT_TRUE(clock.SetBgColor(color));
    EXPECT_EQ(clock.bgColor.GetValue(), 9u);
}

TEST_F(ClockObjects, TheAnalogClocksChecksRunInOrderAndNameTheField)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    auto& family = *GetFamilyConverter<TOGrClockAnalog>(DGrClockAnalog::kTypeId);
    using Clock = DGrClockAnalog;
    // Turns a pointer to member into a function that finds that member in a given clock. The table
    // needs this because the clocks are created later, one per row, so the address of the failing
    // field is not known yet.
    const auto field = [](auto member) { return [member](Clock& c) -> DDataField* { return &(c.*member); }; };
    struct Case {
        const char* name;
        std::function<void(Clock&)> change;
        int32_t code;
        std::function<DDataField*(Clock&)> field;
    };
    // The frame row also sets a bad background colour; getting 1036 with the frame field, and not
    // 1034, proves that the frame is checked first. The last row shows that hand colour 3 passes
    // where 300 does not.
    const Case cases[] = {
        {"valid", [](Clock&) {}, 0, nullptr},
        {"frame 3 before the colours",
         [](Clock& c) {
             c.frame.SetValue(3);
             c.bgColor.SetValue(300);
         },
         1036, field(&Clock::frame)},
        {"background colour 300", [](Clock& c) { c.bgColor.SetValue(300); }, 1034, field(&Clock::bgColor)},
        {"scale colour 300", [](Clock& c) { c.scaleColor.SetValue(300); }, 1034, field(&Clock::scaleColor)},
        {"hand colour 300", [](Clock& c) { c.handColor.SetValue(300); }, 1034, field(&Clock::handColor)},
        {"hand colour 3", [](Clock& c) { c.handColor.SetValue(3); }, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock;
        c.change(clock);
        // Starts as null for each row because a valid clock must leave it null. A row without a
        // field function holds an empty std::function, which tests false and so expects null.
        DDataField* failing = nullptr;
        EXPECT_EQ(family.CheckAll(clock, failing), c.code);
        EXPECT_EQ(failing, c.field ? c.field(clock) : nullptr);
    }
    Clock clock;
    // The same limits must show when a field is asked directly: colour 300 is out of range, 12 is
    // within it, and frame 3 is not an allowed value.
    EXPECT_FALSE(clock.handColor.IsInRange(300));
    EXPECT_TRUE(clock.handColor.IsInRange(12));
    EXPECT_FALSE(clock.frame.IsValueAllowed(3));
    // The object's own check must agree with CheckAll: the defaults pass, and hand colour 300
    // fails. Both calls run between StartProjectTest and ClearTestPoints.
    StartProjectTest(true, true);
    EXPECT_TRUE(clock.Check(nullptr));
    clock.handColor.SetValue(300);
    EXPECT_FALSE(clock.Check(nullptr));
    ClearTestPoints();

    // Without a colour display the colours are neither fields nor checked.
    test::ProjectWithTerminal mono(std::make_unique<ZEVQ300_100>());
    Clock monoClock;
    monoClock.handColor.SetValue(300);
    DDataField* failing = nullptr;
    // The converter is looked up again because family was fetched while ZEVQ700_100 was the
    // current terminal. The value 300, which gave 1034 there, must give 0 here.
    EXPECT_EQ(GetFamilyConverter<TOGrClockAnalog>(DGrClockAnalog::kTypeId)->CheckAll(monoClock, failing), 0);
    EXPECT_FALSE(monoClock.handColor.IsSupported());
}

TEST_F(ClockObjects, TheAnalogClockStaysSquareAndOnTheScreen)
{
    struct Case {
        const char* name;
        ModelMaker model;
        GrRect proposed;
        // The fitted square's corner and side; a negative corner counts from the display's
        // right or bottom edge.
        int32_t left;
        int32_t top;
        int32_t side;
    };
    // Corners are inclusive, so 5 to 85 is a width of 81. That is the side of a new ZEVQ700_100
    // clock, so the height of 100 decides and gives 101. From 5 to 54 the width is 50, which
    // differs from 81, so the width decides and gives 51. Proposals that are too small end at 25
    // on ZEVQ700_100 and at 17 on ZEV90_100.
    const Case cases[] = {
        {"later: too small", make<ZEVQ700_100>(), GrRect(5, 5, 14, 14), 5, 5, 25},
        {"later: only the height dragged", make<ZEVQ700_100>(), GrRect(5, 5, 85, 104), 5, 5, 101},
        {"later: width dragged", make<ZEVQ700_100>(), GrRect(5, 5, 54, 85), 5, 5, 51},
        {"later: pulled back into the corner", make<ZEVQ700_100>(), GrRect(1000, 1000, 1049, 1049), -51, -51, 51},
        {"root: too small", make<ZEV90_100>(), GrRect(5, 5, 9, 9), 5, 5, 17},
        {"root: pulled back with a margin", make<ZEV90_100>(), GrRect(1000, 1000, 1049, 1049), -52, -52, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProjectWithTerminal project(c.model());
        Terminal& terminal = *GetCurrentTerminal();
        DGrClockAnalog clock;
        clock.SetRect(c.proposed);
        // A corner of -51 with a side of 51 puts the far edge at display width - 51 + 50, the last
        // position on the display. With -52 the far edge stops one short of that, which is the
        // margin in the last row's name.
        const int32_t left = c.left < 0 ? DisplayWidthOf(terminal) + c.left : c.left;
        const int32_t top = c.top < 0 ? DisplayHeightOf(terminal) + c.top : c.top;
        expectRect(clock, left, top, left + c.side - 1, top + c.side - 1);
    }
}


TEST_F(ClockObjects, NewDigitalClocksShowTheTimeInAFrame)
{
    // The two flags are separate because ZEVQ300_100 has the twelve-hour field but no colours.
    struct Case {
        ModelMaker model;
        bool colours;
        bool ampm;
    };
    const Case cases[] = {{make<ZEV90_100>(), false, false},
                          {make<ZEVQ700_100>(), true, true},
                          {make<ZEVQ300_100>(), false, true}};
    for (const Case& c : cases) {
        test::ProjectWithTerminal project(c.model());
        SCOPED_TRACE(GetCurrentTerminal()->GetModelId());
        DGrClockDigital clock;
        EXPECT_TRUE(clock.time.GetValue());
        EXPECT_FALSE(clock.date.GetValue());
        EXPECT_FALSE(clock.weekday.GetValue());
        EXPECT_FALSE(clock.man.GetValue());
        // The value reads false even on ZEV90_100, which lacks the field. Whether the field exists
        // is asked through IsSupported and shows in the export as the AMPM keyword.
        EXPECT_FALSE(clock.ampm.GetValue());
        EXPECT_EQ(clock.frame.GetValue(), 1);
        EXPECT_EQ(clock.GetFrameStyle(), 1);
        EXPECT_EQ(clock.ampm.IsSupported(), c.ampm);
        const std::string text = exportOf(clock);
        EXPECT_EQ(text.find("TextColor=") != std::string::npos, c.colours);
        EXPECT_EQ(text.find("AMPM=") != std::string::npos, c.ampm);
    }
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    DGrClockDigital clock;
    DFFont first;
    // A new clock takes the terminal's font number 1. GetFont fills a separate object, so the two
    // fonts are compared by content.
    GetCurrentTerminal()->GetFontName(1, first);
    DFFont font;
    clock.GetFont(font);
    EXPECT_TRUE(font.IsEqual(first));
    EXPECT_EQ(clock.textColor.GetValue(), static_cast<uint32_t>(GetCurrentTerminal()->GetDefaultTextColor()));
}

TEST_F(ClockObjects, TheDigitalClocksWidthFollowsItsText)
{
    struct Case {
        ModelMaker model;
        bool weekday;
        bool date;
        bool time;
        bool ampm;
        int32_t count;
    };
    // "Tu", "23-11-14" and "13:05:09" joined by blanks; " 1:05:09p" on twelve hours
    // where the model has it.
    const Case cases[] = {
        {make<ZEV90_100>(), false, false, true, false, 8},
        {make<ZEV90_100>(), true, true, true, false, 2 + 1 + 8 + 1 + 8},
        {make<ZEV90_100>(), false, false, false, false, 1},
        {make<ZEV90_100>(), false, false, true, true, 8},
        {make<ZEVQ700_100>(), false, false, true, true, 9},
        {make<ZEVQ700_100>(), true, false, false, false, 2},
        {make<ZEVQ300_100>(), false, true, true, true, 8 + 1 + 9},
    };
    // With weekday, date and time on, the text has 2 + 1 + 8 + 1 + 8 = 20 characters. With all
    // three off the count is 1, not 0. The twelve-hour flag has no effect on ZEV90_100, which
    // stays at 8, while ZEVQ700_100 goes to 9.
    for (const Case& c : cases) {
        test::ProjectWithTerminal project(c.model());
        // The parts must exist before useFormats writes to the setup clock, and the formats must
        // be set before the count is asked, because their text decides the length.
        ASSERT_TRUE(project.Project().CreateParts(0));
        useFormats("YY-MM-DD", "HH:MM:SS");
        DGrClockDigital clock;
        clock.weekday.SetValue(c.weekday);
        clock.date.SetValue(c.date);
        clock.time.SetValue(c.time);
        clock.ampm.SetValue(c.ampm);
        EXPECT_EQ(clock.GetCharCount(), c.count) << c.weekday << c.date << c.time << c.ampm;
    }
    test::ProjectWithTerminal none(std::make_unique<ZEV50_230>());
    DGrClockDigital bare;
    EXPECT_EQ(bare.GetCharCount(), 1);
}

TEST_F(ClockObjects, TheDigitalClocksChecksRunInOrderAndNameTheField)
{
    test::ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    // The test needs a model with a security level field; without one the row for level 9 could
    // not expect 1035, so it stops here.
    ASSERT_NE(GetCurrentTerminal()->GetSecurityLevelField(), nullptr);
    auto& family = *GetFamilyConverter<TOGrClockDigital>(DGrClockDigital::kTypeId);
    using Clock = DGrClockDigital;
    const auto field = [](auto member) { return [member](Clock& c) -> DDataField* { return &(c.*member); }; };
    struct Case {
        const char* name;
        std::function<void(Clock&)> change;
        int32_t code;
        std::function<DDataField*(Clock&)> field;
    };
    // Setting both colours to 300 and getting bgColor back proves the order of those two checks.
    // Levels 8 and 9 sit on either side of the limit: 8 passes and 9 gives 1035.
    const Case cases[] = {
        {"valid", [](Clock&) {}, 0, nullptr},
        {"frame 3", [](Clock& c) { c.frame.SetValue(3); }, 1036, field(&Clock::frame)},
        {"background before text colour",
         [](Clock& c) {
             c.bgColor.SetValue(300);
             c.textColor.SetValue(300);
         },
         1034, field(&Clock::bgColor)},
        {"text colour 300", [](Clock& c) { c.textColor.SetValue(300); }, 1034, field(&Clock::textColor)},
        {"security level 9", [](Clock& c) { c.securityLevel.SetValue(9); }, 1035, field(&Clock::securityLevel)},
        {"security level 8", [](Clock& c) { c.securityLevel.SetValue(8); }, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock;
        c.change(clock);
        DDataField* failing = nullptr;
        EXPECT_EQ(family.CheckAll(clock, failing), c.code);
        EXPECT_EQ(failing, c.field ? c.field(clock) : nullptr);
    }
    Clock clock;
    // The digital clock supports events here, whereas the analog clock answers false on the three
    // models of its defaults test.
    EXPECT_TRUE(clock.SupportsEvents());
    StartProjectTest(true, true);
    EXPECT_TRUE(clock.Check(nullptr));
    clock.securityLevel.SetValue(9);
    EXPECT_FALSE(clock.Check(nullptr));
    ClearTestPoints();
}

TEST_F(ClockObjects, ThePrintOutsListTheClocksFields)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    test::NoLayout layout;
    PrintRange range;
    DGrClockAnalog analog(10, 20);
    // The canvas decides the layout: with a TableCanvas the same PrintBody call yields one row
    // with tabs between the columns, with a PrintCanvas a page with a line per field.
    TableCanvas row;
    ASSERT_TRUE(analog.PrintBody(row, layout, range));
    EXPECT_EQ(row.lines, std::vector<std::string>({"ANALOG CLOCK\t[ 10, 20]\t\t\t"}));
    test::PrintCanvas page;
    ASSERT_TRUE(analog.PrintBody(page, layout, range));
    // The comparison covers the end of the page, so lines printed before the clock's own fields do
    // not matter. The slice needs at least two printed lines.
    const std::vector<std::string> tail(page.lines.end() - 2, page.lines.end());
    EXPECT_EQ(tail, std::vector<std::string>({"Seconds\t: NO", "\tFrame\t: Raised"}));

    DGrClockDigital digital(10, 20);
    TableCanvas digitalRow;
    ASSERT_TRUE(digital.PrintBody(digitalRow, layout, range));
    EXPECT_EQ(digitalRow.lines, std::vector<std::string>({"DIGITAL CLOCK\t[ 10, 20]\t\t\t"}));
    // The flag puts MAN into the last column of the row. It stays set on the same object, so the
    // full page below must print Maneuverable as YES.
    digital.man.SetValue(true);
    TableCanvas manRow;
    ASSERT_TRUE(digital.PrintBody(manRow, layout, range));
    EXPECT_EQ(manRow.lines, std::vector<std::string>({"DIGITAL CLOCK\t[ 10, 20]\t\t\tMAN"}));
    test::PrintCanvas digitalPage;
    ASSERT_TRUE(digital.PrintBody(digitalPage, layout, range));
    const std::vector<std::string> lines(digitalPage.lines.end() - 8, digitalPage.lines.end());
    EXPECT_EQ(lines, std::vector<std::string>({"Day of the week\t: NO", "Date\t: NO", "Time\t: YES",
                                               "AMPM-Clock\t: NO", "Maneuverable\t: YES", "\tFrame\t: Raised",
                                               "Font size\t: 6x8", "Securitylevel\t: 0"}));
}

} // namespace
} // namespace td
