// Graphic blocks over the transfer protocol on real models: the block list compiles its
// blocks into block messages that a terminal simulator receives over a real
// pseudo-terminal pair; the bytes are checked as the terminal received them and, on the
// newest generation, read back into an equal block.

#include "compiler/blocks/TOBlock.h"
#include "compiler/blocks/TOGraphicBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "project/ProjectFixture.h"
#include "setup/DSetupRecipeSignals.h"
#include "support/ProjectWithTerminal.h"
#include "support/SimulatorLine.h"
#include "support/TransferGroupMarks.h"
#include "terminal/TDisplay.h"
#include "terminal/THardware.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro69.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro91.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::kGroupEnd;
using test::kGroupStart;

class BlockTransfer : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        m_line.UseAsCom1();
    }

    std::unique_ptr<TransferMessage> openMessage()
    {
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        EXPECT_TRUE(test::SimulatorLine::OpenOn(*message));
        return message;
    }

    // The terminal sends data in one block message; the message then holds it received.
    void receive(TransferMessage& message, const std::string& data) { m_line.Receive(message, "TX", data); }

    // Compiles the blocks from to and answers the data of the last frame sent.
    std::string compile(TransferMessage& message, int32_t from, int32_t to)
    {
        EXPECT_TRUE(GetBlockContainer()->CompileRange(message, 2, from, to));
        const auto frames = m_terminal.Frames();
        return frames.empty() ? std::string() : frames.back().data;
    }

    test::TerminalSimulator m_terminal;
    test::SimulatorLine m_line {m_terminal};
};

// The key records of the numbers first to last: an empty key's, or the text given.
std::string keyRecords(int32_t first, int32_t last, const std::map<int32_t, std::string>& defined = {})
{
    std::string records;
    for (int32_t keyNo = first; keyNo <= last; ++keyNo) {
        const auto found = defined.find(keyNo);
        records += std::to_string(keyNo) + "\n" + (found == defined.end() ? ";0" : found->second) + "\n0\n";
    }
    return records;
}

const std::string kRectangleQ300 = "SQ\n10\n20\n39\n34\n0\n1\n0\n0\n\x01";
const std::string kRectangleQ700 = "SQ\n10\n20\n39\n34\n1\n0\n0\n0\n0\n\x01";
// The mail part of the header: attachment, mail signal, completion signal, addresses.
const std::string kMail = "log.txt\n\n\n1,2\n";
// A model with recipe directories carries the block's directory after the mail part (the
// graphic headers before the newest once more), whether the project switched directories
// on or not: it used to go only while they were on, one field short of what the terminal
// reads. Block 5 is in directory 4, the other blocks in none.
const std::string kNoDirectory = "0\n0\n";
const std::string kDirectoryOf5 = "4\n4\n";
const std::map<int32_t, std::string> kBlockKeys = {{2, "MAIN"}, {9, "BL3"}};

enum class Model { Taviro30, Taviro70, Taviro69, Taviro91, ZevQ900, Zev90, ZevQ700 };

std::unique_ptr<Terminal> modelOf(Model model)
{
    switch (model) {
    case Model::Taviro30: return std::make_unique<TAVIRO30_420>();
    case Model::Taviro70: return std::make_unique<TAVIRO70_420>();
    case Model::Taviro69: return std::make_unique<TAVIRO69_420>();
    case Model::Taviro91: return std::make_unique<TAVIRO91_420>();
    case Model::ZevQ900: return std::make_unique<ZEVQ900_100>();
    case Model::Zev90: return std::make_unique<ZEV90_100>();
    case Model::ZevQ700: return std::make_unique<ZEVQ700_100>();
    }
    return nullptr;
}

void addRectangle(DBlock& block)
{
    auto* rectangle = new DGrRectangle;
    rectangle->XPos().SetValue(10);
    rectangle->YPos().SetValue(20);
    rectangle->XSize().SetValue(30);
    rectangle->YSize().SetValue(15);
    ASSERT_TRUE(block.AddTail(rectangle));
}

