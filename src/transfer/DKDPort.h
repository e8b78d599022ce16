#pragma once
// The settings of the port through which the designer itself talks to a terminal: the
// serial port and its line, the retries and reply time-out of the transfer protocol, and
// whether the transfer runs over a serial line, TCP/IP or a modem. One instance belongs to
// the application (not to a project); it is kept in the user's settings, section
// "Transfer communication".
//
// Which values are allowed is the current terminal's transfer port converter's matter
// (DKDPortConverterSeam.h); a value check never changes the stored value.

#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/fields/DFBaudrate.h"
#include "core/fields/DFParity.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace td {

class SettingsStore;

class DKDPort : public DBase {
public:
    // The serial port: 1 "COM1" to 9 "COM9".
    class KDPortField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "KDPort"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 9; }
        // Only what the port converter accepts; nothing without one.
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = 1;
    };

    class BaudrateField : public DFBaudrate {
    public:
        // The port converter's verdict; every rate without a converter.
        bool IsInRange(uint32_t value) const override;
        // "1200" to "57600", and "??" (never a valid rate), whatever the converter accepts.
        const char* GetChoiceText(int n) const override;
        int GetChoiceCount() const override;
    };

    class StopbitField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "StopBits"; }
    };

    class DatabitField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "DataBits"; }
        // The port converter's verdict; nothing is accepted without a converter.
        bool IsInRange(uint32_t value) const override;
    };

    // Transfer attempts after the first.
    class RetryField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Retries"; }
        bool IsInRange(uint32_t value) const override;
    };

    // Reply time-out in milliseconds.
    class TimeoutField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Timeout"; }
        bool IsInRange(uint32_t value) const override;
    };

    enum Protocol : int32_t { ProtocolSerial = 0, ProtocolTCPIP = 1, ProtocolModem = 2 };

    static constexpr const char* kSettingsSection = "Transfer communication";

    DKDPort();
    // A whole copy, the protocol included.
    DKDPort(const DKDPort& other);
    ~DKDPort() override = default;

    void Serialize(BinaryArchive& archive) override;
    void Init() override;
    // The base part and the fields; the protocol is not a field and stays.
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Port 1, the best accepted baud rate, no parity, 1 stop bit, 8 data bits, 3 retries,
    // 10000 ms, serial.
    void SetDefaults();
    // "Protocol_TCPIP" and "Protocol_Modem" (exactly so) select those; any other text serial.
    void SetProtocolText(std::string_view text);
    void GetProtocolText(std::string& text) const;
    int32_t GetProtocol() const { return m_protocol; }
    void SetProtocol(int32_t protocol) { m_protocol = protocol; }
    // Whether the current terminal has a transfer port converter to check values.
    static bool HasPortConverter();

    // A serial device chosen by its path in place of a COM port (empty: the port field's
    // COM port). It is kept in the settings as the port.
    const std::string& GetDevice() const { return m_device; }
    void SetDevice(std::string path) { m_device = std::move(path); }
    // Whether a port text names a device by its path rather than a COM port.
    static bool IsDevicePath(std::string_view text) { return !text.empty() && text.front() == '/'; }
    // The port the serial line opens: the device, else "COM1" to "COM9" of the port field
    // by SerialPortIndex.
    std::string GetSerialPort() const;
    // The serial port of a port setting: 2 to 9 are ports 1 to 8, anything else port 0.
    static int32_t SerialPortIndex(int32_t portValue) { return portValue >= 2 && portValue <= 9 ? portValue - 1 : 0; }

    // Start-up: every key of the settings section is read with the current value's text
    // as default and applied through the field's text; a port that is a device path is
    // taken as the device. A number key whose text is not a number keeps the current
    // value.
    void LoadProfile(const SettingsStore& store);
    // Exit: writes every key back; false when the settings could not be saved.
    bool SaveProfile(SettingsStore& store) const;

    KDPortField& GetPortField() { return m_port; }
    const KDPortField& GetPortField() const { return m_port; }
    BaudrateField& GetBaudrateField() { return m_baudrate; }
    const BaudrateField& GetBaudrateField() const { return m_baudrate; }
    DFParity& GetParityField() { return m_parity; }
    const DFParity& GetParityField() const { return m_parity; }
    StopbitField& GetStopbitField() { return m_stopBits; }
    const StopbitField& GetStopbitField() const { return m_stopBits; }
    DatabitField& GetDatabitField() { return m_dataBits; }
    const DatabitField& GetDatabitField() const { return m_dataBits; }
    RetryField& GetRetryField() { return m_retries; }
    const RetryField& GetRetryField() const { return m_retries; }
    TimeoutField& GetTimeoutField() { return m_timeout; }
    const TimeoutField& GetTimeoutField() const { return m_timeout; }

private:
    KDPortField m_port;
    BaudrateField m_baudrate;
    DFParity m_parity;
    StopbitField m_stopBits;
    DatabitField m_dataBits;
    RetryField m_retries;
    TimeoutField m_timeout;
    int32_t m_protocol = ProtocolSerial;
    std::string m_device;
};

} // namespace td
