/*
 * Runs the send, receive and verify commands of a transfer dialog over a serial line, a modem or
 * TCP. Start comes first, since the commands work through the message it creates. A command passes
 * mayStart, switches the terminal and opens the channel as needed, lets the project move its data
 * through the message, and ends in finishTransfer. The session keeps whether the channel is open
 * and whether a transfer runs; the outcome stays in the message's status, which StatusLine turns
 * into text for the user.
 */
#include "project/TransferSession.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/TypeRegistrySeam.h"
#include "core/VerifySeam.h"
#include "driverhost/ProjectTest.h"
#include "driverhost/VerifyList.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/DTimeChContainer.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "transfer/DKDPort.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace td {

namespace {

// A new dialog offers the complete project, the version check and the driver download
// when the terminal's differs.
TransferChoices initialChoices()
{
    TransferChoices choices;
    choices.complete = true;
    choices.checkVersion = true;
    choices.driverMode = 2;
    return choices;
}

// Kept outside the sessions, so the choices of one Send are still there for the next dialog while
// the program runs.
TransferChoices g_choices = initialChoices();
// While this is set, OpenChannel leaves parity and stop bits alone, and Send and Receive do not
// send the terminal a new rate.
bool g_speedManual = false;

constexpr const char* kTestingProject = "Testing Project";

// What a receive says of the objects it left out.
constexpr uint32_t kLeftOutWithNumber = 29122;
constexpr uint32_t kLeftOutWithoutNumber = 29123;
constexpr uint32_t kOneObjectLeftOut = 29127;
constexpr uint32_t kObjectsLeftOut = 29128;

// The steps that read a list the user edits in a window of its own: the list is named as
// that window names it, not with the step's text (by the step's status number).
constexpr std::pair<int32_t, int> kListOfStep[] = {
    {8, DAlarmContainer::kTypeId},  {9, DTimeChContainer::kTypeId},  {10, DKeyContainer::kTypeId},
    {12, DLEDContainer::kTypeId},   {15, DSymbolContainer::kTypeId}, {27, DMacrosContainer::kTypeId},
};

// Where a left-out object was: its list, or its block with the block's number.
std::string leftOutPlace(const LeftOutObject& object)
{
    // A block number of 0 or less means the object was not in a block, and the place is then found
    // by the step. Block 12 gives the step's text followed by " 12".
    if (object.block > 0)
        return TransferStepText(object.status) + " " + std::to_string(object.block);
    // Status 8, for instance, gives the display name of the alarm list; a status that is not in
    // the table falls back to the step's text.
    for (const auto& [status, list] : kListOfStep)
        if (status == object.status)
            return GetTypeDisplayName(list);
    return TransferStepText(object.status);
}

// How many objects a receive left out.
std::string leftOutCount(const TransferMessage& message)
{
    const int32_t count = message.GetLeftOutCount();
    return count == 1 ? LoadResString(kOneObjectLeftOut) : FillInResString(kObjectsLeftOut, {std::to_string(count)});
}

bool isYes(const char* text, const char* caption, UserPrompt::Answer defaultAnswer)
{
    return GetUserPrompt().Ask(text, caption, UserPrompt::Buttons::YesNo, UserPrompt::Icon::Warning,
                               defaultAnswer) == UserPrompt::Answer::Yes;
}

// A whole number of a block edit; false for an empty or other text.
bool parseBlockNumber(const std::string& text, int32_t& number)
{
    const char* end = text.data() + text.size();
    // The whole text must be used up: "12" passes, while "12a" stops at the "a" and " 12" fails at
    // the blank, because from_chars skips no white space. A number beyond 32 bits comes back as an
    // error.
    const auto [at, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && at == end;
}

} // namespace

// Gives out the stored object itself, so an assignment through the reference changes what is
// remembered.
TransferChoices& RememberedTransferChoices()
{
    return g_choices;
}

bool IsTransferSpeedManual()
{
    return g_speedManual;
}

void SetTransferSpeedManual(bool manual)
{
    g_speedManual = manual;
}

TransferSession::TransferSession(DKDPort& port, DProject& project, bool projectMode, TransferSessionView& view)
    : m_port(port), m_project(project), m_projectMode(projectMode), m_view(view)
{
}

// Defined here, where TransferMessage is a complete type, as deleting the owned message requires.
TransferSession::~TransferSession() = default;

// False without a terminal or when the terminal creates no message; the commands must not be
// called then, because they use the message unchecked.
bool TransferSession::Start()
{
    Terminal* terminal = m_project.GetTerminal();
    m_message = terminal ? terminal->CreateTransferMessage() : nullptr;
    if (!m_message)
        return false;
    prepareMessage();
    return true;
}

// Takes the timeout and the retry count from the port into the message. ApplyChangedSettings calls
// it again, which is how later edits of these fields reach a message that already exists.
void TransferSession::prepareMessage()
{
    m_project.PrepareTransfer(*m_message);
    m_message->SetReplyTimeout(m_port.GetTimeoutField().GetValue());
    m_message->SetMaxRetries(static_cast<int32_t>(m_port.GetRetryField().GetValue()));
}

// TCP needs both the port's protocol and a terminal with a network connection set up; if either is
// missing, the session takes the serial path.
bool TransferSession::UsesTCP() const
{
    Terminal* terminal = m_project.GetTerminal();
    return m_port.GetProtocol() == DKDPort::ProtocolTCPIP && terminal && terminal->GetTOSetupNetConnection();
}

// 2 is odd and 3 is even; any other value, also the 1 that OpenChannel sets, means no parity.
char TransferSession::ParityCharacter(int32_t parity)
{
    return parity == 2 ? 'O' : parity == 3 ? 'E' : 'N';
}

// The count rises by one with each rate from 2400 to 57600, and is two lower for a terminal whose
// default is 9600, but at least 1. 57600 against 9600 gives 6 - 2 = 4; 4800 gives 2 - 2 = 0 and is
// raised to 1. An unlisted rate starts from 1.
int32_t TransferSession::GetBreakPulseCount(uint32_t baud, uint32_t defaultBaud)
{
    int32_t count = 1;
    switch (baud) {
    case 2400: count = 1; break;
    case 4800: count = 2; break;
    case 9600: count = 3; break;
    case 19200: count = 4; break;
    case 38400: count = 5; break;
    case 57600: count = 6; break;
    default: break;
    }
    if (defaultBaud == 9600)
        count -= 2;
    return count < 1 ? 1 : count;
}

// Rounds up: 1024 bytes are 1, 1025 are 2 and 0 stays 0. Adding 1023 before the division would
// overflow near the top of the range.
uint32_t TransferSession::KiloBytes(uint32_t bytes)
{
    return bytes / 1024 + (bytes % 1024 != 0 ? 1 : 0);
}

// Starts with the text of the step and adds what the status calls for: a number, a percentage, an
// item name, the reason of a failure or the count of objects left out. A status without a case
// shows its text alone.
std::string TransferSession::StatusLine(const TransferMessage& message)
{
    std::string line = TransferStepText(message.status);
    switch (message.status) {
    case 7:
    case 34:
        line += " " + std::to_string(message.GetCurrentItemNumber());
        break;
    case 15:
        // Item names are held in the OEM code page and are converted for display.
        line += " " + OemToAnsi(message.currentItem);
        break;
    case 20:
        line += " " + std::to_string(message.GetPercent()) + " %";
        break;
    case 30:
        line += " " + std::to_string(message.GetPercent());
        break;
    // An error that names an item shows that item and stops there; without one it falls through
    // and shows the failure text, as a timeout does.
    case TransferStatus::Error:
        // The record that did not fit.
        if (!message.currentItem.empty()) {
            line += " " + OemToAnsi(message.currentItem);
            break;
        }
        [[fallthrough]];
    case TransferStatus::TimeOut:
        // The status alone does not tell the user what failed, nor on which line.
        if (const std::string& failure = message.GetFailureText(); !failure.empty())
            line += ": " + failure;
        break;
    case TransferStatus::TransmissionReady:
    case TransferStatus::Ready:
        // A receive that read the rest of the project says how many objects it left out;
        // LeftOutLines lists them.
        if (!message.leftOut.empty())
            line += ": " + leftOutCount(message);
        break;
    default:
        break;
    }
    return line;
}

// Gives one line for each object left out, in the order of the message's list. An object number of
// 0 means it has none and selects the text without a number.
std::vector<std::string> TransferSession::LeftOutLines(const TransferMessage& message)
{
    std::vector<std::string> lines;
    for (const LeftOutObject& object : message.leftOut) {
        const std::string kind = OemToAnsi(object.kind);
        const std::string place = leftOutPlace(object);
        lines.push_back(object.number != 0
                            ? FillInResString(kLeftOutWithNumber, {kind, place, std::to_string(object.number)})
                            : FillInResString(kLeftOutWithoutNumber, {kind, place}));
    }
    return lines;
}

// For TCP this reports success without opening anything or touching m_channelOpen, because each
// command opens its own TCP connection after the login. On the serial line, unless the speed is
// manual, parity and stop bits are first put back to 1 in the port's fields.
bool TransferSession::OpenChannel()
{
    if (UsesTCP())
        return true;
    if (!IsTransferSpeedManual()) {
        m_port.GetParityField().SetValue(1);
        m_port.GetStopbitField().SetValue(1);
    }
    return openConfiguredLine();
}

// Opens the line with the port's fields as they stand and records the result in m_channelOpen,
// which the commands test before they transfer. The rate is brought to a supported one before it
// is read.
bool TransferSession::openConfiguredLine()
{
    CurrentProjectScope current(&m_project);
    m_port.GetBaudrateField().EnsureSupported();
    m_channelOpen = m_message->OpenSerial(m_port.GetSerialPort(),
                                          m_port.GetBaudrateField().GetValue(),
                                          ParityCharacter(m_port.GetParityField().GetValue()),
                                          static_cast<int32_t>(m_port.GetDatabitField().GetValue()),
                                          static_cast<int32_t>(m_port.GetStopbitField().GetValue()));
    return m_channelOpen;
}

// Opens the line on which the terminal is spoken to before and after a transfer: its default rate
// with 8 data bits, no parity and 1 stop bit. A modem keeps the configured rate instead and makes
// up for it in break pulses: 19200 against a default of 9600 gives 4 - 2 = 2. The project must
// have a terminal.
bool TransferSession::openTalkingLine(int32_t& pulses)
{
    CurrentProjectScope current(&m_project);
    m_port.GetBaudrateField().EnsureSupported();
    const uint32_t configured = m_port.GetBaudrateField().GetValue();
    const auto terminalRate = static_cast<uint32_t>(m_project.GetTerminal()->GetDefaultBaudRate());
    uint32_t rate = terminalRate;
    pulses = 1;
    if (m_port.GetProtocol() == DKDPort::ProtocolModem) {
        rate = configured;
        pulses = GetBreakPulseCount(configured, terminalRate);
    }
    // The channel is opened again with the configured line afterwards.
    m_channelOpen = false;
    return m_message->OpenSerial(m_port.GetSerialPort(), rate, 'N', 8, 1);
}

// True also when there is nothing to switch, over TCP or without automatic switching; the channel
// is then left as it was. False means the line did not open or the terminal was not switched.
bool TransferSession::SwitchToTransferMode()
{
    if (UsesTCP() || !m_autoSwitch)
        return true;
    int32_t pulses = 1;
    if (!openTalkingLine(pulses))
        return false;
    return m_project.SendTransferMode(*m_message, pulses);
}

// Tells the terminal the configured rate while still talking at the rate openTalkingLine chose.
// The line itself changes to the configured rate only when the caller opens the channel again.
bool TransferSession::SetTransferSpeed()
{
    if (UsesTCP())
        return true;
    int32_t pulses = 1;
    if (!openTalkingLine(pulses))
        return false;
    return m_project.SendBaudRate(*m_message, m_port.GetBaudrateField().GetValue(), pulses);
}

// Undoes SwitchToTransferMode after a transfer. The configured line is opened again even if the
// talking line failed, so the next command finds the channel in its usual state.
void TransferSession::SwitchToRunMode()
{
    if (UsesTCP() || !m_autoSwitch)
        return;
    int32_t pulses = 1;
    if (openTalkingLine(pulses))
        m_project.SendRunMode(*m_message, pulses);
    OpenChannel();
}

// Opens the line directly and not through OpenChannel, which would overwrite the parity and stop
// bits just set with 1 when the speed is not manual.
bool TransferSession::ApplyChangedSettings()
{
    prepareMessage();
    return UsesTCP() || openConfiguredLine();
}

// Turns the dialog's choices into what the project's transfer calls take. A negative block choice
// is an unset radio group and becomes 1, all blocks. Outside project mode only the text libraries
// are asked for.
TransferOptions TransferSession::MakeOptions(const TransferChoices& choices, int32_t firstBlock,
                                             int32_t lastBlock) const
{
    TransferOptions options = choices;
    if (options.blocks < 0)
        options.blocks = 1;
    options.blockFrom = firstBlock;
    options.blockTo = lastBlock;
    options.librariesOnly = !m_projectMode;
    return options;
}

// The block edits are read only for choice 2; otherwise their text is ignored and both numbers are
// 0. With choice 2 both must be whole numbers, so "3" and an empty edit refuse the command.
bool TransferSession::takeBlocks(const TransferValues& values, int32_t& first, int32_t& last)
{
    first = 0;
    last = 0;
    if (values.choices.blocks != 2)
        return true;
    return parseBlockNumber(values.firstBlock, first) && parseBlockNumber(values.lastBlock, last);
}

// Decides whether a command may begin. On the serial line it asks the question, if there is one,
// and tries once more to open a closed channel. Over TCP it does neither, as the login comes later
// and can be cancelled there. A transfer that is still running refuses the command in both cases.
bool TransferSession::mayStart(const char* question, const char* caption)
{
    const bool tcp = UsesTCP();
    if (!tcp) {
        if (question && !isYes(question, caption, UserPrompt::Answer::Yes))
            return false;
        // A line that cannot be opened again leaves the command undone; the status field
        // says so instead of the status of the command before.
        if (!m_channelOpen && !OpenChannel())
            m_view.ShowStatusText(StatusLine(*m_message));
    }
    return (tcp || m_channelOpen) && !m_running;
}

// Asks for the password, then connects with the addresses and user stored in the project. A
// cancelled login and a failed connection both return false, but only the latter shows a message
// box.
bool TransferSession::openTCPWithLogin(bool autoSwitch, const std::string& caption)
{
    std::string password;
    if (!m_view.AskLogin(caption, autoSwitch, password)) {
        // The status tells that the command did not run, not how the one before ended.
        m_message->status = TransferStatus::Aborted;
        return false;
    }
    // Reset only after the login, so a cancelled one leaves the counters of the transfer before.
    m_message->ResetCounters();
    const std::string host = m_project.tcpipAddress.Get();
    const int32_t transferPort = m_project.tcpipTransferPort.GetValue();
    const int32_t controlPort = m_project.tcpipMacCtrlPort.GetValue();
    const int32_t result =
        m_message->OpenTCP(host, transferPort, controlPort, autoSwitch, m_project.userId.Get(), password);
    // 0 is success; for any other result the message supplies the channel's error text.
    if (result != 0) {
        // The user learns which terminal and ports were tried, to check them in the settings.
        GetUserPrompt().ShowMessage(m_message->GetChannelErrorText() + "\n\nTerminal " + host + ", control port " +
                                        std::to_string(controlPort) + ", transfer port " +
                                        std::to_string(transferPort),
                                    "Error", UserPrompt::Icon::Warning);
        return false;
    }
    return true;
}

// True if the project is valid or the user wants to send it all the same. The question appears
// only for an invalid project and has No as its default.
bool TransferSession::passesProjectTest()
{
    m_view.ShowStatusText(kTestingProject);
    CurrentProjectScope current(&m_project);
    // The result is not shown: an open test view closes, whatever the test found.
    const bool valid = CheckAsProjectTest(m_project);
    CloseProjectTest();
    return valid || GetUserPrompt().Ask("The project is not valid. Do you still want to send it?",
                                        "Project is not valid", UserPrompt::Buttons::YesNo,
                                        UserPrompt::Icon::Warning, UserPrompt::Answer::No) == UserPrompt::Answer::Yes;
}

// Brings the terminal and the channel back to rest once data has been moved. Switching to run mode
// sends through the same message and can change its status and failure text, so both are saved
// first and restored last; the view and Verify then still read the outcome of the transfer itself.
void TransferSession::finishTransfer()
{
    const int32_t status = m_message->status;
    const std::string failure = m_message->GetFailureText();
    SwitchToRunMode();
    // A TCP session lasts for one command, whereas the serial channel stays open for the next one.
    if (UsesTCP()) {
        m_message->CloseTCPSession();
        m_message->CloseChannel();
        m_channelOpen = false;
    }
    m_message->status = status;
    m_message->SetFailureText(failure);
}

// False means the command never began: it was refused, or a block number could not be read. True
// only says that it ran to its end; a declined project test or a line that did not open also
// returns true, so the result has to be read from the message's status.
bool TransferSession::Send(const TransferValues& values)
{
    if (!mayStart("Send project to terminal?", "Send"))
        return false;
    int32_t first = 0, last = 0;
    if (!takeBlocks(values, first, last))
        return false;
    TransferChoices choices = values.choices;
    // An unset block choice is settled before the choices are remembered, so the next dialog gets
    // 1 and not the negative value.
    if (choices.blocks < 0)
        choices.blocks = 1;
    RememberedTransferChoices() = choices;
    m_autoSwitch = choices.autoSwitch;
    m_view.CommandStarted("Sending");
    // Outside project mode nothing is sent; the view only sees the command start and end.
    if (m_projectMode) {
        CurrentProjectScope current(&m_project);
        m_project.AdjustMultiLanguageTexts();
        bool go = true;
        if (choices.testOnSend) {
            go = passesProjectTest();
        } else {
            // Without the project test, the unused library texts go first and the language texts
            // are adjusted again afterwards, so that the adjustment works on what is left.
            m_project.RemoveUnusedLibraryTexts();
            m_project.AdjustMultiLanguageTexts();
        }
        bool opened = false;
        if (go && UsesTCP()) {
            opened = m_channelOpen = openTCPWithLogin(choices.autoSwitch, "Sending");
        } else if (go) {
            Terminal& terminal = *m_project.GetTerminal();
            const bool setsSpeed =
                (terminal.SupportsAutoModeSwitch() || terminal.ForcesAutoModeSwitch()) && !IsTransferSpeedManual();
            // The rate is sent only after the switch to transfer mode has succeeded; a failed
            // switch skips it.
            opened = SwitchToTransferMode() && (!setsSpeed || SetTransferSpeed());
            // Either step above clears m_channelOpen when it uses the talking line, and the
            // configured line must then be opened again. If neither did, the channel that mayStart
            // found open is used as it is.
            if (opened && !m_channelOpen)
                opened = OpenChannel();
        }
        if (opened) {
            // Set for the time of the download, so that mayStart turns down a second command
            // meanwhile.
            m_running = true;
            m_project.Download(*m_message, MakeOptions(choices, first, last));
            finishTransfer();
        }
    }
    // Reached by each path that started the command, also when the channel did not open.
    m_running = false;
    m_view.CommandEnded(true);
    return true;
}

// Opens the channel for Receive and Verify. On the serial line the result is true only if the
// switch, the speed step and the opening all succeeded. With stopAtFailedSwitch a failed switch
// ends it at once; otherwise the remaining steps are still tried and the line is opened for
// reading.
bool TransferSession::openForReceive(bool autoSwitch, const std::string& caption, bool stopAtFailedSwitch)
{
    if (UsesTCP())
        return m_channelOpen = openTCPWithLogin(autoSwitch, caption);
    const bool switched = SwitchToTransferMode();
    if (!switched && stopAtFailedSwitch)
        return false;
    const bool setsSpeed = m_project.GetTerminal()->SupportsSpeedNegotiation() && !IsTransferSpeedManual();
    const bool speedSet = !setsSpeed || SetTransferSpeed();
    // A switch or speed step that used the talking line has left the flag cleared, so the
    // configured line is opened here.
    if (!m_channelOpen)
        OpenChannel();
    return switched && speedSet && m_channelOpen;
}

// Reads the project, or only its text libraries outside project mode, from the terminal. Whatever
// the dialog holds, the transfer is complete with all blocks, and unlike in Send these choices are
// not put into the remembered ones. The return value tells only whether the command began.
bool TransferSession::Receive(const TransferValues& values)
{
    if (!mayStart(m_projectMode ? "Receive project from terminal?" : nullptr, "Receive"))
        return false;
    // A copy, because the view may change the values while it forces the complete project.
    TransferValues taken = values;
    m_view.ForceCompleteProject(taken);
    TransferChoices choices = taken.choices;
    choices.complete = true;
    choices.blocks = 1;
    m_autoSwitch = choices.autoSwitch;
    m_view.CommandStarted(m_projectMode ? "Receive" : "");
    m_running = true;
    CurrentProjectScope current(&m_project);
    // A failed switch or speed step on the serial line still reads what the terminal sends.
    if (openForReceive(choices.autoSwitch, "Receive", false) || !UsesTCP()) {
        // Making the project to receive into counts as a change of the open document; one
        // that did not take the place of the open project leaves the document as it was.
        const bool modified = IsActiveDocModified();
        if (!m_project.Upload(*m_message, MakeOptions(choices, 0, 0), false))
            SetActiveDocModified(modified);
        // The terminal is put back into run mode before the views are refreshed.
        finishTransfer();
        m_view.RefreshViews();
    }
    m_running = false;
    m_view.CommandEnded(true);
    return true;
}

bool TransferSession::Verify(const TransferValues& values)
{
    {
        // The same steps as in a Send without the project test, so the comparison uses the library
        // texts in the form in which Send transmits them.
        CurrentProjectScope current(&m_project);
        m_project.RemoveUnusedLibraryTexts();
        m_project.AdjustMultiLanguageTexts();
    }
    if (!mayStart(nullptr, nullptr))
        return false;
    TransferValues taken = values;
    m_view.ForceCompleteProject(taken);
    TransferChoices choices = taken.choices;
    choices.complete = true;
    choices.blocks = 1;
    m_autoSwitch = choices.autoSwitch;
    m_view.CommandStarted("Verify");
    // The comparison exists only for a whole project; in the other mode the command ends here
    // without opening a channel.
    if (!m_projectMode) {
        m_view.CommandEnded(true);
        return true;
    }
    CurrentProjectScope current(&m_project);
    // Unlike Receive, a failed step ends the command here, as passing true also stops it at a
    // failed switch.
    if (!openForReceive(choices.autoSwitch, "Verify", true)) {
        m_view.CommandEnded(false);
        GetUserPrompt().ShowMessage(StatusLine(*m_message), "Verify Error", UserPrompt::Icon::Warning);
        return true;
    }
    m_running = true;
    StartVerifyList();
    // Switched on only around the comparison and off again right after it, because the setting
    // lives outside the session and would otherwise stay on for later work.
    SetValidateAll(true);
    const bool equal = m_project.Verify(*m_message, MakeOptions(choices, 0, 0));
    SetValidateAll(false);
    finishTransfer();
    m_running = false;
    m_view.CommandEnded(true);
    // The list of differences is shown only if the terminal's project was read to the end; after a
    // broken transfer the status line is shown instead. This relies on finishTransfer having
    // restored the status.
    if (m_message->status == TransferStatus::Ready)
        ShowVerifyResult(!equal);
    else
        GetUserPrompt().ShowMessage(StatusLine(*m_message), "Verify Error", UserPrompt::Icon::Warning);
    // Cleared only after the result has been shown, and on the failed path as well.
    ClearVerifyList();
    return true;
}

// Only asks the project to cancel the transfer; the running flag is cleared by the command itself
// when it returns. Before a successful Start the pointer passed on is null.
void TransferSession::Stop()
{
    m_project.CancelTransfer(m_message.get());
}

} // namespace td
