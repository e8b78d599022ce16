// The expansion ports with their five card setups, the modem and the no-protocol settings
// in real project files: saved, reopened equal and saved again byte for byte; the
// fieldbus subsections alternate between the slots; unknown keys and subsections are
// skipped and missing ones leave the defaults.

#include "ProjectFileFixture.h"

#include "platform/BinaryArchive.h"
#include "setup/DSetup.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupModem.h"
#include "setup/DSetupNoProt.h"
#include "setup/SetupAccessors.h"
#include "terminal/TerminalCatalogue.h"

#include <gtest/gtest.h>

#include <sstream>

namespace td::test {
namespace {

// The other three helpers go through this one to reach their settings record. Each dereferences
// the result of a dynamic_cast unchecked, so the project must already have its parts, either from
// CreateParts or from an opened file.
DSetup& setupOf(DProject& project)
{
    return *dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup));
}
DSetupModem& modemOf(DProject& project)
{
    return *dynamic_cast<DSetupModem*>(setupOf(project).GetMember(DSetup::Modem));
}
DSetupNoProt& noProtOf(DProject& project)
{
    return *dynamic_cast<DSetupNoProt*>(setupOf(project).GetMember(DSetup::NoProt));
}
DSetupExpansionPorts& portsOf(DProject& project)
{
    return *dynamic_cast<DSetupExpansionPorts*>(setupOf(project).GetMember(DSetup::ExpansionPorts));
}

// The section of keyword with its subsections: from its line to the next section line
// that is not indented deeper.
std::string sectionText(const std::string& text, const std::string& keyword)
{
    std::istringstream in(text);
    std::string result;
    // npos doubles as the mark that the section has not been found yet; afterwards this holds the
    // indent of its heading.
    size_t indent = std::string::npos;
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find_first_not_of(' ');
        // A blank line has no first character, so the npos test must come before the line is
        // indexed.
        const bool section = first != std::string::npos && line[first] == '[';
        if (indent == std::string::npos) {
            // Looking for the keyword in a single pair of brackets also matches a heading with
            // several, such as [[[[[SetupMystery]]]]], so the caller need not know the nesting
            // depth.
            if (section && line.find("[" + keyword + "]") != std::string::npos) {
                indent = first;
                result += line + "\n";
            }
            continue;
        }
        // With a heading at indent 8, a section line at 16 is a subsection and is kept, while one
        // at 8 or less ends the text. Key lines never end it, whatever their indent.
        if (section && first <= indent)
            break;
        result += line + "\n";
    }
    // Empty if the keyword was not found, which makes the callers' searches for expected text
    // fail.
    return result;
}

class ExpansionModemFile : public ProjectFile {
protected:
    // Builds a project for the named model with its parts created and its settings initialised.
    // The function returns a value, so it can only use EXPECT checks: the ASSERT macros need a
    // void function.
    std::unique_ptr<DProject> projectOf(const char* model)
    {
        const int32_t id = TerminalCatalogue::GetModelId(model);
        EXPECT_GT(id, 0) << model;
        auto project = std::make_unique<DProject>(id, &kSample);
        // The project is current only while its parts are created and initialised. The scope ends
        // on return, so a test that goes on to change settings opens its own.
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        setupOf(*project).Init();
        return project;
    }
};

