// The TCP/IP channel on real loopback sockets, against the terminal simulator's data and
// control ports: control-port frames, the login exchange and its rejections, the data
// port, the waits and Stop, and what becomes of the password.

#include "TerminalSimulator.h"
#include "TransferWaits.h"
#include "platform/SettingsStore.h"
#include "support/SimulatorLine.h"
#include "support/TempDir.h"
#include "transfer/TCPFrame.h"
#include "transfer/TCPTransfer.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

using namespace td;
using namespace std::chrono_literals;
using test::kAnswerTimeoutMs;
using test::kEventually;
using test::StopButton;
using test::kNotWaitedOutMs;
using test::kWellBeforeMs;
using test::msSince;
using test::SimulatorLine;
using test::TerminalSimulator;
using Stage = TerminalSimulator::ControlStage;

namespace {

using Clock = std::chrono::steady_clock;

// Goes by the byte range, not by a terminator, because a binary frame may hold zero bytes. That is
// also why the expected strings of the tests are built with an explicit length wherever a zero
// occurs.
std::string bytesOf(const CTCPFrame& frame)
{
    return {frame.GetBytes().begin(), frame.GetBytes().end()};
}

// The length comes from the string, so embedded zeros and frames cut off in the middle reach Parse
// exactly as written.
bool parse(CTCPFrame& frame, const std::string& bytes)
{
    return frame.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()));
}

// Joins a simulated terminal to a message whose channel each test opens itself. The message owns
// the channel; tcp and channel() only borrow it, so neither pointer may be used after another
// channel has been attached or opened. The terminal is declared before the message and so outlives
// it: the channel is torn down while its peer still exists.
class TCPChannel : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettingsStore::UseFile(m_dir / "settings.ini");
        // Tests that open serial port 0 reach the same simulator through this line, so its
        // Frames() collects what came over either channel.
        SimulatorLine(terminal).UseAsCom1();
        message.SetReplyTimeout(kAnswerTimeoutMs);
        message.SetMaxRetries(3);
    }

    // Returns 0 or a CTCPTransfer error code, unlike the bool of OpenSerial. The default user and
    // password are the ones a fresh simulator accepts; a test that wants others calls SetLogin
    // first.
    int32_t open(bool login, const std::string& user = "admin", const std::string& password = "secret")
    {
        return message.OpenTCP("127.0.0.1", terminal.DataPort(), terminal.ControlPort(), login, user, password);
    }

    // A channel of the message's own, opened directly so that the test can shorten its
    // data-port wait.
    bool openWithDataPortWait(uint32_t waitMs)
    {
        auto channel = std::make_unique<CTCPTransfer>();
        channel->SetDataPortWait(waitMs);
        // The plain pointer has to be taken before the move, which leaves the local unique_ptr
        // null.
        tcp = channel.get();
        message.AttachChannel(std::move(channel));
        // Opening the channel itself gives only true or false, so the caller reads the reason from
        // tcp->GetError().
        return tcp->Open("127.0.0.1", terminal.DataPort(), terminal.ControlPort(), true, "admin", "secret");
    }

    // Null when the message has no channel or a serial one. The tests dereference it without a
    // check, so call it only after OpenTCP has made the channel.
    CTCPTransfer* channel() const { return dynamic_cast<CTCPTransfer*>(message.GetChannel()); }

    // Each added value ends with a line feed in the frame's data: sendBlock("AB") arrives as
    // "AB\n-7\n". Reset comes first so that nothing of an earlier message is sent again.
    bool sendBlock(const std::string& text)
    {
        message.Reset(MessageType::Block);
        message.AddString(text);
        message.AddInt(-7);
        return message.Send(0, false);
    }

    test::TempDir m_dir;
    TerminalSimulator terminal;
    ZEV90_TransferMessage message;
    CTCPTransfer* tcp = nullptr;
};

