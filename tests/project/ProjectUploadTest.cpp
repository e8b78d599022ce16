// The receiving side of a project upload: the requests and information frames exchanged
// with the terminal simulator over a real pseudo-terminal pair, the functions received
// behind a block's objects joining their owners, and the fix-up that takes over from the
// open project what the terminal never sends back.

#include "LanguageFixture.h"

#include "terminal/ModelFactory.h"
#include "terminal/TerminalCatalogue.h"

#include "compiler/blocks/TOBlock.h"
#include "core/DFuncContainer.h"
#include "core/TypeRegistrySeam.h"
#include "driverhost/DDriverConfig.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DBlockDiagramSettings.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DEvent.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/text/DTxStaticString.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DKDPrinterSetup.h"
#include "objects/lists/DMacroEventContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/DPassword.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "project/TransferOptions.h"
#include "project/ProjectFile.h"
#include "setup/DSetup.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "support/SimulatorLine.h"
#include "support/VerifyPoints.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferPump.h"
#include "transfer/TransferStatus.h"

#include <fstream>
#include <functional>
#include <optional>
#include <iterator>
#include <set>

namespace td::test {
namespace {

using Reply = TerminalSimulator::Reply;

// Each test uploads from a simulated terminal instead of a device. A test builds content in the
// open project, lets `sendToTerminal` compile it into `terminal`, changes the open project so the
// two sides differ, then runs `Upload` or `Verify` and checks which side won. The wording or block
// that exists on one side only is what proves where a result came from.
class ProjectUpload : public LanguageTest {
protected:
    // The base fixture is set up first because it provides `m_project`. The version answer must be
    // in place before an upload, since `Upload` itself asks for the version (frame VQ) before it
    // requests any data. Tests that use another model replace this answer.
    void SetUp() override
    {
        LanguageTest::SetUp();
        RegisterGraphicTypes();
        line.UseAsCom1();
        terminal.AnswerVersionQuery("2.10", "TAVIRO30");
    }

    // The message comes from the terminal of the project passed in, so its behaviour follows that
    // project's model; without an argument the fixture's project is used. Opening the channel
    // sends no frame, so tests can count frames from here on.
    std::unique_ptr<TransferMessage> openMessage(DProject* project = nullptr)
    {
        std::unique_ptr<TransferMessage> message =
            (project ? project : m_project.get())->GetTerminal()->CreateTransferMessage();
        // These are EXPECT checks because the ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_NE(message, nullptr);
        EXPECT_TRUE(SimulatorLine::OpenOn(*message, 300));
        return message;
    }

    // A project of the same model holding a copy of the open one, as a terminal that
    // received it would send it back before the fix-up.
    std::unique_ptr<DProject> copyOfProject()
    {
        // The copy is current only while it is filled; the scope ends with this function. Taking
        // the copy before a test edits the open project gives a snapshot to compare with later.
        std::unique_ptr<DProject> copy = newProject(kTaviro30_410);
        CurrentProjectScope current(copy.get());
        copy->CopyFrom(*m_project);
        return copy;
    }

    // A project of a model class, made in memory where the catalogue does not offer it.
    static std::unique_ptr<DProject> modelProject(const char* model)
    {
        // The parts are created before the terminal is set, and both happen while the new project
        // is the current one. The scope ends on return, so a caller that wants the accessors such
        // as `GetBlockContainer` to reach this project must open its own scope.
        auto project = std::make_unique<DProject>(TerminalCatalogue::GetModelId(model), &kSample);
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        project->SetTerminal(CreateModel(model));
        return project;
    }

    // A library symbol with a pattern of colours, shown by a symbol object in block.
    void addShownSymbol(DBlock& block, const char* name, int32_t width, int32_t height)
    {
        // The symbol goes into the library of the current project, so the project that owns
        // `block` must be current when this is called. An ASSERT that fails here leaves only this
        // helper; the calling test runs on.
        DSymbol symbol;
        symbol.name.SetText(name);
        ASSERT_TRUE(symbol.AllocBitmap(width, height));
        // Colours stay in 0 to 15 and change by 3 from one column to the next and by 1 from row to
        // row. Pixel (5, 2) gets 17 % 16 = 1 and its right neighbour (6, 2) gets 4, so a bitmap
        // that is shifted or has a piece repeated does not compare equal.
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                symbol.SetPixel(uint32_t(x), uint32_t(y), uint32_t(x * 3 + y) % 16);
        ASSERT_NE(GetSymbolContainer()->AddSymbol(symbol), nullptr);
        // The object refers to its symbol by name alone, so the name must match the library entry
        // added above. The block takes over the raw pointer.
        auto* shown = new DGrStaticSymbol(10, 10);
        shown->Symbol().SetText(name);
        ASSERT_TRUE(block.AddTail(shown));
    }

    // Counts through the project passed in, not through the current one, so that a copy can be
    // counted while another project is current.
    static int32_t blocksIn(const DProject& project)
    {
        return dynamic_cast<DContainer*>(project.GetPart(DProject::Part::Blocks))->GetCount();
    }

    // The caller casts the result to the class of the member it asked for, since all setup members
    // come back as their common base.
    DBase* setupMember(DProject& project, int32_t member)
    {
        return dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup))->GetMember(member);
    }

    // The terminal keeps what the parts of project send it, as after a download of them.
    void sendToTerminal(DProject& project, std::initializer_list<DProject::Part> parts)
    {
        // Compiling needs the project to be current, so another project can be sent without
        // disturbing the scope of the test. A message of its own is used, which keeps the status
        // and progress of this download out of the message that the test checks afterwards.
        CurrentProjectScope current(&project);
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        ASSERT_TRUE(SimulatorLine::OpenOn(*message));
        // Parts are sent in the order of the list. Blocks go through `CompileRange` while the
        // other parts use their plain `Compile`.
        for (DProject::Part part : parts) {
            if (part == DProject::Part::Blocks)
                ASSERT_TRUE(dynamic_cast<DBlockContainer*>(project.GetPart(part))->CompileRange(*message, 1, 0, 0));
            else
                ASSERT_TRUE(project.GetPart(part)->Compile(*message));
        }
        // The channel is closed before returning, because the test opens its own message on the
        // same port next.
        message->CloseChannel();
    }

