/*
 * Carries a transfer over TCP: a data socket for the payload and, when a login is wanted, a
 * short-lived control socket on which framed commands switch the terminal to transfer mode in Open
 * and back to run mode in Close. The sockets are non-blocking, and the waits inside opening,
 * closing, reading and writing call Idle, through which the owner can cancel. Received data lands
 * in m_received first, and Read copies it out from there. Connection, login and cancel failures
 * are recorded as codes in m_error, which GetErrorText puts into words.
 */
#include "transfer/TCPTransfer.h"

#include "transfer/MilliTimer.h"
#include "transfer/TCPFrame.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nettle/md5.h>
#include <ostream>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace td {

namespace {

// Longest single poll inside a wait, so that Idle runs often enough for the user
// interface to stay responsive.
constexpr int kSocketPollSliceMs = 2;

// A failed connect the terminal's side caused counts as refused; the rest are failures
// of this machine.
int32_t connectFailure(int error)
{
    // The distinction steers Open: its loop on the data port tries again only after
    // kConnectRefused and gives up on any other code.
    switch (error) {
    case ECONNREFUSED:
    case ECONNRESET:
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ETIMEDOUT:
        return CTCPTransfer::kConnectRefused;
    default:
        return CTCPTransfer::kConnectionLost;
    }
}

bool resolve(const std::string& host, in_addr* address)
{
    // A dotted IPv4 address is used as it stands; anything else goes to the resolver, limited to
    // IPv4, and the first result is taken.
    if (::inet_pton(AF_INET, host.c_str(), address) == 1)
        return true;
    addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return false;
    *address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return true;
}

// The login response: MD5 over the challenge directly followed by the password.
void loginResponse(const uint8_t* challenge, size_t length, const std::string& password,
                   uint8_t (&digest)[MD5_DIGEST_SIZE])
{
    // Two updates give the same digest as one over the joined bytes, so no joined copy of
    // challenge and password is made. The context is wiped afterwards because it has worked on the
    // password.
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, length, challenge);
    md5_update(&context, password.size(), reinterpret_cast<const uint8_t*>(password.data()));
    md5_digest(&context, MD5_DIGEST_SIZE, digest);
    ::explicit_bzero(&context, sizeof context);
}

} // namespace

std::string CTCPTransfer::GetErrorText(int32_t error)
{
    switch (error) {
    case kConnectionLost: return "Connection lost";
    case kUserRejected: return "The userid is either wrong or the user does not have the right to use this service";
    case kWrongPassword: return "Wrong password";
    case kRunModeRefused: return "Terminal can not switch from run-mode";
    case kCancelled: return "Cancelled by user";
    case kProtocolError: return "Protocol error!";
    case kConnectRefused: return "Unable to connect to terminal";
    case kOutOfMemory: return "Out of memory";
    default: return "Unknown error";
    }
}

CTCPTransfer::~CTCPTransfer()
{
    // Only the data socket is closed here. Switching the terminal back to run mode needs the
    // control exchange in Close, so a logged-in channel must be closed before it is destroyed.
    closeData();
    ::explicit_bzero(m_password.data(), m_password.size());
}

bool CTCPTransfer::IsWinsockAvailable()
{
    // There is nothing to start up for sockets here; the flag tells later Open calls that an
    // earlier data socket may need closing, and Dump prints it.
    m_started = true;
    return true;
}

void CTCPTransfer::Dump(std::ostream& out) const
{
    out << "WSAInitialized:" << (m_started ? 1 : 0) << " Connected:" << (m_socket >= 0 ? 1 : 0);
}

// Returns false in every case, so that a bool method can record its error and leave in one
// statement.
bool CTCPTransfer::fail(int32_t error)
{
    m_error = error;
    return false;
}

void CTCPTransfer::closeData()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    // Bytes left over from the old connection must not be handed out as data of the next one.
    m_receivedBegin = m_receivedEnd = 0;
}

std::string CTCPTransfer::GetPlace() const
{
    return "the TCP/IP connection to " + m_host + " port " + std::to_string(m_dataPort);
}

