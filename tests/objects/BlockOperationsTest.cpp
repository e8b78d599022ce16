// The block list's operations on a project: the download of a range of blocks, the
// Unicode question before a text block, the size of the list, and the block questions
// that objects and keys answer through their block.

#include "ListFixture.h"

#include "compiler/blocks/TOGraphicBlock.h"
#include "compiler/blocks/TOSystemBlock.h"
#include "compiler/blocks/TOTextBlock.h"
#include "core/BlockReferenceSink.h"
#include "core/TypeRegistry.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/KeyListSeams.h"
#include "platform/UserPrompt.h"
#include "support/TestPoints.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace td::test {
namespace {

// Every block sent: its number and the transfer status while it was sent.
struct SentBlock {
    int32_t blockNo;
    // Copied at the moment of sending, because the message is a single object that the whole
    // download shares and may change afterwards.
    int32_t status;
    bool operator==(const SentBlock&) const = default;
};
std::vector<SentBlock> g_sent;
// The block whose converter fails; -1 for none.
int32_t g_failingBlock = -1;
// The bytes every block occupies in the terminal.
constexpr int32_t kBlockBytes = 40;

// Sits on top of a real converter class and replaces just the sending and the size, so that a
// download leaves a list of block numbers instead of data. The rest of the converter's behaviour
// stays that of Base.
template <class Base>
class RecordingBlockConverter : public Base {
public:
    using Base::Base;
    int32_t Put(TransferMessage& message, DBase& object) override
    {
        // The cast holds because the model below hands this converter out for block slots only.
        const int32_t blockNo = static_cast<DBlock&>(object).GetNo();
        g_sent.push_back({blockNo, message.status});
        // The block is recorded before the result is chosen, so a failing block still appears in
        // g_sent. 0 reports failure, 1 success.
        return blockNo == g_failingBlock ? 0 : 1;
    }
    int32_t GetCompiledSize(DBase&) override { return kBlockBytes; }
};

class RecordingBlocksModel : public DefaultModel {
public:
    // Graphic and system blocks get the recording converters. Text blocks get the plain one, so
    // they leave no entry in g_sent; with textBlocks off the slot yields null, which is how the
    // model shows that it has no text blocks.
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        switch (slot) {
        case ConverterSlot::GraphicBlock: return CreateConverter<RecordingBlockConverter<TOGraphicBlock>>(slot);
        case ConverterSlot::SystemBlock: return CreateConverter<RecordingBlockConverter<TOSystemBlock>>(slot);
        case ConverterSlot::TextBlock: return textBlocks ? CreateConverter<TOTextBlock>(slot) : nullptr;
        default: return DefaultModel::ProvideConverter(slot);
        }
    }
    int32_t GetMaxBlockCount() override { return maxBlocks; }

    bool textBlocks = true;
    int32_t maxBlocks = -1;
};

// The text block the later text-block factory makes, reduced to its kind.
class TextBlock : public DBlock {
public:
    bool IsTextBlock() const override { return true; }
    int32_t GetTypeId() const override { return TypeId::TextBlock; }
};

// Runs each test on the list fixture's project with the recording model in place. The fixture's
// own blocks 0, 990, 991, 993 and 997 are already in the list, so expected numbers and counts
// include them.
class BlockOperations : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        UseModel(std::make_unique<RecordingBlocksModel>());
        // The record and the failing block are globals that outlive a test, so both are reset
        // before each one.
        g_sent.clear();
        g_failingBlock = -1;
    }
    void TearDown() override
    {
        // The test points are shared state too; ending them here keeps one test's project test
        // from running on into the next.
        EndTestPoints();
        ListTest::TearDown();
    }
    DBlockContainer& Blocks() { return *GetBlockContainer(); }
    // Valid only while the model installed by SetUp is the current one; a test that changes the
    // terminal must not call this afterwards.
    RecordingBlocksModel& Model() { return static_cast<RecordingBlocksModel&>(*GetCurrentTerminal()); }
    static std::vector<std::string> TestPointMessages()
    {
        std::vector<std::string> messages;
        for (const CTestPoint& point : TestPoints())
            messages.push_back(MessageOf(point));
        return messages;
    }
};