    // The project's file as saved now.
    std::string saved(DProject& project)
    {
        // Every call overwrites the same file, so a test keeps the returned string, not the path.
        // The file is read in binary mode, which makes a comparison of two results a comparison of
        // the exact bytes.
        const std::filesystem::path path = m_temp / "saved.hna";
        EXPECT_TRUE(WriteProjectFile(project, path));
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    // The list holds everything the simulator received, acknowledgements included. How many ACK
    // frames there are depends on how many frames were played back, so a test interested in
    // requests takes them out first.
    std::vector<std::string> typesSent() const
    {
        std::vector<std::string> types;
        for (const auto& frame : terminal.Frames())
            types.push_back(frame.type);
        return types;
    }

    // The terminal holds what it kept, each frame as change leaves it.
    void changeKeptFrames(const std::function<void(TerminalSimulator::Frame&)>& change)
    {
        // The section is rebuilt from nothing: it opens with an empty PM frame, then each kept
        // frame follows in its old order. Frames are copied before `change` sees them, and
        // `DataFrame` wraps the changed type, data and sequence anew, so an edit may alter the
        // length of the data.
        std::string bytes = terminal.DataFrame("PM", "");
        for (TerminalSimulator::Frame frame : terminal.ProjectFrames()) {
            change(frame);
            bytes += terminal.DataFrame(frame.type, frame.data, frame.sequence);
        }
        terminal.LoadProjectSection(bytes);
    }

    // Declared before `line`, because members are constructed in the order of declaration and
    // `line` is built from this one.
    TerminalSimulator terminal;
    SimulatorLine line {terminal};
};

// --- requests and information frames ----------------------------------------------------------

TEST_F(ProjectUpload, RequestsAreAcknowledgedOrEndWithTransmissionError)
{
    // One row for each pairing of request and reply. `library` selects which of the two requests
    // is made, and `accepted` gives both the expected return value and the expected status.
    struct Case {
        const char* name;
        bool library;
        Reply reply;
        bool accepted;
    };
    const Case cases[] = {
        {"project acknowledged", false, Reply::Acknowledge, true},
        {"libraries acknowledged", true, Reply::Acknowledge, true},
        {"project refused", false, Reply::Refuse, false},
        {"libraries answered with an unknown type", true, Reply::UnknownType, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TransferMessage> message = openMessage();
        // Set anew in each round, as the reply stays with the simulator that all rounds share.
        terminal.SetDefaultReply(c.reply);
        const bool accepted =
            c.library ? m_project->RequestLibraryUpload(*message) : m_project->RequestProjectUpload(*message);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(message->status, c.accepted ? 0 : TransferStatus::Error);
        // Whether accepted or not, the request must have gone out: ML asks for the libraries and
        // KD for the whole project, both with no data. The emptiness check guards the calls of
        // `back` below.
        ASSERT_FALSE(terminal.Frames().empty());
        EXPECT_EQ(terminal.Frames().back().type, c.library ? "ML" : "KD");
        EXPECT_EQ(terminal.Frames().back().data, "");
        message->CloseChannel();
    }
}

TEST_F(ProjectUpload, ProjectInformationSetsTheProgressBaseAndKeepsItsFourValues)
{
    // The frame is handed straight to the message, so no upload runs here. Its data is one number
    // per line: the first, 5120, becomes the byte total that progress is measured against, and 7,
    // -2, 0 and 33 fill `numbers` in that order. A negative value must survive.
    std::unique_ptr<TransferMessage> message = openMessage();
    line.Receive(*message, "PR", "5120\n7\n-2\n0\n33\n");
    EXPECT_TRUE(m_project->ReceiveProjectInfo(*message));
    EXPECT_EQ(message->status, 5);
    EXPECT_EQ(message->projectInfo.totalBytes, 5120u);
    EXPECT_EQ(message->projectInfo.numbers, (std::array<int32_t, 4> {7, -2, 0, 33}));

    // A cut frame keeps what it held and is still read without harm.
    line.Receive(*message, "PR", "99\n4\n");
    // This frame ends after two lines. The total becomes 99 and the first number 4; the other
    // three are not checked, because the frame says nothing about them.
    EXPECT_TRUE(m_project->ReceiveProjectInfo(*message));
    EXPECT_EQ(message->projectInfo.totalBytes, 99u);
    EXPECT_EQ(message->projectInfo.numbers[0], 4);
}

TEST_F(ProjectUpload, DriverSettingsFrameIsReadPastWithoutChangingTheProject)
{
    // The frame mixes a number, control characters and a run of 600 characters, so reading past it
    // may not rely on short or well-formed fields. The project's size serves as the measure that
    // nothing was taken from it.
    std::unique_ptr<TransferMessage> message = openMessage();
    const int32_t size = m_project->GetSize();
    line.Receive(*message, "DS", "12\n\x05" + std::string(600, 'x') + "\x01tail");
    EXPECT_TRUE(m_project->SkipDriverSettings(*message));
    EXPECT_EQ(m_project->GetSize(), size);
}

// --- received functions ---------------------------------------------------------------------------

std::unique_ptr<DGrRectangle> objectWithId(uint32_t id)
{
    // The id is what ties a received function to its object: functions carry the same number as
    // their owner. Ownership passes to the block when the caller releases the pointer into
    // `AddTail`.
    auto rectangle = std::make_unique<DGrRectangle>();
    rectangle->SetCorners(GrPoint {10, 10}, GrPoint {30, 30});
    rectangle->GetObjectId().SetValue(id);
    return rectangle;
}

// Builds either kind of function used here, an event or a digital property, with the id of the
// object it belongs to. The raw pointer is owned by whatever container it is added to.
template <class Function>
DBase* functionWithId(uint32_t id)
{
    auto* function = new Function;
    function->GetObjectId().SetValue(id);
    return function;
}

// The block is laid out as it arrives: objects with ids 3, 3, 5 and 0, then functions for 3, 3, 5
// and 9. The first object with id 3 gets both of its functions, the one with id 5 gets one, and
// the function for 9 finds no owner and ends up in no list.
TEST_F(ProjectUpload, ReceivedFunctionsJoinTheirOwnersInOrderAndADuplicateIdGetsNone)
{
    DGraphicBlock& block = *dynamic_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(7, true));
    DBase* first = objectWithId(3).release();
    DBase* duplicate = objectWithId(3).release();
    DBase* other = objectWithId(5).release();
    DBase* plain = objectWithId(0).release();
    DBase* event3 = functionWithId<DEvent>(3);
    DBase* digital3 = functionWithId<DDigProp>(3);
    DBase* event5 = functionWithId<DEvent>(5);
    DBase* orphan = functionWithId<DDigProp>(9);
    // The order matters: the objects come first and the functions behind them, which is how a
    // block is received. The expected lists below also rely on the two functions of id 3 keeping
    // this order.
    for (DBase* child : {first, duplicate, other, plain, event3, digital3, event5, orphan})
        ASSERT_TRUE(block.AddTail(child));

    m_project->AttachReceivedFunctions(block);

    // Only the objects may be left among the block's own children. A function that stayed here
    // would count as an object of the block.
    std::vector<DBase*> children;
    block.CollectChildren(children);
    EXPECT_EQ(children, (std::vector<DBase*> {first, duplicate, other, plain}));
    // An object without a function container and one with an empty container both give an empty
    // list, so the checks do not depend on whether a container was created.
    auto functionsOf = [](DBase* object) {
        std::vector<DBase*> list;
        if (DFuncContainer* functions = object->GetFunctions())
            functions->CollectChildren(list);
        return list;
    };
    EXPECT_EQ(functionsOf(first), (std::vector<DBase*> {event3, digital3}));
    EXPECT_TRUE(functionsOf(duplicate).empty());
    EXPECT_EQ(functionsOf(other), (std::vector<DBase*> {event5}));
    EXPECT_TRUE(functionsOf(plain).empty());
    // One message in all, however many functions were handled.
    ASSERT_EQ(m_scripted.Asked().size(), 1u);
    EXPECT_EQ(m_scripted.Asked()[0].text, "Error receiving dynamics");
}

// Two objects sharing id 3 are harmless as long as no function asks for an owner. Neither object
// is removed, and the user is not asked anything.
TEST_F(ProjectUpload, BlockWithoutReceivedFunctionsStaysAsItIs)
{
    DGraphicBlock& block = *dynamic_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(8, true));
    ASSERT_TRUE(block.AddTail(objectWithId(3).release()));
    ASSERT_TRUE(block.AddTail(objectWithId(3).release()));
    m_project->AttachReceivedFunctions(block);
    EXPECT_EQ(block.GetCount(), 2);
    EXPECT_TRUE(m_scripted.Asked().empty());
}

// --- fix-up ----------------------------------------------------------------------------------------------

