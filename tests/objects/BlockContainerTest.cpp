// The block list on a model with the system blocks 990, 991, 993 and 997: new lists,
// creation in number order, the kind rules of CreateBlock, deletion and look-up.

#include "ListFixture.h"

#include "core/DContainer.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/lists/DKeyContainer.h"
#include "terminal/TDisplay.h"

#include <gtest/gtest.h>

#include <vector>

namespace td::test {
namespace {

// The list model whose block 992 is a special system block: a graphic screen the
// terminal fills.
class SpecialBlockModel : public DefaultModel {
public:
    // Number 992 is added to the numbers the base model already counts, so a number this model
    // calls special is also a system block number. All other numbers keep the base answer.
    bool IsSystemBlockNo(int32_t blockNo) override
    {
        return blockNo == GetSystemBlockNo2() || DefaultModel::IsSystemBlockNo(blockNo);
    }
    // Unlike the function above, this one does not fall back on the base model, so its answer
    // replaces the base one: 990 is not special here, which the editing test relies on.
    bool IsSpecialSystemBlockNo(int32_t blockNo) override { return blockNo == GetSystemBlockNo2(); }
};

using BlockList = ListTest;

TEST_F(BlockList, NewListHoldsMainThenTheSystemBlocksInNumberOrder)
{
    // The checks below expect block 0 and block 990 to be graphic blocks, so the test stops here
    // if the model's display is of another kind.
    ASSERT_EQ(GetCurrentTerminal()->GetDisplay()->GetDisplayKind(), TDisplay::kGraphicDisplay);
    DBlockContainer blocks(0);
    EXPECT_EQ(BlockNumbers(blocks), (std::vector<int32_t>{0, 990, 991, 993, 997}));
    DBlock* main = blocks.FindBlock(0);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsGraphicBlock());
    EXPECT_EQ(main->name.Get(), "Main");
    // The model makes 990 a special system block: a graphic screen the terminal fills.
    ASSERT_NE(blocks.FindBlock(990), nullptr);
    EXPECT_TRUE(blocks.FindBlock(990)->IsGraphicBlock());
    // 990 is missing from this table because it has just been checked as a graphic block, while
    // these three must answer as system blocks.
    const std::pair<int32_t, const char*> names[] = {{991, "Time channels"}, {993, "Mail"}, {997, "Contrast"}};
    for (const auto& [number, name] : names) {
        DBlock* block = blocks.FindBlock(number);
        ASSERT_NE(block, nullptr) << number;
        EXPECT_TRUE(block->IsSystemBlock()) << number;
        EXPECT_EQ(block->name.Get(), name);
        EXPECT_EQ(block->GetParent(), &blocks);
    }

