// The block list and its blocks on a change of terminal model: blocks made anew by the
// numbering rules of the new model or kept, headers taken over, keys outside the new
// keyboard, colours on a first colour display and status bits the new model lacks.

#include "FullHeaderBlock.h"
#include "ListFixture.h"
#include "ScreenFixture.h"

#include "compiler/blocks/TOGraphicBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro67.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace td::test {
namespace {

// A graphic block version that keeps every status feature on a change of model.
class EveryStatusBit : public TOGraphicBlock {
public:
    using TOGraphicBlock::TOGraphicBlock;
    bool IsStatusWordBitSupported(int32_t, int32_t) override { return true; }
};
// The list model with the block name offered and every status feature kept, so that the
// whole header of a block shows where a change of model takes it over or compares it.
class FullHeaderStatusModel : public DefaultModel {
protected:
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        switch (slot) {
        case ConverterSlot::Block: return CreateConverter<FullHeaderBlock>(slot);
        case ConverterSlot::GraphicBlock: return CreateConverter<EveryStatusBit>(slot);
        default: return DefaultModel::ProvideConverter(slot);
        }
    }
};

// The list model (990 a special system block the terminal fills; 991, 993 and 997 system
// blocks) with one rule changed.
class WithoutMailBlock : public DefaultModel {
public:
    bool IsSystemBlockNo(int32_t blockNo) override { return blockNo != 993 && DefaultModel::IsSystemBlockNo(blockNo); }
};
class FewerUserBlocks : public DefaultModel {
public:
    int32_t GetLastUserBlockNo() override { return 100; }
};
class PlainAlarmBlock : public FullHeaderStatusModel {
public:
    bool IsSpecialSystemBlockNo(int32_t) override { return false; }
};
class OtherFamily : public PlainAlarmBlock {
public:
    std::string GetFamilyName() override { return "OTHER"; }
};
class OtherFamilySpecialAlarms : public FullHeaderStatusModel {
public:
    std::string GetFamilyName() override { return "other"; }
    // Its default alarm block differs from the list model's.
    int32_t BuildSystemBlock0(DGraphicBlock& block) override
    {
        block.name.SetText("Other alarms");
        return 1;
    }
};
// Another model of the list model's family.
class SiblingModel : public FullHeaderStatusModel {
public:
    std::string GetModelName() override { return "SIBLING"; }
    std::string GetFamilyName() override { return Terminal::GetModelName(); }
};
// The same, with its own default alarm block.
class SiblingWithOtherAlarms : public SiblingModel {
public:
    std::string GetModelName() override { return "SIBLING2"; }
    int32_t BuildSystemBlock0(DGraphicBlock& block) override
    {
        block.name.SetText("Sibling alarms");
        return 1;
    }
};

class BlockTerminalChange : public ListTest {
protected:
    DBlockContainer& Blocks() { return *GetBlockContainer(); }


    // Changes the project's model; test first asks without changing anything.
    bool ChangeTo(std::unique_ptr<Terminal> model, bool apply = true)
    {
        m_previous = m_project->SetTerminal(std::move(model));
        PreviousDriverAndTerminalScope scope(nullptr, m_previous.get());
        return Blocks().OnTerminalChange(apply);
    }

    std::unique_ptr<Terminal> m_previous;
};