TEST_F(ExpansionModemFile, CardsModemAndNoProtocolSettingsSurviveASaveByteForByte)
{
    std::unique_ptr<DProject> project = projectOf("TAVIRO71_300");
    {
        CurrentProjectScope current(project.get());
        DSetupExpansionPorts& ports = portsOf(*project);
        ports.card1Type.SetValue(TOSetupExpansionPorts::PBDP);
        ports.card2Type.SetValue(TOSetupExpansionPorts::Memory);
        // Both fieldbus setups are filled although slot 2 holds a memory card, because a setup is
        // saved whether or not its card is fitted. The distinct values 17 and 199 tell the two
        // slots apart in the file.
        ports.pbdp[0].ioAreaSize.SetValue(17);
        ports.pbdp[1].ioAreaSize.SetValue(199);
        ports.pbdp[1].eightBitDevsPerByte.SetValue(false);
        ports.xbc128e.startIO.SetText("D10");
        ports.xbc128e.numberOfKeys.SetValue(40);
        ports.memory.use.SetValue(DSetupCardMemory::UseMemExp);
        ports.memory.size.SetValue(DSetupCardMemory::Size8MB);
        DSetupModem& modem = modemOf(*project);
        EXPECT_EQ(modem.init.Get(), DSetupModem::kInitCommand);
        modem.controlBlockReg.SetText("D100");
        modem.dialMode.SetValue(1);
        modem.timeOut.SetValue(75);
        modem.phoneNo[0].SetText("0123-45");
        modem.phoneNo[9].SetText("+46 8 999");
        noProtOf(*project).noProtCtrl.SetText("D7");
        noProtOf(*project).noProtOn.SetText("D8");
    }
    const auto first = m_files / "cards.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    const std::string text = readBytes(first);
    // All five card subsections, fitted or not, with the fieldbus setup of each slot.
    const std::string ports = sectionText(text, "SetupExpansionPorts");
    EXPECT_NE(ports.find("Card1Type=XBC-PBDP"), std::string::npos) << ports;
    EXPECT_NE(ports.find("Card2Type=XBC-MEM"), std::string::npos) << ports;
    for (const char* card : {"SetupCardXBC128E", "SetupCardXBC64E", "SetupCardMemory"})
        EXPECT_NE(ports.find(card), std::string::npos) << card;
    // The closing bracket limits the match to headings. The second search starts one character
    // after the first hit, so it has to find another heading, the one for slot 2.
    const size_t pbdp1 = ports.find("SetupCardPBDP]");
    ASSERT_NE(pbdp1, std::string::npos);
    EXPECT_NE(ports.find("SetupCardPBDP]", pbdp1 + 1), std::string::npos);
    // Compares positions in the text: the setup of slot 1 must be written before that of slot 2,
    // as both subsections bear the same name.
    EXPECT_LT(ports.find("IOAreaSize=17"), ports.find("IOAreaSize=199"));
    EXPECT_NE(ports.find("Size=8MB"), std::string::npos);
    const std::string modem = sectionText(text, "SetupModem");
    EXPECT_NE(modem.find("PhoneNo_0=0123-45"), std::string::npos) << modem;
    EXPECT_NE(modem.find("PhoneNo_9=+46 8 999"), std::string::npos) << modem;
    EXPECT_NE(modem.find("DialMode=Pulse"), std::string::npos) << modem;
    EXPECT_NE(modem.find("TimeOut=75"), std::string::npos) << modem;

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope current(reopened.get());
    DSetupExpansionPorts& read = portsOf(*reopened);
    EXPECT_EQ(read.pbdp[0].ioAreaSize.GetValue(), 17u);
    EXPECT_EQ(read.pbdp[1].ioAreaSize.GetValue(), 199u);
    EXPECT_FALSE(read.pbdp[1].eightBitDevsPerByte.GetValue());
    EXPECT_EQ(read.xbc128e.startIO.GetAddress(), "D10");
    // 8 MB in bytes: 8 * 1024 * 1024 = 8388608.
    EXPECT_EQ(read.memory.GetSizeBytes(), 8388608u);
    EXPECT_EQ(modemOf(*reopened).phoneNo[9].Get(), "+46 8 999");
    EXPECT_EQ(noProtOf(*reopened).noProtOn.GetAddress(), "D8");
    {
        CurrentProjectScope original(project.get());
        EXPECT_TRUE(read.IsEqualTo(portsOf(*project)));
        EXPECT_TRUE(modemOf(*reopened).IsEqualTo(modemOf(*project)));
        EXPECT_TRUE(noProtOf(*reopened).IsEqualTo(noProtOf(*project)));
    }
    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    // Comparing inside EXPECT_TRUE reports a difference without printing both whole files.
    EXPECT_TRUE(readBytes(second) == text);
}

