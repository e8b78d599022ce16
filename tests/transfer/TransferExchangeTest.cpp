// The exchange with a terminal over a real pseudo-terminal pair: the program opens the
// slave as its serial port, the terminal simulator answers on the master.

#include "platform/SettingsStore.h"
#include "support/GermanLocale.h"
#include "support/SimulatorLine.h"
#include "support/TempDir.h"
#include "TerminalSimulator.h"
#include "TransferWaits.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferPump.h"
#include "transfer/TransferStatus.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace td;
using namespace std::chrono_literals;
using test::SimulatorLine;
using test::TerminalSimulator;
using Reply = TerminalSimulator::Reply;
using test::kAnswerTimeoutMs;
using test::kEventually;
using test::StopButton;
using test::kNotWaitedOutMs;
using test::kWellBeforeMs;
using test::msSince;

namespace {

using Clock = std::chrono::steady_clock;

// Fixture for the exchange tests: each test gets its own settings file, simulator and serial line,
// so no port setting or scripted reply carries over to the next. A test opens its own message on
// the line, scripts what the terminal answers, runs one exchange and then compares the message's
// counters with the frames the terminal recorded. The two ends run independently, so a frame
// written by the program may not be recorded yet when the call returns. A test that got no reply
// must wait for the frames or use framesBeforeMarker.
class SerialExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings go into the temporary directory before the line is set up as COM1, so a
        // test run leaves the user's own settings alone.
        SettingsStore::UseFile(m_dir / "settings.ini");
        line.UseAsCom1();
    }

    // The default reply time-out outlasts any answer; tests that let it pass give a short one.
    static bool open(TransferMessage& message, uint32_t replyTimeoutMs = kAnswerTimeoutMs)
    {
        // The 3 is the number of retries, not of attempts: a message that is never answered goes
        // out 1 + 3 = 4 times. Tests that need another limit call SetMaxRetries after opening.
        return SimulatorLine::OpenOn(message, replyTimeoutMs, 3);
    }

    // A failed read is recorded as a test failure, but the text is returned all the same, so the
    // caller's comparison still runs and shows what was there.
    static std::string readString(TransferMessage& message)
    {
        std::string text;
        EXPECT_TRUE(message.ReadString(text));
        return text;
    }

    // Every frame the terminal got before a marker frame that `message` sends last, once
    // its own checks are done. The line keeps the order, so once the marker is in,
    // nothing sent earlier can still be on its way: "nothing more was sent" needs no
    // guess at how long to wait. The marker is a version query, answered apart from the
    // scripted replies that frames still in transit get; it goes out through the same
    // port, since opening another would discard the bytes in transit.
    std::vector<TerminalSimulator::Frame> framesBeforeMarker(TransferMessage& message)
    {
        // The steps undo what a test may have left behind. A stop button still attached could
        // cancel the marker, file mode would answer the query locally without sending it, and an
        // earlier cancel has to be cleared by ResetCounters. That call keeps the reply time-out,
        // so a short one such as 50 ms is replaced separately.
        terminal.AnswerQuery("VQ", "VS", "marker\n");
        message.SetPump(nullptr);
        message.SetFileMode(false);
        message.ResetCounters();
        message.SetReplyTimeout(kAnswerTimeoutMs);
        message.Reset(MessageType::VersionQuery);
        EXPECT_EQ(message.SendAndWait(), TransferMessage::kAcknowledged);
        auto frames = terminal.Frames();
        // If the marker is missing or not last, the order that the result rests on does not hold.
        // The test is then failed here, and the list is returned unshortened so the caller's own
        // check shows what did arrive.
        if (frames.empty() || frames.back().type != "VQ") {
            ADD_FAILURE() << "the marker frame did not come last";
            return frames;
        }
        // The marker is taken off again, so callers count only their own frames and an empty list
        // means that nothing was sent.
        frames.pop_back();
        return frames;
    }

    // Members are destroyed in reverse order: the line goes first, then the simulator, and the
    // directory with the settings file last. The line is built from the simulator, so it must stay
    // declared after it.
    test::TempDir m_dir;
    TerminalSimulator terminal;
    SimulatorLine line {terminal};
};

