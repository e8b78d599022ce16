// The terminal settings read from the "Setup" section of the older sectioned format, the
// alarm settings in the project file, and the settings' print-out through a project whose
// controllers run real driver plug-ins.

#include "ProjectFileFixture.h"

#include "compiler/settings/TOSetupAlarm.h"
#include "core/ImportLineReader.h"
#include "setup/DSetup.h"
#include "setup/DSetupAlarm.h"
#include "setup/DSetupOnline.h"
#include "support/PrintCanvas.h"
#include "support/ProjectSetup.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <sstream>

namespace td::test {
namespace {

// Gives the project's own alarm member, not a copy, so the tests change the project through it.
// EXPECT is used because the fatal ASSERT macros work only in functions that return void.
DSetupAlarm& alarmOf(const DProject& project)
{
    auto* alarm = dynamic_cast<DSetupAlarm*>(SetupOf(project).GetMember(DSetup::Alarm));
    EXPECT_NE(alarm, nullptr);
    return *alarm;
}

class SetupLegacy : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        m_project = populatedProject();
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
    }
    // Runs in the reverse order of SetUp: the scope ends before the project it names is destroyed,
    // and the base fixture goes last.
    void TearDown() override
    {
        m_scope.reset();
        m_project.reset();
        ProjectFile::TearDown();
    }

    // Reads text as the older format's settings section; the reader's last line is given.
    bool Import(const std::string& text, std::string* stoppedAt = nullptr)
    {
        std::istringstream in(text);
        ImportLineReader reader(in);
        reader.ParseLine();
        // True means that the header of another section ended the settings. False means either
        // that the section was refused or that the input ran out, and in the second case the keys
        // read so far have been applied, so callers tell the two apart by looking at the values.
        const bool ended = SetupOf(*m_project).ImportLegacy(reader);
        if (stoppedAt)
            *stoppedAt = reader.IsSection() ? reader.GetSection() : reader.GetKey();
        return ended;
    }
    DSetupAlarm& Alarm() { return alarmOf(*m_project); }

    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
};

TEST_F(SetupLegacy, AnotherSectionIsRefusedAndChangesNothing)
{
    // The texts are a different section, a name that merely begins with "Setup", a key without any
    // header, and empty input. The snapshot is taken anew in each round, so a failure belongs to
    // the text it is reported with.
    for (const char* text : {"[LED]\nActiveIO=D7\nSymbol=2\n", "\n\n[Setups]\nLength=9\n", "ActiveIO=D7\n", ""}) {
        DSetupAlarm before;
        before.CopyFrom(Alarm());
        EXPECT_FALSE(Import(text)) << text;
        EXPECT_TRUE(Alarm().IsEqualTo(before)) << text;
    }
}

TEST_F(SetupLegacy, AlarmKeysInAnyCaseReachTheAlarmSettingsUntilTheNextHeader)
{
    std::string stoppedAt;
    // Header and keys are in mixed case, and the line without an equals sign is passed over.
    // "D11@2" splits into address D11 and controller 2. The Symbol=3 after [Next] must not be
    // read: it would give kSymbolBoth, as the second import shows, instead of kSymbolNone.
    EXPECT_TRUE(Import("\n[setup]\nactiveio=D10\nUNACKIO=D11@2\nSymbol=0\nlength=40\nNoKeyHere\n[Next]\nSymbol=3\n",
                       &stoppedAt));
    EXPECT_EQ(stoppedAt, "Next");
    EXPECT_EQ(Alarm().ioActive.GetAddress(), "D10");
    EXPECT_EQ(Alarm().ioUnAck.GetAddress(), "D11");
    EXPECT_EQ(Alarm().ioUnAck.GetDriverIndex(false), 2);
    // The old symbol numbers count from 0.
    EXPECT_EQ(Alarm().symbol.GetValue(), DSetupAlarm::kSymbolNone);
    EXPECT_EQ(Alarm().listLength.GetValue(), 40u);

    // The end of the input ends the section too, and says so.
    EXPECT_FALSE(Import("[SETUP]\nSymbol=3\n"));
    // The value was taken although Import returned false, so running out of input does not undo
    // what was read.
    EXPECT_EQ(Alarm().symbol.GetValue(), DSetupAlarm::kSymbolBoth);
}

