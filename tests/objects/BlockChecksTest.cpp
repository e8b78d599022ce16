// The block converters' roots on a model built here (user blocks from 1 to 989, the
// system blocks 990, 991, 993 and 997, 990 a graphic one): block number edges, the
// background block, cursor thickness, password, bit signals, the order of the header
// check, the status word masks, the kind dispatch of the cursor and background
// questions, the defaults, and the block objects' checks that ask them.

#include "ListFixture.h"

#include "compiler/blocks/TOBlock.h"
#include "compiler/blocks/TOGraphicBlock.h"
#include "compiler/blocks/TOSystemBlock.h"
#include "compiler/blocks/TOTextBlock.h"
#include "compiler/graphics/TOGrTouchKey.h"
#include "core/Validation.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "support/ProgramLanguageFile.h"
#include "support/TempDir.h"
#include "support/TestPoints.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <string>
#include <vector>

namespace td::test {
namespace {

struct BlockShape {
    bool touchKeys = false;
    bool multiLanguage = true;
    // 0: no limit.
    int32_t objectLimit = 0;
};

// A graphic block version as a later model binds it: background block, input cursor and
// mail fields.
class FullGraphicBlock : public TOGraphicBlock {
public:
    using TOGraphicBlock::TOGraphicBlock;
    bool IsCursorThicknessSupported(DBlock&) override { return true; }
    bool IsCursorColorSupported(DBlock&) override { return true; }
    bool IsPreloadBlockNoSupported(DBlock&) override { return true; }
    bool IsPreloadBlockSupported(DBlock&) override { return true; }
    bool IsMailToSignalSupported() override { return true; }
    bool IsIOMailComplSupported() override { return true; }
    bool IsMailToSupported() override { return true; }
};

template <class GraphicVersion = TOGraphicBlock>
class BlockModel : public DefaultModel {
public:
    explicit BlockModel(BlockShape shape = {}) : m_shape(shape) {}

    int32_t GetFirstBlockNoRaw() override { return 1; }
    int32_t GetMaxDynamicObjectsPerBlock() override { return m_shape.objectLimit; }
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        switch (slot) {
        case ConverterSlot::Block: return CreateConverter<TOBlock>(slot);
        case ConverterSlot::GraphicBlock: return CreateConverter<GraphicVersion>(slot);
        case ConverterSlot::SystemBlock: return CreateConverter<TOSystemBlock>(slot);
        case ConverterSlot::TextBlock: return CreateConverter<TOTextBlock>(slot);
        case ConverterSlot::GrTouchKey: return m_shape.touchKeys ? CreateConverter<TOGrTouchKey>(slot) : nullptr;
        case ConverterSlot::SetupMultiLanguage:
            return m_shape.multiLanguage ? DefaultModel::ProvideConverter(slot) : nullptr;
        default: return DefaultModel::ProvideConverter(slot);
        }
    }

private:
    BlockShape m_shape;
};

// A rectangle that counts as a dynamic object.
class DynamicRectangle : public DGrRectangle {
public:
    bool IsBackgroundObject() const override { return false; }
};

class BlockChecks : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        UseModel(std::make_unique<BlockModel<>>());
    }
    void TearDown() override
    {
        EndTestPoints();
        ListTest::TearDown();
    }

    static TOBlock& Root() { return *GetTOBlockForCurrentTerminal(); }
    static TOGraphicBlock& Graphic() { return *GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId); }
    static TOSystemBlock& System() { return *GetFamilyConverter<TOSystemBlock>(DSystemBlock::kTypeId); }
};

