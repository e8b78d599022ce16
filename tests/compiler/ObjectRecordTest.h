#pragma once
// A fixture for the records of graphic objects: each object is compiled into its model's
// message, sent to a terminal simulator over a real pseudo-terminal pair and handed back
// as the terminal's data, so that the readers meet the bytes as received.

#include "core/ObjectConverter.h"
#include "core/TypeRegistrySeam.h"
#include "core/fields/DFFont.h"
#include "objects/graphics/GraphicTypes.h"
#include "project/ProjectFixture.h"
#include "support/SimulatorLine.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace td::test {

// A record written as the terminal sends it, "|" for each field's end: each "|" becomes the
// line end and the record end follows.
inline std::string withLineEnds(std::string text)
{
    for (char& c : text)
        if (c == '|')
            c = '\n';
    return text + "\x01";
}

// The converter's compiled size of the object on the current model.
inline int32_t compiledSize(DBase& object)
{
    return GetConverterForType(object.GetTypeId())->GetCompiledSize(object);
}

class ObjectRecordTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        m_line.UseAsCom1();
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
        EXPECT_TRUE(SimulatorLine::OpenOn(message));
        EXPECT_TRUE(message.Send(0, false));
        const auto frames = m_terminal.Frames();
        if (frames.empty())
            return {};
        const std::string data = frames.back().data;
        m_line.Receive(message, "TX", data);
        return data;
    }

    // Receives data from the terminal into the message.
    void receive(TransferMessage& message, const std::string& data)
    {
        ASSERT_TRUE(SimulatorLine::OpenOn(message));
        m_line.Receive(message, "TX", data);
    }

    // The object's record as the terminal receives it, without reading it back.
    std::string sent(DBase& object)
    {
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        message->Reset(MessageType::Block);
        EXPECT_TRUE(compileRecord(*message, object));
        const std::string data = exchange(*message);
        message->CloseChannel();
        return data;
    }

    // Reads the record the terminal sends into a new object of its code.
    std::unique_ptr<DBase> received(const std::string& data)
    {
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        receive(*message, data);
        std::unique_ptr<DBase> object = readRecord(*message);
        message->CloseChannel();
        return object;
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

    // Sends a new object of the type, shaped, to the terminal: the terminal receives the
    // bytes, and reading them back gives an equal object.
    void ExpectRoundTrip(int32_t typeId, const std::function<void(DBase&)>& shape, const std::string& bytes)
    {
        std::unique_ptr<DBase> object(CreateObjectOfType(typeId));
        ASSERT_NE(object, nullptr);
        shape(*object);
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        message->Reset(MessageType::Block);
        ASSERT_TRUE(compileRecord(*message, *object));
        EXPECT_EQ(exchange(*message), bytes);
        std::unique_ptr<DBase> received = readRecord(*message);
        ASSERT_NE(received, nullptr);
        EXPECT_TRUE(received->IsEqualTo(*object));
        EXPECT_TRUE(object->IsEqualTo(*received));
        message->CloseChannel();
    }

    // The terminal sends the record: its reader refuses it and leaves a new object of its
    // code as it was, without ending the transfer (its block leaves it out and goes on).
    void ExpectRefused(const std::string& data)
    {
        std::string shown = data;
        for (char& c : shown)
            if (c == '\n')
                c = '|';
        SCOPED_TRACE(shown);
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        receive(*message, data);
        char code[3] = {};
        ASSERT_TRUE(message->ReadObjectCode(code, 2));
        std::unique_ptr<DBase> object = GetCurrentTerminal()->CreateObjectOfCode(code);
        ASSERT_NE(object, nullptr);
        std::unique_ptr<DBase> before = object->CreateNew();
        before->CopyFrom(*object);
        message->status = 0;
        EXPECT_FALSE(object->CheckCompile(*message));
        EXPECT_EQ(message->status, 0);
        EXPECT_TRUE(object->IsEqualTo(*before));
        message->CloseChannel();
    }

    // The index in the current model's font list of its first font at the resizable size;
    // -1 where the model has no resizable font.
    static int32_t resizableFontIndex()
    {
        DFFont resizable;
        GetCurrentTerminal()->GetFontName(1, resizable);
        resizable.SetSizeText("Resizable");
        return resizable.IsResizable() ? GetCurrentTerminal()->GetFontIndex(&resizable) : -1;
    }

    TerminalSimulator m_terminal;
    SimulatorLine m_line {m_terminal};
};

} // namespace td::test
