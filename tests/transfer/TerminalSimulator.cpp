/*
 * Plays the terminal's side of a transfer protocol for tests, reached through a pseudo-terminal or
 * a loopback TCP data port, with a second port for a challenge-response login. One background
 * thread polls these descriptors, gathers bytes in m_pending, cuts them into frames, records each
 * one and answers it from the replies a test has scripted. Kept project frames can be played back
 * through an upload queue that sends one frame at a time and moves on when the program
 * acknowledges it. Test calls and the thread share this state under m_mutex, and the private
 * helpers that touch it expect their caller to hold the lock.
 */
#include "TerminalSimulator.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <nettle/md5.h>
#include <poll.h>
#include <set>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace td::test {

namespace {

constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
// What follows a garbled reply on the line: without a purge it would spoil the next reply.
const std::string kLineNoise = "noise";

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The caller must have checked the character with isHex: anything else falls through to the last
// line and gives a meaningless number.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// Reads at most width digits and stops early at the first non-digit or the end of the text, so
// "012" gives 12, "1x" gives 1 and an empty field gives 0.
int decimal(const std::string& text, size_t at, size_t width)
{
    int value = 0;
    for (size_t i = at; i < at + width && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// Fills from the right and pads with zeros: digits(7, 3) is "007". Higher digits that do not fit
// are lost, so digits(1234, 3) is "234".
std::string digits(int value, int width)
{
    std::string text(static_cast<size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i) {
        text[static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return text;
}

sockaddr_in loopback(uint16_t port)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// A non-blocking socket bound to the loopback port (0: any free one, stored in port),
// listening with the backlog when `listening`.
int loopbackSocket(uint16_t& port, bool listening, int backlog)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = loopback(port);
    // A port just given up stays taken while the simulator's thread still polls the old
    // socket (at most one poll slice).
    int bound = -1;
    // Only a port in use is worth waiting for; any other bind error ends the loop. With 1000 tries
    // a millisecond apart it gives up after about a second, and a failed socket call skips the
    // loop and leaves bound at -1.
    for (int attempt = 0; attempt < 1000 && fd >= 0; ++attempt) {
        bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        if (bound == 0 || errno != EADDRINUSE)
            break;
        ::usleep(1000);
    }
    if (bound != 0 || (listening && ::listen(fd, backlog) != 0))
        throw std::runtime_error("no loopback port available");
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    // Handing the number back lets a later call with the same variable bind the same port again,
    // so the program's configured port stays valid when the socket is replaced.
    port = ntohs(address.sin_port);
    return fd;
}

// Resetting the descriptor to -1 makes a second call harmless and marks the connection as absent
// for the code that tests for fd >= 0.
void closeSocket(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// A new connection on the listener replaces the one before; counted.
bool acceptConnection(int listener, int& connection, int& count)
{
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0)
        return false;
    // The old connection is closed only once a new one has really been accepted, so a failed
    // accept leaves the present connection and its count alone.
    closeSocket(connection);
    connection = fd;
    ++count;
    return true;
}

// The socket is non-blocking, so a full send buffer shows up as EAGAIN and is retried after a
// millisecond. A real error ends the sending silently, and MSG_NOSIGNAL keeps a closed peer from
// raising SIGPIPE in the test process.
void sendAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        else
            ::usleep(1000);
    }
}

} // namespace

TerminalSimulator::TerminalSimulator(int sequenceDigits) : m_sequenceDigits(sequenceDigits)
{
    bindDataPort(true, 8);
    m_controlListener = loopbackSocket(m_controlPort, true, 8);
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
    // process.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        throw std::runtime_error("no pseudo-terminal available");
    m_devicePath = ::ptsname(m_master);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // Holding the slave open keeps the line up between the program's opens (a master
    // whose slave is closed reads as hung up), and a raw slave never echoes what this
    // terminal sends before the program has set the line.
    m_slaveKeeper = ::open(m_devicePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slaveKeeper < 0)
        throw std::runtime_error("cannot open " + m_devicePath);
    termios tio {};
    ::tcgetattr(m_slaveKeeper, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_slaveKeeper, TCSANOW, &tio);
    // The thread starts last because run() uses the descriptors opened above without checking that
    // they are ready.
    m_thread = std::thread([this] { run(); });
}

TerminalSimulator::~TerminalSimulator()
{
    // The thread has to be joined before any descriptor is closed, or it could poll a number that
    // is already closed or reused. Its poll waits at most 5 ms, so an idle thread sees the flag
    // soon.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_slaveKeeper >= 0)
        ::close(m_slaveKeeper);
    if (m_master >= 0)
        ::close(m_master);
    for (int* fd : {&m_dataListener, &m_dataFiller, &m_dataConnection, &m_controlListener, &m_controlConnection})
        closeSocket(*fd);
}

// The old sockets are closed first because the same port number is bound again. m_dataListening
// tells run() whether to poll the listener. Apart from the constructor, which has no thread yet,
// callers hold m_mutex.
void TerminalSimulator::bindDataPort(bool listening, int backlog)
{
    closeSocket(m_dataConnection);
    closeSocket(m_dataListener);
    m_dataListener = loopbackSocket(m_dataPort, listening, backlog);
    m_dataListening = listening;
}

void TerminalSimulator::SetLogin(std::string user, std::string password)
{
    std::lock_guard lock(m_mutex);
    m_user = std::move(user);
    m_password = std::move(password);
}

void TerminalSimulator::SetChallenge(std::string challenge)
{
    std::lock_guard lock(m_mutex);
    m_challenge = std::move(challenge);
}

void TerminalSimulator::SetRefuseRunMode(bool refuse)
{
    std::lock_guard lock(m_mutex);
    m_refuseRunMode = refuse;
}

void TerminalSimulator::RefuseDataPortUntilLogin(std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    // Bound but not listening: the port is kept, and every connect is refused.
    bindDataPort(false, 0);
    // The port opens again from handleLoginFrame, which on an accepted SWITCH_TO_TR sets a time
    // this delay ahead; run() then calls listen once that time has passed.
    m_refuseUntilLogin = true;
    m_listenDelay = delay;
}

void TerminalSimulator::StallDataPort()
{
    std::lock_guard lock(m_mutex);
    // A queue of one, filled by a connection nobody accepts: further connects get no
    // answer at all.
    bindDataPort(true, 0);
    // Although the socket does listen, run() must not poll it: accepting the filler connection
    // would free the queue and let the program's connect succeed.
    m_dataListening = false;
    m_dataFiller = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(m_dataPort);
    if (::connect(m_dataFiller, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot fill the data port's queue");
}

// A second call for the same stage replaces the first. The entry is not used up, so it answers
// again whenever a later login reaches that stage.
void TerminalSimulator::ScriptControlAnswer(ControlStage stage, std::string bytes, bool close)
{
    std::lock_guard lock(m_mutex);
    m_controlScript[stage] = {std::move(bytes), close};
}

std::vector<TerminalSimulator::LoginFrame> TerminalSimulator::LoginFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_loginFrames;
}

bool TerminalSimulator::WaitForLoginFrames(size_t count, std::chrono::milliseconds timeout) const
{
    return waitUntil(timeout, [&] { return m_loginFrames.size() >= count; });
}

std::vector<std::string> TerminalSimulator::AcceptedCommands() const
{
    std::lock_guard lock(m_mutex);
    return m_accepted;
}

int TerminalSimulator::ControlConnections() const
{
    std::lock_guard lock(m_mutex);
    return m_controlConnections;
}

int TerminalSimulator::DataConnections() const
{
    std::lock_guard lock(m_mutex);
    return m_dataConnections;
}

// Returns the 16 raw digest bytes, not hex text, because handleLoginFrame compares them directly
// with the payload of an RDATA frame.
std::string TerminalSimulator::Md5(const std::string& bytes)
{
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&context, MD5_DIGEST_SIZE, digest);
    return {reinterpret_cast<const char*>(digest), MD5_DIGEST_SIZE};
}

// The slave held open here is the same device the program opens, so this reports the speed, parity
// and flags the program has set on its own descriptor.
termios TerminalSimulator::LineSettings() const
{
    termios tio {};
    ::tcgetattr(m_slaveKeeper, &tio);
    return tio;
}

// Replaces whatever is left of an earlier script. The replies are used up one by one in nextReply,
// after which the default reply applies.
void TerminalSimulator::ScriptReplies(std::vector<Reply> replies)
{
    std::lock_guard lock(m_mutex);
    m_script.assign(replies.begin(), replies.end());
}

void TerminalSimulator::SetDefaultReply(Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_defaultReply = reply;
}

// The answer goes out in place of the acknowledgement, but only when replyFor yields Acknowledge;
// a reply scripted by index or type can still suppress it.
void TerminalSimulator::AnswerQuery(const std::string& type, const std::string& answerType, const std::string& data)
{
    std::lock_guard lock(m_mutex);
    m_queries[type] = {answerType, data};
}

// The mode changes only how frames starting with STX are cut out of m_pending; control frames are
// read the same way in each mode. rawDataLength counts only in Raw mode, where blocks carry no
// length of their own.
void TerminalSimulator::SetBlockMode(BlockMode mode, int rawDataLength)
{
    std::lock_guard lock(m_mutex);
    m_blockMode = mode;
    m_rawDataLength = rawDataLength;
}

// With garbledTimes 2 the first two sendings have a wrong checksum and the third is correct,
// provided the program refuses the spoilt ones.
void TerminalSimulator::QueueUpload(const std::string& frame, int garbledTimes)
{
    std::lock_guard lock(m_mutex);
    queueUpload(frame, garbledTimes);
}

void TerminalSimulator::queueUpload(const std::string& frame, int garbledTimes)
{
    m_uploads.push_back({frame, garbledTimes});
    // Sends at once only when nothing is awaiting an answer; otherwise the frame waits until
    // handleFrame sees the acknowledgement for the one before it.
    if (!m_uploadSent)
        sendCurrentUpload();
}

// A positive count is used up by matching frames, after which the type falls back to the ordinary
// rules. A negative count never runs out, and 0 switches the entry off.
void TerminalSimulator::SetReplyForType(const std::string& type, Reply reply, int times)
{
    std::lock_guard lock(m_mutex);
    m_typeReplies[type] = {reply, times};
}

// The index is the frame's position in Frames(), which also counts the program's ACK and NAK
// frames and damaged ones, not just data frames.
void TerminalSimulator::SetReplyAt(size_t frameIndex, Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_indexReplies[frameIndex] = reply;
}

void TerminalSimulator::AnswerVersionQuery(const std::string& first, const std::string& second)
{
    // No lock here, since AnswerQuery takes m_mutex itself.
    AnswerQuery("VQ", "VS", first + "\n" + second + "\n");
}

void TerminalSimulator::AnswerDriverQuery(const std::vector<DriverRecord>& records)
{
    std::string data = std::to_string(records.size()) + "\n";
    for (const DriverRecord& record : records) {
        data += "\x05" + std::to_string(record.id) + "\n" + record.name + "\n" + std::to_string(record.major) +
                "\n" + std::to_string(record.minor) + "\n" + std::to_string(record.build) + "\n\x07";
    }
    AnswerQuery("DD", "DR", data);
}

std::vector<TerminalSimulator::Frame> TerminalSimulator::ProjectFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_project;
}