TEST_F(ProjectUpload, FixUpTakesOverWhatTheTerminalNeverSendsBackSoTheProjectsCompareEqual)
{
    // Everything set from here to the copy is something a terminal does not return. The copy is
    // then emptied in those places to stand for the received project, and the takeover has to
    // restore each of them from the open project.
    DBlock& block = *GetBlockContainer()->CreateBlock(12, true);
    block.GetKeyField().showEmpty.SetValue(true);
    DSymbol symbol;
    symbol.name.SetText("PUMP");
    symbol.comment.SetText("main pump");
    symbol.filename.SetText("pump.bmp");
    dynamic_cast<DSymbolContainer*>(m_project->GetPart(DProject::Part::Symbols))->AddSymbol(symbol);
    m_project->userId.SetText("operator");
    m_project->tcpipAddress.SetText("10.0.0.7");
    m_project->defaultJdtpStation.SetValue(4);
    auto* connections = dynamic_cast<DSetupNetConnections*>(setupMember(*m_project, DSetup::NetConnections));
    ASSERT_NE(connections, nullptr);
    // This runs before the lookup so that connection 1 can be found, and the ASSERT stops the test
    // if it still is not there.
    connections->EnsureConnections();
    DSetupNetConn* connection = connections->FindConnection(1);
    ASSERT_NE(connection, nullptr);
    connection->netInterface.SetValue(1);
    connection->oldRequestedRemoteAddress.SetText("192.168.1.9");
    connection->oldRequestedLocalAddress.SetText("192.168.1.8");
    auto* keyboards = dynamic_cast<DQkeyContainer*>(setupMember(*m_project, DSetup::QkeyContainer));
    ASSERT_NE(keyboards, nullptr);
    DQkey keyboard;
    keyboard.station.SetValue(2);
    // The container keeps its own copy, so the text strip has to be set on the returned object;
    // setting it on `keyboard` would not reach the project.
    DQkey* added = keyboards->AppendCopy(keyboard);
    ASSERT_NE(added, nullptr);
    added->GetTextStrips().GetOrCreateStrip(1)->text.SetText("F1 Start");

    // Taken after the last value is set and before anything is emptied, so the two projects differ
    // in the emptied values alone.
    std::unique_ptr<DProject> received = copyOfProject();
    // What the terminal does not store comes back empty or at its default.
    dynamic_cast<DBlockContainer*>(received->GetPart(DProject::Part::Blocks))
        ->FindBlock(12)
        ->GetKeyField()
        .showEmpty.SetValue(false);
    DSymbol* receivedSymbol =
        dynamic_cast<DSymbolContainer*>(received->GetPart(DProject::Part::Symbols))->FindSymbol("PUMP");
    ASSERT_NE(receivedSymbol, nullptr);
    receivedSymbol->comment.SetText("");
    receivedSymbol->filename.SetText("");
    received->userId.SetText("");
    received->tcpipAddress.SetText("");
    received->defaultJdtpStation.SetValue(0);
    auto* receivedConnection =
        dynamic_cast<DSetupNetConnections*>(setupMember(*received, DSetup::NetConnections))->FindConnection(1);
    ASSERT_NE(receivedConnection, nullptr);
    // Without the interface and keyboard strips taken over, an unchanged project never
    // compared equal after an upload.
    receivedConnection->netInterface.SetValue(0);
    receivedConnection->oldRequestedRemoteAddress.SetText("");
    receivedConnection->oldRequestedLocalAddress.SetText("");
    dynamic_cast<DQkeyContainer*>(setupMember(*received, DSetup::QkeyContainer))
        ->FindByStation(2)
        ->GetTextStrips()
        .RemoveAll();
    // Shows that emptying the values makes a difference the comparison can see. Without this, the
    // equality checked after the takeover would prove nothing.
    ASSERT_FALSE(m_project->IsEqualTo(*received));

    std::unique_ptr<TransferMessage> message = openMessage();
    // Called on the open project, which is the source; the received project is the one that is
    // changed.
    ASSERT_TRUE(m_project->FixUpReceivedProject(*message, TransferOptions(), *received));
    EXPECT_EQ(message->status, 34);
    EXPECT_TRUE(m_project->IsEqualTo(*received));
    // The interface and the strips are checked by value as well, so the test still notices a loss
    // if the comparison should not cover these fields.
    EXPECT_EQ(receivedConnection->netInterface.GetValue(), 1);
    EXPECT_EQ(dynamic_cast<DQkeyContainer*>(setupMember(*received, DSetup::QkeyContainer))
                  ->FindByStation(2)
                  ->GetTextStrips()
                  .GetCount(),
              1);
}

// Checks that the long name is taken from the open project when the received symbol of the same
// short name arrives with an empty one.
TEST_F(ProjectUpload, SymbolsKeepALongNameThatTheirFramesDoNotCarry)
{
    // This model shows long names, but its one-bit symbol frames carry none.
    std::unique_ptr<DProject> open = modelProject("TAVIRO30_420");
    CurrentProjectScope current(open.get());
    auto& symbols = *dynamic_cast<DSymbolContainer*>(open->GetPart(DProject::Part::Symbols));
    DSymbol symbol;
    symbol.name.SetText("PUMP");
    // A model without long names would make the check at the end meaningless, so the test stops
    // here if the field is not supported.
    ASSERT_TRUE(symbol.longName.IsSupported());
    symbol.longName.SetText("Main pump");
    ASSERT_TRUE(symbol.AllocBitmap(16, 8));
    ASSERT_NE(symbols.AddSymbol(symbol), nullptr);
    std::unique_ptr<DProject> received = modelProject("TAVIRO30_420");
    // Only the symbol part is copied, because the takeover of the long name needs nothing else of
    // the project.
    received->GetPart(DProject::Part::Symbols)->CopyFrom(symbols);
    // As read back: the frame left the long name empty.
    auto& arrived = *dynamic_cast<DSymbolContainer*>(received->GetPart(DProject::Part::Symbols));
    arrived.FindSymbol("PUMP")->longName.SetText("");

    std::unique_ptr<TransferMessage> message = openMessage(open.get());
    ASSERT_TRUE(open->FixUpReceivedProject(*message, TransferOptions(), *received));
    // Without it the uploaded project lost the long name: it saved none, and a reopen then
    // put the short name in its place, so it never saved the same twice.
    EXPECT_EQ(arrived.FindSymbol("PUMP")->longName.Get(), "Main pump");
}

// Which name wins depends on the model. If its block frames carry the name, the received one
// counts, even if it differs; if they do not, the open project's name is put in.
TEST_F(ProjectUpload, BlockNamesComeFromTheOpenProjectOnlyWhereTheTerminalDoesNotStoreThem)
{
    // Collects which of the two kinds the models turned out to be. If both models ever gave the
    // same answer, one branch would go untested and the size check at the end would fail.
    std::set<bool> seen;
    for (const char* model : {"TAVIRO30_410", "ZEV90_100"}) {
        std::unique_ptr<DProject> open = modelProject(model);
        CurrentProjectScope current(open.get());
        DBlockContainer& blocks = *GetBlockContainer();
        blocks.CreateBlock(12, true)->name.SetText("Overview");
        std::unique_ptr<DProject> received = modelProject(model);
        // The copy brings "Overview" along and is then renamed to "SENT", so the name left after
        // the takeover tells which side it came from.
        received->CopyFrom(*open);
        DBlock& receivedBlock = *dynamic_cast<DBlockContainer*>(received->GetPart(DProject::Part::Blocks))->FindBlock(12);
        receivedBlock.name.SetText("SENT");
        // The expectation is taken from the block converter of the current terminal, so the models
        // in the list can be exchanged without editing expected values.
        const bool stored = dynamic_cast<TOBlock*>(GetCurrentTerminal()->GetTOBlock())->IsBlockNameSupported();
        seen.insert(stored);
        SCOPED_TRACE(stored ? "names stored" : "names not stored");

        std::unique_ptr<TransferMessage> message = openMessage();
        ASSERT_TRUE(open->FixUpReceivedProject(*message, TransferOptions(), *received));
        EXPECT_EQ(receivedBlock.name.Get(), stored ? "SENT" : "Overview");
        message->CloseChannel();
    }
    EXPECT_EQ(seen.size(), 2u) << "both kinds of terminal are covered";
}


// --- upload ------------------------------------------------------------------------------------------------

TEST_F(ProjectUpload, LibrariesOnlyExchangeTheLibraryFramesAndReplaceOnlyTheLibrary)
{
    // After the download, table 4 is reworded, table 9 is added and block 20 is created in the
    // open project only. A libraries-only upload must undo the first two and leave the block
    // alone. Texts of a table are counted from 1, so text 1 is "Oil low".
    messageTable(4, {"Oil low", "Door open"});
    sendToTerminal(*m_project, {DProject::Part::Setup, DProject::Part::TextLibrary});
    messageText(*library().FindTable(4), 1).text.SetStoredText("changed here");
    messageTable(9, {"only here"});
    DBlock& block = *GetBlockContainer()->CreateBlock(20, true);
    block.name.SetText("kept");
    terminal.Frames();
    // Frames of the download above are still in the simulator's list. Their number is noted so
    // that they can be cut off before the upload's own frames are compared.
    const size_t before = terminal.Frames().size();

    std::unique_ptr<TransferMessage> message = openMessage();
    TransferOptions options;
    options.librariesOnly = true;
    ASSERT_TRUE(m_project->Upload(*message, options, false));
    EXPECT_EQ(message->status, TransferStatus::TransmissionReady);
    std::vector<std::string> types = typesSent();
    types.erase(types.begin(), types.begin() + std::ptrdiff_t(before));
    // Acknowledgements are taken out, which leaves the version exchange and the one request. No KD
    // may appear, as that would ask for the whole project.
    types.erase(std::remove(types.begin(), types.end(), "ACK"), types.end());
    EXPECT_EQ(types, (std::vector<std::string> {"VQ", "VS", "ML"}));
    ASSERT_NE(library().FindTable(4), nullptr);
    EXPECT_EQ(messageText(*library().FindTable(4), 1).text.GetCurrentText(), "Oil low");
    EXPECT_EQ(library().FindTable(9), nullptr);
    // The address is compared, not just the number: the block must be the very same object, which
    // shows that the block part was never replaced.
    EXPECT_EQ(GetBlockContainer()->FindBlock(20), &block);
    EXPECT_EQ(block.name.Get(), "kept");
}

