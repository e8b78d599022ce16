// Files of older programs that name the PLC of controller 1 by its control unit instead of
// by driver, protocol and model: opening one finds the driver the legacy driver table
// gives for the unit, its version and the link flags of the protocol, and a save writes
// that driver's selection, which opens the same driver again.

#include "ProjectFileFixture.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

class ControlUnitFile : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        for (const char* title : {"drv_mitsubishi_a_direct", "drv_mitsubishi_a_link", "drv_simatic5_progport"}) {
            const std::string file = std::string(title) + ".so";
            std::filesystem::copy_file(std::filesystem::path(TD_CONTROL_UNIT_PLUGIN_DIR) / file, m_folder / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        InvalidateDriverList();
    }
};

struct ControlUnitCase {
    const char* name;
    const char* keys;  // the control-unit keys of the file
    CDriverSelection expected;
};

class ControlUnitCases : public ControlUnitFile, public ::testing::WithParamInterface<ControlUnitCase> {};

TEST_P(ControlUnitCases, OpenBindsTheDriverOfTheControlUnitAndASaveKeepsIt)
{
    const ControlUnitCase& unit = GetParam();
    const auto path = m_files / "older.tdp";
    writeBytes(path, std::string("; written by a program that knew no loadable drivers\n\n[Project]\n"
                                 "Terminal=TAVIRO30_410\n") +
                         unit.keys);

    std::unique_ptr<DProject> project = OpenProjectFile(path);
    ASSERT_NE(project, nullptr);
    EXPECT_FALSE(project->supportsLoadable.GetValue());
    EXPECT_EQ(SelectionOf(*project, 1), unit.expected);
    ASSERT_NE(project->GetPlcDriver(1), nullptr);
    EXPECT_EQ(project->GetPlcDriver(1)->GetFileTitle(), unit.expected.GetDriver());
    EXPECT_TRUE(Messages().empty());

    m_prompt.Script(UserPrompt::Answer::Yes);
    const auto saved = m_files / "saved.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, saved));
    const std::string text = readBytes(saved);
    EXPECT_NE(text.find("\nCtrlUnit=\n"), std::string::npos);
    EXPECT_NE(text.find("PLCDriver=" + unit.expected.GetDriver() + "\n"), std::string::npos);

    std::unique_ptr<DProject> reopened = OpenProjectFile(saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->supportsLoadable.GetValue());
    EXPECT_EQ(SelectionOf(*reopened, 1), unit.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Units, ControlUnitCases,
    ::testing::Values(
        ControlUnitCase{"CpuPort", "CtrlUnit=A1S\n",
                        CDriverSelection("drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA1S")},
        // An alias of the unit's name, and the link protocol choosing the link driver.
        ControlUnitCase{"LinkModule", "CtrlUnit=A2\nPLCProtocol=Melsec A C24\n",
                        CDriverSelection("drv_mitsubishi_a_link", "Melsec A C24", "MelsecA2N")},
        // The control unit outranks driver keys the file also holds.
        ControlUnitCase{"UnitBeforeDriverKeys",
                        "CtrlUnit=MelsecA2N\nPLCDriver=drv_sample_plc\nPLCProtocol=DEMO\nPLCModel=DEMO\n",
                        CDriverSelection("drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA2N")},
        // The unit's version text chooses between the variants of one unit.
        ControlUnitCase{"SecondVariant", "CtrlUnit=SIMATIC_S5\nCtrlUnitVersion=German\n",
                        CDriverSelection("drv_simatic5_progport", "SIS5PG", "S5PG_GER")},
        ControlUnitCase{"FirstVariant", "CtrlUnit=SIMATIC_S5\nCtrlUnitVersion=English\n",
                        CDriverSelection("drv_simatic5_progport", "SIS5PG", "S5PG_ENG")}),
    [](const ::testing::TestParamInfo<ControlUnitCase>& info) { return std::string(info.param.name); });

// Files of the combined Siemens driver, by name or by control unit 37, open on the S7
// Profibus DP plug-in of the program with the model they name, whose German mnemonics then
// write the addresses.
struct SiemensCase {
    const char* name;
    const char* keys;
    const char* model;
};

class SiemensFile : public ProjectFile, public ::testing::WithParamInterface<SiemensCase> {};

TEST_P(SiemensFile, OpensBoundToTheS7ProfibusPlugin)
{
    Install("drv_simatic7_profibus", true);
    const SiemensCase& unit = GetParam();
    const auto path = m_files / "siemens.tdp";
    writeBytes(path, std::string("[Project]\nTerminal=TAVIRO30_410\n") + unit.keys);

    std::unique_ptr<DProject> project = OpenProjectFile(path);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(SelectionOf(*project, 1), CDriverSelection("drv_simatic7_profibus", "SIS7DP", unit.model));
    CPLCDriver* driver = project->GetPlcDriver(1);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetFileTitle(), "drv_simatic7_profibus");
    std::string protocol, model, stepped;
    ASSERT_EQ(driver->GetSelectedPLCModel(protocol, model), 1);
    EXPECT_EQ(protocol, "SIS7DP");
    EXPECT_EQ(model, unit.model);
    ASSERT_EQ(driver->AddIO("I1.7", 1, stepped), 1);
    EXPECT_EQ(stepped, std::string(unit.model) == "S7_SIMATIC_GER" ? "E2.0" : "I2.0");
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Siemens, SiemensFile,
    ::testing::Values(SiemensCase{"CombinedDriverGerman",
                                  "PLCDriver=drv_simatic_old\nPLCProtocol=SIS7DP\nPLCModel=S7_SIMATIC_GER\n",
                                  "S7_SIMATIC_GER"},
                      SiemensCase{"CombinedDriverEnglish",
                                  "PLCDriver=DRV_SIMATIC_OLD\nPLCProtocol=SIS7DP\nPLCModel=S7_SIMATIC_ENG\n",
                                  "S7_SIMATIC_ENG"},
                      SiemensCase{"ControlUnit", "CtrlUnit=S7_SIMATIC\nCtrlUnitVersion=SIMATIC\n", "S7_SIMATIC_GER"},
                      SiemensCase{"ControlUnitEnglish", "CtrlUnit=SIMATIC_S7\nCtrlUnitVersion=IEC\n",
                                  "S7_SIMATIC_ENG"}),
    [](const ::testing::TestParamInfo<SiemensCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace td::test