// The index counts the kept project frames, before playBack filters for libraries, so a frame the
// filter leaves out is not repeated either.
void TerminalSimulator::RepeatOnPlayBack(size_t keptIndex)
{
    std::lock_guard lock(m_mutex);
    m_repeatIndex = keptIndex;
}

void TerminalSimulator::AnswerEndOfDownload(bool on)
{
    std::lock_guard lock(m_mutex);
    m_answerEnd = on;
}

bool TerminalSimulator::AnswersEndOfDownload() const
{
    std::lock_guard lock(m_mutex);
    return m_answerEnd;
}

void TerminalSimulator::LeaveOutEotOnPlayBack()
{
    std::lock_guard lock(m_mutex);
    m_playBackEot = false;
}

// Fills the project as if the program had downloaded these frames, but without recording or
// answering them. Bytes between frames and frames with a wrong checksum are skipped, and an
// unfinished last frame ends the scan.
void TerminalSimulator::LoadProjectSection(const std::string& bytes)
{
    std::lock_guard lock(m_mutex);
    size_t start = bytes.find(kStx);
    while (start != std::string::npos) {
        const size_t end = bytes.find(kEtx, start);
        if (end == std::string::npos)
            return;
        const Frame frame = decodeFrame(bytes.substr(start, end + 1 - start));
        if (frame.checksumOK)
            takeOver(frame);
        start = bytes.find(kStx, end + 1);
    }
}

