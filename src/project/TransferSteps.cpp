/*
 * Exchanges data-less messages with the terminal and checks its acknowledgement, empties the
 * channel's buffers and sorts running statuses from final ones, keeping no state of its own.
 */
#include "project/TransferSteps.h"

#include "transfer/BaseIO.h"
#include "transfer/TransferStatus.h"

namespace td {

bool IsAcknowledged(const TransferMessage& message, int32_t result)
{
    return result == TransferMessage::kAcknowledged && message.GetReceiveFrame().GetType() == MessageType::Ack;
}

bool SendEmptyMessage(TransferMessage& message, int32_t type, uint32_t extraTimeoutMs)
{
    message.Reset(type);
    bool sent = false;
    {
        // The block ends the scope once the reply is judged, so the longer time-out covers this
        // one exchange only.
        ReplyTimeoutScope timeout(message, message.GetReplyTimeout() + extraTimeoutMs);
        sent = IsAcknowledged(message, message.SendAndWait());
    }
    if (!sent)
        message.status = TransferStatus::Error;
    return sent;
}

void PurgeChannel(TransferMessage& message)
{
    if (BaseIO* channel = message.GetChannel()) {
        channel->PurgeOutput();
        channel->PurgeInput();
    }
}

bool IsTransferRunning(int32_t status)
{
    return status >= TransferStatus::InitSend && status < TransferStatus::FirstFinal;
}

} // namespace td
