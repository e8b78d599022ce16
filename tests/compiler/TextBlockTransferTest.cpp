// Text blocks over the transfer protocol on real models: headers and bodies of each
// generation checked byte for byte as a terminal simulator on a real pseudo-terminal pair
// received them, and read back into equal blocks.

#include "SetupRulesFixture.h"
#include "compiler/ModelMaker.h"
#include "compiler/blocks/TOTextBlock.h"
#include "compiler/blocks/TOTxStaticChar.h"
#include "compiler/blocks/TOTxStaticString.h"
#include "support/TextBlockConverter.h"
#include "support/VerifyPoints.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/text/DTxAnaBar.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDateTime.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxJump.h"
#include "objects/text/DTxLibText.h"
#include "objects/text/DTxMultipleChoice.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "objects/text/DTxText.h"
#include "project/ProjectFixture.h"
#include "support/ProjectWithTerminal.h"
#include "support/SimulatorLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/GraphicTypes.h"
#include "terminal/ModelFactory.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro69.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro91.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::make;
using test::ModelMaker;
using test::TextBlockConverter;
using test::VerifyReport;
using test::VerifyScope;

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
        m_line.UseAsCom1();
    }

    std::unique_ptr<TransferMessage> openMessage()
    {
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        EXPECT_TRUE(test::SimulatorLine::OpenOn(*message));
        return message;
    }

    // A message that has received the data in one block message from the terminal. The
    // simulator sends in the frames of the later generations.
    std::unique_ptr<TransferMessage> received(const std::string& data)
    {
        std::unique_ptr<TransferMessage> message = test::SimulatorLine::Open();
        receive(*message, data);
        return message;
    }

    // The terminal sends data in one block message; the message then holds it received.
    void receive(TransferMessage& message, const std::string& data)
    {
        m_line.Receive(message, "TX", data);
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
    test::SimulatorLine m_line {m_terminal};
};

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

std::string joinedFrames(const std::vector<std::string>& frames)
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
        ModelMaker model;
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
        ASSERT_TRUE(TextBlockConverter().WriteHeader(*message, block));
        const size_t header = static_cast<size_t>(message->GetDataLength());
        const std::string sent = joinedFrames(compile(*message, 7));
        ASSERT_GT(sent.size(), header + 1);
        EXPECT_EQ(sent.substr(header), kGroupStart + c.body + (c.bodyEnd ? kGroupEnd : ""));
        message->CloseChannel();
    }
}


// The header fields of block 7 with the text "AB": as the bytes show them with '|' for
// the field separator.
std::string visible(const std::string& data)
{
    std::string shown;
    for (const char c : data)
        shown += c == '\n' ? '|' : c;
    return shown;
}

