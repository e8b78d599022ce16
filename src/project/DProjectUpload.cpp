// The upload and the verify: the terminal sends its project frame by frame, each part of
// a new project reads the frames of its type, and the data the terminal never sends back
// is taken over from the open project before the received project replaces it.

#include "project/DProject.h"

#include "compiler/TObject.h"
#include "compiler/blocks/TOBlock.h"
#include "core/ProjectAccessors.h"
#include "core/SizeTracking.h"
#include "core/TypeRegistrySeam.h"
#include "core/DFuncContainer.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DPassword.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextStripContainer.h"
#include "driverhost/CDriverSelection.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/LegacyControllerUnit.h"
#include "project/SubstituteDriverScope.h"
#include "project/TransferOptions.h"
#include "project/TransferSteps.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupMultiLanguage.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <algorithm>
#include <set>
#include <vector>

namespace td {

namespace {

constexpr int32_t kStatusProjectInformation = 5;
constexpr int32_t kStatusSortingBlock = 34;

constexpr uint32_t kErrorReceivingDynamics = 29120;
constexpr const char* kNoProjectInTerminal = "the terminal holds no project";

// The frame types of an upload that TransferMessage does not name.
namespace Frame {
constexpr int32_t ExpansionKeys = 18;    // EK
constexpr int32_t Leds = 19;             // LD
constexpr int32_t DataBuffer = 21;       // DL
constexpr int32_t DriverSettings = 38;   // DS
constexpr int32_t DriverConfig = 39;     // DC
constexpr int32_t Macros = 42;           // MC
constexpr int32_t RecipeSignals = 43;    // RS
constexpr int32_t DataExchange = 44;     // DX
constexpr int32_t NetConnections = 45;   // NC
constexpr int32_t NetServices = 46;      // NS
constexpr int32_t NetAccounts = 47;      // NA
constexpr int32_t Keyboards = 49;        // KE
} // namespace Frame

constexpr uint32_t kTerminalMismatch = 777;
constexpr uint32_t kPortrait = 10352;
constexpr uint32_t kLandscape = 10353;

// The word the orientation question uses for a portrait flag.
std::string orientationWord(bool portrait)
{
    return LoadResString(portrait ? kPortrait : kLandscape);
}

// Sets a project's receiving flag for the life of a scope and clears it on every way out.
class ReceivingScope {
public:
    explicit ReceivingScope(DProject& project) : m_project(project) { m_project.SetReceiving(true); }
    ~ReceivingScope() { m_project.SetReceiving(false); }
    ReceivingScope(const ReceivingScope&) = delete;
    ReceivingScope& operator=(const ReceivingScope&) = delete;

private:
    DProject& m_project;
};

// The last block or symbol frame handled: the terminal sends a frame again, byte for byte,
// when it missed the acknowledgement, and the repeat must not be read twice.
class RepeatFilter {
public:
    // True for a repeat of the last handled frame; any other frame becomes the last one.
    bool SeenBefore(const TransferMessage& message)
    {
        const TransferFrame& frame = message.GetReceiveFrame();
        const auto begin = frame.buffer.begin();
        const auto end = begin + std::max(frame.frameLength, 0);
        if (frame.type != MessageType::Block && frame.type != MessageType::Symbol) {
            m_last.clear();
            return false;
        }
        if (std::equal(begin, end, m_last.begin(), m_last.end()))
            return true;
        m_last.assign(begin, end);
        return false;
    }

private:
    std::vector<uint8_t> m_last;
};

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

// The number an object kept in a received block had there as the terminal sent it: its
// place among the kept objects, moved past the objects of that block left out before it.
int32_t numberAsSent(const TransferMessage& message, int32_t blockNo, int32_t keptPlace)
{
    int32_t number = keptPlace;
    for (const LeftOutObject& object : message.leftOut)
        if (object.status == TransferStatus::Block && object.block == blockNo && object.number <= number)
            ++number;
    return number;
}

// On a model with alarm groups each received banner that showed one group refers to that
// group's name, as the received alarms do. The banner names its group by its number in the
// terminal's list, which counts the groups left out too. A banner on a group that was left
// out would show another group, or every alarm: it is left out too, told with its block and
// its number there. A number beyond the received groups leaves the banner as it came.
void nameReceivedBanners(TransferMessage& message, DProject& received)
{
    Terminal* terminal = GetCurrentTerminal();
    auto* groups = dynamic_cast<DAlarmGroupContainer*>(received.GetPart(DProject::Part::AlarmGroups));
    DBlockContainer* blocks = blocksOf(received);
    if (!terminal || !terminal->GetTOAlarmGroup() || !groups || !blocks)
        return;
    struct LeftOutBanner {
        DBlock* block;
        DGrAlarmBanner* banner;
        int32_t number;  // in its block, as sent
    };
    std::vector<LeftOutBanner> leftOut;
    DContainer::Position at;
    for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        int32_t place = 0;
        DContainer::Position inBlock;
        for (DBase* object = block->GetFirst(inBlock); object; object = block->GetNext(inBlock)) {
            ++place;
            auto* banner = dynamic_cast<DGrAlarmBanner*>(object);
            const uint32_t number = banner ? banner->GetReceivedGroupNumber() : 0;
            bool beyond = true;
            DAlarmGroup* group = number == 0 ? nullptr : groups->GetReceivedGroup(number, beyond);
            if (group) {
                banner->groupName.AssignFrom(group->groupName, true);
            } else if (!beyond) {
                leftOut.push_back({block, banner, numberAsSent(message, block->GetNo(), place)});
            }
        }
    }
    // Told as the block step tells what it leaves out, after every number is known.
    const int32_t status = message.status;
    const int32_t item = message.GetCurrentItemNumber();
    message.status = TransferStatus::Block;
    for (const LeftOutBanner& out : leftOut) {
        message.SetCurrentItemNumber(out.block->GetNo());
        message.LeaveOut(td::GetTypeDisplayName(DGrAlarmBanner::kTypeId), out.number);
        DContainer::Position at = out.block->Find(out.banner);
        out.block->RemoveAt(at);
    }
    message.status = status;
    message.SetCurrentItemNumber(item);
}

} // namespace

