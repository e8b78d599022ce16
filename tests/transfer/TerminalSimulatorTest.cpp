// The terminal simulator as a terminal: it keeps the project it is sent and plays it back
// on an upload request, answers the version and driver queries as configured, and shows
// each fault it is told to make the way the program's transfer layer reports it. Over
// the real pseudo-terminal pair and over its loopback TCP data port alike.

#include "platform/SettingsStore.h"
#include "support/TempDir.h"
#include "TerminalSimulator.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

using namespace td;
using test::kAnswerTimeoutMs;
using test::TerminalSimulator;
using Reply = TerminalSimulator::Reply;

namespace {

// The parameter of every test here: the fixture's open() turns it into a serial or a TCP
// connection to the same kind of simulator, so one set of expectations holds for both links.
enum class Link { Serial, TCP };

// GoogleTest appends this text to the test name and takes only letters, digits and underscores
// there, so a new link needs a name without spaces or hyphens.
std::string linkName(const ::testing::TestParamInfo<Link>& info)
{
    return info.param == Link::Serial ? "PseudoTerminal" : "LoopbackTCP";
}

// What the program received after an upload request, frame by frame.
struct Received {
    int32_t type;
    // The field data as it came, with its line ends: a string sent as "setup" is compared as
    // "setup\n".
    std::string data;
};

// GoogleTest builds a new fixture for each test, so each starts with an empty kept project and
// with frame index 0. The message is a local of the test body and so is destroyed before the
// terminal it talks to.
class SimulatedTerminal : public ::testing::TestWithParam<Link> {
protected:
    // Points the COM1 entry at the simulator's pseudo-terminal in a settings file inside the
    // temporary directory. UseFile comes first so that the entry lands in that file. A serial open
    // relies on it; a TCP open takes its ports from the simulator instead.
    void SetUp() override
    {
        SettingsStore::UseFile(m_dir / "settings.ini");
        SettingsStore::Instance().WriteProfileString("Serial devices", "COM1", terminal.DevicePath());
    }

    bool open(TransferMessage& message, uint32_t replyTimeoutMs = kAnswerTimeoutMs)
    {
        // With three retries a frame goes out at most four times, which is where the counts of 4
        // in the fault table come from.
        message.SetReplyTimeout(replyTimeoutMs);
        message.SetMaxRetries(3);
        if (GetParam() == Link::Serial)
            return message.OpenSerial(0, 57600, 'N', 8, 1);
        // OpenTCP reports success as 0 while OpenSerial gives a true value; the comparison brings
        // both to one meaning.
        return message.OpenTCP("127.0.0.1", terminal.DataPort(), terminal.ControlPort(), false, {}, {}) == 0;
    }

    // Sends one string as a frame of the given type. The message is reset only if it holds no data
    // or is of another type; otherwise the string is added to the message as it stands. Passing
    // `reopen` on to Send lets the next call of the same type carry on with a frame of its own, as
    // "block 1" and "block 2" do.
    static bool send(TransferMessage& message, int32_t type, const std::string& data, bool reopen = false)
    {
        if (message.GetDataLength() == 0 || message.GetTransmitFrame().GetType() != type)
            message.Reset(type);
        message.AddString(data);
        return message.Send(0, reopen);
    }

    // Sends a frame without fields and returns the result code. kAcknowledged also comes back when
    // the terminal answers with a data frame, so a caller that cares must look at the type of the
    // receive frame too.
    static int32_t request(TransferMessage& message, int32_t type)
    {
        message.Reset(type);
        return message.SendAndWait();
    }

