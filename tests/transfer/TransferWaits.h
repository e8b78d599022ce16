#pragma once
// For tests of the transfer's waits: a stopwatch, the limits that show a wait was cut
// short, and the user interface during a transfer that presses Stop once `after` has passed.

#include "transfer/TransferMessage.h"
#include "transfer/TransferPump.h"

#include <chrono>
#include <cstdint>

namespace td::test {

// A time-out the test shows is not waited out (a Stop cuts it short, the transfer file
// awaits nothing): the exchange has to end well before it.
inline constexpr uint32_t kNotWaitedOutMs = 20000;
inline constexpr int64_t kWellBeforeMs = 5000;

inline int64_t msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// Presses Stop once `after` has passed.
class StopButton : public TransferPump {
public:
    using Clock = std::chrono::steady_clock;

    StopButton(TransferMessage& message, std::chrono::milliseconds after)
        : m_message(message), m_pressAt(Clock::now() + after)
    {
        message.SetPump(this);
    }
    ~StopButton() override { m_message.SetPump(nullptr); }

    int32_t DispatchEvents(int32_t) override
    {
        ++calls;
        if (Clock::now() >= m_pressAt)
            m_message.Cancel();
        return 0;
    }
    void UpdateProgress(const TransferMessage&) override { ++refreshes; }

    int calls = 0;
    int refreshes = 0;

private:
    TransferMessage& m_message;
    Clock::time_point m_pressAt;
};

} // namespace td::test