TEST_F(BlockChecks, BlockNumbersFollowTheUserRangeAndTheSystemNumbersOfTheKind)
{
    struct Case {
        uint32_t number;
        int32_t root;
        int32_t graphic;
        int32_t system;
    };
    // 990 is a graphic system block, 991 a plain one, 992 none.
    const Case cases[] = {
        {0, 1003, 1003, 1048}, {1, 0, 0, 1048},       {989, 0, 0, 1048},
        {990, 0, 0, 0},        {991, 0, 1004, 0},     {992, 1004, 1004, 1048},
        {998, 1004, 1004, 1048}, {65535, 1004, 1004, 1048},
    };
    for (const Case& c : cases) {
        DBlock::NoField number;
        number.SetValue(c.number);
        EXPECT_EQ(Root().CheckNo(number), c.root) << c.number;
        EXPECT_EQ(Graphic().CheckNo(number), c.graphic) << c.number;
        EXPECT_EQ(System().CheckNo(number), c.system) << c.number;
    }
    // The block's own number field asks the block root.
    DGraphicBlock block(5);
    EXPECT_TRUE(block.no.IsValidText("990"));
    EXPECT_FALSE(block.no.IsValidText("992"));
    EXPECT_EQ(GetLastValidationCode(), 1004);
}

TEST_F(BlockChecks, BackgroundBlockMustBeAGraphicBlockOfTheProjectInTheUserRange)
{
    DBlockContainer& blocks = *GetBlockContainer();
    ASSERT_NE(blocks.CreateBlock(5, true), nullptr);
    ASSERT_NE(blocks.FindBlock(991), nullptr);
    const std::pair<uint32_t, int32_t> cases[] = {
        {0, 1003}, {5, 0}, {6, 1084}, {989, 1084}, {990, 1004}, {991, 1004}, {992, 1004}, {1000, 1004},
    };
    for (const auto& [number, code] : cases) {
        DBlock::PreloadBlockNoField field(nullptr);
        field.SetValue(number);
        EXPECT_EQ(Root().CheckPreloadBlockNo(field), code) << number;
    }
}

TEST_F(BlockChecks, CursorThicknessPasswordAndSignalChecks)
{
    for (const auto& [thickness, code] : {std::pair{0u, 1003}, {1u, 0}, {3u, 0}, {4u, 1004}, {65535u, 1004}}) {
        DBlock::CursorThicknessField field(nullptr);
        field.SetValue(thickness);
        EXPECT_EQ(Root().CheckCursorThickness(field), code) << thickness;
    }
    for (const auto& [text, code] : {std::pair{"", 0}, {"123456", 0}, {"1234567", 1015}}) {
        DBlock::PasswordField password;
        password.SetText(text);
        EXPECT_EQ(Root().CheckPassword(password), code) << text;
    }
    // Every signal of the header must be a bit.
    using IOCheck = int32_t (TOBlock::*)(DIOValue&);
    for (IOCheck check : {&TOBlock::CheckIODisplay, &TOBlock::CheckIOPrinter, &TOBlock::CheckIOPrCompl,
                          &TOBlock::CheckIOMailCompl, &TOBlock::CheckMailToSignal}) {
        for (const auto& [address, code] : {std::pair{"", 0}, {kBit, 0}, {kWord, 1010}}) {
            DBlock::IODisplayField io;
            io.SetText(address);
            EXPECT_EQ((Root().*check)(io), code) << address;
        }
    }
    DFColor colour;
    colour.SetValue(static_cast<uint32_t>(GetCurrentTerminal()->GetMaxColorIndex()) + 1);
    EXPECT_EQ(Root().CheckCursorColor(colour), GetCurrentTerminal()->CheckColor(colour));
    // Nothing to check of the colours and the mail recipients in the root.
    EXPECT_TRUE(CheckValidationCode(Root().CheckBgColor(colour)));
    DBlock::MailToField mailTo;
    mailTo.SetText("1,3");
    EXPECT_EQ(Root().CheckMailTo(mailTo), kValidationOk);
}

