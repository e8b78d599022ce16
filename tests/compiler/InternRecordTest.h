#pragma once
// The record fixture on a project whose controller is the internal-variables driver, on a
// model each test opens: its bits M8192 to M8199 and words D8192 to D8199 need no settings.

#include "compiler/ObjectRecordTest.h"
#include "support/InternDriverProject.h"

#include <functional>
#include <memory>

namespace td::test {

using ModelMaker = std::function<std::unique_ptr<Terminal>()>;

template <class Model>
ModelMaker make()
{
    return [] { return std::make_unique<Model>(); };
}

class InternRecordTest : public ObjectRecordTest {
protected:
    void SetUp() override
    {
        ObjectRecordTest::SetUp();
        Install("Intern", true);
    }
    void TearDown() override
    {
        m_project.reset();
        ObjectRecordTest::TearDown();
    }

    // A new project on the model; the previous one goes first, so that the new one stays
    // current.
    void open(const ModelMaker& model, bool withParts = false)
    {
        m_project.reset();
        m_project = std::make_unique<InternDriverProject>(model(), withParts);
        ASSERT_NE(GetPlcDriver(1), nullptr);
    }

    std::unique_ptr<InternDriverProject> m_project;
};

} // namespace td::test
