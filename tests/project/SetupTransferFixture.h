#pragma once
// The fixture of the settings transfer tests: a terminal simulator on a real
// pseudo-terminal pair as the program's COM1, projects of real models with the sample
// driver made current one after the other (the earlier ones stay alive), and messages
// opened on the port.

#include "ProjectFixture.h"

#include "terminal/ModelFactory.h"
#include "terminal/TerminalCatalogue.h"
#include "support/SimulatorLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace td::test {

// Frames with room for a few bytes of data only.
class TinyFrames : public Q300_TransferMessage {
public:
    int32_t GetFreeDataSpace() const override { return 12; }
};

class SetupTransfer : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_sample_plc");
        m_line.UseAsCom1();
    }
    void TearDown() override
    {
        m_scopes.clear();
        m_projects.clear();
        ProjectTest::TearDown();
    }

    // A new current project of the model; models the catalogue does not offer have no
    // driver.
    DProject& openProject(const char* model)
    {
        const int32_t id = TerminalCatalogue::GetModelId(model);
        m_scopes.clear();
        m_projects.push_back(std::make_unique<DProject>(id, id > 0 ? &kSample : nullptr));
        m_scopes.push_back(std::make_unique<CurrentProjectScope>(m_projects.back().get()));
        EXPECT_TRUE(m_projects.back()->CreateParts(0));
        if (!m_projects.back()->GetTerminal() || m_projects.back()->GetTerminal()->GetModelName() != model)
            m_projects.back()->SetTerminal(CreateModel(model));
        EXPECT_EQ(m_projects.back()->GetTerminal()->GetModelName(), model);
        return *m_projects.back();
    }

    template <class Message = Q300_TransferMessage>
    static std::unique_ptr<TransferMessage> connect(uint32_t timeoutMs = kAnswerTimeoutMs)
    {
        return SimulatorLine::Open<Message>(timeoutMs);
    }

    TerminalSimulator m_terminal;
    SimulatorLine m_line {m_terminal};
    std::vector<std::unique_ptr<DProject>> m_projects;
    std::vector<std::unique_ptr<CurrentProjectScope>> m_scopes;
};

} // namespace td::test