int32_t CTCPTransfer::Idle()
{
    TransferMessage* owner = GetOwner();
    // Waiting input takes precedence over the owner's pumping. During a control exchange m_socket
    // is -1, so the count is 0 and the owner is called.
    if (!owner || GetInQueueCount() > 0)
        return 0;
    const int32_t result = owner->PumpOrCancel();
    if (result < 0)
        m_error = kCancelled;
    return result;
}

// Waits in short poll slices with an Idle call after each slice that brings nothing. A limitMs of
// 0 means no limit: the wait then ends only by readiness, a failure or a cancel. Yes is also given
// when poll reports an error or hang-up on the socket, so the caller's next socket call has to
// find that out.
CTCPTransfer::Ready CTCPTransfer::waitFor(int fd, short events, uint32_t limitMs)
{
    CMilliTimer timer;
    for (;;) {
        pollfd entry {fd, events, 0};
        const int ready = ::poll(&entry, 1, kSocketPollSliceMs);
        if (ready > 0)
            return Ready::Yes;
        // An interrupted poll counts as an empty slice; other poll errors end the wait.
        if (ready < 0 && errno != EINTR) {
            m_error = kConnectionLost;
            return Ready::Failed;
        }
        if (Idle() < 0)
            return Ready::Failed;
        // Tested after the poll and Idle, so even the smallest limit gets one full try.
        if (limitMs > 0 && timer.Elapsed() >= limitMs)
            return Ready::TimedOut;
    }
}

// Sleeps in slices so that the owner keeps running; false means that Idle was negative, which is a
// cancel.
bool CTCPTransfer::pause(uint32_t ms)
{
    CMilliTimer timer;
    while (timer.Elapsed() < ms) {
        if (Idle() < 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kSocketPollSliceMs));
    }
    return true;
}

// Returns a connected non-blocking socket that the caller owns, or -1 with m_error set; on failure
// the socket is closed here.
int CTCPTransfer::connectTo(uint32_t port)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    // The range is checked before the cast to 16 bits below, which would turn 65537 into port 1.
    if (port < 1 || port > 65535 || !resolve(m_host, &address.sin_addr)) {
        m_error = kConnectionLost;
        return -1;
    }
    address.sin_port = htons(static_cast<uint16_t>(port));
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        m_error = kConnectionLost;
        return -1;
    }
    // Every frame is one write answered by the terminal before the next one goes: it
    // leaves at once instead of waiting for the acknowledgement of the one before.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    int error = errno;
    // On a non-blocking socket this is the normal answer: the connect goes on in the background
    // and its end shows as writability.
    if (error == EINPROGRESS) {
        // The wait ends after the reply time-out: a terminal that neither accepts nor
        // refuses would otherwise keep the user waiting until Stop.
        const uint32_t limit = GetOwner() ? GetOwner()->GetReplyTimeout() : 4000;
        // A reply time-out of 0 becomes 1 ms, because waitFor takes 0 as "no limit".
        const Ready ready = waitFor(fd, POLLOUT, limit == 0 ? 1 : limit);
        if (ready == Ready::Yes) {
            // Writable only says that the attempt is over; SO_ERROR tells how it ended, with 0 for
            // connected.
            socklen_t size = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                error = errno;
            if (error == 0)
                return fd;
            m_error = connectFailure(error);
        } else if (ready == Ready::TimedOut) {
            // Silence is treated like a refusal, so Open may retry it on the data port. After a
            // failed wait, m_error already holds the reason.
            m_error = kConnectRefused;
        }
    } else {
        m_error = connectFailure(error);
    }
    ::close(fd);
    return -1;
}

bool CTCPTransfer::connectData()
{
    m_socket = connectTo(m_dataPort);
    return m_socket >= 0;
}

