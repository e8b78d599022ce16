#pragma once
// The channel a transfer message talks to the terminal through: the serial line, the
// transfer file or TCP/IP. Every wait inside a channel polls and calls Idle, through
// which the owning message keeps the user interface alive and notices a cancel.

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace td {

class TransferMessage;

class BaseIO {
public:
    BaseIO() = default;
    BaseIO(const BaseIO&) = delete;
    BaseIO& operator=(const BaseIO&) = delete;
    virtual ~BaseIO() = default;

    // Called while waiting; a negative result aborts the wait.
    virtual int32_t Idle() = 0;
    virtual bool SetBreak() = 0;
    virtual bool ClearBreak() = 0;
    // Discards received bytes not yet read.
    virtual bool PurgeInput() = 0;
    // Discards bytes not yet sent.
    virtual bool PurgeOutput() = 0;
    // True when all n bytes went out.
    virtual bool Write(const uint8_t* bytes, int32_t n) = 0;
    // Reads up to n bytes; returns the count read.
    virtual int32_t Read(uint8_t* buffer, int32_t n, uint32_t timeoutMs) = 0;
    // Reads until the end byte (stored and counted), n bytes or a time-out; returns the
    // count stored, or a negative number when Idle aborted the wait.
    virtual int32_t ReadUntil(uint8_t* buffer, int32_t n, uint8_t endByte, uint32_t timeoutMs) = 0;
    virtual int32_t GetOutQueueCount() = 0;
    virtual int32_t GetInQueueCount() = 0;
    // Waits at most ms for received bytes and returns as soon as there are some; true
    // when there are. A channel that cannot wait on its input sleeps ms.
    virtual bool WaitForInput(uint32_t ms)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return GetInQueueCount() > 0;
    }

    // Where the channel leads, in words for the user ("the serial port COM1 (/dev/ttyS0)");
    // empty for a channel that leads to no terminal.
    virtual std::string GetPlace() const { return {}; }

    TransferMessage* GetOwner() const { return m_owner; }
    void SetOwner(TransferMessage* owner) { m_owner = owner; }

private:
    TransferMessage* m_owner = nullptr;
};

} // namespace td