TEST(TCPFrame, EachKindIsBuiltInItsWireForm)
{
    CTCPFrame frame;
    // Zero, line feed and colon have a meaning in the text forms. In a binary frame only the
    // length counts, so they must pass unchanged.
    const uint8_t payload[] = {0x00, 0x0A, ':', 0xFF};
    ASSERT_TRUE(frame.Build(CTCPFrame::Binary, payload, 4, 0));
    // Six bytes of prefix and a two-byte length, high byte first, make the header of 8; with the
    // payload of 4 the frame has 12 bytes.
    EXPECT_EQ(bytesOf(frame), std::string("RDATA:\x00\x04\x00\x0A:\xFF", 12));
    EXPECT_EQ(frame.GetHeaderLength(), 8);
    EXPECT_EQ(frame.GetPayloadLength(), 4);

    ASSERT_TRUE(frame.Build(CTCPFrame::Text, "operator 1"));
    EXPECT_EQ(bytesOf(frame), "ADATA:operator 1\n");
    EXPECT_EQ(frame.GetText(), "operator 1");
    // Empty text is a valid frame, whereas an empty binary payload is refused in the next test.
    ASSERT_TRUE(frame.Build(CTCPFrame::Text, ""));
    EXPECT_EQ(bytesOf(frame), "ADATA:\n");

    // The order is part of the check: command numbers start at 1, so command 3 must give names[2],
    // "CHALLENGE".
    const char* names[] = {"SWITCH_TO_TR", "SWITCH_TO_RUN", "CHALLENGE", "RESPONSE", "ACCEPT", "REJECT"};
    for (int32_t command = 1; command <= 6; ++command) {
        ASSERT_TRUE(frame.Build(CTCPFrame::Command, nullptr, 0, command));
        EXPECT_EQ(bytesOf(frame), std::string("CMD:") + names[command - 1] + "\n");
        EXPECT_EQ(frame.GetCommand(), command);
        EXPECT_EQ(frame.GetHeaderLength(), 4);
    }

    // 65535 is the largest value the two length bytes can hold.
    const std::vector<uint8_t> largest(65535, 0x55);
    ASSERT_TRUE(frame.Build(CTCPFrame::Binary, largest.data(), 65535, 0));
    EXPECT_EQ(frame.GetFrameLength(), 65535 + 8);
}