// Checks that a full upload swaps the content of the open project while the project object itself
// stays, so pointers to it held elsewhere remain usable.
TEST_F(ProjectUpload, ReceivedProjectReplacesTheOpenOneAndCountsItsSymbolsIntoTheProgress)
{
    messageTable(4, {"Oil low"});
    // A large symbol travels in several frames, a small one in one.
    DBlock& block = *GetBlockContainer()->CreateBlock(20, true);
    // The width is capped by the display of the current model.
    addShownSymbol(block, "PUMP", std::min(GetDisplayWidth(), 240), 60);
    addShownSymbol(block, "VALVE", 8, 8);
    sendToTerminal(*m_project, {DProject::Part::Setup, DProject::Part::Blocks, DProject::Part::Symbols,
                                DProject::Part::TextLibrary});
    std::unique_ptr<DProject> original = copyOfProject();
    // Block 30 and the changed wording exist only in the open project. After the upload the block
    // must be gone and the text must read as it was sent.
    GetBlockContainer()->CreateBlock(30, true);
    messageText(*library().FindTable(4), 1).text.SetStoredText("changed here");

    std::unique_ptr<TransferMessage> message = openMessage();
    ASSERT_TRUE(m_project->Upload(*message, TransferOptions(), false));
    EXPECT_EQ(message->status, TransferStatus::Ready);
    EXPECT_EQ(message->GetDirection(), TransferDirection::Idle);
    // The message must refer to the open project again and not to the project used for receiving.
    EXPECT_EQ(message->GetProject(), m_project.get());
    EXPECT_EQ(GetBlockContainer()->FindBlock(30), nullptr);
    EXPECT_NE(GetBlockContainer()->FindBlock(20), nullptr);
    ASSERT_NE(library().FindTable(4), nullptr);
    EXPECT_EQ(messageText(*library().FindTable(4), 1).text.GetCurrentText(), "Oil low");
    // Each symbol's size is counted once its last frame was read.
    TObject* converter = m_project->GetTerminal()->GetTOSymbol();
    ASSERT_NE(converter, nullptr);
    uint32_t symbolBytes = 0;
    for (const char* name : {"PUMP", "VALVE"}) {
        DSymbol* received = dynamic_cast<DSymbolContainer*>(m_project->GetPart(DProject::Part::Symbols))->FindSymbol(name);
        ASSERT_NE(received, nullptr) << name;
        // The expected size is taken from the received symbols by the same converter that compiles
        // them, so it follows the model's symbol format.
        symbolBytes += uint32_t(converter->GetCompiledSize(*received));
    }
    // A lower bound only, because other received parts may add to the progress too. A symbol
    // spread over several frames must have been completed, hence no pending symbol is left.
    EXPECT_GE(message->progressBytes, symbolBytes);
    EXPECT_EQ(message->GetPendingSymbol(), nullptr);
}

// The terminal keeps the passwords but no names of the security levels, and no print
// settings: a Receive left the levels unnamed and the print settings at their defaults, and
// a Verify then reported the print settings as different.
TEST_F(ProjectUpload, ReceiveKeepsTheLevelNamesAndPrintSettingsOfTheOpenProject)
{
    // Levels 0 and 7 get names and level 3 none, so the takeover is checked at both kinds of
    // entry: names must come back and an unnamed level must stay empty.
    auto& passwords = *dynamic_cast<DPassword*>(m_project->GetPart(DProject::Part::Password));
    passwords.passwords[0].SetText("1234");
    passwords.names[0].SetText("Operator");
    passwords.names[7].SetText("Service");
    auto& printing = *dynamic_cast<DKDPrinterSetup*>(m_project->GetPart(DProject::Part::PrintSettings));
    printing.headerSize.SetValue(DKDPrinterSetup::kSmall);
    // The value is inverted instead of set, so it differs from what a new project starts with,
    // whichever that is.
    printing.boldPrompt.SetValue(!printing.boldPrompt.GetValue());
    const bool bold = printing.boldPrompt.GetValue();
    GetBlockContainer()->CreateBlock(20, true);
    // The print settings are not among the parts sent; the terminal has nothing to return for
    // them.
    sendToTerminal(*m_project, {DProject::Part::Setup, DProject::Part::Password, DProject::Part::Blocks,
                                DProject::Part::AlarmGroups});
    {
        // The braces end the list of differences and release the port before the upload opens its
        // own message. With the open project still as sent, the verify must find nothing, although
        // names and print settings are missing on the terminal.
        VerifyScope list(true);
        std::unique_ptr<TransferMessage> message = openMessage();
        EXPECT_TRUE(m_project->Verify(*message, TransferOptions()));
        EXPECT_TRUE(VerifyPoints().empty()) << VerifyReport();
    }
    // A local change to a value the terminal does hold. Reading "1234" afterwards shows that the
    // password came from the terminal while the names came from the open project.
    passwords.passwords[0].SetText("changed here");
    {
        std::unique_ptr<TransferMessage> message = openMessage();
        ASSERT_TRUE(m_project->Upload(*message, TransferOptions(), false));
        EXPECT_EQ(message->status, TransferStatus::Ready);
    }
    // Looked up again after the upload and not read through `passwords`, which was taken before
    // the project's content was exchanged.
    auto& received = *dynamic_cast<DPassword*>(m_project->GetPart(DProject::Part::Password));
    EXPECT_EQ(received.passwords[0].Get(), "1234");
    EXPECT_EQ(received.names[0].Get(), "Operator");
    EXPECT_EQ(received.names[7].Get(), "Service");
    EXPECT_EQ(received.names[3].Get(), "");
    auto& receivedPrinting = *dynamic_cast<DKDPrinterSetup*>(m_project->GetPart(DProject::Part::PrintSettings));
    EXPECT_EQ(receivedPrinting.headerSize.GetValue(), DKDPrinterSetup::kSmall);
    EXPECT_EQ(receivedPrinting.boldPrompt.GetValue(), bold);

    // After the upload the project must still verify without differences, so receiving and
    // comparing agree on what the terminal cannot hold.
    VerifyScope list(true);
    std::unique_ptr<TransferMessage> message = openMessage();
    EXPECT_TRUE(m_project->Verify(*message, TransferOptions()));
    EXPECT_TRUE(VerifyPoints().empty()) << VerifyReport();
}

// The question offers to abort, so the answers run against intuition: Yes stops the upload and
// makes it return false, No lets it go on.
TEST_F(ProjectUpload, OrientationQuestionNamesBothTerminalsAndYesStopsTheUpload)
{
    for (const UserPrompt::Answer answer : {UserPrompt::Answer::Yes, UserPrompt::Answer::No}) {
        const bool stop = answer == UserPrompt::Answer::Yes;
        SCOPED_TRACE(stop ? "Yes" : "No");
        // Each round gets its own simulator on COM1, so nothing kept or counted in the first round
        // reaches the second.
        TerminalSimulator simulator;
        SimulatorLine(simulator).UseAsCom1();
        // The version answer names the TAVIRO67 without an orientation. The portrait side comes in
        // with the project that the upright model sends below.
        simulator.AnswerVersionQuery("4.00", "TAVIRO67");
        // The connected terminal stands upright; the project's model lies.
        std::unique_ptr<DProject> upright = modelProject("TAVIRO67PORTRAIT_400");
        sendToTerminal(*upright, {DProject::Part::Setup, DProject::Part::Blocks});
        std::unique_ptr<DProject> open = modelProject("TAVIRO67_400");
        CurrentProjectScope current(open.get());
        GetBlockContainer()->CreateBlock(30, true);
        const std::string before = saved(*open);
        // The question of the previous round would still be in the list and break the count of
        // exactly one.
        m_scripted.ClearAsked();
        m_scripted.Script(answer);

        std::unique_ptr<TransferMessage> message = open->GetTerminal()->CreateTransferMessage();
        ASSERT_TRUE(SimulatorLine::OpenOn(*message));
        EXPECT_EQ(open->Upload(*message, TransferOptions(), false), !stop);
        ASSERT_EQ(m_scripted.Asked().size(), 1u);
        EXPECT_EQ(m_scripted.Asked()[0].text, "The connected terminal (" + message->GetTerminalVersionText() +
                                                  " Portrait) doesn't match the selected terminaltype (" +
                                                  open->GetTerminal()->GetVersionText() +
                                                  " Landscape). Abort transfer!");
        EXPECT_EQ(m_scripted.Asked()[0].buttons, UserPrompt::Buttons::YesNo);
        EXPECT_FALSE(open->IsReceiving());
        if (stop) {
            EXPECT_EQ(message->status, TransferStatus::Error);
            // After Yes the project must save to the same bytes. After No the received project has
            // replaced it, so block 30, which the terminal never had, is gone.
            EXPECT_EQ(saved(*open), before);
        } else {
            EXPECT_EQ(message->status, TransferStatus::Ready);
            EXPECT_EQ(GetBlockContainer()->FindBlock(30), nullptr);
        }
        message->CloseChannel();
    }
}

