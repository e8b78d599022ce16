// The text objects of graphic blocks in a project file and on the line: all of them with
// fields away from their defaults reopen equal and save to the same bytes; a block read
// from a file drops the static texts that show nothing; and blocks of every text object
// sent to a terminal simulator over a real pseudo-terminal pair are received by a new
// project equal.

#include "ProjectFileFixture.h"

#include "compiler/blocks/TOBlock.h"
#include "compiler/blocks/TOGraphicBlock.h"
#include "core/DFuncContainer.h"
#include "core/TypeRegistry.h"
#include "core/fields/DFFont.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrDynText.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrLibText.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "support/InternDriverProject.h"
#include "support/SimulatorLine.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Two fixtures build a block of text objects, pass it through a save or a transfer, and compare
// the result child by child, in block order. The file tests open a CurrentProjectScope for each
// project, because GetBlockContainer() takes no project and answers for the current one. The
// transfer tests hold their projects in the fixture instead: a sending project fills the simulator
// with frames, then a receiving project on the same model reads the last frame back. Each object
// is handed to its block and afterwards used only through plain pointers, so a block must outlive
// the comparison.
constexpr int32_t kBlockNo = 5;

// The cast is unchecked, so the argument must really be a container. The pointers still belong to
// the block and come in its order, which lets the callers pair sent and read objects by index.
std::vector<DBase*> childrenOf(const DBase& block)
{
    std::vector<DBase*> children;
    static_cast<const DContainer&>(block).CollectChildren(children);
    return children;
}

class GraphicTextFile : public ProjectFile {
protected:
    // The font test walks the type registry to find its objects, so the graphic types are
    // registered before a test body runs.
    void SetUp() override
    {
        ProjectFile::SetUp();
        RegisterGraphicTypes();
    }
};

// Equality is checked at three levels: the whole project, each object against its original, and
// the bytes of a second save. The object comparison names the kind that differs, and the bytes
// also cover what IsEqualTo might not look at.
TEST_F(GraphicTextFile, EveryTextObjectReopensEqualAndSavesTheSameBytes)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    DBlock* block = GetBlockContainer()->CreateBlock(1, true);
    ASSERT_NE(block, nullptr);

    auto* text = new DGrStaticText(10, 20);
    text->text.SetText("Pump 1");
    text->adjust.SetValue(1);
    text->frame.SetValue(1);
    auto* digital = new DGrDigText(40, 20);
    digital->io.SetText("M8192@8");
    digital->textOff.SetText("Off");
    digital->textOn.SetText("On");
    digital->man.SetValue(true);
    digital->securityLevel.SetValue(2);
    auto* ascii = new DGrAscii(40, 60);
    ascii->io.SetText("D8192@8");
    ascii->positions.SetValue(12);
    ascii->man.SetValue(true);
    auto* choice = new DGrMultipleChoice(80, 20);
    choice->io.SetText("D8193@8");
    // Only the first and the last of the eight texts are set. The gap between them shows that a
    // text returns to its own index instead of moving up to the next free one.
    choice->texts[0].SetText("Stop");
    choice->texts[7].SetText("Fault");
    choice->mans[7].SetValue(true);
    auto* message = new DGrLibText(80, 60);
    message->io.SetText("D8194@8");
    message->no.SetValue(3);
    message->positions.SetValue(20);
    message->startIndex.SetValue(2);
    message->endIndex.SetValue(9);
    auto* number = new DGrAnaNumeric(120, 20);
    number->io.SetText("D8195@8");
    // The values mix a negative limit, a large one and small fractions, so a loss of sign or
    // precision on the way through the file would show up in the comparison.
    number->positions.SetValue(7);
    number->decimals.SetValue(2);
    number->minValue.SetValue(-12.5);
    number->maxValue.SetValue(1e6);
    number->offset.SetValue(0.25);
    number->gain.SetValue(0.001);
    number->zeroFill.SetValue(true);
    number->adjust.SetValue(3);
    number->man.SetValue(true);
    number->securityLevel.SetValue(3);
    const std::vector<DBase*> originals = {text, digital, ascii, choice, message, number};
    for (DBase* object : originals)
        ASSERT_TRUE(block->AddTail(object));

    const auto first = m_files / "texts.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    const std::string bytes = readBytes(first);
    // The text's index is part of its key in the file: texts[7] is written as Text_7. The check
    // looks at the file itself, because a wrong key used by both writer and reader would still
    // reopen equal.
    EXPECT_NE(bytes.find("Text_7=Fault"), std::string::npos);

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    // From here GetBlockContainer() means the reopened project. The scope is declared after the
    // project it points to, so it ends first when the test returns.
    CurrentProjectScope reading(reopened.get());
    EXPECT_TRUE(reopened->IsEqualTo(*project));
    DBlock* reopenedBlock = GetBlockContainer()->FindBlock(1);
    ASSERT_NE(reopenedBlock, nullptr);
    const std::vector<DBase*> read = childrenOf(*reopenedBlock);
    // A differing count has to stop the test here, since the loop below indexes both vectors with
    // the same n.
    ASSERT_EQ(read.size(), originals.size());
    for (size_t n = 0; n < read.size(); ++n)
        EXPECT_TRUE(read[n]->IsEqualTo(*originals[n])) << read[n]->GetKeyword();
    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), bytes);
}

