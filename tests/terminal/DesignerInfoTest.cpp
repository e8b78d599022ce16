// The designer information exchange of the terminal models against a simulated terminal
// on a real pseudo-terminal pair.

#include "platform/SettingsStore.h"
#include "support/SimulatorLine.h"
#include "support/TempDir.h"
#include "terminal/TerminalCatalogue.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace td {
namespace {

using namespace std::chrono_literals;
using test::SimulatorLine;
using test::TerminalSimulator;
using Reply = TerminalSimulator::Reply;

// Points the settings store at a file in each test's own directory, so line settings do not carry
// over from one test to the next.
class DesignerInfo : public ::testing::Test {
protected:
    void SetUp() override { SettingsStore::UseFile(m_dir / "settings.ini"); }

    // The model's own message on the simulator's line, with short waits.
    static std::unique_ptr<TransferMessage> openMessage(Terminal& terminal,
                                                        TerminalSimulator& simulator)
    {
        // The simulator's line has to be in place as COM1 before the message is created and opened
        // on it.
        SimulatorLine(simulator).UseAsCom1();
        std::unique_ptr<TransferMessage> message = terminal.CreateTransferMessage();
        // A fatal assertion cannot be used in a function that returns a value, so null is passed
        // back and each caller asserts on it.
        EXPECT_NE(message, nullptr);
        if (!message)
            return nullptr;
        // The 3 is the retry limit, which the first test reads back after sending.
        EXPECT_TRUE(SimulatorLine::OpenOn(*message, 200, 3));
        return message;
    }

    test::TempDir m_dir;
};

TEST_F(DesignerInfo, AnAcknowledgedMessageCarriesVersionThenProduct)
{
    TerminalSimulator simulator;
    TAVIRO30_420 terminal;
    std::unique_ptr<TransferMessage> message = openMessage(terminal, simulator);
    ASSERT_NE(message, nullptr);

    EXPECT_TRUE(terminal.SendDesignerInfo(*message, "terminal_designer", "1.0.0"));
    EXPECT_EQ(message->status, TransferMessage::kAcknowledged);

    const auto frames = simulator.Frames();
    // Stops the test before frames[0] is read if nothing arrived.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].type, "VS");
    EXPECT_EQ(frames[0].data, "1.0.0\nterminal_designer\n");
    EXPECT_TRUE(frames[0].checksumOK);
    // The message keeps its retry limit for the exchanges that follow.
    EXPECT_EQ(message->GetMaxRetries(), 3);
}

TEST_F(DesignerInfo, AnyOtherReplyFailsAfterOneAttemptAndLeavesTheCause)
{
    struct Case {
        Reply reply;
        int32_t status;
    };
    for (const Case& c : {Case {Reply::Refuse, TransferMessage::kNakReceived},
                          Case {Reply::Silent, TransferMessage::kNoReply},
                          Case {Reply::Garble, TransferMessage::kBadFrame}}) {
        // Each case has a new simulator, because the frames are counted per simulator and the
        // count must be exactly one.
        TerminalSimulator simulator;
        simulator.SetDefaultReply(c.reply);
        TAVIRO30_420 terminal;
        std::unique_ptr<TransferMessage> message = openMessage(terminal, simulator);
        ASSERT_NE(message, nullptr);

        EXPECT_FALSE(terminal.SendDesignerInfo(*message, "terminal_designer", "1.0.0"));
        EXPECT_EQ(message->status, c.status);
        // Leaves time for a repeated request to be recorded. The message was opened with a limit
        // of 3 retries, so a send that used that limit would show more than one frame.
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(simulator.Frames().size(), 1u) << "the terminal is asked once";
    }
}

TEST_F(DesignerInfo, AStaleAcknowledgementOnTheLineIsNotTakenForTheReply)
{
    TerminalSimulator simulator;
    TAVIRO30_420 terminal;
    std::unique_ptr<TransferMessage> message = openMessage(terminal, simulator);
    ASSERT_NE(message, nullptr);
    // With the simulator silent, the acknowledgement sent by hand is the only one on the line. If
    // it were taken for the reply, the send would succeed.
    simulator.SetDefaultReply(Reply::Silent);
    const std::string ack = TerminalSimulator::ControlFrame(TerminalSimulator::kAck);
    simulator.SendRaw(ack);
    // The acknowledgement lies in the line's input before the request goes out.
    ASSERT_TRUE(simulator.WaitForInputAtPort(ack.size(), 30s));

    EXPECT_FALSE(terminal.SendDesignerInfo(*message, "terminal_designer", "1.0.0"));
    EXPECT_EQ(message->status, TransferMessage::kNoReply);
}

TEST_F(DesignerInfo, TheOldFiftyFirmwareGetsItsFixedVersionNumber)
{
    TerminalSimulator simulator(2);
    ZEV50_300 fixedNumber;
    std::unique_ptr<TransferMessage> message = openMessage(fixedNumber, simulator);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(fixedNumber.SendDesignerInfo(*message, "terminal_designer", "1.0.0"));

    ZEV50_230 ownNumber;
    // The same message is used for both models, so the different version numbers come from the
    // terminal classes. Given "1.0.0" each time, the first sends "340" and the second sends the
    // text unchanged.
    EXPECT_TRUE(ownNumber.SendDesignerInfo(*message, "terminal_designer", "1.0.0"));

    const auto frames = simulator.Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].data, "340\nterminal_designer\n");
    EXPECT_EQ(frames[1].data, "1.0.0\nterminal_designer\n");
}

} // namespace
} // namespace td