TEST_F(BlockTerminalChange, BlocksOutsideTheNewNumberingAreRemovedAndTheRestStay)
{
    DBlock* kept = Blocks().CreateBlock(50, true);
    ASSERT_NE(Blocks().CreateBlock(150, true), nullptr);
    ASSERT_NE(kept, nullptr);
    kept->name.SetText("Pumps");
    // Rule b: a user block beyond the new last user block number.
    EXPECT_TRUE(ChangeTo(std::make_unique<FewerUserBlocks>(), false));
    EXPECT_EQ(BlockNumbers(Blocks()), (std::vector<int32_t>{0, 50, 150, 990, 991, 993, 997}));
    EXPECT_TRUE(ChangeTo(std::make_unique<FewerUserBlocks>()));
    EXPECT_EQ(BlockNumbers(Blocks()), (std::vector<int32_t>{0, 50, 990, 991, 993, 997}));
    EXPECT_EQ(Blocks().FindBlock(50), kept);
    EXPECT_EQ(kept->name.Get(), "Pumps");

    // Rule a: a system block the new model does not have.
    EXPECT_TRUE(ChangeTo(std::make_unique<WithoutMailBlock>()));
    EXPECT_EQ(BlockNumbers(Blocks()), (std::vector<int32_t>{0, 50, 990, 991, 997}));
    // Back: the missing system block is made again; no block was made anew.
    EXPECT_FALSE(ChangeTo(std::make_unique<DefaultModel>()));
    EXPECT_EQ(BlockNumbers(Blocks()), (std::vector<int32_t>{0, 50, 990, 991, 993, 997}));
    EXPECT_FALSE(ChangeTo(std::make_unique<DefaultModel>(), false));
    EXPECT_FALSE(ChangeTo(std::make_unique<DefaultModel>()));
}

TEST_F(BlockTerminalChange, RebuiltBlockTakesOverTheOldHeader)
{
    DBlock* alarms = Blocks().FindBlock(990);
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(alarms->IsGraphicBlock());
    alarms->name.SetText("My alarms");
    alarms->statusWord.SetValue(0x21);
    alarms->GetKeyContainer().GetKey(3);

    // Rule c: 990 stops being special in another family: a system block that takes the
    // header fields only, not the keys.
    EXPECT_TRUE(ChangeTo(std::make_unique<OtherFamily>()));
    DBlock* plain = Blocks().FindBlock(990);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->IsSystemBlock());
    EXPECT_EQ(plain->name.Get(), "My alarms");
    EXPECT_EQ(plain->statusWord.GetValue(), 0x21u);
    EXPECT_EQ(plain->GetKeyContainer().FindKey(3), nullptr);
    plain->GetKeyContainer().GetKey(3);

    // Rule d: special again in the same family, whose default blocks differ: a graphic
    // block with the whole header, keys included.
    EXPECT_TRUE(ChangeTo(std::make_unique<OtherFamilySpecialAlarms>()));
    DBlock* special = Blocks().FindBlock(990);
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(special->IsGraphicBlock());
    EXPECT_EQ(special->name.Get(), "My alarms");
    EXPECT_NE(special->GetKeyContainer().FindKey(3), nullptr);
    EXPECT_EQ(special->GetNo(), 990);
}

TEST_F(BlockTerminalChange, SameFamilyWhoseDefaultBlocksAgreeKeepsTheBlockOfTheOtherKind)
{
    // The rules would make the graphic 990 a system block; the family's alarm blocks agree,
    // so the block stays as it is.
    DBlock* alarms = Blocks().FindBlock(990);
    EXPECT_FALSE(ChangeTo(std::make_unique<PlainAlarmBlock>()));
    EXPECT_EQ(Blocks().FindBlock(990), alarms);
}

TEST_F(BlockTerminalChange, SpecialBlockIsKeptWhereTheSameFamilyBuildsItAlike)
{
    DBlock* alarms = Blocks().FindBlock(990);
    ASSERT_NE(alarms, nullptr);
    alarms->name.SetText("My alarms");
    // Rule e: another model of the family; its default block equals the old one's.
    EXPECT_FALSE(ChangeTo(std::make_unique<SiblingModel>()));
    EXPECT_EQ(Blocks().FindBlock(990), alarms);

    // A model whose default block differs makes the block anew, with the old header.
    EXPECT_TRUE(ChangeTo(std::make_unique<SiblingWithOtherAlarms>()));
    DBlock* made = Blocks().FindBlock(990);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, alarms);
    EXPECT_EQ(made->name.Get(), "My alarms");

    // Another family: the block is made anew, but the test run, which asks whether anything
    // is deleted, says so only once the block holds an object the new model's block lacks.
    // (It answered yes for the empty block too, and the user was asked about a deletion that
    // deleted nothing.)
    EXPECT_FALSE(ChangeTo(std::make_unique<OtherFamilySpecialAlarms>(), false));
    m_project->SetTerminal(std::make_unique<SiblingWithOtherAlarms>());
    ASSERT_TRUE(made->AddTail(new DGrRectangle));
    EXPECT_TRUE(ChangeTo(std::make_unique<OtherFamilySpecialAlarms>(), false));
}