// Every text object kind drawn into a rectangle takes the largest font that fits it; the
// project file keeps that font, so the reopened object has the same font and size.
TEST_F(GraphicTextFile, TextObjectsDrawnIntoARectangleReopenWithTheirFont)
{
    for (const char* model : {"TAVIRO41_420", "TAVIRO70_420"}) {
        SCOPED_TRACE(model);
        auto project = std::make_unique<DProject>(TerminalCatalogue::GetModelId(model), &kSample);
        CurrentProjectScope current(project.get());
        ASSERT_TRUE(project->CreateParts(0));
        DBlock* block = GetBlockContainer()->CreateBlock(1, true);
        ASSERT_NE(block, nullptr);
        // What each object looked like before saving, in block order. The reopened objects are
        // measured against these values and not against the rectangle, since the font decides the
        // final size.
        struct Placed {
            std::string keyword;
            std::string font;
            int32_t width;
            int32_t height;
        };
        std::vector<Placed> placed;
        // Going through the registry instead of a fixed list brings a newly registered text kind
        // into the test without a change here.
        for (const TypeRegistryEntry& type : TypeRegistry::GetEntries()) {
            const ObjectFactory factory = TypeRegistry::GetFactory(type.typeId);
            // An entry without a factory gives a null pointer, for which the cast below also
            // yields null, so it is skipped like a kind that is not a text. The unique_ptr deletes
            // the objects that are skipped.
            std::unique_ptr<DBase> made(factory ? factory() : nullptr);
            auto* text = dynamic_cast<DGrDynText*>(made.get());
            if (!text)
                continue;
            // A static text that shows nothing is dropped when read.
            if (auto* label = dynamic_cast<DGrStaticText*>(text))
                label->text.SetText("Pump speed");
            text->SetRect(GrRect(10, 10, 129, 49));
            DFFont font;
            ASSERT_TRUE(text->GetFont(font));
            // The font and size are read after SetRect, which chooses them, and before the object
            // is released to the block.
            placed.push_back({type.keyword, font.GetTextValue(), text->GetXSize(), text->GetYSize()});
            ASSERT_TRUE(block->AddTail(made.release()));
        }
        // Without a lower bound the test would pass with an empty block if the registry held no
        // text kinds.
        ASSERT_GE(placed.size(), 8u);

        const auto path = m_files / "fonts.tdp";
        ASSERT_TRUE(WriteProjectFile(*project, path));
        std::unique_ptr<DProject> reopened = OpenProjectFile(path);
        ASSERT_NE(reopened, nullptr);
        CurrentProjectScope reading(reopened.get());
        DBlock* reopenedBlock = GetBlockContainer()->FindBlock(1);
        ASSERT_NE(reopenedBlock, nullptr);
        const std::vector<DBase*> read = childrenOf(*reopenedBlock);
        ASSERT_EQ(read.size(), placed.size());
        for (size_t n = 0; n < read.size(); ++n) {
            SCOPED_TRACE(placed[n].keyword);
            // The cast to a reference throws if the object read is not a text object, so a wrong
            // kind fails the test at once.
            auto& text = dynamic_cast<DGrDynText&>(*read[n]);
            DFFont font;
            ASSERT_TRUE(text.GetFont(font));
            EXPECT_EQ(font.GetTextValue(), placed[n].font);
            EXPECT_EQ(text.GetXSize(), placed[n].width);
            EXPECT_EQ(text.GetYSize(), placed[n].height);
        }
        EXPECT_TRUE(reopened->IsEqualTo(*project));
    }
}

