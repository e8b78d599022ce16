// Terminals without loadable drivers describe their PLC link by control unit, the PLC and
// PTN port records and a no-protocol command in the system signals' command line. Opening
// a file of an older program rebuilds driver 1, the port selection, the port
// configurations and the no-protocol settings from that description; a save for such a
// terminal writes the description from them.

#include "ProjectFileFixture.h"

#include "platform/BinaryArchive.h"
#include "driverhost/DriverCatalogue.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupNoProt.h"
#include "setup/DSetupSystemSignals.h"
#include "terminal/ModelFactory.h"
#include "terminal/TerminalCatalogue.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

// These are the port values that GetPort returns and SetValue takes in the port selection. The
// file text spells the same two ports as RS232 and RS422.
constexpr int32_t kRS232 = 2;
constexpr int32_t kRS422 = 3;

// Finds a setup record by its member number and casts it to the type the caller names, so Record
// has to match the number. The reference points into the project itself: the tests write through
// it to prepare a save, and it must not outlive the project.
template <class Record>
Record& member(const DProject& project, int32_t number)
{
    auto* setup = dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup));
    EXPECT_NE(setup, nullptr);
    auto* record = dynamic_cast<Record*>(setup->GetMember(number));
    EXPECT_NE(record, nullptr);
    return *record;
}

std::string ioText(const DDataField& field)
{
    std::string text;
    field.GetText(text);
    return text;
}

// Each test starts with both driver files in the program's driver folder. The tests then either
// open file text through open() or build a project in memory.
class LegacyControlUnit : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        // Both drivers are needed: the older file has to end up with the link driver, and the file
        // with loadable drivers names the direct one. Overwriting lets the copy succeed when a
        // file of that name is already there.
        for (const char* title : {"drv_mitsubishi_a_direct", "drv_mitsubishi_a_link"}) {
            const std::string file = std::string(title) + ".so";
            std::filesystem::copy_file(std::filesystem::path(TD_CONTROL_UNIT_PLUGIN_DIR) / file, m_folder / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // This has to follow the copies, so that a driver list built earlier is not used without
        // the two files.
        InvalidateDriverList();
    }

    // Puts projectKeys straight after the Terminal line and setupSections inside the Setup
    // section. Each key line must therefore end with its own newline, and the sections bring their
    // own indentation and blank lines.
    std::unique_ptr<DProject> open(const std::string& projectKeys, const std::string& setupSections)
    {
        const auto path = m_files / "legacy.tdp";
        writeBytes(path, std::string(kHeaderLine) + "\n\n[Project]\nTerminal=TAVIRO30_410\n" + projectKeys +
                             "\n    [[Setup]]\n" + setupSections);
        return OpenProjectFile(path);
    }

    // A file of an older program: controller 1 on a link module to an A1S on the RS422
    // port, the PTN port on RS232 and the no-protocol command in the command line.
    std::unique_ptr<DProject> openOlderFile()
    {
        // No SupportsLoadable or driver key is given, so the driver can come only from CtrlUnit
        // and UseAJ71. HMIToolsPort=None disagrees with the PTN port on purpose, and NPD100 stands
        // between two other words, so it has to be picked out of the middle of the command line.
        return open("CtrlUnit=A1S\n",
                    "\n        [[[PLCPort]]]\n"
                    "        Baudrate=19200\n        Parity=Even\n"
                    "        StopBits=2\n        DataBits=7\n"
                    "        UseAJ71=TRUE\n        Station=4\n        ThisNode=2\n"
                    "\n        [[[PTNPort]]]\n"
                    "        Port=RS232\n        Baudrate=4800\n        Parity=Odd\n"
                    "        StopBits=1\n        DataBits=8\n"
                    "\n        [[[SetupSystemSignals]]]\n"
                    "        Commands=XY NPD100 Z\n"
                    "\n        [[[PortSel]]]\n"
                    "        PLCPort=RS422\n        HMIToolsPort=None\n");
    }
};

