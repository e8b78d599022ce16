/*
 * Drives a serial line through non-blocking system calls, with waits built from short polls. Open
 * turns a port name into a device path, locks the device, sets the line and only then empties the
 * queues; a failure on the way leaves the port closed. The reading and writing loops try the
 * device first, then check their time limit, call Idle and sleep a slice, so a negative Idle
 * result ends them early. GFSerial supplies the Idle that leads back to the owning channel. The
 * descriptor m_fd is shared by all of this and is -1 while the port is closed.
 */
#include "transfer/SerialIO.h"

#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "transfer/MilliTimer.h"
#include "transfer/SIO.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace td {

namespace {

// Longest single sleep inside a wait, so that Idle runs often enough for the user
// interface to stay responsive.
constexpr uint32_t kPollSliceMs = 2;

// termios takes its own codes, not plain numbers: 9600 must become B9600. For a rate that is not
// in the table the result is false and *speed stays unset, so the caller must not use it then.
bool baudConstant(uint32_t baud, speed_t* speed)
{
    static constexpr struct {
        uint32_t baud;
        speed_t speed;
    } table[] = {
        {50, B50},       {75, B75},       {110, B110},       {134, B134},       {150, B150},
        {200, B200},     {300, B300},     {600, B600},       {1200, B1200},     {1800, B1800},
        {2400, B2400},   {4800, B4800},   {9600, B9600},     {19200, B19200},   {38400, B38400},
        {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
    };
    for (const auto& entry : table) {
        if (entry.baud == baud) {
            *speed = entry.speed;
            return true;
        }
    }
    return false;
}

// Whether fd is the slave end of a pseudo-terminal: Unix 98 slaves (majors 136 to 143)
// or the older BSD-style ones (major 3).
bool isPseudoTerminal(int fd)
{
    // A failed fstat counts as no pseudo-terminal, which makes PurgeOutput flush the device as
    // usual.
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode))
        return false;
    const unsigned int kind = major(status.st_rdev);
    return (kind >= 136 && kind <= 143) || kind == 3;
}

// Takes a letter in either case or a number from 0 to 4; the two cannot clash, as the letters have
// character codes far above 4. Anything else means no parity rather than an error.
int32_t parityCode(int32_t parity)
{
    switch (parity) {
    case 'N': case 'n': case 0: return SerialIO::ParityNone;
    case 'O': case 'o': case 1: return SerialIO::ParityOdd;
    case 'E': case 'e': case 2: return SerialIO::ParityEven;
    case 'M': case 'm': case 3: return SerialIO::ParityMark;
    case 'S': case 's': case 4: return SerialIO::ParitySpace;
    default: return SerialIO::ParityNone;
    }
}

// The number of a port named "COM<n>" (either case), 0 for a device path or other name.
int32_t comNumber(const std::string& port)
{
    // One to three digits are allowed, so the number stays at 999 or less and cannot overflow.
    // "COM12" gives 1 * 10 + 2 = 12; "Com1" in mixed case gives 0, and so does "COM0", which
    // callers therefore treat as a device name.
    if (port.size() < 4 || port.size() > 6 || (port.compare(0, 3, "COM") != 0 && port.compare(0, 3, "com") != 0))
        return 0;
    int32_t number = 0;
    for (size_t at = 3; at < port.size(); ++at) {
        if (port[at] < '0' || port[at] > '9')
            return 0;
        number = number * 10 + (port[at] - '0');
    }
    return number;
}

// A run of digits from at, without its leading zeros; at moves past the run.
std::string digitRun(const std::string& text, size_t& at)
{
    const size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    // For "007" this finds the 7. In a run of zeros alone the search goes past the run or finds
    // nothing, and the minimum then yields an empty string, which sorts before every other number.
    const size_t first = std::min(text.find_first_not_of('0', start), at);
    return text.substr(first, at - first);
}