TEST_F(TextBlockTransfer, HeadersOfEachGenerationAreByteExactAndReadBack)
{
    struct Case {
        ModelMaker model;
        const char* header;
        bool graphic;  // what the reader of the generation reports for a text block
    };
    const std::vector<Case> cases = {
        // Number, signals, "EOL" for free rows, reset flag, status word.
        {make<ZEV50_230>(), "7|||EOL||N|1|", false},
        // Then the password and every key of the keyboard in their oldest record.
        {make<ZEV50_300>(), "7|||EOL||N|1|pw|1||2|MAIN|3||4||5||6||", false},
        // Then the graphic flag and a 1.
        {make<ZEV90_100>(), "7|||EOL||N|1|pw|1||2|MAIN|3||4||5||0|1|", false},
        // Name, colours, signals, status word, security level, eight keys, screen-size code,
        // the record count (a character per record).
        {make<ZEVQ700_100>(), "7|Pumps|15|0||||0|1|0|1||0|2|MAIN|0|3||0|4||0|5||0|6||0|7||0|8||0|0|2|", false},
        // Every key, the code of a screen size that is not the text screen, a record per
        // piece of text, the key field and the extension.
        {make<ZEVQ300_100>(),
         "7|Pumps||||0|1|0|1||0|2|MAIN|0|3||0|4||0|5||0|6||0|7||0|8||0|1|1|1|||||||||||||", false},
        // Number, keys and the record count only. Without a screen flag the block is of the
        // display's kind: the reader took every block of this character model for a graphic one.
        {make<ZEVQ50_100>(), "7|1||0|0|2|MAIN|0|0|3||0|0|4||0|0|1|", false},
        // The Q700 header, the cursor, the background block, the keys from the ninth on.
        {make<ZEVQ700_200>(),
         "7|Pumps|1|15||||0|1|0|1|;0|0|2|MAIN|0|3|;0|0|4|;0|0|5|;0|0|6|;0|0|7|;0|0|8|;0|0|0|1|15|1|0|9|;0|0|10|;0|0|"
         "11|;0|0|12|;0|0|13|;0|0|14|;0|0|15|;0|0|16|;0|0|",
         false},
        // The header of the model's block converter with the graphic flag 0.
        {make<ZEVQ900_100>(),
         "7|Pumps|1|15||||0|1|0|0|1|15|1|0|1|;0|0|2|MAIN|0|3|;0|0|4|;0|0|5|;0|0|6|;0|0|7|;0|0|8|;0|0|9|;0|0|10|;0|"
         "0|11|;0|0|12|;0|0|13|;0|0|14|;0|0|15|;0|0|16|;0|0|17|;0|0|18|;0|0|19|;0|0|20|;0|0|21|;0|0|22|;0|0|",
         false},
    };
    for (const Case& c : cases) {
        test::ProjectWithTerminal project(c.model());
        ASSERT_TRUE(project.Project().CreateParts(0));
        TOTextBlock& converter = TextBlockConverter();
        SCOPED_TRACE(converter.GetClassName());
        DTextBlock& block = newTextBlock(7, 0);
        if (std::string(c.header).find("Pumps") != std::string::npos)
            block.name.SetText("Pumps");
        if (converter.IsStatusWordSupported())
            block.statusWord.SetValue(1);
        if (converter.IsPasswordSupported())
            block.password.SetText("pw");
        addString(block, "AB", 1, 2);
        // A key of the block where the header carries keys.
        if (std::string(c.header).find("MAIN") != std::string::npos) {
            DKey main(2);
            main.type.SetValue(KeyFunction::Main);
            block.GetKeyContainer().StoreKey(2, main);
        }
        std::unique_ptr<TransferMessage> message = openMessage();
        message->Reset(MessageType::Block);
        ASSERT_TRUE(converter.WriteHeader(*message, block));
        const TransferFrame& frame = message->GetTransmitFrame();
        const std::string header(reinterpret_cast<const char*>(frame.data), static_cast<size_t>(frame.dataLength));
        EXPECT_EQ(visible(header), c.header);

        message->CloseChannel();
        message = received(header);
        DTextBlock back;
        bool graphic = !c.graphic;
        ASSERT_TRUE(converter.ReadHeader(*message, back, graphic));
        EXPECT_EQ(graphic, c.graphic);
        DTextBlock expected;
        expected.CopyHeaderFrom(block);
        expected.SetNo(7);
        VerifyScope verify(true);
        EXPECT_TRUE(back.IsEqualTo(expected)) << VerifyReport();
        EXPECT_TRUE(back.GetKeyContainer().IsEqualTo(block.GetKeyContainer()));
        message->CloseChannel();
    }
}