TEST(TCPFrame, WhatCannotBeFramedLeavesTheFrameEmpty)
{
    // One byte more than the length field can express. The other cases borrow it as a valid
    // pointer, so that they are refused for their length or type and not for a missing payload.
    const std::vector<uint8_t> tooLong(65536, 1);
    const struct {
        const char* what;
        int32_t type;
        const uint8_t* payload;
        int32_t length;
        int32_t command;
    } cases[] = {
        {"empty binary payload", CTCPFrame::Binary, tooLong.data(), 0, 0},
        {"binary payload over 65535 bytes", CTCPFrame::Binary, tooLong.data(), 65536, 0},
        {"text with a line feed", CTCPFrame::Text, reinterpret_cast<const uint8_t*>("a\nCMD:ACCEPT"), 12, 0},
        {"command 0", CTCPFrame::Command, nullptr, 0, 0},
        {"command 7", CTCPFrame::Command, nullptr, 0, 7},
        {"type 0", CTCPFrame::Empty, tooLong.data(), 1, 0},
        {"type 4", 4, tooLong.data(), 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTCPFrame frame;
        // A good frame is built first. Otherwise the empty frame checked below could simply be the
        // initial state instead of the result of the failed Build.
        ASSERT_TRUE(frame.Build(CTCPFrame::Text, "before"));
        EXPECT_FALSE(frame.Build(c.type, c.payload, c.length, c.command));
        EXPECT_EQ(frame.GetType(), CTCPFrame::Empty);
        EXPECT_EQ(frame.GetFrameLength(), 0);
    }
}

TEST(TCPFrame, ReceivedFramesAreClassifiedAndCommandsTakenByPrefix)
{
    // A received name matches when it is the beginning of a table name, not the other way round:
    // "SWITCH_TO_R" fits only SWITCH_TO_RUN, while "REJECTED" is longer than REJECT and fits
    // nothing. The line feed at the end may be absent, as in "CMD:REJECT" with its length of 10. A
    // binary frame must be complete: the length bytes 00 10 announce 16 bytes, and with only "xyz"
    // there the parse fails.
    const struct {
        std::string bytes;
        bool valid;
        int32_t type;
        int32_t command;
        std::string payload;
        int32_t frameLength;
    } cases[] = {
        {"CMD:CHALLENGE\n", true, CTCPFrame::Command, CTCPFrame::Challenge, "CHALLENGE", 14},
        // A name that is only the beginning of a table name takes the first such entry.
        {"CMD:ACC\n", true, CTCPFrame::Command, CTCPFrame::Accept, "ACC", 8},
        {"CMD:SWITCH_TO_\n", true, CTCPFrame::Command, CTCPFrame::SwitchToTransfer, "SWITCH_TO_", 15},
        {"CMD:SWITCH_TO_R\n", true, CTCPFrame::Command, CTCPFrame::SwitchToRun, "SWITCH_TO_R", 16},
        {"CMD:REJECT", true, CTCPFrame::Command, CTCPFrame::Reject, "REJECT", 10},
        {"CMD:REJECTED\n", false, 0, 0, "", 0},
        {"CMD:HELLO\n", false, 0, 0, "", 0},
        {"ADATA:PASSWORD wrong\nCMD:ACCEPT\n", true, CTCPFrame::Text, 0, "PASSWORD wrong", 21},
        {std::string("RDATA:\x00\x03xyzextra", 14), true, CTCPFrame::Binary, 0, "xyz", 11},
        {std::string("RDATA:\x00\x10xyz", 11), false, 0, 0, "", 0},
        {std::string("RDATA:\x00\x00", 8), false, 0, 0, "", 0},
        {std::string("RDATA:\x00", 7), false, 0, 0, "", 0},
        {"RDAT:xyz", false, 0, 0, "", 0},
        {"HELLO:there\n", false, 0, 0, "", 0},
        {"", false, 0, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        CTCPFrame frame;
        EXPECT_EQ(parse(frame, c.bytes), c.valid);
        // After a failed parse the frame reads as empty in every respect: type 0, command 0, no
        // text, length 0.
        EXPECT_EQ(frame.GetType(), c.type);
        EXPECT_EQ(frame.GetCommand(), c.command);
        EXPECT_EQ(frame.GetText(), c.payload);
        EXPECT_EQ(frame.GetFrameLength(), c.frameLength);
        if (c.valid) {
            // Only the first frame is kept. Of "ADATA:PASSWORD wrong\nCMD:ACCEPT\n" that is 6 + 14
            // + 1 = 21 bytes, and the frame length tells a caller where the next one begins.
            EXPECT_EQ(bytesOf(frame), c.bytes.substr(0, size_t(c.frameLength)));
        }
    }
}

TEST_F(TCPChannel, WithoutLoginOnlyTheDataPortIsUsed)
{
    ASSERT_EQ(open(false), 0);
    EXPECT_EQ(message.status, TransferStatus::Connecting);
    EXPECT_TRUE(sendBlock("AB"));
    const auto frames = terminal.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].data, "AB\n-7\n");

    // A session opened without login has no mode to switch back, so closing it must not touch the
    // control port either; the count below is taken after the close for that reason.
    EXPECT_TRUE(message.CloseTCPSession());
    EXPECT_FALSE(channel()->IsConnected());
    EXPECT_EQ(terminal.ControlConnections(), 0);
    EXPECT_TRUE(terminal.LoginFrames().empty());
    EXPECT_EQ(terminal.DataConnections(), 1);
}

TEST_F(TCPChannel, TheHostIsADottedAddressOrAName)
{
    // Port numbers outside the 16-bit range must be refused, not cut down: 65536 + DataPort()
    // shortened to 16 bits would be the real port again, and the open would wrongly succeed. The
    // message is opened again in each round without a close in between.
    const struct {
        std::string host;
        uint32_t dataPort;
        int32_t result;
    } cases[] = {
        {"127.0.0.1", terminal.DataPort(), 0},
        {"localhost", terminal.DataPort(), 0},
        {"127.0.0.1", 0, CTCPTransfer::kConnectionLost},
        {"127.0.0.1", 65536u + terminal.DataPort(), CTCPTransfer::kConnectionLost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host + ":" + std::to_string(c.dataPort));
        EXPECT_EQ(message.OpenTCP(c.host, c.dataPort, terminal.ControlPort(), false, "admin", "secret"), c.result);
    }
}

