#pragma once
// A fixture that opens a project file of tests/data as the document does, with the
// program's Intern driver in the test's driver folder, and keeps it current for the test.

#include "core/ProjectAccessors.h"
#include "driverhost/DriverCatalogue.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/ProjectFile.h"
#include "support/DriverFolderTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace td::test {

class FixtureProjectTest : public DriverFolderTest {
protected:
    void SetUp() override
    {
        DriverFolderTest::SetUp();
        std::filesystem::copy_file(std::filesystem::path(TD_DRIVER_DIR) / "Intern.so", m_folder / "Intern.so");
        InvalidateDriverList();
        m_previousMain = SetMain(&m_main);
    }
    void TearDown() override
    {
        m_current.reset();
        m_project.reset();
        SetMain(m_previousMain);
        DriverFolderTest::TearDown();
    }

    // Opens tests/data/<relative> and makes it current.
    void Open(const std::filesystem::path& relative)
    {
        m_current.reset();
        m_project = OpenProjectFile(std::filesystem::path(TD_TEST_DATA_DIR) / relative);
        ASSERT_NE(m_project, nullptr) << testing::PrintToString(Messages());
        m_current.emplace(m_project.get());
    }

    DMain m_main;
    DMain* m_previousMain = nullptr;
    std::unique_ptr<DProject> m_project;
    std::optional<CurrentProjectScope> m_current;
};

} // namespace td::test