TEST_F(SerialExchange, AnAcknowledgedFrameArrivesWholeAndCountsItsProgress)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    message.Reset(MessageType::Block);
    message.AddString("AB");
    message.AddInt(-7);
    // The first argument is the progress this message is worth. It is added only when the send
    // succeeds: 25 here, while the failing Send(10, false) in the silent-terminal test leaves
    // progressBytes at 0.
    EXPECT_TRUE(message.Send(25, false));
    EXPECT_EQ(message.progressBytes, 25u);
    EXPECT_EQ(message.GetReceiveFrame().GetType(), MessageType::Ack);

    const auto frames = terminal.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].type, "TX");
    // Each field ends with a line feed, so "AB" and -7 make the six data bytes "AB", LF, "-7", LF.
    EXPECT_EQ(frames[0].data, "AB\n-7\n");
    EXPECT_TRUE(frames[0].checksumOK);
    EXPECT_EQ(frames[0].address, 1);
}

TEST_F(SerialExchange, ANakThenAnAckSucceedsOnTheSecondAttempt)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    terminal.ScriptReplies({Reply::Refuse, Reply::Acknowledge});
    message.Reset(MessageType::Alarm);
    message.AddString("1");
    EXPECT_TRUE(message.Send(0, false));
    // The retry count leaves out the first attempt: two frames on the line are one retry. The
    // refusal is counted both as a NAK and as an error.
    EXPECT_EQ(message.GetRetryCount(), 1);
    EXPECT_EQ(message.GetNakCount(), 1);
    EXPECT_EQ(message.GetErrorCount(), 1);
    EXPECT_EQ(terminal.Frames().size(), 2u);
}

TEST_F(SerialExchange, ASilentTerminalGetsEveryAttemptAndThenTheFailureStatus)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message, 100));
    terminal.SetDefaultReply(Reply::Silent);
    message.Reset(MessageType::Block);
    // The arguments are the reply time-out in ms, whether break pulses go out first, and how many.
    // With 100 ms for each of the four attempts the call takes roughly 400 ms.
    EXPECT_EQ(message.SendWithRetries(100, false, 1), TransferMessage::kNoReply);
    EXPECT_EQ(message.GetRetryCount(), 3);
    // A time-out without any byte is not classified.
    EXPECT_EQ(message.GetNoReplyCount(), 0);
    // The last attempt may have timed out before the simulator recorded it, so the test waits for
    // the fourth frame instead of reading the list at once.
    EXPECT_TRUE(terminal.WaitForFrames(4, kEventually));

    // Clears the retry count, so that Send starts with its full number of attempts. Unlike
    // SendWithRetries, whose result code is checked above, Send is checked by its bool and the
    // final status it leaves.
    message.ResetCounters();
    EXPECT_FALSE(message.Send(10, false));
    EXPECT_EQ(message.status, TransferStatus::Error);
    EXPECT_EQ(message.progressBytes, 0u);
    // Four attempts from SendWithRetries and four from Send make 8. The marker shows that no ninth
    // frame followed.
    EXPECT_EQ(framesBeforeMarker(message).size(), 8u);
}

TEST_F(SerialExchange, AGarbledReplyIsPurgedAndRetried)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    // The garbled reply is followed by line noise: without the purge the noise would spoil
    // the next reply as well.
    terminal.ScriptReplies({Reply::Garble, Reply::Acknowledge});
    message.Reset(MessageType::Block);
    EXPECT_TRUE(message.Send(0, false));
    EXPECT_EQ(message.GetBadFrameCount(), 1);
    EXPECT_EQ(message.GetRetryCount(), 1);
    EXPECT_EQ(terminal.Frames().size(), 2u);
}

TEST_F(SerialExchange, StopDuringAReplyWaitEndsCancelledAtOnce)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message, kNotWaitedOutMs));
    terminal.SetDefaultReply(Reply::Silent);
    // The stop comes 100 ms into the wait. The terminal stays silent and the time-out is far
    // longer, so a return before kWellBeforeMs can only come from the stop.
    StopButton stop(message, 100ms);
    message.Reset(MessageType::Block);
    const auto start = Clock::now();
    EXPECT_FALSE(message.Send(0, false));
    EXPECT_LT(msSince(start), kWellBeforeMs);
    // A Stop used to end as "Transmission error", as if the terminal had failed.
    EXPECT_EQ(message.status, TransferStatus::Aborted);
    EXPECT_EQ(message.GetLastResult(), TransferMessage::kCancelled);
    // Shows that the wait really called into the button, so the exchange was not ended by
    // something else.
    EXPECT_GT(stop.calls, 0);
    // The cancelled exchange sends nothing more.
    EXPECT_EQ(framesBeforeMarker(message).size(), 1u);
}