TEST_F(TCPChannel, ARefusedDataPortWithoutLoginFailsAsUnableToConnect)
{
    // An hour outlasts the test, so the port stays refused for its whole duration.
    terminal.RefuseDataPortUntilLogin(1h);
    EXPECT_EQ(open(false), CTCPTransfer::kConnectRefused);
    EXPECT_EQ(message.GetChannelErrorText(), "Unable to connect to terminal");
    EXPECT_FALSE(channel()->IsConnected());
}

TEST_F(TCPChannel, TheLoginAnswersTheChallengeWithItsDigestAndCloseSwitchesBack)
{
    // The digest covers the challenge directly followed by the password; an empty
    // password gives the digest of the challenge alone.
    const struct {
        // The first challenge holds a zero, a line feed, a colon and the letters of a frame
        // prefix. It comes through whole only if the binary frame is read by its length.
        std::string challenge;
        std::string password;
    } cases[] = {
        {std::string("\x00\x0A:RDATA\xFF", 9) + "nonce", "secret"},
        {"c", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        // Hides the fixture's terminal so that the login frames and connection counts start at
        // zero in each round, while the message is the fixture's and is used again.
        TerminalSimulator terminal;
        SimulatorLine(terminal).UseAsCom1();
        terminal.SetChallenge(c.challenge);
        terminal.SetLogin("operator", c.password);
        ASSERT_EQ(message.OpenTCP("127.0.0.1", terminal.DataPort(), terminal.ControlPort(), true, "operator",
                                  c.password),
                  0);
        EXPECT_EQ(message.status, TransferStatus::LoggingIn);
        const auto login = terminal.LoginFrames();
        // The user name goes out before the challenge is answered. The answer takes two frames,
        // the RESPONSE command and then the digest as binary data.
        ASSERT_EQ(login.size(), 4u);
        EXPECT_EQ(login[0].kind + ":" + login[0].payload, "CMD:SWITCH_TO_TR");
        EXPECT_EQ(login[1].kind + ":" + login[1].payload, "ADATA:operator");
        EXPECT_EQ(login[2].kind + ":" + login[2].payload, "CMD:RESPONSE");
        EXPECT_EQ(login[3].kind, "RDATA");
        EXPECT_EQ(login[3].payload, TerminalSimulator::Md5(c.challenge + c.password));
        EXPECT_EQ(terminal.AcceptedCommands(), std::vector<std::string> {"SWITCH_TO_TR"});

        ASSERT_TRUE(sendBlock("over TCP"));
        EXPECT_EQ(terminal.Frames().back().data, "over TCP\n-7\n");

        // Must come before the serial channel is opened: with a serial channel attached
        // CloseTCPSession does nothing, and the terminal would not be switched back to run mode.
        // The switch uses a control connection of its own, hence the count of 2.
        EXPECT_TRUE(message.CloseTCPSession());
        EXPECT_EQ(terminal.AcceptedCommands(), (std::vector<std::string> {"SWITCH_TO_TR", "SWITCH_TO_RUN"}));
        EXPECT_EQ(terminal.ControlConnections(), 2);
        EXPECT_FALSE(channel()->IsConnected());

        // After the session the serial channel takes over again.
        ASSERT_TRUE(message.OpenSerial(0, 57600, 'N', 8, 1));
        ASSERT_TRUE(sendBlock("serial"));
        EXPECT_EQ(terminal.Frames().back().data, "serial\n-7\n");
    }
}

TEST_F(TCPChannel, EachRejectionGivesItsError)
{
    // The first four rejections differ in the reason that follows CMD:REJECT, and the reason is
    // recognised by its beginning: "PASSWORD" with 1016 dots behind it still means a wrong
    // password. That text is 8 + 1016 = 1024 bytes, just within the limit; one more dot makes it a
    // protocol error. A connection that ends before the reason arrives counts as lost instead.
    const struct {
        const char* what;
        std::string user;
        std::string password;
        bool refuseRunMode;
        std::string verdict;  // scripted instead of the terminal's own, when not empty
        int32_t error;
        const char* text;
    } cases[] = {
        {"unknown user", "guest", "secret", false, "", 2,
         "The userid is either wrong or the user does not have the right to use this service"},
        {"wrong password", "admin", "Secret", false, "", 3, "Wrong password"},
        {"run mode kept", "admin", "secret", true, "", 4, "Terminal can not switch from run-mode"},
        {"unknown reason", "admin", "secret", false, "CMD:REJECT\nADATA:BUSY\n", 6, "Protocol error!"},
        // A reject followed by anything but its reason used to leave no error code, so the
        // open reported success.
        {"reject without a reason", "admin", "secret", false, "CMD:REJECT\nCMD:ACCEPT\n", 6, "Protocol error!"},
        {"neither accept nor reject", "admin", "secret", false, "CMD:CHALLENGE\n", 6, "Protocol error!"},
        {"reject and close", "admin", "secret", false, "CMD:REJECT\n", 1, "Connection lost"},
        // A text of up to 1024 bytes is taken, a longer one is not.
        {"longest reason", "admin", "secret", false, "CMD:REJECT\nADATA:PASSWORD" + std::string(1016, '.') + "\n", 3,
         "Wrong password"},
        {"reason over the limit", "admin", "secret", false,
         "CMD:REJECT\nADATA:PASSWORD" + std::string(1017, '.') + "\n", 6, "Protocol error!"},
        {"accept by its prefix", "admin", "secret", false, "CMD:ACC\n", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TerminalSimulator terminal;
        terminal.SetRefuseRunMode(c.refuseRunMode);
        // Without a script the simulator judges the user, password and run mode itself. A scripted
        // verdict closes the connection afterwards, so a client still waiting for more sees the
        // end of the line at once.
        if (!c.verdict.empty())
            terminal.ScriptControlAnswer(Stage::Verdict, c.verdict, true);
        EXPECT_EQ(message.OpenTCP("127.0.0.1", terminal.DataPort(), terminal.ControlPort(), true, c.user,
                                  c.password),
                  c.error);
        EXPECT_EQ(message.GetChannelErrorText(), c.text);
        EXPECT_EQ(channel()->IsConnected(), c.error == 0);
        if (c.error != 0) {
            // The data port may be tried only after an accepted login.
            EXPECT_EQ(terminal.DataConnections(), 0);
        }
    }
}

TEST_F(TCPChannel, AUserNameThatCannotBeFramedIsNotSent)
{
    // The line feed would end the name's frame early and let the rest pass as a command of its
    // own. Building the frame fails, so the login stops before the name goes out.
    EXPECT_EQ(open(true, "admin\nCMD:ACCEPT"), CTCPTransfer::kUserRejected);
    // The simulator reads in its own time, so the first frame has to be awaited before the frames
    // are counted.
    ASSERT_TRUE(terminal.WaitForLoginFrames(1, kEventually));
    const auto login = terminal.LoginFrames();
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].payload, "SWITCH_TO_TR");
}