TEST_F(ExpansionModemFile, UnknownKeysAndSubsectionsAreSkippedAndMissingOnesKeepTheDefaults)
{
    std::unique_ptr<DProject> project = projectOf("TAVIRO71_300");
    {
        CurrentProjectScope current(project.get());
        // Different sizes in the two slots let the edit below find the second fieldbus subsection
        // by its text IOAreaSize=6.
        portsOf(*project).pbdp[0].ioAreaSize.SetValue(5);
        portsOf(*project).pbdp[1].ioAreaSize.SetValue(6);
        modemOf(*project).phoneNo[3].SetText("333");
    }
    const auto saved = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, saved));
    std::string text = readBytes(saved);
    auto replace = [&text](const std::string& from, const std::string& to) { replaceOnce(text, from, to); };
    // A key of a card setup in the record's own section goes to the first setup that has
    // it; an unknown subsection is skipped with what it holds.
    replace("NumberOfKeys=0\n", "");
    // The key's own line has just been removed from the card's subsection, so the 12 read back
    // later can only come from this line in the outer section. Mystery is a key that no setup
    // knows.
    replace("Card2Type=Not used", "Card2Type=Not used\n        NumberOfKeys=12\n        Mystery=1");
    // The unknown subsection holds a key that the fieldbus setup does know. If only its heading
    // were skipped, 99 would overwrite the 6 of slot 2.
    replace("IOAreaSize=6", "IOAreaSize=6\n                [[[[[SetupMystery]]]]]\n                IOAreaSize=99");
    replace("PhoneNo_3=333\n", "");
    replace("TimeOut=30\n", "");
    const auto edited = m_files / "edited.tdp";
    writeBytes(edited, text);

    std::unique_ptr<DProject> reopened = OpenProjectFile(edited);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope current(reopened.get());
    DSetupExpansionPorts& ports = portsOf(*reopened);
    EXPECT_EQ(ports.xbc128e.numberOfKeys.GetValue(), 12u);
    EXPECT_EQ(ports.pbdp[0].ioAreaSize.GetValue(), 5u);
    EXPECT_EQ(ports.pbdp[1].ioAreaSize.GetValue(), 6u);
    // The removed line held 333, so an empty number shows that the reopened project starts from
    // defaults and not from the values of the saved one.
    EXPECT_EQ(modemOf(*reopened).phoneNo[3].Get(), "");
    EXPECT_EQ(modemOf(*reopened).timeOut.GetValue(), 30u);
    EXPECT_EQ(modemOf(*reopened).init.Get(), DSetupModem::kInitCommand);
}

TEST_F(ExpansionModemFile, ClipboardFormCarriesTheCardSetups)
{
    std::unique_ptr<DProject> project = projectOf("TAVIRO71_300");
    CurrentProjectScope current(project.get());
    DSetupExpansionPorts& ports = portsOf(*project);
    ports.card1Type.SetValue(TOSetupExpansionPorts::XBC50E);
    // Slot 2 has no fieldbus card here; its setup must travel all the same.
    ports.pbdp[1].ioAreaSize.SetValue(44);
    ports.memory.size.SetValue(DSetupCardMemory::Size8MB);
    modemOf(*project).phoneNo[2].SetText("22");
    BinaryArchive stored;
    setupOf(*project).Serialize(stored);
    // An archive made from the stored bytes reads, while the default one above writes. Serialize
    // is the same call for both directions.
    BinaryArchive loading(stored.GetBytes());
    DSetup copy;
    copy.Serialize(loading);
    EXPECT_TRUE(copy.IsEqualTo(setupOf(*project)));
    auto& copied = *dynamic_cast<DSetupExpansionPorts*>(copy.GetMember(DSetup::ExpansionPorts));
    EXPECT_EQ(copied.card1Type.GetValue(), TOSetupExpansionPorts::XBC50E);
    EXPECT_EQ(copied.pbdp[1].ioAreaSize.GetValue(), 44u);
    EXPECT_EQ(copied.memory.size.GetValue(), DSetupCardMemory::Size8MB);
    // CopyFrom is a separate path from the archive, so it is checked as well, with one value from
    // the modem and one from a nested card setup.
    DSetup assigned;
    assigned.CopyFrom(setupOf(*project));
    EXPECT_EQ(dynamic_cast<DSetupModem*>(assigned.GetMember(DSetup::Modem))->phoneNo[2].Get(), "22");
    EXPECT_EQ(dynamic_cast<DSetupExpansionPorts*>(assigned.GetMember(DSetup::ExpansionPorts))->pbdp[1].ioAreaSize.GetValue(),
              44u);
}

} // namespace
} // namespace td::test