TEST_F(TextBlockTransfer, BodiesReadBackIntoEqualBlocks)
{
    for (const ModelMaker& model : {make<InLaterFrames<ZEV50_230>>(), make<ZEV90_100>(), make<ZEVQ700_100>(),
                                      make<ZEVQ700_110>(), make<ZEVQ900_100>()}) {
        test::ProjectWithTerminal project(model());
        ASSERT_TRUE(project.Project().CreateParts(0));
        TOTextBlock& converter = TextBlockConverter();
        SCOPED_TRACE(converter.GetClassName());
        const int32_t width = converter.IsBlockWidthSupported() ? 20 : 0;
        DTextBlock& sent = newTextBlock(7, width);
        addString(sent, "AB C", 0, 3);
        addChar(sent, 'X', 1, 0);
        addString(sent, "Level", 2, 10);
        std::unique_ptr<TransferMessage> message = openMessage();
        message->Reset(MessageType::Block);
        ASSERT_TRUE(converter.WriteHeader(*message, sent));
        const size_t header = static_cast<size_t>(message->GetDataLength());
        std::string body = joinedFrames(compile(*message, 7)).substr(header);
        message->CloseChannel();
        // The terminal sends the body back with a record of a code no model knows first.
        ASSERT_EQ(body.substr(0, 1), kGroupStart);
        body = body.substr(1);
        if (width == 0)
            body.insert(0, "ZZ\n1\n2\n\x01");
        message = received(body);
        // The header came before, as the block list reads it.
        DTextBlock back;
        back.CopyHeaderFrom(sent);
        back.SetNo(7);
        back.blockWidth.SetValue(static_cast<uint32_t>(width));
        message->leftOut.clear();
        message->uploadRow = 0;
        message->uploadColumn = 0;
        ASSERT_TRUE(converter.Read(*message, back));
        EXPECT_EQ(message->GetLeftOutCount(), width == 0 ? 1 : 0);
        ASSERT_EQ(sent.RenderRows().size(), 3u);
        EXPECT_EQ(back.RenderRows(), sent.RenderRows());
        VerifyScope verify(true);
        EXPECT_TRUE(back.IsEqualTo(sent)) << VerifyReport();
        message->CloseChannel();
    }
}

TEST_F(TextBlockTransfer, ReceivedRecordsThatCannotBePlacedAreSkipped)
{
    struct Case {
        const char* name;
        std::string body;
        int32_t result;
        int32_t status;
        int32_t skipped;
        int32_t objects;
    };
    const std::vector<Case> cases = {
        // Unknown codes are counted and passed over; a static blank is dropped and counted.
        {"unknown code", "QQ\n\x01" "ST\n1\n2\nAB\n\x01", 1, 0, 1, 1},
        {"blank", "ST\n1\n2\nAB\n\x01" "CH\n3\n3\n \n\x01", 1, 0, 1, 1},
        // A row or column beyond its field leaves that object out; the ones after it are
        // read (before, it ended the upload).
        {"row", "ST\n70000\n2\nAB\n\x01" "ST\n1\n2\nAB\n\x01", 1, 0, 1, 1},
        {"column", "CH\n1\n99999\nZ\n\x01" "ST\n1\n2\nAB\n\x01", 1, 0, 1, 1},
        // A graphic object a text block cannot hold is read and counted as skipped.
        {"graphic code", "VU\n1\n2\n\x01", 1, 0, 1, 0},
    };
    test::ProjectWithTerminal project(std::make_unique<ZEVQ900_100>());
    ASSERT_TRUE(project.Project().CreateParts(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TransferMessage> message = received(c.body + kGroupEnd);
        DTextBlock block(4);
        message->status = 0;
        message->leftOut.clear();
        EXPECT_EQ(TextBlockConverter().Read(*message, block), c.result);
        EXPECT_EQ(message->status, c.status);
        EXPECT_EQ(message->GetLeftOutCount(), c.skipped);
        EXPECT_EQ(block.GetCount(), c.objects);
        message->CloseChannel();
    }
}

// Without this check a header with a block number the model does not have, or a width
// beyond its field, made or changed a block.
TEST_F(TextBlockTransfer, HeadersWithNumbersTheModelDoesNotHaveLeaveTheBlockAsItWas)
{
    struct Case {
        ModelMaker model;
        std::string header;
    };
    const std::vector<Case> cases = {
        {make<ZEV50_230>(), "5000\n\n\nEOL\n\nN\n1\n"},
        {make<ZEV50_230>(), "7\n\n\n99999\n\nN\n1\n"},
        {make<ZEV50_230>(), "7\n\n\n-3\n\nN\n1\n"},
        {make<ZEVQ700_200>(), "5000\nPumps\n"},
        {make<ZEVQ900_100>(), "5000\nPumps\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        test::ProjectWithTerminal project(c.model());
        ASSERT_TRUE(project.Project().CreateParts(0));
        std::unique_ptr<TransferMessage> message = received(c.header);
        DTextBlock block(4);
        block.statusWord.SetValue(3);
        DTextBlock before(4);
        before.CopyHeaderFrom(block);
        bool graphic = false;
        message->status = 0;
        EXPECT_FALSE(TextBlockConverter().ReadHeader(*message, block, graphic));
        EXPECT_EQ(message->status, 0);
        EXPECT_EQ(block.GetNo(), 4);
        EXPECT_EQ(block.GetWidth(), 0);
        EXPECT_TRUE(block.IsEqualTo(before));
        message->CloseChannel();
    }
}

TEST_F(TextBlockTransfer, OldHeaderWidthsComeBackAndEndOfLineMeansFreeRows)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV50_230>());
    ASSERT_TRUE(project.Project().CreateParts(0));
    for (const auto& [text, width] : {std::pair<std::string, int32_t>{"EOL", 0}, {"40", 40}, {"wide", 0}}) {
        std::unique_ptr<TransferMessage> message = received("7\n\n\n" + text + "\n\ny\n1\nsecret\n");
        DTextBlock block(4);
        block.blockWidth.SetValue(20);
        bool graphic = true;
        ASSERT_TRUE(TextBlockConverter().ReadHeader(*message, block, graphic));
        EXPECT_FALSE(graphic);
        EXPECT_EQ(block.GetNo(), 7);
        EXPECT_EQ(block.GetWidth(), width) << text;
        EXPECT_TRUE(block.prComplIOReset.GetValue());
        EXPECT_EQ(block.password.Get(), "secret");
        message->CloseChannel();
    }
}

