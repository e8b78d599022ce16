#include "CModbusResponderDriver.h"

#include "LdProtocolTable.h"

#include <cstring>

namespace td {

namespace {

bool isQ50(const char* terminal)
{
    return terminal != nullptr && std::strcmp(terminal, kQ50Terminal) == 0;
}

} // namespace

short CModbusResponderDriver::GetDriverSupportsTerminal(const char* terminal)
{
    const short served = LdSupportsTerminal(terminal);
    // The flag that hides the telegram page stands for "the terminal is a Q50" here.
    LdSetTelegramPageHidden(isQ50(terminal));
    return served || isQ50(terminal);
}

int CModbusResponderDriver::GetDriverBinarySizeForTerminal(const char* terminal)
{
    if (!isQ50(terminal))
        return CModbusSlaveDriver::GetDriverBinarySizeForTerminal(terminal);
    const LdResource* image = LdFindImage(SelectedProtocolIndex(), kQ50ImageType);
    return image ? static_cast<int>(image->bytes.size()) : 0;
}

short CModbusResponderDriver::GetDriverBinaryForTerminal(const char* terminal, void* dst, int offset, int len)
{
    if (!isQ50(terminal))
        return CModbusSlaveDriver::GetDriverBinaryForTerminal(terminal, dst, offset, len);
    const LdResource* image = LdFindImage(SelectedProtocolIndex(), kQ50ImageType);
    return image ? LdCopyImage(image->bytes, dst, offset, len) : 0;
}

short CModbusResponderDriver::GetDriverInfo(char* name, short len, int* version, int* driverId)
{
    if (!CModbusSlaveDriver::GetDriverInfo(name, len, version, driverId))
        return 0;
    if (LdTelegramPageHidden())
        *version = kQ50ImageVersion;
    return 1;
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
