#pragma once
// Writes a record into a settings message and hands the same bytes back through a terminal
// simulator on a real pseudo-terminal, so that a converter's reader meets them as received
// data.

#include "platform/SettingsStore.h"
#include "transfer/TerminalSimulator.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td::test {

class RecordReadBack {
public:
    RecordReadBack() { SettingsStore::Instance().WriteProfileString("Serial devices", "COM1", m_terminal.DevicePath()); }

    // A settings message to write into; with room, only that many data bytes stay free.
    static std::unique_ptr<TransferMessage> Message(int32_t room = -1)
    {
        auto message = std::make_unique<Q300_TransferMessage>();
        message->Reset(MessageType::SetupMore);
        if (room >= 0) {
            // A filler field of separators leaves exactly room bytes.
            while (message->GetRemainingSpace() > room)
                EXPECT_TRUE(message->AddSeparator());
        }
        return message;
    }

    // The data written into the message so far.
    static std::string Written(const TransferMessage& message)
    {
        const TransferFrame& frame = message.GetTransmitFrame();
        return std::string(reinterpret_cast<const char*>(frame.data), size_t(frame.dataLength));
    }

    // A message that has received data from the terminal, ready to be read.
    std::unique_ptr<TransferMessage> Received(const std::string& data)
    {
        auto message = std::make_unique<Q300_TransferMessage>();
        message->SetReplyTimeout(kAnswerTimeoutMs);
        message->SetMaxRetries(1);
        EXPECT_TRUE(message->OpenSerial(0, 57600, 'N', 8, 1));
        m_terminal.QueueUpload(m_terminal.DataFrame("SN", data));
        EXPECT_EQ(message->ReceiveAndAcknowledge(), TransferMessage::kAcknowledged);
        EXPECT_TRUE(m_terminal.WaitForUploadDone(kEventually));
        return message;
    }

private:
    TerminalSimulator m_terminal;
};

} // namespace td::test
