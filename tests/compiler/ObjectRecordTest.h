#pragma once
// A fixture for the records of graphic objects: each object is compiled into its model's
// message, sent to a terminal simulator over a real pseudo-terminal pair and handed back
// as the terminal's data, so that the readers meet the bytes as received.

#include "objects/graphics/GraphicTypes.h"
#include "project/ProjectFixture.h"
#include "terminal/Terminal.h"
#include "transfer/TerminalSimulator.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td::test {

class ObjectRecordTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        SettingsStore::Instance().WriteProfileString("Serial devices", "COM1", m_terminal.DevicePath());
    }

    // The record of an object: its code, its fields, the record end.
    static bool compileRecord(TransferMessage& message, DBase& object)
    {
        return message.AddObjectCode(GetCurrentTerminal()->GetObjectCode(object)) && object.Compile(message)
               && message.EndRecord();
    }

    // Sends the message and answers with the same data; the message then holds it received.
    std::string exchange(TransferMessage& message)
    {
        message.SetReplyTimeout(kAnswerTimeoutMs);
        message.SetMaxRetries(1);
        EXPECT_TRUE(message.OpenSerial(0, 57600, 'N', 8, 1));
        EXPECT_TRUE(message.Send(0, false));
        const auto frames = m_terminal.Frames();
        if (frames.empty())
            return {};
        const std::string data = frames.back().data;
        m_terminal.QueueUpload(m_terminal.DataFrame("TX", data));
        EXPECT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kAcknowledged);
        EXPECT_TRUE(m_terminal.WaitForUploadDone(kEventually));
        return data;
    }

    // Receives data from the terminal into the message.
    void receive(TransferMessage& message, const std::string& data)
    {
        message.SetReplyTimeout(kAnswerTimeoutMs);
        message.SetMaxRetries(1);
        ASSERT_TRUE(message.OpenSerial(0, 57600, 'N', 8, 1));
        m_terminal.QueueUpload(m_terminal.DataFrame("TX", data));
        ASSERT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kAcknowledged);
        ASSERT_TRUE(m_terminal.WaitForUploadDone(kEventually));
    }

    // Reads one record of the received message into a new object of its code.
    static std::unique_ptr<DBase> readRecord(TransferMessage& message)
    {
        char code[3] = {};
        if (!message.ReadObjectCode(code, 2))
            return nullptr;
        std::unique_ptr<DBase> object = GetCurrentTerminal()->CreateObjectOfCode(code);
        if (!object || !object->CheckCompile(message))
            return nullptr;
        return object;
    }

    TerminalSimulator m_terminal;
};

} // namespace td::test
