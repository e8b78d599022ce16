// The rows of the older format's "Setup" section that set the system signals, index
// registers, country, clock and terminal options, read through the settings root of a
// project whose controllers run real driver plug-ins.

#include "ProjectFileFixture.h"

#include "core/ImportLineReader.h"
#include "setup/DSetup.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"
#include "setup/SetupAccessors.h"

#include <gtest/gtest.h>

#include <sstream>

namespace td::test {
namespace {

class SetupRecordsLegacy : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        m_project = populatedProject();
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
    }
    void TearDown() override
    {
        m_scope.reset();
        m_project.reset();
        ProjectFile::TearDown();
    }
    bool Import(const std::string& text)
    {
        std::istringstream in(text);
        ImportLineReader reader(in);
        reader.ParseLine();
        return dynamic_cast<DSetup*>(m_project->GetPart(DProject::Part::Setup))->ImportLegacy(reader);
    }

    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
};

TEST_F(SetupRecordsLegacy, RowsSetSignalsRegistersFormatsClockAndOptions)
{
    GetSetupClock()->ioDump.SetText("D99");
    EXPECT_TRUE(Import("[Setup]\n"
                       "DisplayIO=D1\nPrinterIO=D2\nNewDispIO=D3\nBeepIO=D4\nVFLumIO=D5\nNoProtCtrlIO=D6\n"
                       "Index1IO=D11\nINDEX2IO=D12\nindex3io=D13\n"
                       "DateFormat=DD.MM.YY\nTimeFormat=HH:MM\nClockType=2\nClockDump=5\nClockInt=30\n"
                       "Beep=0\nRepeat=1\nLuminance=50\nSpeed=300\n"
                       "ZEVSpecial=NP \x8e" "1\n"
                       "[Next]\n"));
    DSetupSystemSignals& signals = *GetSetupSystemSignals();
    EXPECT_EQ(signals.ioDisplay.GetAddress(), "D1");
    EXPECT_EQ(signals.ioPrinter.GetAddress(), "D2");
    EXPECT_EQ(signals.ioNewDisplay.GetAddress(), "D3");
    EXPECT_EQ(signals.ioBeep.GetAddress(), "D4");
    EXPECT_EQ(signals.ioVFLum.GetAddress(), "D5");
    EXPECT_EQ(signals.ioNoProtCtrl.GetAddress(), "D6");
    // The command text comes from the OEM code page.
    EXPECT_EQ(signals.commands.Get(), "NP \xc4" "1");
    DSetupIndex& index = *GetSetupIndex();
    EXPECT_EQ(index.registers[0].GetAddress(), "D11");
    EXPECT_EQ(index.registers[1].GetAddress(), "D12");
    EXPECT_EQ(index.registers[2].GetAddress(), "D13");
    EXPECT_EQ(index.registers[3].GetAddress(), "");
    DSetupClock& clock = *GetSetupClock();
    EXPECT_EQ(clock.dateFormat.Get(), "DD.MM.YY");
    EXPECT_EQ(clock.timeFormat.Get(), "HH:MM");
    EXPECT_EQ(clock.useTermClock.GetValue(), 2u);
    EXPECT_TRUE(clock.dumpToDevice.GetValue());
    EXPECT_EQ(clock.interval.GetValue(), 30);
    // Every section starts with an empty clock register.
    EXPECT_EQ(clock.ioDump.GetAddress(), "");
    DSetupUI& ui = *GetSetupUI();
    EXPECT_FALSE(ui.beep.GetValue());
    EXPECT_TRUE(ui.repeat.GetValue());
    EXPECT_EQ(ui.luminance.GetValue(), 50u);
    // Numbers go in without range tests.
    EXPECT_EQ(ui.speed.GetValue(), 300u);

    EXPECT_FALSE(Import("[Setup]\nClockIO=D40\n"));
    EXPECT_EQ(clock.ioDump.GetAddress(), "D40");
}

TEST_F(SetupRecordsLegacy, OldLanguageAndCharacterSetNumbersTakeTheirValues)
{
    const std::vector<std::pair<const char*, int32_t>> languages = {
        {"1", 2}, {"2", 3}, {"3", 4}, {"4", 5}, {"0", 1}, {"5", 1}, {"x", 1}, {"-3", 1}};
    for (const auto& [number, value] : languages) {
        Import(std::string("[Setup]\nLanguage=") + number + "\n");
        EXPECT_EQ(GetSetupCountry()->language.GetValue(), value) << number;
    }
    const std::vector<std::pair<const char*, int32_t>> sets = {
        {"1", 2}, {"2", 3}, {"3", 4},  {"4", 5},  {"5", 6},  {"6", 8},
        {"7", 7}, {"8", 11}, {"9", 13}, {"0", 1}, {"10", 1}, {"99999999999", 1}};
    for (const auto& [number, value] : sets) {
        Import(std::string("[Setup]\nCharacterSet=") + number + "\n");
        EXPECT_EQ(GetSetupCountry()->characterSet.GetValue(), value) << number;
    }
}

TEST_F(SetupRecordsLegacy, AnotherSectionLeavesTheClockRegisterAndEveryRecord)
{
    GetSetupClock()->ioDump.SetText("D99");
    GetSetupSystemSignals()->ioDisplay.SetText("D7");
    EXPECT_FALSE(Import("[Alarm]\nDisplayIO=D1\nClockIO=D2\n"));
    EXPECT_EQ(GetSetupClock()->ioDump.GetAddress(), "D99");
    EXPECT_EQ(GetSetupSystemSignals()->ioDisplay.GetAddress(), "D7");
}

} // namespace
} // namespace td::test