// Block 3 holds a rectangle; block 5 has two keys of its own, key labels and mail.
void fillProject()
{
    DBlockContainer& blocks = *GetBlockContainer();
    blocks.RemoveChildrenIf([](DBase&) { return true; });
    DBlock* first = blocks.CreateBlock(3, true);
    ASSERT_NE(first, nullptr);
    addRectangle(*first);
    DBlock* second = blocks.CreateBlock(5, true);
    ASSERT_NE(second, nullptr);
    DKey main(2);
    main.type.SetValue(KeyFunction::Main);
    second->GetKeyContainer().StoreKey(2, main);
    DKey jump(9);
    jump.type.SetValue(KeyFunction::BlockJump);
    jump.blockNo.SetValue(3);
    second->GetKeyContainer().StoreKey(9, jump);
    second->GetKeyField().size.SetValue(2);
    second->GetKeyField().lower[0].SetTextString("Start", false);
    second->GetKeyField().upper[1].SetTextString("Up", false);
    second->mailAttach.SetText("log.txt");
    second->mailTo.SetText("1,2");
    second->recipeDirectory.SetValue(4);
}

TEST_F(BlockTransfer, GraphicBlocksArriveByteExactInTheHeaderOfEachGeneration)
{
    struct Case {
        Model model;
        int32_t mode;  // 1 every block, 2 the range from to
        int32_t from;
        int32_t to;
        std::vector<std::string> frames;
    };
    // Keyboard keys 1 to 8, soft keys 2 to 7, no colours: every key, then the key field
    // with the lower and upper label of each soft key, then the mail part.
    // The graphic block's screen code is the one its text-block reader takes for graphic (0):
    // with the display's 1 every graphic block came back from the terminal as a text block.
    const std::string taviro30Block3 = "3\n\n\n\n\n0\n0\n0\n" + keyRecords(1, 8) + "0\n1\n" + "1\n" +
                                       std::string(12, '\n') + "\n\n\n\n" + kNoDirectory + kGroupStart + kRectangleQ300 + kGroupEnd;
    const std::string taviro30Block5 = "5\n\n\n\n\n0\n0\n0\n" + keyRecords(1, 8, kBlockKeys) + "0\n0\n" +
                                       "2\nStart\n\n\nUp\n" + std::string(8, '\n') + kMail + kDirectoryOf5 + kGroupStart + kGroupEnd;
    // Keyboard keys 1 to 16: the first eight before the object count, the others after
    // the cursor and the background block.
    const std::string taviro70Block3 = "3\n\n1\n15\n\n\n\n0\n0\n0\n" + keyRecords(1, 8) + "1\n1\n15\n1\n0\n" +
                                       keyRecords(9, 16) + "\n\n\n\n" + kNoDirectory + kGroupStart + kRectangleQ700 + kGroupEnd;
    const std::string taviro70Block5 = "5\n\n1\n15\n\n\n\n0\n0\n0\n" + keyRecords(1, 8, kBlockKeys) + "1\n0\n15\n1\n0\n" +
                                       keyRecords(9, 16, kBlockKeys) + kMail + kDirectoryOf5 + kGroupStart + kGroupEnd;
    // No keyboard: the same header without keys.
    const std::string taviro69Block3 = "3\n\n1\n15\n\n\n\n0\n0\n0\n1\n1\n15\n1\n0\n\n\n\n\n" + kNoDirectory +
                                       kGroupStart + kRectangleQ700 + kGroupEnd;
    const std::string taviro69Block5 =
        "5\n\n1\n15\n\n\n\n0\n0\n0\n1\n0\n15\n1\n0\n" + kMail + kDirectoryOf5 + kGroupStart + kGroupEnd;
    // The newest header: the graphic flag before the object count, cursor and background
    // block after it, then the keys (none on this model) and the mail part.
    const std::string taviro91Block3 = "3\n\n1\n15\n\n\n\n0\n0\n0\n1\n1\n15\n1\n0\n\n\n\n\n0\n" + kGroupStart +
                                       kRectangleQ700 + kGroupEnd;
    const std::string taviro91Block5 = "5\n\n1\n15\n\n\n\n0\n0\n0\n1\n0\n15\n1\n0\n" + kMail + "4\n" + kGroupStart + kGroupEnd;
    // The first generation: "EOL" in the fourth field, the reset flag as a letter, the
    // password and the five keys in their oldest record; no body end on its pixel display.
    const std::string zev90Block3 = "3\n\n\nEOL\n\nN\n0\n\n1\n\n2\n\n3\n\n4\n\n5\n\n1\n1\n" + kGroupStart +
                                    "SQ\n10\n20\n39\n34\n0\n1\n\x01";
    const std::string zev90Block5 = "5\n\n\nEOL\n\nN\n0\n\n1\n\n2\nMAIN\n3\n\n4\n\n5\n\n1\n1\n" + kGroupStart;
    // The Q700 generation: name, colours, the eight keys, the screen flag and the count.
    const std::string zevQ700Block3 = "3\n\n15\n0\n\n\n\n0\n0\n0\n1\n\n0\n2\n\n0\n3\n\n0\n4\n\n0\n5\n\n0\n6\n\n0\n7\n\n0\n8\n\n0\n1\n1\n" +
                                      kGroupStart + kRectangleQ700 + kGroupEnd;
    const std::string zevQ700Block5 = "5\n\n15\n0\n\n\n\n0\n0\n0\n1\n\n0\n2\nMAIN\n0\n3\n\n0\n4\n\n0\n5\n\n0\n6\n\n0\n7\n\n0\n8\n\n0\n1\n0\n" +
                                      kGroupStart + kGroupEnd;
    const std::vector<Case> cases = {
        {Model::Taviro30, 1, 0, 0, {taviro30Block3, taviro30Block5}},
        {Model::Taviro30, 2, 4, 5, {taviro30Block5}},
        {Model::Taviro70, 1, 0, 0, {taviro70Block3, taviro70Block5}},
        {Model::Taviro70, 2, 3, 3, {taviro70Block3}},
        {Model::Taviro69, 1, 0, 0, {taviro69Block3, taviro69Block5}},
        {Model::Taviro91, 1, 0, 0, {taviro91Block3, taviro91Block5}},
        {Model::Taviro91, 2, 5, 9, {taviro91Block5}},
        {Model::Zev90, 1, 0, 0, {zev90Block3, zev90Block5}},
        {Model::ZevQ700, 1, 0, 0, {zevQ700Block3, zevQ700Block5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.model) << " mode " << c.mode);
        test::ProjectWithTerminal project(modelOf(c.model));
        ASSERT_TRUE(project.Project().CreateParts(0));
        fillProject();
        std::unique_ptr<TransferMessage> message = openMessage();
        const size_t before = m_terminal.Frames().size();
        EXPECT_TRUE(GetBlockContainer()->CompileRange(*message, c.mode, c.from, c.to));
        const auto frames = m_terminal.Frames();
        std::vector<std::string> sent;
        for (size_t i = before; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i].type, "TX");
            sent.push_back(frames[i].data);
        }
        EXPECT_EQ(sent, c.frames);
        message->CloseChannel();
    }
}

