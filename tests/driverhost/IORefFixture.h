#pragma once
// A current project on a two-controller model whose controllers are bound to the real
// test plug-ins drv_ioref_d ("D100") and drv_ioref_mw ("MW100"), with the IO name list
// types registered so that the project holds real name lists.

#include "core/ProjectAccessors.h"
#include "core/TypeRegistry.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DIONamingContainer.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td::test {

inline constexpr int32_t kTwoControllerModel = 117;  // TAVIRO30_410

inline std::unique_ptr<CPLCDriver> OpenTestDriver(const std::string& title)
{
    auto driver = std::make_unique<CPLCDriver>(std::string(TD_IOREF_PLUGIN_DIR) + "/" + title + ".so");
    EXPECT_TRUE(driver->IsBound()) << title;
    return driver;
}

class IORefTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousFactories[0] = TypeRegistry::GetFactory(DIONaming::kTypeId);
        m_previousFactories[1] = TypeRegistry::GetFactory(DIONamingContainer::kTypeId);
        RegisterIONamingTypes();
        m_previousMain = SetMain(&m_main);
        m_project = std::make_unique<DProject>(0, nullptr);
        m_previousProject = SetCurrentProject(m_project.get());
        m_project->SetTerminal(TerminalCatalogue::CreateTerminal(Model()));
        ASSERT_NE(m_project->GetTerminal(), nullptr);
        m_project->CreateParts(0);
    }
    void TearDown() override
    {
        SetCurrentProject(m_previousProject);
        m_project.reset();
        SetMain(m_previousMain);
        TypeRegistry::SetFactory(DIONaming::kTypeId, m_previousFactories[0]);
        TypeRegistry::SetFactory(DIONamingContainer::kTypeId, m_previousFactories[1]);
    }

    virtual int32_t Model() const { return kTwoControllerModel; }

    // Binds a test plug-in to a controller; the old driver is closed.
    CPLCDriver* Bind(const std::string& title, int32_t controller)
    {
        m_project->SetPlcDriver(OpenTestDriver(title), controller);
        return m_project->GetPlcDriver(controller);
    }

    DIONamingContainer* NameList(int32_t controller)
    {
        const DProject::Part part = controller == 2   ? DProject::Part::IONameList2
                                    : controller == 8 ? DProject::Part::IONameList8
                                                      : DProject::Part::IONameList1;
        auto* list = dynamic_cast<DIONamingContainer*>(m_project->GetPart(part));
        if (list)
            list->SetController(controller);
        return list;
    }

    DMain m_main;
    DMain* m_previousMain = nullptr;
    std::unique_ptr<DProject> m_project;
    DProject* m_previousProject = nullptr;
    ObjectFactory m_previousFactories[2] = {};
};

} // namespace td::test
