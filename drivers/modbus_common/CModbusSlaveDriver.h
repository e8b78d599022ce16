#pragma once
// The driver object of the Modbus slave drivers: the terminal answers a Modbus master over
// a serial line (RTU, protocol 0) or over Ethernet (TCP, protocol 1). Slave form of the
// address model, one-based addressing taken from the configuration.

#include "CModbusDriver.h"
#include "ModbusSlaveConfig.h"
#include "ModbusSlavePages.h"

namespace td {

class CModbusSlaveDriver : public CModbusDriver {
public:
    CModbusSlaveDriver() : CModbusDriver(&kModbusSlaveConfig, ModbusForm::Slave) {}

    ModbusOptions Options() const override;

    // Functions 1 to 4.
    short IsFunctionSupported(short function) override;
    // Function 5 on the serial ports, and with TCP also on the Ethernet port; function 7 on
    // the serial ports with RTU only.
    short IsFunctionValidOnPort(short function, short port) override;

    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;

protected:
    // The pages of the sheet: the Ethernet timeout with TCP, the protocol conversion unless
    // the terminal asked about last hides it.
    virtual ModbusSlaveSheet SheetShape() const;
};

} // namespace td