TEST_F(BlockTransfer, NewestHeaderAndBodyReadBackWhatWasSent)
{
    for (const Model model : {Model::Taviro91, Model::ZevQ900}) {
        SCOPED_TRACE(static_cast<int>(model));
        test::ProjectWithTerminal project(modelOf(model));
        ASSERT_TRUE(project.Project().CreateParts(0));
        fillProject();
        DBlock& sent = *GetBlockContainer()->FindBlock(5);
        sent.name.SetText("Pumps");
        sent.statusWord.SetValue(1);
        sent.preloadBlockNo.SetValue(3);
        sent.preloadBlock.SetValue(true);
        sent.cursorThickness.SetValue(2);
        // A model without a keyboard has no keys to send.
        if (!GetCurrentTerminal()->GetKeyboardKeys()->HasKeys()) {
            sent.GetKeyContainer().DeleteKey(2);
            sent.GetKeyContainer().DeleteKey(9);
        }
        addRectangle(sent);
        addRectangle(sent);
        std::unique_ptr<TransferMessage> message = openMessage();
        std::string data = compile(*message, 5, 5);
        // The terminal sends the block back with a record of a code no model knows first.
        const size_t body = data.find(kGroupStart);
        ASSERT_NE(body, std::string::npos);
        data.insert(body + 1, "ZZ\n1\n2\n\x01");
        receive(*message, data);

        DGraphicBlock received;
        bool graphic = false;
        ASSERT_TRUE(GetTOBlockForCurrentTerminal()->ReadHeader(*message, received, graphic));
        EXPECT_TRUE(graphic);
        ASSERT_TRUE(message->SkipToGroup());
        message->leftOut.clear();
        auto* converter = GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId);
        ASSERT_TRUE(converter->Read(*message, received));
        EXPECT_EQ(message->GetLeftOutCount(), 1);
        EXPECT_EQ(received.GetCount(), 2);
        EXPECT_TRUE(received.IsEqualTo(sent));
        EXPECT_TRUE(received.GetKeyContainer().IsEqualTo(sent.GetKeyContainer()));
        message->CloseChannel();
    }
}

