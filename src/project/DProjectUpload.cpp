// The upload and the verify: the terminal sends its project frame by frame, each part of
// a new project reads the frames of its type, and the data the terminal never sends back
// is taken over from the open project before the received project replaces it.

#include "project/DProject.h"

#include "compiler/TObject.h"
#include "compiler/blocks/TOBlock.h"
#include "core/ProjectAccessors.h"
#include "core/SizeTracking.h"
#include "core/DFuncContainer.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextStripContainer.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupMultiLanguage.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <set>
#include <vector>

namespace td {

namespace {

constexpr int32_t kStatusProjectInformation = 5;
constexpr int32_t kStatusSortingBlock = 34;

constexpr uint32_t kErrorReceivingDynamics = 29120;

// The functions the terminal sends as objects of their own behind a block's objects.
constexpr int32_t kFunctionTypes[] = {136, 137, 138, 140, 141};

bool isFunctionType(int32_t typeId)
{
    return std::find(std::begin(kFunctionTypes), std::end(kFunctionTypes), typeId) != std::end(kFunctionTypes);
}

DSetup* setupOf(const DProject& project)
{
    return dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup));
}

DBase* setupMember(const DProject& project, int32_t member)
{
    DSetup* setup = setupOf(project);
    return setup ? setup->GetMember(member) : nullptr;
}

DBlockContainer* blocksOf(const DProject& project)
{
    return dynamic_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
}

} // namespace

// --- requests ----------------------------------------------------------------------------------

bool DProject::RequestProjectUpload(TransferMessage* message)
{
    return requestUpload(*message, MessageType::StartReceive);
}

bool DProject::RequestLibraryUpload(TransferMessage* message)
{
    return requestUpload(*message, MessageType::LanguageReceive);
}

bool DProject::requestUpload(TransferMessage& message, int32_t type)
{
    message.Reset(type);
    message.BuildFrame();
    if (message.SendAndWait() == TransferMessage::kAcknowledged &&
        message.GetReceiveFrame().GetType() == MessageType::Ack)
        return true;
    message.status = TransferStatus::Error;
    return false;
}

bool DProject::ReceiveProjectInfo(TransferMessage* message)
{
    message->status = kStatusProjectInformation;
    uint32_t total = 0;
    if (message->ReadUnsignedLong(total))
        message->projectInfo.totalBytes = total;
    // The four values are kept for the dialog; nothing here uses them.
    for (int32_t& number : message->projectInfo.numbers) {
        if (!message->ReadInt(number))
            break;
    }
    return true;
}

bool DProject::SkipDriverSettings(TransferMessage* message)
{
    uint32_t length = 0;
    message->ReadUnsignedLong(length);
    message->SkipToGroup();
    char dropped[513];
    message->ReadUntil(dropped, sizeof dropped, 0x01);
    return true;
}

// --- fix-up ------------------------------------------------------------------------------------------

bool DProject::FixUpReceivedProject(TransferMessage* message, const TransferOptions*, DProject* received)
{
    message->status = kStatusSortingBlock;
    DBlockContainer* theirs = blocksOf(*received);
    DBlockContainer* mine = blocksOf(*this);
    if (!theirs || !mine)
        return false;
    {
        CurrentProjectScope current(received);
        DContainer::Position at;
        for (DBase* child = theirs->GetFirst(at); child; child = theirs->GetNext(at)) {
            if (auto* block = dynamic_cast<DGraphicBlock*>(child)) {
                AttachReceivedFunctions(block);
                block->RefreshObjects();
            } else if (auto* text = dynamic_cast<DTextBlock*>(child)) {
                text->UpdateLengths();
            }
        }
    }
    const DSetupMultiLanguage* languages = received->setupMultiLanguage();
    DContainer::Position at;
    for (DBase* child = theirs->GetFirst(at); child; child = theirs->GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        message->blockNumber = block->GetNo();
        if (auto* text = dynamic_cast<DTextBlock*>(child)) {
            text->SortByPosition();
            if (message->PumpMessages(1) < 0)
                return false;
            received->m_tablesBuilt = false;
            received->RebuildLanguageTables();
            if (languages && languages->enable.GetValue()) {
                text->ClearCachedRef(DContainer::Position());
                text->SplitAtLineBreaks();
                text->ClearCachedRef(DContainer::Position());
                text->SortByPosition();
                text->ClearCachedRef(DContainer::Position());
            } else if (text->GetWidth() == 0) {
                text->InsertLineBreaks();
            } else {
                text->AdjustAllText(true);
            }
        }
        if (message->PumpMessages(1) < 0)
            return false;
    }
    SetSizeTracking(true);
    received->ComputeSize();

    Terminal* terminal = GetCurrentTerminal();
    auto* blockConverter = terminal ? dynamic_cast<TOBlock*>(terminal->GetTOBlock()) : nullptr;
    auto* textConverter = terminal ? dynamic_cast<TOBlock*>(terminal->GetTOTextBlock()) : nullptr;
    for (DBase* child = mine->GetFirst(at); child; child = mine->GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        DBlock* counterpart = theirs->FindBlock(block->GetNo());
        if (!counterpart)
            continue;
        // Text and system blocks travel with the text-block header, whose name not every
        // model's has.
        const bool textHeader = counterpart->GetTypeId() != DGraphicBlock::kTypeId;
        TOBlock* header = textHeader && textConverter ? textConverter : blockConverter;
        if (!header || !header->IsBlockNameSupported())
            counterpart->name.SetText(block->name.Get());
        counterpart->GetKeyField().showEmpty.SetValue(block->GetKeyField().showEmpty.GetValue());
    }
    fixUpSymbols(*received);
    for (Part part : {Part::DocHeader, Part::BlockDiagramSettings, Part::TextStrips, Part::IONameList1,
                      Part::IONameList2, Part::IONameList8}) {
        if (GetPart(part) && received->GetPart(part))
            received->GetPart(part)->CopyFrom(*GetPart(part));
    }
    received->userId.SetText(userId.Get());
    received->password.SetText(password.Get());
    received->tcpipAddress.SetText(tcpipAddress.Get());
    received->tcpipTransferPort.SetValue(tcpipTransferPort.GetValue());
    received->tcpipMacCtrlPort.SetValue(tcpipMacCtrlPort.GetValue());
    received->defaultJdtpStation.SetValue(defaultJdtpStation.GetValue());
    fixUpSetup(*received);
    return message->PumpMessages(1) >= 0;
}

