#pragma once
// The driver object of the Modbus drivers: the address operations on the slave or the master
// form of the Modbus address model, with the numbering options read from the driver's own
// configuration block, and the port answers the Modbus drivers share (RTU on serial ports 1
// and 2, TCP on the Ethernet port 11).

#include "CLdDriver.h"
#include "ModbusAddress.h"

namespace td {

// Port and resource numbers of the host.
inline constexpr short kLdSerialPort1 = 1;
inline constexpr short kLdSerialPort2 = 2;
inline constexpr short kLdEthernetPort = 11;

class CModbusDriver : public CLdDriver {
public:
    CModbusDriver(const LdConfigDescription* config, ModbusForm form) : CLdDriver(config), m_form(form) {}

    short Init() override { return InitFirstModel(); }

    short ValidateIO(const char* io) override;
    short IOToConvNotation(const char* io, char* out, short len) override;
    short IOFromConvNotation(const char* conv, char* out, short len) override;
    short SubtractIO(const char* a, const char* b, int* diff) override;
    short AddIO(const char* io, int offset, char* out, short len) override;
    short CmpIO(const char* a, const char* b, short* cmp) override;
    short IsDigital(const char* io) override;
    short IsAnalog(const char* io) override;
    short AddressBase(const char* io) override;
    short MaxLenAddress() override;
    short SplitIO(const char* io, char* base, short len, int* datatype, short* index) override;
    short BuildIO(const char* base, int datatype, short index, char* out, short len) override;
    short GetDefaultClockIO(char* buf, short len) override;

    // RTU (protocol 0) runs on serial port 1 or 2, TCP (protocol 1) on the Ethernet port.
    short CanRunWithResources(short count, short* resources) override;
    // 9600 baud, 8 data bits, 1 stop bit, no parity; port kind 11 for TCP, else 1.
    short GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                  char* parity) override;

    bool IsTcpSelected() const { return SelectedProtocolIndex() == 1; }
    // The options this driver's configuration sets for reading and writing addresses.
    virtual ModbusOptions Options() const = 0;

    // Parses with this driver's form and options; false when the text is not an address
    // (the record then holds what the parser read before it stopped).
    bool Parse(const char* io, ModbusAddress& address) const;
    bool Format(const ModbusAddress& address, std::string& text) const;

protected:
    // Address values of the configuration are read with the options the incoming
    // configuration sets (they were written with them), and entry 0 is taken even with
    // one-based addressing: the default mapping rows hold entry 0, and a stored
    // configuration must read back whole.
    virtual ModbusOptions IncomingOptions() const { return Options(); }
    short ParseConfigAddress(const std::string& text, std::span<unsigned char> field) override;
    short FormatConfigAddress(std::span<const unsigned char> field, std::string& text) override;

private:
    short ParseValid(const char* io, ModbusAddress& address);

    ModbusForm m_form;
};

} // namespace td
