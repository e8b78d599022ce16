#include "core/ProjectLimits.h"
#include "platform/UserPrompt.h"
#include "standins/ProjectLimitsStandIn.h"

#include <gtest/gtest.h>

using namespace td;

namespace {

class ProjectLimitsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStandInProjectLimits(); }
    void TearDown() override
    {
        ResetStandInProjectLimits();
        SetMainFrameWithoutQuestions(nullptr);
    }

    static void setMemory(int32_t projectSize, int32_t memorySize)
    {
        ProjectLimitFigures figures;
        figures.projectSize = projectSize;
        figures.projectMemorySize = memorySize;
        SetStandInProjectLimitFigures(figures);
    }
    static void setBlocks(int32_t blockCount, int32_t maxBlockCount)
    {
        ProjectLimitFigures figures;
        figures.blockCount = blockCount;
        figures.maxBlockCount = maxBlockCount;
        SetStandInProjectLimitFigures(figures);
    }

    ScriptedUserPrompt prompt;
    UserPromptScope scope{prompt};
};

} // namespace

TEST_F(ProjectLimitsTest, MemoryWithinTheLimitAsksNothing)
{
    setMemory(4000, 5000);
    EXPECT_TRUE(CheckProjectMemory(nullptr, 1000));
    EXPECT_TRUE(prompt.Asked().empty());
}

TEST_F(ProjectLimitsTest, MemoryQuestionShowsLargeNumbersInStartedKilobytes)
{
    setMemory(100000, 110000);
    prompt.Script(UserPrompt::Answer::Yes);
    EXPECT_TRUE(CheckProjectMemory(nullptr, 20000));
    ASSERT_EQ(prompt.Asked().size(), 1u);
    const auto& question = prompt.Asked()[0];
    // 20000 bytes are 19.53 kilobytes and read 20; 120000 -> 118; 110000 -> 108.
    EXPECT_EQ(question.text,
              "You are about to add 20 kbytes to the project. This would make the project size "
              "118 kbytes. Maximum project size in this terminal is  108 kbytes. Add the bytes?");
    EXPECT_EQ(question.caption, "Project memory full!");
    EXPECT_EQ(question.buttons, UserPrompt::Buttons::YesNo);
    EXPECT_EQ(question.icon, UserPrompt::Icon::Question);
}

TEST_F(ProjectLimitsTest, MemoryQuestionShowsSmallNumbersInBytes)
{
    setMemory(4000, 5000);
    prompt.Script(UserPrompt::Answer::No);
    EXPECT_FALSE(CheckProjectMemory(nullptr, 1500));
    ASSERT_EQ(prompt.Asked().size(), 1u);
    EXPECT_EQ(prompt.Asked()[0].text,
              "You are about to add 1500 bytes to the project. This would make the project size "
              "5500 . Maximum project size in this terminal is  5000 . Add the bytes?");
}

TEST_F(ProjectLimitsTest, KilobytesStartAbove10240Bytes)
{
    setMemory(0, 0);
    CheckProjectMemory(nullptr, 10240);
    CheckProjectMemory(nullptr, 10241);
    ASSERT_EQ(prompt.Asked().size(), 2u);
    EXPECT_EQ(prompt.Asked()[0].text.rfind("You are about to add 10240 bytes", 0), 0u);
    EXPECT_EQ(prompt.Asked()[1].text.rfind("You are about to add 11 kbytes", 0), 0u);
}

TEST_F(ProjectLimitsTest, MemoryQuestionDefaultsToNo)
{
    setMemory(5000, 5000);
    EXPECT_FALSE(CheckProjectMemory(nullptr, 1));
    EXPECT_EQ(prompt.Asked().size(), 1u);
}

TEST_F(ProjectLimitsTest, HugeAdditionDoesNotWrapBelowTheLimit)
{
    // Summed in 32 bits the new size wrapped negative and the addition went through.
    setMemory(0x7FFFFF00, 0x7FFFFFFF);
    EXPECT_FALSE(CheckProjectMemory(nullptr, 0x1000));
    EXPECT_EQ(prompt.Asked().size(), 1u);
}

TEST_F(ProjectLimitsTest, BlockQuestionGivesTheNumbers)
{
    setBlocks(10, 12);
    prompt.Script(UserPrompt::Answer::Yes);
    EXPECT_TRUE(CheckProjectBlockCount(nullptr, 3));
    ASSERT_EQ(prompt.Asked().size(), 1u);
    EXPECT_EQ(prompt.Asked()[0].text,
              "You are about to add 3 blocks to the project. This would make the number of blocks "
              "13 . Maximum number of blocks in this terminal is  12 . Add the blocks?");
    EXPECT_EQ(prompt.Asked()[0].caption, "Block limit exceeded");

    prompt.Script(UserPrompt::Answer::No);
    EXPECT_FALSE(CheckProjectBlockCount(nullptr, 3));
}

TEST_F(ProjectLimitsTest, BlockCountsWithoutQuestion)
{
    setBlocks(10, 12);
    EXPECT_TRUE(CheckProjectBlockCount(nullptr, 2));
    EXPECT_TRUE(CheckProjectBlockCount(nullptr, 0));
    setBlocks(13, 12);
    EXPECT_FALSE(CheckProjectBlockCount(nullptr, 0));
    setBlocks(5000, -1);
    EXPECT_TRUE(CheckProjectBlockCount(nullptr, 100));
    EXPECT_TRUE(prompt.Asked().empty());
}

TEST_F(ProjectLimitsTest, MainFrameWithoutQuestionsAnswersYes)
{
    setMemory(5000, 5000);
    SetMainFrameWithoutQuestions([] { return true; });
    EXPECT_TRUE(CheckProjectMemory(nullptr, 100000));
    setBlocks(13, 12);
    SetMainFrameWithoutQuestions([] { return true; });
    EXPECT_TRUE(CheckProjectBlockCount(nullptr, 5));
    EXPECT_TRUE(prompt.Asked().empty());
}
