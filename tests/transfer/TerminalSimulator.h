#pragma once
// The terminal's side of the transfer protocol, for tests: it sits on the master end of
// a real pseudo-terminal pair and runs in its own thread. The program under test opens
// DevicePath() as its serial port.
//
// What it does with a frame from the program: a data frame with a bad checksum is
// refused (NAK); a frame whose type has a query answer is answered with that frame; any
// other frame gets the next scripted reply (acknowledge, refuse, stay silent, or answer
// with a garbled frame, drop the link, or answer with a frame of an unknown type), and
// the default reply once the script is used up; a reply set for the frame's index or
// type goes before the script. Every frame it receives is recorded. For the upload road
// it sends queued frames one by one, each after the previous one was acknowledged, and
// sends a refused frame again.
//
// Like a terminal it keeps the project it is sent: every project frame it takes (type
// and data, in order; not the exchange's own messages) until a complete send ("PM")
// starts over, or an erase ("AD", "SD") removes that part. After an upload request
// ("KD"; "ML" for the text libraries only) it plays them back: the project information
// frame ("PR") first, then the kept frames in order, then EOT. It runs at full speed:
// nothing waits for the line's baud rate.
//
// It also listens on two loopback TCP ports. Its data port carries the same frames as
// the pseudo-terminal (replies go back to the data connection while one is open). Its
// control port runs the login: it takes a switch command and a user name, sends a
// challenge, checks the response (MD5 of challenge and password, computed here with
// nettle) and accepts, or rejects with the reason as a text frame.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <termios.h>
#include <thread>
#include <utility>
#include <vector>

namespace td::test {

// The limit of a wait for something that does happen: the wait ends as soon as it did,
// so only a slow, loaded machine ever comes near the limit.
inline constexpr std::chrono::milliseconds kEventually {10000};
// The reply time-out of exchanges the terminal answers: long enough for any answer to
// come in time, and never waited out since the answer ends the wait.
inline constexpr uint32_t kAnswerTimeoutMs = 5000;

class TerminalSimulator {
public:
    // Drop: the link goes down for good: the data connection is closed, the serial line
    // goes dead (nothing more is read or answered). Reset: as Drop, the data connection
    // reset instead of closed in order. UnknownType: a data frame of a type no message
    // has ("ZZ") instead of the acknowledgement.
    enum class Reply { Acknowledge, Refuse, Silent, Garble, Drop, Reset, UnknownType };
    // How the next frames from the program are cut from the byte stream: ETX-ended
    // frames, driver binary blocks (length byte and CRC after ETX), or raw blocks of a
    // known data length.
    enum class BlockMode { Frames, Binary, Raw };

    struct Frame {
        std::string type;       // two letters, or "ACK", "NAK", "EOT", "BIN", "RAW", "???"
        int32_t address = 0;
        int32_t sequence = 0;
        std::string data;
        bool checksumOK = false;
        uint32_t blockAddress = 0;
        std::string raw;        // the bytes as they came
    };

    static constexpr char kAck = 0x06;
    static constexpr char kNak = 0x15;
    static constexpr char kEot = 0x04;

    // sequenceDigits: 2 for the oldest family, 4 from ZEV90 on.
    explicit TerminalSimulator(int sequenceDigits = 4);
    ~TerminalSimulator();
    TerminalSimulator(const TerminalSimulator&) = delete;
    TerminalSimulator& operator=(const TerminalSimulator&) = delete;

    // The pseudo-terminal's slave device: the program's serial port.
    const std::string& DevicePath() const { return m_devicePath; }

    // The line settings the program gave its end of the pair.
    termios LineSettings() const;

    // Replies to the next frames, in order; then the default reply.
    void ScriptReplies(std::vector<Reply> replies);
    void SetDefaultReply(Reply reply);
    // A frame of type `type` is answered with a data frame of answerType carrying data.
    void AnswerQuery(const std::string& type, const std::string& answerType, const std::string& data);
    void SetBlockMode(BlockMode mode, int rawDataLength = 0);
    // The reply to every frame of that type (two letters), or only the next `times` ones.
    void SetReplyForType(const std::string& type, Reply reply, int times = -1);
    // The reply to the frame of that index in Frames().
    void SetReplyAt(size_t frameIndex, Reply reply);

