// A graphic block with a static symbol, a digital symbol, a multiple symbol and a fill
// point, naming symbols of the library and built-in symbols, sent with the library to a
// terminal simulator over a real pseudo-terminal pair and received by a new project: the
// objects come back equal and of the library only the used symbols travel.

#include "compiler/blocks/TOBlock.h"
#include "compiler/blocks/TOGraphicBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "project/ProjectFixture.h"
#include "support/InternDriverProject.h"
#include "terminal/models/Taviro70.h"
#include "support/SimulatorLine.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

constexpr int32_t kBlockNo = 5;

std::unique_ptr<DSymbol> librarySymbol(const std::string& name, int32_t width, int32_t height)
{
    auto symbol = std::make_unique<DSymbol>();
    symbol->name.SetText(name);
    EXPECT_TRUE(symbol->AllocBitmap(width, height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            symbol->SetPixel(uint32_t(x), uint32_t(y), uint32_t(x * 3 + y) % 16);
    return symbol;
}

class SymbolObjectsTransfer : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        m_line.UseAsCom1();
        Install("Intern", true);
    }
    void TearDown() override
    {
        m_received.reset();
        m_sent.reset();
        ProjectTest::TearDown();
    }

    // TAVIRO70_420: sixteen names of a multiple symbol, scaled symbols, colours.
    static std::unique_ptr<test::InternDriverProject> newProject()
    {
        return std::make_unique<test::InternDriverProject>(std::make_unique<TAVIRO70_420>(), true);
    }

    std::unique_ptr<TransferMessage> openMessage()
    {
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        EXPECT_TRUE(test::SimulatorLine::OpenOn(*message));
        return message;
    }

    // The terminal sends one frame; the message then holds it received.
    void receive(TransferMessage& message, const test::TerminalSimulator::Frame& frame)
    {
        m_line.Receive(message, frame.type, frame.data, frame.sequence);
    }

    // The sent project: a library of four symbols and block 5 with the four objects,
    // which name three of them and the built-in BULB.
    DBlock& buildProject()
    {
        m_sent = newProject();
        DSymbolContainer& library = *GetSymbolContainer();
        for (const auto& [name, width, height] : std::vector<std::tuple<std::string, int32_t, int32_t>>{
                 {"VALVE", 12, 9}, {"PUMP", 20, 14}, {"UNUSED", 5, 5}, {"TANK", 30, 40}})
            EXPECT_NE(library.AddSymbol(*librarySymbol(name, width, height)), nullptr);
        DBlock* block = GetBlockContainer()->CreateBlock(kBlockNo, true);
        EXPECT_NE(block, nullptr);

        auto* still = new DGrStaticSymbol(10, 20);
        still->Symbol().SetText("VALVE");
        still->SetStoredXSize(24);
        still->SetStoredYSize(18);
        auto* digital = new DGrDigSymbol(40, 20);
        digital->IO().SetText("M8192");
        digital->SymbolOff().SetText("PUMP");
        digital->SymbolOn().SetText("BULB");
        digital->Man().SetValue(true);
        digital->SecurityLevel().SetValue(2);
        auto* multiple = new DGrMultiSymbol(80, 20);
        multiple->IO().SetText("D8192");
        multiple->IOMove().SetText("D8193");
        multiple->IOMoveY().SetText("D8194");
        multiple->Symbol(0).SetText("VALVE");
        multiple->Symbol(1).SetText("BULB");
        // A name among the last eight, which this model sends after the object id.
        multiple->Symbol(12).SetText("TANK");
        auto* fill = new DGrDigFill(150, 60);
        fill->IO().SetText("M8193");
        fill->OffColor().SetValue(3);
        fill->OnColor().SetValue(9);
        for (DBase* object : std::vector<DBase*>{still, digital, multiple, fill}) {
            EXPECT_TRUE(block->AddTail(object));
            EXPECT_TRUE(object->Check(nullptr)) << object->GetTypeId();
        }
        return *block;
    }

    // Sends the block and then the library; the block's last frame and the library's frames.
    void download(test::TerminalSimulator::Frame& blockFrame, std::vector<test::TerminalSimulator::Frame>& symbolFrames)
    {
        std::unique_ptr<TransferMessage> message = openMessage();
        ASSERT_TRUE(GetBlockContainer()->CompileRange(*message, 2, kBlockNo, kBlockNo));
        const size_t blockFrames = m_terminal.Frames().size();
        ASSERT_TRUE(GetSymbolContainer()->Compile(*message));
        const std::vector<test::TerminalSimulator::Frame> frames = m_terminal.Frames();
        message->CloseChannel();
        ASSERT_GT(blockFrames, 0u);
        blockFrame = frames[blockFrames - 1];
        symbolFrames.assign(frames.begin() + std::ptrdiff_t(blockFrames), frames.end());
    }

    // Reads the received block frame's header and body into the block; the body's result.
    int32_t readBlock(TransferMessage& message, const test::TerminalSimulator::Frame& frame, DGraphicBlock& block)
    {
        receive(message, frame);
        bool graphic = false;
        EXPECT_TRUE(GetTOBlockForCurrentTerminal()->ReadHeader(message, block, graphic));
        EXPECT_TRUE(message.SkipToGroup());
        auto* converter = GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId);
        EXPECT_NE(converter, nullptr);
        return converter ? converter->Read(message, block) : 0;
    }

    test::TerminalSimulator m_terminal;
    test::SimulatorLine m_line {m_terminal};
    std::unique_ptr<test::InternDriverProject> m_sent;
    std::unique_ptr<test::InternDriverProject> m_received;
};