// The terminal's driver answer decides which drivers the received project ends up with, whatever
// the open project had selected before.
TEST_F(ProjectUpload, ReceivedProjectTakesTheDriversTheTerminalReports)
{
    Install("drv_second_plc");
    constexpr uint32_t kSampleId = 0x0A01;
    constexpr uint32_t kSecondId = 0x0A02;
    // A record starts with \x05 and ends with \x07, and has its fields on separate lines: the
    // driver id in decimal, so 0x0A01 is sent as 2561, then the driver name and three numbers.
    const std::string record1 = "\x05" + std::to_string(kSampleId) + "\ndrv_sample_plc\n2\n1\n3\n\x07";
    const std::string record2 = "\x05" + std::to_string(kSecondId) + "\ndrv_second_plc\n1\n4\n0\n\x07";
    // A null `driver2` means that no second driver may be left after the upload.
    struct Case {
        const char* name;
        std::string reply;
        const char* driver1;
        const char* driver2;
    };
    // The answer begins with the number of records. In the third row it says 3 but only one record
    // follows; that one is used and the missing ones add no driver.
    const Case cases[] = {
        {"two records", "2\n" + record1 + record2, "drv_sample_plc", "drv_second_plc"},
        {"one record", "1\n" + record1, "drv_sample_plc", nullptr},
        {"a count beyond its records", "3\n" + record1, "drv_sample_plc", nullptr},
        {"another driver first", "1\n" + record2, "drv_second_plc", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TerminalSimulator simulator;
        SimulatorLine(simulator).UseAsCom1();
        simulator.AnswerVersionQuery("2.10", "TAVIRO30");
        simulator.AnswerQuery("DD", "DR", c.reply);
        // Every round starts with both driver places filled. Otherwise the rows that expect no
        // second driver would pass without the upload having removed one.
        ASSERT_TRUE(m_project->SetTerminalAndDrivers(kTaviro30_410, &kSample, &kSecond));
        ASSERT_NE(m_project->GetPlcDriver(2), nullptr);
        sendToTerminal(*m_project, {DProject::Part::Setup});

        std::unique_ptr<TransferMessage> message = openMessage();
        ASSERT_TRUE(m_project->Upload(*message, TransferOptions(), false));
        EXPECT_EQ(SelectionOf(*m_project, 1).GetDriver(), c.driver1);
        if (c.driver2)
            EXPECT_EQ(SelectionOf(*m_project, 2).GetDriver(), c.driver2);
        else
            EXPECT_EQ(m_project->GetPlcDriver(2), nullptr);
        message->CloseChannel();
    }
}

// A frame that the terminal repeats must be acknowledged but not read again. This is tried on a
// block frame, where a second reading adds objects, and on the first frame of a symbol, where it
// disturbs the bitmap.
TEST_F(ProjectUpload, FrameSentAgainAfterALostAcknowledgementIsReadOnce)
{
    // A model whose graphic blocks come back as graphic blocks.
    std::unique_ptr<DProject> project = modelProject("TAVIRO70_420");
    CurrentProjectScope current(project.get());
    DBlock& block = *GetBlockContainer()->CreateBlock(20, true);
    for (int32_t x : {10, 60}) {
        auto rectangle = std::make_unique<DGrRectangle>();
        rectangle->SetCorners(GrPoint {x, 10}, GrPoint {x + 20, 30});
        ASSERT_TRUE(block.AddTail(rectangle.release()));
    }
    addShownSymbol(block, "PUMP", std::min(GetDisplayWidth(), 240), 60);
    // Without the check, the repeated frame was read a second time: the block got its
    // objects twice and the symbol's bitmap ran on.
    // Block 20 travels in one frame; the symbol's first frame starts it.
    for (const auto& [type, start] : {std::pair {"TX", "20\n"}, std::pair {"SY", "PUMP\n"}}) {
        SCOPED_TRACE(type);
        TerminalSimulator simulator;
        SimulatorLine(simulator).UseAsCom1();
        simulator.AnswerVersionQuery("2.10", "TAVIRO70");
        sendToTerminal(*project, {DProject::Part::Setup, DProject::Part::Blocks, DProject::Part::Symbols});
        const std::vector<TerminalSimulator::Frame> kept = simulator.ProjectFrames();
        // SIZE_MAX stands for "not found" and also ends the search, so `last` holds the index of
        // the first matching frame. The ASSERT below keeps that marker from being used as an
        // index.
        size_t last = SIZE_MAX;
        for (size_t n = 0; n < kept.size() && last == SIZE_MAX; ++n) {
            if (kept[n].type == type && kept[n].data.starts_with(start))
                last = n;
        }
        ASSERT_NE(last, SIZE_MAX);
        simulator.RepeatOnPlayBack(last);
        // Block 20 holds two rectangles and one symbol object, so this is 3; reading its frame
        // twice would give 6.
        const int32_t objects = GetBlockContainer()->FindBlock(20)->GetCount();
        // A separate copy from before the upload, because the upload replaces the content of
        // `project` and leaves nothing there to compare with.
        std::unique_ptr<DProject> original = modelProject("TAVIRO70_420");
        original->CopyFrom(*project);

        std::unique_ptr<TransferMessage> message = openMessage(project.get());
        ASSERT_TRUE(project->Upload(*message, TransferOptions(), true));
        EXPECT_EQ(GetBlockContainer()->FindBlock(20)->GetCount(), objects);
        EXPECT_EQ(GetBlockContainer()->GetCount(), blocksIn(*original));
        EXPECT_TRUE(original->GetPart(DProject::Part::Symbols)->IsEqualTo(*project->GetPart(DProject::Part::Symbols)));
        message->CloseChannel();
    }
}

// --- verify ------------------------------------------------------------------------------------------------

TEST_F(ProjectUpload, VerifyAnswersEqualForWhatTheTerminalHoldsAndListsAChangedObject)
{
    // Runs the whole way: a complete download, a verify that finds nothing, then one small change
    // in the open project that the next verify must report.
    std::unique_ptr<DProject> project = modelProject("TAVIRO70_420");
    CurrentProjectScope current(project.get());
    DBlock& block = *GetBlockContainer()->CreateBlock(20, true);
    auto* rectangle = new DGrRectangle;
    rectangle->SetCorners(GrPoint {10, 10}, GrPoint {30, 30});
    ASSERT_TRUE(block.AddTail(rectangle));
    addShownSymbol(block, "PUMP", 24, 16);
    terminal.AnswerVersionQuery("2.10", "TAVIRO70");
    {
        // The block limits the life of this message, so the download is over and its channel
        // released before the verify opens another.
        std::unique_ptr<TransferMessage> message = openMessage(project.get());
        TransferOptions everything;
        everything.complete = true;
        ASSERT_TRUE(project->Download(*message, everything));
    }
    // Saved after the download and before the verify, so the later comparison covers the verify
    // alone.
    const std::string before = saved(*project);
    {
        VerifyScope list(true);
        std::unique_ptr<TransferMessage> message = openMessage(project.get());
        EXPECT_TRUE(project->Verify(*message, TransferOptions()));
        EXPECT_TRUE(VerifyPoints().empty());
    }
    // The verify leaves the project as it was.
    EXPECT_EQ(saved(*project), before);
    // Moves the rectangle by 2 to the right on the open side only. The pointer is still usable
    // because a verify does not replace the project's objects.
    rectangle->SetCorners(GrPoint {12, 10}, GrPoint {32, 30});
    VerifyScope list(true);
    std::unique_ptr<TransferMessage> message = openMessage(project.get());
    EXPECT_FALSE(project->Verify(*message, TransferOptions()));
    EXPECT_FALSE(VerifyPoints().empty());
}

// With the first of three alarm groups unreadable, a banner that showed PUMPS showed VALVES
// after the Receive, one on VALVES lost its group, and the status named only the group. A
// banner keeps the group it showed; one on the group left out is left out and told.
TEST_F(ProjectUpload, AGroupLeftOutMovesNoBannerToAnotherGroup)
{
    // Alarms and banners refer to a group, and the groups shift when one is left out: PUMPS,
    // second when sent, is first after the upload. The test follows three named banners, one
    // without a group and two alarms through that shift.
    std::unique_ptr<DProject> project = modelProject("TAVIRO70_420");
    CurrentProjectScope current(project.get());
    DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
    // Starts from an empty list, so MOTORS is group 1 and the counts below hold even if the model
    // brings groups of its own.
    groups.RemoveAll();
    DBlock& block = *GetBlockContainer()->CreateBlock(20, true);
    auto* rectangle = new DGrRectangle;
    rectangle->SetCorners(GrPoint {10, 10}, GrPoint {30, 30});
    ASSERT_TRUE(block.AddTail(rectangle));
    int32_t y = 40;
    // Creates each group together with a banner that shows it; the empty name adds a fourth banner
    // without a group. The banners stand at y = 60, 80, 100 and 120, since `y` is raised before it
    // is used.
    for (const char* name : {"MOTORS", "PUMPS", "VALVES", ""}) {
        if (*name) {
            DAlarmGroup group;
            group.groupName.SetTextString(name, false);
            ASSERT_NE(groups.AddGroupCopy(group), nullptr);
        }
        auto* banner = new DGrAlarmBanner(0, y += 20);
        if (*name)
            banner->groupName.AssignFrom(groups.FindGroup(name)->groupName, true);
        ASSERT_TRUE(block.AddTail(banner));
    }
    // One alarm in the group left out and one in the group after it.
    for (const auto& [text, group] : {std::pair {"TANK LOW", "MOTORS"}, std::pair {"DOOR OPEN", "PUMPS"}}) {
        DAlarm alarm;
        ASSERT_TRUE(alarm.AddTail(new DTxStaticString(text, 0, 0)));
        alarm.text.SetText(text);
        alarm.ioActive.SetText("M8192@8");
        alarm.groupName.AssignFrom(groups.FindGroup(group)->groupName, true);
        ASSERT_NE(GetAlarmContainer()->AddAlarmCopy(alarm), nullptr);
    }
    terminal.AnswerVersionQuery("2.10", "TAVIRO70");
    {
        std::unique_ptr<TransferMessage> message = openMessage(project.get());
        TransferOptions everything;
        everything.complete = true;
        ASSERT_TRUE(project->Download(*message, everything));
    }
    // The first group's first colour names no colour of the palette.
    bool damaged = false;
    changeKeptFrames([&](TerminalSimulator::Frame& frame) {
        if (frame.type == "AG" && !damaged) {
            // The data opens with three empty lines, so the fourth line starts at offset 3. `find`
            // from there gives that line's end, and the text after it is kept, which replaces just
            // this one value. An ASSERT inside the lambda leaves the lambda only; the check of
            // `damaged` then ends the test.
            ASSERT_EQ(frame.data.rfind("\n\n\n", 0), 0u) << frame.data;
            frame.data = "\n\n\n65535\n" + frame.data.substr(frame.data.find('\n', 3) + 1);
            damaged = true;
        }
    });
    ASSERT_TRUE(damaged);

    std::unique_ptr<TransferMessage> message = openMessage(project.get());
    ASSERT_TRUE(project->Upload(*message, TransferOptions(), true));
    EXPECT_EQ(message->status, TransferStatus::Ready);
    // Asked for again through the accessor, since the upload has exchanged the project's content.
    // PUMPS and VALVES remain, and PUMPS has moved up to index 0.
    ASSERT_EQ(GetAlarmGroupContainer()->GetCount(), 2);
    EXPECT_EQ(GetAlarmGroupContainer()->GetGroupAt(0)->groupName.GetCurrentText(), "PUMPS");
    DBlock* received = GetBlockContainer()->FindBlock(20);
    ASSERT_NE(received, nullptr);
    std::vector<std::string> shown;
    for (DGrAlarmBanner* banner : CollectAlarmBanners(GetBlockContainer()))
        shown.push_back(banner->groupName.GetCurrentText());
    EXPECT_EQ(shown, (std::vector<std::string> {"PUMPS", "VALVES", ""}));
    // One rectangle and the three remaining banners; the banner on MOTORS is the one missing.
    EXPECT_EQ(received->GetCount(), 4);
    // The alarm of the group left out came back without a group; it is left out too and the
    // next group's alarm keeps its group.
    ASSERT_EQ(GetAlarmContainer()->GetCount(), 1);
    DContainer::Position first;
    auto* door = dynamic_cast<DAlarm*>(GetAlarmContainer()->GetFirst(first));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->text.Get(), "DOOR OPEN");
    EXPECT_EQ(door->groupName.GetCurrentText(), "PUMPS");
    // The group, its alarm and the banner on it, each with its list or block and its number
    // there.
    ASSERT_EQ(message->GetLeftOutCount(), 3);
    EXPECT_EQ(message->leftOut[0].kind, "Alarm Group");
    EXPECT_EQ(message->leftOut[0].number, 1);
    EXPECT_EQ(message->leftOut[1].kind, td::GetTypeDisplayName(DAlarm::kTypeId));
    EXPECT_EQ(message->leftOut[1].number, 1);
    EXPECT_EQ(message->leftOut[2].kind, td::GetTypeDisplayName(DGrAlarmBanner::kTypeId));
    EXPECT_EQ(message->leftOut[2].status, TransferStatus::Block);
    EXPECT_EQ(message->leftOut[2].block, 20);
    // The number is the place in the block as it was sent: the rectangle is object 1 and the
    // banner on MOTORS object 2.
    EXPECT_EQ(message->leftOut[2].number, 2);
}