// --- requests ----------------------------------------------------------------------------------

bool DProject::RequestProjectUpload(TransferMessage& message)
{
    return SendEmptyMessage(message, MessageType::StartReceive, 0);
}

bool DProject::RequestLibraryUpload(TransferMessage& message)
{
    return SendEmptyMessage(message, MessageType::LanguageReceive, 0);
}


bool DProject::ReceiveProjectInfo(TransferMessage& message)
{
    message.status = kStatusProjectInformation;
    uint32_t total = 0;
    if (message.ReadUnsignedLong(total))
        message.SetTotalBytes(total);
    // The four values are kept for the dialog; nothing here uses them.
    for (int32_t& number : message.projectInfo.numbers) {
        if (!message.ReadInt(number))
            break;
    }
    return true;
}

bool DProject::SkipDriverSettings(TransferMessage& message)
{
    uint32_t length = 0;
    message.ReadUnsignedLong(length);
    message.SkipToGroup();
    char dropped[513];
    message.ReadUntil(dropped, sizeof dropped, 0x01);
    return true;
}

void DProject::PrepareTransfer(TransferMessage& message)
{
    message.ResetCounters();
    message.SetReplyTimeout(4000);
    message.SetDirection(TransferDirection::Idle);
    message.SetMaxRetries(3);
}

// --- upload ----------------------------------------------------------------------------------------

