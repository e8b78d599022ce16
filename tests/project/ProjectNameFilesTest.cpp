// The name files of a project's controllers: attached through the real IO naming module,
// kept across saving and reopening, and answering the IO fields' lookups.

#include "ProjectFileFixture.h"

#include "core/IONamingSeam.h"
#include "driverhost/IONamingDrvInt.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

TEST_F(ProjectFileWithNameLists, AttachedNameFilesSurviveSaveAndReopen)
{
    std::unique_ptr<DProject> project = populatedProject();
    SettingsStore::Instance().WriteProfileString(IONamingDrvInt::kModuleSection, IONamingDrvInt::kModuleKey,
                                                 std::string(TD_COMPONENT_DIR) + "/libtagnames_srv.so");
    const std::string nameFile = (m_files / "plant.txt").string();
    writeBytes(nameFile, "CONFIGURATION C RESOURCE R VAR_GLOBAL Start AT %IX0 : BOOL; END_VAR\n");
    AttachIONamingNameFile(*project, 1, nameFile);
    ASSERT_TRUE(project->GetControllerIONaming(1)->UsesNameFile());

    const auto path = m_files / "named.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->ioNaming.Get(), nameFile);
    EXPECT_TRUE(reopened->GetControllerIONaming(1)->UsesNameFile());
    EXPECT_EQ(GetIONamingNameFile(*reopened, 1), nameFile);
    EXPECT_EQ(GetIONamingNameFile(*reopened, 2), "second.nam");
    EXPECT_EQ(GetIONamingNameFile(*reopened, 8), "");

    CurrentProjectScope current(reopened.get());
    IONaming* naming = GetControllerIONaming(1);
    ASSERT_EQ(naming, reopened->GetControllerIONaming(1));
    std::string name;
    EXPECT_TRUE(naming->IOToName("X0", name));
    EXPECT_EQ(name, "Start");
    EXPECT_EQ(GetControllerIONaming(3), nullptr);
}

// Without the module (the default path beside the test program holds none) the paths are
// kept all the same, so a save does not drop them.
TEST_F(ProjectFile, NameFilePathsSurviveWithoutTheModule)
{
    std::unique_ptr<DProject> project = populatedProject();
    EXPECT_FALSE(project->GetControllerIONaming(1)->UsesNameFile());
    const auto path = m_files / "kept.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(GetIONamingNameFile(*reopened, 1), "plant.nam");
    EXPECT_EQ(reopened->ioNaming2.Get(), "second.nam");
    EXPECT_TRUE(Messages().empty());
}

// A new driver keeps a controller's name file when it offers the MELSEC or the MEW IO
// naming; any other driver lets the name file go.
TEST_F(ProjectFile, ANewDriverKeepsTheNameFileOnlyWithAnIONamingOfItsOwn)
{
    SettingsStore::Instance().WriteProfileString(IONamingDrvInt::kModuleSection, IONamingDrvInt::kModuleKey,
                                                 std::string(TD_COMPONENT_DIR) + "/libtagnames_srv.so");
    Install("drv_melsec_naming");
    Install("drv_mew_naming");
    const std::string nameFile = (m_files / "plant.txt").string();
    writeBytes(nameFile, "CONFIGURATION C RESOURCE R VAR_GLOBAL Start AT %IX0 : BOOL; END_VAR\n");
    const struct {
        const char* driver;
        bool kept;
    } cases[] = {{"drv_melsec_naming", true}, {"drv_mew_naming", true}, {"drv_second_plc", false}};
    for (const auto& c : cases) {
        for (int32_t controller : {1, 2}) {
            std::unique_ptr<DProject> project = populatedProject();
            CurrentProjectScope current(project.get());
            AttachIONamingNameFile(*project, controller, nameFile);
            ASSERT_TRUE(project->GetControllerIONaming(controller)->UsesNameFile());
            const CDriverSelection selection{c.driver, "DEMO", "DEMO"};
            project->BindDriver(&selection, controller);
            ASSERT_EQ(SelectionOf(*project, controller), selection);
            EXPECT_EQ(project->GetControllerIONaming(controller)->UsesNameFile(), c.kept)
                << c.driver << " on controller " << controller;
            EXPECT_EQ(GetIONamingNameFile(*project, controller), c.kept ? nameFile : "");
        }
    }
}

} // namespace
} // namespace td::test