    // Requests the upload and takes every frame up to the terminal's EOT, acknowledging each.
    static std::vector<Received> upload(TransferMessage& message, int32_t requestType)
    {
        std::vector<Received> received;
        // Both checks are needed: a data frame as the answer gives kAcknowledged as well, and only
        // the type tells it from a plain acknowledgement.
        if (request(message, requestType) != TransferMessage::kAcknowledged ||
            message.GetReceiveFrame().GetType() != MessageType::Ack) {
            // The ASSERT macros need a function returning void, so the failure is recorded here
            // and the short list returned makes the caller's size check end the test.
            ADD_FAILURE() << "the upload request was not acknowledged";
            return received;
        }
        // Ends at the first receive that fails, such as a time-out; the limit of 100 stops a
        // play-back that never reaches its EOT.
        while (received.size() < 100 && message.ReceiveAndAcknowledge() == TransferMessage::kAcknowledged) {
            const TransferFrame& frame = message.GetReceiveFrame();
            // Copied with its length, so the entry outlives the next receive and zero bytes would
            // not cut it short.
            received.push_back({frame.type, std::string(reinterpret_cast<const char*>(frame.data),
                                                        static_cast<size_t>(frame.dataLength))});
            // Checked after the push, so the EOT itself is the last entry of the list.
            if (frame.type == MessageType::Eot)
                break;
        }
        return received;
    }

    test::TempDir m_dir;
    TerminalSimulator terminal;
};

// Eight frames go down after the version query, but six are kept: the designer information comes
// before the Empty frame, which starts the project over, and neither of the two is played back.
TEST_P(SimulatedTerminal, ADownloadIsKeptAndPlayedBackInOrderInformationFirstAndEotLast)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    terminal.AnswerVersionQuery("TAVIRO30", "420");
    ASSERT_EQ(request(message, MessageType::VersionQuery), TransferMessage::kAcknowledged);
    ASSERT_TRUE(send(message, MessageType::DesignerInfo, "1.0"));
    ASSERT_TRUE(send(message, MessageType::Empty, {}));
    ASSERT_TRUE(send(message, MessageType::Setup, "setup"));
    ASSERT_TRUE(send(message, MessageType::Block, "block 1", true));
    ASSERT_TRUE(send(message, MessageType::Block, "block 2"));
    ASSERT_TRUE(send(message, MessageType::Alarm, "alarm"));
    ASSERT_TRUE(send(message, MessageType::TextLibrary, "library"));
    ASSERT_TRUE(send(message, MessageType::Symbol, "symbol"));

    const std::vector<std::pair<std::string, std::string>> project {
        {"SU", "setup\n"}, {"TX", "block 1\n"}, {"TX", "block 2\n"},
        {"AO", "alarm\n"}, {"TL", "library\n"}, {"SY", "symbol\n"}};
    const auto kept = terminal.ProjectFrames();
    ASSERT_EQ(kept.size(), project.size());
    size_t bytes = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].type, project[i].first) << i;
        EXPECT_EQ(kept[i].data, project[i].second) << i;
        // Counts whole frames as they came, framing included, since that is the total the project
        // information frame reports.
        bytes += kept[i].raw.size();
    }

    const auto received = upload(message, MessageType::StartReceive);
    // Six kept frames, the information frame before them and the EOT after them: eight.
    ASSERT_EQ(received.size(), project.size() + 2);
    EXPECT_EQ(received.front().type, MessageType::ProjectInfo);
    EXPECT_EQ(received.front().data, std::to_string(bytes) + "\n0\n0\n0\n0\n");
    for (size_t i = 0; i < project.size(); ++i) {
        // Shifted by one because entry 0 is the project information frame.
        EXPECT_EQ(received[i + 1].type, TransferMessage::TypeFromName(project[i].first)) << i;
        EXPECT_EQ(received[i + 1].data, project[i].second) << i;
    }
    EXPECT_EQ(received.back().type, MessageType::Eot);
    // The program has sent its last acknowledgement, but the simulator reads it in its own thread,
    // so this must be a wait and not a direct look at the count.
    EXPECT_TRUE(terminal.WaitForUploadDone(test::kEventually));

    // The text libraries alone.
    const auto libraries = upload(message, MessageType::LanguageReceive);
    // Information frame, the one library, EOT. The first play-back did not use up the kept
    // project, so a second request still finds it.
    ASSERT_EQ(libraries.size(), 3u);
    EXPECT_EQ(libraries[0].type, MessageType::ProjectInfo);
    EXPECT_EQ(libraries[1].type, MessageType::TextLibrary);
    EXPECT_EQ(libraries[1].data, "library\n");
    EXPECT_EQ(libraries[2].type, MessageType::Eot);
}