// Without these checks a header number beyond its field was stored cut to the field's
// bits, and the block took half of a header whose keys broke.
TEST_F(BlockTransfer, HeaderNumbersBeyondTheirFieldsLeaveTheBlockAsItWas)
{
    test::ProjectWithTerminal project(modelOf(Model::ZevQ900));
    ASSERT_TRUE(project.Project().CreateParts(0));
    // Number, name, colours, signals, completion signal and flag, status word, security
    // level, graphic flag, object count, cursor colour and thickness, background block.
    auto header = [](const std::string& number, const std::string& color, const std::string& thickness,
                     const std::string& preload) {
        return number + "\nPumps\n" + color + "\n0\n\n\n\n0\n1\n0\n1\n0\n4\n" + thickness + "\n" + preload + "\n";
    };
    const std::vector<std::string> cases = {
        header("70000", "4", "2", "3") + keyRecords(1, 16),
        header("7", "65536", "2", "3") + keyRecords(1, 16),
        header("7", "4", "99999", "3") + keyRecords(1, 16),
        header("7", "4", "2", "70000") + keyRecords(1, 16),
    };
    for (const std::string& data : cases) {
        SCOPED_TRACE(data);
        std::unique_ptr<TransferMessage> message = openMessage();
        receive(*message, data);
        DGraphicBlock block(4);
        block.name.SetText("Old");
        DGraphicBlock before(4);
        before.CopyHeaderFrom(block);
        bool graphic = false;
        message->status = 0;
        EXPECT_FALSE(GetTOBlockForCurrentTerminal()->ReadHeader(*message, block, graphic));
        // The block is left out; the transfer goes on.
        EXPECT_EQ(message->status, 0);
        EXPECT_EQ(block.GetNo(), 4);
        EXPECT_TRUE(block.IsEqualTo(before));
        message->CloseChannel();
    }
    // A key number beyond the keys' field leaves that key out; the header and the keys after
    // it are read.
    std::unique_ptr<TransferMessage> message = openMessage();
    receive(*message, header("7", "4", "2", "3") + "70000\nMAIN\n0\n" + keyRecords(2, 16));
    DGraphicBlock block(4);
    bool graphic = false;
    message->status = 0;
    EXPECT_TRUE(GetTOBlockForCurrentTerminal()->ReadHeader(*message, block, graphic));
    EXPECT_EQ(message->status, 0);
    EXPECT_EQ(message->GetLeftOutCount(), 1);
    EXPECT_EQ(block.GetNo(), 7);
    message->CloseChannel();
    // Received by the block list, the key left out is named with its block, which the
    // header names only after the key was read.
    message = openMessage();
    receive(*message, header("7", "4", "2", "3") + "70000\nMAIN\n0\n" + keyRecords(2, 16));
    message->status = 0;
    GetBlockContainer()->CheckCompile(*message);
    ASSERT_EQ(message->GetLeftOutCount(), 1);
    EXPECT_EQ(message->leftOut[0].kind, "Function key");
    EXPECT_EQ(message->leftOut[0].status, 7);
    EXPECT_EQ(message->leftOut[0].block, 7);
    EXPECT_NE(GetBlockContainer()->FindBlock(7), nullptr);
    message->CloseChannel();
}

TEST_F(BlockTransfer, CutHeaderKeepsTheFieldsThatDidNotCome)
{
    test::ProjectWithTerminal project(modelOf(Model::ZevQ900));
    ASSERT_TRUE(project.Project().CreateParts(0));
    std::unique_ptr<TransferMessage> message = openMessage();
    receive(*message, "7\nPumps\n4\n");
    DGraphicBlock block(4);
    block.fgColor.SetValue(9);
    block.cursorThickness.SetValue(3);
    bool graphic = false;
    EXPECT_TRUE(GetTOBlockForCurrentTerminal()->ReadHeader(*message, block, graphic));
    EXPECT_EQ(block.GetNo(), 7);
    EXPECT_EQ(block.name.Get(), "Pumps");
    EXPECT_EQ(block.bgColor.GetValue(), 4u);
    EXPECT_EQ(block.fgColor.GetValue(), 9u);
    EXPECT_EQ(block.cursorThickness.GetValue(), 3u);
    EXPECT_EQ(message->status, 0);
    message->CloseChannel();
}

