#pragma once
// The program's serial port COM1 on a terminal simulator's pseudo-terminal: messages opened
// on it and frames the simulator sends into them.

#include "platform/SettingsStore.h"
#include "transfer/TerminalSimulator.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace td::test {

class SimulatorLine {
public:
    explicit SimulatorLine(TerminalSimulator& terminal) : m_terminal(terminal) {}

    // Makes the simulator's device the program's COM1 in the settings in use now.
    void UseAsCom1() const
    {
        SettingsStore::Instance().WriteProfileString("Serial devices", "COM1", m_terminal.DevicePath());
    }

    // Opens the message on COM1 with that reply time-out and number of retries.
    static bool OpenOn(TransferMessage& message, uint32_t replyTimeoutMs = kAnswerTimeoutMs, int32_t maxRetries = 1)
    {
        message.SetReplyTimeout(replyTimeoutMs);
        message.SetMaxRetries(maxRetries);
        return message.OpenSerial(0, 57600, 'N', 8, 1);
    }
    // A new message of that class, open on COM1.
    template <class Message = Q300_TransferMessage>
    static std::unique_ptr<TransferMessage> Open(uint32_t replyTimeoutMs = kAnswerTimeoutMs, int32_t maxRetries = 1)
    {
        std::unique_ptr<TransferMessage> message = std::make_unique<Message>();
        EXPECT_TRUE(OpenOn(*message, replyTimeoutMs, maxRetries));
        return message;
    }

    // Lets the terminal send one data frame and takes it into the message.
    void Receive(TransferMessage& message, const std::string& type, const std::string& data, int sequence = 0) const
    {
        m_terminal.QueueUpload(m_terminal.DataFrame(type, data, sequence));
        ASSERT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kAcknowledged);
        ASSERT_TRUE(m_terminal.WaitForUploadDone(kEventually));
    }

private:
    TerminalSimulator& m_terminal;
};

} // namespace td::test
