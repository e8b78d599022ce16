#pragma once
// The fixture of the alarm converter tests: a project with the DEMO driver as controller 1
// and the program's own driver as controller 8, whose bit (M8192@8) and word (D8192@8)
// addresses the checks tell apart; a test makes the model it needs current by name and
// talks to a terminal simulator on a real pseudo-terminal.

#include "compiler/blocks/TOAlarm.h"
#include "compiler/blocks/TOAlarmGroup.h"
#include "core/ProjectAccessors.h"
#include "project/ProjectFixture.h"
#include "terminal/ModelFactory.h"
#include "support/SimulatorLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td::test {

inline const CDriverSelection kAlarmDemoDriver{"drv_invbit_plain", "DEMO", "DEMO"};
inline constexpr const char* kBit = "M8192@8";
inline constexpr const char* kWord = "D8192@8";

class AlarmTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_line.UseAsCom1();
        Install("drv_invbit_plain");
        Install("Intern", true);
        // TAVIRO30_420 until a test names its model.
        m_project = std::make_unique<DProject>(129, &kAlarmDemoDriver);
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        ASSERT_TRUE(m_project->CreateParts(0));
        ASSERT_NE(GetPlcDriver(8), nullptr);
    }
    void TearDown() override
    {
        m_scope.reset();
        m_project.reset();
        ProjectTest::TearDown();
    }

    // Makes the model current and answers its alarm converter.
    TOAlarm& UseAlarmsOf(const std::string& model)
    {
        m_project->SetTerminal(CreateModel(model));
        auto* converter = dynamic_cast<TOAlarm*>(m_project->GetTerminal()->GetTOAlarm());
        EXPECT_NE(converter, nullptr) << model;
        return *converter;
    }
    TOAlarmGroup& UseGroupsOf(const std::string& model)
    {
        m_project->SetTerminal(CreateModel(model));
        auto* converter = dynamic_cast<TOAlarmGroup*>(m_project->GetTerminal()->GetTOAlarmGroup());
        EXPECT_NE(converter, nullptr) << model;
        return *converter;
    }

    // A message on the simulator's line that waits for its answers.
    static std::unique_ptr<TransferMessage> OpenMessage() { return SimulatorLine::Open(); }
    // Lets the terminal send one frame and takes it into the message.
    void Receive(TransferMessage& message, const std::string& type, const std::string& data, int sequence = 0)
    {
        m_line.Receive(message, type, data, sequence);
    }
    TerminalSimulator m_terminal;
    SimulatorLine m_line {m_terminal};
    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
};

} // namespace td::test