// Without a login only the data port is connected. With one, the control exchange must succeed and
// its socket be closed before the data port is tried. On false, m_error tells why.
bool CTCPTransfer::Open(const std::string& host, uint32_t dataPort, uint32_t controlPort, bool login,
                        const std::string& user, const std::string& password)
{
    m_host = host;
    m_dataPort = dataPort;
    m_controlPort = controlPort;
    m_login = login;
    m_user = user;
    ::explicit_bzero(m_password.data(), m_password.size());
    // The old characters are wiped just above because the assignment may move to new storage or
    // leave the tail of a longer password behind.
    m_password = password;
    m_error = kNoError;
    // On the very first Open there can be no earlier data socket; on later ones it is closed
    // before connecting anew.
    if (!m_started) {
        if (!IsWinsockAvailable())
            return fail(kConnectionLost);
    } else {
        closeData();
    }

    if (TransferMessage* owner = GetOwner())
        owner->status = TransferStatus::Connecting;
    if (!pause(kConnectPauseMs))
        return false;
    if (!m_login)
        return connectData();

    const int control = connectTo(m_controlPort);
    if (control < 0)
        return false;
    if (TransferMessage* owner = GetOwner())
        owner->status = TransferStatus::LoggingIn;
    const bool switched = commandExchange(control, CTCPFrame::SwitchToTransfer);
    ::close(control);
    if (!switched)
        return false;

    // The terminal restarts into transfer mode and refuses the data port meanwhile.
    CMilliTimer waited;
    while (!connectData()) {
        // The time is checked between attempts, so the last one can run past m_dataPortWaitMs by
        // its own connect time-out.
        if (m_error != kConnectRefused || waited.Elapsed() >= m_dataPortWaitMs || !pause(kConnectPauseMs))
            return false;
    }
    return true;
}

// Closes the data connection first, then, after a login, asks the terminal to return to run mode
// over a new control connection. That second part depends on m_login alone, not on whether a data
// socket was open. True only when both parts succeed.
bool CTCPTransfer::Close()
{
    bool closed = true;
    if (m_socket >= 0) {
        closed = ::close(m_socket) == 0;
        m_socket = -1;
    }
    m_receivedBegin = m_receivedEnd = 0;
    bool switched = true;
    if (m_login) {
        TransferMessage* owner = GetOwner();
        if (owner)
            owner->status = TransferStatus::Connecting;
        switched = pause(kConnectPauseMs);
        // A cancelled pause skips the connect, and the -1 leads to the failure branch below.
        const int control = switched ? connectTo(m_controlPort) : -1;
        if (control >= 0) {
            if (owner)
                owner->status = TransferStatus::LoggingIn;
            switched = commandExchange(control, CTCPFrame::SwitchToRun);
            ::close(control);
        } else {
            switched = false;
        }
    }
    // Set last, so a failed close of the data socket replaces any error code from the control
    // exchange.
    if (!closed)
        m_error = kConnectionLost;
    return closed && switched;
}

bool CTCPTransfer::sendAll(int fd, const uint8_t* bytes, size_t n)
{
    size_t sent = 0;
    while (sent < n) {
        // MSG_NOSIGNAL makes a closed peer show up as an error return instead of a SIGPIPE that
        // could end the process.
        const ssize_t count = ::send(fd, bytes + sent, n - sent, MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<size_t>(count);
            continue;
        }
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return fail(kConnectionLost);
        if (count < 0 && errno == EINTR)
            continue;
        // The send buffer is full: wait without a time limit until there is room, the connection
        // fails or the user cancels.
        if (waitFor(fd, POLLOUT, 0) != Ready::Yes)
            return false;
    }
    return true;
}

bool CTCPTransfer::sendFrame(int fd, const CTCPFrame& frame)
{
    return sendAll(fd, frame.GetBytes().data(), frame.GetBytes().size());
}

// Fills the buffer completely or fails. There is no time limit, so a silent terminal is waited for
// until the user cancels.
bool CTCPTransfer::receiveBytes(int fd, uint8_t* buffer, size_t n)
{
    size_t received = 0;
    while (received < n) {
        if (waitFor(fd, POLLIN, 0) != Ready::Yes)
            return false;
        const ssize_t count = ::recv(fd, buffer + received, n - received, 0);
        // A count of 0 means that the peer has closed the connection, which is a loss here because
        // bytes are still due.
        if (count > 0)
            received += static_cast<size_t>(count);
        else if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return fail(kConnectionLost);
    }
    return true;
}

// Appends bytes up to and including endByte; limit counts only the new bytes, endByte among them.
// Reading singly keeps the bytes after endByte in the socket for the next receive, as the control
// connection has no buffer of its own.
bool CTCPTransfer::receiveUpTo(int fd, uint8_t endByte, size_t limit, std::vector<uint8_t>& bytes)
{
    const size_t end = bytes.size() + limit;
    do {
        // With a limit of 6, "RDATA:" just fits; if the sixth byte is not the colon, the call
        // fails before asking for a seventh.
        if (bytes.size() == end)
            return fail(kProtocolError);
        uint8_t byte = 0;
        if (!receiveBytes(fd, &byte, 1))
            return false;
        bytes.push_back(byte);
    } while (bytes.back() != endByte);
    return true;
}