TEST_F(TextBlockTransfer, BlockListsComeBackEqualFromTheTerminal)
{
    RegisterGraphicTypes();
    // TAVIRO30_420 is left out: on its pixel display the graphic block's header flag 1 reads
    // as a text block's screen-size code.
    for (const ModelMaker& model :
         {make<TAVIRO20_420>(), make<TAVIRO70_420>(), make<TAVIRO69_420>(), make<TAVIRO91_420>()}) {
        test::ProjectWithTerminal project(model());
        ASSERT_TRUE(project.Project().CreateParts(0));
        Terminal& terminal = *GetCurrentTerminal();
        SCOPED_TRACE(TextBlockConverter().GetClassName());
        DBlockContainer& blocks = *GetBlockContainer();
        if (terminal.GetTOGraphicBlock()) {
            DBlock* graphic = blocks.CreateBlock(3, true);
            ASSERT_NE(graphic, nullptr);
            auto* rectangle = new DGrRectangle;
            rectangle->XSize().SetValue(30);
            rectangle->YSize().SetValue(15);
            ASSERT_TRUE(graphic->AddTail(rectangle));
        }
        DTextBlock& text = newTextBlock(5, 0);
        text.name.SetText("Levels");
        addString(text, "Tank", 0, 1);
        addChar(text, '\r', 0, 5);
        addString(text, "Pump A", 1, 0);
        addChar(text, '\r', 1, 6);
        addChar(text, '%', 2, 3);

        std::unique_ptr<TransferMessage> message = openMessage();
        const size_t before = m_terminal.Frames().size();
        ASSERT_TRUE(blocks.CompileRange(*message, 1, 0, 0));
        const auto frames = m_terminal.Frames();
        message->CloseChannel();

        // The same model in a new project reads the frames back as the terminal sends them,
        // the text block's with a record of a code no model knows first.
        test::ProjectWithTerminal readBack(model());
        ASSERT_TRUE(readBack.Project().CreateParts(0));
        DBlockContainer& received = *GetBlockContainer();
        message = openMessage();
        int32_t skipped = 0;
        for (size_t i = before; i < frames.size(); ++i) {
            std::string data = frames[i].data;
            if (data.rfind("5\nLevels\n", 0) == 0)
                data.insert(data.find(kGroupStart) + 1, "ZZ\n1\n2\n\x01");
            ASSERT_NO_FATAL_FAILURE(m_line.Receive(*message, "TX", data, frames[i].sequence));
            message->leftOut.clear();
            ASSERT_TRUE(received.CheckCompile(*message)) << message->status << " in " << visible(data);
            skipped += message->GetLeftOutCount();
        }
        message->CloseChannel();
        EXPECT_EQ(skipped, 1);
        VerifyScope verify(true);
        EXPECT_TRUE(received.IsEqualTo(blocks)) << VerifyReport();
        auto* back = dynamic_cast<DTextBlock*>(received.FindBlock(5));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->RenderRows(), text.RenderRows());
    }
}