TEST_F(BlockTransfer, BodyRecordsThatCannotBeMadeEndOrAreSkipped)
{
    struct Case {
        Model model;
        std::string body;
        int32_t result;
        int32_t status;
        int32_t skipped;
        int32_t objects;
    };
    const std::vector<Case> cases = {
        // A code the model knows is read as its object, here from a record cut after two
        // fields (before, the cut record ended the upload).
        {Model::ZevQ900, "VU\n1\n2\n\x01" + kRectangleQ700, 1, 0, 0, 2},
        // Codes no model knows are counted and passed over.
        {Model::ZevQ900, "QQ\n\x01" + kRectangleQ700 + "ZZ\n5\n\x01", 1, 0, 2, 1},
        // A record cut short keeps the defaults of the fields it lacks; one holding a value
        // its field cannot hold is left out. The objects after both are read (before, each
        // ended the upload).
        {Model::ZevQ900, "SQ\n0\n0\n5\n\x01" + kRectangleQ700, 1, 0, 0, 2},
        {Model::ZevQ900, "SQ\n0\n0\n5\n5\n-1\n0\n0\n0\n0\n\x01" + kRectangleQ700, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        test::ProjectWithTerminal project(modelOf(c.model));
        ASSERT_TRUE(project.Project().CreateParts(0));
        std::unique_ptr<TransferMessage> message = openMessage();
        receive(*message, c.body + kGroupEnd);
        DGraphicBlock block(4);
        message->status = 0;
        auto* converter = GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId);
        EXPECT_EQ(converter->Read(*message, block), c.result);
        EXPECT_EQ(message->status, c.status);
        EXPECT_EQ(message->GetLeftOutCount(), c.skipped);
        EXPECT_EQ(block.GetCount(), c.objects);
        message->CloseChannel();
    }
}

// A model with pixel graphics whose extended transfer can be switched off.
class PixelModel : public TAVIRO69_420 {
public:
    explicit PixelModel(bool extendedTransfer = true) : m_extendedTransfer(extendedTransfer) {}
    bool SupportsSendOptions() override { return m_extendedTransfer; }

private:
    bool m_extendedTransfer;
};

TEST_F(BlockTransfer, FillObjectsFollowEveryOtherObject)
{
    test::ProjectWithTerminal project(std::make_unique<PixelModel>());
    ASSERT_TRUE(project.Project().CreateParts(0));
    DBlock* block = GetBlockContainer()->CreateBlock(5, true);
    ASSERT_TRUE(block->AddTail(new DGrDigFill(1, 2)));
    addRectangle(*block);
    std::unique_ptr<TransferMessage> message = openMessage();
    const std::string data = compile(*message, 5, 5);
    const std::string header = "5\n\n1\n15\n\n\n\n0\n0\n0\n1\n2\n15\n1\n0\n\n\n\n\n" + kNoDirectory;
    EXPECT_EQ(data, header + kGroupStart + kRectangleQ700 + "FI\n1\n2\n\n0\n0\n4\n2\n0\n0\n\x01" + kGroupEnd);
    message->CloseChannel();
}

TEST_F(BlockTransfer, BodyEndThatDoesNotFitGoesIntoAFreshMessage)
{
    test::ProjectWithTerminal project(std::make_unique<PixelModel>());
    ASSERT_TRUE(project.Project().CreateParts(0));
    DBlock* block = GetBlockContainer()->CreateBlock(5, true);
    auto* converter = GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId);
    std::unique_ptr<TransferMessage> message = openMessage();
    message->Reset(MessageType::Block);
    const int32_t free = message->GetRemainingSpace();
    const int32_t record = static_cast<int32_t>(kRectangleQ700.size());
    // As many rectangles as fill the message with the header, the rest of it taken by
    // the block name, so that the last record ends the message's room exactly.
    int32_t count = 0;
    int32_t header = 0;
    for (;;) {
        message->Reset(MessageType::Block);
        ASSERT_TRUE(converter->WriteHeader(*message, *block));
        header = message->GetDataLength();
        const int32_t fits = (free - header - 1) / record;
        if (fits == count)
            break;
        for (; count < fits; ++count)
            addRectangle(*block);
    }
    block->name.SetText(std::string(static_cast<size_t>(free - header - 1 - count * record), 'N'));
    const size_t before = m_terminal.Frames().size();
    ASSERT_TRUE(GetBlockContainer()->CompileRange(*message, 2, 5, 5));
    const auto frames = m_terminal.Frames();
    ASSERT_EQ(frames.size(), before + 2);
    EXPECT_EQ(static_cast<int32_t>(frames[before].data.size()), free);
    EXPECT_EQ(frames[before].data.back(), '\x01');
    EXPECT_EQ(frames[before + 1].data, kGroupEnd);
    EXPECT_EQ(frames[before + 1].sequence, frames[before].sequence + 1);
    message->CloseChannel();
}