// The lock keeps these bytes from landing in the middle of a frame the thread is sending.
void TerminalSimulator::SendRaw(const std::string& bytes)
{
    std::lock_guard lock(m_mutex);
    write(bytes);
}

bool TerminalSimulator::WaitForInputAtPort(size_t count, std::chrono::milliseconds timeout) const
{
    // Bytes arriving at the program's side do not signal m_changed, so this has to poll. The test
    // comes before the deadline check, which means a timeout of zero still looks once.
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The slave kept open here shares its input queue with the program's open.
        int waiting = 0;
        if (::ioctl(m_slaveKeeper, FIONREAD, &waiting) == 0 && static_cast<size_t>(waiting) >= count)
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Layout is STX, two address digits, the sequence, two type characters, three length digits, data,
// two checksum digits and ETX. With two sequence digits, address 1, sequence 0, type "PM" and no
// data, the bytes before the checksum add up to 496, which modulo 256 is 240, sent as "F0".
std::string TerminalSimulator::DataFrame(const std::string& type, const std::string& data, int sequence,
                                         int address) const
{
    std::string frame(1, kStx);
    frame += digits(address, 2) + digits(sequence, m_sequenceDigits) + type.substr(0, 2);
    // Three digits hold at most 999; data of 1000 bytes would be announced as "000".
    frame += digits(static_cast<int>(data.size()), 3) + data;
    frame += HexByte(Sum(frame));
    frame += kEtx;
    return frame;
}

// Six bytes in all: the control character, two address digits, two checksum digits and ETX.
// decodeFrame relies on this as its smallest valid size.
std::string TerminalSimulator::ControlFrame(char control, int address)
{
    std::string frame(1, control);
    frame += digits(address, 2);
    frame += HexByte(Sum(frame));
    frame += kEtx;
    return frame;
}

std::string TerminalSimulator::Garbled(std::string frame)
{
    if (frame.size() >= 3) {
        // Changes the last checksum digit, which stands just before ETX. "F0" becomes "F1" and
        // "F5" becomes "F0", so the frame stays well formed and fails only on its sum.
        char& digit = frame[frame.size() - 2];
        digit = digit == '0' ? '1' : '0';
    }
    return frame;
}

std::string TerminalSimulator::HexByte(uint8_t value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    return {hex[value >> 4], hex[value & 0x0F]};
}

uint8_t TerminalSimulator::Sum(const std::string& bytes)
{
    uint8_t sum = 0;
    // Going through uint8_t matters where char is signed: a byte such as 0xE4 must add 228, not a
    // negative number. The sum wraps at 256.
    for (const char c : bytes)
        sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(c));
    return sum;
}

