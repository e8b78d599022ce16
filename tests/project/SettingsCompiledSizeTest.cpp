// The bytes the settings take in the terminal from the Q700 generation on: the all-default
// size of models of each branch, and every group of settings counted against a fresh
// default settings object.

#include "ProjectFixture.h"

#include "compiler/blocks/TOTextLibraryTable.h"
#include "compiler/settings/TOSetup.h"
#include "core/FindField.h"
#include "core/fields/DIOValue.h"
#include "driverhost/DDriverConfig.h"
#include "setup/DSetup.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupMultiLanguage.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace td::test {
namespace {

// The landscape and portrait variants of one model. The first test subtracts one size from the
// other, so the two must stay alike in everything but orientation.
constexpr int32_t kTaviro67_400 = 94;
constexpr int32_t kTaviro67Portrait_400 = 95;

// Builds projects with default settings and asks the terminal's settings converter how many bytes
// they compile to. The tests check that number in two ways: against defaultSize, which adds the
// total up independently from the terminal's properties, and as a difference from a base size
// taken before a setting is changed.
class SettingsCompiledSize : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_sample_plc");
        Install("drv_second_plc");
        Install("Intern", true);
    }

    // Without a terminal argument the project keeps the one it has for its model. A given terminal
    // is put in before CreateParts, so the parts are created with it already in place. The project
    // is current only until this function returns, so a caller has to open its own
    // CurrentProjectScope before measuring.
    std::unique_ptr<DProject> projectOf(int32_t model, std::unique_ptr<Terminal> terminal = nullptr)
    {
        auto project = std::make_unique<DProject>(model, &kSample);
        if (terminal)
            project->SetTerminal(std::move(terminal));
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        return project;
    }
    static DSetup& setupOf(DProject& project) { return *dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup)); }
    static int32_t sizeOf(DProject& project)
    {
        // A terminal whose converter is not a TOSetup records a failure and yields -1, which no
        // real size can equal, so the caller's comparison fails as well.
        auto* converter = dynamic_cast<TOSetup*>(project.GetTerminal()->GetTOSetup());
        EXPECT_NE(converter, nullptr);
        return converter ? converter->GetCompiledSize(setupOf(project)) : -1;
    }
};