TEST_F(SerialExchange, StopDuringTheBreakPauseEndsCancelledBeforeSending)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    StopButton stop(message, 100ms);
    message.Reset(MessageType::ToTransfer);
    // Twenty pulses pause 11 s in all (50 ms break and 500 ms pause each).
    const auto start = Clock::now();
    EXPECT_EQ(message.SendWithRetries(kAnswerTimeoutMs, true, 20), TransferMessage::kCancelled);
    EXPECT_LT(msSince(start), kWellBeforeMs);
    EXPECT_EQ(message.status, TransferStatus::Aborted);
    // The stop falls into the pauses before the first attempt, so the frame itself must never have
    // gone out and only the marker is found.
    EXPECT_TRUE(framesBeforeMarker(message).empty());
}

TEST_F(SerialExchange, BreakPulsesPauseAndThenPurgeStaleInput)
{
    struct Case {
        int32_t pulses;
        int64_t minimumMs;  // each pulse: 50 ms break, then 1000 ms (one pulse) or 500 ms
    };
    // One pulse takes 50 + 1000 = 1050 ms, two take 2 * (50 + 500) = 1100 ms. Each case opens a
    // new message, so its counters start at zero.
    for (const Case c : {Case {1, 1050}, Case {2, 1100}}) {
        ZEV90_TransferMessage message;
        ASSERT_TRUE(open(message));
        // Left on the line before the break: read as a reply it would be a bad frame.
        const std::string stale = TerminalSimulator::Garbled(TerminalSimulator::ControlFrame(TerminalSimulator::kAck));
        terminal.SendRaw(stale);
        // The stale bytes must have reached the port before the break starts. If they came later,
        // the purge would find nothing and the test would prove nothing about it.
        ASSERT_TRUE(terminal.WaitForInputAtPort(stale.size(), kEventually));
        message.Reset(MessageType::ToTransfer);
        const auto start = Clock::now();
        EXPECT_EQ(message.SendWithRetries(kAnswerTimeoutMs, true, c.pulses), TransferMessage::kAcknowledged);
        // Only a lower limit is checked, as a busy machine may stretch the pauses but must not
        // shorten them.
        EXPECT_GE(msSince(start), c.minimumMs);
        // No bad frame and no retry means that the first thing read as a reply was the real
        // acknowledgement, so the stale bytes were dropped after the pause and before the answer
        // was read.
        EXPECT_EQ(message.GetBadFrameCount(), 0);
        EXPECT_EQ(message.GetRetryCount(), 0);
    }
}

TEST_F(SerialExchange, SendWithReopenContinuesInTheNextSequenceNumber)
{
    Q50_TransferMessage message;
    ASSERT_TRUE(open(message));
    message.Reset(MessageType::Alarm);
    message.SetSequenceNo(4);

    // A writer keeps each record in one message: when a field does not fit it cuts the
    // message back to the record start, sends it and writes the record again.
    const std::string field(15, 'r');
    int records = 0;
    while (records < 5) {
        // A Q50 message has 81 writable bytes and a record takes 16 + 16 + 1 = 33. Two records
        // fill 66, and the 15 bytes left do not hold the next field of 16, so every third record
        // starts a new message.
        const int32_t recordStart = message.GetDataLength();
        // The chain stops at the first writer that fails, so no record end follows a missing
        // field. The record is counted only when all three parts are in.
        if (message.AddString(field) && message.AddString(field) && message.EndRecord()) {
            ++records;
            continue;
        }
        // Cutting back removes whatever part of the record was written. With these lengths the
        // first field already fails and nothing is left to remove; with a shorter one the first
        // field would stand in both messages without this step.
        message.TruncateData(recordStart);
        // The second argument reopens the message after the send: same type, no data, next
        // sequence number. The record is then written again from its start, because the counter
        // was not raised.
        ASSERT_TRUE(message.Send(0, true));
        EXPECT_EQ(message.GetDataLength(), 0);
    }
    // Two sends with reopening went from 4 over 5 to 6. The last send does not reopen, and the
    // check stands before it because the fifth record is still waiting in message 6.
    EXPECT_EQ(message.GetSequenceNo(), 6);
    ASSERT_TRUE(message.Send(0, false));

    const std::string record = field + "\n" + field + "\n\x01";
    const auto frames = terminal.Frames();
    ASSERT_EQ(frames.size(), 3u);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].type, "AO");
        EXPECT_EQ(frames[i].sequence, int32_t(4 + i));
        EXPECT_TRUE(frames[i].checksumOK);
    }
    // Five records of which two fit a frame are spread as 2, 2 and 1.
    EXPECT_EQ(frames[0].data, record + record);
    EXPECT_EQ(frames[2].data, record);
}