uint16_t TerminalSimulator::Crc16(const std::string& bytes)
{
    // Bit by bit, independent of the table the program builds.
    uint16_t crc = 0;
    for (const char c : bytes) {
        // Each byte enters at the low end and the register shifts right, so bits are taken lowest
        // first. The byte order on the line is decided separately, in handleBlock.
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

std::vector<TerminalSimulator::Frame> TerminalSimulator::Frames() const
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}

bool TerminalSimulator::WaitForFrames(size_t count, std::chrono::milliseconds timeout) const
{
    return waitUntil(timeout, [&] { return m_frames.size() >= count; });
}

bool TerminalSimulator::WaitForUploadDone(std::chrono::milliseconds timeout) const
{
    return waitUntil(timeout, [&] { return m_uploads.empty(); });
}

int TerminalSimulator::PendingUploads() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_uploads.size());
}

void TerminalSimulator::run()
{
    char buffer[4096];
    // The descriptors are collected anew in every round because test calls and handlers replace
    // them. The lock is released during poll, so a test call need not wait for it.
    while (!m_stop) {
        std::vector<pollfd> entries;
        {
            std::lock_guard lock(m_mutex);
            if (m_listenPending && std::chrono::steady_clock::now() >= m_listenAt) {
                m_listenPending = false;
                // If listen fails, m_dataListening stays false and the listener is left out of the
                // poll.
                m_dataListening = ::listen(m_dataListener, 8) == 0;
            }
            // The master must stay the first entry, since entries[0] is tested further down to
            // decide whether to read from it.
            entries.push_back({m_master, POLLIN, 0});
            for (const int fd : {m_dataListening ? m_dataListener : -1, m_dataConnection, m_controlListener,
                                 m_controlConnection}) {
                if (fd >= 0)
                    entries.push_back({fd, POLLIN, 0});
            }
        }
        // The 5 ms limit also sets how soon a stop request, a replaced socket or a due m_listenAt
        // is noticed when no bytes arrive.
        if (::poll(entries.data(), entries.size(), 5) <= 0)
            continue;
        for (const pollfd& entry : entries) {
            if (entry.revents == 0)
                continue;
            // The lock was free during poll, so the descriptor is compared with the current
            // members again; an entry whose socket was closed meanwhile matches none of them and
            // is skipped.
            std::lock_guard lock(m_mutex);
            if (entry.fd == m_dataListener && m_dataListening)
                acceptData();
            else if (entry.fd == m_dataConnection)
                readData();
            else if (entry.fd == m_controlListener)
                acceptControl();
            else if (entry.fd == m_controlConnection)
                readControl();
        }
        if (entries[0].revents == 0)
            continue;
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0) {
            // EIO while no slave is open; wait for the program to open its port.
            if (n < 0 && errno != EAGAIN && errno != EIO)
                return;
            ::usleep(2000);
            continue;
        }
        std::lock_guard lock(m_mutex);
        m_pending.append(buffer, static_cast<size_t>(n));
        takeFrames();
    }
}

void TerminalSimulator::acceptData()
{
    if (!acceptConnection(m_dataListener, m_dataConnection, m_dataConnections))
        return;
    // Half a frame left over from the previous connection must not be joined to the first bytes of
    // this one.
    m_pending.clear();
    m_changed.notify_all();
}