// The size of a model's settings that all hold their defaults, step by step as the
// terminal keeps them: the fixed block (none where the model computes no object sizes),
// the model's extra memory, four bytes per configuration string of each driver, the two
// data-exchange counts and, for a settings object, the portrait entry and the alarm list
// the alarm settings reserve.
int32_t defaultSize(DProject& project, bool withSettings)
{
    Terminal& t = *project.GetTerminal();
    int32_t fixed = 0;
    if (t.ComputesObjectSizes()) {
        // Counts the entries of the fixed block, most of them tied to a feature the terminal has.
        // A short record with none of the optional features gives 23 + 1 = 24 entries; a long
        // record with all of them gives 24 + 6 + 1 + 1 + 1 + 1 + 1 + 1 + 2 = 38. The lone 1 in the
        // middle applies to every model that has the block.
        const int32_t entries = (t.HasLongSetupRecord() ? 24 : 23) + (t.GetTOSetupNetService() ? 6 : 0) +
                                (t.GetTOSetupExpansionPorts() ? 1 : 0) + (t.GetTOAlarmGroup() ? 1 : 0) +
                                (t.GetTOQkey() ? 1 : 0) + 1 + (t.SupportsTwoControllers() ? 1 : 0) +
                                (t.GetTOTextLibraryTable() && dynamic_cast<TOTextLibraryTable*>(t.GetTOTextLibraryTable())
                                                                 ->SupportsUnicodeTables()
                                     ? 1
                                     : 0) +
                                (t.GetTOSetupAlarm() ? 2 : 0);
        // Record parts A, B and C repeat for each entry, while the 26 bytes are added once. Parts
        // D and E do not belong to the entries and are added once in the return value, even for a
        // model without a fixed block.
        fixed = (t.GetRecordSizePartA() + t.GetRecordSizePartB() + t.GetRecordSizePartC()) * entries + 26;
        // Each function key takes an I/O reference plus 8 bytes, each LED the reference alone. A
        // terminal without keys or LEDs adds nothing here.
        if (TFKey* keys = t.GetFunctionKeys())
            fixed += keys->GetKeyCount() * (t.GetIOReferenceSize() + 8);
        if (TLed* leds = t.GetLeds())
            fixed += leds->GetLedCount() * t.GetIOReferenceSize();
    }
    int32_t strings = 0;
    // Controllers are numbered from 1, and one without a driver is skipped. Two drivers with 3 and
    // 2 configuration strings would add 4 * 3 + 4 * 2 = 20 bytes.
    for (int32_t controller : {1, 2})
        if (CPLCDriver* driver = project.GetPlcDriver(controller))
            strings += 4 * driver->GetNoOfConfigurationStrings();
    int32_t settings = 0;
    if (withSettings) {
        settings += t.IsPortrait() ? 2 : 0;
        // The alarm list size is taken from the alarm converter itself, so this test checks that
        // the total includes it, not that the figure is right.
        if (TObject* alarm = t.GetTOSetupAlarm())
            settings += alarm->GetCompiledSize(*dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup))->GetMember(DSetup::Alarm));
    }
    // The two single bytes are the data-exchange counts. They are present even when everything
    // else is zero, so the result is never below 2 as long as the other parts are not negative.
    return fixed + t.GetExtraMemorySize() + strings + 1 + settings + t.GetRecordSizePartD() + t.GetRecordSizePartE() + 1;
}

TEST_F(SettingsCompiledSize, AllDefaultSettingsTakeTheFixedSizeOfEachBranchAndTwoMoreOnAPortraitModel)
{
    struct Case {
        const char* name;
        int32_t model;
        // A factory instead of a finished terminal: the case list is copied into the vector, which
        // a unique_ptr member would not allow. An empty function means the model's own terminal is
        // used.
        std::function<std::unique_ptr<Terminal>()> terminal;
    };
    const std::vector<Case> cases = {
        {"ZEVQ700_100", kTaviro5, [] { return std::make_unique<ZEVQ700_100>(); }},
        {"ZEVQ700_120", kTaviro5, [] { return std::make_unique<ZEVQ700_120>(); }},
        {"the Q50 line", kTaviro5, nullptr},
        {"one controller", kTaviro10_200, nullptr},
        {"two controllers", kTaviro30_410, nullptr},
        {"extended record", kTaviro70_200, nullptr},
        {"landscape", kTaviro67_400, nullptr},
        {"portrait", kTaviro67Portrait_400, nullptr},
    };
    // Keyed by the case name for the comparison after the loop. The names used there must match
    // the list exactly, because operator[] would quietly create a zero for an unknown one.
    std::map<std::string, int32_t> sizes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = projectOf(c.model, c.terminal ? c.terminal() : nullptr);
        // Declared after the project so that it ends first, while the project still exists.
        CurrentProjectScope current(project.get());
        sizes[c.name] = sizeOf(*project);
        EXPECT_EQ(sizes[c.name], defaultSize(*project, true));
        // Without a settings object only the fixed part counts.
        auto& converter = *dynamic_cast<TOSetup*>(project->GetTerminal()->GetTOSetup());
        // The password part serves as an object that is not a settings object, so the portrait
        // entry and the alarm list drop out of the expected size.
        EXPECT_EQ(converter.GetCompiledSize(*project->GetPart(DProject::Part::Password)), defaultSize(*project, false));
    }
    // The portrait variant differs from its landscape model by the orientation entry alone.
    EXPECT_EQ(sizes["portrait"], sizes["landscape"] + 2);
    // The Q50 line keeps no fixed block.
    auto small = projectOf(kTaviro5);
    CurrentProjectScope current(small.get());
    EXPECT_FALSE(small->GetTerminal()->ComputesObjectSizes());
}