TEST_F(GraphicTextFile, ABlockReadFromAFileDropsStaticTextsThatShowNothing)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    DBlock* block = GetBlockContainer()->CreateBlock(1, true);
    ASSERT_NE(block, nullptr);
    // The empty text goes in first, so that dropping it moves the other two forward and a wrong
    // order would be noticed.
    auto* empty = new DGrStaticText(1, 1);
    auto* shown = new DGrStaticText(2, 2);
    shown->text.SetText("Tank");
    // No text of its own, but a property that gives it one.
    auto* dynamic = new DGrStaticText(3, 3);
    auto* property = new DDigProp;
    property->propertyName.SetText("TEXT");
    property->io.SetText("M8192@8");
    property->offValue.SetText("Closed");
    property->onValue.SetText("Open");
    dynamic->GetOrCreateFunctions()->AddTail(property);
    for (DBase* object : std::vector<DBase*>{empty, shown, dynamic})
        ASSERT_TRUE(block->AddTail(object));
    // Neither value is shown yet, so the count follows the longer of the two: "Closed" has 6
    // characters, "Open" has 4.
    EXPECT_EQ(dynamic->GetCharCount(), 6);

    const auto path = m_files / "empty.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope reading(reopened.get());
    const std::vector<DBase*> read = childrenOf(*GetBlockContainer()->FindBlock(1));
    // Three objects were written and two are left: the text with its own wording is now at index
    // 0, the one with the property at index 1.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[0]->IsEqualTo(*shown));
    EXPECT_TRUE(read[1]->IsEqualTo(*dynamic));
}

class GraphicTextTransfer : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        m_line.UseAsCom1();
        Install("Intern", true);
    }
    // An ASSERT that fails inside a test returns early and leaves the projects alive. They are
    // released here, the receiving one first, before the base class takes down its own state.
    void TearDown() override
    {
        m_received.reset();
        m_sent.reset();
        ProjectTest::TearDown();
    }

    // The message comes from the current terminal, so the project meant to send or receive must be
    // current before the call. A channel that fails to open is reported, but the message is
    // returned all the same.
    std::unique_ptr<TransferMessage> openMessage()
    {
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        EXPECT_TRUE(SimulatorLine::OpenOn(*message));
        return message;
    }

    // Downloads the block of the sent project to the terminal simulator, reads the frame
    // it sends back into a new project on the model, and compares the objects.
    void expectReceivedEqual(DBlock& block, const std::function<std::unique_ptr<Terminal>()>& model)
    {
        std::unique_ptr<TransferMessage> message = openMessage();
        ASSERT_TRUE(GetBlockContainer()->CompileRange(*message, 2, kBlockNo, kBlockNo));
        // The frames are copied out before the channel closes, and the copy is what gets replayed
        // to the receiving project.
        const std::vector<TerminalSimulator::Frame> frames = m_terminal.Frames();
        message->CloseChannel();
        ASSERT_FALSE(frames.empty());

        // The model is passed as a factory because both projects need a terminal of their own. The
        // new project becomes the current one, so the message opened next belongs to the receiving
        // side.
        m_received = std::make_unique<InternDriverProject>(model(), true);
        message = openMessage();
        m_line.Receive(*message, frames.back().type, frames.back().data, frames.back().sequence);
        DGraphicBlock received;
        bool graphic = false;
        // The reading order is fixed: the header first, then the skip to the group, then the
        // converter that fills the block with its objects.
        ASSERT_TRUE(GetTOBlockForCurrentTerminal()->ReadHeader(*message, received, graphic));
        ASSERT_TRUE(message->SkipToGroup());
        auto* converter = GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId);
        ASSERT_NE(converter, nullptr);
        ASSERT_TRUE(converter->Read(*message, received));
        message->CloseChannel();

        const std::vector<DBase*> sent = childrenOf(block);
        const std::vector<DBase*> read = childrenOf(received);
        ASSERT_EQ(read.size(), sent.size());
        for (size_t n = 0; n < sent.size(); ++n)
            EXPECT_TRUE(read[n]->IsEqualTo(*sent[n])) << sent[n]->GetKeyword();
        // The sent block dies with its project here, so a caller must not touch it after this
        // call. Releasing both now also matters to the loops: assigning a new project to m_sent
        // would otherwise construct it while the old one still exists.
        m_received.reset();
        m_sent.reset();
    }

    // The line is built on the simulator and so must be declared after it. The projects come last
    // and are therefore destroyed before both.
    TerminalSimulator m_terminal;
    SimulatorLine m_line {m_terminal};
    std::unique_ptr<InternDriverProject> m_sent;
    std::unique_ptr<InternDriverProject> m_received;
};