bool DProject::Upload(TransferMessage& message, const TransferOptions& options, bool keepLayout)
{
    if (options.librariesOnly)
        return ReceiveTextLibraries(message, options);
    SetDefaultDriverIndex(1);
    // What the upload switches is restored on every way out, in the reverse order: the
    // received project goes, the message lets go of it, the language tables are rebuilt,
    // the direction, driver 1 and the size accounting come back and the previous project
    // is current.
    CurrentProjectScope current(this);
    SizeTrackingScope sizes(false);
    SubstituteDriverScope substitute(*this, false);
    DirectionScope direction(message, TransferDirection::Receiving);
    struct Restore {
        DProject& project;
        TransferMessage& message;
        ~Restore()
        {
            project.RebuildLanguageTables();
            message.SetProject(&project);
        }
    } restore {*this, message};
    auto received = std::make_unique<DProject>();
    message.SetProject(received.get());
    switchOffMultiLanguage();
    SetUploadedOrientation(0);
    {
        ReceivingScope receiving(*this);
        if (!ReceiveProject(message, options, received.get(), keepLayout) ||
            !FixUpReceivedProject(message, options, *received))
            return false;
        if (!acceptOrientation(message))
            return false;
        message.SetDirection(TransferDirection::Idle);
        if (received->m_terminal && received->m_terminal->SupportsLoadableDrivers()) {
            CurrentProjectScope receivedCurrent(received.get());
            if (auto* ports = dynamic_cast<DPortSel*>(setupMember(*received, DSetup::PortSel)))
                ports->ConvertCodesToPorts();
        }
    }
    CopyFrom(*received);
    {
        // The received texts keep the blanks the terminal's records and language tables
        // carry, in the current language as in the others.
        DTextBlock::KeepEdgeBlanksScope keepBlanks;
        AdjustMultiLanguageTexts();
    }
    if (!keepLayout) {
        if (DBlockContainer* blocks = blocksOf(*this))
            blocks->FitObjectsToScreen();
    }
    message.status = TransferStatus::Ready;
    message.PumpMessages(1);
    return true;
}

bool DProject::acceptOrientation(TransferMessage& message)
{
    // The orientation the terminal reported in its settings against the project's model.
    const bool portrait = m_terminal && m_terminal->IsPortrait();
    if (int32_t(portrait) == m_uploadedOrientation)
        return true;
    const std::string connected = message.GetTerminalVersionText() + " " + orientationWord(m_uploadedOrientation != 0);
    const std::string selected = std::string(m_terminal ? m_terminal->GetVersionText() : "") + " " +
                                 orientationWord(portrait);
    const std::string text = FormatC(LoadResString(kTerminalMismatch).c_str(), connected.c_str(), selected.c_str());
    if (GetUserPrompt().Ask(text, std::string(), UserPrompt::Buttons::YesNo, UserPrompt::Icon::Question,
                            UserPrompt::Answer::Yes) != UserPrompt::Answer::Yes)
        return true;
    message.status = TransferStatus::Error;
    return false;
}

bool DProject::ReceiveProject(TransferMessage& message, const TransferOptions& options, DProject* target,
                              bool totalFromProject)
{
    if (IsTransferRunning(message.status))
        return false;
    message.status = TransferStatus::InitSend;
    int32_t modelId = 0;
    CDriverSelection selection1, selection2;
    GetDriverSelection(&modelId, &selection1, 1);
    GetDriverSelection(&modelId, &selection2, 2);
    // The parts are made for the connection's model, so that what the terminal does not
    // send starts as that model's defaults.
    if (!target || !target->SetTerminalAndDrivers(modelId, &selection1, &selection2) || !target->CreateParts(1)) {
        message.status = TransferStatus::AllocFailed;
        return false;
    }
    {
        CurrentProjectScope adapting(target);
        target->OnTerminalChange(true);
    }
    if (target->m_terminal && target->m_terminal->SupportsLoadableDrivers())
        target->adoptTerminalDrivers(message);
    if (auto* groups = dynamic_cast<DContainer*>(target->GetPart(Part::AlarmGroups)))
        groups->RemoveAll();
    if (auto* accounts = dynamic_cast<DContainer*>(setupMember(*target, DSetup::NetAccounts)))
        accounts->RemoveAll();
    if (auto* services = dynamic_cast<DContainer*>(setupMember(*target, DSetup::NetServices))) {
        std::vector<DBase*> children;
        services->CollectChildren(children);
        for (DBase* service : children)
            service->Init();
    }

    const bool result =
        receiveFrames(message, options, target, nullptr, totalFromProject ? uint32_t(GetSize()) : projectMemorySize());
    if (result && !m_terminal->SupportsLoadableDrivers())
        SyncLegacyControllerUnit(*target, false);
    target->RebuildLanguageTables();
    return result;
}