// One setting changed away from its default and the bytes it adds.
struct Change {
    const char* name;
    // Looks the field up in the settings passed in, because the list is built before the project
    // exists.
    std::function<DDataField&(DSetup&)> field;
    // Used only for fields that are neither a choice nor a flag. For those it must differ from the
    // default text, or the ASSERT_NE in the loop ends the test.
    std::string value;
    // Takes the terminal because entries holding an I/O reference vary in size with the model.
    std::function<int32_t(Terminal&)> bytes;
};

// Finds a field by its keyword within one member of the settings. The keyword has to exist in that
// member.
DDataField& keyword(DSetup& setup, int32_t member, const char* name)
{
    DDataField* field = FindField(*setup.GetMember(member), name);
    EXPECT_NE(field, nullptr) << name;
    return *field;
}

TEST_F(SettingsCompiledSize, EveryDifferingSettingAddsItsEntryAndChangingItBackRemovesIt)
{
    auto io = [](Terminal& t) { return t.GetIOReferenceSize() + 1; };
    auto fixed = [](int32_t n) { return [n](Terminal&) { return n; }; };
    // The accessors spell out their reference return type. Without it a lambda would return a copy
    // of the field, and the change would never reach the settings.
    const std::vector<Change> changes = {
        {"DateFormat", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::Clock, "DateFormat"); }, "DD/MM", fixed(22)},
        {"TimeFormat", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::Clock, "TimeFormat"); }, "HH", fixed(22)},
        {"Interval", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::Clock, "Interval"); }, "17", fixed(3)},
        {"IODump", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::Clock, "IODump"); }, "D3", io},
        {"IODisplay", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::SystemSignals, "IODisplay"); }, "D1", io},
        {"Commands", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::SystemSignals, "Commands"); }, "GO", fixed(82)},
        {"index register 1",
         [](DSetup& s) -> DDataField& { return dynamic_cast<DSetupIndex&>(*s.GetMember(DSetup::Index)).registers[0]; },
         "D9", io},
        {"Language", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::Country, "Language"); }, "1", fixed(2)},
        {"PrinterPort", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::PortSel, "PrinterPort"); }, "2", fixed(2)},
        {"RS232 baud rate", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::RS232, "Baudrate"); }, "1200", fixed(3)},
        {"PLC port parity", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::PLCPort, "Parity"); }, "2", fixed(9)},
        {"alarm Symbol", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::Alarm, "Symbol"); }, "", fixed(2)},
        {"ScreenSaveTime", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::UI, "ScreenSaveTime"); }, "5", fixed(3)},
        {"PageLength", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::Printer, "PageLength"); }, "10", fixed(3)},
        {"Interval2", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::Clock, "Interval2"); }, "9", fixed(3)},
        {"OnlineTimeCh", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::Online, "OnlineTimeCh"); }, "", fixed(2)},
        {"transparent mode TimeOut", [](DSetup& s) -> DDataField& { return keyword(s, DSetup::TranspCfg, "TimeOut"); }, "7",
         fixed(3)},
        {"language 3 character set",
         [](DSetup& s) -> DDataField& { return s.GetMultiLanguage()->charSet[2]; }, "2", fixed(2)},
    };
    // Two controllers, the extended record, multi-language texts.
    auto project = projectOf(kTaviro30_410);
    CurrentProjectScope current(project.get());
    DSetup& setup = setupOf(*project);
    Terminal& terminal = *project->GetTerminal();
    const int32_t base = sizeOf(*project);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        DDataField& field = change.field(setup);
        std::string before;
        field.GetText(before);
        // A choice takes another of its values and a flag its other value; the value texts
        // are for the other fields.
        auto* choice = dynamic_cast<DEnumerated*>(&field);
        auto* flag = dynamic_cast<DBoolean*>(&field);
        // The original number or flag is kept beside the text, so that a choice or flag is
        // restored by value and not by parsing its text.
        const int32_t beforeChoice = choice ? choice->GetValue() : 0;
        const bool beforeFlag = flag && flag->GetValue();
        if (choice)
            choice->SetValue(beforeChoice == 1 ? 2 : 1);
        else if (flag)
            flag->SetValue(!beforeFlag);
        else
            field.SetText(change.value);
        std::string after;
        field.GetText(after);
        // Proves that the change took effect before its bytes are judged; an unchanged field would
        // otherwise look like a wrong entry size.
        ASSERT_NE(after, before);
        EXPECT_EQ(sizeOf(*project), base + change.bytes(terminal));
        if (choice)
            choice->SetValue(beforeChoice);
        else if (flag)
            flag->SetValue(beforeFlag);
        else
            field.SetText(before);
        // Back at the base size, the next row starts from defaults again. This also shows that an
        // entry depends on the current difference from the default, not on the field having been
        // set.
        EXPECT_EQ(sizeOf(*project), base);
    }
    // Every line field of a port counts one entry of 9 together.
    dynamic_cast<DEnumerated&>(keyword(setup, DSetup::PLCPort, "Parity")).SetValue(2);
    keyword(setup, DSetup::PLCPort, "DataBits").SetText("7");
    // Parity and data bits now both differ, yet the port adds 9 bytes and not 18.
    EXPECT_EQ(sizeOf(*project), base + 9);
}