TEST_F(BlockChecks, HeaderCheckReportsTheFirstFailingFieldInOrder)
{
    UseModel(std::make_unique<BlockModel<FullGraphicBlock>>());
    DGraphicBlock block(995);
    block.ioDisplay.SetText(kWord);
    block.ioPrinter.SetText(kWord);
    block.ioPrCompl.SetText(kWord);
    block.password.SetText("1234567");
    block.preloadBlock.SetValue(true);
    block.preloadBlockNo.SetValue(0);
    block.mailToSignal.SetText(kWord);
    block.ioMailCompl.SetText(kWord);
    struct Step {
        DDataField* field;
        int32_t code;
        std::function<void()> mend;
    };
    const std::vector<Step> steps = {
        {&block.no, 1004, [&] { block.SetNo(5); }},
        {&block.ioDisplay, 1010, [&] { block.ioDisplay.SetText(kBit); }},
        {&block.ioPrinter, 1010, [&] { block.ioPrinter.SetText(kBit); }},
        {&block.ioPrCompl, 1010, [&] { block.ioPrCompl.SetText(kBit); }},
        {&block.password, 1015, [&] { block.password.SetText("123456"); }},
        {&block.preloadBlockNo, 1003, [&] { block.preloadBlock.SetValue(false); }},
        {&block.mailToSignal, 1010, [&] { block.mailToSignal.SetText(""); }},
        {&block.ioMailCompl, 1010, [&] { block.ioMailCompl.SetText(kBit); }},
    };
    for (const Step& step : steps) {
        DDataField* failing = nullptr;
        EXPECT_EQ(Graphic().CheckAll(block, &failing), step.code) << step.field->GetKeyword();
        EXPECT_EQ(failing, step.field) << step.field->GetKeyword();
        step.mend();
    }
    DDataField* failing = &block.no;
    EXPECT_EQ(Graphic().CheckAll(block, &failing), 0);
    EXPECT_EQ(failing, nullptr);
    // The block root has no password and no background block for this block's kind.
    block.password.SetText("1234567");
    EXPECT_EQ(Root().CheckAll(block, nullptr), 0);
}

TEST_F(BlockChecks, StatusBitMasksOfTheNineFeatureIndices)
{
    // The root offers neither bit 7 nor bit 8: index 7 keeps bit 7.
    const std::pair<int32_t, uint32_t> rootMasks[] = {
        {1, 0x01}, {2, 0x02}, {3, 0x04}, {4, 0x08}, {5, 0x10}, {6, 0x20}, {7, 0x40}, {8, 0x40}, {9, 0x80},
    };
    for (const auto& [index, mask] : rootMasks) {
        int32_t bit = -1;
        EXPECT_EQ(Root().GetStatusBitMask(index, 5, bit), mask) << index;
        EXPECT_EQ(bit, index) << index;
    }
    // A version that offers bit 8 and not bit 7 gives index 7 bit 8, one place lower; one
    // that offers bit 7 keeps it.
    class ExtraBitBlock : public TOBlock {
    public:
        ExtraBitBlock(Terminal* terminal, int32_t extra) : TOBlock(terminal), m_extra(extra) {}
        bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override
        {
            return bit == m_extra || bit == 8 || TOBlock::IsStatusWordBitSupported(bit, blockNo);
        }

    private:
        int32_t m_extra;
    };
    for (const auto& [extra, bitOf7, maskOf7] : {std::tuple{8, 8, 0x20u}, {7, 7, 0x40u}}) {
        ExtraBitBlock version(GetCurrentTerminal(), extra);
        int32_t bit = -1;
        EXPECT_EQ(version.GetStatusBitMask(7, 5, bit), maskOf7) << extra;
        EXPECT_EQ(bit, bitOf7) << extra;
    }
}

TEST_F(BlockChecks, StatusWordBitsFollowTouchKeysSystemBlocksAndLanguages)
{
    struct Case {
        BlockShape shape;
        int32_t blockNo;
        std::vector<int32_t> rootBits;
        std::vector<int32_t> graphicBits;
    };
    const Case cases[] = {
        {{}, 5, {0, 1, 2, 3, 4, 5, 6, 9}, {0, 3, 4, 9}},
        {{}, 997, {0, 1, 2, 3, 5, 6}, {0, 3}},
        {{}, 991, {0, 1, 2, 3, 5, 6}, {0, 3}},
        {{.touchKeys = true}, 5, {0, 1, 2, 5, 6, 9}, {0, 9}},
        {{.multiLanguage = false}, 5, {0, 1, 2, 3, 4, 5, 6}, {0, 3, 4}},
    };
    for (const Case& c : cases) {
        UseModel(std::make_unique<BlockModel<>>(c.shape));
        std::vector<int32_t> root;
        std::vector<int32_t> graphic;
        for (int32_t bit = -1; bit <= 10; ++bit) {
            if (Root().IsStatusWordBitSupported(bit, c.blockNo))
                root.push_back(bit);
            if (Graphic().IsStatusWordBitSupported(bit, c.blockNo))
                graphic.push_back(bit);
        }
        EXPECT_EQ(root, c.rootBits) << c.blockNo << " touch " << c.shape.touchKeys;
        EXPECT_EQ(graphic, c.graphicBits) << c.blockNo << " touch " << c.shape.touchKeys;
    }
}

