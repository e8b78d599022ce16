// The receiving side of a project upload: the requests and information frames exchanged
// with the terminal simulator over a real pseudo-terminal pair, the functions received
// behind a block's objects joining their owners, and the fix-up that takes over from the
// open project what the terminal never sends back.

#include "LanguageFixture.h"

#include "terminal/ModelFactory.h"
#include "terminal/TerminalCatalogue.h"

#include "compiler/blocks/TOBlock.h"
#include "core/DFuncContainer.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DEvent.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "setup/DSetup.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "support/SimulatorLine.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <set>

namespace td::test {
namespace {

using Reply = TerminalSimulator::Reply;

class ProjectUpload : public LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        line.UseAsCom1();
    }

    std::unique_ptr<TransferMessage> openMessage()
    {
        std::unique_ptr<TransferMessage> message = m_project->GetTerminal()->CreateTransferMessage();
        EXPECT_NE(message, nullptr);
        EXPECT_TRUE(SimulatorLine::OpenOn(*message, 300));
        return message;
    }

    // A project of the same model holding a copy of the open one, as a terminal that
    // received it would send it back before the fix-up.
    std::unique_ptr<DProject> copyOfProject()
    {
        std::unique_ptr<DProject> copy = newProject(kTaviro30_410);
        CurrentProjectScope current(copy.get());
        copy->CopyFrom(*m_project);
        return copy;
    }

    DBase* setupMember(DProject& project, int32_t member)
    {
        return dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup))->GetMember(member);
    }

    TerminalSimulator terminal;
    SimulatorLine line {terminal};
};

// --- requests and information frames ----------------------------------------------------------

TEST_F(ProjectUpload, RequestsAreAcknowledgedOrEndWithTransmissionError)
{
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
        terminal.SetDefaultReply(c.reply);
        const bool accepted =
            c.library ? m_project->RequestLibraryUpload(message.get()) : m_project->RequestProjectUpload(message.get());
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(message->status, c.accepted ? 0 : TransferStatus::Error);
        ASSERT_FALSE(terminal.Frames().empty());
        EXPECT_EQ(terminal.Frames().back().type, c.library ? "ML" : "KD");
        EXPECT_EQ(terminal.Frames().back().data, "");
        message->CloseChannel();
    }
}

TEST_F(ProjectUpload, ProjectInformationSetsTheProgressBaseAndKeepsItsFourValues)
{
    std::unique_ptr<TransferMessage> message = openMessage();
    line.Receive(*message, "PR", "5120\n7\n-2\n0\n33\n");
    EXPECT_TRUE(m_project->ReceiveProjectInfo(message.get()));
    EXPECT_EQ(message->status, 5);
    EXPECT_EQ(message->projectInfo.totalBytes, 5120u);
    EXPECT_EQ(message->projectInfo.numbers, (std::array<int32_t, 4> {7, -2, 0, 33}));

    // A cut frame keeps what it held and is still read without harm.
    line.Receive(*message, "PR", "99\n4\n");
    EXPECT_TRUE(m_project->ReceiveProjectInfo(message.get()));
    EXPECT_EQ(message->projectInfo.totalBytes, 99u);
    EXPECT_EQ(message->projectInfo.numbers[0], 4);
}

TEST_F(ProjectUpload, DriverSettingsFrameIsReadPastWithoutChangingTheProject)
{
    std::unique_ptr<TransferMessage> message = openMessage();
    const int32_t size = m_project->GetSize();
    line.Receive(*message, "DS", "12\n\x05" + std::string(600, 'x') + "\x01tail");
    EXPECT_TRUE(m_project->SkipDriverSettings(message.get()));
    EXPECT_EQ(m_project->GetSize(), size);
}

// --- received functions ---------------------------------------------------------------------------

std::unique_ptr<DGrRectangle> objectWithId(uint32_t id)
{
    auto rectangle = std::make_unique<DGrRectangle>();
    rectangle->SetCorners(GrPoint {10, 10}, GrPoint {30, 30});
    rectangle->GetObjectId().SetValue(id);
    return rectangle;
}