bool CTCPTransfer::receiveFrame(int fd, CTCPFrame& frame)
{
    // The prefix up to its colon, never longer than the longest prefix: a terminal that
    // sends anything else cannot make the channel collect without end.
    std::vector<uint8_t> bytes;
    if (!receiveUpTo(fd, ':', CTCPFrame::kBinaryPrefix.size(), bytes))
        return false;

    // This view points into bytes, whose storage may move as it grows, so it must not be used
    // after the branches below start adding to it.
    const std::string_view prefix(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (prefix == CTCPFrame::kBinaryPrefix) {
        uint8_t length[2];
        if (!receiveBytes(fd, length, 2))
            return false;
        bytes.insert(bytes.end(), length, length + 2);
        const size_t payload = size_t(length[0]) << 8 | length[1];
        // Room is made first and then filled at the tail: length bytes 0x01 0x02 mean 258, so
        // bytes grows from 8 to 266 and reading starts at offset 8.
        bytes.resize(bytes.size() + payload);
        if (payload > 0 && !receiveBytes(fd, bytes.data() + bytes.size() - payload, payload))
            return false;
    } else if (prefix == CTCPFrame::kTextPrefix || prefix == CTCPFrame::kCommandPrefix) {
        // A bounded text and its line end.
        if (!receiveUpTo(fd, CTCPFrame::kLineEnd, kMaxControlText + 1, bytes))
            return false;
    } else {
        return fail(kProtocolError);
    }
    // Parse also refuses what the reading above lets through, such as a binary length of 0 or an
    // unknown command name.
    return frame.Parse(bytes.data(), static_cast<int32_t>(bytes.size())) || fail(kProtocolError);
}

// One login dialogue, in fixed order: send the command and the user name, receive CHALLENGE and
// its bytes, send RESPONSE and the digest, then receive ACCEPT, or REJECT with a reason. The same
// frame object serves every step, and the caller closes the socket.
bool CTCPTransfer::commandExchange(int fd, int32_t command)
{
    CTCPFrame frame;
    if (!frame.Build(CTCPFrame::Command, nullptr, 0, command) || !sendFrame(fd, frame))
        return false;
    // A user name that cannot be framed (it holds a line feed) is no user of the terminal.
    if (!frame.Build(CTCPFrame::Text, m_user))
        return fail(kUserRejected);
    if (!sendFrame(fd, frame))
        return false;

    if (!receiveFrame(fd, frame))
        return false;
    if (frame.GetType() != CTCPFrame::Command || frame.GetCommand() != CTCPFrame::Challenge)
        return fail(kProtocolError);
    if (!receiveFrame(fd, frame))
        return false;
    if (frame.GetType() != CTCPFrame::Binary)
        return fail(kProtocolError);

    uint8_t response[MD5_DIGEST_SIZE];
    // The digest must be computed before the next Build, which clears the frame that holds the
    // challenge.
    loginResponse(frame.GetPayload(), static_cast<size_t>(frame.GetPayloadLength()), m_password, response);
    // The chain stops at the first failure, so the digest never goes out without its RESPONSE
    // command before it.
    const bool sent = frame.Build(CTCPFrame::Command, nullptr, 0, CTCPFrame::Response) && sendFrame(fd, frame) &&
                      frame.Build(CTCPFrame::Binary, response, MD5_DIGEST_SIZE, 0) && sendFrame(fd, frame);
    frame.Clear();
    if (!sent || !receiveFrame(fd, frame))
        return false;
    if (frame.GetType() == CTCPFrame::Command && frame.GetCommand() == CTCPFrame::Accept)
        return true;
    if (frame.GetType() != CTCPFrame::Command || frame.GetCommand() != CTCPFrame::Reject)
        return fail(kProtocolError);

    // The reason of the rejection follows as a text frame.
    if (!receiveFrame(fd, frame))
        return false;
    if (frame.GetType() != CTCPFrame::Text)
        return fail(kProtocolError);
    const std::string reason = frame.GetText();
    if (reason.starts_with("USERNAME"))
        return fail(kUserRejected);
    if (reason.starts_with("PASSWORD"))
        return fail(kWrongPassword);
    if (reason.starts_with("RUNMODE"))
        return fail(kRunModeRefused);
    // A reason that starts with none of the known words is reported as a protocol error.
    return fail(kProtocolError);
}

bool CTCPTransfer::Write(const uint8_t* bytes, int32_t n)
{
    if (m_socket < 0 || n < 0)
        return false;
    return sendAll(m_socket, bytes, static_cast<size_t>(n));
}

bool CTCPTransfer::WaitForInput(uint32_t ms)
{
    if (m_socket < 0)
        return BaseIO::WaitForInput(ms);
    // Bytes already in m_received are invisible to poll, so they are checked first.
    if (hasReceived())
        return true;
    pollfd entry {m_socket, POLLIN, 0};
    // A closed or failed connection also counts as input here; the read that follows reports it.
    // Idle is not called during this wait.
    return ::poll(&entry, 1, static_cast<int>(ms)) > 0;
}

// The result is a flag, not a count: 1 when there is something to read, else 0. The call may
// itself move bytes from the socket into m_received.
int32_t CTCPTransfer::GetInQueueCount()
{
    if (m_socket < 0)
        return 0;
    if (hasReceived())
        return 1;
    // What has come is taken in at once; a closed or failed connection counts as
    // something to read, so that the read that follows finds out.
    const ssize_t got = takeIn();
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? 0 : 1;
}

// Refills m_received from its start, so it may be called only when hasReceived() is false;
// otherwise unread bytes would be overwritten. With 0 or a negative result the positions stay as
// they were, and errno is left for the caller to judge.
ssize_t CTCPTransfer::takeIn()
{
    const ssize_t got = ::recv(m_socket, m_received.data(), m_received.size(), MSG_DONTWAIT);
    if (got > 0) {
        m_receivedBegin = 0;
        m_receivedEnd = static_cast<size_t>(got);
    }
    return got;
}

CTCPTransfer::Ready CTCPTransfer::receiveData(uint32_t limitMs)
{
    for (;;) {
        // The socket is tried before waiting, so data that is already there costs no poll.
        const ssize_t got = takeIn();
        if (got > 0)
            return Ready::Yes;
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            m_error = kConnectionLost;
            return Ready::Failed;
        }
        if (errno == EINTR)
            continue;
        const Ready ready = waitFor(m_socket, POLLIN, limitMs);
        if (ready != Ready::Yes)
            return ready;
    }
}