void TerminalSimulator::readData()
{
    char buffer[4096];
    const ssize_t n = ::recv(m_dataConnection, buffer, sizeof buffer, 0);
    if (n > 0) {
        m_pending.append(buffer, static_cast<size_t>(n));
        takeFrames();
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        closeSocket(m_dataConnection);
    }
}

void TerminalSimulator::acceptControl()
{
    if (!acceptConnection(m_controlListener, m_controlConnection, m_controlConnections))
        return;
    m_controlPending.clear();
    // Each control connection starts its login from the beginning, whatever step the one before
    // had reached.
    m_loginStep = LoginStep::Command;
    m_changed.notify_all();
}

void TerminalSimulator::closeControl()
{
    closeSocket(m_controlConnection);
    m_controlPending.clear();
}

void TerminalSimulator::sendControl(const std::string& bytes)
{
    if (m_controlConnection >= 0)
        sendAll(m_controlConnection, bytes);
}

void TerminalSimulator::readControl()
{
    char buffer[512];
    const ssize_t n = ::recv(m_controlConnection, buffer, sizeof buffer, 0);
    // Zero bytes mean the program closed its end; EAGAIN and EINTR only mean there is nothing to
    // read yet.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        closeControl();
        return;
    }
    if (n < 0)
        return;
    m_controlPending.append(buffer, static_cast<size_t>(n));
    // Whole frames only; what is not one is recorded as "???" and dropped.
    while (m_controlConnection >= 0 && !m_controlPending.empty()) {
        const size_t colon = m_controlPending.find(':');
        // The longest kind, such as "RDATA", has five characters. Up to five bytes without a colon
        // may be the start of a kind and are kept for the next read; a sixth proves it is no
        // frame.
        if (colon == std::string::npos || colon > 5) {
            if (colon == std::string::npos && m_controlPending.size() <= 5)
                return;
            m_loginFrames.push_back({"???", m_controlPending});
            m_controlPending.clear();
            break;
        }
        LoginFrame frame {m_controlPending.substr(0, colon), {}};
        size_t end;
        if (frame.kind == "RDATA") {
            if (m_controlPending.size() < colon + 3)
                return;
            // The length is two bytes, high byte first: 0x01 0x04 means 260 bytes. Binary payloads
            // need it because they may contain a newline, which ends the other kinds.
            const size_t length = size_t(uint8_t(m_controlPending[colon + 1])) << 8 | uint8_t(m_controlPending[colon + 2]);
            end = colon + 3 + length;
            if (m_controlPending.size() < end)
                return;
            frame.payload = m_controlPending.substr(colon + 3, length);
        } else {
            const size_t lineEnd = m_controlPending.find('\n', colon);
            if (lineEnd == std::string::npos)
                return;
            // For "CMD:RESPONSE" and its newline the colon is at 3 and the newline at 12, so the
            // payload is 8 characters and 13 bytes are removed.
            frame.payload = m_controlPending.substr(colon + 1, lineEnd - colon - 1);
            end = lineEnd + 1;
        }
        m_controlPending.erase(0, end);
        m_loginFrames.push_back(frame);
        handleLoginFrame(frame);
    }
    m_changed.notify_all();
}

// Walks one login through command, user, response command and response. A frame that does not fit
// the current step is ignored and leaves the step as it is, though readControl has already
// recorded it.
void TerminalSimulator::handleLoginFrame(const LoginFrame& frame)
{
    // Sends a test's scripted bytes instead of the regular answer and ends the login, so later
    // frames on this connection are recorded but get no reply. Returns false when nothing is
    // scripted for the stage.
    auto scripted = [&](ControlStage stage) {
        const auto script = m_controlScript.find(stage);
        if (script == m_controlScript.end())
            return false;
        sendControl(script->second.first);
        if (script->second.second)
            closeControl();
        m_loginStep = LoginStep::Done;
        return true;
    };
    auto reject = [&](const std::string& reason) { sendControl("CMD:REJECT\nADATA:" + reason + "\n"); };

    switch (m_loginStep) {
    case LoginStep::Command:
        if (frame.kind == "CMD" && (frame.payload == "SWITCH_TO_TR" || frame.payload == "SWITCH_TO_RUN")) {
            m_loginCommand = frame.payload;
            m_loginStep = LoginStep::User;
        }
        return;
    case LoginStep::User:
        if (frame.kind != "ADATA")
            return;
        m_loginUser = frame.payload;
        if (scripted(ControlStage::Challenge))
            return;
        // The challenge is preceded by its size, high byte first, so 16 bytes are announced as
        // 0x00 0x10.
        sendControl("CMD:CHALLENGE\nRDATA:" + std::string {char(m_challenge.size() >> 8), char(m_challenge.size())} +
                    m_challenge);
        m_loginStep = LoginStep::ResponseCommand;
        return;
    case LoginStep::ResponseCommand:
        if (frame.kind == "CMD" && frame.payload == "RESPONSE")
            m_loginStep = LoginStep::Response;
        return;
    case LoginStep::Response:
        if (frame.kind != "RDATA")
            return;
        // Set before the verdict, so each challenge allows one response; after a rejection the
        // program has to connect again.
        m_loginStep = LoginStep::Done;
        if (scripted(ControlStage::Verdict))
            return;
        if (m_loginUser != m_user) {
            reject("USERNAME unknown");
        } else if (frame.payload != Md5(m_challenge + m_password)) {
            // The expected response is the digest of the challenge followed directly by the
            // password, so it changes with the challenge.
            reject("PASSWORD does not match");
        } else if (m_refuseRunMode && m_loginCommand == "SWITCH_TO_TR") {
            reject("RUNMODE cannot be left");
        } else {
            sendControl("CMD:ACCEPT\n");
            m_accepted.push_back(m_loginCommand);
            // Only leaving run mode opens the data port, and only if it was held shut by
            // RefuseDataPortUntilLogin. The listen itself is left to run(), so the delay does not
            // hold up this thread.
            if (m_loginCommand == "SWITCH_TO_TR" && m_refuseUntilLogin && !m_dataListening) {
                m_listenPending = true;
                m_listenAt = std::chrono::steady_clock::now() + m_listenDelay;
            }
        }
        return;
    case LoginStep::Done:
        return;
    }
}

