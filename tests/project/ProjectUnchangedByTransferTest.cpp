// What the compiler needs for the terminal (the inverted bit of a reset flag, the numbers
// of the attached functions) it works out for the message alone: a transfer file export,
// a send to the terminal simulator, a verify and the project test leave the saved project
// byte for byte as it was. The fixture has alarms on a falling signal with a reset of their
// acknowledge signal, a list-clear reset, print and mail completion resets and objects with
// functions, on the Modbus slave driver that names the inverted bit with "R".

#include "ProjectFixture.h"

#include "driverhost/ProjectTest.h"
#include "platform/Files.h"
#include "platform/UserPrompt.h"
#include "project/ProjectFile.h"
#include "project/TransferFile.h"
#include "project/TransferSession.h"
#include "support/ProjectTerminal.h"
#include "support/SimulatorLine.h"
#include "transfer/DKDPort.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace td::test {
namespace {

// The transfer dialog without its window.
class SilentTransferView : public TransferSessionView {
public:
    void CommandStarted(const std::string&) override {}
    void CommandEnded(bool) override {}
    void ShowStatusText(const std::string&) override {}
    bool AskLogin(const std::string&, bool, std::string&) override { return false; }
    void RefreshViews() override {}
    void ForceCompleteProject(TransferValues&) override {}
};

// The first line where two saved files differ, with its number; empty when they are equal.
std::string firstDifferentLine(const std::string& before, const std::string& after)
{
    std::istringstream a(before), b(after);
    std::string lineA, lineB;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB)
            return {};
        if (!moreA || !moreB || lineA != lineB)
            return "line " + std::to_string(number) + ": \"" + (moreA ? lineA : "<end>") + "\" became \"" +
                   (moreB ? lineB : "<end>") + "\"";
    }
}

class ProjectUnchangedByTransfer : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_line.UseAsCom1();
        Install("drv_modbus_responder", true);
        Install("Intern", true);
        m_main.GetTransferPort().SetDefaults();
        m_main.GetTransferPort().GetTimeoutField().SetValue(kAnswerTimeoutMs);
        m_main.GetTransferPort().GetRetryField().SetValue(1);
        SetTransferSpeedManual(true);
        const auto fixture = std::filesystem::path(TD_TEST_DATA_DIR) / "projectfile" / "inverted-bits.hna";
        m_project = OpenProjectFile(fixture);
        ASSERT_NE(m_project, nullptr);
        m_current.emplace(m_project.get());
        m_saved = Saved();
        ASSERT_NE(m_saved.find("IOActive=00012\n"), std::string::npos);
    }
    void TearDown() override
    {
        m_session.reset();
        m_current.reset();
        m_project.reset();
        ProjectTest::TearDown();
    }

    // The project as File > Save writes it now.
    std::string Saved()
    {
        const auto path = m_temp / "saved.hna";
        EXPECT_TRUE(WriteProjectFile(*m_project, path));
        return ReadWholeFile(path).value_or("<unreadable>");
    }
    void ExpectSavedAsBefore(const std::string& step)
    {
        EXPECT_EQ(firstDifferentLine(m_saved, Saved()), "") << "after " << step;
    }

    TransferSession& StartSession()
    {
        AnswerLikeTheProjectsTerminal(m_terminal, *m_project);
        m_session.emplace(m_main.GetTransferPort(), *m_project, true, m_view);
        EXPECT_TRUE(m_session->Start());
        m_session->Message().SetPump(&m_pump);
        return *m_session;
    }
    void EndSession()
    {
        m_session->Message().CloseChannel();
        EXPECT_TRUE(m_terminal.WaitForUploadDone(kEventually));
        m_session.reset();
    }
    static TransferValues Complete(bool testOnSend)
    {
        TransferValues values;
        values.choices.complete = true;
        values.choices.testOnSend = testOnSend;
        return values;
    }

    TerminalSimulator m_terminal;
    SimulatorLine m_line {m_terminal};
    DownloadPump m_pump;
    SilentTransferView m_view;
    std::unique_ptr<DProject> m_project;
    std::optional<CurrentProjectScope> m_current;
    std::optional<TransferSession> m_session;
    std::string m_saved;
};

TEST_F(ProjectUnchangedByTransfer, ExportSendVerifyAndProjectTestLeaveTheSavedFileAsItWas)
{
    // Without this the export wrote the terminal's inverted bit into the alarms' signals
    // ("IOActive=00012R") and the functions' numbers into their objects.
    ASSERT_TRUE(WriteTransferFile(*m_project, m_temp / "plant.dat"));
    ExpectSavedAsBefore("the transfer file export");

    StartProjectTest(true, false);
    m_project->Check(nullptr);
    StartProjectTest(false, false);
    ClearTestPoints();
    ExpectSavedAsBefore("the project test");

    for (const bool testOnSend : {false, true}) {
        StartSession();
        m_prompt.Script(UserPrompt::Answer::Yes);
        m_prompt.Script(UserPrompt::Answer::Yes);
        ASSERT_TRUE(m_session->Send(Complete(testOnSend)));
        EXPECT_EQ(m_session->Message().status, TransferStatus::Ready);
        EndSession();
        ExpectSavedAsBefore(testOnSend ? "a send with the project test" : "a send");
    }

    StartSession();
    ASSERT_TRUE(m_session->Verify(Complete(false)));
    EXPECT_EQ(m_session->Message().status, TransferStatus::Ready);
    EndSession();
    ExpectSavedAsBefore("a verify");
}

} // namespace
} // namespace td::test