TEST_F(BlockChecks, CursorAndBackgroundQuestionsGoToTheConverterOfTheBlocksKind)
{
    DGraphicBlock graphic(5);
    DSystemBlock system(991);
    // The roots of the kinds answer no.
    for (DBlock* block : {static_cast<DBlock*>(&graphic), static_cast<DBlock*>(&system)}) {
        EXPECT_FALSE(block->cursorThickness.IsSupported());
        EXPECT_FALSE(block->cursorColor.IsSupported());
        EXPECT_FALSE(block->preloadBlock.IsSupported());
        EXPECT_FALSE(block->preloadBlockNo.IsSupported());
    }
    UseModel(std::make_unique<BlockModel<FullGraphicBlock>>());
    EXPECT_TRUE(graphic.cursorThickness.IsSupported());
    EXPECT_TRUE(graphic.cursorColor.IsSupported());
    EXPECT_TRUE(graphic.preloadBlock.IsSupported());
    EXPECT_TRUE(graphic.preloadBlockNo.IsSupported());
    // A system block never asks the graphic block converter.
    EXPECT_FALSE(system.cursorThickness.IsSupported());
    EXPECT_FALSE(system.preloadBlockNo.IsSupported());
    // With touch keys a graphic block has no input cursor; the background block stays.
    UseModel(std::make_unique<BlockModel<FullGraphicBlock>>(BlockShape{.touchKeys = true}));
    EXPECT_FALSE(graphic.cursorThickness.IsSupported());
    EXPECT_FALSE(graphic.cursorColor.IsSupported());
    EXPECT_TRUE(graphic.preloadBlockNo.IsSupported());
    // Without a terminal nothing is supported.
    m_project->SetTerminal(nullptr);
    EXPECT_FALSE(graphic.no.IsSupported());
    EXPECT_FALSE(graphic.ioDisplay.IsSupported());
    EXPECT_FALSE(graphic.preloadBlock.IsSupported());
}

