// The system signals, index registers, country, clock and terminal option records in real
// project files of models of several converter versions: saved, reopened equal and saved
// again byte for byte, with only the fields the model supports written, the project's
// reverse option only where the terminal options have it, and damaged lines that lose
// nothing else.

#include "ProjectFileFixture.h"

#include "platform/BinaryArchive.h"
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

// The lines of the member section of keyword.
std::vector<std::string> sectionLines(const std::string& text, const std::string& keyword)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        // Any line with two brackets counts as a heading, so a nested section inside the member
        // ends the collection too. Lines come back without indentation and blank ones are left
        // out, which is the form hasKey expects.
        if (line.find("[[") != std::string::npos)
            inside = line == "        [[[" + keyword + "]]]";
        else if (inside && !line.empty())
            lines.push_back(line.substr(line.find_first_not_of(' ')));
    }
    return lines;
}

// The equals sign is part of the comparison, so a key that is just the beginning of a longer one
// does not match: "IO_1" is not found in "IO_10=D5". The lines must have no indentation.
bool hasKey(const std::vector<std::string>& lines, const std::string& key)
{
    for (const std::string& line : lines) {
        if (line.rfind(key + "=", 0) == 0)
            return true;
    }
    return false;
}

class SetupRecordsFile : public ProjectFile {
protected:
    // The parts are created while the new project is the current one. That scope ends on return,
    // so a caller has to open its own before it uses the GetSetup functions, which work on the
    // current project.
    std::unique_ptr<DProject> projectOf(int32_t model)
    {
        auto project = std::make_unique<DProject>(model, &kSample);
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        return project;
    }
};

// For each model the same values are set, also in fields the model may lack. What the file must
// contain is then taken from the fields' own IsSupported, so the test compares the writer with the
// field rules and holds no table of models.
TEST_F(SetupRecordsFile, RecordsSurviveASaveOnModelsOfSeveralVersionsWritingOnlySupportedFields)
{
    // TAVIRO5_100 (no clock or terminal option converter, three-register index none),
    // TAVIRO10_200, TAVIRO30_410, TAVIRO60_200 (reverse display), TAVIRO70_200 (colours).
    for (const int32_t model : {kTaviro5, kTaviro10_200, kTaviro30_410, 93, kTaviro70_200}) {
        // Adds the model number to the message of a failure in this round.
        SCOPED_TRACE(model);
        std::unique_ptr<DProject> project = projectOf(model);
        {
            CurrentProjectScope current(project.get());
            ASSERT_NE(GetSetupSystemSignals(), nullptr);
            GetSetupSystemSignals()->ioDisplay.SetText("D10");
            GetSetupSystemSignals()->ioNoProtCtrl.SetText("D11");
            GetSetupSystemSignals()->commands.SetText("NP 1");
            GetSetupIndex()->registers[0].SetText("D20");
            GetSetupIndex()->registers[5].SetText("D25");
            GetSetupClock()->dateFormat.SetText("DD.MM.YYYY");
            GetSetupClock()->startMonth.SetValue(0);
            GetSetupClock()->endAdjust.SetValue(-1.5);
            GetSetupCountry()->characterSet.SetValue(6);
            GetSetupCountry()->language.SetValue(2);
            GetSetupUI()->repeat.SetValue(false);
            GetSetupUI()->delimiter.SetValue(3);
            project->reverse.SetValue(true);
        }
        const auto first = m_files / "records.tdp";
        ASSERT_TRUE(WriteProjectFile(*project, first));
        const std::string text = readBytes(first);

        std::unique_ptr<DProject> reopened = OpenProjectFile(first);
        ASSERT_NE(reopened, nullptr);
        CurrentProjectScope current(reopened.get());
        const auto signals = sectionLines(text, "SetupSystemSignals");
        const auto index = sectionLines(text, "SetupIndex");
        const auto clock = sectionLines(text, "SetupClock");
        const auto ui = sectionLines(text, "SetupUI");
        DSetupIndex* registers = GetSetupIndex();
        // registers[7] is the eighth register, so its support stands for the full set. IO_5 must
        // be written only with that set, while IO_0 is there whenever the record is supported at
        // all. The record is asked first, and && then skips the register on a model without it.
        const bool eight = registers->IsSupportedByTerminal() && registers->registers[7].IsSupported();
        EXPECT_EQ(hasKey(index, "IO_5"), eight);
        EXPECT_EQ(hasKey(index, "IO_0"), registers->IsSupportedByTerminal());
        EXPECT_EQ(hasKey(signals, "IODisplay"), true);
        EXPECT_EQ(hasKey(signals, "IOPrinter"), false);
        EXPECT_EQ(hasKey(signals, "IOCursorMove"), GetSetupSystemSignals()->ioCursorMove.IsSupported());
        EXPECT_EQ(hasKey(clock, "StartMonth"), GetSetupClock()->startMonth.IsSupported());
        EXPECT_EQ(hasKey(clock, "IODump2"), GetSetupClock()->ioDump2.IsSupported());
        // This is the indented line inside the member section. The search for "\nReverse=" below
        // finds a line without indentation, so it sees the project's own option and not this one.
        EXPECT_EQ(hasKey(ui, "Reverse"), GetSetupUI()->reverse.IsSupported());
        EXPECT_EQ(hasKey(ui, "BgColor"), GetSetupUI()->bgColor.IsSupported());
        EXPECT_EQ(hasKey(ui, "Delimiter"), GetSetupUI()->delimiter.IsSupported());
        // The project's reverse option goes with the terminal options' own.
        EXPECT_EQ(text.find("\nReverse=") != std::string::npos, DSetupUI::ReverseField().IsSupported());
        EXPECT_EQ(reopened->reverse.IsSupported(), DSetupUI::ReverseField().IsSupported());

        EXPECT_EQ(GetSetupSystemSignals()->ioDisplay.GetAddress(), "D10");
        EXPECT_EQ(GetSetupSystemSignals()->ioNoProtCtrl.GetAddress(), "D11");
        EXPECT_EQ(GetSetupSystemSignals()->commands.Get(), "NP 1");
        EXPECT_EQ(GetSetupCountry()->characterSet.GetValue(), 6);
        // On a model without the clock record the value was not saved, so there is nothing to
        // compare.
        if (GetSetupClock()->IsSupportedByTerminal()) {
            EXPECT_EQ(GetSetupClock()->dateFormat.Get(), "DD.MM.YYYY");
        }
        if (GetSetupClock()->startMonth.IsSupported()) {
            EXPECT_EQ(GetSetupClock()->startMonth.GetValue(), 0);
        }
        // The GetSetup functions follow the current project, so the original records are fetched
        // under a scope of their own. The pointers stay usable afterwards because the project
        // lives on. Both lists must name the records in the same order, as they are compared by
        // position.
        std::vector<DBase*> originals;
        {
            CurrentProjectScope original(project.get());
            originals = {GetSetupSystemSignals(), GetSetupIndex(), GetSetupClock(), GetSetupCountry(), GetSetupUI()};
        }
        const std::vector<DBase*> read = {GetSetupSystemSignals(), GetSetupIndex(), GetSetupClock(), GetSetupCountry(),
                                          GetSetupUI()};
        for (size_t n = 0; n < read.size(); ++n) {
            // A record the model does not support keeps its constructed values in the reopened
            // project, so the ones set above would not match.
            if (read[n]->IsSupportedByTerminal()) {
                EXPECT_TRUE(read[n]->IsEqualTo(*originals[n])) << n;
            }
        }
        const auto second = m_files / "again.tdp";
        ASSERT_TRUE(WriteProjectFile(*reopened, second));
        EXPECT_EQ(readBytes(second), text);
    }
}