TEST_F(SymbolObjectsTransfer, ABlockOfSymbolObjectsAndItsUsedSymbolsComeBackEqual)
{
    DBlock& block = buildProject();
    DSymbolContainer& library = *GetSymbolContainer();
    const BuiltInSymbol* bulb = nullptr;
    ASSERT_TRUE(GetCurrentTerminal()->FindBuiltInSymbol("BULB", bulb));
    test::TerminalSimulator::Frame blockFrame;
    std::vector<test::TerminalSimulator::Frame> symbolFrames;
    download(blockFrame, symbolFrames);

    // Upload into a new project of the same model.
    m_received = newProject();
    std::unique_ptr<TransferMessage> message = openMessage();
    DGraphicBlock received;
    ASSERT_TRUE(readBlock(*message, blockFrame, received));
    DSymbolContainer& receivedLibrary = *GetSymbolContainer();
    for (const auto& frame : symbolFrames) {
        if (frame.type != "SY")
            continue;
        receive(*message, frame);
        ASSERT_TRUE(receivedLibrary.CheckCompile(*message)) << frame.data.substr(0, 20);
    }
    message->CloseChannel();

    std::vector<DBase*> sentObjects;
    std::vector<DBase*> receivedObjects;
    block.CollectChildren(sentObjects);
    received.CollectChildren(receivedObjects);
    ASSERT_EQ(receivedObjects.size(), sentObjects.size());
    for (size_t n = 0; n < sentObjects.size(); ++n) {
        SCOPED_TRACE(sentObjects[n]->GetTypeId());
        EXPECT_EQ(receivedObjects[n]->GetTypeId(), sentObjects[n]->GetTypeId());
        EXPECT_TRUE(receivedObjects[n]->IsEqualTo(*sentObjects[n]));
    }
    // The used symbols, and only they, arrived equal; the built-in one is not sent.
    EXPECT_EQ(receivedLibrary.GetSymbolCount(), 3);
    for (const char* name : {"VALVE", "PUMP", "TANK"}) {
        DSymbol* arrived = receivedLibrary.FindSymbol(name);
        ASSERT_NE(arrived, nullptr) << name;
        EXPECT_TRUE(arrived->IsEqualTo(*library.FindSymbol(name))) << name;
    }
    EXPECT_EQ(receivedLibrary.FindSymbol("UNUSED"), nullptr);
}

