/*
 * Supplies the slave side's numbering options, function answers and configuration sheet. The
 * options are read from the configuration block on each call, so a changed setting applies to the
 * next address operation.
 */
#include "CModbusSlaveDriver.h"

#include "LdProtocolTable.h"

namespace td {

ModbusOptions CModbusSlaveDriver::Options() const
{
    ModbusOptions options;
    options.oneBased = Config().U8(kSlaveAddrFormOffset) != 0;
    return options;
}

short CModbusSlaveDriver::IsFunctionSupported(short function)
{
    return function >= 1 && function <= 4;
}

short CModbusSlaveDriver::IsFunctionValidOnPort(short function, short port)
{
    const bool serial = port == kLdSerialPort1 || port == kLdSerialPort2;
    // Function 5 on port 11 gives 1 with TCP selected and 0 with RTU; on a serial port it gives 1
    // with either.
    if (function == 5)
        return serial || (IsTcpSelected() && port == kLdEthernetPort);
    if (function == 7)
        return !IsTcpSelected() && serial;
    return 0;
}

ModbusSlaveSheet CModbusSlaveDriver::SheetShape() const
{
    ModbusSlaveSheet shape;
    shape.tcp = IsTcpSelected();
    shape.conversion = !LdTelegramPageHidden();
    return shape;
}

short CModbusSlaveDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return ModbusSlaveConfigure(Config(), SheetShape(), LdPortsOf(portCount, portIds, portNames));
}

} // namespace td