// Returns the bytes copied, fewer than n after a time-out or a lost connection, and -1 only when
// the user cancels, even if some bytes were already copied. The time-out applies to each wait for
// more data, not to the whole call.
int32_t CTCPTransfer::Read(uint8_t* buffer, int32_t n, uint32_t timeoutMs)
{
    int32_t count = 0;
    while (count < n && m_socket >= 0) {
        if (!hasReceived()) {
            const Ready ready = receiveData(timeoutMs == 0 ? 1 : timeoutMs);
            if (ready == Ready::Failed && m_error == kCancelled)
                return -1;
            if (ready != Ready::Yes)
                break;
        }
        // Takes no more than is wanted: with n at 10 and 4 bytes buffered, it copies 4, then at
        // most 6 of the next arrival, and the rest stays for the next Read.
        const size_t take = std::min(static_cast<size_t>(n - count), m_receivedEnd - m_receivedBegin);
        std::memcpy(buffer + count, m_received.data() + m_receivedBegin, take);
        m_receivedBegin += take;
        count += static_cast<int32_t>(take);
    }
    return count;
}

int32_t CTCPTransfer::ReadUntil(uint8_t* buffer, int32_t n, uint8_t endByte, uint32_t timeoutMs)
{
    int32_t count = 0;
    while (count < n) {
        // Single-byte reads are mostly served from m_received, and whatever follows endByte stays
        // there for the next call.
        const int32_t got = Read(buffer + count, 1, timeoutMs);
        if (got < 0)
            return got;
        if (got == 0)
            break;
        // The end byte is stored and counted; no terminator is added.
        if (buffer[count++] == endByte)
            break;
    }
    return count;
}

} // namespace td