void DProject::fixUpSymbols(DProject& received) const
{
    auto* mine = dynamic_cast<DSymbolContainer*>(GetPart(Part::Symbols));
    auto* theirs = dynamic_cast<DSymbolContainer*>(received.GetPart(Part::Symbols));
    if (!mine || !theirs)
        return;
    std::vector<DBase*> symbols;
    mine->CollectChildren(symbols);
    for (DBase* child : symbols) {
        auto* symbol = static_cast<DSymbol*>(child);
        DSymbol* counterpart = theirs->FindSymbol(symbol->name.Get());
        if (!counterpart)
            continue;
        counterpart->source.CopyFrom(symbol->source);
        counterpart->blockNo.CopyFrom(symbol->blockNo);
        counterpart->xPos.CopyFrom(symbol->xPos);
        counterpart->yPos.CopyFrom(symbol->yPos);
        counterpart->filename.CopyFrom(symbol->filename);
        counterpart->dateCreated.CopyFrom(symbol->dateCreated);
        counterpart->comment.CopyFrom(symbol->comment);
    }
}

void DProject::fixUpSetup(DProject& received) const
{
    // Each connection's interface choice and the two addresses it last requested stay in
    // the designer.
    auto* mine = dynamic_cast<DSetupNetConnections*>(setupMember(*this, DSetup::NetConnections));
    auto* theirs = dynamic_cast<DSetupNetConnections*>(setupMember(received, DSetup::NetConnections));
    if (mine && theirs) {
        std::vector<DBase*> connections;
        mine->CollectChildren(connections);
        for (DBase* child : connections) {
            auto* connection = static_cast<DSetupNetConn*>(child);
            DSetupNetConn* counterpart = theirs->FindConnection(int32_t(connection->connectionNumber.GetValue()));
            if (!counterpart)
                continue;
            counterpart->oldRequestedRemoteAddress.CopyFrom(connection->oldRequestedRemoteAddress);
            counterpart->oldRequestedLocalAddress.CopyFrom(connection->oldRequestedLocalAddress);
            counterpart->netInterface.CopyFrom(connection->netInterface);
        }
    }
    // The expansion keyboards' text strips never travel.
    auto* keyboards = dynamic_cast<DQkeyContainer*>(setupMember(*this, DSetup::QkeyContainer));
    auto* receivedKeyboards = dynamic_cast<DQkeyContainer*>(setupMember(received, DSetup::QkeyContainer));
    if (keyboards && receivedKeyboards) {
        std::vector<DBase*> list;
        keyboards->CollectChildren(list);
        for (DBase* child : list) {
            auto* keyboard = static_cast<DQkey*>(child);
            if (DQkey* counterpart = receivedKeyboards->FindByStation(GetQkeyStation(*keyboard)))
                counterpart->GetTextStrips().CopyFrom(keyboard->GetTextStrips());
        }
    }
}

// --- received functions --------------------------------------------------------------------------

void DProject::AttachReceivedFunctions(DGraphicBlock* block)
{
    std::vector<DBase*> functions;
    DContainer::Position at;
    DBase* child = block->GetFirst(at);
    while (child) {
        DContainer::Position here = at;
        DBase* next = block->GetNext(at);
        if (isFunctionType(child->GetTypeId())) {
            block->Detach(here);
            functions.push_back(child);
        }
        child = next;
    }
    if (!functions.empty()) {
        std::set<uint32_t> seen;
        for (child = block->GetFirst(at); child; child = block->GetNext(at)) {
            const uint32_t id = child->GetObjectId().GetValue();
            if (id == 0)
                continue;
            if (!seen.insert(id).second) {
                GetUserPrompt().ShowMessage(LoadResString(kErrorReceivingDynamics), std::string(),
                                            UserPrompt::Icon::Error);
                continue;
            }
            auto first = std::find_if(functions.begin(), functions.end(),
                                      [id](DBase* f) { return f && f->GetObjectId().GetValue() == id; });
            for (auto it = first; it != functions.end() && *it && (*it)->GetObjectId().GetValue() == id; ++it) {
                DFuncContainer* container = child->GetOrCreateFunctions();
                if (!container)
                    break;
                (*it)->SetParent(nullptr);
                container->AddTail(*it);
                *it = nullptr;
            }
        }
    }
    // Functions no object claimed go with the list.
    for (DBase* function : functions)
        delete function;
}

} // namespace td
