#pragma once
// A serial line of a fixed speed between two pseudo-terminals: the program opens the
// relay's own device (DevicePath) as its serial port, and the relay hands every byte on
// to the far device (the terminal simulator's) and back, each direction no faster than
// the line: a byte leaves the relay when its ten bits (8N1) would have arrived at the
// given baud rate, counted from when the line was last free. It counts the bytes of both
// directions, so that a benchmark can set its time beside what the line alone needs.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/prctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace td::bench {

class PacingRelay {
public:
    PacingRelay(const std::string& farDevice, double baud) : m_nsPerByte(10.0 * 1e9 / baud)
    {
        char name[256] = {};
        if (openpty(&m_master, &m_slaveKeeper, name, nullptr, nullptr) != 0)
            std::abort();
        m_devicePath = name;
        m_far = ::open(farDevice.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_far < 0)
            std::abort();
        for (int fd : {m_slaveKeeper, m_far}) {
            termios mode {};
            tcgetattr(fd, &mode);
            cfmakeraw(&mode);
            tcsetattr(fd, TCSANOW, &mode);
        }
        m_down = std::thread([this] { carry(m_master, m_far, m_bytesDown); });
        m_up = std::thread([this] { carry(m_far, m_master, m_bytesUp); });
    }

    ~PacingRelay()
    {
        m_stop = true;
        m_down.join();
        m_up.join();
        for (int fd : {m_master, m_slaveKeeper, m_far})
            ::close(fd);
    }

    PacingRelay(const PacingRelay&) = delete;
    PacingRelay& operator=(const PacingRelay&) = delete;

    const std::string& DevicePath() const { return m_devicePath; }
    // Bytes carried from the program to the far end, and back.
    uint64_t BytesDown() const { return m_bytesDown; }
    uint64_t BytesUp() const { return m_bytesUp; }
    // Seconds the line needs for count bytes.
    double LineSeconds(uint64_t count) const { return double(count) * m_nsPerByte * 1e-9; }

private:
    static int64_t nowNs()
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    static void sleepUntil(int64_t ns)
    {
        const timespec until {time_t(ns / 1000000000), long(ns % 1000000000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        }
    }

    // Reads what comes in at from and writes each byte to to once the line has carried it.
    // Every byte due by the time the relay wakes goes out in one write: a relay that writes
    // byte by byte spends about as long per byte as the line at this speed (a write, and
    // the reader woken for it), falls behind whenever it is scheduled late and would make
    // the line look slower than it is. No byte ever leaves before its time.
    void carry(int from, int to, std::atomic<uint64_t>& counted)
    {
        // Wake-ups to the microsecond, not the default 50 us late.
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        char buffer[4096];
        int64_t lineFree = 0;
        while (!m_stop) {
            pollfd entry {from, POLLIN, 0};
            if (::poll(&entry, 1, 5) <= 0)
                continue;
            const ssize_t n = ::read(from, buffer, sizeof buffer);
            if (n <= 0) {
                // EIO while the program has its end closed.
                if (n < 0 && errno != EIO && errno != EAGAIN && errno != EINTR)
                    return;
                ::usleep(1000);
                continue;
            }
            // The first byte started on the line when it was written or when the line was
            // free again, whichever came later; one byte after another from there.
            const int64_t start = std::max(nowNs(), lineFree);
            auto arrival = [&](ssize_t count) { return start + int64_t(double(count) * m_nsPerByte); };
            for (ssize_t sent = 0; sent < n;) {
                sleepUntil(arrival(sent + 1));
                ssize_t due = sent + 1;
                for (const int64_t now = nowNs(); due < n && arrival(due + 1) <= now;)
                    ++due;
                // Counted before they are written: once the reader has them, they are counted.
                counted += uint64_t(due - sent);
                while (sent < due) {
                    const ssize_t put = ::write(to, buffer + sent, size_t(due - sent));
                    if (put > 0)
                        sent += put;
                    else if (put < 0 && errno != EINTR)
                        return;
                }
            }
            lineFree = arrival(n);
        }
    }

    const double m_nsPerByte;
    int m_master = -1;
    int m_slaveKeeper = -1;
    int m_far = -1;
    std::string m_devicePath;
    std::atomic<bool> m_stop {false};
    std::atomic<uint64_t> m_bytesDown {0};
    std::atomic<uint64_t> m_bytesUp {0};
    std::thread m_down;
    std::thread m_up;
};

} // namespace td::bench