TEST_F(SerialExchange, AVersionQueryIsAnsweredWithTheTerminalsModel)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    terminal.AnswerQuery("VQ", "VS", "TAVIRO30\n420\n");
    message.Reset(MessageType::VersionQuery);
    EXPECT_EQ(message.SendAndWait(), TransferMessage::kAcknowledged);
    // The reply carries the code "VS" but is reported as VersionQuery, since the lookup of
    // received codes gives the same type for "VQ" and "VS".
    EXPECT_EQ(message.GetReceiveFrame().GetType(), MessageType::VersionQuery);
    EXPECT_EQ(readString(message), "TAVIRO30");
    EXPECT_EQ(readString(message), "420");
    std::string end;
    // Reading past the last field fails instead of giving an empty string, so a caller can tell an
    // end from an empty field.
    EXPECT_FALSE(message.ReadString(end));
}

TEST_F(SerialExchange, InFileModeNothingIsAwaitedAndAVersionQueryIsAnsweredLocally)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message, kNotWaitedOutMs));
    message.SetFileMode(true);
    terminal.SetDefaultReply(Reply::Silent);

    message.Reset(MessageType::VersionQuery);
    const auto start = Clock::now();
    // The local answer looks like a received reply: the result is kAcknowledged and the receive
    // frame has the type of a version query, although nothing went to the terminal.
    EXPECT_EQ(message.SendWithRetries(kNotWaitedOutMs, false, 1), TransferMessage::kAcknowledged);
    EXPECT_EQ(message.GetReceiveFrame().GetType(), MessageType::VersionQuery);
    // Send reports the same query as failed and leaves the status Error, so a version query in
    // file mode has to be judged by the result of SendWithRetries.
    EXPECT_FALSE(message.Send(0, false));
    EXPECT_EQ(message.status, TransferStatus::Error);

    // Clears the Error left by the query, so that the block is judged on its own and not by an
    // earlier final status.
    message.status = 0;
    message.Reset(MessageType::Block);
    message.AddString("x");
    EXPECT_TRUE(message.Send(1, false));
    // One start time covers all three sends. The terminal is silent and the time-out long, so a
    // single wait for a reply would already exceed the limit.
    EXPECT_LT(msSince(start), kWellBeforeMs);
    EXPECT_EQ(message.ReceiveAndAcknowledge(), 0);
    // Only the block went out.
    const auto frames = framesBeforeMarker(message);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].type, "TX");
}

TEST_F(SerialExchange, EveryByteValueRoundTripsThroughTheEscaping)
{
    // The eight bytes up to 0x07, 0x15 and 0x80 each become a pair, so the 256 values take at
    // least 266 bytes. That is more than the 237 a ZEV90 message can write, hence the larger
    // family.
    TransferMessage4k message;
    ASSERT_TRUE(open(message));
    message.Reset(MessageType::Symbol);
    for (int value = 0; value < 256; ++value)
        ASSERT_TRUE(message.AddEscapedByte(static_cast<uint8_t>(value)));
    ASSERT_TRUE(message.Send(0, false));
    // at() throws when no frame arrived, so a lost frame ends the test instead of reading past the
    // list. The frame is copied because Frames() may give a temporary list.
    const auto sent = terminal.Frames().at(0);
    EXPECT_TRUE(sent.checksumOK);
    for (const char c : sent.data) {
        const auto byte = static_cast<uint8_t>(c);
        // No byte up to 0x07, which includes the frame's start 0x02 and end 0x03, and no 0x15 may
        // stand in the data: on the line they would look like control bytes.
        EXPECT_FALSE(byte <= 0x07 || byte == 0x15) << int(byte);
    }

    // The terminal sends the same data back.
    ASSERT_NO_FATAL_FAILURE(line.Receive(message, "SY", sent.data));
    for (int value = 0; value < 256; ++value) {
        uint8_t byte = 0;
        ASSERT_TRUE(message.ReadEscapedByte(byte));
        EXPECT_EQ(byte, value);
    }
    uint8_t byte = 0;
    // After the 256 values nothing may be left over. A pair read as two bytes would shift the
    // values above and leave data here.
    EXPECT_FALSE(message.ReadEscapedByte(byte));
}

