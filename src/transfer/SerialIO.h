#pragma once
// The serial port under the serial channel: one termios device, opened exclusively, read
// and written byte-wise through polling loops that call an idle callback.
//
// A port is named "COM1" to "COM9" or by the path of its device. Port numbers count from
// 0 (COM1). The device of each COM port comes from the settings store, section "Serial
// devices", values "COM1" to "COM9"; without a value port n is /dev/ttyS<n>.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace td {

class SIO;

class SerialIO {
public:
    // Parity codes; the letters 'N', 'O', 'E', 'M', 'S' (either case) are accepted too.
    enum Parity { ParityNone = 0, ParityOdd = 1, ParityEven = 2, ParityMark = 3, ParitySpace = 4 };

    static constexpr int32_t kErrorOpen = -1;
    static constexpr int32_t kInputQueueSize = 1024;
    static constexpr int32_t kOutputQueueSize = 1024;
    static constexpr uint32_t kInterByteTimeoutMs = 1000;

    SerialIO() = default;
    SerialIO(const SerialIO&) = delete;
    SerialIO& operator=(const SerialIO&) = delete;
    virtual ~SerialIO();

    // Called in every wait; a negative result aborts the wait and is returned.
    virtual int32_t Idle() { return 0; }

    // Opens the port's device and sets the line. Returns 0, kErrorOpen when the device
    // cannot be opened (missing, busy, not a serial device), or the system error number
    // when the line settings are refused (the device is closed again).
    // Stop bits 2 and 15 (one and a half) both give two stop bits: termios has no 1.5.
    int32_t Open(const std::string& port, uint32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits);
    // Closes the device; 0, or the system error of the close.
    int32_t Close();
    bool IsOpen() const { return m_fd >= 0; }

    int32_t GetLastError() const { return m_lastError; }
    // Why the last Open failed, in words for the user; empty after a success.
    const std::string& GetLastErrorText() const { return m_lastErrorText; }
    const std::string& GetDevicePath() const { return m_devicePath; }
    // The port's name and device, as "COM1 (/dev/ttyS0)", since the last Open.
    const std::string& GetPortAndDevice() const { return m_portAndDevice; }

    bool SetBreak();
    bool ClearBreak();
    bool PurgeInput();
    // Discards bytes written but not yet sent. A pseudo-terminal sends nothing itself: it
    // hands every written byte to its other end at once, so there is nothing to discard
    // (its flush would drop bytes from the other end's input that end has not read yet).
    bool PurgeOutput();
    int32_t GetInQueueCount() const;
    int32_t GetOutQueueCount() const;

    // One byte if one is waiting (0 to 255), else -1.
    int32_t ReadByteNoWait();
    // Reads up to n bytes; before the first byte waits up to firstTimeoutMs calling Idle,
    // after it up to the inter-byte time-out since the call began. Returns the count, or
    // a negative Idle result.
    int32_t Read(uint8_t* buffer, int32_t n, uint32_t firstTimeoutMs);
    // Reads until endByte (stored and counted) or n bytes; 0 bytes are dropped. Before the
    // first byte the limit is firstTimeoutMs, after it the inter-byte time-out since the
    // last byte. Returns the count stored (the buffer is not terminated), or a negative
    // Idle result.
    int32_t ReadUntil(uint8_t* buffer, int32_t n, uint8_t endByte, uint32_t firstTimeoutMs);
    // 1 when written, 0 when the port refused it, -1 when the output stayed full for the
    // inter-byte time-out, or a negative Idle result.
    int32_t WriteByte(uint8_t byte);
    // Writes n bytes; a stalled output is waited for (calling Idle) up to the inter-byte
    // time-out. Returns the count written, or a negative Idle result.
    int32_t Write(const uint8_t* bytes, int32_t n);

    uint32_t GetBaudrate() const { return m_baud; }
    int32_t GetParity() const { return m_parity; }
    int32_t GetDataBits() const { return m_dataBits; }
    int32_t GetStopBits() const { return m_stopBits; }

    // The name of a port number: "COM1" for 0.
    static std::string PortName(int32_t port);
    // The device path of a port: a COM port's configured device, or the path itself.
    static std::string DevicePathForPort(const std::string& port);
    // The port's name with its device, as "COM1 (/dev/ttyS0)"; a device path alone.
    static std::string PortAndDevice(const std::string& port);
    // The serial devices of this machine, sorted: each terminal device of classFolder
    // (the kernel's tty class) that belongs to hardware (a USB adapter, a modem, a UART),
    // leaving out the standard serial ports that have no UART behind them, as a path
    // under deviceFolder where that exists.
    static std::vector<std::string> SystemSerialDevices(const std::filesystem::path& classFolder = "/sys/class/tty",
                                                        const std::filesystem::path& deviceFolder = "/dev");
    // Waits up to ms for received bytes; true when there are some.
    bool WaitForInput(uint32_t ms) const;

private:
    int32_t applyLine(uint32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits);
    // Waits up to ms for the device to become readable (or writable); true when it is.
    bool waitReady(short events, uint32_t ms) const;
    void failOpen(int32_t error, const std::string& text);

    int m_fd = -1;
    bool m_pseudoTerminal = false;
    int32_t m_lastError = 0;
    std::string m_lastErrorText;
    std::string m_devicePath;
    std::string m_portAndDevice;
    uint32_t m_baud = 0;
    int32_t m_parity = ParityNone;
    int32_t m_dataBits = 8;
    int32_t m_stopBits = 1;
};

// The port of a serial channel: its waits call the channel's idle callback.
class GFSerial : public SerialIO {
public:
    explicit GFSerial(SIO* owner = nullptr) : m_owner(owner) {}
    void SetOwner(SIO* owner) { m_owner = owner; }
    int32_t Idle() override;

private:
    SIO* m_owner;
};

} // namespace td