TEST_P(SimulatedTerminal, ACompleteSendStartsOverAndAnEraseRemovesItsPart)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    ASSERT_TRUE(send(message, MessageType::Block, "old block"));
    ASSERT_TRUE(send(message, MessageType::Empty, {}));
    ASSERT_TRUE(send(message, MessageType::Block, "new block"));
    ASSERT_TRUE(send(message, MessageType::AlarmGroup, "group"));
    ASSERT_TRUE(send(message, MessageType::Alarm, "alarm"));
    ASSERT_TRUE(send(message, MessageType::Symbol, "symbol"));
    ASSERT_TRUE(send(message, MessageType::FunctionKeys, "keys"));
    // A partial send erases the terminal's alarms and symbols before it sends them anew.
    message.Reset(30);  // "AD"
    ASSERT_EQ(message.SendAndWait(), TransferMessage::kAcknowledged);
    message.Reset(31);  // "SD"
    ASSERT_EQ(message.SendAndWait(), TransferMessage::kAcknowledged);
    ASSERT_TRUE(send(message, MessageType::Symbol, "new symbol"));

    std::vector<std::string> kept;
    for (const auto& frame : terminal.ProjectFrames())
        kept.push_back(frame.type + " " + frame.data);
    // "old block" went with the Empty frame, group and alarm with "AD", the first symbol with
    // "SD". The keys belong to neither erase and stay, and the new symbol is appended behind them.
    EXPECT_EQ(kept, (std::vector<std::string> {"TX new block\n", "FK keys\n", "SY new symbol\n"}));
}

TEST_P(SimulatedTerminal, AFrameSentAgainAfterALostAcknowledgementIsKeptOnce)
{
    ZEV90_TransferMessage message;
    // The short time-out is really waited out once here, for the silent reply.
    ASSERT_TRUE(open(message, 300));
    // The terminal took the first try of the second frame, but its acknowledgement was
    // lost: without the check the repeat would be played back as a second block.
    terminal.SetReplyAt(1, Reply::Silent);
    // This is frame index 0. "two" is index 1 and gets no answer; its repeat is index 2, which the
    // scripted silence no longer covers, so it is acknowledged.
    ASSERT_TRUE(send(message, MessageType::Block, "one", true));
    ASSERT_TRUE(send(message, MessageType::Block, "two"));
    EXPECT_EQ(message.GetRetryCount(), 1);
    const auto kept = terminal.ProjectFrames();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].data, "two\n");
}