TEST_F(SerialExchange, ReadersTakeAReceivedRecordApart)
{
    // Under a German locale the decimal sign is a comma. The 2.5 below must still be read with its
    // point, whatever the process locale is.
    TD_UNDER_GERMAN_LOCALE();
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    // The literal is joined from pieces because a hexadecimal escape takes in all hexadecimal
    // digits that follow: "\x05" written directly before "2.5" would be read as \x052. The record
    // holds "12", an empty field and the end mark 0x01, followed by a group between 0x05 and 0x07.
    ASSERT_NO_FATAL_FAILURE(line.Receive(message, "TX", std::string("12\n\n\x01") + "-34\n\x05" + "2.5\n\x07" + "-9\n"));
    EXPECT_EQ(message.GetReceiveFrame().GetType(), MessageType::Block);

    char field[16];
    EXPECT_TRUE(message.ReadField(field, sizeof field));
    EXPECT_STREQ(field, "12");
    EXPECT_FALSE(message.WasFieldEmpty());
    EXPECT_TRUE(message.ReadField(field, sizeof field));
    EXPECT_STREQ(field, "");
    // Both reads give a length of zero or more and succeed, so WasFieldEmpty is the way to tell an
    // empty field from one with text.
    EXPECT_TRUE(message.WasFieldEmpty());
    // In front of the record end nothing is read, and numbers keep their value.
    EXPECT_FALSE(message.ReadField(field, sizeof field));
    uint32_t unsignedValue = 77;
    EXPECT_FALSE(message.ReadUnsigned(unsignedValue));
    EXPECT_EQ(unsignedValue, 77u);
    // Moves past the record end 0x01 at which the field readers stopped, so that -34 is the next
    // field.
    EXPECT_TRUE(message.SkipRecord());

    int32_t number = 0;
    EXPECT_TRUE(message.ReadInt(number));
    EXPECT_EQ(number, -34);
    // Finds the group start 0x05 and goes past it, since 2.5 can be read directly afterwards.
    EXPECT_TRUE(message.SkipToGroup());
    double real = 0;
    EXPECT_TRUE(message.ReadReal(real));
    EXPECT_EQ(real, 2.5);
    // No second group start follows. The failed search leaves the position where it was, at the
    // group end 0x07, which PeekByte shows without taking it.
    EXPECT_FALSE(message.SkipToGroup());
    EXPECT_EQ(message.PeekByte(), 0x07);
    uint8_t mark = 0;
    EXPECT_TRUE(message.ReadRawByte(mark));
    // The sign is dropped: "-9" gives 9. It only works once the group end has been taken by
    // ReadRawByte.
    EXPECT_TRUE(message.ReadAbsInt(number));
    EXPECT_EQ(number, 9);
    EXPECT_EQ(message.GetUnreadCount(), 0);
    EXPECT_FALSE(message.ReadRawByte(mark));

    ASSERT_TRUE(terminal.WaitForUploadDone(kEventually));
    const auto frames = terminal.Frames();
    ASSERT_EQ(frames.size(), 1u);
    // The only frame the terminal got is the acknowledgement for its upload; taking the record
    // apart sends nothing.
    EXPECT_EQ(frames[0].type, "ACK");
}

