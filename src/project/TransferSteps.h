#pragma once
// What the project's download and upload steps share: the scopes that set a message's
// retry limit, reply time-out or direction for a while, the empty messages the terminal
// acknowledges, and the purge of the channel before a transfer.

#include "transfer/TransferMessage.h"

#include <cstdint>

namespace td {

// Sets a message's value for the life of a scope and restores it on every way out.
template <typename Value, Value (TransferMessage::*Get)() const, void (TransferMessage::*Set)(Value)>
class MessageSettingScope {
public:
    MessageSettingScope(TransferMessage& message, Value value) : m_message(message), m_previous((message.*Get)())
    {
        (m_message.*Set)(value);
    }
    ~MessageSettingScope() { (m_message.*Set)(m_previous); }
    MessageSettingScope(const MessageSettingScope&) = delete;
    MessageSettingScope& operator=(const MessageSettingScope&) = delete;

private:
    TransferMessage& m_message;
    Value m_previous;
};
using RetryLimitScope =
    MessageSettingScope<int32_t, &TransferMessage::GetMaxRetries, &TransferMessage::SetMaxRetries>;
using ReplyTimeoutScope =
    MessageSettingScope<uint32_t, &TransferMessage::GetReplyTimeout, &TransferMessage::SetReplyTimeout>;
using DirectionScope =
    MessageSettingScope<TransferDirection, &TransferMessage::GetDirection, &TransferMessage::SetDirection>;

// Whether an exchange's result is the terminal's ACK.
bool IsAcknowledged(const TransferMessage& message, int32_t result);
// A message without data that the terminal acknowledges, given extraTimeoutMs more than
// the reply time-out; status 38 when it does not.
bool SendEmptyMessage(TransferMessage& message, int32_t type, uint32_t extraTimeoutMs);
// Empties the channel's output and input.
void PurgeChannel(TransferMessage& message);
// Whether a status says a transfer runs (4 to 35).
bool IsTransferRunning(int32_t status);

} // namespace td