// Names ordered by their text, a run of digits by its number ("ttyS2" before "ttyS10").
bool naturallyBefore(const std::string& a, const std::string& b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            const std::string numberA = digitRun(a, i);
            const std::string numberB = digitRun(b, j);
            // Without leading zeros the longer run is the larger number, and runs of equal length
            // compare correctly as text. No conversion is needed, so a run of any length works:
            // "2" is shorter than "10" and goes first.
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (numberA != numberB)
                return numberA < numberB;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // One name has ended here, so the one with nothing left goes first: "ttyS" before "ttyS1".
    // Equal names give false, as std::sort requires.
    return a.size() - i < b.size() - j;
}

// A standard serial port the kernel registers whether or not a UART answers there
// reports the port type 0 (unknown) when none does.
bool hasNoUart(const std::filesystem::path& entry)
{
    // Without a readable number in the file the read fails and the result is false, so a device
    // that has no type entry stays in the list.
    std::ifstream file(entry / "type");
    int type = -1;
    return file >> type && type == 0;
}

// Texts of the string table that say why a port could not be used.
constexpr uint32_t kTextMissing = 29100;
constexpr uint32_t kTextBusy = 29101;
constexpr uint32_t kTextCannotOpen = 29102;
constexpr uint32_t kTextCannotLock = 29103;
constexpr uint32_t kTextNotSerial = 29104;
constexpr uint32_t kTextLineRefused = 29105;

} // namespace

SerialIO::~SerialIO()
{
    Close();
}

std::string SerialIO::PortName(int32_t port)
{
    return "COM" + std::to_string(port + 1);
}

std::string SerialIO::DevicePathForPort(const std::string& port)
{
    // "COM3" and "com3" both look up the key "COM3" and fall back to "/dev/ttyS2", as the kernel
    // counts from 0. A name that is no COM port is taken as the path itself.
    const int32_t number = comNumber(port);
    if (number < 1)
        return port;
    return SettingsStore::Instance().GetProfileString("Serial devices", PortName(number - 1),
                                                      "/dev/ttyS" + std::to_string(number - 1));
}

std::string SerialIO::PortAndDevice(const std::string& port)
{
    if (comNumber(port) < 1)
        return port;
    // Rebuilding the name from its number evens out the spelling: "com3" is shown as "COM3
    // (/dev/ttyS2)" unless the settings name another device.
    return PortName(comNumber(port) - 1) + " (" + DevicePathForPort(port) + ")";
}

std::vector<std::string> SerialIO::SystemSerialDevices(const std::filesystem::path& classFolder,
                                                       const std::filesystem::path& deviceFolder)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms keep a missing or unreadable folder from throwing; the list then holds
    // what was found up to that point, possibly nothing.
    for (std::filesystem::directory_iterator entry(classFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Consoles, virtual terminals and pseudo-terminals have no device behind them.
        const std::filesystem::path folder = entry->path();
        std::error_code noDevice;
        if (!std::filesystem::exists(folder / "device", noDevice) || hasNoUart(folder))
            continue;
        std::error_code missing;
        // An entry in the class folder alone is not enough, as the port is opened through its node
        // in the device folder.
        if (std::filesystem::exists(deviceFolder / folder.filename(), missing))
            names.push_back(folder.filename().string());
    }
    std::sort(names.begin(), names.end(), naturallyBefore);
    std::vector<std::string> devices;
    for (const std::string& name : names)
        devices.push_back((deviceFolder / name).string());
    return devices;
}

void SerialIO::failOpen(int32_t error, const std::string& text)
{
    m_lastError = error;
    m_lastErrorText = text;
}