// A number the reader cannot give as it was sent (beyond 32 bits, or -2147483648, whose
// digits after the sign the conversion caps) reads as the conversion gives it, and the
// reader says so: 4294967299 must not pass as a cut value (it read as 4294967295, or as a
// set flag). A field after it reads as before.
TEST_F(SerialExchange, NumbersBeyond32BitsAreMarkedAsSuch)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    struct Case {
        const char* field;
        char reader;        // 'u' ReadUnsigned, 'i' ReadInt, 'a' ReadAbsInt
        // 64 bits wide, so that one column holds both the unsigned values up to 4294967295 and the
        // negative ones.
        int64_t value;
        bool beyond;
    };
    // A sign is no overflow for ReadUnsigned: "-5" wraps to 4294967296 - 5 = 4294967291 and is not
    // marked. Values beyond the range stop at the limit of the type instead: 4294967299 gives
    // 4294967295 unsigned and 2147483647 signed, both marked.
    const Case cases[] = {
        {"4294967295", 'u', 4294967295, false}, {"4294967299", 'u', 4294967295, true},
        {"-5", 'u', 4294967291, false},         {"99999999999999999999", 'u', 4294967295, true},
        {"-2147483647", 'i', -2147483647, false}, {"-2147483648", 'i', -2147483647, true},
        {"2147483647", 'i', INT32_MAX, false},  {"4294967299", 'i', INT32_MAX, true},
        {"-4294967299", 'a', INT32_MAX, true},  {"-12", 'a', 12, false},
    };
    std::string data;
    for (const Case& c : cases)
        data += std::string(c.field) + "\n";
    // The numbers share one frame, so a reader that left digits of an oversized number behind
    // would spoil the case after it. "TEXT" does the same check for the last one.
    ASSERT_NO_FATAL_FAILURE(line.Receive(message, "AO", data + "TEXT\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        int64_t value = 0;
        if (c.reader == 'u') {
            uint32_t n = 0;
            ASSERT_TRUE(message.ReadUnsigned(n));
            value = n;
        } else {
            int32_t n = 0;
            ASSERT_TRUE(c.reader == 'i' ? message.ReadInt(n) : message.ReadAbsInt(n));
            value = n;
        }
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(message.WasNumberBeyond(), c.beyond);
    }
    std::string text;
    EXPECT_TRUE(message.ReadString(text));
    EXPECT_EQ(text, "TEXT");
    EXPECT_FALSE(message.WasNumberBeyond());
}

TEST_F(SerialExchange, ReceiveAndAcknowledgeRefusesABadFrameAndTakesItsRepetition)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    // The 1 makes the first sending a bad one. The program refuses it, the terminal repeats the
    // frame in good order, and the NAK followed by the ACK below shows both steps.
    terminal.QueueUpload(terminal.DataFrame("PR", "120000\n1\n2\n3\n4\n"), 1);
    ASSERT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kAcknowledged);
    EXPECT_EQ(message.GetRetryCount(), 1);
    EXPECT_EQ(message.GetBadFrameCount(), 1);
    // The acknowledgement is written last and may still be on its way when the call returns, so
    // the frames are read only after the terminal has finished its upload.
    EXPECT_TRUE(terminal.WaitForUploadDone(kEventually));
    const auto frames = terminal.Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].type, "NAK");
    EXPECT_EQ(frames[1].type, "ACK");
    EXPECT_EQ(readString(message), "120000");
}

TEST_F(SerialExchange, ReceiveAndAcknowledgeGivesUpAfterEveryAttemptWasRefused)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    // 100 bad sendings are far more than the program accepts, so its own limit ends the exchange:
    // one attempt and three retries give four bad frames and four NAKs.
    terminal.QueueUpload(terminal.DataFrame("TX", "1\n"), 100);
    EXPECT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kBadFrame);
    EXPECT_EQ(message.GetRetryCount(), 3);
    EXPECT_EQ(message.GetBadFrameCount(), 4);
    EXPECT_TRUE(terminal.WaitForFrames(4, kEventually));
    for (const auto& frame : terminal.Frames())
        EXPECT_EQ(frame.type, "NAK");
}

TEST_F(SerialExchange, ReceiveAndAcknowledgeWithoutAnyFrameEndsAfterEveryAttempt)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message, 50));
    message.SetMaxRetries(1);
    // Running out of attempts without a frame gives kCancelled as well, the same result as a stop.
    // The retry count of 1 tells them apart here; after a stop it stays 0. Nothing was received,
    // so no NAK goes out either.
    EXPECT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kCancelled);
    EXPECT_EQ(message.GetRetryCount(), 1);
    EXPECT_TRUE(framesBeforeMarker(message).empty());
}

TEST_F(SerialExchange, StopWhileWaitingForAnUploadFrameEndsCancelled)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message, kNotWaitedOutMs));
    StopButton stop(message, 100ms);
    const auto start = Clock::now();
    EXPECT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kCancelled);
    EXPECT_LT(msSince(start), kWellBeforeMs);
    EXPECT_EQ(message.status, TransferStatus::Aborted);
    // The stop ended the first wait. Had the program gone on to another attempt, the count would
    // be above zero.
    EXPECT_EQ(message.GetRetryCount(), 0);
}