TEST_F(SetupLegacy, KeysOfOtherMembersAndUnknownKeysChangeNothing)
{
    auto* online = dynamic_cast<DSetupOnline*>(SetupOf(*m_project).GetMember(DSetup::Online));
    ASSERT_NE(online, nullptr);
    DSetupOnline onlineBefore;
    onlineBefore.CopyFrom(*online);
    DSetupAlarm before;
    before.CopyFrom(Alarm());
    // The line "=7" has an empty key. [End] makes the import return true even though it changed
    // neither of the two members compared here.
    EXPECT_TRUE(Import("[Setup]\nBaudRate=9600\nParity=2\nAJ71Port=1\nClockIO=D5\nMystery=1\n=7\n[End]\n"));
    EXPECT_TRUE(online->IsEqualTo(onlineBefore));
    EXPECT_TRUE(Alarm().IsEqualTo(before));
}

TEST_F(SetupLegacy, HostileNumbersNeverCrashAndReadAsTheirValueOrZero)
{
    struct Case {
        const char* text;
        int32_t symbol;
        uint32_t listLength;
    };
    // The stored symbol is the number in the text plus one. "abc" reads as 0 and gives
    // kSymbolNone, 2147483647 wraps to INT32_MIN, and -2147483648 becomes -2147483647. A length of
    // -1 becomes 4294967295 as an unsigned number, while an empty text, one with too many digits
    // and 0x10 give 0. The blank before the 2 is ignored.
    const Case cases[] = {
        {"[Setup]\nSymbol=abc\nLength=\n", DSetupAlarm::kSymbolNone, 0},
        {"[Setup]\nSymbol=2147483647\nLength=-1\n", INT32_MIN, 4294967295u},
        {"[Setup]\nSymbol=-2147483648\nLength=99999999999999999999\n", -2147483647, 0},
        {"[Setup]\nSymbol= 2\nLength=0x10\n", DSetupAlarm::kSymbolActive, 0},
    };
    for (const Case& c : cases) {
        // The result is not checked, since no header follows and it says nothing about the values.
        // The rounds share one project, so each text sets both keys and leaves nothing from the
        // round before.
        Import(c.text);
        EXPECT_EQ(Alarm().symbol.GetValue(), c.symbol) << c.text;
        EXPECT_EQ(Alarm().listLength.GetValue(), c.listLength) << c.text;
        // A size from a list length no terminal holds saturates.
        TOSetupAlarm_Q700 q700(GetCurrentTerminal());
        EXPECT_GE(q700.GetCompiledSize(Alarm()), 0) << c.text;
    }
}

using SetupAlarmFile = ProjectFile;

TEST_F(SetupAlarmFile, AlarmSettingsComeBackFromTheProjectFileAndSaveTheSameBytes)
{
    std::unique_ptr<DProject> project = populatedProject();
    {
        CurrentProjectScope current(project.get());
        DSetupAlarm& alarm = alarmOf(*project);
        alarm.ioActive.SetText("M8192@8");
        alarm.ioEnableAlarms.SetText("D4");
        alarm.symbol.SetValue(DSetupAlarm::kSymbolBoth);
        alarm.listLength.SetValue(12);
        alarm.backlight.SetValue(3);
        alarm.alarmCursorColor.SetValue(5);
        alarm.defaultFont.SetText("16x16");
        alarm.sendEmail.SetValue(4);
        alarm.listClearReset.SetValue(true);
    }
    const auto first = m_files / "alarm.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope current(reopened.get());
    const DSetupAlarm& alarm = alarmOf(*reopened);
    EXPECT_EQ(alarm.ioActive.GetAddress(), "M8192");
    EXPECT_EQ(alarm.ioActive.GetDriverIndex(false), 8);
    EXPECT_EQ(alarm.symbol.GetValue(), DSetupAlarm::kSymbolBoth);
    EXPECT_EQ(alarm.listLength.GetValue(), 12u);
    EXPECT_EQ(alarm.backlight.GetValue(), 3);
    EXPECT_EQ(alarm.defaultFont.Get(), "16x16");
    EXPECT_EQ(alarm.sendEmail.GetValue(), 4);
    // Also covers the fields set above without a check of their own: ioEnableAlarms,
    // alarmCursorColor and listClearReset.
    EXPECT_TRUE(alarm.IsEqualTo(alarmOf(*project)));
    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), readBytes(first));
}