    // The version query ("VQ") is answered with "VS" and the two text fields.
    void AnswerVersionQuery(const std::string& first, const std::string& second);
    // One driver the terminal holds, as the driver query ("DD") reports it.
    struct DriverRecord {
        uint32_t id = 0;
        std::string name;
        int major = 0;
        int minor = 0;
        int build = 0;
    };
    // The driver query is answered with "DR": the count and one group per driver.
    void AnswerDriverQuery(const std::vector<DriverRecord>& records);

    // The project frames kept, in order.
    std::vector<Frame> ProjectFrames() const;
    // Faults of the next play-backs: the kept frame of that index goes out a second time,
    // byte for byte, once the first was acknowledged (as after a lost acknowledgement),
    // and the EOT frame at the end is left out.
    void RepeatOnPlayBack(size_t keptIndex);
    void LeaveOutEotOnPlayBack();
    // Keeps the frames of a transfer file's project section as if they had come down
    // the line (bytes that are no sound frame are passed over).
    void LoadProjectSection(const std::string& bytes);
    // As a terminal with modem transfer: every EOT from the program from now on (the end
    // of a download) is answered with the terminal's closing frame ("PM"), which the
    // program acknowledges. Off: an EOT gets no answer.
    void AnswerEndOfDownload(bool on);
    bool AnswersEndOfDownload() const;

    // Upload: a frame the terminal sends; the first `garbledTimes` tries go out with a
    // broken checksum. Queue uploads only after the program has opened its port: opening
    // purges what was waiting.
    void QueueUpload(const std::string& frame, int garbledTimes = 0);
    // Bytes put on the line at once (noise, stale input).
    void SendRaw(const std::string& bytes);
    // Waits until at least count bytes sent by this terminal wait unread at the
    // program's end of the line (true) or the time-out passed. The line hands bytes on
    // in the background: a test whose timed read must find them there waits for this.
    bool WaitForInputAtPort(size_t count, std::chrono::milliseconds timeout) const;

    // Frames as this terminal writes them.
    std::string DataFrame(const std::string& type, const std::string& data, int sequence = 0,
                          int address = 1) const;
    static std::string ControlFrame(char control, int address = 1);
    // The frame with one checksum digit changed.
    static std::string Garbled(std::string frame);
    static std::string HexByte(uint8_t value);
    static uint8_t Sum(const std::string& bytes);
    static uint16_t Crc16(const std::string& bytes);

    // --- loopback TCP/IP ---------------------------------------------------------------
    enum class ControlStage { Challenge, Verdict };
    // A control-port frame as it came from the program: "CMD", "ADATA" or "RDATA" and
    // its payload.
    struct LoginFrame {
        std::string kind;
        std::string payload;
    };

    uint16_t DataPort() const { return m_dataPort; }
    uint16_t ControlPort() const { return m_controlPort; }
    // The user and password the terminal accepts (default "admin" and "secret").
    void SetLogin(std::string user, std::string password);
    void SetChallenge(std::string challenge);
    // The terminal refuses to leave run mode (the switch into transfer mode is rejected).
    void SetRefuseRunMode(bool refuse);
    // The data port refuses connections until `delay` after an accepted switch into
    // transfer mode (for good without one).
    void RefuseDataPortUntilLogin(std::chrono::milliseconds delay);
    // The data port's queue stays full: a connect neither completes nor is refused.
    void StallDataPort();
    // At that stage of the next logins the terminal sends these bytes instead of its own
    // answer, and then closes the connection when `close` is set, else sends nothing more.
    void ScriptControlAnswer(ControlStage stage, std::string bytes, bool close);
    std::vector<LoginFrame> LoginFrames() const;
    bool WaitForLoginFrames(size_t count, std::chrono::milliseconds timeout) const;
    // Logins the terminal accepted, by command name, in order.
    std::vector<std::string> AcceptedCommands() const;
    int ControlConnections() const;
    int DataConnections() const;
    static std::string Md5(const std::string& bytes);

