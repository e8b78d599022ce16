// The limit questions on a real project: its compiled size and block count against the
// project memory and block limit its terminal gives.

#include "compiler/blocks/TOGraphicBlock.h"
#include "core/ProjectLimits.h"
#include "core/ProjectLimitsSeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "platform/UserPrompt.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/TDisplay.h"

#include <gtest/gtest.h>

using namespace td;

namespace {

// Every graphic block of the test occupies the bytes the test gives.
int32_t g_blockBytes = 0;

// Answers with g_blockBytes as it stands at the time of the call and stores no size of its own, so
// a test sets the variable to give the blocks their size.
class SizedBlock : public TOGraphicBlock {
public:
    using TOGraphicBlock::TOGraphicBlock;
    int32_t GetCompiledSize(DBase&) override { return g_blockBytes; }
};

// Both limits are plain public fields, so a test can change them while the project already holds
// the terminal.
class LimitTerminal : public Terminal {
public:
    // This is how g_blockBytes reaches the project's size: graphic blocks get a SizedBlock as
    // their converter.
    TObject* GetTOGraphicBlock() override { return CreateConverter<SizedBlock>(ConverterSlot::GraphicBlock); }
    std::string GetFamilyName() override { return "test"; }
    int32_t GetModelId() override { return 0; }
    TDisplay* GetDisplay() override { return &m_screen; }
    int32_t GetProjectMemorySize() override { return memorySize; }
    int32_t GetMaxBlockCount() override { return maxBlockCount; }

    int32_t memorySize = 0;
    // -1 stands for no block limit.
    int32_t maxBlockCount = -1;

private:
    TDisplay m_screen {TDisplay::Layout {.width = 320, .height = 240, .colorCount = 2}};
};

class ProjectLimitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No block 0: the blocks are the test's own.
        ASSERT_TRUE(project().CreateParts(1));
    }
    // The main frame callback and g_blockBytes live outside the fixture and would carry over into
    // the next test.
    void TearDown() override
    {
        SetMainFrameWithoutQuestions(nullptr);
        g_blockBytes = 0;
    }

    DProject& project() { return m_project.Project(); }
    // The cast holds because m_project is built with a LimitTerminal.
    LimitTerminal& terminal() { return static_cast<LimitTerminal&>(*m_project.GetTerminal()); }

    // One block of projectSize bytes makes the project's size.
    void setMemory(int32_t projectSize, int32_t memorySize)
    {
        // Blocks left from an earlier call would count towards the size, so the container is
        // emptied first. A failed ASSERT here leaves only this helper, not the test that called
        // it.
        setBlocks(0, -1);
        ASSERT_EQ(project().GetSize(), 0);
        g_blockBytes = projectSize;
        ASSERT_NE(GetBlockContainer()->CreateBlock(1, true), nullptr);
        ASSERT_EQ(project().GetSize(), projectSize);
        terminal().memorySize = memorySize;
    }
    // Blocks are numbered from 1 and old ones removed, so the project holds exactly blockCount of
    // them. The count may lie above the limit, as in setBlocks(13, 12).
    void setBlocks(int32_t blockCount, int32_t maxBlockCount)
    {
        DBlockContainer& blocks = *GetBlockContainer();
        blocks.RemoveAll();
        for (int32_t n = 1; n <= blockCount; ++n)
            ASSERT_NE(blocks.CreateBlock(n, true), nullptr);
        terminal().maxBlockCount = maxBlockCount;
    }

    // Members are destroyed in reverse order: the scope goes before the prompt it refers to, and
    // the project last.
    test::ProjectWithTerminal m_project {std::make_unique<LimitTerminal>()};
    ScriptedUserPrompt prompt;
    UserPromptScope scope{prompt};
};

TEST_F(ProjectLimitsTest, MemoryWithinTheLimitAsksNothing)
{
    setMemory(4000, 5000);
    // 4000 + 1000 is exactly 5000: reaching the limit is still allowed.
    EXPECT_TRUE(CheckProjectMemory(&project(), 1000));
    EXPECT_TRUE(prompt.Asked().empty());
}