void TerminalSimulator::write(const std::string& bytes)
{
    // After a drop or reset the terminal stays mute, on the pseudo-terminal as well, where there
    // is no connection to close.
    if (m_linkDown)
        return;
    // An open data connection takes precedence over the pseudo-terminal, so replies go to TCP for
    // as long as one exists.
    if (m_dataConnection >= 0) {
        sendAll(m_dataConnection, bytes);
        return;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        else
            ::usleep(1000);
    }
}

void TerminalSimulator::takeFrames()
{
    for (;;) {
        // Tested in every round because handling a frame may take the link down while more frames
        // are waiting in m_pending.
        if (m_linkDown) {
            m_pending.clear();
            return;
        }
        // Bytes in front of a frame start are line noise.
        const size_t start = m_pending.find_first_of(std::string {kStx, kAck, kNak, kEot});
        if (start == std::string::npos) {
            m_pending.clear();
            return;
        }
        m_pending.erase(0, start);
        if (m_blockMode == BlockMode::Binary && m_pending[0] == kStx) {
            if (m_pending.size() < 5)
                return;
            // Eight bytes surround the data: STX, three address bytes, the length, ETX and two CRC
            // bytes. A length byte of 16 therefore makes a block of 24. ETX cannot be searched for
            // here because binary data may contain it.
            const size_t length = static_cast<uint8_t>(m_pending[4]) + 8u;
            if (m_pending.size() < length)
                return;
            handleBlock(m_pending.substr(0, length), true);
            m_pending.erase(0, length);
        } else if (m_blockMode == BlockMode::Raw && m_pending[0] == kStx) {
            // Four bytes surround the data: STX, two checksum digits and ETX, so a data length of
            // 64 gives 68 bytes to wait for.
            const size_t length = static_cast<size_t>(m_rawDataLength) + 4;
            if (m_pending.size() < length)
                return;
            handleBlock(m_pending.substr(0, length), false);
            m_pending.erase(0, length);
        } else {
            const size_t end = m_pending.find(kEtx);
            if (end == std::string::npos)
                return;
            handleFrame(m_pending.substr(0, end + 1));
            m_pending.erase(0, end + 1);
        }
        m_changed.notify_all();
    }
}

TerminalSimulator::Frame TerminalSimulator::decodeFrame(const std::string& raw) const
{
    Frame frame;
    frame.raw = raw;
    // Six bytes is the size of a control frame, the shortest there is. The digits are checked here
    // because hexValue relies on it.
    if (raw.size() < 6 || !isHex(raw[raw.size() - 3]) || !isHex(raw[raw.size() - 2])) {
        frame.type = "???";
        return frame;
    }
    // The sum covers everything from the start character up to the checksum, leaving out its two
    // digits and ETX.
    const std::string summed = raw.substr(0, raw.size() - 3);
    frame.checksumOK = Sum(summed) == hexValue(raw[raw.size() - 3]) * 16 + hexValue(raw[raw.size() - 2]);
    frame.address = decimal(raw, 1, 2);
    switch (raw[0]) {
    case kAck: frame.type = "ACK"; return frame;
    case kNak: frame.type = "NAK"; return frame;
    case kEot: frame.type = "EOT"; return frame;
    default: break;
    }
    // With two sequence digits the header is 10 bytes, and a data frame without data is 13,
    // counting the checksum and ETX.
    const size_t header = 1 + 2 + static_cast<size_t>(m_sequenceDigits) + 2 + 3;
    if (raw.size() < header + 3) {
        frame.type = "???";
        frame.checksumOK = false;
        return frame;
    }
    frame.sequence = decimal(raw, 3, static_cast<size_t>(m_sequenceDigits));
    frame.type = raw.substr(3 + static_cast<size_t>(m_sequenceDigits), 2);
    const size_t length = static_cast<size_t>(decimal(raw, header - 3, 3));
    // The announced length has to match exactly: a header of 10 with length 5 requires 18 bytes. A
    // mismatch counts as a bad checksum, so handleFrame refuses the frame.
    if (header + length + 3 != raw.size())
        frame.checksumOK = false;
    // The smaller of the two lengths keeps checksum and ETX out of the data when the announced
    // length is too large.
    frame.data = raw.substr(header, std::min(length, raw.size() - 3 - header));
    return frame;
}