int32_t SerialIO::Open(const std::string& port, uint32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits)
{
    if (IsOpen()) {
        // The old port has to go first, even when the same one is opened again, or its own lock
        // would make the new open fail as busy. If closing reports an error, nothing new is
        // opened.
        const int32_t closeError = Close();
        if (closeError != 0)
            return closeError;
    }
    m_lastError = 0;
    m_lastErrorText.clear();
    m_devicePath = DevicePathForPort(port);
    m_portAndDevice = PortAndDevice(port);
    const std::string& where = m_portAndDevice;

    // O_NONBLOCK keeps the open from waiting for a carrier and makes later reads and writes return
    // at once, which the wait loops rely on. O_NOCTTY prevents the line from becoming the
    // controlling terminal, and O_CLOEXEC stops started programs from inheriting the descriptor
    // and with it the lock.
    const int fd = ::open(m_devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved before the message is built, since those calls may change errno. The same holds
        // for the lock below, where close comes in between.
        const int error = errno;
        if (error == ENOENT || error == ENODEV || error == ENXIO)
            failOpen(kErrorOpen, FillInResString(kTextMissing, {where}));
        else if (error == EBUSY)
            failOpen(kErrorOpen, FillInResString(kTextBusy, {where}));
        else
            failOpen(kErrorOpen, FillInResString(kTextCannotOpen, {where, std::strerror(error)}));
        return kErrorOpen;
    }
    // Exclusive use: the advisory lock keeps out every program that honours it (and a
    // second channel of our own), the exclusive mode keeps out other opens of the tty.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            failOpen(kErrorOpen, FillInResString(kTextBusy, {where}));
        else
            failOpen(kErrorOpen, FillInResString(kTextCannotLock, {where, std::strerror(error)}));
        return kErrorOpen;
    }
    if (!::isatty(fd)) {
        ::close(fd);
        failOpen(kErrorOpen, FillInResString(kTextNotSerial, {where}));
        return kErrorOpen;
    }
    ::ioctl(fd, TIOCEXCL);
    // From here on Close owns the descriptor; the failures above had to close the local one
    // themselves.
    m_fd = fd;
    m_pseudoTerminal = isPseudoTerminal(fd);

    const int32_t lineError = applyLine(baud, parity, dataBits, stopBits);
    if (lineError != 0) {
        // Close comes before the error is recorded, and the text can still use the port name
        // because Close does not clear it.
        Close();
        m_lastError = lineError;
        m_lastErrorText = FillInResString(kTextLineRefused, {where, std::strerror(lineError)});
        return lineError;
    }
    // Whatever arrived before the line was set may have been read with the wrong rate or format,
    // so the exchange starts with empty queues.
    PurgeInput();
    PurgeOutput();
    return 0;
}

// Returns 0 or an errno value. The settings are built up in a local copy and reach the device in a
// single tcsetattr, so an unsupported rate or number of data bits leaves the line as it was.
int32_t SerialIO::applyLine(uint32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits)
{
    termios tio {};
    if (::tcgetattr(m_fd, &tio) != 0)
        return errno;

    // Binary line: no translation, no echo, no signals, no software or hardware flow
    // control; parity checking (INPCK) is left as the port had it.
    tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    tio.c_oflag &= ~OPOST;
    tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // The switches below only add bits, so the old size, parity and stop bits must be cleared
    // here. For 7 data bits, even parity and 2 stop bits the result is CS7, PARENB and CSTOPB.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    // CREAD turns the receiver on; CLOCAL ignores the modem status lines, so a cable without
    // carrier detect works too.
    tio.c_cflag |= CREAD | CLOCAL;
    // With both at 0 a read never waits for bytes; waiting is left to waitReady.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    tio.c_cc[VSTART] = 0x11;
    tio.c_cc[VSTOP] = 0x13;

    switch (dataBits) {
    case 5: tio.c_cflag |= CS5; break;
    case 6: tio.c_cflag |= CS6; break;
    case 7: tio.c_cflag |= CS7; break;
    case 8: tio.c_cflag |= CS8; break;
    default: return EINVAL;
    }
    switch (parityCode(parity)) {
    case ParityOdd: tio.c_cflag |= PARENB | PARODD; break;
    case ParityEven: tio.c_cflag |= PARENB; break;
    // CMSPAR makes the parity bit constant: with PARODD it is always 1 (mark), without it always 0
    // (space).
    case ParityMark: tio.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case ParitySpace: tio.c_cflag |= PARENB | CMSPAR; break;
    default: break;
    }
    if (stopBits == 2 || stopBits == 15)
        tio.c_cflag |= CSTOPB;

    speed_t speed;
    if (!baudConstant(baud, &speed))
        return EINVAL;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0)
        return errno;
    if (::tcsetattr(m_fd, TCSANOW, &tio) != 0)
        return errno;

    // DTR and RTS on; a device without modem lines (a pseudo-terminal) refuses this,
    // which does not matter for the transfer.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(m_fd, TIOCMBIS, &lines);

    // Recorded only once the device has taken the settings, so these members keep the last line
    // that was really set.
    m_baud = baud;
    m_parity = parityCode(parity);
    m_dataBits = dataBits;
    m_stopBits = stopBits;
    return 0;
}

