/*
 * Gives the shared address driver what is particular to the sensors: the configuration record, the
 * range check against the selected model, and the rules for functions and ports. Parsing and
 * formatting of addresses come from the address model, not from here.
 */
#include "CSensorDriver.h"

#include "LdPorts.h"
#include "SensorConfig.h"
#include "SensorPages.h"

namespace td {

CSensorDriver::CSensorDriver() : CLdAddressDriver(&kSensorConfig) {}

short CSensorDriver::CheckAddress(const SensorAddress& address)
{
    char protocol[256], model[256];
    // The model is asked for only when there is an address, so an empty one passes even with no
    // model selected. A failed lookup is reported like a number out of range.
    if (address.kind != SensorNone &&
        (!GetSelectedPLCModel(protocol, sizeof protocol, model, sizeof model) || !SensorInModelRange(address, model)))
        return LdSetErrorText(LD_ERR_VALIDATION, "Invalid address");
    return 1;
}

short CSensorDriver::IsFunctionSupported(short function)
{
    return function == 1 || function == 3;
}

short CSensorDriver::IsFunctionValidOnPort(short function, short port)
{
    if (function == 5)
        return port == kLdSerialPort1 || port == kLdSerialPort2 || port == kLdEthernetPort;
    if (function == 2)
        return CLdAddressDriver::IsFunctionValidOnPort(function, port);
    return 0;
}

short CSensorDriver::CanRunWithResources(short count, short* resources)
{
    // One Ethernet port among the resources is enough; an empty list gives 0.
    for (short i = 0; i < count; ++i) {
        if (resources[i] == kLdEthernetPort)
            return 1;
    }
    return 0;
}

short CSensorDriver::GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                             char* parity)
{
    // The serial values come from the framework's default port, and only the port kind is
    // replaced.
    LdSerialCommPar par;
    LdCanonicalDefaultPort(par);
    *portKind = kLdEthernetPort;
    *baud = par.baud;
    *dataBits = par.dataBits;
    *stopBits = par.stopBits;
    *parity = par.parity;
    return 1;
}

short CSensorDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return SensorConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

} // namespace td