TEST_F(BlockTransfer, PixelDisplayWithoutExtendedTransferTakesNoBodyEnd)
{
    test::ProjectWithTerminal project(std::make_unique<PixelModel>(false));
    ASSERT_TRUE(project.Project().CreateParts(0));
    addRectangle(*GetBlockContainer()->CreateBlock(5, true));
    std::unique_ptr<TransferMessage> message = openMessage();
    const std::string data = compile(*message, 5, 5);
    EXPECT_EQ(data, "5\n\n1\n15\n\n\n\n0\n0\n0\n1\n1\n15\n1\n0\n\n\n\n\n" + kNoDirectory + kGroupStart + kRectangleQ700);
    message->CloseChannel();
}

// Without this guard a record too large for any message was sent again and again in
// empty messages, and a header too large was reported as nothing.
TEST_F(BlockTransfer, WhatDoesNotFitAnEmptyMessageFailsTheBlockNamingIt)
{
    test::ProjectWithTerminal project(std::make_unique<PixelModel>());
    ASSERT_TRUE(project.Project().CreateParts(0));
    std::unique_ptr<TransferMessage> message = openMessage();
    message->Reset(MessageType::Block);
    const int32_t free = message->GetRemainingSpace();

    class RecordWriter : public TOGraphicBlock_Q700_200 {
    public:
        using TOGraphicBlock_Q700_200::TOGraphicBlock_Q700_200;
        using TOBlock::writeWholeRecord;
    };
    RecordWriter writer(GetCurrentTerminal());
    DGrRectangle rectangle;
    message->Reset(MessageType::Block);
    ASSERT_TRUE(message->AddString("before"));
    size_t before = m_terminal.Frames().size();
    EXPECT_FALSE(writer.writeWholeRecord(
        *message, [&] { return message->AddString(std::string(static_cast<size_t>(free), 'x')); }, rectangle));
    EXPECT_EQ(message->status, 38);
    std::string name;
    rectangle.GetTypeDisplayName(name);
    EXPECT_EQ(message->currentItem, name);
    // The message before the record went out once, the record never.
    EXPECT_EQ(m_terminal.Frames().size(), before + 1);

    DBlock* block = GetBlockContainer()->CreateBlock(5, true);
    block->name.SetText(std::string(static_cast<size_t>(free), 'N'));
    message->status = 0;
    before = m_terminal.Frames().size();
    EXPECT_FALSE(GetBlockContainer()->CompileRange(*message, 2, 5, 5));
    EXPECT_EQ(message->status, 38);
    block->GetTypeDisplayName(name);
    EXPECT_EQ(message->currentItem, name);
    EXPECT_EQ(m_terminal.Frames().size(), before);
    message->CloseChannel();
}

TEST_F(BlockTransfer, RecipeDirectoryFollowsTheMailPartTwiceWhereRecipesHaveDirectories)
{
    struct Case {
        Model model;
        std::string tail;  // the end of block 5's header
    };
    const std::vector<Case> cases = {
        {Model::Taviro30, kMail + "4\n4\n"},
        {Model::Taviro70, kMail + "4\n4\n"},
        // The newest header sends it once.
        {Model::Taviro91, kMail + "4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.model));
        test::ProjectWithTerminal project(modelOf(c.model));
        ASSERT_TRUE(project.Project().CreateParts(0));
        GetSetupRecipeSignals()->enableDirectories.SetValue(true);
        fillProject();
        GetBlockContainer()->FindBlock(5)->recipeDirectory.SetValue(4);
        std::unique_ptr<TransferMessage> message = openMessage();
        const std::string data = compile(*message, 5, 5);
        EXPECT_TRUE(data.ends_with(c.tail + kGroupStart + kGroupEnd)) << data;
        message->CloseChannel();
    }
}

} // namespace
} // namespace td
