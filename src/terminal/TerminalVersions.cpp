// The root's answers on versions and transfer messages: the version text, the version
// check, the designer information exchange and the transfer message class.

#include "terminal/Terminal.h"

#include "terminal/CreateOnce.h"
#include "terminal/EditionTables.h"
#include "terminal/VersionCompare.h"
#include "transfer/BaseIO.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {
const char kUnknownTerminal[] = "Unknown terminal!";
}

bool Terminal::SendDesignerInfo(TransferMessage& message, const char* productText,
                                const char* versionText)
{
    message.Reset(MessageType::DesignerInfo);
    if (!message.AddString(versionText ? versionText : "") ||
        !message.AddString(productText ? productText : "")) {
        message.status = TransferMessage::kWriteFailed;
        return false;
    }
    message.BuildFrame();
    BaseIO* channel = message.GetChannel();
    if (channel)
        channel->PurgeInput();

    // One exchange: the terminal answers once, it is not asked again.
    const int32_t retries = message.GetMaxRetries();
    message.SetMaxRetries(0);
    const int32_t reply = message.SendAndWait();
    message.SetMaxRetries(retries);

    message.status = reply;
    return reply == TransferMessage::kAcknowledged &&
           message.GetReceiveFrame().GetType() == MessageType::Ack;
}

std::unique_ptr<TransferMessage> Terminal::CreateTransferMessage()
{
    return CreateOwnedOrNull<TransferMessage, TransferMessage>();
}

bool Terminal::CanCheckTerminalVersion() { return false; }

int32_t Terminal::CompareTerminalVersion(const char* reportedVersion)
{
    return CompareVersionTexts(GetVersionText(), reportedVersion, GetEditionString(20),
                               GetEditionString(21));
}

bool Terminal::WritesEmptyDiskSettings() { return true; }
bool Terminal::WritesTextBlockScreenFlag() { return true; }
const char* Terminal::GetVersionText() { return kUnknownTerminal; }

} // namespace td