    // Any other block mode leaves block 0 out, the system blocks all the same.
    DBlockContainer withoutMain(1);
    EXPECT_EQ(BlockNumbers(withoutMain), (std::vector<int32_t>{990, 991, 993, 997}));
}

TEST_F(BlockList, ProjectListFollowsTheBlockModeAndIsTheCurrentBlockList)
{
    DProject project(130, &kSample);
    ASSERT_TRUE(project.CreateParts(1));
    auto* blocks = dynamic_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
    ASSERT_NE(blocks, nullptr);
    EXPECT_EQ(blocks->FindBlock(0), nullptr);
    EXPECT_NE(blocks->FindBlock(990), nullptr);
    // The fixture's project is still the current one here, and its list does have a block 0. That
    // sets it apart from the new project's list, so the comparison after the switch cannot pass by
    // accident.
    EXPECT_NE(GetBlockContainer()->FindBlock(0), nullptr);
    // Declared after the project, so it is destroyed first and the local project is no longer in
    // use as the current one when it goes away.
    CurrentProjectScope current(&project);
    EXPECT_EQ(GetBlockContainer(), blocks);
}

TEST_F(BlockList, SystemBlocksAreNamedByTheirNumber)
{
    // The names depend on the number alone, not on what the model offers: 998 and 999 have names
    // although the model's lists leave them out, and 992 and 0 give an empty name.
    const std::pair<int32_t, const char*> names[] = {
        {990, "Alarms"}, {991, "Time channels"}, {993, "Mail"},          {997, "Contrast"},
        {998, "LED indicators"}, {999, "Function keys"}, {992, ""}, {0, ""},
    };
    for (const auto& [number, name] : names)
        EXPECT_EQ(DSystemBlock(number).name.Get(), name) << number;
}

TEST_F(BlockList, CreatedBlocksGoInNumberOrderAndNumbersStayUnique)
{
    DBlockContainer blocks(0);
    // Cleared after construction, so that the flag checked below can only come from the blocks
    // created next.
    blocks.SetModified(false);
    // The numbers are created out of order, 7, 3, 989, so appending would not give the expected
    // list. 989 must also land directly before the first system block, 990.
    DBlock* seven = blocks.CreateBlock(7, true);
    DBlock* three = blocks.CreateBlock(3, true);
    DBlock* last = blocks.CreateBlock(989, true);
    ASSERT_NE(seven, nullptr);
    ASSERT_NE(three, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(blocks.IsModified());
    EXPECT_TRUE(seven->IsModified());
    EXPECT_EQ(BlockNumbers(blocks), (std::vector<int32_t>{0, 3, 7, 989, 990, 991, 993, 997}));
    // The index counts from zero over the whole list, block 0 included: 0, 3, 7 puts block 7 at
    // index 2. An absent number gives -1.
    EXPECT_EQ(blocks.IndexOfBlock(7), 2);
    EXPECT_EQ(blocks.IndexOfBlock(8), -1);
    EXPECT_EQ(blocks.FindBlock(3), three);
    // The same number and kind gives the block there is.
    EXPECT_EQ(blocks.CreateBlock(7, true), seven);
}

TEST_F(BlockList, CreateBlockRefusesANumberTakenByTheOtherKind)
{
    DBlockContainer blocks(0);
    ASSERT_NE(blocks.CreateBlock(5, true), nullptr);
    const std::vector<int32_t> before = BlockNumbers(blocks);
    // Creating block 5 marked the list as modified; without this reset the check after the refusal
    // would fail.
    blocks.SetModified(false);
    // The flag asks for a graphic block when true and a text block when false. Block 5 exists as a
    // graphic one, so the answer is null and not the existing block of the wrong kind.
    EXPECT_EQ(blocks.CreateBlock(5, false), nullptr);
    EXPECT_EQ(BlockNumbers(blocks), before);
    EXPECT_FALSE(blocks.IsModified());
    // A system block number answers its block whatever the flag asks.
    DBlock* alarms = blocks.FindBlock(990);
    EXPECT_EQ(blocks.CreateBlock(990, true), alarms);
    EXPECT_EQ(blocks.CreateBlock(990, false), alarms);
    // Text blocks are made by their type's factory.
    DBlock* text = blocks.CreateBlock(6, false);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsTextBlock());
}

TEST_F(BlockList, SpecialSystemBlockIsAGraphicBlockTheUserCannotEdit)
{
    // The model must be in place before the list is built, because the list's constructor asks it
    // which system blocks to add.
    UseModel(std::make_unique<SpecialBlockModel>());
    DBlockContainer blocks(0);
    auto* special = dynamic_cast<DGraphicBlock*>(blocks.FindBlock(992));
    ASSERT_NE(special, nullptr);
    EXPECT_FALSE(special->AllowsEditing());
    EXPECT_FALSE(special->AllowsChange());
    // Three levels are told apart: 992 allows neither editing nor change, 990 allows change but
    // not editing, and the main block allows both.
    DGraphicBlock alarms(990);
    EXPECT_FALSE(alarms.AllowsEditing());
    EXPECT_TRUE(alarms.AllowsChange());
    auto* main = dynamic_cast<DGraphicBlock*>(blocks.FindBlock(0));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->AllowsEditing());
    EXPECT_TRUE(main->AllowsChange());
}

TEST_F(BlockList, DeleteBlockOfAnAbsentNumberChangesNothing)
{
    DBlockContainer blocks(0);
    ASSERT_NE(blocks.CreateBlock(4, true), nullptr);
    blocks.SetModified(false);
    EXPECT_FALSE(blocks.DeleteBlock(5));
    EXPECT_FALSE(blocks.IsModified());
    EXPECT_TRUE(blocks.DeleteBlock(4));
    EXPECT_TRUE(blocks.IsModified());
    EXPECT_EQ(blocks.FindBlock(4), nullptr);
}

TEST_F(BlockList, CopyKeepsTheBlocksAndAddsTheSystemBlocksTheSourceLacks)
{
    DBlockContainer source(1);
    DBlock* block = source.CreateBlock(12, true);
    ASSERT_NE(block, nullptr);
    block->name.SetText("Pumps");
    // Taken out of the source, so that 991 in the copy cannot have come from there.
    ASSERT_TRUE(source.DeleteBlock(991));
    DBlockContainer copy(1);
    copy.CopyFrom(source);
    EXPECT_EQ(BlockNumbers(copy), (std::vector<int32_t>{12, 990, 991, 993, 997}));
    ASSERT_NE(copy.FindBlock(12), nullptr);
    EXPECT_EQ(copy.FindBlock(12)->name.Get(), "Pumps");
}

