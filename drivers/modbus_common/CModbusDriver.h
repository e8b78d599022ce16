#pragma once
// The driver object of the Modbus drivers: the address operations on the slave or the master
// form of the Modbus address model, with the numbering options read from the driver's own
// configuration block, and the port answers the Modbus drivers share (RTU on serial ports 1
// and 2, TCP on the Ethernet port 11).

#include "CLdAddressDriver.h"
#include "LdPorts.h"
#include "ModbusAddress.h"

namespace td {

class CModbusDriver : public CLdAddressDriver<ModbusAddressModel> {
public:
    CModbusDriver(const LdConfigDescription* config, ModbusForm form) : CLdAddressDriver(config), m_form(form) {}

    // RTU (protocol 0) runs on serial port 1 or 2, TCP (protocol 1) on the Ethernet port.
    short CanRunWithResources(short count, short* resources) override;
    // 9600 baud, 8 data bits, 1 stop bit, no parity; port kind 11 for TCP, else 1.
    short GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                  char* parity) override;

    bool IsTcpSelected() const { return SelectedProtocolIndex() == 1; }
    // The options this driver's configuration sets for reading and writing addresses.
    virtual ModbusOptions Options() const = 0;

protected:
    // This driver's form, with the options its configuration sets now.
    ModbusAddressModel AddressModel() const override { return {m_form, Options()}; }

    // Address values of the configuration are read with the options the incoming
    // configuration sets (they were written with them), and entry 0 is taken even with
    // one-based addressing: the default mapping rows hold entry 0, and a stored
    // configuration must read back whole.
    virtual ModbusOptions IncomingOptions() const { return Options(); }
    short ParseConfigAddress(const std::string& text, std::span<unsigned char> field) override;
    short FormatConfigAddress(std::span<const unsigned char> field, std::string& text) override;

private:
    ModbusForm m_form;
};

} // namespace td