// The blocks are created as 7, 3, 8, so the order 3, 7, 8 can only come from their numbers. Mode 1
// sends all blocks and ignores the edges, mode 2 sends from..to, and mode 0 sends nothing even for
// 0 to 999. An empty selection still counts as success.
TEST_F(BlockOperations, DownloadSendsTheBlocksOfTheRangeInNumberOrder)
{
    ASSERT_NE(Blocks().CreateBlock(7, true), nullptr);
    ASSERT_NE(Blocks().CreateBlock(3, true), nullptr);
    ASSERT_NE(Blocks().CreateBlock(8, true), nullptr);
    Q300_TransferMessage message;
    struct Case {
        int32_t mode;
        int32_t from;
        int32_t to;
        std::vector<int32_t> sent;
    };
    const Case cases[] = {
        {1, 0, 0, {0, 3, 7, 8, 990, 991, 993, 997}},
        // The range's edges are both sent.
        {2, 3, 7, {3, 7}},
        {2, 4, 6, {}},
        {0, 0, 999, {}},
    };
    for (const Case& c : cases) {
        // Each case must start from an empty record, or it would also see the blocks of the case
        // before.
        g_sent.clear();
        EXPECT_TRUE(Blocks().CompileRange(message, c.mode, c.from, c.to)) << c.mode;
        std::vector<int32_t> sent;
        for (const SentBlock& block : g_sent) {
            sent.push_back(block.blockNo);
            EXPECT_EQ(block.status, 7);
        }
        EXPECT_EQ(sent, c.sent) << c.mode << " " << c.from;
    }
}

// Block 0 goes through, block 3 is tried and fails, and block 7 is not reached. The message keeps
// the number 3, which tells the caller where the download stopped.
TEST_F(BlockOperations, DownloadStopsAtTheFirstBlockThatFails)
{
    ASSERT_NE(Blocks().CreateBlock(3, true), nullptr);
    ASSERT_NE(Blocks().CreateBlock(7, true), nullptr);
    g_failingBlock = 3;
    Q300_TransferMessage message;
    EXPECT_FALSE(Blocks().CompileRange(message, 1, 0, 0));
    EXPECT_EQ(g_sent, (std::vector<SentBlock>{{0, 7}, {3, 7}}));
    EXPECT_EQ(message.blockNumber, 3);
}

TEST_F(BlockOperations, ListSizeIsTheSumOfItsBlocks)
{
    // The blocks made before the model came are sized by its converters.
    Blocks().ComputeSize();
    // With the fixture's five blocks this is 5 * 40 = 200. Creating block 5 must raise it to 240
    // without another ComputeSize.
    const int32_t before = Blocks().GetSize();
    EXPECT_EQ(before, Blocks().GetCount() * kBlockBytes);
    ASSERT_NE(Blocks().CreateBlock(5, true), nullptr);
    EXPECT_EQ(Blocks().GetSize(), before + kBlockBytes);
}

TEST_F(BlockOperations, TextBlockInAUnicodeProjectNeedsTheUsersConsent)
{
    // The registry is shared beyond this test, so the earlier factory is kept and put back at the
    // end.
    const ObjectFactory previous =
        TypeRegistry::SetFactory(TypeId::TextBlock, [] { return static_cast<DBase*>(new TextBlock); });
    ScriptedUserPrompt prompt;
    UserPromptScope promptScope(prompt);

    // Without a Unicode language nothing is asked.
    DBlock* plain = Blocks().CreateBlock(4, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->IsTextBlock());
    EXPECT_EQ(plain->GetNo(), 4);
    EXPECT_TRUE(prompt.Asked().empty());

    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 1);
    ASSERT_NE(m_project->GetTextTable(1), nullptr);
    // Only the second language's table is switched, so one Unicode language among several is
    // enough to raise the question.
    m_project->GetTextTable(1)->SetUnicode(true);
    // Drops whatever was asked while the languages were added, so the counts below start at zero.
    prompt.ClearAsked();
    const int32_t count = Blocks().GetCount();
    // Count and modified flag are fixed here to show that a cancelled creation leaves no trace in
    // the list.
    Blocks().SetModified(false);
    prompt.Script(UserPrompt::Answer::Cancel);
    EXPECT_EQ(Blocks().CreateBlock(5, false), nullptr);
    ASSERT_EQ(prompt.Asked().size(), 1u);
    EXPECT_EQ(prompt.Asked()[0].text,
              "Text blocks are not supported when using Unicode. All text blocks will be deleted! \n"
              "Alarm notification via e-mail are not supported when using Unicode.\n"
              "The alarm mail recipients will be cleared.\nContinue?");
    EXPECT_EQ(prompt.Asked()[0].buttons, UserPrompt::Buttons::OkCancel);
    EXPECT_EQ(prompt.Asked()[0].icon, UserPrompt::Icon::Warning);
    EXPECT_EQ(Blocks().GetCount(), count);
    EXPECT_FALSE(Blocks().IsModified());

    prompt.Script(UserPrompt::Answer::Ok);
    DBlock* made = Blocks().CreateBlock(5, false);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsTextBlock());
    // A graphic block is made without a question.
    ASSERT_NE(Blocks().CreateBlock(6, true), nullptr);
    // The record was not cleared after the cancelled attempt: one question from that, one from the
    // accepted text block and none from the graphic block make 2.
    EXPECT_EQ(prompt.Asked().size(), 2u);
    TypeRegistry::SetFactory(TypeId::TextBlock, previous);
}