TEST_F(SetupRecordsFile, DamagedLinesOfTheRecordsLoseNothingElse)
{
    std::unique_ptr<DProject> project = projectOf(kTaviro30_410);
    {
        CurrentProjectScope current(project.get());
        // These values give the lines that are damaged below: 3 is written as Wednesday, 11 as
        // November and delimiter 1 as Tab.
        GetSetupClock()->startWDay.SetValue(3);
        GetSetupClock()->endMonth.SetValue(11);
        GetSetupUI()->delimiter.SetValue(1);
    }
    const auto saved = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, saved));
    std::string text = readBytes(saved);
    // Changes the first occurrence only. ASSERT leaves just the lambda, so after a text that is
    // not found the failure is recorded and the test goes on with the other edits.
    auto replace = [&text](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    const std::string commands(200, 'C');
    // One line becomes three: a keyword in the wrong case, an unknown key, and an hour too large
    // for 32 bits. The eight spaces keep the new lines at the depth of the member's keys.
    replace("StartWDay=Wednesday", "StartWDay=wednesday\n        Mystery=1\n        StartHour=99999999999");
    replace("EndMonth=November", "EndMonth=");
    replace("Delimiter=Tab", "Delimiter=Pipe");
    // The long text goes in front of whatever value the line had. The later comparison with
    // exactly 200 characters therefore relies on the saved command line being empty.
    replace("Commands=", "Commands=" + commands);
    replace("CharacterSet=Swedish", "CharacterSet=NorwegianDanish");
    // Both spellings are given with different addresses, so the result shows which key was read:
    // D77 for the misspelled one, D78 for the other.
    replace("IOCurrentRecipeDiretory=", "IOCurrentRecipeDiretory=D77\n        IOCurrentRecipeDirectory=D78");
    const auto edited = m_files / "edited.tdp";
    writeBytes(edited, text);

    std::unique_ptr<DProject> reopened = OpenProjectFile(edited);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope current(reopened.get());
    // A keyword in another case matches no row: the value stays as constructed.
    EXPECT_EQ(GetSetupClock()->startWDay.GetValue(), 0);
    EXPECT_EQ(GetSetupClock()->endMonth.GetValue(), 0);
    // The project had 1 (Tab), so 2 shows that Pipe was read from the edited file.
    EXPECT_EQ(GetSetupUI()->delimiter.GetValue(), 2);
    EXPECT_EQ(GetSetupCountry()->characterSet.GetValue(), 6);
    // The misspelled key is the one the files use.
    EXPECT_EQ(GetSetupSystemSignals()->ioCurrentRecipeDirectory.GetAddress(), "D77");
    // An over-long command line is kept, and refused by the check.
    EXPECT_EQ(GetSetupSystemSignals()->commands.Get(), commands);
    EXPECT_FALSE(GetSetupSystemSignals()->Check(nullptr));
    // The date format was not edited. It shows that the damaged lines in the same clock section
    // did not stop the reading of the section.
    EXPECT_EQ(GetSetupClock()->dateFormat.Get(), "YY-MM-DD");
    EXPECT_EQ(reopened->GetDoc().Get(), project->GetDoc().Get());
}