TEST_P(SimulatedTerminal, EachFaultShowsAsTheTransferLayerReportsIt)
{
    struct Case {
        const char* name;
        Reply fault;
        int32_t result;  // over the pseudo-terminal
        int32_t tcpResult;
        // One count per try: a refused block is sent once and repeated three times, giving 4.
        int32_t naks;
        int32_t badFrames;
    };
    const Case cases[] = {
        {"refuse", Reply::Refuse, TransferMessage::kNakReceived, TransferMessage::kNakReceived, 4, 0},
        {"silent", Reply::Silent, TransferMessage::kNoReply, TransferMessage::kNoReply, 0, 0},
        {"garble", Reply::Garble, TransferMessage::kBadFrame, TransferMessage::kBadFrame, 0, 4},
        {"unknown type", Reply::UnknownType, TransferMessage::kCancelled, TransferMessage::kCancelled, 0, 0},
        // A dead serial line stays silent; a closed connection ends the exchange at the
        // first try it left unanswered, with no further try.
        {"drop", Reply::Drop, TransferMessage::kNoReply, TransferMessage::kNoReply, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh simulator for each case, because a dropped link stays down for good. The
        // fixture's own terminal takes no part in this test.
        TerminalSimulator faulty;
        // Must come before OpenSerial, or the program would open the fixture's terminal.
        SettingsStore::Instance().WriteProfileString("Serial devices", "COM1", faulty.DevicePath());
        ZEV90_TransferMessage message;
        // A silent terminal costs four full time-outs, about 1.2 s at this setting.
        message.SetReplyTimeout(300);
        message.SetMaxRetries(3);
        ASSERT_TRUE(GetParam() == Link::Serial
                        ? message.OpenSerial(0, 57600, 'N', 8, 1)
                        : message.OpenTCP("127.0.0.1", faulty.DataPort(), faulty.ControlPort(), false, {}, {}) == 0);
        // Only the blocks are spoiled: the alarm before them goes through.
        faulty.SetReplyForType("TX", c.fault);
        ASSERT_TRUE(send(message, MessageType::Alarm, "alarm"));
        EXPECT_FALSE(send(message, MessageType::Block, "block"));
        EXPECT_EQ(message.GetLastResult(), GetParam() == Link::Serial ? c.result : c.tcpResult);
        EXPECT_EQ(message.status, TransferStatus::Error);
        EXPECT_EQ(message.GetNakCount(), c.naks);
        EXPECT_EQ(message.GetBadFrameCount(), c.badFrames);
        const bool lost = c.fault == Reply::Drop && GetParam() != Link::Serial;
        // Over the serial line a drop looks like plain silence, so the channel has no error to
        // report; only the closed TCP connection leaves a text.
        EXPECT_EQ(message.GetChannelErrorText(), lost ? "Connection lost" : "");
        if (lost) {
            EXPECT_EQ(message.GetRetryCount(), 0);
        }
        // A refused or dropped frame is not taken; the others were.
        const auto kept = faulty.ProjectFrames();
        const bool taken = c.fault != Reply::Refuse && c.fault != Reply::Drop;
        // After a silent, garbled or unknown reply the program repeats a block the terminal
        // already took, yet it is kept once: alarm and block make two.
        ASSERT_EQ(kept.size(), taken ? 2u : 1u);
        EXPECT_EQ(kept[0].type, "AO");
    }
}

// NAKs add up over the sends. "a" is index 0 and passes; "b" is index 1, refused once and taken as
// index 2, total 1. "c" is refused twice and taken at the third try, total 3. For "d" the count of
// two is used up, so the total stays 3.
TEST_P(SimulatedTerminal, AFaultSetForAFrameIndexOrATimesCountHitsOnlyThose)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    terminal.SetReplyAt(1, Reply::Refuse);
    terminal.SetReplyForType("AO", Reply::Refuse, 2);
    ASSERT_TRUE(send(message, MessageType::Block, "a"));
    EXPECT_EQ(message.GetNakCount(), 0);
    ASSERT_TRUE(send(message, MessageType::Block, "b"));
    EXPECT_EQ(message.GetNakCount(), 1);
    ASSERT_TRUE(send(message, MessageType::Alarm, "c"));
    EXPECT_EQ(message.GetNakCount(), 3);
    ASSERT_TRUE(send(message, MessageType::Alarm, "d"));
    EXPECT_EQ(message.GetNakCount(), 3);
}

TEST_P(SimulatedTerminal, VersionAndDriverQueriesAreAnsweredAsConfigured)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    terminal.AnswerVersionQuery("TAVIRO70", "420");
    terminal.AnswerDriverQuery({{4711, "DEMO DRIVER", 2, 1, 3}, {12, "SECOND", 1, 0, 9}});

    // The answer is a data frame, not an ACK, and still counts as kAcknowledged; its fields are
    // then read in order from the receive frame.
    ASSERT_EQ(request(message, MessageType::VersionQuery), TransferMessage::kAcknowledged);
    EXPECT_EQ(message.GetReceiveFrame().GetType(), MessageType::VersionQuery);
    std::string text;
    ASSERT_TRUE(message.ReadString(text));
    EXPECT_EQ(text, "TAVIRO70");
    ASSERT_TRUE(message.ReadString(text));
    EXPECT_EQ(text, "420");

    message.Reset(MessageType::DriverData);
    message.AddUnsigned(65535);
    // This query carries a field, so the frame is built after the field is added and before it is
    // sent.
    message.BuildFrame();
    ASSERT_EQ(message.SendAndWait(), TransferMessage::kAcknowledged);
    EXPECT_EQ(message.GetReceiveFrame().GetType(), MessageType::DriverReply);
    uint32_t count = 0;
    ASSERT_TRUE(message.ReadUnsignedLong(count));
    EXPECT_EQ(count, 2u);
    const std::vector<std::vector<std::string>> records {{"4711", "DEMO DRIVER", "2", "1", "3"},
                                                         {"12", "SECOND", "1", "0", "9"}};
    for (const auto& record : records) {
        // Reading moves through the frame, so the order is fixed: the count, then for each driver
        // the group start, five fields and the group end.
        ASSERT_TRUE(message.SkipToGroup());
        for (const std::string& field : record) {
            ASSERT_TRUE(message.ReadString(text));
            EXPECT_EQ(text, field);
        }
        uint8_t groupEnd = 0;
        ASSERT_TRUE(message.ReadRawByte(groupEnd));
        // Finding the end mark right after the fifth field shows that the group holds no further
        // one.
        EXPECT_EQ(groupEnd, message.GetGroupEnd());
    }
    // Queries are no project frames.
    EXPECT_TRUE(terminal.ProjectFrames().empty());
}