void TerminalSimulator::handleFrame(const std::string& raw)
{
    const Frame frame = decodeFrame(raw);
    // Taken before the frame is stored, so it equals the frame's position in m_frames, which is
    // what SetReplyAt refers to.
    const size_t index = m_frames.size();
    m_frames.push_back(frame);

    if (frame.type == "EOT") {
        // The end of a download gets no acknowledgement of its own; at most an empty "PM" frame is
        // queued as the answer.
        if (m_answerEnd)
            queueUpload(DataFrame("PM", ""), 0);
        return;
    }
    if (frame.type == "ACK" || frame.type == "NAK") {
        // The program's answer to an upload frame.
        if (!m_uploadSent)
            return;
        // An ACK with a wrong checksum is treated like a NAK and has the same frame sent again.
        // With no upload outstanding, for instance after a query answer, which bypasses the queue,
        // ACK and NAK are ignored.
        if (frame.type == "ACK" && frame.checksumOK) {
            m_uploads.pop_front();
            m_uploadSent = false;
            if (!m_uploads.empty())
                sendCurrentUpload();
        } else {
            sendCurrentUpload();
        }
        return;
    }
    // A damaged frame is refused before replyFor is asked, so it does not use up a scripted reply.
    if (!frame.checksumOK) {
        write(ControlFrame(kNak));
        return;
    }
    const Reply reply = replyFor(frame, index);
    const auto query = m_queries.find(frame.type);
    if (reply == Reply::Acknowledge && query != m_queries.end())
        write(DataFrame(query->second.first, query->second.second));
    else
        answer(reply, false);
    // A refused frame was not taken; after a drop nothing is.
    if (reply == Reply::Refuse || reply == Reply::Drop || reply == Reply::Reset)
        return;
    // Also reached when the acknowledgement was garbled: the frame has been taken, and takeOver
    // recognises the repetition the program then sends.
    takeOver(frame);
    // "KD" asks for the whole project and "ML" for the libraries only. The acknowledgement has
    // already been written, so it reaches the program ahead of the first upload frame.
    if (reply == Reply::Acknowledge && (frame.type == "KD" || frame.type == "ML"))
        playBack(frame.type == "ML");
}

void TerminalSimulator::handleBlock(const std::string& raw, bool binary)
{
    Frame frame;
    frame.raw = raw;
    if (binary) {
        frame.type = "BIN";
        frame.blockAddress = (uint32_t(uint8_t(raw[1])) << 16) | (uint32_t(uint8_t(raw[2])) << 8) | uint8_t(raw[3]);
        const size_t length = static_cast<uint8_t>(raw[4]);
        frame.data = raw.substr(5, length);
        const uint16_t crc = static_cast<uint16_t>((uint8_t(raw[6 + length]) << 8) | uint8_t(raw[7 + length]));
        // The CRC covers the address, the length byte and the data, which is length + 4 bytes, but
        // neither STX nor ETX. It arrives high byte first.
        frame.checksumOK = raw[5 + length] == kEtx && Crc16(raw.substr(1, length + 4)) == crc;
    } else {
        frame.type = "RAW";
        const size_t length = raw.size() - 4;
        frame.data = raw.substr(1, length);
        // The sum includes STX, hence length + 1 bytes.
        frame.checksumOK = raw.back() == kEtx && isHex(raw[length + 1]) && isHex(raw[length + 2]) &&
                           Sum(raw.substr(0, length + 1)) == hexValue(raw[length + 1]) * 16 + hexValue(raw[length + 2]);
    }
    const size_t index = m_frames.size();
    m_frames.push_back(frame);
    // The "DL" frame in front of image blocks announced a driver image: no project frame.
    if (!m_project.empty() && m_project.back().type == "DL")
        m_project.pop_back();
    // As with text frames, a damaged block is refused without using up a scripted reply.
    answer(frame.checksumOK ? replyFor(frame, index) : Reply::Refuse, binary);
}