int32_t SerialIO::Close()
{
    if (m_fd < 0)
        return 0;
    ::ioctl(m_fd, TIOCNXCL);
    const int result = ::close(m_fd);
    // Cleared even if close failed, because the descriptor must not be used or closed a second
    // time. This also makes a further Close, such as the one in the destructor, do nothing.
    m_fd = -1;
    return result == 0 ? 0 : errno;
}

bool SerialIO::SetBreak()
{
    return IsOpen() && ::ioctl(m_fd, TIOCSBRK) == 0;
}

bool SerialIO::ClearBreak()
{
    return IsOpen() && ::ioctl(m_fd, TIOCCBRK) == 0;
}

bool SerialIO::PurgeInput()
{
    return IsOpen() && ::tcflush(m_fd, TCIFLUSH) == 0;
}

bool SerialIO::PurgeOutput()
{
    if (!IsOpen())
        return false;
    // On a pseudo-terminal nothing is flushed and the purge counts as done.
    return m_pseudoTerminal || ::tcflush(m_fd, TCOFLUSH) == 0;
}

int32_t SerialIO::GetInQueueCount() const
{
    int count = 0;
    // A closed port and a failed query look the same as an empty queue.
    if (!IsOpen() || ::ioctl(m_fd, FIONREAD, &count) != 0)
        return 0;
    return count;
}

int32_t SerialIO::GetOutQueueCount() const
{
    int count = 0;
    if (!IsOpen() || ::ioctl(m_fd, TIOCOUTQ, &count) != 0)
        return 0;
    return count;
}

bool SerialIO::WaitForInput(uint32_t ms) const
{
    return waitReady(POLLIN, ms);
}

