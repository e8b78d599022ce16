#pragma once
// A fixture for the project's tests: settings of the test's own, a temporary driver folder
// filled with real plug-ins, no shipped settings unless a test asks for them, a scripted
// prompt that records every message and question, and an application root installed for
// the test.

#include "core/ProjectAccessors.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DriverCatalogue.h"
#include "driverhost/ProjectTest.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/ProgramDefaults.h"
#include "support/DriverFolderTest.h"
#include "terminal/TerminalCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace td::test {

// Model ids of the models the tests use.
inline constexpr int32_t kTaviro5 = 87;      // small model, one controller
inline constexpr int32_t kTaviro10_200 = 88; // one controller
inline constexpr int32_t kTaviro30_410 = 117; // two controllers, Q-series
inline constexpr int32_t kTaviro70_200 = 98;

inline const CDriverSelection kSample{"drv_sample_plc", "DEMO", "DEMO"};
inline const CDriverSelection kSecond{"drv_second_plc", "DEMO", "DEMO"};

class ProjectTest : public DriverFolderTest {
protected:
    void SetUp() override
    {
        DriverFolderTest::SetUp();
        SetProgramDefaultsFile(m_temp / "no-shipped-settings.ini");
        TerminalCatalogue::Clear();
        TerminalCatalogue::ReadModelSwitches(SettingsStore::Instance());
        m_previousMain = SetMain(&m_main);
    }
    void TearDown() override
    {
        // The project test's state is process-wide: a test that ran one leaves no later
        // test checking under it.
        StartProjectTest(false, true);
        ClearTestPoints();
        SetMain(m_previousMain);
        SetProgramDefaultsFile({});
        DriverFolderTest::TearDown();
        TerminalCatalogue::Clear();
    }

    // Copies a test plug-in (or, with fromProgram, one of the program's own drivers) into
    // the driver folder.
    void Install(const std::string& title, bool fromProgram = false)
    {
        const std::filesystem::path source =
            std::filesystem::path(fromProgram ? TD_DRIVER_DIR : TD_PROJECT_PLUGIN_DIR) / (title + ".so");
        std::filesystem::copy_file(source, m_folder / source.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
        InvalidateDriverList();
    }

    static CDriverSelection SelectionOf(const DProject& project, int32_t controller)
    {
        CDriverSelection selection;
        project.GetDriverSelection(nullptr, &selection, controller);
        return selection;
    }

    DMain m_main;
    DMain* m_previousMain = nullptr;
};

} // namespace td::test