TEST_F(SettingsCompiledSize, TheDiskSettingsOfTheQ700CountTheirEntries)
{
    auto project = projectOf(kTaviro5, std::make_unique<ZEVQ700_100>());
    CurrentProjectScope current(project.get());
    ASSERT_NE(project->GetTerminal()->GetTOSetupDisk(), nullptr);
    DDataField& extension = keyword(setupOf(*project), DSetup::Disk, "Extension");
    ASSERT_TRUE(extension.IsSupported());
    const int32_t base = sizeOf(*project);
    std::string before;
    extension.GetText(before);
    // Picks whichever text differs from the current one, so the test holds whatever the default
    // extension is.
    extension.SetText(before == "TXT" ? "DAT" : "TXT");
    EXPECT_EQ(sizeOf(*project), base + 5);
    extension.SetText(before);
    EXPECT_EQ(sizeOf(*project), base);
}

TEST_F(SettingsCompiledSize, ACardSlotCountsSevenBytesHoweverMuchOfItDiffers)
{
    auto project = projectOf(kTaviro70_200);
    CurrentProjectScope current(project.get());
    auto& ports = dynamic_cast<DSetupExpansionPorts&>(*setupOf(*project).GetMember(DSetup::ExpansionPorts));
    ASSERT_TRUE(project->GetTerminal()->GetTOSetupExpansionPorts());
    const int32_t base = sizeOf(*project);
    std::string ioArea;
    ports.pbdp[0].ioAreaSize.GetText(ioArea);
    // Chooses 3 when the size is already 2 and 2 otherwise, which guarantees a difference from the
    // default.
    ports.pbdp[0].ioAreaSize.SetText(ioArea == "2" ? "3" : "2");
    EXPECT_EQ(sizeOf(*project), base + 7);
    // The card type and the PBDP settings of the same slot together still count 7, not 14.
    ports.card1Type.SetValue(ports.card1Type.GetValue() == 2 ? 3 : 2);
    EXPECT_EQ(sizeOf(*project), base + 7);
    // The other slot has an entry of its own.
    ports.card2Type.SetValue(ports.card2Type.GetValue() == 2 ? 3 : 2);
    // The changes in this test pile up without being undone, so both slots differ by now: 2 * 7 =
    // 14.
    EXPECT_EQ(sizeOf(*project), base + 14);
}

} // namespace
} // namespace td::test