TEST_F(BlockOperations, ObjectsAndKeysAnswerThroughTheirBlock)
{
    DBlock* block = Blocks().CreateBlock(12, true);
    ASSERT_NE(block, nullptr);
    block->name.SetText("Pumps");
    block->ioDisplay.SetText(kBit);
    auto* rectangle = new DGrRectangle;
    rectangle->XPos().SetValue(3);
    rectangle->YPos().SetValue(4);
    // The rectangle must be in the block before it is asked anything: the "Block 12" in its name
    // and its graphic block both come from the block that holds it.
    ASSERT_TRUE(block->AddTail(rectangle));
    std::string name;
    rectangle->GetTypeDisplayName(name);
    EXPECT_EQ(name, "Block 12: Rectangle, [3,4]");
    EXPECT_EQ(rectangle->GetGraphicBlock(), block);
    EXPECT_TRUE(rectangle->IsEditable());

    EXPECT_TRUE(BlockExists(12));
    EXPECT_FALSE(BlockExists(13));
    EXPECT_EQ(GetBlockName(12), "Pumps");
    // A missing block yields an empty name, not an error, so a caller that must tell it from an
    // unnamed block has to ask BlockExists.
    EXPECT_EQ(GetBlockName(13), "");
    EXPECT_EQ(GetBlockNo(*block), 12);
    EXPECT_EQ(GetBlocksWithDisplaySignal("M8192"), (std::vector<int32_t>{12}));
    EXPECT_TRUE(GetBlocksWithDisplaySignal("M8193").empty());
}

// Deleting block 0 leaves four blocks and the limit is set to 3, so both complaints are due, the
// missing block first. The limit itself is still allowed: four blocks with a limit of 4 pass.
TEST_F(BlockOperations, ProjectTestAsksForBlock0AndTheBlockLimit)
{
    ASSERT_TRUE(Blocks().DeleteBlock(0));
    Model().maxBlocks = Blocks().GetCount() - 1;
    // Outside the project test the list asks nothing of its own.
    EXPECT_TRUE(Blocks().Check(nullptr));
    EXPECT_TRUE(TestPoints().empty());

    RestartTestPoints();
    EXPECT_FALSE(Blocks().Check(nullptr));
    EXPECT_EQ(TestPointMessages(), (std::vector<std::string>{"Block 0 is missing", "Block limit exceeded"}));

    // At the limit, and without text blocks block 0 may be missing.
    RestartTestPoints(IsProjectTestActive());
    Model().maxBlocks = Blocks().GetCount();
    Model().textBlocks = false;
    EXPECT_TRUE(Blocks().Check(nullptr));
    EXPECT_TRUE(TestPoints().empty());
}

// Keeps the source and target block of each reference and drops the other two arguments.
class RecordingDiagram : public BlockReferenceSink {
public:
    void AddReference(int32_t from, int32_t to, int32_t, DBase*) override { references.emplace_back(from, to); }
    std::vector<std::pair<int32_t, int32_t>> references;
};

// The return value tells whether the block added a reference: false while it has no keys, true
// once a jump is stored. The pair {12, 5} runs from the block's own number to the key's target;
// the key number 3 plays no part in it.
TEST_F(BlockOperations, BlockReportsTheJumpsOfItsKeys)
{
    DBlock* block = Blocks().CreateBlock(12, true);
    ASSERT_NE(block, nullptr);
    RecordingDiagram diagram;
    EXPECT_FALSE(block->AddDiagramReferences(diagram));
    DKey jump(3);
    jump.type.SetValue(KeyFunction::BlockJump);
    jump.blockNo.SetValue(5);
    ASSERT_TRUE(block->GetKeyContainer().StoreKey(3, jump));
    EXPECT_TRUE(block->AddDiagramReferences(diagram));
    EXPECT_EQ(diagram.references, (std::vector<std::pair<int32_t, int32_t>>{{12, 5}}));
}

} // namespace
} // namespace td::test