void TerminalSimulator::answer(Reply reply, bool binaryBlock)
{
    if (reply == Reply::Drop || reply == Reply::Reset) {
        m_linkDown = true;
        if (reply == Reply::Reset && m_dataConnection >= 0) {
            // Closing with a zero linger time sends a reset, not the orderly end.
            const linger abort {1, 0};
            ::setsockopt(m_dataConnection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        }
        // On the pseudo-terminal there is no connection, and this does nothing; the link then goes
        // quiet through m_linkDown alone.
        closeSocket(m_dataConnection);
        return;
    }
    if (reply == Reply::UnknownType) {
        write(DataFrame("ZZ", {}));
        return;
    }
    if (binaryBlock) {
        // A binary block is answered with one byte.
        switch (reply) {
        case Reply::Acknowledge: write(std::string(1, kAck)); break;
        case Reply::Refuse: write(std::string(1, kNak)); break;
        case Reply::Garble: write("?"); break;
        default: break;
        }
        return;
    }
    switch (reply) {
    case Reply::Acknowledge: write(ControlFrame(kAck)); break;
    case Reply::Refuse: write(ControlFrame(kNak)); break;
    case Reply::Garble: write(Garbled(ControlFrame(kAck)) + kLineNoise); break;
    default: break;
    }
}

// The first match wins: a reply for this index, then one for the type, then a configured query,
// then the script. Only the last step takes a reply off the script.
TerminalSimulator::Reply TerminalSimulator::replyFor(const Frame& frame, size_t index)
{
    const auto atIndex = m_indexReplies.find(index);
    if (atIndex != m_indexReplies.end())
        return atIndex->second;
    const auto forType = m_typeReplies.find(frame.type);
    if (forType != m_typeReplies.end() && forType->second.second != 0) {
        if (forType->second.second > 0)
            --forType->second.second;
        return forType->second.first;
    }
    // A query is answered apart from the scripted replies.
    if (m_queries.count(frame.type) != 0)
        return Reply::Acknowledge;
    return nextReply();
}

void TerminalSimulator::takeOver(const Frame& frame)
{
    // The parts the terminal sends back on an upload request.
    static const std::set<std::string> projectTypes {"SU", "SN", "TX", "AO", "TO", "FK", "EK", "LD", "MO",
                                                     "DL", "SY", "AG", "PW", "TL", "DS", "DC", "EX", "MC",
                                                     "RS", "DX", "NC", "NS", "NA", "KE", "LG"};
    auto erase = [&](const std::set<std::string>& types) {
        std::erase_if(m_project, [&](const Frame& kept) { return types.count(kept.type) != 0; });
    };
    if (frame.type == "PM") {
        m_project.clear();
    } else if (frame.type == "AD") {
        erase({"AO", "AG"});
    } else if (frame.type == "SD") {
        erase({"SY"});
    } else if (projectTypes.count(frame.type) != 0) {
        // A frame sent again after a lost acknowledgement is the same frame, not a new one.
        if (m_project.empty() || m_project.back().raw != frame.raw)
            m_project.push_back(frame);
    }
}

void TerminalSimulator::playBack(bool librariesOnly)
{
    // The frames are built first because the "PR" frame that leads the upload has to announce
    // their total size. A frame repeated through m_repeatIndex is sent twice but counted once.
    std::vector<std::string> frames;
    size_t total = 0;
    for (size_t index = 0; index < m_project.size(); ++index) {
        const Frame& kept = m_project[index];
        if (librariesOnly && kept.type != "TL")
            continue;
        frames.push_back(DataFrame(kept.type, kept.data, kept.sequence));
        total += frames.back().size();
        if (index == m_repeatIndex)
            frames.push_back(frames.back());
    }
    queueUpload(DataFrame("PR", std::to_string(total) + "\n0\n0\n0\n0\n"), 0);
    for (const std::string& frame : frames)
        queueUpload(frame, 0);
    if (m_playBackEot)
        queueUpload(ControlFrame(kEot), 0);
}

TerminalSimulator::Reply TerminalSimulator::nextReply()
{
    if (m_script.empty())
        return m_defaultReply;
    const Reply reply = m_script.front();
    m_script.pop_front();
    return reply;
}

// Needs a non-empty queue. The frame stays at the front until it is acknowledged, so calling this
// again is how a refused frame is repeated.
void TerminalSimulator::sendCurrentUpload()
{
    Upload& upload = m_uploads.front();
    if (upload.garbledTimes > 0) {
        --upload.garbledTimes;
        write(Garbled(upload.frame));
    } else {
        write(upload.frame);
    }
    m_uploadSent = true;
}

} // namespace td::test