TEST_F(BlockChecks, FieldsTheBlockRootOffers)
{
    DGraphicBlock block(5);
    struct Case {
        DDataField* field;
        bool supported;
    };
    const Case cases[] = {
        {&block.no, true},           {&block.name, false},         {&block.ioDisplay, true},
        {&block.ioPrinter, true},    {&block.ioPrCompl, true},     {&block.prComplIOReset, true},
        {&block.statusWord, true},   {&block.password, false},     {&block.bgColor, false},
        {&block.fgColor, false},     {&block.mailToSignal, false}, {&block.ioMailCompl, false},
        {&block.mailComplIOReset, false}, {&block.mailTo, false},  {&block.mailAttach, false},
        // The model has recipe directories, so every block carries one, switched on or not.
        {&block.recipeDirectory, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.field->IsSupported(), c.supported) << c.field->GetKeyword();
    // The limits the block dialog uses.
    EXPECT_EQ(block.name.GetMaxLength(), 30u);
    EXPECT_TRUE(block.name.IsValidText(std::string(30, 'n')));
    EXPECT_FALSE(block.name.IsValidText(std::string(31, 'n')));
    EXPECT_EQ(block.GetNumberEntryLength(), 3);
    EXPECT_EQ(Root().GetMaxBlockNameLength(), 30);
    EXPECT_EQ(Root().GetMaxBlockSize(), 65535);
    EXPECT_FALSE(block.cursorThickness.IsValidText("4"));
    EXPECT_TRUE(block.cursorThickness.IsValidText("3"));
}

TEST_F(BlockChecks, NewBlocksTakeTheDefaultsOfTheirConverters)
{
    DGraphicBlock graphic(7);
    EXPECT_EQ(graphic.GetNo(), 7);
    EXPECT_EQ(graphic.bgColor.GetValue(), 15u);
    EXPECT_EQ(graphic.fgColor.GetValue(), 0u);
    EXPECT_EQ(graphic.cursorThickness.GetValue(), 1u);
    EXPECT_EQ(graphic.cursorColor.GetValue(), 15u);
    EXPECT_EQ(graphic.statusWord.GetValue(), 0u);
    EXPECT_FALSE(graphic.preloadBlock.GetValue());
    EXPECT_TRUE(graphic.name.Get().empty());

    // The system block converter's defaults come after the block root's and keep the
    // number and the name the number gives.
    DSystemBlock system(991);
    EXPECT_EQ(system.GetNo(), 991);
    EXPECT_EQ(system.name.Get(), "Time channels");
    EXPECT_EQ(system.cursorThickness.GetValue(), 1u);

    // The graphic block converter resets the header but for the cursor.
    graphic.statusWord.SetValue(3);
    graphic.bgColor.SetValue(4);
    graphic.cursorThickness.SetValue(2);
    graphic.preloadBlock.SetValue(true);
    Graphic().SetDefaults(graphic);
    EXPECT_EQ(graphic.GetNo(), 0);
    EXPECT_EQ(graphic.statusWord.GetValue(), 0u);
    EXPECT_EQ(graphic.bgColor.GetValue(), 15u);
    EXPECT_FALSE(graphic.preloadBlock.GetValue());
    EXPECT_EQ(graphic.cursorThickness.GetValue(), 2u);

    // Without a terminal a block keeps the class defaults.
    m_project->SetTerminal(nullptr);
    DGraphicBlock bare(3);
    EXPECT_EQ(bare.GetNo(), 3);
    EXPECT_EQ(bare.bgColor.GetValue(), 0u);
    EXPECT_EQ(bare.cursorThickness.GetValue(), 0u);
    EXPECT_EQ(bare.cursorColor.GetValue(), 0u);
}

TEST_F(BlockChecks, BlockChecksAskTheConverterOfTheirKind)
{
    DGraphicBlock graphic(5);
    EXPECT_TRUE(graphic.Check(nullptr));
    graphic.SetNo(991);
    EXPECT_FALSE(graphic.Check(nullptr));
    EXPECT_EQ(GetLastValidationCode(), 1004);

    DSystemBlock system(991);
    EXPECT_TRUE(system.Check(nullptr));
    system.SetNo(5);
    EXPECT_FALSE(system.Check(nullptr));
    EXPECT_EQ(GetLastValidationCode(), 1048);

    // A failing key of the block fails the block.
    DGraphicBlock withKey(6);
    DKey* key = withKey.GetKeyContainer().GetKey(2);
    ASSERT_NE(key, nullptr);
    key->no.SetValue(500);
    EXPECT_FALSE(withKey.Check(nullptr));
    // The key's message stays: nothing after the failure is checked.
    EXPECT_EQ(GetLastValidationCode(), 1002);

    // A model without a graphic block converter checks no graphic block.
    class NoGraphicBlocks : public BlockModel<> {
        TObject* ProvideConverter(ConverterSlot slot) override
        {
            return slot == ConverterSlot::GraphicBlock ? nullptr : BlockModel<>::ProvideConverter(slot);
        }
    };
    UseModel(std::make_unique<NoGraphicBlocks>());
    DGraphicBlock orphan(5);
    EXPECT_FALSE(orphan.Check(nullptr));
    EXPECT_EQ(GetLastValidationCode(), kValidationOk);
}

// The block root of a model with mail fields; the graphic block version knows none.
class MailRoot : public TOBlock {
public:
    using TOBlock::TOBlock;
    bool IsMailToSignalSupported() override { return true; }
    bool IsIOMailComplSupported() override { return true; }
    bool IsMailToSupported() override { return true; }
};

class MailModel : public BlockModel<> {
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        return slot == ConverterSlot::Block ? CreateConverter<MailRoot>(slot) : BlockModel<>::ProvideConverter(slot);
    }
};

