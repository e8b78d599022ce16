// Round trips of a populated project through the terminal simulator: downloaded over a
// real pseudo-terminal pair and uploaded back into an open project.

#include "ProjectFixture.h"

#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "platform/UserPrompt.h"
#include "project/TransferOptions.h"
#include "support/PopulatedProject.h"
#include "support/ProjectTerminal.h"
#include "support/SimulatorLine.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace td::test {
namespace {

TransferOptions completeProject()
{
    TransferOptions options;
    options.complete = true;
    return options;
}

class RoundTrip : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        line.UseAsCom1();
        Install("Intern", true);
        // The default driver, which the received project starts with.
        Install("drv_sample_plc");
        prompt.emplace(scripted);
    }
    void TearDown() override
    {
        prompt.reset();
        ProjectTest::TearDown();
    }

    // A message of the project's model on the simulator's line, the terminal answering as
    // the project's own.
    std::unique_ptr<TransferMessage> openSerial(DProject& project)
    {
        AnswerLikeTheProjectsTerminal(terminal, project);
        pump.SetAnswersEnd(project.GetTerminal()->SupportsModemTransfer());
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        EXPECT_TRUE(SimulatorLine::OpenOn(*message));
        message->SetPump(&pump);
        return message;
    }

    void download(DProject& project, std::unique_ptr<TransferMessage> message)
    {
        ASSERT_TRUE(project.Download(*message, completeProject())) << message->status << " " << message->currentItem;
        message->CloseChannel();
        pump.SetAnswersEnd(false);
    }

    TerminalSimulator terminal;
    SimulatorLine line {terminal};
    DownloadPump pump {terminal};
    ScriptedUserPrompt scripted;
    std::optional<UserPromptScope> prompt;
};

class RoundTripOnModel : public RoundTrip, public ::testing::WithParamInterface<std::string> {};

TEST_P(RoundTripOnModel, AProjectWithAUnicodeLanguageUploadsItsTextBlocks)
{
    PopulatedProject original(GetParam());
    download(original.Project(), openSerial(original.Project()));
    PopulatedProject target(GetParam());
    std::unique_ptr<TransferMessage> message = openSerial(target.Project());
    // Without the receive making the text block the terminal sends, the open project's
    // Unicode language asked the editing question, the block was refused and the upload
    // ended with an error at its first text block.
    ASSERT_TRUE(target.Project().Upload(*message, completeProject(), false)) << message->status;
    message->CloseChannel();
    for (const auto& question : scripted.Asked())
        EXPECT_EQ(question.text.find("Text blocks are not supported"), std::string::npos) << question.text;
    auto& blocks = *static_cast<DBlockContainer*>(target.Project().GetPart(DProject::Part::Blocks));
    const DBlock* text = blocks.FindBlock(PopulatedProject::kTextBlockNo);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsTextBlock());
    EXPECT_GT(text->GetCount(), 0);
}

// The models with loadable drivers, the small one among them.
INSTANTIATE_TEST_SUITE_P(Models, RoundTripOnModel, ::testing::Values("TAVIRO70_420", "TAVIRO30_420", "TAVIRO5_100"));

} // namespace
} // namespace td::test
