#pragma once
// A fixture whose test works on one project with its parts, current for the whole test.

#include "ProjectFixture.h"

namespace td::test {

class CurrentProjectTest : public ProjectTest {
protected:
    // Makes the project of the model, with the sample driver, and its parts.
    void MakeCurrentProject(int32_t modelId)
    {
        Install("drv_sample_plc");
        m_project = std::make_unique<DProject>(modelId, &kSample);
        m_current = std::make_unique<CurrentProjectScope>(m_project.get());
        ASSERT_TRUE(m_project->CreateParts(0));
    }
    void TearDown() override
    {
        m_current.reset();
        m_project.reset();
        ProjectTest::TearDown();
    }

    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_current;
};

} // namespace td::test