// A Verify that read a macro number "abc" as 0 against a project whose macro is 1 found no
// differences: the steps alone were compared, and keys and events run a macro by its number.
TEST_F(ProjectUpload, VerifyFindsAMacroThatCameBackUnderAnotherNumber)
{
    // A macro with number 1 is sent, then its number is rewritten in the terminal's frames. Its
    // step and name stay the same, so only a comparison that includes the number can tell the two
    // apart.
    std::unique_ptr<DProject> project = modelProject("TAVIRO70_420");
    CurrentProjectScope current(project.get());
    auto* macros = dynamic_cast<DMacrosContainer*>(project->GetPart(DProject::Part::Macros));
    ASSERT_NE(macros, nullptr);
    DMacroEventContainer macro;
    macro.no.SetValue(1);
    macro.name.SetText("RUN");
    DMacroKey jump;
    jump.type.SetValue(KeyFunction::BlockJump);
    jump.blockNo.SetValue(3);
    ASSERT_NE(macro.AddStep(jump), nullptr);
    ASSERT_NE(macros->AddMacro(macro), nullptr);
    terminal.AnswerVersionQuery("2.10", "TAVIRO70");
    {
        std::unique_ptr<TransferMessage> message = openMessage(project.get());
        TransferOptions everything;
        everything.complete = true;
        ASSERT_TRUE(project->Download(*message, everything));
    }
    // The first round writes back the number that was sent and serves as a control: it shows that
    // rebuilding the frames causes no difference by itself. Only the second round may report one.
    for (const char* number : {"1", "abc"}) {
        SCOPED_TRACE(number);
        // "MC\n" takes three characters, so the number starts at offset 3 and runs to the next
        // line break. That break and the rest of the data are kept. The same cut works in the
        // second round, whatever number the first one left.
        changeKeptFrames([&](TerminalSimulator::Frame& frame) {
            if (frame.type == "MC")
                frame.data = "MC\n" + std::string(number) + frame.data.substr(frame.data.find('\n', 3));
        });
        VerifyScope list(true);
        std::unique_ptr<TransferMessage> message = openMessage(project.get());
        EXPECT_EQ(project->Verify(*message, TransferOptions()), *number == '1') << VerifyReport();
        EXPECT_EQ(VerifyPoints().empty(), *number == '1') << VerifyReport();
    }
}