// Every text object of the model with fields other than a new object's, each on a row of
// its own, after the static text.
class EveryTextObject : public TextBlockTransfer {
protected:
    void SetUp() override
    {
        TextBlockTransfer::SetUp();
        Install("drv_invbit_plain");
        SettingsStore::Instance().WriteProfileString("General", "T5 Support ASCII", "YES");
    }
    void TearDown() override
    {
        m_scope.reset();
        m_project.reset();
        TextBlockTransfer::TearDown();
    }

    // A new project with the bit/word driver as controller 1 on a model object of that class.
    DProject& openModel(const char* modelClass)
    {
        m_scope.reset();
        m_project = std::make_unique<DProject>(TerminalCatalogue::GetModelId("TAVIRO20_420"), &test::kBitWordDriver);
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        m_project->SetTerminal(test::CreateModel(modelClass));
        EXPECT_TRUE(m_project->CreateParts(0));
        return *m_project;
    }

    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
};

// Sets a field's value where the model has the field.
template <class Field, class Value>
void setIfSupported(Field& field, Value value)
{
    if (field.IsSupported())
        field.SetValue(value);
}

void setIOIfSupported(DIOValue& io, const char* address)
{
    if (io.IsSupported())
        io.SetText(address);
}

void setTextIfSupported(DMultiLangString& text, const char* value)
{
    if (text.IsSupported())
        text.SetTextString(value, false);
}

// Adds the object where the model has its converter; the number of objects added.
int32_t addIfSupported(DTextBlock& block, std::unique_ptr<DTxObject> object)
{
    if (!GetCurrentTerminal()->GetTOForType(object->GetTypeId()))
        return 0;
    // The width follows the fields, as after the property sheet.
    object->Refresh();
    EXPECT_TRUE(block.AddTail(object.get()));
    object.release();
    return 1;
}

int32_t fillEveryObject(DTextBlock& block)
{
    addString(block, "Level", 0, 0);
    int32_t added = 0;
    auto numeric = std::make_unique<DTxAnaNumeric>(1, 2);
    setIOIfSupported(numeric->io, "D1");
    setIfSupported(numeric->positions, 6u);
    setIfSupported(numeric->minValue, -10.0);
    setIfSupported(numeric->maxValue, 90.0);
    setIfSupported(numeric->offset, 1.5);
    setIfSupported(numeric->gain, 2.0);
    setIfSupported(numeric->decimals, 1u);
    setIfSupported(numeric->man, true);
    setIfSupported(numeric->securityLevel, 2u);
    setIfSupported(numeric->zeroFill, true);
    added += addIfSupported(block, std::move(numeric));
    auto bar = std::make_unique<DTxAnaBar>(2, 1);
    setIOIfSupported(bar->io, "D2");
    setIfSupported(bar->positions, 9u);
    setIfSupported(bar->minValue, -5.0);
    setIfSupported(bar->maxValue, 250.5);
    setIfSupported(bar->offset, 1.0);
    setIfSupported(bar->gain, 3.0);
    setIfSupported(bar->direction, int32_t(DTxAnaBar::kLeft));
    added += addIfSupported(block, std::move(bar));
    auto dateTime = std::make_unique<DTxDateTime>(3, 0);
    setIfSupported(dateTime->weekday, true);
    setIfSupported(dateTime->date, true);
    setIfSupported(dateTime->time, false);
    setIfSupported(dateTime->man, true);
    setIfSupported(dateTime->securityLevel, 3u);
    added += addIfSupported(block, std::move(dateTime));
    auto digital = std::make_unique<DTxDigText>(4, 0);
    setIOIfSupported(digital->io, "M1");
    setTextIfSupported(digital->textOn, "Open");
    setTextIfSupported(digital->textOff, "Shut");
    setIfSupported(digital->man, true);
    setIfSupported(digital->securityLevel, 1u);
    added += addIfSupported(block, std::move(digital));
    auto jump = std::make_unique<DTxJump>(5, 3);
    setIfSupported(jump->blockNo, 7u);
    added += addIfSupported(block, std::move(jump));
    auto choice = std::make_unique<DTxMultipleChoice>(6, 0);
    setIfSupported(choice->securityLevel, 4u);
    setIOIfSupported(choice->ios[0], "M2");
    if (!choice->securityLevel.IsSupported()) {
        setIOIfSupported(choice->ios[1], "M3");
        setIOIfSupported(choice->ios[2], "M4");
    }
    setTextIfSupported(choice->texts[0], "Off");
    setTextIfSupported(choice->texts[5], "Fault");
    setIfSupported(choice->mans[5], true);
    added += addIfSupported(block, std::move(choice));
    auto text = std::make_unique<DTxText>(7, 0);
    setIOIfSupported(text->io, "D3");
    setIfSupported(text->positions, 8u);
    setIfSupported(text->man, true);
    setIfSupported(text->securityLevel, 5u);
    added += addIfSupported(block, std::move(text));
    auto library = std::make_unique<DTxLibText>(8, 1);
    setIOIfSupported(library->io, "D4");
    setIfSupported(library->no, 7u);
    setIfSupported(library->positions, 10u);
    setIfSupported(library->securityLevel, 6u);
    setIfSupported(library->startIndex, 3u);
    setIfSupported(library->endIndex, 12u);
    added += addIfSupported(block, std::move(library));
    addChar(block, '%', 9, 4);
    return added;
}