// A symbol header with a number its field cannot hold (a size or mask colour no word holds,
// a compressed flag beyond 32 bits) would give a symbol cut from the one sent: the symbol is
// left out with its data and told with its number in the library; the symbols after it are
// read. A compressed flag of any other number but 0 reads as compressed.
TEST_F(SymbolObjectsTransfer, ASymbolHeaderWithANumberItsFieldCannotHoldIsLeftOutAndTheNextRead)
{
    buildProject();
    test::TerminalSimulator::Frame blockFrame;
    std::vector<test::TerminalSimulator::Frame> symbolFrames;
    download(blockFrame, symbolFrames);
    ASSERT_FALSE(symbolFrames.empty());
    // VALVE, 12 x 9, no mask colour, compressed, the model's 256 colours.
    const std::string header = "\n12\n9\n255\n1\n256\n";
    const test::TerminalSimulator::Frame& first = symbolFrames.front();
    ASSERT_EQ(first.data.rfind("VALVE\n", 0), 0u) << first.data.substr(0, 30);
    const size_t at = first.data.find(header);
    ASSERT_NE(at, std::string::npos) << first.data.substr(0, 30);
    struct Case {
        const char* header;
        bool leftOut;
    };
    const Case cases[] = {
        {"\n12\n9\n65536\n1\n256\n", true},      {"\n12\n9\n4294967551\n1\n256\n", true},
        {"\n12\n9\n-1\n1\n256\n", true},         {"\n12\n9\n255\n4294967297\n256\n", true},
        {"\n12\n4294967305\n255\n1\n256\n", true}, {"\n12\n9\n255\n7\n256\n", false},
        {"\n12\n9\n3\n1\n256\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        m_received.reset();
        m_received = newProject();
        std::unique_ptr<TransferMessage> message = openMessage();
        message->leftOut.clear();
        DSymbolContainer& library = *GetSymbolContainer();
        for (test::TerminalSimulator::Frame frame : symbolFrames) {
            if (frame.type != "SY")
                continue;
            if (frame.sequence == 0 && frame.data.rfind("VALVE\n", 0) == 0)
                frame.data.replace(at, header.size(), c.header);
            receive(*message, frame);
            library.CheckCompile(*message);
            EXPECT_LT(message->status, TransferStatus::FirstFinal);
        }
        message->CloseChannel();
        EXPECT_EQ(library.FindSymbol("VALVE") == nullptr, c.leftOut);
        EXPECT_NE(library.FindSymbol("PUMP"), nullptr);
        EXPECT_NE(library.FindSymbol("TANK"), nullptr);
        ASSERT_EQ(message->GetLeftOutCount(), c.leftOut ? 1 : 0);
        if (c.leftOut) {
            EXPECT_EQ(message->leftOut[0].kind, "Symbol");
            EXPECT_EQ(message->leftOut[0].number, 1);
        }
    }
}

// Without the check of received extents the static symbol took a negative size from a
// right edge before its position. Such a symbol is left out, counted as skipped, and the
// block is read on.
TEST_F(SymbolObjectsTransfer, ASymbolWhoseExtentEndsBeforeItIsLeftOutAndTheBlockReadOn)
{
    buildProject();
    test::TerminalSimulator::Frame blockFrame;
    std::vector<test::TerminalSimulator::Frame> symbolFrames;
    download(blockFrame, symbolFrames);
    // The static symbol at (10, 20), 24 x 18: its edges 33 and 37; the right edge now 5.
    const std::string record = "SB\n10\n20\nVALVE\n33\n37\n";
    const size_t at = blockFrame.data.find(record);
    ASSERT_NE(at, std::string::npos);
    blockFrame.data.replace(at, record.size(), "SB\n10\n20\nVALVE\n5\n37\n");

    m_received = newProject();
    std::unique_ptr<TransferMessage> message = openMessage();
    DGraphicBlock received;
    message->status = 0;
    EXPECT_EQ(readBlock(*message, blockFrame, received), 1);
    EXPECT_NE(message->status, 41);
    EXPECT_EQ(message->GetLeftOutCount(), 1);
    std::vector<DBase*> objects;
    received.CollectChildren(objects);
    for (const DBase* object : objects)
        EXPECT_NE(object->GetTypeId(), DGrStaticSymbol::kTypeId);
    message->CloseChannel();
}

} // namespace
} // namespace td
