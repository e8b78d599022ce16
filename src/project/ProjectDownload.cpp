// The project download: the walk over the project in the terminal's order, the exchanges
// of its own (version query, designer information, clock, erase and start messages, the
// end of the transfer) and the mode and speed messages of the transfer dialog.

#include "project/DProject.h"

#include "core/DContainer.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "platform/Numbers.h"
#include "platform/ProgramVersion.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/LegacyControllerUnit.h"
#include "project/SubstituteDriverScope.h"
#include "project/TransferSteps.h"
#include "project/TransferOptions.h"
#include "setup/DSetup.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "transfer/BaseIO.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <ctime>
#include <initializer_list>
#include <utility>

namespace td {

namespace {

// String resource whose text is a format with places for the terminal's version and the project's
// version, in that order.
constexpr uint32_t kVersionMismatch = 777;
constexpr int32_t kProductTextId = 13;
// The erase and start messages give the terminal this much longer to answer.
constexpr uint32_t kEraseExtraMs = 1000;
// Pauses after the switch to transfer mode: a terminal that negotiates the speed gets one second,
// the others ten.
constexpr uint32_t kNegotiatedModeWaitMs = 1000;
constexpr uint32_t kModeWaitMs = 10000;
constexpr uint32_t kSpeedFailureWaitMs = 1000;

// One mode or speed message with a break in front; true after an acknowledgement, else
// status 38 (37 after a Stop).
bool sendWithBreak(TransferMessage& message, int32_t pulses)
{
    // A reply alone is not enough: IsAcknowledged judges the result of the last try together with
    // the message.
    if (IsAcknowledged(message, message.SendWithRetries(message.GetReplyTimeout(), true, pulses)))
        return true;
    message.status = message.IsCancelled() ? TransferStatus::Aborted : TransferStatus::Error;
    return false;
}

// The radio group's choice: none, all or a range; an unset group counts as all.
int32_t blockMode(const TransferOptions& options)
{
    // Only 0 and 2 pass through unchanged; 1, -1 or 5 alike give 1.
    return options.blocks == 0 || options.blocks == 2 ? options.blocks : 1;
}

} // namespace

// Prepares the project and the message, lets downloadSteps send everything and then judges the
// outcome by the status. True is returned only when the walk reached its end and the status is
// still TransmissionReady; every other way out after the first check goes through
// endUnfinishedTransfer.
bool DProject::Download(TransferMessage& message, const TransferOptions& options)
{
    // A second download while one runs (the dialog's pump lets the user ask again)
    // changes nothing: not even the function counter the running one numbers with.
    if (IsTransferRunning(message.status) || !m_terminal)
        return false;
    ResetFunctionCounter();
    message.SetProject(this);
    // The free accessors used while parts compile must find this project, even if another one is
    // open in the editor; the former project returns when the download ends.
    CurrentProjectScope current(this);
    if (!m_terminal->SupportsLoadableDrivers())
        SyncLegacyControllerUnit(*this, false);
    if (auto* blocks = dynamic_cast<DContainer*>(GetPart(Part::Blocks))) {
        blocks->Sort([](DBase* const* a, DBase* const* b) {
            // Compared as unsigned values, so a negative number sorts last: -1 counts as
            // 4294967295 and comes after block 10.
            const auto first = static_cast<uint32_t>(static_cast<const DBlock*>(*a)->GetNo());
            const auto second = static_cast<uint32_t>(static_cast<const DBlock*>(*b)->GetNo());
            return first < second ? -1 : first > second ? 1 : 0;
        });
    }
    message.status = TransferStatus::InitSend;

    bool walked = false;
    {
        // The substitute drivers last only for this inner block, which also covers the size
        // computed below. They are gone before the result is judged.
        SubstituteDriverScope substitute(*this, true);
        message.ResetCounters();
        message.status = TransferStatus::InitSend;
        DirectionScope direction(message, TransferDirection::Sending);
        // GetSize is not told the options, so leaving parts out of the download does not lower
        // this total here.
        message.SetTotalBytes(static_cast<uint32_t>(GetSize()));
        PurgeChannel(message);
        walked = downloadSteps(message, options);
    }

    // TransmissionReady is the mark downloadSteps leaves last; only from there does the status
    // move on to Ready.
    if (walked && message.status == TransferStatus::TransmissionReady) {
        message.status = TransferStatus::Ready;
        return true;
    }
    endUnfinishedTransfer(message);
    return false;
}

// Sends the steps in a fixed order and stops at the first one after which ContinueTransfer says
// no. The results of the single Send methods are mostly dropped on purpose of this scheme: a step
// reports a failure through message.status, and goOn reads it.
bool DProject::downloadSteps(TransferMessage& message, const TransferOptions& options)
{
    Terminal& terminal = *m_terminal;
    const bool loadable = terminal.SupportsLoadableDrivers();
    // Alarms and symbols are erased by messages of their own only in this case; a complete
    // download sends the start message instead.
    const bool partial = terminal.SupportsPartialSend() && !options.complete;
    auto goOn = [&message] { return message.ContinueTransfer(); };
    // A part puts itself into messages; what it sent is judged by the status.
    auto put = [&message](DBase* part) {
        // A part the project does not have is no failure: nothing is sent and the walk goes on
        // unless the transfer has already stopped.
        if (part)
            part->Compile(message);
        return message.ContinueTransfer();
    };
    // The parts the user chose, each followed by go-on.
    auto putChosen = [&](std::initializer_list<std::pair<bool, Part>> parts) {
        // The order in the list is the order of sending.
        for (const auto& [chosen, part] : parts) {
            if (options.Wanted(chosen) && !put(GetPart(part)))
                return false;
        }
        return true;
    };
    auto* setup = dynamic_cast<DSetup*>(GetPart(Part::Setup));
    auto setupMember = [setup](int32_t number) { return setup ? setup->GetMember(number) : nullptr; };
    auto putSupportedMember = [&](int32_t number) {
        DBase* member = setupMember(number);
        // A member that is absent or that the terminal does not support counts as done, so true
        // does not mean that something was sent.
        return !member || !member->IsSupportedByTerminal() || put(member);
    };

    SendVersionQuery(message, options);
    if (!goOn())
        return false;
    SendDesignerInfo(message);
    if (!goOn())
        return false;

    bool load1 = false, load2 = false;
    if (loadable) {
        // The flag says whether this controller's driver image has to go out. Both controllers are
        // checked before either image is sent, because the image call below needs to know about
        // both.
        load1 = CheckDriver(message, GetPlcDriver(1), options.driverMode, 1);
        if (!goOn())
            return false;
        if (terminal.SupportsTwoControllers()) {
            load2 = CheckDriver(message, GetPlcDriver(2), options.driverMode, 2);
            if (!goOn())
                return false;
        }
    }
    // A terminal that refuses the clock does not end the download by itself, since SendClock sets
    // no error status.
    if (options.setClock) {
        SendClock(message);
        if (!goOn())
            return false;
    }
    if (loadable && (load1 || load2)) {
        // One call is made in each case, and its last argument tells which drivers are meant: 0
        // when both need loading, 1 for the first alone, 2 for the second alone.
        if (load1)
            SendDriverImage(message, GetPlcDriver(1), load2 ? 0 : 1);
        else
            SendDriverImage(message, GetPlcDriver(2), 2);
        if (!goOn())
            return false;
    }
    if (options.complete) {
        SendCompleteProjectStart(message);
        if (!goOn())
            return false;
    }
    if (options.Wanted(options.setup) && loadable) {
        for (int32_t controller : {1, 2}) {
            // Controller 1 is handled even without a check of its driver; controller 2 needs both
            // a driver and a terminal with two controllers.
            if (controller == 2 && !(GetPlcDriver(2) && terminal.SupportsTwoControllers()))
                break;
            SendDriverSettings(message, controller);
            if (!goOn())
                return false;
            SendDriverConfig(message, controller);
            if (!goOn())
                return false;
        }
    }
    // The two erase choices are read directly and not through Wanted, so they are sent only when
    // their own flag is set.
    if (options.eraseTrends) {
        SendEraseTrends(message);
        if (!goOn())
            return false;
    }
    if (options.eraseRecipes) {
        SendEraseRecipes(message);
        if (!goOn())
            return false;
    }
    if (options.Wanted(options.setup)) {
        if (!put(GetPart(Part::Setup)))
            return false;
        // Expansion ports go only to terminals with loadable drivers; the network members and key
        // container after them depend just on their own support check.
        if (loadable && !putSupportedMember(DSetup::ExpansionPorts))
            return false;
        for (int32_t member : {DSetup::NetConnections, DSetup::NetServices, DSetup::NetAccounts,
                               DSetup::QkeyContainer}) {
            if (!putSupportedMember(member))
                return false;
        }
    }

    // Blocks have no Wanted check: CompileRange is called for mode 0 too and receives the choice
    // together with the range limits.
    if (auto* blocks = dynamic_cast<DBlockContainer*>(GetPart(Part::Blocks)))
        blocks->CompileRange(message, blockMode(options), options.blockFrom, options.blockTo);
    if (!goOn())
        return false;

    if (options.Wanted(options.alarms)) {
        if (partial) {
            SendEraseAlarms(message);
            if (!goOn())
                return false;
        }
        if (DBase* groups = GetPart(Part::AlarmGroups))
            groups->Compile(message);
        // Where the terminal reports a TO alarm group, the alarm list is not compiled separately
        // after the groups. The one go-on check below covers both lists.
        if (!terminal.GetTOAlarmGroup()) {
            if (DBase* alarms = GetPart(Part::Alarms))
                alarms->Compile(message);
        }
        if (!goOn())
            return false;
    }
    if (!putChosen({{options.timeChannels, Part::TimeChannels},
                    {options.functionKeys, Part::FunctionKeys},
                    {options.leds, Part::Leds},
                    {options.passwords, Part::Password}}))
        return false;
    if (options.Wanted(options.textLibrary)) {
        if (!put(GetPart(Part::TextLibrary)))
            return false;
        // Sent straight after the text library and under the same choice, with a check of its own
        // because it does not pass through put.
        GetUnicodeCharacters().SendToTerminal(message);
        if (!goOn())
            return false;
    }
    if (options.Wanted(options.symbols)) {
        if (partial) {
            SendEraseSymbols(message);
            if (!goOn())
                return false;
        }
        if (!put(GetPart(Part::Symbols)))
            return false;
    }
    // These two setup members follow the symbols, apart from the rest of the setup, and go out
    // without the support check used for the earlier members.
    if (options.Wanted(options.setup)) {
        if (!put(setupMember(DSetup::Modem)) || !put(setupMember(DSetup::DataBuffert)))
            return false;
    }
    // The recipe signals have no choice of their own: they follow the setup's.
    if (!putChosen({{options.macros, Part::Macros},
                    {options.dataExchange, Part::DataExchange},
                    {options.dataLoggers, Part::DataLoggers},
                    {options.setup, Part::RecipeSignals}}))
        return false;

    FinishDownload(message);
    // Download accepts the walk only with this status, so it must be set after the end message and
    // after every step that changes the status.
    message.status = TransferStatus::TransmissionReady;
    return true;
}

// Fetches the terminal's version and, when the options ask for it, compares it with the project's.
// False always comes with the Error status, which is what stops downloadSteps.
bool DProject::SendVersionQuery(TransferMessage& message, const TransferOptions& options)
{
    message.Reset(MessageType::VersionQuery);
    message.terminalVersionText.clear();
    // The answer must be acknowledged and also repeat the query's own type, or the two strings
    // below would be read from some other message.
    if (message.SendAndWait() != TransferMessage::kAcknowledged ||
        message.GetReceiveFrame().GetType() != MessageType::VersionQuery) {
        message.status = TransferStatus::Error;
        return false;
    }
    // A transfer file has no terminal and so no answer to read.
    std::string first, second;
    // The terminal sends the parts in the opposite order of the text: "A" followed by "B" becomes
    // "B A". If either is missing the text stays empty, as cleared above.
    if (message.ReadString(first) && message.ReadString(second))
        message.terminalVersionText = second + " " + first;

    if (!options.checkVersion || !m_terminal || !m_terminal->CanCheckTerminalVersion())
        return true;
    const int32_t comparison = m_terminal->CompareTerminalVersion(message.terminalVersionText.c_str());
    if (comparison == 0)
        return true;
    const char* projectVersion = m_terminal->GetVersionText();
    const std::string text = FormatC(LoadResString(kVersionMismatch).c_str(), message.terminalVersionText.c_str(),
                                     projectVersion ? projectVersion : "");
    UserPrompt& prompt = GetUserPrompt();
    // For a comparison of 1 the user decides: No lets the download go on, while any other answer
    // ends it with the error status below. Other differences are only shown and always end it.
    if (comparison == 1) {
        if (prompt.Ask(text, "Transfer", UserPrompt::Buttons::YesNo, UserPrompt::Icon::Question,
                       UserPrompt::Answer::Yes) == UserPrompt::Answer::No)
            return true;
    } else {
        prompt.ShowMessage(text, "Transfer", UserPrompt::Icon::Error);
    }
    message.status = TransferStatus::Error;
    return false;
}

bool DProject::SendDesignerInfo(TransferMessage& message)
{
    // The status is left untouched here; Download has already made sure that there is a terminal.
    if (!m_terminal)
        return false;
    const std::string version = GetProgramVersionText("FileVersion");
    const std::string product = GetEditionString(kProductTextId);
    // The terminal's exchange leaves its own result in the status; the download's
    // status stays the phase it was in.
    const int32_t status = message.status;
    if (!m_terminal->SendDesignerInfo(message, product.c_str(), version.c_str())) {
        message.status = TransferStatus::Error;
        return false;
    }
    message.status = status;
    return true;
}

// This and the erase messages below carry no data, and their type alone tells the terminal what to
// do. The start and the trend and recipe erasures allow extra time for the answer, the alarm and
// symbol erasures none.
bool DProject::SendCompleteProjectStart(TransferMessage& message)
{
    return SendEmptyMessage(message, MessageType::Empty, kEraseExtraMs);
}

bool DProject::SendEraseTrends(TransferMessage& message)
{
    return SendEmptyMessage(message, MessageType::EraseTrends, kEraseExtraMs);
}

bool DProject::SendEraseRecipes(TransferMessage& message)
{
    return SendEmptyMessage(message, MessageType::EraseRecipes, kEraseExtraMs);
}

bool DProject::SendEraseAlarms(TransferMessage& message)
{
    return SendEmptyMessage(message, MessageType::EraseAlarms, 0);
}

bool DProject::SendEraseSymbols(TransferMessage& message)
{
    return SendEmptyMessage(message, MessageType::EraseSymbols, 0);
}

// Takes over the repeating that the message would otherwise do itself, because a repeated frame
// would carry an old time. With a retry limit of 3 there are 4 attempts, and a Stop ends the loop
// before the next one.
bool DProject::SendClock(TransferMessage& message)
{
    // Each attempt is one exchange of its own, so the clock read is fresh every time.
    const int32_t attempts = message.GetMaxRetries() + 1;
    // The limit was read into attempts first; read after this line it would be 0 and leave a
    // single attempt.
    RetryLimitScope noRetries(message, 0);
    for (int32_t attempt = 0; attempt < attempts && !message.IsCancelled(); ++attempt) {
        message.Reset(MessageType::SetClock);
        message.status = TransferStatus::SettingClock;
        const std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        // The fields go out as year, month, day, hour, minute and second. A tm counts years from
        // 1900 and months from 0, so 124 and 2 become 2024 and 3.
        for (int value : {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec})
            message.AddUnsigned(static_cast<uint32_t>(value));
        // The values were added after Reset, so the frame has to be built again before it is sent;
        // SendBaudRate does the same.
        message.BuildFrame();
        if (IsAcknowledged(message, message.SendAndWait()))
            return true;
    }
    // The download goes on without the clock: the status is left alone.
    return false;
}

// Writes the end message straight to the channel instead of through the send and retry path. Only
// a terminal with modem transfer is waited for; otherwise true means no more than that the bytes
// were handed to the channel.
bool DProject::FinishDownload(TransferMessage& message)
{
    message.Reset(MessageType::Eot);
    BaseIO* channel = message.GetChannel();
    if (!channel)
        return false;
    PurgeChannel(message);
    // The view owns no bytes, so it must be written before the message is changed again.
    const std::string_view frame = message.GetTransmitBytes();
    channel->Write(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<int32_t>(frame.size()));
    if (m_terminal && m_terminal->SupportsModemTransfer())
        return message.ReceiveAndAcknowledge() == TransferMessage::kAcknowledged;
    return true;
}

// Only a terminal that negotiates its speed gets the caller's number of break pulses; the others,
// and a project without a terminal, get 1. An acknowledgement alone does not give true: the pause
// after it must succeed too.
bool DProject::SendTransferMode(TransferMessage& message, int32_t pulses)
{
    message.ResetCounters();
    message.Reset(MessageType::ToTransfer);
    message.status = TransferStatus::SwitchingToTransfer;
    const bool negotiates = m_terminal && m_terminal->SupportsSpeedNegotiation();
    if (!sendWithBreak(message, negotiates ? pulses : 1))
        return false;
    // The terminal needs the time to switch before it takes the next message.
    return message.Pause(negotiates ? kNegotiatedModeWaitMs : kModeWaitMs);
}

// Unlike the switch to transfer mode, this keeps the message's counters and returns without a
// pause after the acknowledgement.
bool DProject::SendRunMode(TransferMessage& message, int32_t pulses)
{
    message.Reset(MessageType::ToRun);
    message.status = TransferStatus::SwitchingToRun;
    return sendWithBreak(message, pulses);
}

bool DProject::SendBaudRate(TransferMessage& message, uint32_t baudRate, int32_t pulses)
{
    message.ResetCounters();
    message.Reset(MessageType::Speed);
    message.status = TransferStatus::SettingSpeed;
    message.AddUnsigned(baudRate);
    message.BuildFrame();
    if (sendWithBreak(message, pulses))
        return true;
    // The pause may change the status, so the Aborted or Error left by sendWithBreak is saved and
    // put back for the caller.
    const int32_t status = message.status;
    message.Pause(kSpeedFailureWaitMs);
    message.status = status;
    return false;
}

} // namespace td