TEST_F(TCPChannel, ControlPortGarbageGivesAClearError)
{
    // Two outcomes are told apart: bytes that break the frame format give 6, while a connection
    // that ends in the middle of a frame, or before one, gives 1. Where close is false the
    // connection stays open, so the reader has to give up by its own limits.
    const struct {
        const char* what;
        std::string answer;
        bool close;
        int32_t error;
    } cases[] = {
        {"unknown prefix", "HELLO:there\n", false, 6},
        // The reader used to collect bytes without end while no colon or line feed came.
        {"overlong prefix", std::string(4096, 'A'), false, 6},
        {"overlong text", "ADATA:" + std::string(4096, 'a'), false, 6},
        {"overlong command name", "CMD:" + std::string(1025, 'C') + "\n", false, 6},
        {"unknown command", "CMD:HELLO\n", false, 6},
        {"text instead of the challenge", "CMD:CHALLENGE\nADATA:nonce\n", false, 6},
        {"empty binary frame", "CMD:CHALLENGE\nRDATA:" + std::string("\x00\x00", 2), false, 6},
        {"short binary frame", "CMD:CHALLENGE\nRDATA:" + std::string("\x00\x10xyz", 5), true, 1},
        {"short prefix", "RDA", true, 1},
        {"nothing at all", "", true, 1},
        {"binary zero bytes", std::string(64, '\0'), false, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TerminalSimulator terminal;
        terminal.ScriptControlAnswer(Stage::Challenge, c.answer, c.close);
        const auto start = Clock::now();
        EXPECT_EQ(message.OpenTCP("127.0.0.1", terminal.DataPort(), terminal.ControlPort(), true, "admin", "secret"),
                  c.error);
        // A reader that kept waiting for a missing colon or line feed would end only with the
        // reply time-out, which this bound excludes.
        EXPECT_LT(msSince(start), kWellBeforeMs);
        EXPECT_EQ(message.GetChannelErrorText(), CTCPTransfer::GetErrorText(c.error));
        EXPECT_EQ(terminal.DataConnections(), 0);
    }
}

TEST_F(TCPChannel, ARefusedDataPortIsRetriedUntilTheTerminalAcceptsIt)
{
    // The login itself succeeds here; only the data port is refused for a while afterwards, so the
    // open has to keep trying.
    terminal.RefuseDataPortUntilLogin(1200ms);
    const auto start = Clock::now();
    ASSERT_EQ(open(true), 0);
    // The clock starts before the login, so the whole time of refusal lies within the measured
    // span.
    EXPECT_GE(msSince(start), 1200);
    EXPECT_TRUE(sendBlock("after restart"));
    // Refused attempts do not count as connections; only the one that got through does.
    EXPECT_EQ(terminal.DataConnections(), 1);
}

TEST_F(TCPChannel, TheDataPortRetriesEndAfterTheirWaitAsUnableToConnect)
{
    terminal.RefuseDataPortUntilLogin(1h);
    const auto start = Clock::now();
    // 700 ms replaces the channel's own limit for the retries, and the port stays refused far
    // longer, so only that limit can end the open.
    EXPECT_FALSE(openWithDataPortWait(700));
    EXPECT_GE(msSince(start), 700);
    EXPECT_LT(msSince(start), kWellBeforeMs);
    EXPECT_EQ(tcp->GetError(), CTCPTransfer::kConnectRefused);
    // The login had been accepted by then. Giving up on the data port sends no switch back to run
    // mode.
    EXPECT_EQ(terminal.AcceptedCommands(), std::vector<std::string> {"SWITCH_TO_TR"});
}

TEST_F(TCPChannel, AConnectWithoutAnswerEndsAfterTheReplyTimeOutAsUnableToConnect)
{
    // Unlike a refusal, a stalled port gives no answer at all, so the connect has to end by the
    // reply time-out. The caller gets the same error code for both.
    terminal.StallDataPort();
    message.SetReplyTimeout(300);
    const auto start = Clock::now();
    EXPECT_EQ(open(false), CTCPTransfer::kConnectRefused);
    EXPECT_GE(msSince(start), 300);
    EXPECT_LT(msSince(start), kWellBeforeMs);
}

TEST_F(TCPChannel, StopEndsEveryWait)
{
    enum class Wait { Pause, Connect, ControlReply, DataPortRetry };
    // Each press has to fall into the wait it is meant for: 100 ms is still within the pause
    // before connecting, while the later ones leave time for that pause, and for the login where
    // there is one, to pass first. Changing the length of the pause means checking these times
    // again.
    const struct {
        const char* what;
        Wait wait;
        std::chrono::milliseconds pressAfter;
    } cases[] = {
        {"the pause before connecting", Wait::Pause, 100ms},
        {"a connect without answer", Wait::Connect, 800ms},
        {"a silent control port", Wait::ControlReply, 800ms},
        {"a data port that stays refused", Wait::DataPortRetry, 1200ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TerminalSimulator terminal;
        ZEV90_TransferMessage message;
        // With so long a reply time-out only the stop can end the wait before the upper bound
        // below.
        message.SetReplyTimeout(kNotWaitedOutMs);
        if (c.wait == Wait::Connect)
            terminal.StallDataPort();
        if (c.wait == Wait::ControlReply)
            terminal.ScriptControlAnswer(Stage::Challenge, "", false);
        if (c.wait == Wait::DataPortRetry)
            terminal.RefuseDataPortUntilLogin(1h);
        // The start is taken before the button's clock, so the button cannot press early.
        const auto start = Clock::now();
        StopButton stop(message, c.pressAfter);
        // Only the Connect case goes without login. With a login the control port would be
        // connected first and the stalled data port reached later.
        EXPECT_EQ(message.OpenTCP("127.0.0.1", terminal.DataPort(), terminal.ControlPort(), c.wait != Wait::Connect,
                                  "admin", "secret"),
                  CTCPTransfer::kCancelled);
        EXPECT_GE(msSince(start), c.pressAfter.count());
        EXPECT_LT(msSince(start), kWellBeforeMs);
        EXPECT_EQ(message.GetChannelErrorText(), "Cancelled by user");
        EXPECT_GT(stop.calls, 0);
    }
}

TEST_F(TCPChannel, FramesOverTCPEqualThoseOverTheSerialLine)
{
    // Sends four messages but gives five frames, because the last one is refused once and
    // repeated. The replies are scripted just before that block so that the earlier sends do not
    // use them up.
    auto sendSome = [&] {
        EXPECT_TRUE(sendBlock(std::string("bytes \x01\x80 escaped", 17)));
        message.Reset(MessageType::Alarm);
        message.AddUnsigned(4000000000u);
        message.AddReal(-1.5);
        EXPECT_TRUE(message.Send(0, true));
        EXPECT_TRUE(message.Send(0, false));
        terminal.ScriptReplies({TerminalSimulator::Reply::Refuse, TerminalSimulator::Reply::Acknowledge});
        EXPECT_TRUE(sendBlock("retried"));
    };
    ASSERT_TRUE(message.OpenSerial(0, 57600, 'N', 8, 1));
    sendSome();
    const auto serial = terminal.Frames();
    ASSERT_EQ(open(false), 0);
    sendSome();
    const auto frames = terminal.Frames();
    // The simulator's list goes on over both channels: the serial frames are 0 to 4 and the TCP
    // ones 5 to 9, so frame i is compared with frame 5 + i. Comparing the raw bytes covers the
    // escapes and the checksum as well.
    ASSERT_EQ(frames.size(), 2 * serial.size());
    EXPECT_EQ(serial.size(), 5u);
    for (size_t i = 0; i < serial.size(); ++i) {
        EXPECT_EQ(frames[serial.size() + i].raw, serial[i].raw) << i;
        EXPECT_TRUE(serial[i].checksumOK);
    }
}

TEST_F(TCPChannel, BytesThatArriveTogetherAreReadFrameByFrame)
{
    ASSERT_EQ(open(false), 0);
    // The reference stays valid only as long as the message keeps this channel, so nothing may be
    // opened again below.
    BaseIO& data = *message.GetChannel();
    // The data connection is accepted in the simulator's own time.
    message.Reset(MessageType::Block);
    // Send succeeds only once the terminal has acknowledged, so after it the simulator certainly
    // has a connection for SendRaw to write to.
    ASSERT_TRUE(message.Send(0, false));
    const std::string ack = TerminalSimulator::ControlFrame(TerminalSimulator::kAck);
    const std::string answer = terminal.DataFrame("VS", "first\nsecond\n");
    // One write carries two frames and a rest without an end byte. Whatever the channel takes from
    // the socket beyond the first frame must be kept for the next read.
    terminal.SendRaw(ack + answer + "tail");
    ASSERT_TRUE(data.WaitForInput(kAnswerTimeoutMs));

    uint8_t buffer[256] = {};
    auto readFrame = [&](int32_t limit) {
        const int32_t count = data.ReadUntil(buffer, limit, 0x03, kAnswerTimeoutMs);
        // A failed read returns a negative count, which as a size_t would become a huge length; it
        // is turned into an empty string instead.
        return std::string(reinterpret_cast<char*>(buffer), size_t(std::max(count, 0)));
    };
    EXPECT_EQ(readFrame(sizeof buffer), ack);
    // Over TCP the count only says whether something is waiting: it is 1 although the whole answer
    // and the tail are still unread.
    EXPECT_EQ(data.GetInQueueCount(), 1);
    EXPECT_EQ(readFrame(sizeof buffer), answer);
    EXPECT_EQ(readFrame(2), "ta");
    // Asks for 8 bytes and gets the 2 that are left once the time-out has passed. Such a short
    // read is no failure, so the channel's error stays kNoError below.
    EXPECT_EQ(data.Read(buffer, 8, 200), 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 2), "il");
    EXPECT_EQ(data.GetInQueueCount(), 0);
    EXPECT_EQ(channel()->GetError(), CTCPTransfer::kNoError);
}

TEST_F(TCPChannel, ABlockLargerThanTheSocketBufferIsSentWhole)
{
    ASSERT_EQ(open(false), 0);
    // Many times what the socket takes at once: the sending goes on where each partial
    // send stopped.
    std::string block(4 << 20, 'x');
    // The simulator needs the start and end bytes to take the block as one frame, and the x
    // between them cannot end it early. The block is written straight to the channel, past the
    // message's own framing.
    block.front() = 0x02;
    block.back() = 0x03;
    ASSERT_TRUE(message.GetChannel()->Write(reinterpret_cast<const uint8_t*>(block.data()),
                                            static_cast<int32_t>(block.size())));
    ASSERT_TRUE(terminal.WaitForFrames(1, kEventually));
    EXPECT_EQ(terminal.Frames()[0].raw, block);
}

TEST_F(TCPChannel, ThePasswordShowsNowhere)
{
    const std::string password = "pw-4711-never-shown";
    terminal.SetLogin("admin", password);
    auto shows = [&](const std::string& text) { return text.find(password) != std::string::npos; };

    // The wrong password contains the right one, so the search would find either of them in the
    // error text.
    EXPECT_EQ(open(true, "admin", "wrong-" + password), CTCPTransfer::kWrongPassword);
    EXPECT_FALSE(shows(message.GetChannelErrorText()));
    ASSERT_EQ(open(true, "admin", password), 0);
    std::ostringstream dump;
    channel()->Dump(dump);
    // The text is compared as a whole, so any further field added to Dump fails here and has to be
    // considered.
    EXPECT_EQ(dump.str(), "WSAInitialized:1 Connected:1");
    EXPECT_TRUE(message.CloseTCPSession());

    // The range reaches past both ends of the codes 1 to 6 expected above, so the text for an
    // unknown code is checked too.
    for (int32_t error = -1; error <= 8; ++error)
        EXPECT_FALSE(shows(CTCPTransfer::GetErrorText(error)));
    EXPECT_FALSE(shows(TransferStepText(message.status)));
    // Not even the terminal gets it in clear: only the digest travels.
    for (const auto& frame : terminal.LoginFrames())
        EXPECT_FALSE(shows(frame.payload)) << frame.kind;
}

TEST_F(TCPChannel, ClosingASessionOfAnotherChannelDoesNothing)
{
    ASSERT_TRUE(message.OpenSerial(0, 57600, 'N', 8, 1));
    // True means that there was nothing to close, not that a session was ended: the serial channel
    // stays attached and the control port is not contacted.
    EXPECT_TRUE(message.CloseTCPSession());
    EXPECT_NE(message.GetChannel(), nullptr);
    EXPECT_EQ(terminal.ControlConnections(), 0);
}

} // namespace
