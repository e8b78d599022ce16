/*
 * Derives ports from the protocol index alone: 0 means serial, and other values, even negative
 * ones, mean Ethernet.
 */
#include "DmcPorts.h"

#include "LdPorts.h"

namespace td {

bool DmcPortServes(short protocolIndex, short port)
{
    if (protocolIndex == 0)
        return port == kLdSerialPort1 || port == kLdSerialPort2;
    return port == kLdEthernetPort;
}

short DmcDefaultPortKind(short protocolIndex)
{
    return protocolIndex == 0 ? kLdSerialPort1 : kLdEthernetPort;
}

} // namespace td