TEST_F(GraphicTextTransfer, ABlockOfTextObjectsDownloadsAndUploadsIntoANewProjectEqual)
{
    const std::vector<std::function<std::unique_ptr<Terminal>()>> models = {
        [] { return std::make_unique<TAVIRO70_410>(); }, [] { return std::make_unique<ZEVQ300_100>(); }};
    for (const auto& model : models) {
        m_sent = std::make_unique<InternDriverProject>(model(), true);
        SCOPED_TRACE(GetCurrentTerminal()->GetModelId());
        DBlock* block = GetBlockContainer()->CreateBlock(kBlockNo, true);
        ASSERT_NE(block, nullptr);
        auto* text = new DGrStaticText(10, 20);
        text->text.SetText("Pump 1");
        auto* digital = new DGrDigText(40, 20);
        digital->io.SetText("M8192");
        digital->textOff.SetText("Off");
        digital->textOn.SetText("Running");
        digital->man.SetValue(true);
        auto* choice = new DGrMultipleChoice(80, 20);
        choice->io.SetText("D8192");
        choice->texts[0].SetText("Stop");
        choice->texts[1].SetText("Run");
        choice->mans[1].SetValue(true);
        // Each object is checked once it is in its block. A failed check is reported with the
        // object's keyword and the transfer still runs.
        for (DBase* object : std::vector<DBase*>{text, digital, choice}) {
            ASSERT_TRUE(block->AddTail(object));
            EXPECT_TRUE(object->Check(nullptr)) << object->GetKeyword();
        }

        expectReceivedEqual(*block, model);
    }
}

// Jumps, ASCII texts, messages with their library and analog numerics.
TEST_F(GraphicTextTransfer, ABlockOfJumpsStringsMessagesAndNumbersDownloadsAndUploadsEqual)
{
    const std::vector<std::function<std::unique_ptr<Terminal>()>> models = {
        [] { return std::make_unique<ZEVQ700_400>(); }, [] { return std::make_unique<TAVIRO70_410>(); }};
    for (const auto& model : models) {
        m_sent = std::make_unique<InternDriverProject>(model(), true);
        SCOPED_TRACE(GetCurrentTerminal()->GetModelId());
        DTextLibraryTable library;
        // The message object below refers to library 4, so a table with that number is created
        // before the object is checked and compiled.
        library.no.SetValue(4);
        ASSERT_NE(GetTextLibrary(), nullptr);
        ASSERT_NE(GetTextLibrary()->GetOrCreateTable(library), nullptr);
        DBlock* block = GetBlockContainer()->CreateBlock(kBlockNo, true);
        ASSERT_NE(block, nullptr);
        auto* jump = new DGrJump(10, 20);
        // The jump leads to the block it stands in, the one block this project creates, so its
        // target exists.
        jump->BlockNo().SetValue(kBlockNo);
        jump->Text().SetText("Next");
        jump->Positions().SetValue(6);
        auto* ascii = new DGrAscii(10, 40);
        ascii->io.SetText("D8192");
        ascii->positions.SetValue(4);
        ascii->man.SetValue(true);
        auto* message = new DGrLibText(10, 60);
        message->io.SetText("D8193");
        message->no.SetValue(4);
        message->positions.SetValue(12);
        message->startIndex.SetValue(1);
        message->endIndex.SetValue(20);
        auto* number = new DGrAnaNumeric(10, 80);
        number->io.SetText("D8194");
        number->minValue.SetValue(-50);
        number->maxValue.SetValue(150.5);
        number->gain.SetValue(0.5);
        number->decimals.SetValue(1);
        number->man.SetValue(true);
        for (DBase* object : std::vector<DBase*>{jump, ascii, message, number}) {
            ASSERT_TRUE(block->AddTail(object));
            EXPECT_TRUE(object->Check(nullptr)) << object->GetKeyword();
        }

        // This comes last in each turn, because it releases the project that owns the block and
        // its objects.
        expectReceivedEqual(*block, model);
    }
}

} // namespace
} // namespace td::test