template <class Function>
DBase* functionWithId(uint32_t id)
{
    auto* function = new Function;
    function->GetObjectId().SetValue(id);
    return function;
}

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
    for (DBase* child : {first, duplicate, other, plain, event3, digital3, event5, orphan})
        ASSERT_TRUE(block.AddTail(child));

    m_project->AttachReceivedFunctions(&block);

    std::vector<DBase*> children;
    block.CollectChildren(children);
    EXPECT_EQ(children, (std::vector<DBase*> {first, duplicate, other, plain}));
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
    ASSERT_EQ(m_scripted.Asked().size(), 1u);
    EXPECT_EQ(m_scripted.Asked()[0].text, "Error receiving dynamics");
}

TEST_F(ProjectUpload, BlockWithoutReceivedFunctionsStaysAsItIs)
{
    DGraphicBlock& block = *dynamic_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(8, true));
    ASSERT_TRUE(block.AddTail(objectWithId(3).release()));
    ASSERT_TRUE(block.AddTail(objectWithId(3).release()));
    m_project->AttachReceivedFunctions(&block);
    EXPECT_EQ(block.GetCount(), 2);
    EXPECT_TRUE(m_scripted.Asked().empty());
}

// --- fix-up ----------------------------------------------------------------------------------------------

TEST_F(ProjectUpload, FixUpTakesOverWhatTheTerminalNeverSendsBackSoTheProjectsCompareEqual)
{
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
    DQkey* added = keyboards->AppendCopy(keyboard);
    ASSERT_NE(added, nullptr);
    added->GetTextStrips().GetOrCreateStrip(1)->text.SetText("F1 Start");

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
    ASSERT_FALSE(m_project->IsEqualTo(*received));

    std::unique_ptr<TransferMessage> message = openMessage();
    ASSERT_TRUE(m_project->FixUpReceivedProject(message.get(), nullptr, received.get()));
    EXPECT_EQ(message->status, 34);
    EXPECT_TRUE(m_project->IsEqualTo(*received));
    EXPECT_EQ(receivedConnection->netInterface.GetValue(), 1);
    EXPECT_EQ(dynamic_cast<DQkeyContainer*>(setupMember(*received, DSetup::QkeyContainer))
                  ->FindByStation(2)
                  ->GetTextStrips()
                  .GetCount(),
              1);
}

TEST_F(ProjectUpload, BlockNamesComeFromTheOpenProjectOnlyWhereTheTerminalDoesNotStoreThem)
{
    std::set<bool> seen;
    for (const char* model : {"TAVIRO30_410", "ZEV90_100"}) {
        // Models the catalogue may not offer are made in memory.
        auto makeProject = [model] {
            auto project = std::make_unique<DProject>(TerminalCatalogue::GetModelId(model), &kSample);
            CurrentProjectScope current(project.get());
            EXPECT_TRUE(project->CreateParts(0));
            project->SetTerminal(CreateModel(model));
            return project;
        };
        std::unique_ptr<DProject> open = makeProject();
        CurrentProjectScope current(open.get());
        DBlockContainer& blocks = *GetBlockContainer();
        blocks.CreateBlock(12, true)->name.SetText("Overview");
        std::unique_ptr<DProject> received = makeProject();
        received->CopyFrom(*open);
        DBlock& receivedBlock = *dynamic_cast<DBlockContainer*>(received->GetPart(DProject::Part::Blocks))->FindBlock(12);
        receivedBlock.name.SetText("SENT");
        const bool stored = dynamic_cast<TOBlock*>(GetCurrentTerminal()->GetTOBlock())->IsBlockNameSupported();
        seen.insert(stored);
        SCOPED_TRACE(stored ? "names stored" : "names not stored");

        std::unique_ptr<TransferMessage> message = openMessage();
        ASSERT_TRUE(open->FixUpReceivedProject(message.get(), nullptr, received.get()));
        EXPECT_EQ(receivedBlock.name.Get(), stored ? "SENT" : "Overview");
        message->CloseChannel();
    }
    EXPECT_EQ(seen.size(), 2u) << "both kinds of terminal are covered";
}

} // namespace
} // namespace td::test