uint32_t DProject::projectMemorySize() const
{
    return m_terminal ? uint32_t(std::max(m_terminal->GetProjectMemorySize(), 0)) : 0;
}

bool DProject::receiveFrames(TransferMessage& message, const TransferOptions& options, DProject* target,
                             DTextLibrary* library, uint32_t totalBytes)
{
    message.ResetCounters();
    message.status = TransferStatus::InitSend;
    PurgeChannel(message);
    message.SetTotalBytes(totalBytes);
    // The received project asks for the version, so that its model is the one compared.
    DProject& asking = target ? *target : *this;
    const bool requested = asking.SendVersionQuery(message, options) && message.ContinueTransfer() &&
                           SendDesignerInfo(message) && message.ContinueTransfer() &&
                           (target ? RequestProjectUpload(message) : RequestLibraryUpload(message)) &&
                           message.ContinueTransfer();
    if (requested) {
        const bool loadable = m_terminal && m_terminal->SupportsLoadableDrivers();
        TObject* symbolConverter = m_terminal ? m_terminal->GetTOSymbol() : nullptr;
        RepeatFilter repeats;
        int32_t projectFrames = 0;
        message.ClearPendingSymbol();
        while (message.status < TransferStatus::TransmissionReady &&
               message.ReceiveAndAcknowledge() == TransferMessage::kAcknowledged) {
            if (repeats.SeenBefore(message))
                continue;
            const TransferFrame& frame = message.GetReceiveFrame();
            // A symbol counts into the progress once its last frame is in.
            if (DBase* pending = message.GetPendingSymbol();
                pending && !(frame.type == MessageType::Symbol && frame.sequence != 0)) {
                if (symbolConverter)
                    message.progressBytes += uint32_t(std::max(symbolConverter->GetCompiledSize(*pending), 0));
                message.ClearPendingSymbol();
            }
            if (!message.ContinueTransfer())
                break;
            if (frame.type == MessageType::Eot) {
                message.status = TransferStatus::TransmissionReady;
            } else if (target) {
                target->receiveFrame(message, frame.type, loadable);
                if (frame.type != MessageType::ProjectInfo)
                    ++projectFrames;
            } else if (frame.type == MessageType::TextLibrary) {
                library->CheckCompile(message);
            }
        }
        message.PumpMessages(1);
        // A terminal that holds no project sends its project information and the end
        // alone: the defaults made for it are no project to put in place of the open one.
        if (message.status == TransferStatus::TransmissionReady && target && projectFrames == 0) {
            message.status = TransferStatus::Error;
            message.SetFailureText(kNoProjectInTerminal);
            return false;
        }
        if (message.status == TransferStatus::TransmissionReady)
            return true;
    }
    endUnfinishedTransfer(message);
    return false;
}

void DProject::endUnfinishedTransfer(TransferMessage& message)
{
    // Stop ends with the EOT frame; otherwise the last exchange tells time-out from
    // error, and a wait for the terminal's next frame that ended without a byte is no
    // reply too.
    if (message.IsCancelled()) {
        FinishDownload(message);
        message.status = TransferStatus::Aborted;
        return;
    }
    // A channel that failed (its text says why, such as a connection the terminal closed)
    // is an error, not a silent terminal.
    const TransferFrame& frame = message.GetReceiveFrame();
    const bool noReply = message.GetChannelErrorText().empty() &&
                         (message.GetLastResult() == TransferMessage::kNoReply ||
                          (message.GetLastResult() != TransferMessage::kAcknowledged &&
                           message.GetFrameLength(frame.buffer.data()) == 0));
    message.status = noReply ? TransferStatus::TimeOut : TransferStatus::Error;
}