TEST_F(ProjectLimitsTest, MemoryQuestionShowsLargeNumbersInStartedKilobytes)
{
    setMemory(100000, 110000);
    prompt.Script(UserPrompt::Answer::Yes);
    EXPECT_TRUE(CheckProjectMemory(&project(), 20000));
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
    EXPECT_FALSE(CheckProjectMemory(&project(), 1500));
    ASSERT_EQ(prompt.Asked().size(), 1u);
    // Small numbers carry no unit after the size and the limit, which leaves the blank before each
    // full stop.
    EXPECT_EQ(prompt.Asked()[0].text,
              "You are about to add 1500 bytes to the project. This would make the project size "
              "5500 . Maximum project size in this terminal is  5000 . Add the bytes?");
}

TEST_F(ProjectLimitsTest, KilobytesStartAbove10240Bytes)
{
    // With size and limit both 0, each addition asks. Only the wording matters here, so the
    // results are ignored.
    setMemory(0, 0);
    CheckProjectMemory(&project(), 10240);
    CheckProjectMemory(&project(), 10241);
    ASSERT_EQ(prompt.Asked().size(), 2u);
    EXPECT_EQ(prompt.Asked()[0].text.rfind("You are about to add 10240 bytes", 0), 0u);
    // 10241 / 1024 is just over 10 and reads 11. A rfind from position 0 that returns 0 means the
    // text starts with the words.
    EXPECT_EQ(prompt.Asked()[1].text.rfind("You are about to add 11 kbytes", 0), 0u);
}

TEST_F(ProjectLimitsTest, MemoryQuestionDefaultsToNo)
{
    setMemory(5000, 5000);
    // 5001 is over 5000 and no answer is scripted, so the refusal comes from the default.
    EXPECT_FALSE(CheckProjectMemory(&project(), 1));
    EXPECT_EQ(prompt.Asked().size(), 1u);
}

TEST_F(ProjectLimitsTest, HugeAdditionDoesNotWrapBelowTheLimit)
{
    // Summed in 32 bits the new size wrapped negative and the addition went through.
    setMemory(0x7FFFFF00, 0x7FFFFFFF);
    // 0x7FFFFF00 + 0x1000 is 2147487488, which is 3841 over the limit of 2147483647 and does not
    // fit in 32 signed bits.
    EXPECT_FALSE(CheckProjectMemory(&project(), 0x1000));
    EXPECT_EQ(prompt.Asked().size(), 1u);
}

TEST_F(ProjectLimitsTest, BlockQuestionGivesTheNumbers)
{
    setBlocks(10, 12);
    prompt.Script(UserPrompt::Answer::Yes);
    EXPECT_TRUE(CheckProjectBlockCount(&project(), 3));
    ASSERT_EQ(prompt.Asked().size(), 1u);
    EXPECT_EQ(prompt.Asked()[0].text,
              "You are about to add 3 blocks to the project. This would make the number of blocks "
              "13 . Maximum number of blocks in this terminal is  12 . Add the blocks?");
    EXPECT_EQ(prompt.Asked()[0].caption, "Block limit exceeded");

    prompt.Script(UserPrompt::Answer::No);
    EXPECT_FALSE(CheckProjectBlockCount(&project(), 3));
}

TEST_F(ProjectLimitsTest, BlockCountsWithoutQuestion)
{
    setBlocks(10, 12);
    // 10 + 2 just reaches 12, so nothing is asked.
    EXPECT_TRUE(CheckProjectBlockCount(&project(), 2));
    EXPECT_TRUE(CheckProjectBlockCount(&project(), 0));
    setBlocks(13, 12);
    // A project already over its limit is refused even when nothing is added, and without a
    // question.
    EXPECT_FALSE(CheckProjectBlockCount(&project(), 0));
    setBlocks(50, -1);
    EXPECT_TRUE(CheckProjectBlockCount(&project(), 100));
    EXPECT_TRUE(prompt.Asked().empty());
}

TEST_F(ProjectLimitsTest, MainFrameWithoutQuestionsAnswersYes)
{
    setMemory(5000, 5000);
    SetMainFrameWithoutQuestions([] { return true; });
    EXPECT_TRUE(CheckProjectMemory(&project(), 100000));
    setBlocks(13, 12);
    SetMainFrameWithoutQuestions([] { return true; });
    // 13 + 5 is well over 12, yet the callback's true lets it pass; the empty prompt below shows
    // that no question was put.
    EXPECT_TRUE(CheckProjectBlockCount(&project(), 5));
    EXPECT_TRUE(prompt.Asked().empty());
}

} // namespace