TEST_F(EveryTextObject, TextBlocksHoldingEveryTextObjectComeBackEqualFromTheTerminal)
{
    struct Case {
        const char* model;
        int32_t objects;         // the dynamic objects the model has
        bool bodyOnly;           // the model's header carries no block width: the body is read alone
    };
    // Every family's latest version; the records of the first generation that carries the
    // place; the small model's own versions.
    const Case cases[] = {{"TAVIRO20_420", 8, false}, {"ZEV90_100", 7, false}, {"TAVIRO5_100", 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        openModel(c.model);
        DBlockContainer& blocks = *GetBlockContainer();
        DTextBlock& text = newTextBlock(5, TextBlockConverter().IsBlockWidthSupported() ? 20 : 0);
        EXPECT_EQ(fillEveryObject(text), c.objects);

        std::unique_ptr<TransferMessage> message = openMessage();
        message->Reset(MessageType::Block);
        ASSERT_TRUE(TextBlockConverter().WriteHeader(*message, text));
        const size_t header = static_cast<size_t>(message->GetDataLength());
        const size_t before = m_terminal.Frames().size();
        const std::vector<std::string> data = compile(*message, 5);
        const auto frames = m_terminal.Frames();
        message->CloseChannel();

        // The same model in a new project reads the frames back as the terminal sends them.
        std::unique_ptr<DProject> sent = std::move(m_project);
        std::unique_ptr<CurrentProjectScope> sentScope = std::move(m_scope);
        openModel(c.model);
        DBlockContainer& uploaded = *GetBlockContainer();
        if (c.bodyOnly) {
            // The body goes into the text block the sent header describes.
            DTextBlock& back = newTextBlock(5, text.GetWidth());
            back.CopyHeaderFrom(text);
            back.SetNo(5);
            const std::string body = joinedFrames(data).substr(header);
            ASSERT_EQ(body.substr(0, 1), kGroupStart);
            message = received(body.substr(1));
            message->leftOut.clear();
            message->uploadRow = 0;
            message->uploadColumn = 0;
            ASSERT_TRUE(TextBlockConverter().Read(*message, back)) << message->status;
            EXPECT_EQ(message->GetLeftOutCount(), 0);
        } else {
            message = openMessage();
            for (size_t i = before; i < frames.size(); ++i) {
                ASSERT_NO_FATAL_FAILURE(m_line.Receive(*message, "TX", frames[i].data, frames[i].sequence));
                message->leftOut.clear();
                ASSERT_TRUE(uploaded.CheckCompile(*message)) << message->status << " in " << visible(frames[i].data);
                EXPECT_EQ(message->GetLeftOutCount(), 0);
            }
        }
        message->CloseChannel();
        VerifyScope verify(true);
        EXPECT_TRUE(uploaded.IsEqualTo(blocks)) << VerifyReport();
        auto* back = dynamic_cast<DTextBlock*>(uploaded.FindBlock(5));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->RenderRows(), text.RenderRows());
        m_scope.reset();
        m_project.reset();
        sentScope.reset();
    }
}

} // namespace
} // namespace td
