#include "TerminalSimulator.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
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

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

int decimal(const std::string& text, size_t at, size_t width)
{
    int value = 0;
    for (size_t i = at; i < at + width && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

std::string digits(int value, int width)
{
    std::string text(static_cast<size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i) {
        text[static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return text;
}

} // namespace

TerminalSimulator::TerminalSimulator(int sequenceDigits) : m_sequenceDigits(sequenceDigits)
{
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
    m_thread = std::thread([this] { run(); });
}

TerminalSimulator::~TerminalSimulator()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_slaveKeeper >= 0)
        ::close(m_slaveKeeper);
    if (m_master >= 0)
        ::close(m_master);
}

termios TerminalSimulator::LineSettings() const
{
    termios tio {};
    ::tcgetattr(m_slaveKeeper, &tio);
    return tio;
}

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

void TerminalSimulator::AnswerQuery(const std::string& type, const std::string& answerType, const std::string& data)
{
    std::lock_guard lock(m_mutex);
    m_queries[type] = {answerType, data};
}

void TerminalSimulator::SetBlockMode(BlockMode mode, int rawDataLength)
{
    std::lock_guard lock(m_mutex);
    m_blockMode = mode;
    m_rawDataLength = rawDataLength;
}

void TerminalSimulator::QueueUpload(const std::string& frame, int garbledTimes)
{
    std::lock_guard lock(m_mutex);
    m_uploads.push_back({frame, garbledTimes});
    if (!m_uploadSent)
        sendCurrentUpload();
}

void TerminalSimulator::SendRaw(const std::string& bytes)
{
    std::lock_guard lock(m_mutex);
    write(bytes);
}

bool TerminalSimulator::WaitForInputAtPort(size_t count, std::chrono::milliseconds timeout) const
{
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

std::string TerminalSimulator::DataFrame(const std::string& type, const std::string& data, int sequence,
                                         int address) const
{
    std::string frame(1, kStx);
    frame += digits(address, 2) + digits(sequence, m_sequenceDigits) + type.substr(0, 2);
    frame += digits(static_cast<int>(data.size()), 3) + data;
    frame += HexByte(Sum(frame));
    frame += kEtx;
    return frame;
}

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
    for (const char c : bytes)
        sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(c));
    return sum;
}

uint16_t TerminalSimulator::Crc16(const std::string& bytes)
{
    // Bit by bit, independent of the table the program builds.
    uint16_t crc = 0;
    for (const char c : bytes) {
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
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_frames.size() >= count; });
}

bool TerminalSimulator::WaitForUploadDone(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_uploads.empty(); });
}

int TerminalSimulator::PendingUploads() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_uploads.size());
}

void TerminalSimulator::run()
{
    char buffer[512];
    while (!m_stop) {
        pollfd entry {m_master, POLLIN, 0};
        if (::poll(&entry, 1, 5) <= 0)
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

void TerminalSimulator::write(const std::string& bytes)
{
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
            const size_t length = static_cast<uint8_t>(m_pending[4]) + 8u;
            if (m_pending.size() < length)
                return;
            handleBlock(m_pending.substr(0, length), true);
            m_pending.erase(0, length);
        } else if (m_blockMode == BlockMode::Raw && m_pending[0] == kStx) {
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
    if (raw.size() < 6 || !isHex(raw[raw.size() - 3]) || !isHex(raw[raw.size() - 2])) {
        frame.type = "???";
        return frame;
    }
    const std::string summed = raw.substr(0, raw.size() - 3);
    frame.checksumOK = Sum(summed) == hexValue(raw[raw.size() - 3]) * 16 + hexValue(raw[raw.size() - 2]);
    frame.address = decimal(raw, 1, 2);
    switch (raw[0]) {
    case kAck: frame.type = "ACK"; return frame;
    case kNak: frame.type = "NAK"; return frame;
    case kEot: frame.type = "EOT"; return frame;
    default: break;
    }
    const size_t header = 1 + 2 + static_cast<size_t>(m_sequenceDigits) + 2 + 3;
    if (raw.size() < header + 3) {
        frame.type = "???";
        frame.checksumOK = false;
        return frame;
    }
    frame.sequence = decimal(raw, 3, static_cast<size_t>(m_sequenceDigits));
    frame.type = raw.substr(3 + static_cast<size_t>(m_sequenceDigits), 2);
    const size_t length = static_cast<size_t>(decimal(raw, header - 3, 3));
    if (header + length + 3 != raw.size())
        frame.checksumOK = false;
    frame.data = raw.substr(header, std::min(length, raw.size() - 3 - header));
    return frame;
}

void TerminalSimulator::handleFrame(const std::string& raw)
{
    const Frame frame = decodeFrame(raw);
    m_frames.push_back(frame);

    if (frame.type == "ACK" || frame.type == "NAK" || frame.type == "EOT") {
        // The program's answer to an upload frame.
        if (!m_uploadSent || frame.type == "EOT")
            return;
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
    if (!frame.checksumOK) {
        write(ControlFrame(kNak));
        return;
    }
    const auto query = m_queries.find(frame.type);
    if (query != m_queries.end()) {
        write(DataFrame(query->second.first, query->second.second));
        return;
    }
    switch (nextReply()) {
    case Reply::Acknowledge: write(ControlFrame(kAck)); break;
    case Reply::Refuse: write(ControlFrame(kNak)); break;
    case Reply::Silent: break;
    case Reply::Garble: write(Garbled(ControlFrame(kAck)) + kLineNoise); break;
    }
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
        frame.checksumOK = raw[5 + length] == kEtx && Crc16(raw.substr(1, length + 4)) == crc;
    } else {
        frame.type = "RAW";
        const size_t length = raw.size() - 4;
        frame.data = raw.substr(1, length);
        frame.checksumOK = raw.back() == kEtx && isHex(raw[length + 1]) && isHex(raw[length + 2]) &&
                           Sum(raw.substr(0, length + 1)) == hexValue(raw[length + 1]) * 16 + hexValue(raw[length + 2]);
    }
    m_frames.push_back(frame);

    const Reply reply = frame.checksumOK ? nextReply() : Reply::Refuse;
    if (binary) {
        // A binary block is answered with one byte.
        switch (reply) {
        case Reply::Acknowledge: write(std::string(1, kAck)); break;
        case Reply::Refuse: write(std::string(1, kNak)); break;
        case Reply::Silent: break;
        case Reply::Garble: write("?"); break;
        }
        return;
    }
    switch (reply) {
    case Reply::Acknowledge: write(ControlFrame(kAck)); break;
    case Reply::Refuse: write(ControlFrame(kNak)); break;
    case Reply::Silent: break;
    case Reply::Garble: write(Garbled(ControlFrame(kAck)) + kLineNoise); break;
    }
}

TerminalSimulator::Reply TerminalSimulator::nextReply()
{
    if (m_script.empty())
        return m_defaultReply;
    const Reply reply = m_script.front();
    m_script.pop_front();
    return reply;
}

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