// Each case breaks one rule of the frame and keeps the others where it can, so that one particular
// check has to refuse it. A refused frame must leave no type and no readable data behind.
TEST_F(SerialExchange, BadFramesAreRefused)
{
    const std::string ackFrame = TerminalSimulator::ControlFrame(TerminalSimulator::kAck);
    // The checksum is correct for these bytes, so only the first byte, which starts no known
    // frame, can be the reason for the refusal.
    std::string unknownStart = "X01";
    unknownStart += TerminalSimulator::HexByte(TerminalSimulator::Sum(unknownStart)) + "\x03";
    // A correct checksum over a length field that promises more data than came: the
    // readers would run over the checksum and past the received bytes.
    std::string longLength = "\x02" "010000TX050AB";
    longLength += TerminalSimulator::HexByte(TerminalSimulator::Sum(longLength)) + "\x03";
    // The first case is 1 + 255 = 256 bytes, the full frame size of this family without an end.
    // The second has 3 bytes where the shortest frame has 6. The last promises 50 data bytes and
    // brings 2.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no ETX", "\x02" + std::string(255, 'A')},
        {"too short", "\x06" "0\x03"},
        {"bad checksum", TerminalSimulator::Garbled(ackFrame)},
        {"not hexadecimal", ackFrame.substr(0, 3) + "G7\x03"},
        {"unknown first byte", unknownStart},
        {"data length past the frame", longLength},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZEV90_TransferMessage message;
        ASSERT_TRUE(open(message));
        // Without retries the call ends at the one bad frame instead of waiting for a repetition
        // that the simulator does not send.
        message.SetMaxRetries(0);
        // The simulator is shared by the cases and keeps its earlier frames, so the NAK is awaited
        // as one more than before.
        const size_t before = terminal.Frames().size();
        terminal.SendRaw(c.bytes);
        EXPECT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kBadFrame);
        EXPECT_EQ(message.GetBadFrameCount(), 1);
        EXPECT_EQ(message.GetReceiveFrame().GetType(), MessageType::None);
        EXPECT_EQ(message.GetUnreadCount(), 0);
        ASSERT_TRUE(terminal.WaitForFrames(before + 1, kEventually));
        EXPECT_EQ(terminal.Frames().back().type, "NAK");
    }
}

TEST_F(SerialExchange, ChecksumDigitsAreAcceptedInEitherCase)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    std::string frame = "\x02" "010000TX001z";
    // The sum is taken over the finished frame and only its digits are lowered afterwards, so the
    // case of the digits is the only thing that differs from the usual form.
    std::string digits = TerminalSimulator::HexByte(TerminalSimulator::Sum(frame));
    for (char& c : digits)
        c = static_cast<char>(std::tolower(c));
    terminal.SendRaw(frame + digits + "\x03");
    EXPECT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kAcknowledged);
    EXPECT_EQ(readString(message), "z");
}

TEST_F(SerialExchange, AWellFormedFrameOfUnknownTypeIsNeitherAcknowledgedNorRefused)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    message.SetMaxRetries(0);
    terminal.SendRaw(terminal.DataFrame("QQ", ""));
    // The frame is sound, as IsChecksumOK shows, so there is no reason for a NAK; but its type is
    // not known, so it is not taken as data. With no retries left the call ends as if no frame had
    // come.
    EXPECT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kCancelled);
    EXPECT_EQ(message.GetReceiveFrame().GetType(), MessageType::None);
    EXPECT_TRUE(message.IsChecksumOK());
    EXPECT_TRUE(framesBeforeMarker(message).empty());
}

TEST_F(SerialExchange, BinaryBlocksCarryAddressLengthDataAndCrc)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    terminal.SetBlockMode(TerminalSimulator::BlockMode::Binary);
    // The data holds 0x03 and 0x00 on purpose: a binary block is not escaped, so its end is found
    // by the length byte and not by the first 0x03.
    const uint8_t data[] = {0x03, 0x00, 0x80, 0x41};
    EXPECT_EQ(message.SendBinaryBlock(0x012345, 4, data, kAnswerTimeoutMs), TransferMessage::kAcknowledged);

    std::string expected = "\x02\x01\x23\x45\x04";
    expected += std::string(reinterpret_cast<const char*>(data), 4) + "\x03";
    // The CRC covers three address bytes, the length and four data bytes: 8 bytes from index 1,
    // without the start byte and without the 0x03 after the data. It is sent high byte first.
    const uint16_t crc = TerminalSimulator::Crc16(expected.substr(1, 8));
    expected += static_cast<char>(crc >> 8);
    expected += static_cast<char>(crc & 0xFF);
    const auto frames = terminal.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].raw, expected);
    EXPECT_EQ(frames[0].blockAddress, 0x012345u);
    EXPECT_TRUE(frames[0].checksumOK);
}

