#pragma once
// The fixture of the settings-record rule tests: a project on a real terminal model whose
// controller runs the converter test plug-in (bit addresses "M<n>", word addresses
// "D<n>"), loaded with dlopen, and a terminal of no model whose answers the tests set.

#include "compiler/blocks/TOTextLibraryTable.h"
#include "project/ProjectFixture.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "terminal/ModelFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td::test {

inline const CDriverSelection kBitWordDriver{"drv_invbit_plain", "DEMO", "DEMO"};

// A model object of the named class.
inline std::unique_ptr<Terminal> NamedModel(const char* name)
{
    auto terminal = CreateModel(name);
    EXPECT_NE(terminal, nullptr) << name;
    return terminal;
}

// A terminal whose touch screen, brand, colour display, controllers and Unicode text
// tables the tests choose.
class ChosenTerminal : public Terminal {
public:
    std::string GetFamilyName() override { return "test"; }
    int32_t GetModelId() override { return 0; }
    bool HasTouchScreen() override { return touch; }
    bool IsBrandLr() override { return brandLr; }
    bool IsColorDisplay() override { return color; }
    bool SupportsTwoControllers() override { return twoControllers; }
    TObject* GetTOTextLibraryTable() override
    {
        return unicode ? CreateConverter<TOTextLibraryTable_Q7900_610>(ConverterSlot::TextLibraryTable)
                       : CreateConverter<TOTextLibraryTable_Q7900>(ConverterSlot::TextLibraryTable);
    }

    bool touch = false;
    bool brandLr = false;
    bool color = false;
    bool twoControllers = false;
    bool unicode = false;
};

class SetupRules : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_invbit_plain");
        Install("Intern", true);
    }
    void TearDown() override
    {
        m_scope.reset();
        m_project.reset();
        ProjectTest::TearDown();
    }

    // A new project of the named model with the bit/word driver as controller 1.
    DProject& OpenModel(const std::string& model)
    {
        m_scope.reset();
        m_project.reset();
        const int32_t id = TerminalCatalogue::GetModelId(model);
        EXPECT_GT(id, 0) << model;
        m_project = std::make_unique<DProject>(id, &kBitWordDriver);
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        EXPECT_TRUE(m_project->CreateParts(0));
        EXPECT_NE(GetPlcDriver(1), nullptr);
        return *m_project;
    }

    // The same on a model object of that class built here, so that models the catalogue
    // does not offer serve as well; the project's drivers are those of the base model.
    DProject& OpenModelObject(const std::string& modelClass, const std::string& base = "TAVIRO20_420")
    {
        DProject& project = OpenModel(base);
        std::unique_ptr<Terminal> model = CreateModel(modelClass);
        EXPECT_NE(model, nullptr) << modelClass;
        project.SetTerminal(std::move(model));
        EXPECT_NE(GetPlcDriver(1), nullptr);
        return project;
    }

    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
};

} // namespace td::test