TEST_F(BlockList, TakeOverMovesTheBlocksWithTheirObjectsAndAddsTheSystemBlocksTheSourceLacks)
{
    DBlockContainer source(1);
    DBlock* block = source.CreateBlock(12, true);
    ASSERT_NE(block, nullptr);
    block->name.SetText("Pumps");
    auto* rectangle = new DGrRectangle;
    ASSERT_TRUE(block->AddTail(rectangle));
    ASSERT_TRUE(source.DeleteBlock(991));
    source.GetDoc().SetText("read from a file");
    // Mode 0 gives the target a block 0 of its own. It is absent from the numbers expected after
    // the move, so taking over replaces the target's blocks and does not merge the two lists.
    DBlockContainer target(0);
    target.TakeOverFrom(source);
    EXPECT_EQ(BlockNumbers(target), (std::vector<int32_t>{12, 990, 991, 993, 997}));
    // The very block and its objects now belong to the target; the source holds nothing.
    EXPECT_EQ(target.FindBlock(12), block);
    EXPECT_EQ(block->GetParent(), &target);
    EXPECT_EQ(block->GetFirst(), rectangle);
    EXPECT_EQ(rectangle->GetParent(), block);
    EXPECT_EQ(target.GetDoc().Get(), "read from a file");
    // The source gives up its system blocks too, so no block is left in two lists that would both
    // destroy it.
    EXPECT_EQ(source.GetCount(), 0);
    for (const int32_t number : {990, 991, 993, 997})
        EXPECT_EQ(target.FindBlock(number)->GetParent(), &target) << number;
}

TEST_F(BlockList, HeaderCopyKeepsTheOwnNumberAndChildren)
{
    DBlockContainer blocks(1);
    DBlock* source = blocks.CreateBlock(3, true);
    ASSERT_NE(source, nullptr);
    source->name.SetText("Source");
    source->statusWord.SetValue(0x41);
    source->ioDisplay.SetText(kBit);
    // The result is dropped on purpose: the call is there to give the source a key 2, which the
    // target must have after the header copy.
    source->GetKeyContainer().GetKey(2);
    DBlock* target = blocks.CreateBlockWithHeader(8, true, *source);
    ASSERT_NE(target, nullptr);
    // The number passed in wins over the source's 3, and the display name checked at the end
    // follows it.
    EXPECT_EQ(target->GetNo(), 8);
    EXPECT_EQ(target->name.Get(), "Source");
    EXPECT_EQ(target->statusWord.GetValue(), 0x41u);
    EXPECT_NE(target->GetKeyContainer().FindKey(2), nullptr);
    // The copied keys must hang under the new block, not under the block they were copied from.
    EXPECT_EQ(target->GetKeyContainer().GetParent(), target);
    std::string displayName;
    target->GetTypeDisplayName(displayName);
    EXPECT_EQ(displayName, "Graphic block 8");
}

TEST_F(BlockList, FittingMovesOnlyObjectsPastTheScreenEdge)
{
    DBlockContainer blocks(0);
    DBlock* block = blocks.FindBlock(0);
    ASSERT_NE(block, nullptr);
    const int32_t width = GetCurrentTerminal()->GetDisplay()->GetWidth();
    // Placed through the fields: SetRect itself keeps objects on the screen.
    const auto place = [](int32_t x, int32_t y, int32_t xSize) {
        auto rectangle = std::make_unique<DGrRectangle>();
        rectangle->XPos().SetValue(x);
        rectangle->YPos().SetValue(y);
        rectangle->XSize().SetValue(xSize);
        rectangle->YSize().SetValue(30);
        return rectangle;
    };
    // The right edge is x + size - 1, so width - 49 + 50 - 1 = width, the furthest edge that
    // fitting leaves alone. The second rectangle starts one pixel further right and ends at width
    // + 1.
    auto atEdge = place(width - 49, 10, 50);
    auto pastEdge = place(width - 48, 50, 50);
    ASSERT_EQ(atEdge->GetRight(), width);
    ASSERT_EQ(pastEdge->GetRight(), width + 1);
    // The plain pointers are taken before release() empties the owners, since both rectangles are
    // examined again after the block has them.
    DGrRectangle* edge = atEdge.get();
    DGrRectangle* past = pastEdge.get();
    ASSERT_TRUE(block->AddTail(atEdge.release()));
    ASSERT_TRUE(block->AddTail(pastEdge.release()));
    blocks.FitObjectsToScreen();
    EXPECT_EQ(edge->GetRight(), width);
    // An unchanged x together with an unchanged right edge shows that the rectangle was neither
    // shifted nor resized.
    EXPECT_EQ(edge->XPos().GetValue(), width - 49);
    EXPECT_LE(past->GetRight(), width);
}

} // namespace
} // namespace td::test
