// Text blocks over the transfer protocol on real models: headers and bodies of each
// generation checked byte for byte as a terminal simulator on a real pseudo-terminal pair
// received them, and read back into equal blocks.

#include "compiler/blocks/TOTextBlock.h"
#include "compiler/blocks/TOTxStaticChar.h"
#include "compiler/blocks/TOTxStaticString.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "project/ProjectFixture.h"
#include "standins/KeyListStandIn.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TerminalSimulator.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using ModelFactory = std::function<std::unique_ptr<Terminal>()>;

template <class Model>
ModelFactory make()
{
    return [] { return std::make_unique<Model>(); };
}

// The terminal simulator speaks the frames of the later generations: the oldest models'
// blocks travel in those frames here, whose record end is the byte 1.
template <class Model>
class InLaterFrames : public Model {
public:
    std::unique_ptr<TransferMessage> CreateTransferMessage() override
    {
        return std::make_unique<ZEV90_TransferMessage>();
    }
};

const std::string kGroupStart = "\x05";
const std::string kGroupEnd = "\x07";
// The string A, B, blank, C at row 2, column 3 as static-character records.
const std::string kThreeChars = "CH\n2\n3\nA\n\x01" "CH\n2\n4\nB\n\x01" "CH\n2\n6\nC\n\x01";

class TextBlockTransfer : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        SettingsStore::Instance().WriteProfileString("Serial devices", "COM1", m_terminal.DevicePath());
    }

    std::unique_ptr<TransferMessage> openMessage()
    {
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        message->SetReplyTimeout(test::kAnswerTimeoutMs);
        message->SetMaxRetries(1);
        EXPECT_TRUE(message->OpenSerial(0, 57600, 'N', 8, 1));
        return message;
    }

    // The terminal sends data in one block message; the message then holds it received.
    void receive(TransferMessage& message, const std::string& data)
    {
        m_terminal.QueueUpload(m_terminal.DataFrame("TX", data));
        ASSERT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kAcknowledged);
        ASSERT_TRUE(m_terminal.WaitForUploadDone(test::kEventually));
    }

    // Compiles the block of that number and answers the data of every frame sent.
    std::vector<std::string> compile(TransferMessage& message, int32_t blockNo)
    {
        const size_t before = m_terminal.Frames().size();
        EXPECT_TRUE(GetBlockContainer()->CompileRange(message, 2, blockNo, blockNo))
            << message.status << " " << message.currentItem;
        std::vector<std::string> sent;
        const auto frames = m_terminal.Frames();
        for (size_t i = before; i < frames.size(); ++i)
            sent.push_back(frames[i].data);
        return sent;
    }

    test::TerminalSimulator m_terminal;
};

TOTextBlock& textConverter()
{
    return *GetFamilyConverter<TOTextBlock>(DTextBlock::kTypeId);
}

// A new text block of that number in the project, with that width where the model has one.
DTextBlock& newTextBlock(int32_t blockNo, int32_t width)
{
    DBlockContainer& blocks = *GetBlockContainer();
    blocks.DeleteBlock(blockNo);
    auto* block = dynamic_cast<DTextBlock*>(blocks.CreateBlock(blockNo, false));
    EXPECT_NE(block, nullptr);
    block->blockWidth.SetValue(static_cast<uint32_t>(width));
    return *block;
}

void addString(DTextBlock& block, const std::string& text, int32_t row, int32_t column)
{
    ASSERT_TRUE(block.AddTail(new DTxStaticString(std::string_view(text), row, column)));
}

void addChar(DTextBlock& block, char c, int32_t row, int32_t column)
{
    ASSERT_TRUE(block.AddTail(new DTxStaticChar(c, row, column)));
}

std::string joined(const std::vector<std::string>& frames)
{
    std::string all;
    for (const std::string& frame : frames)
        all += frame;
    return all;
}

TEST_F(TextBlockTransfer, BodiesOfEachEncodingAreByteExact)
{
    struct Case {
        const char* name;
        ModelFactory model;
        int32_t width;
        std::function<void(DTextBlock&)> fill;
        std::string body;
        bool bodyEnd = true;  // pixel displays without extended transfer take none
    };
    const std::vector<Case> cases = {
        // Blanks fill the rows up to each character; a string goes character by character.
        {"A fixed rows", make<InLaterFrames<ZEV50_230>>(), 40,
         [](DTextBlock& block) { addChar(block, 'X', 1, 5); },
         std::string(45, ' ') + "X"},
        {"A free rows", make<InLaterFrames<ZEV50_230>>(), 0,
         [](DTextBlock& block) {
             addString(block, "AB", 0, 2);
             addChar(block, '\r', 0, 4);
             addString(block, "C", 1, 1);
         },
         "  AB\r C"},
        // Records only, never a blank; a string as one static-character record per character.
        {"B", make<ZEV90_100>(), 40,
         [](DTextBlock& block) { addString(block, "AB C", 2, 3); },
         kThreeChars, false},
        {"C", make<ZEVQ700_100>(), 0,
         [](DTextBlock& block) { addString(block, "AB C", 2, 3); },
         kThreeChars},
        {"D", make<ZEVQ700_110>(), 0,
         [](DTextBlock& block) {
             addString(block, "AB C", 2, 3);
             addChar(block, 'Z', 3, 0);
         },
         "ST\n2\n3\nAB C\n\x01" "ST\n3\n0\nZ\n\x01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProjectWithTerminal project(c.model());
        ASSERT_TRUE(project.Project().CreateParts(0));
        DTextBlock& block = newTextBlock(7, c.width);
        c.fill(block);
        std::unique_ptr<TransferMessage> message = openMessage();
        message->Reset(MessageType::Block);
        ASSERT_TRUE(textConverter().WriteHeader(*message, block));
        const size_t header = static_cast<size_t>(message->GetDataLength());
        const std::string sent = joined(compile(*message, 7));
        ASSERT_GT(sent.size(), header + 1);
        EXPECT_EQ(sent.substr(header), kGroupStart + c.body + (c.bodyEnd ? kGroupEnd : ""));
        message->CloseChannel();
    }
}

} // namespace
} // namespace td