TEST_F(SerialExchange, ABinaryBlockIsJudgedByItsOwnReplyByte)
{
    const struct {
        const char* name;
        std::vector<Reply> replies;
        int32_t retries;
    } cases[] = {
        {"acknowledged", {Reply::Acknowledge}, 0},
        {"refused", {Reply::Refuse, Reply::Acknowledge}, 1},
        {"another byte", {Reply::Garble, Reply::Acknowledge}, 1},
        {"no byte", {Reply::Silent, Reply::Acknowledge}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZEV90_TransferMessage message;
        ASSERT_TRUE(open(message));
        // The last frame received before the block was a NAK. Judged together with that
        // stale frame, an acknowledging byte used to read as a bad reply.
        terminal.SetBlockMode(TerminalSimulator::BlockMode::Frames);
        // Sets up the stale NAK in frame mode. With no retries allowed the one refusal ends the
        // send, so the NAK stays the last frame received.
        terminal.ScriptReplies({Reply::Refuse});
        message.SetMaxRetries(0);
        message.Reset(MessageType::DriverLoad);
        ASSERT_FALSE(message.Send(0, false));
        ASSERT_EQ(message.GetLastResult(), TransferMessage::kNakReceived);

        message.ResetCounters();
        // ResetCounters keeps the retry limit, so the 0 from the setup has to be replaced or the
        // cases with one retry would fail.
        message.SetMaxRetries(3);
        terminal.SetBlockMode(TerminalSimulator::BlockMode::Binary);
        terminal.ScriptReplies(c.replies);
        const uint8_t data[] = {1, 2, 3};
        // "no byte" waits this time-out out once; the answer to the retry must come within it.
        EXPECT_EQ(message.SendBinaryBlock(0, 3, data, kAnswerTimeoutMs), TransferMessage::kAcknowledged);
        EXPECT_EQ(message.GetRetryCount(), c.retries);
    }
}

TEST_F(SerialExchange, ABinaryBlockLargerThanTheFrameIsNotSent)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    terminal.SetBlockMode(TerminalSimulator::BlockMode::Binary);
    const std::vector<uint8_t> data(249, 0x55);
    // Start byte, three address bytes, length, 0x03 and two CRC bytes take 8 of the 256 frame
    // bytes, so 248 is the largest block. 249 fails before anything is written, and the terminal
    // ends up with one frame.
    EXPECT_EQ(message.SendBinaryBlock(0, 249, data.data(), kAnswerTimeoutMs), TransferMessage::kWriteFailed);
    EXPECT_EQ(message.SendBinaryBlock(0, 248, data.data(), kAnswerTimeoutMs), TransferMessage::kAcknowledged);
    ASSERT_EQ(terminal.Frames().size(), 1u);
    EXPECT_EQ(terminal.Frames()[0].data, std::string(248, 0x55));
}

TEST_F(SerialExchange, RawBlocksCarryDataSumAndEtx)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    // A raw block carries no length, and this one has 0x03 in its data, so the simulator must be
    // told the 4 bytes to find the end.
    terminal.SetBlockMode(TerminalSimulator::BlockMode::Raw, 4);
    terminal.ScriptReplies({Reply::Refuse, Reply::Acknowledge});
    const std::string data("ab\x03\x00", 4);
    // The address 0x999 does not appear in the expected bytes below: a raw block sends only the
    // data with its frame.
    EXPECT_EQ(message.SendRawBlock(0x999, 4, reinterpret_cast<const uint8_t*>(data.data()), kAnswerTimeoutMs),
              TransferMessage::kAcknowledged);
    EXPECT_EQ(message.GetNakCount(), 1);

    const std::string summed = "\x02" + data;
    const auto frames = terminal.Frames();
    ASSERT_EQ(frames.size(), 2u);
    // The second frame is the repetition after the refusal and must be complete again. Its sum
    // covers the start byte and the data, but not the end byte.
    EXPECT_EQ(frames[1].raw, summed + TerminalSimulator::HexByte(TerminalSimulator::Sum(summed)) + "\x03");
    EXPECT_TRUE(frames[1].checksumOK);
}

} // namespace