using SetupPrint = ProjectFile;

TEST_F(SetupPrint, TheSettingsPrintTheirPartsAndEachDriversPresentStrings)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    alarmOf(*project).listLength.SetValue(3);
    // The print shows the driver's strings, not the stored copy.
    project->GetDriverConfig(1)->AddString("Stored", "only here");

    PrintCanvas canvas;
    NoLayout layout;
    EXPECT_TRUE(SetupOf(*project).PrintBody(canvas, layout, PrintRange()));
    const std::vector<std::string>& lines = canvas.lines;
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "===");
    EXPECT_EQ(lines[1], "# TERMINAL SETUP");
    const std::vector<std::string> expected = {"ALARM SETTINGS", "List size\t: 3", "Alarm symbol\t: Unacknowledged",
                                               "",               "Driver configuration 1", "Label\t: line 7",
                                               "",               "Driver configuration 2", "Label\t: tank \"B\" = 3\\4",
                                               "",               "Driver configuration 8"};
    // Each search starts where the last one ended, so the expected lines must come in this order,
    // with other lines allowed between them. The start is the line just found, not the one after
    // it, so two equal entries in a row would both match a single line.
    auto at = lines.begin();
    for (const std::string& line : expected) {
        at = std::find(at, lines.end(), line);
        ASSERT_NE(at, lines.end()) << "missing or out of order: " << line;
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Stored\t: only here"), 0);
    // The tab stops are back as they were.
    EXPECT_EQ(canvas.tabs, PrintContext::TabStops{100});

    // A page that refuses the rule or the heading stops the print-out; what a part does
    // with a refused line is the layout's matter.
    for (size_t accepted : {size_t(0), size_t(1)}) {
        // accepted is the number of lines the canvas takes. With 0 it refuses the rule "===", with
        // 1 it takes the rule and refuses the heading "# TERMINAL SETUP".
        PrintCanvas refusing;
        refusing.accepted = accepted;
        EXPECT_FALSE(SetupOf(*project).PrintBody(refusing, layout, PrintRange())) << accepted;
    }
}

TEST_F(SetupPrint, ADriverConfigurationWithoutItsDriverPrintsNothing)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    DDriverConfig withDriver(2);
    EXPECT_EQ(PrintedLines(withDriver), (std::vector<std::string>{"", "Driver configuration 2",
                                                                  "Label\t: tank \"B\" = 3\\4"}));
    // A string with an empty value prints nothing.
    DDriverConfig blank(1);
    blank.AddString("Label", "");
    // Replaces the label in the driver of controller 1 with the empty text. The next configuration
    // is constructed without strings of its own, so what it prints comes from the driver, and just
    // the heading is left.
    ASSERT_TRUE(blank.WriteToDriver(project->GetPlcDriver(1)));
    DDriverConfig first(1);
    EXPECT_EQ(PrintedLines(first), (std::vector<std::string>{"", "Driver configuration 1"}));
    {
        // Without a current project there is no driver to ask, so the configuration that printed
        // two texts above leaves out even its heading.
        CurrentProjectScope none(nullptr);
        EXPECT_TRUE(PrintedLines(withDriver).empty());
    }
}

} // namespace
} // namespace td::test