TEST_F(BlockTerminalChange, KeysOutsideTheNewKeyboardGoItsEdgesStay)
{
    // The model's keyboard keys are 1 to 8.
    DBlock* block = Blocks().CreateBlock(4, true);
    ASSERT_NE(block, nullptr);
    DKeyContainer& keys = block->GetKeyContainer();
    for (const int32_t keyNo : {1, 8})
        keys.GetKey(keyNo);
    EXPECT_FALSE(block->OnTerminalChange(false));
    keys.GetKey(9);
    EXPECT_TRUE(block->OnTerminalChange(false));
    ASSERT_NE(keys.FindKey(9), nullptr);
    EXPECT_FALSE(block->OnTerminalChange(true));
    EXPECT_EQ(keys.FindKey(9), nullptr);
    EXPECT_NE(keys.FindKey(1), nullptr);
    EXPECT_NE(keys.FindKey(8), nullptr);
}

// Supports the status features 1 and 2 only.
class TwoFeatureBlocks : public TOGraphicBlock {
public:
    using TOGraphicBlock::TOGraphicBlock;
    bool IsStatusWordBitSupported(int32_t bit, int32_t) override { return bit == 1 || bit == 2; }
};
class TwoFeatureModel : public DefaultModel {
public:
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        return slot == ConverterSlot::GraphicBlock ? CreateConverter<TwoFeatureBlocks>(slot)
                                                   : DefaultModel::ProvideConverter(slot);
    }
};

TEST_F(BlockTerminalChange, StatusBitsTheNewModelLacksAreCleared)
{
    DBlock* block = Blocks().CreateBlock(4, true);
    ASSERT_NE(block, nullptr);
    block->statusWord.SetValue(0xFF);
    ChangeTo(std::make_unique<TwoFeatureModel>());
    EXPECT_EQ(block->statusWord.GetValue(), 0x03u);
}

TEST(BlockColorsOnTerminalChange, FirstColorDisplayResetsTheColoursAnotherKeepsThem)
{
    Screen screen(320, 240, 256);
    const DGraphicBlock fresh;
    struct Case {
        int32_t previousColors;
        bool reset;
    };
    for (const Case c : {Case {2, true}, Case {16, false}}) {
        ScreenTerminal previous(320, 240, c.previousColors);
        PreviousDriverAndTerminalScope scope(nullptr, &previous);
        DGraphicBlock block(5);
        block.bgColor.SetValue(200);
        block.fgColor.SetValue(100);
        block.OnTerminalChange(true);
        EXPECT_EQ(block.bgColor.GetValue(), c.reset ? fresh.bgColor.GetValue() : 200u) << c.previousColors;
        EXPECT_EQ(block.fgColor.GetValue(), c.reset ? fresh.fgColor.GetValue() : 100u) << c.previousColors;
        // A system block keeps its colours.
        DSystemBlock system(991);
        system.bgColor.SetValue(200);
        system.OnTerminalChange(true);
        EXPECT_EQ(system.bgColor.GetValue(), 200u);
    }
}

// TAVIRO67_410's graphic block version paints white on blue; its block root's defaults are
// black on black.
TEST(BlockColorsOnTerminalChange, FromTwoColoursAGraphicBlockTakesItsKindConvertersColours)
{
    ProjectWithTerminal project(std::make_unique<TAVIRO67_410>());
    TAVIRO30_420 previous;
    ASSERT_EQ(previous.GetDisplay()->GetColorCount(), 2);
    PreviousDriverAndTerminalScope scope(nullptr, &previous);
    DGraphicBlock block(5);
    block.bgColor.SetValue(0);
    block.fgColor.SetValue(1);
    block.OnTerminalChange(true);
    // The block took the block root's black on black and drew nothing that could be seen.
    EXPECT_EQ(block.bgColor.GetValue(), 1u);
    EXPECT_EQ(block.fgColor.GetValue(), 15u);
}

} // namespace
} // namespace td::test