TEST_F(ProjectUpload, VerifyListsThePartsThatDifferInTheOrderTheProjectComparesThem)
{
    // No terminal is involved here: a copy is compared with the open project after four parts of
    // the latter were changed.
    DTextLibraryTable& messages = messageTable(5, {"Start"});
    auto* groups = dynamic_cast<DAlarmGroupContainer*>(m_project->GetPart(DProject::Part::AlarmGroups));
    ASSERT_NE(groups, nullptr);
    DAlarmGroup group;
    group.groupName.SetTextString("MOTORS", false);
    DAlarmGroup* added = groups->AddGroupCopy(group);
    ASSERT_NE(added, nullptr);
    std::unique_ptr<DProject> received = copyOfProject();

    auto* printing = dynamic_cast<DKDPrinterSetup*>(m_project->GetPart(DProject::Part::PrintSettings));
    auto* diagram = dynamic_cast<DBlockDiagramSettings*>(m_project->GetPart(DProject::Part::BlockDiagramSettings));
    ASSERT_TRUE(printing && diagram);
    // The changes are made in another order than the one expected in the report (print settings
    // first, alarm groups last), so the result cannot simply mirror the order of the edits.
    printing->boldPrompt.SetValue(!printing->boldPrompt.GetValue());
    diagram->blockDrawName.SetValue(!diagram->blockDrawName.GetValue());
    messageText(messages, 1).text.SetStoredText("Go");
    added->groupName.SetTextString("PUMPS", false);

    VerifyScope list(true);
    EXPECT_FALSE(m_project->IsEqualTo(*received));
    // Each differing part once, in the order of the rows; the block diagram settings
    // compare no fields while every difference is listed, so they have no row. The text
    // library's rows came first when the parts were compared in the order they are copied.
    std::vector<std::string> parts;
    // Several points in a row for the same part count once. A part that turns up again after
    // another one is noted a second time and makes the comparison fail, so the rows of a part must
    // stay together.
    auto note = [&parts](const char* part) {
        if (parts.empty() || parts.back() != part)
            parts.push_back(part);
    };
    for (const CVerifyPoint& point : VerifyPoints()) {
        if (point.object == added)
            note("alarm groups");
        else if (point.object == &messages || (point.object && point.object->GetParent() == &messages))
            note("text library");
        else if (point.object == printing)
            note("print settings");
        else if (point.object == diagram)
            note("block diagram settings");
    }
    EXPECT_EQ(parts, (std::vector<std::string> {"alarm groups", "text library", "print settings"})) << VerifyReport();
}

// Two objects show "Pump" through two different library numbers. Exchanging the numbers in the
// received copy changes nothing that a user sees and must compare equal; a different wording must
// not.
TEST_F(ProjectUpload, ComparisonTakesTheSameWordingUnderAnotherLibraryNumberAsEqual)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    DBlock& block = *GetBlockContainer()->CreateBlock(20, true);
    auto* first = new DGrStaticText(10, 10);
    auto* second = new DGrStaticText(10, 40);
    ASSERT_TRUE(block.AddTail(first));
    ASSERT_TRUE(block.AddTail(second));
    // Two library texts of the same wording, one for each object.
    const uint32_t one = uint32_t(m_project->AddLibraryText("Pump", false));
    const uint32_t other = uint32_t(m_project->AddLibraryText("Pump", false));
    // The library must keep two entries for the same wording. If it returned one number for both,
    // the exchange below would change nothing.
    ASSERT_NE(one, other);
    first->text.SetLibraryIndex(one);
    second->text.SetLibraryIndex(other);
    std::unique_ptr<DProject> received = copyOfProject();
    // Finds the copy of an object by its y position, 10 or 40, because the copies have other
    // addresses than `first` and `second`. If none matches, the failure is recorded, and the text
    // of `first` is returned only because a reference has to be returned.
    auto receivedText = [&](int32_t y) -> DMultiLangString& {
        DBlock* copied = dynamic_cast<DBlockContainer*>(received->GetPart(DProject::Part::Blocks))->FindBlock(20);
        DContainer::Position at;
        for (DBase* child = copied->GetFirst(at); child; child = copied->GetNext(at)) {
            auto* text = dynamic_cast<DGrStaticText*>(child);
            if (text && text->GetY() == y)
                return text->text;
        }
        ADD_FAILURE() << "no text at " << y;
        return first->text;
    };
    // The received objects show the same wording under each other's numbers: the
    // comparison reported both as different.
    receivedText(10).SetLibraryIndex(other);
    // Now the received object at y = 10 uses `other` and the one at y = 40 uses `one`, the reverse
    // of the open project.
    receivedText(40).SetLibraryIndex(one);
    {
        VerifyScope list(true);
        EXPECT_TRUE(m_project->IsEqualTo(*received)) << VerifyReport();
    }
    // Another wording is a difference, listed under its object.
    receivedText(10).SetLibraryIndex(0);
    // The wording is set after the library number was reset to 0, so it belongs to this object and
    // not to a library entry shared with others.
    receivedText(10).SetStoredText("Fan");
    VerifyScope list(true);
    EXPECT_FALSE(m_project->IsEqualTo(*received));
    bool listed = false;
    // The point must carry the object of the open project, not its received counterpart, so that
    // the list leads to something the user can open.
    for (const CVerifyPoint& point : VerifyPoints())
        listed = listed || point.object == first;
    EXPECT_TRUE(listed) << VerifyReport();
}

// Sends a project that was never saved and verifies it at once, so the driver configuration has to
// be complete on both sides without a save in between.
TEST_F(ProjectUpload, VerifyRightAfterTheDownloadFindsTheDriverConfigurationThatWasSent)
{
    std::unique_ptr<DProject> project = modelProject("TAVIRO70_420");
    CurrentProjectScope current(project.get());
    terminal.AnswerVersionQuery("2.10", "TAVIRO70");
    {
        std::unique_ptr<TransferMessage> message = openMessage(project.get());
        TransferOptions everything;
        everything.complete = true;
        ASSERT_TRUE(project->Download(*message, everything));
    }
    // The project's strings had never been read from its driver (it was not saved), so
    // the verify found "Configuration string count differs".
    VerifyScope list(true);
    std::unique_ptr<TransferMessage> message = openMessage(project.get());
    EXPECT_TRUE(project->Verify(*message, TransferOptions()));
    // Any point is a failure already; listing each with its type and message tells which part
    // differs.
    for (const CVerifyPoint& point : VerifyPoints())
        ADD_FAILURE() << point.typeName << ": " << point.message;
    EXPECT_EQ(project->GetDriverConfig(1)->GetCount(), 1);
}

// A status of 20 marks the message as busy. `Upload` has to return before it touches anything: the
// status stays 20, no frame goes out and the project saves to the same bytes.
TEST_F(ProjectUpload, UploadWhileATransferRunsIsRefusedAndSendsNothing)
{
    GetBlockContainer()->CreateBlock(20, true);
    const std::string before = saved(*m_project);
    std::unique_ptr<TransferMessage> message = openMessage();
    message->status = 20;
    EXPECT_FALSE(m_project->Upload(*message, TransferOptions(), false));
    EXPECT_EQ(message->status, 20);
    EXPECT_TRUE(terminal.Frames().empty());
    EXPECT_EQ(saved(*m_project), before);
}