void DProject::receiveFrame(TransferMessage& message, int32_t type, bool loadable)
{
    auto read = [&message](DBase* part) {
        // A part that cannot read a frame sets the status itself.
        if (part)
            part->CheckCompile(message);
    };
    switch (type) {
    case MessageType::ProjectInfo: ReceiveProjectInfo(message); break;
    case MessageType::Setup:
    case MessageType::SetupMore: read(GetPart(Part::Setup)); break;
    case MessageType::Block: read(GetPart(Part::Blocks)); break;
    case MessageType::Alarm: read(GetPart(Part::Alarms)); break;
    case MessageType::TimeChannel: read(GetPart(Part::TimeChannels)); break;
    case MessageType::FunctionKeys:
    case Frame::ExpansionKeys: read(GetPart(Part::FunctionKeys)); break;
    case Frame::Leds: read(GetPart(Part::Leds)); break;
    case MessageType::Modem: read(setupMember(*this, DSetup::Modem)); break;
    case Frame::DataBuffer: read(setupMember(*this, DSetup::DataBuffert)); break;
    case MessageType::Symbol: read(GetPart(Part::Symbols)); break;
    case MessageType::AlarmGroup: read(GetPart(Part::AlarmGroups)); break;
    case MessageType::Passwords: read(GetPart(Part::Password)); break;
    case MessageType::TextLibrary: read(GetPart(Part::TextLibrary)); break;
    case Frame::DriverSettings: SkipDriverSettings(message); break;
    case Frame::DriverConfig: ReceiveDriverConfig(message); break;
    case MessageType::ExpansionPorts:
        if (DBase* ports = setupMember(*this, DSetup::ExpansionPorts); loadable && ports && ports->IsSupportedByTerminal())
            read(ports);
        break;
    case Frame::Macros: read(GetPart(Part::Macros)); break;
    case Frame::RecipeSignals: read(GetPart(Part::RecipeSignals)); break;
    case Frame::DataExchange: read(GetPart(Part::DataExchange)); break;
    case Frame::NetConnections: read(setupMember(*this, DSetup::NetConnections)); break;
    case Frame::NetServices: read(setupMember(*this, DSetup::NetServices)); break;
    case Frame::NetAccounts: read(setupMember(*this, DSetup::NetAccounts)); break;
    case Frame::Keyboards: read(setupMember(*this, DSetup::QkeyContainer)); break;
    case MessageType::DataLoggers: read(GetPart(Part::DataLoggers)); break;
    default: break;
    }
}

// --- text libraries only -------------------------------------------------------------------------

bool DProject::ReceiveTextLibraries(TransferMessage& message, const TransferOptions& options)
{
    // The tables are read into a library of their own, so a failed read leaves this
    // project's library as it was.
    DTextLibrary received;
    if (!receiveFrames(message, options, nullptr, &received, 0))
        return false;
    DTextLibrary* library = GetTextLibrary();
    if (!library)
        return false;
    library->RemoveAll();
    m_tablesBuilt = false;
    for (int32_t n = 0; n < received.GetCount(); ++n) {
        if (DTextLibraryTable* table = received.GetTableAt(n))
            library->GetOrCreateTable(*table);
    }
    return true;
}

// --- verify --------------------------------------------------------------------------------------------

bool DProject::Verify(TransferMessage& message, const TransferOptions& options)
{
    switchOffMultiLanguage();
    bool result = false;
    auto copy = std::make_unique<DProject>();
    if (copy->IsValid()) {
        int32_t modelId = 0;
        CDriverSelection selection1, selection2;
        GetDriverSelection(&modelId, &selection1, 1);
        GetDriverSelection(&modelId, &selection2, 2);
        // A copy without this project's terminal cannot receive: the same status as a
        // received project that cannot be made.
        if (!copy->SetTerminalAndDrivers(modelId, &selection1, &selection2) || !copy->CreateParts(1)) {
            message.status = TransferStatus::AllocFailed;
        } else {
            CurrentProjectScope current(copy.get());
            copy->OnTerminalChange(true);
            copy->CopyFrom(*this);
            if (copy->Upload(message, options, true))
                result = IsEqualTo(*copy);
        }
    }
    RebuildLanguageTables();
    return result;
}

