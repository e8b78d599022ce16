#pragma once
// The serial channel: a BaseIO on one serial port. TransSIO is the channel a transfer
// message opens; its waits let the message pump the user interface and notice Stop.

#include "transfer/BaseIO.h"
#include "transfer/SerialIO.h"

#include <memory>
#include <string>

namespace td {

class SIO : public BaseIO {
public:
    SIO() = default;
    ~SIO() override = default;

    // Opens the port ("COM1" or a device path, see SerialIO) when it differs from the
    // current one, then sets the line.
    bool Open(const std::string& port, uint32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits);
    bool OpenPort(const std::string& port);
    bool SetParams(uint32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits);
    bool IsOpen() const { return m_open; }
    // Why the last open failed, in words for the user.
    std::string GetErrorText() const;

    int32_t Idle() override { return 0; }
    std::string GetPlace() const override;
    bool SetBreak() override;
    bool ClearBreak() override;
    bool PurgeInput() override;
    bool PurgeOutput() override;
    bool Write(const uint8_t* bytes, int32_t n) override;
    int32_t Read(uint8_t* buffer, int32_t n, uint32_t timeoutMs) override;
    int32_t ReadUntil(uint8_t* buffer, int32_t n, uint8_t endByte, uint32_t timeoutMs) override;
    int32_t GetOutQueueCount() override;
    int32_t GetInQueueCount() override;
    bool WaitForInput(uint32_t ms) override;

    // One byte if one is waiting, else -1; one byte written (true when it went out); a
    // text written without its terminator.
    int32_t ReadByte();
    bool WriteByte(uint8_t byte);
    bool WriteText(const char* text);

    const std::string& GetPortName() const { return m_port; }
    uint32_t GetBaudrate() const;
    int32_t GetParity() const;
    int32_t GetDataBits() const;
    int32_t GetStopBits() const;

private:
    std::string m_port;
    bool m_open = false;
    std::unique_ptr<GFSerial> m_serial;
    std::string m_failure;
};

// The channel of a transfer message: while it waits with no input, the owning message
// pumps the user interface (and a Stop aborts the wait).
class TransSIO : public SIO {
public:
    int32_t Idle() override;
};

} // namespace td