TEST_F(SetupRecordsFile, ClipboardFormCarriesEveryFieldOfTheRecords)
{
    std::unique_ptr<DProject> project = projectOf(kTaviro30_410);
    CurrentProjectScope current(project.get());
    GetSetupSystemSignals()->ioNoProtCtrl.SetText("D3");
    GetSetupSystemSignals()->commands.SetText("NP");
    GetSetupIndex()->registers[6].SetText("D6");
    GetSetupClock()->endAdjust.SetValue(-2.5);
    GetSetupClock()->timeFormat.SetText("HH");
    GetSetupCountry()->language.SetValue(7);
    GetSetupUI()->delimiter.SetValue(3);
    GetSetupUI()->luminance.SetValue(100);
    auto* setup = dynamic_cast<DSetup*>(project->GetPart(DProject::Part::Setup));
    // Serialize works in both directions: an archive made empty stores, and one made from bytes
    // loads. The bytes must be taken after the settings have been written.
    BinaryArchive stored;
    setup->Serialize(stored);
    BinaryArchive loading(stored.GetBytes());
    DSetup copy;
    copy.Serialize(loading);
    EXPECT_TRUE(copy.IsEqualTo(*setup));
    // The copy belongs to no project, and the GetSetup functions would return the members of the
    // current one. Its members are therefore fetched by number.
    auto* signals = dynamic_cast<DSetupSystemSignals*>(copy.GetMember(DSetup::SystemSignals));
    EXPECT_EQ(signals->ioNoProtCtrl.GetAddress(), "D3");
    EXPECT_EQ(dynamic_cast<DSetupIndex*>(copy.GetMember(DSetup::Index))->registers[6].GetAddress(), "D6");
    EXPECT_DOUBLE_EQ(dynamic_cast<DSetupClock*>(copy.GetMember(DSetup::Clock))->endAdjust.GetValue(), -2.5);
    EXPECT_EQ(dynamic_cast<DSetupCountry*>(copy.GetMember(DSetup::Country))->language.GetValue(), 7);
    EXPECT_EQ(dynamic_cast<DSetupUI*>(copy.GetMember(DSetup::UI))->delimiter.GetValue(), 3);
}

// Sets fields that both models have next to one that the new model lacks, so the test shows the
// reset as well as what must survive it. The records are fetched again after the change, and no
// pointer from before it is used.
TEST_F(SetupRecordsFile, TerminalChangeResetsOnlyWhatTheNewModelLacks)
{
    // From the TAVIRO30_410 (eight index registers, reverse display not offered) to the
    // TAVIRO60_200, which has the reverse display but no printer status.
    std::unique_ptr<DProject> project = projectOf(kTaviro30_410);
    CurrentProjectScope current(project.get());
    GetSetupIndex()->registers[7].SetText("D7");
    GetSetupSystemSignals()->ioPrinterStatus.SetText("D8");
    GetSetupSystemSignals()->ioNoProtCtrl.SetText("D9");
    GetSetupSystemSignals()->ioDisplay.SetText("D10");
    GetSetupClock()->dateFormat.SetText("MM/DD");
    ASSERT_TRUE(project->ChangeTerminalModel(93, &kSample, nullptr));
    EXPECT_FALSE(GetSetupSystemSignals()->ioPrinterStatus.IsSupported());
    // The printer status loses its address together with its support; the other addresses checked
    // below stay as they were set.
    EXPECT_EQ(GetSetupSystemSignals()->ioPrinterStatus.GetAddress(), "");
    EXPECT_EQ(GetSetupSystemSignals()->ioNoProtCtrl.GetAddress(), "D9");
    EXPECT_EQ(GetSetupSystemSignals()->ioDisplay.GetAddress(), "D10");
    EXPECT_EQ(GetSetupIndex()->registers[7].GetAddress(), "D7");
    EXPECT_EQ(GetSetupClock()->dateFormat.Get(), "MM/DD");
    // Both reverse options are checked, the terminal options' own and the project's, since support
    // for them goes together.
    EXPECT_TRUE(GetSetupUI()->reverse.IsSupported());
    EXPECT_TRUE(project->reverse.IsSupported());
}

} // namespace
} // namespace td::test
