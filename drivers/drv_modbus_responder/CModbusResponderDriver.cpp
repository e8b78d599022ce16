#include "CModbusResponderDriver.h"

#include "LdProtocolTable.h"

namespace td {

short CModbusResponderDriver::GetDriverSupportsTerminal(const char* terminal)
{
    const short served = CLdQ50FamilyDriver::GetDriverSupportsTerminal(terminal);
    // The flag that hides the telegram page stands for "the terminal is a Q50" here.
    LdSetTelegramPageHidden(LdQ50LastAsked());
    return served;
}

short CModbusResponderDriver::IsFunctionValidOnPort(short function, short port)
{
    if (function == 5)
        return IsTcpSelected() ? port == kLdEthernetPort : port == kLdSerialPort1 || port == kLdSerialPort2;
    return CModbusSlaveDriver::IsFunctionValidOnPort(function, port);
}

ModbusSlaveSheet CModbusResponderDriver::SheetShape() const
{
    ModbusSlaveSheet shape = CModbusSlaveDriver::SheetShape();
    shape.aboutExtra = "NRX version 3.01.1";
    return shape;
}

} // namespace td