TEST_P(SimulatedTerminal, ATransferFilesProjectSectionIsPlayedBackLikeADownload)
{
    // Six frames, two of them to be kept: the query is no project frame, "PM" starts over, the
    // garbled "TX" fails its checksum, and the EOT only ends the section. That leaves "TX" and
    // "PW".
    const std::string section = terminal.DataFrame("VQ", {}) + terminal.DataFrame("PM", {}) +
                                terminal.DataFrame("TX", "from file\n", 3) +
                                TerminalSimulator::Garbled(terminal.DataFrame("TX", "spoiled\n")) +
                                terminal.DataFrame("PW", "passwords\n") + TerminalSimulator::ControlFrame(TerminalSimulator::kEot);
    terminal.LoadProjectSection(section);
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    const auto received = upload(message, MessageType::StartReceive);
    // The two kept frames between the information frame and the EOT.
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[1].type, MessageType::Block);
    EXPECT_EQ(received[1].data, "from file\n");
    EXPECT_EQ(received[2].type, MessageType::Passwords);
    EXPECT_EQ(received[3].type, MessageType::Eot);
}

TEST_P(SimulatedTerminal, TheEndOfADownloadIsAnsweredWithTheClosingFrameOnlyWhenAsked)
{
    ZEV90_TransferMessage message;
    ASSERT_TRUE(open(message));
    auto sendEot = [&] {
        message.Reset(MessageType::Eot);
        const std::string_view frame = message.GetTransmitBytes();
        // Written straight to the channel because an EOT is not acknowledged: SendAndWait would
        // wait for a reply. The view points into the message, so it is used before the message
        // changes again.
        message.GetChannel()->Write(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<int32_t>(frame.size()));
    };
    sendEot();
    // Without this wait the count below could be read before the terminal had seen the EOT, and 0
    // would prove nothing.
    ASSERT_TRUE(terminal.WaitForFrames(1, test::kEventually));
    EXPECT_EQ(terminal.PendingUploads(), 0);

    // The answer came only through a pump attached to the message, so a download over the
    // data port without one waited out every try of its last receive.
    terminal.AnswerEndOfDownload(true);
    sendEot();
    ASSERT_EQ(message.ReceiveAndAcknowledge(), TransferMessage::kAcknowledged);
    EXPECT_EQ(message.GetReceiveFrame().GetType(), MessageType::Empty);
    // Waits until the simulator has taken the program's acknowledgement, so that it is among the
    // frames read next.
    EXPECT_TRUE(terminal.WaitForUploadDone(test::kEventually));
    const auto frames = terminal.Frames();
    // The unanswered EOT, the answered EOT and the acknowledgement of the closing frame.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].type, "EOT");
    EXPECT_EQ(frames[2].type, "ACK");
}

// Runs each test once per link; a new Link value must be added here and handled in linkName and
// open().
INSTANTIATE_TEST_SUITE_P(Links, SimulatedTerminal, ::testing::Values(Link::Serial, Link::TCP), linkName);

} // namespace