TEST_F(BlockChecks, TheBlockRootChecksTheMailFieldsOfABlock)
{
    UseModel(std::make_unique<MailModel>());
    struct Case {
        const char* name;
        std::function<void(DBlock&)> spoil;
        int32_t code;
    };
    // The graphic block version checked the header without the mail fields: each of
    // these passed the check and the project test.
    const std::vector<Case> cases = {
        {"mail signal", [](DBlock& block) { block.mailToSignal.SetText(kWord); }, 1010},
        {"mail completion signal", [](DBlock& block) { block.ioMailCompl.SetText(kWord); }, 1010},
        {"mail recipient", [](DBlock& block) { block.mailTo.SetText("7"); }, 1075},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBlock* block = GetBlockContainer()->CreateBlock(5, true);
        ASSERT_NE(block, nullptr);
        ASSERT_TRUE(block->Check(nullptr));
        c.spoil(*block);
        EXPECT_FALSE(block->Check(nullptr));
        EXPECT_EQ(GetLastValidationCode(), c.code);

        RestartTestPoints();
        EXPECT_FALSE(block->Check(nullptr));
        ASSERT_EQ(TestPoints().size(), 1u);
        EndTestPoints();
        GetBlockContainer()->RemoveAll();
    }
}

TEST_F(BlockChecks, ProjectTestAlsoWeighsTheBlockSizeAndTheObjectsPerBlock)
{
    UseModel(std::make_unique<BlockModel<>>(BlockShape{.objectLimit = 2}));
    DBlock* block = GetBlockContainer()->CreateBlock(5, true);
    ASSERT_NE(block, nullptr);
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(block->AddTail(new DynamicRectangle));
    // Background objects do not count.
    ASSERT_TRUE(block->AddTail(new DGrRectangle));
    // Outside the project test neither limit is asked.
    EXPECT_TRUE(block->Check(nullptr));

    RestartTestPoints();
    EXPECT_FALSE(block->Check(nullptr));
    ASSERT_EQ(TestPoints().size(), 1u);
    // The two blanks after "block" are the message's own.
    EXPECT_EQ(MessageOf(TestPoints()[0]), "Too many objects used in block  (3 objects) Max is 2.");

    // A block past the converter's size limit.
    DBlock* large = GetBlockContainer()->CreateBlock(6, true);
    ASSERT_NE(large, nullptr);
    large->AddSize(65536 - large->GetSize());
    RestartTestPoints(IsProjectTestActive());
    EXPECT_FALSE(large->Check(nullptr));
    ASSERT_EQ(TestPoints().size(), 1u);
    EXPECT_EQ(MessageOf(TestPoints()[0]), "The block is too large");
    large->AddSize(-1);
    EXPECT_TRUE(large->Check(nullptr));
}

TEST_F(BlockChecks, ALanguageFileTranslatesTheMessageOfTooManyObjects)
{
    TempDir temp;
    const ProgramLanguageFile language(temp / "langdeu.lng", "17474=Block mit %d Objekten, erlaubt sind %d.\n");
    UseModel(std::make_unique<BlockModel<>>(BlockShape{.objectLimit = 2}));
    DBlock* block = GetBlockContainer()->CreateBlock(5, true);
    ASSERT_NE(block, nullptr);
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(block->AddTail(new DynamicRectangle));
    RestartTestPoints();
    EXPECT_FALSE(block->Check(nullptr));
    ASSERT_EQ(TestPoints().size(), 1u);
    EXPECT_EQ(MessageOf(TestPoints()[0]), "Block mit 3 Objekten, erlaubt sind 2.");
}

} // namespace
} // namespace td::test