TEST_F(ProjectUpload, CutOrGarbledFramesFromTheTerminalAreReadWithoutHarm)
{
    // A frame a part cannot read whole leaves out only its object and the upload completes;
    // the status a part sets for what it cannot read at all ends it.
    struct Case {
        const char* name;
        const char* type;
        std::string data;
        int sequence;
        int32_t status;
    };
    // The third field is the frame's sequence number; the symbol with sequence 3 arrives as a
    // continuation with no frame 0 before it. The alarm data is built with an explicit length of
    // 4, because it begins with a zero byte and would otherwise end up empty.
    const Case cases[] = {
        {"block record cut after its number", "TX", "20\n", 0, TransferStatus::Ready},
        {"block record of garbage", "TX", "\x05\x05\x07#\x01zz\n\n\n", 0, TransferStatus::Ready},
        {"network connection cut", "NC", "1\n", 0, TransferStatus::Ready},
        {"settings record of garbage", "SN", "\x07\x07\x07", 0, TransferStatus::Ready},
        {"symbol continued without its start", "SY", "153\n\x05", 3, TransferStatus::Ready},
        {"symbol of an impossible size", "SY", "PUMP\n99999\n99999\n99999\n", 0, TransferStatus::Ready},
        {"library table cut", "TL", "LIB1005\n\x05", 0, TransferStatus::Ready},
        {"alarm of garbage", "AO", std::string("\x00\xFF\x05\x07", 4), 0, TransferStatus::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A round that completes replaces the open project with what the terminal sent, which may
        // not include block 20. It is created again when missing, so each round starts with
        // something that could be lost.
        if (!GetBlockContainer()->FindBlock(20))
            GetBlockContainer()->CreateBlock(20, true);
        const std::string before = saved(*m_project);
        TerminalSimulator simulator;
        SimulatorLine(simulator).UseAsCom1();
        simulator.AnswerVersionQuery("2.10", "TAVIRO30");
        // The terminal holds this single frame and nothing else of a project.
        simulator.LoadProjectSection(simulator.DataFrame(c.type, c.data, c.sequence));
        std::unique_ptr<TransferMessage> message = openMessage();
        EXPECT_EQ(m_project->Upload(*message, TransferOptions(), false), c.status == TransferStatus::Ready);
        EXPECT_EQ(message->status, c.status);
        // Only a failed upload must leave the project as it was; after a completed one its content
        // is the received one.
        if (c.status != TransferStatus::Ready) {
            EXPECT_EQ(saved(*m_project), before);
        }
        message->CloseChannel();
    }
}

// Stop from the progress window once the terminal has begun to play its project back (the
// frame of the given type is in), as the transfer dialog's button. A count of waits would
// stop too early or too late depending on the machine's load.
class StopOnceReceived : public TransferPump {
public:
    // The message is held by reference, so it has to outlive the pump for as long as events are
    // dispatched.
    StopOnceReceived(TransferMessage& message, int32_t type) : m_message(message), m_type(type) {}
    int32_t DispatchEvents(int32_t) override
    {
        // Called while the transfer waits. It only asks the message to cancel; the transfer ends
        // itself when it next looks at that request.
        if (m_message.GetReceiveFrame().type == m_type)
            m_message.Cancel();
        return 0;
    }
    void UpdateProgress(const TransferMessage&) override {}

private:
    TransferMessage& m_message;
    int32_t m_type;
};

// Whatever ends an upload early, be it a refusal, silence, a lost link, a missing end frame or the
// user, the project must save to the same bytes as before. The received data may take its place
// only once everything has arrived.
TEST_F(ProjectUpload, FailedOrStoppedUploadLeavesTheOpenProjectAsItWas)
{
    messageTable(4, {"Oil low"});
    GetBlockContainer()->CreateBlock(20, true);
    const std::string before = saved(*m_project);
    struct Case {
        const char* name;
        // Sets up the simulator's misbehaviour. It is empty in the row where the user stops, and
        // since calling an empty `std::function` throws, it is tested before the call.
        std::function<void(TerminalSimulator&)> arrange;
        bool stopWhileFramesCome;
        int32_t status;
    };
    const Case cases[] = {
        {"request refused", [](TerminalSimulator& t) { t.SetReplyForType("KD", Reply::Refuse); }, false,
         TransferStatus::Error},
        {"request answered with garbage", [](TerminalSimulator& t) { t.SetReplyForType("KD", Reply::Garble); }, false,
         TransferStatus::Error},
        {"request answered with an unknown type",
         [](TerminalSimulator& t) { t.SetReplyForType("KD", Reply::UnknownType); }, false, TransferStatus::Error},
        {"terminal silent", [](TerminalSimulator& t) { t.SetReplyForType("KD", Reply::Silent); }, false,
         TransferStatus::TimeOut},
        {"link dropped", [](TerminalSimulator& t) { t.SetReplyForType("KD", Reply::Drop); }, false,
         TransferStatus::TimeOut},
        {"end frame missing", [](TerminalSimulator& t) { t.LeaveOutEotOnPlayBack(); }, false, TransferStatus::TimeOut},
        {"stopped while the frames come", nullptr, true, TransferStatus::Aborted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TerminalSimulator simulator;
        SimulatorLine(simulator).UseAsCom1();
        simulator.AnswerVersionQuery("2.10", "TAVIRO30");
        // Sent before the misbehaviour is arranged, so that the download itself goes through
        // undisturbed.
        sendToTerminal(*m_project, {DProject::Part::Setup, DProject::Part::Blocks, DProject::Part::TextLibrary});
        if (c.arrange)
            c.arrange(simulator);
        std::unique_ptr<TransferMessage> message = openMessage();
        std::optional<StopOnceReceived> stop;
        if (c.stopWhileFramesCome) {
            // The pump exists only in the row that needs it. It stops on the project information
            // frame, a point at which the terminal has accepted the request and begun to send.
            stop.emplace(*message, MessageType::ProjectInfo);
            message->SetPump(&*stop);
        }
        EXPECT_FALSE(m_project->Upload(*message, TransferOptions(), false));
        EXPECT_EQ(message->status, c.status);
        EXPECT_EQ(message->GetDirection(), TransferDirection::Idle);
        // The receiving mark must be cleared on the failing paths too, or the project would go on
        // behaving as if a transfer were running.
        EXPECT_FALSE(m_project->IsReceiving());
        EXPECT_EQ(saved(*m_project), before);
        if (c.status == TransferStatus::Aborted) {
            ASSERT_TRUE(simulator.WaitForFrames(1, kEventually));
            // A stop is also told to the terminal: the last frame it gets is EOT.
            EXPECT_EQ(simulator.Frames().back().type, "EOT");
        }
        // The message keeps a pointer to the pump, and `stop` is destroyed before `message`
        // because it was declared later. Detaching it first leaves no pointer to a destroyed
        // object.
        message->SetPump(nullptr);
        message->CloseChannel();
    }
}

// The stop comes when the first library frame is in, so part of the terminal's library has been
// received. "changed here" must survive, which shows that received tables are not written into the
// open library one by one.
TEST_F(ProjectUpload, StoppedLibraryUploadLeavesTheLibraryAsItWas)
{
    messageTable(4, {"Oil low", "Door open"});
    sendToTerminal(*m_project, {DProject::Part::TextLibrary});
    messageText(*library().FindTable(4), 1).text.SetStoredText("changed here");
    std::unique_ptr<TransferMessage> message = openMessage();
    StopOnceReceived stop(*message, MessageType::TextLibrary);
    message->SetPump(&stop);
    TransferOptions options;
    options.librariesOnly = true;
    EXPECT_FALSE(m_project->Upload(*message, options, false));
    EXPECT_EQ(message->status, TransferStatus::Aborted);
    EXPECT_EQ(messageText(*library().FindTable(4), 1).text.GetCurrentText(), "changed here");
    message->SetPump(nullptr);
}

// Every value is first moved away from where a new transfer should start, including a pending
// cancel, so each check shows that `PrepareTransfer` really resets it. A cancel left over would
// otherwise end the next transfer at once.
TEST_F(ProjectUpload, PreparingATransferResetsTheMessageForTheDialog)
{
    std::unique_ptr<TransferMessage> message = openMessage();
    message->status = TransferStatus::Error;
    message->progressBytes = 500;
    message->SetPercent(40);
    message->SetReplyTimeout(100);
    message->SetMaxRetries(9);
    message->SetDirection(TransferDirection::Sending);
    message->Cancel();
    m_project->PrepareTransfer(*message);
    EXPECT_EQ(message->status, 0);
    EXPECT_EQ(message->progressBytes, 0u);
    EXPECT_EQ(message->GetPercent(), 0);
    // The timeout and the number of retries go back to 4000 and 3, not to the values that were set
    // on this message.
    EXPECT_EQ(message->GetReplyTimeout(), 4000u);
    EXPECT_EQ(message->GetMaxRetries(), 3);
    EXPECT_EQ(message->GetDirection(), TransferDirection::Idle);
    EXPECT_FALSE(message->IsCancelled());
}

} // namespace
} // namespace td::test