// --- fix-up ------------------------------------------------------------------------------------------

bool DProject::FixUpReceivedProject(TransferMessage& message, const TransferOptions&, DProject& received)
{
    message.status = kStatusSortingBlock;
    DBlockContainer* theirs = blocksOf(received);
    DBlockContainer* mine = blocksOf(*this);
    if (!theirs || !mine)
        return false;
    {
        CurrentProjectScope current(&received);
        DContainer::Position at;
        for (DBase* child = theirs->GetFirst(at); child; child = theirs->GetNext(at)) {
            if (auto* block = dynamic_cast<DGraphicBlock*>(child))
                AttachReceivedFunctions(*block);
            else if (auto* text = dynamic_cast<DTextBlock*>(child))
                text->UpdateLengths();
        }
        nameReceivedBanners(message, received);
    }
    const DSetupMultiLanguage* languages = received.setupMultiLanguage();
    DContainer::Position at;
    for (DBase* child = theirs->GetFirst(at); child; child = theirs->GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        message.SetCurrentItemNumber(block->GetNo());
        if (auto* text = dynamic_cast<DTextBlock*>(child)) {
            text->SortByPosition();
            if (message.PumpMessages(1) < 0)
                return false;
            received.m_tablesBuilt = false;
            received.RebuildLanguageTables();
            if (languages && languages->enable.GetValue()) {
                text->ClearCachedRef(DContainer::Position());
                text->SplitAtLineBreaks();
                text->ClearCachedRef(DContainer::Position());
                text->SortByPosition();
                text->ClearCachedRef(DContainer::Position());
            } else {
                text->LayOutReceived();
            }
        }
        if (message.PumpMessages(1) < 0)
            return false;
    }
    SetSizeTracking(true);
    received.ComputeSize();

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
    fixUpSymbols(received);
    // The designer's own parts never travel: the documentation header and the print
    // settings, the block diagram's settings, the text strips and the name lists.
    for (Part part : {Part::DocHeader, Part::PrintSettings, Part::BlockDiagramSettings, Part::TextStrips,
                      Part::IONameList1, Part::IONameList2, Part::IONameList8}) {
        if (GetPart(part) && received.GetPart(part))
            received.GetPart(part)->CopyFrom(*GetPart(part));
    }
    // The passwords record carries no names of the security levels.
    auto* passwords = dynamic_cast<DPassword*>(GetPart(Part::Password));
    auto* receivedPasswords = dynamic_cast<DPassword*>(received.GetPart(Part::Password));
    if (passwords && receivedPasswords) {
        for (size_t level = 0; level < passwords->names.size(); ++level)
            receivedPasswords->names[level].CopyFrom(passwords->names[level]);
    }
    // The project's own fields never travel: the TCP/IP login and addresses, the defaults
    // for new objects and the names a save writes.
    CopyFieldList(received, *this, &DProject::EnumerateFields);
    fixUpSetup(received);
    return message.PumpMessages(1) >= 0;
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
        // Models whose symbol frames carry no long name send none back: the symbol keeps
        // the one it has here.
        if (counterpart->longName.Get().empty())
            counterpart->longName.CopyFrom(symbol->longName);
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

void DProject::AttachReceivedFunctions(DGraphicBlock& block)
{
    std::vector<DBase*> functions;
    DContainer::Position at;
    DBase* child = block.GetFirst(at);
    while (child) {
        DContainer::Position here = at;
        DBase* next = block.GetNext(at);
        if (isFunctionType(child->GetTypeId())) {
            block.Detach(here);
            functions.push_back(child);
        }
        child = next;
    }
    if (!functions.empty()) {
        std::set<uint32_t> seen;
        for (child = block.GetFirst(at); child; child = block.GetNext(at)) {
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