TEST_F(LegacyControlUnit, AnOlderFileRebuildsDriverPortsConfigurationsAndTheNoProtocolSignal)
{
    std::unique_ptr<DProject> project = openOlderFile();
    ASSERT_NE(project, nullptr);
    EXPECT_FALSE(project->supportsLoadable.GetValue());
    // The link flag of the PLC port chooses the link module's driver for the unit.
    EXPECT_EQ(SelectionOf(*project, 1), CDriverSelection("drv_mitsubishi_a_link", "Melsec A C24", "MelsecA1S"));
    // The selection holds the names, while this checks that a driver is really loaded for
    // controller 1 and that it comes from the same file.
    ASSERT_NE(project->GetPlcDriver(1), nullptr);
    EXPECT_EQ(project->GetPlcDriver(1)->GetFileTitle(), "drv_mitsubishi_a_link");

    auto& portSel = member<DPortSel>(*project, DSetup::PortSel);
    EXPECT_EQ(portSel.plcPort.GetPort(), kRS422);
    // The line settings of the PLC port record belong in the configuration of whichever port
    // PortSel gives the PLC. Here that is RS422, which must receive 19200 baud, 2 stop bits and 7
    // data bits.
    auto& plcLine = member<DPortConfig>(*project, DSetup::RS422);
    EXPECT_EQ(plcLine.baudrate.GetValue(), 19200u);
    EXPECT_EQ(plcLine.stopBits.GetValue(), 2u);
    EXPECT_EQ(plcLine.dataBits.GetValue(), 7u);
    EXPECT_EQ(plcLine.parity.GetValue(), member<DPLCPort>(*project, DSetup::PLCPort).parity.GetValue());

    // One PTN port record serves four uses, so its RS232 goes to all four fields. It also replaces
    // the None that the file gives for hmiToolsPort. The keyword in the message tells which field
    // failed.
    for (const DPortSel::PortField* field :
         {&portSel.printerPort, &portSel.noProtPort, &portSel.transpModePort, &portSel.hmiToolsPort})
        EXPECT_EQ(field->GetPort(), kRS232) << field->GetKeyword();
    auto& ptnLine = member<DPortConfig>(*project, DSetup::RS232);
    EXPECT_EQ(ptnLine.baudrate.GetValue(), 4800u);
    EXPECT_EQ(ptnLine.parity.GetValue(), member<DPTNPort>(*project, DSetup::PTNPort).parity.GetValue());

    // The signal is the part of the command word after NP, so NPD100 gives D100, without the
    // neighbouring XY and Z.
    EXPECT_EQ(ioText(member<DSetupNoProt>(*project, DSetup::NoProt).noProtOn), "D100");
}

TEST_F(LegacyControlUnit, AnArchivedOlderProjectRebuildsItsControlUnitWhenLoaded)
{
    std::unique_ptr<DProject> project = openOlderFile();
    ASSERT_NE(project, nullptr);
    // At this point noProtOn already holds D100 from the opened file. Changing only the command to
    // NPD7 shows where the loaded value comes from: D7 in the copy means that loading rebuilt it
    // from the command line, while D100 would mean the archived field was merely carried over.
    member<DSetupSystemSignals>(*project, DSetup::SystemSignals).commands.SetText("NPD7");
    BinaryArchive store;
    project->Serialize(store);

    // The copy starts with model id 0 and no parts made by the test, so what is checked below
    // comes from the archive's bytes. Serialize works in both directions: the archive built from
    // bytes loads, the empty one stores.
    DProject copy(0, nullptr);
    BinaryArchive load(store.GetBytes());
    copy.Serialize(load);
    EXPECT_EQ(SelectionOf(copy, 1), CDriverSelection("drv_mitsubishi_a_link", "Melsec A C24", "MelsecA1S"));
    EXPECT_EQ(member<DPortSel>(copy, DSetup::PortSel).plcPort.GetPort(), kRS422);
    EXPECT_EQ(ioText(member<DSetupNoProt>(copy, DSetup::NoProt).noProtOn), "D7");
}

TEST_F(LegacyControlUnit, AFileWithLoadableDriversKeepsItsPortSelection)
{
    // The old records are present here as a trap. If the rebuild ran despite
    // SupportsLoadable=TRUE, the PTN port would put RS422 into printerPort and NPD100 would put
    // D100 into noProtOn.
    std::unique_ptr<DProject> project =
        open("SupportsLoadable=TRUE\nPLCDriver=drv_mitsubishi_a_direct\nPLCProtocol=Melsec A CPU\nPLCModel=MelsecA1S\n",
             "\n        [[[PTNPort]]]\n        Port=RS422\n"
             "\n        [[[SetupSystemSignals]]]\n        Commands=NPD100\n"
             "\n        [[[PortSel]]]\n        PLCPort=RS232\n        PrinterPort=None\n");
    ASSERT_NE(project, nullptr);
    EXPECT_NE(member<DPortSel>(*project, DSetup::PortSel).printerPort.GetPort(), kRS422);
    EXPECT_EQ(ioText(member<DSetupNoProt>(*project, DSetup::NoProt).noProtOn), "");
}

