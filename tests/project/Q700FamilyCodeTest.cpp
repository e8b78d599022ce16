// The CPU family code that the settings record of the Q700 line begins with, read back
// into a project with real plug-ins under the titles of the family table: a code binds its
// family's driver to controller 1, and an empty code stands for family 2.

#include "ProjectFixture.h"
#include "RecordReadBack.h"

#include "compiler/settings/TOSetup.h"
#include "setup/DSetup.h"
#include "terminal/ModelFactory.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

#include <string>

namespace td::test {
namespace {

const CDriverSelection kDirect{"drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA"};
const CDriverSelection kLink{"drv_mitsubishi_a_link", "Melsec A C24", "MelsecA"};

class Q700FamilyCode : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_mitsubishi_a_direct");
        Install("drv_mitsubishi_a_link");
    }
};

TEST_F(Q700FamilyCode, TheCodeSelectsControllerOnesDriverAndAnEmptyCodeFamilyTwo)
{
    struct Case {
        const char* first; // the record's first field
        CDriverSelection bound;
    };
    const Case cases[] = {{"2", kLink}, {"1", kDirect}, {"", kDirect}};
    for (const char* model : {"ZEVQ700_100", "ZEVQ900_100"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(model) + " \"" + c.first + "\"");
            DProject project(TerminalCatalogue::GetModelId("TAVIRO20_420"), c.bound == kLink ? &kDirect : &kLink);
            CurrentProjectScope current(&project);
            ASSERT_TRUE(project.CreateParts(0));
            project.SetTerminal(CreateModel(model));
            auto* converter = dynamic_cast<TOSetup*>(project.GetTerminal()->GetTOSetup());
            ASSERT_NE(converter, nullptr);
            RecordReadBack line;
            auto message = line.Received(std::string(c.first) + "\n");
            EXPECT_EQ(converter->ReadSettings(*message, static_cast<DSetup&>(*GetProjectSetup())), 1);
            EXPECT_EQ(SelectionOf(project, 1), c.bound);
        }
    }
}

} // namespace
} // namespace td::test