    std::vector<Frame> Frames() const;
    // Waits until at least count frames have come (true) or the time-out passed.
    bool WaitForFrames(size_t count, std::chrono::milliseconds timeout) const;
    // Waits until every queued upload frame was acknowledged.
    bool WaitForUploadDone(std::chrono::milliseconds timeout) const;
    // Upload frames not yet acknowledged.
    int PendingUploads() const;

private:
    struct Upload {
        std::string frame;
        int garbledTimes = 0;
    };

    void run();
    template <typename Condition>
    bool waitUntil(std::chrono::milliseconds timeout, Condition condition) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, condition);
    }
    // Callers hold m_mutex.
    void write(const std::string& bytes);
    void takeFrames();
    Frame decodeFrame(const std::string& raw) const;
    void handleFrame(const std::string& raw);
    void handleBlock(const std::string& raw, bool binary);
    Reply nextReply();
    Reply replyFor(const Frame& frame, size_t index);
    void answer(Reply reply, bool binaryBlock);
    // What taking a frame does to the kept project.
    void takeOver(const Frame& frame);
    void playBack(bool librariesOnly);
    void queueUpload(const std::string& frame, int garbledTimes);
    void sendCurrentUpload();
    void acceptData();
    void readData();
    void acceptControl();
    void readControl();
    void handleLoginFrame(const LoginFrame& frame);
    void sendControl(const std::string& bytes);
    void closeControl();
    void bindDataPort(bool listening, int backlog);

    int m_sequenceDigits;
    int m_master = -1;
    int m_slaveKeeper = -1;
    std::string m_devicePath;
    std::thread m_thread;
    std::atomic<bool> m_stop {false};

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::string m_pending;
    std::vector<Frame> m_frames;
    std::deque<Reply> m_script;
    Reply m_defaultReply = Reply::Acknowledge;
    std::map<std::string, std::pair<std::string, std::string>> m_queries;
    BlockMode m_blockMode = BlockMode::Frames;
    int m_rawDataLength = 0;
    std::deque<Upload> m_uploads;
    bool m_uploadSent = false;
    std::map<std::string, std::pair<Reply, int>> m_typeReplies;
    std::map<size_t, Reply> m_indexReplies;
    std::vector<Frame> m_project;
    size_t m_repeatIndex = SIZE_MAX;
    bool m_playBackEot = true;
    bool m_answerEnd = false;
    bool m_linkDown = false;

    uint16_t m_dataPort = 0;
    uint16_t m_controlPort = 0;
    int m_dataListener = -1;
    bool m_dataListening = false;
    int m_dataFiller = -1;
    int m_dataConnection = -1;
    int m_controlListener = -1;
    int m_controlConnection = -1;
    std::chrono::steady_clock::time_point m_listenAt {};
    bool m_listenPending = false;
    std::chrono::milliseconds m_listenDelay {0};
    std::string m_controlPending;
    std::vector<LoginFrame> m_loginFrames;
    std::vector<std::string> m_accepted;
    std::string m_user = "admin";
    std::string m_password = "secret";
    std::string m_challenge = std::string("\x00\x0A:RDATA\xFF", 9) + "nonce";
    bool m_refuseRunMode = false;
    std::map<ControlStage, std::pair<std::string, bool>> m_controlScript;
    bool m_refuseUntilLogin = false;
    // The login under way: how far it got, its command and user name.
    enum class LoginStep { Command, User, ResponseCommand, Response, Done };
    LoginStep m_loginStep = LoginStep::Command;
    std::string m_loginCommand;
    std::string m_loginUser;
    int m_controlConnections = 0;
    int m_dataConnections = 0;
};

} // namespace td::test
