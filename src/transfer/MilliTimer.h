#pragma once
// A millisecond stopwatch for the waits of the transfer. It runs on the monotonic clock,
// so neither a change of the wall clock nor a long-running program disturbs a wait.

#include <chrono>
#include <cstdint>

namespace td {

class CMilliTimer {
public:
    CMilliTimer() : m_start(Clock::now()) {}

    // Milliseconds since the start (or the last Restart).
    uint32_t Elapsed() const
    {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_start);
        return static_cast<uint32_t>(elapsed.count());
    }
    uint32_t ElapsedMs() const { return Elapsed(); }
    bool Restart()
    {
        m_start = Clock::now();
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start;
};

} // namespace td