TEST_F(LegacyControlUnit, ASaveForAModelWithoutLoadableDriversWritesTheControlUnitPortsAndNoProtocolCommand)
{
    // The program opens no such model from a file: the project is made in memory.
    const CDriverSelection link("drv_mitsubishi_a_link", "Melsec A C24", "MelsecA2N");
    auto project = std::make_unique<DProject>(TerminalCatalogue::GetModelId("ZEVQ700_200"), nullptr);
    // The project is made current before its parts are created and stays so until the test ends,
    // through both saves.
    CurrentProjectScope current(project.get());
    ASSERT_TRUE(project->CreateParts(0));
    project->SetTerminal(CreateModel("ZEVQ700_200"));
    ASSERT_FALSE(project->GetTerminal()->SupportsLoadableDrivers());
    // The terminal must be set first, because the driver is opened for that terminal's model id.
    project->SetPlcDriver(OpenDriver(link, project->GetTerminal()->GetModelId()), 1);
    ASSERT_EQ(SelectionOf(*project, 1), link);

    auto& portSel = member<DPortSel>(*project, DSetup::PortSel);
    // Clearing all five uses first leaves just the two set below. The PTN port in the saved file
    // can then come only from noProtPort.
    for (DPortSel::PortField* field : {&portSel.printerPort, &portSel.noProtPort, &portSel.transpModePort,
                                       &portSel.hmiToolsPort, &portSel.plcPort})
        field->SetValue(DPortSel::PortNone);
    portSel.plcPort.SetValue(kRS422);
    portSel.noProtPort.SetValue(kRS232);
    // The two rates differ so that a mix-up shows: 1200 must reach the PTN port section and 38400
    // the PLC port section.
    member<DPortConfig>(*project, DSetup::RS232).baudrate.SetValue(1200);
    member<DPortConfig>(*project, DSetup::RS422).baudrate.SetValue(38400);
    // AB is a command of the user's own. The save has to keep it and add the no-protocol command
    // behind it.
    member<DSetupSystemSignals>(*project, DSetup::SystemSignals).commands.SetText("AB");
    member<DSetupNoProt>(*project, DSetup::NoProt).noProtOn.SetRawText("D5");

    m_prompt.Script(UserPrompt::Answer::Yes);
    const auto saved = m_files / "saved.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, saved));
    // Saving also updates the project's own PLC port record, not just the file's text. The flag is
    // set because the driver is the link module's one.
    EXPECT_TRUE(member<DPLCPort>(*project, DSetup::PLCPort).useAJ71.GetValue());
    const std::string text = readBytes(saved);
    EXPECT_NE(text.find("\nCtrlUnit=MelsecA2N\n"), std::string::npos);
    // Cuts out one section, from its header to the next blank line, so that a Baudrate found in it
    // cannot belong to another section. A section that is absent gives an empty text, which fails
    // the searches below.
    const auto section = [&](const std::string& name) {
        const size_t at = text.find("[[[" + name + "]]]");
        return at == std::string::npos ? std::string() : text.substr(at, text.find("\n\n", at) - at);
    };
    EXPECT_NE(section("PLCPort").find("Baudrate=38400\n"), std::string::npos) << section("PLCPort");
    EXPECT_NE(section("PTNPort").find("Port=RS232\n"), std::string::npos) << section("PTNPort");
    EXPECT_NE(section("PTNPort").find("Baudrate=1200\n"), std::string::npos) << section("PTNPort");
    EXPECT_NE(text.find("\n        Commands=AB NPD5\n"), std::string::npos);

    // A second save does not repeat the no-protocol command.
    ASSERT_TRUE(WriteProjectFile(*project, saved));
    // The newline in the search text matters: a repeated command would give AB NPD5 NPD5, which
    // does not match.
    EXPECT_NE(readBytes(saved).find("Commands=AB NPD5\n"), std::string::npos);
}

TEST_F(LegacyControlUnit, TheProjectCheckWritesTheControlUnitOfAModelWithoutLoadableDrivers)
{
    const CDriverSelection link("drv_mitsubishi_a_link", "Melsec A C24", "MelsecA2N");
    auto project = std::make_unique<DProject>(TerminalCatalogue::GetModelId("ZEVQ700_200"), nullptr);
    CurrentProjectScope current(project.get());
    ASSERT_TRUE(project->CreateParts(0));
    project->SetTerminal(CreateModel("ZEVQ700_200"));
    project->SetPlcDriver(OpenDriver(link, project->GetTerminal()->GetModelId()), 1);
    auto& portSel = member<DPortSel>(*project, DSetup::PortSel);
    portSel.plcPort.SetValue(kRS422);
    member<DPortConfig>(*project, DSetup::RS422).baudrate.SetValue(38400);
    // The flag must be clear beforehand, or finding it set after the check would prove nothing. No
    // file is written in this test, so the change can come only from Check.
    ASSERT_FALSE(member<DPLCPort>(*project, DSetup::PLCPort).useAJ71.GetValue());
    // Whatever the check's result, the control unit fields follow the driver and the ports.
    project->Check(nullptr);
    EXPECT_TRUE(member<DPLCPort>(*project, DSetup::PLCPort).useAJ71.GetValue());
    // The rate is that of the RS422 configuration, because plcPort selects RS422.
    EXPECT_EQ(member<DPLCPort>(*project, DSetup::PLCPort).baudrate.GetValue(), 38400u);
}

} // namespace
} // namespace td::test
