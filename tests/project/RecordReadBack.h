#pragma once
// Writes a record into a settings message and hands the same bytes back through a terminal
// simulator on a real pseudo-terminal, so that a converter's reader meets them as received
// data.

#include "support/SimulatorLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td::test {

class RecordReadBack {
public:
    RecordReadBack() { m_line.UseAsCom1(); }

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
        std::unique_ptr<TransferMessage> message = SimulatorLine::Open();
        m_line.Receive(*message, "SN", data);
        return message;
    }

private:
    TerminalSimulator m_terminal;
    SimulatorLine m_line {m_terminal};
};

} // namespace td::test
