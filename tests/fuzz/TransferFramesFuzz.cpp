// Fuzz target: frames received from the terminal. The bytes come in over a line of
// memory into a message of one of the terminal families, which takes each frame apart
// (ReceiveAndAcknowledge, hence ClassifyReply and ParseReply) and answers it; the data of
// every frame is then read with the field readers in an order the input chooses.
//
// Input: the family (1 byte), the number of reader choices n (1 byte), n reader choices,
// then the bytes on the line.

#include "FuzzTarget.h"
#include "ReceivedBytes.h"

#include "transfer/TransferMessage.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace td;

namespace {

std::unique_ptr<TransferMessage> messageOfFamily(uint8_t family)
{
    switch (family % 5) {
    case 0: return std::make_unique<TransferMessage>();
    case 1: return std::make_unique<ZEV90_TransferMessage>();
    case 2: return std::make_unique<Q300_TransferMessage>();
    case 3: return std::make_unique<Q50_TransferMessage>();
    default: return std::make_unique<TransferMessage4k>();
    }
}

// One reader call chosen by a byte: the low four bits pick the reader, the high four its
// buffer size or count. Buffers are exactly as large as the reader is told.
void readOnce(TransferMessage& message, uint8_t choice)
{
    const size_t extent = choice >> 4;
    std::vector<char> buffer(extent + 1);
    std::vector<uint8_t> bytes(extent + 1);
    std::string text;
    uint32_t unsignedValue = 0;
    int32_t intValue = 0;
    double real = 0;
    uint8_t byte = 0;
    switch (choice & 0x0F) {
    case 0: message.ReadField(buffer.data(), buffer.size()); break;
    case 1: message.ReadFieldN(buffer.data(), extent); break;
    case 2: message.ReadObjectCode(buffer.data(), extent); break;
    case 3: message.ReadString(text); break;
    case 4: message.ReadUnsigned(unsignedValue); break;
    case 5: message.ReadUnsignedLong(unsignedValue); break;
    case 6: message.ReadInt(intValue); break;
    case 7: message.ReadAbsInt(intValue); break;
    case 8: message.ReadReal(real); break;
    case 9: message.ReadUntil(buffer.data(), buffer.size(), message.GetFieldSeparator()); break;
    case 10: message.ReadUntil(buffer.data(), buffer.size(), message.GetRecordEnd()); break;
    case 11: message.SkipRecord(); break;
    case 12: message.SkipToGroup(); break;
    case 13: message.ReadRawByte(byte); break;
    case 14: message.ReadRawBytes(bytes.data(), static_cast<int32_t>(extent)); break;
    default:
        message.ReadEscapedByte(byte);
        message.PeekByte();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size - 2 < data[1])
        return 0;
    const std::string_view choices(reinterpret_cast<const char*>(data + 2), data[1]);
    const std::string_view line(reinterpret_cast<const char*>(data + 2 + data[1]), size - 2 - data[1]);

    std::unique_ptr<TransferMessage> message = messageOfFamily(data[0]);
    message->SetMaxRetries(0);
    message->SetReplyTimeout(0);
    message->AttachChannel(std::make_unique<fuzz::ReceivedBytes>(line));
    while (message->GetChannel()->GetInQueueCount() > 0) {
        if (message->ReceiveAndAcknowledge() != TransferMessage::kAcknowledged)
            continue;
        const int32_t unread = message->GetUnreadCount();
        fuzz::Require(unread >= 0 && unread <= message->GetMaxFrameSize());
        // Enough calls to walk the whole data even when each reads one byte.
        const int32_t calls = choices.empty() ? 0 : 2 * unread + 16;
        for (int32_t n = 0; n < calls; ++n) {
            readOnce(*message, static_cast<uint8_t>(choices[size_t(n) % choices.size()]));
            fuzz::Require(message->GetUnreadCount() >= 0 && message->GetUnreadCount() <= unread);
        }
    }
    return 0;
}