bool SerialIO::waitReady(short events, uint32_t ms) const
{
    // Sleeping on a closed port keeps a caller that waits in a loop from using up the processor.
    if (!IsOpen()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return false;
    }
    pollfd entry {m_fd, events, 0};
    // The poll may end early, for instance on a signal, and then gives false; the loops that call
    // this check their own timer again, so a short wait does no harm.
    const int ready = ::poll(&entry, 1, static_cast<int>(ms));
    if (ready > 0 && (entry.revents & events))
        return true;
    // A hung-up line reports at once; sleep instead so the wait does not spin.
    if (ready > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return false;
}

int32_t SerialIO::ReadByteNoWait()
{
    if (!IsOpen())
        return -1;
    uint8_t byte = 0;
    // The result is wider than a byte so that a received 0xFF, which is 255, stays distinct from
    // -1 for no byte, a closed port or a failed read.
    return ::read(m_fd, &byte, 1) == 1 ? byte : -1;
}

int32_t SerialIO::Read(uint8_t* buffer, int32_t n, uint32_t firstTimeoutMs)
{
    CMilliTimer timer;
    int32_t count = 0;
    while (count < n) {
        const int32_t byte = ReadByteNoWait();
        if (byte >= 0) {
            buffer[count++] = static_cast<uint8_t>(byte);
            continue;
        }
        const uint32_t limit = count == 0 ? firstTimeoutMs : kInterByteTimeoutMs;
        const uint32_t elapsed = timer.Elapsed();
        if (elapsed >= limit)
            break;
        // Idle runs only until the first byte is there; after that a cancel is no longer noticed
        // and the call ends with n bytes or on the time limit.
        if (count == 0) {
            const int32_t idle = Idle();
            if (idle < 0)
                return idle;
        }
        // The check above guarantees that elapsed is below limit, so the unsigned subtraction
        // cannot wrap. With 1 ms left the sleep is 1 ms instead of a whole slice.
        waitReady(POLLIN, std::min(kPollSliceMs, limit - elapsed));
    }
    return count;
}

int32_t SerialIO::ReadUntil(uint8_t* buffer, int32_t n, uint8_t endByte, uint32_t firstTimeoutMs)
{
    CMilliTimer timer;
    int32_t count = 0;
    while (count < n) {
        const int32_t byte = ReadByteNoWait();
        // A 0 byte never belongs to a frame: line noise, dropped like a missing byte.
        if (byte > 0) {
            buffer[count++] = static_cast<uint8_t>(byte);
            // The time limit counts from the last byte kept, so a long frame may take longer in
            // total than any single gap. Dropped 0 bytes do not restart it, and a stream of them
            // still runs into the time-out.
            timer.Restart();
            if (byte == endByte)
                break;
            continue;
        }
        const uint32_t limit = count == 0 ? firstTimeoutMs : kInterByteTimeoutMs;
        const uint32_t elapsed = timer.Elapsed();
        if (elapsed >= limit)
            break;
        // Unlike in Read, Idle is also called in the middle of a frame; a cancel there returns the
        // negative result, and the count of bytes already stored is lost.
        const int32_t idle = Idle();
        if (idle < 0)
            return idle;
        // After a dropped 0 byte more may already be waiting, so the next read follows without a
        // sleep.
        if (byte < 0)
            waitReady(POLLIN, std::min(kPollSliceMs, limit - elapsed));
    }
    // The count alone does not show a complete frame: a time-out or a full buffer ends up here as
    // well, so the caller has to look at the last byte.
    return count;
}

int32_t SerialIO::WriteByte(uint8_t byte)
{
    CMilliTimer timer;
    // Waits for room in the output queue before writing. The result is 1 for a byte sent, 0 when
    // the write failed and negative when the queue stayed full or Idle aborted.
    while (GetOutQueueCount() >= kOutputQueueSize) {
        if (timer.Elapsed() >= kInterByteTimeoutMs)
            return -1;
        const int32_t idle = Idle();
        if (idle < 0)
            return idle;
        waitReady(POLLOUT, kPollSliceMs);
    }
    return IsOpen() && ::write(m_fd, &byte, 1) == 1 ? 1 : 0;
}

int32_t SerialIO::Write(const uint8_t* bytes, int32_t n)
{
    if (!IsOpen())
        return 0;
    int32_t count = 0;
    CMilliTimer stalled;
    while (count < n) {
        // The device may take just a part: if it accepts 400 of 1000 bytes, the next round offers
        // the 600 that start at bytes + 400.
        const ssize_t written = ::write(m_fd, bytes + count, static_cast<size_t>(n - count));
        if (written > 0) {
            count += static_cast<int32_t>(written);
            // The limit applies to time without progress, not to the whole transfer, so a long
            // message on a slow line does not time out while bytes keep going out.
            stalled.Restart();
            continue;
        }
        // A full queue or an interrupting signal is worth another try; any other error ends the
        // loop with the count written so far.
        if (written < 0 && errno != EAGAIN && errno != EINTR)
            break;
        if (stalled.Elapsed() >= kInterByteTimeoutMs)
            break;
        const int32_t idle = Idle();
        if (idle < 0)
            return idle;
        waitReady(POLLOUT, kPollSliceMs);
    }
    return count;
}

int32_t GFSerial::Idle()
{
    // The owner's Idle is virtual, so behind a TransSIO this reaches the transfer message, while a
    // plain SIO returns 0 and never aborts.
    return m_owner ? m_owner->Idle() : 0;
}

} // namespace td
