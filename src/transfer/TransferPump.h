#pragma once
// What the user interface lends a transfer while it runs in the user-interface thread:
// every wait of the transfer calls the pump, which dispatches waiting events (painting,
// the Stop button) and shows the progress. A Stop handler only sets the message's cancel
// flag; the transfer sees it after the pump returns, so no exception crosses the event
// loop.

#include <cstdint>

namespace td {

class TransferMessage;

class TransferPump {
public:
    virtual ~TransferPump() = default;

    // Dispatches up to n waiting events (all of them for n = 0). Returns how many are still
    // waiting (0 lets the transfer show its progress), or a negative number when the
    // application is quitting.
    virtual int32_t DispatchEvents(int32_t n) = 0;
    // Shows the message's status and progress (called at most about once a second
    // unless the progress changed).
    virtual void UpdateProgress(const TransferMessage& message) = 0;
};

} // namespace td
