/*
 * Adapts the shared address driver to tag addresses reached over Ethernet. It limits which bases
 * may take an index and which ports may serve, and leaves the rest of the address work to the base
 * class.
 */
#include "CTagDriver.h"

#include "LdPorts.h"
#include "TagConfig.h"
#include "TagPages.h"

#include <cstring>

namespace td {

CTagDriver::CTagDriver() : CLdAddressDriver(&kTagConfig) {}

// An index other than 0 needs a base containing "." or "]": "Tag" with index 2 fails with
// LD_ERR_INVALID_PARAMETER, while "Tag[0]" goes on to the base class. If ValidateIO refuses the
// base, 0 is returned without setting a second error.
short CTagDriver::BuildIO(const char* base, int datatype, short index, char* out, short len)
{
    // A base that is no tag address is reported as such first.
    if (index != 0 && std::strchr(base, '.') == nullptr && std::strchr(base, ']') == nullptr)
        return ValidateIO(base) ? LdSetError(LD_ERR_INVALID_PARAMETER) : 0;
    return CLdAddressDriver::BuildIO(base, datatype, index, out, len);
}

short CTagDriver::IsFunctionSupported(short function)
{
    return function == 1 || function == 3;
}

short CTagDriver::IsFunctionValidOnPort(short function, short port)
{
    if (function == 5)
        return port == kLdEthernetPort;
    if (function == 2)
        return CLdAddressDriver::IsFunctionValidOnPort(function, port);
    return 0;
}

short CTagDriver::CanRunWithResources(short count, short* resources)
{
    // The first Ethernet port found settles it; other ports in the list do no harm.
    for (short i = 0; i < count; ++i) {
        if (resources[i] == kLdEthernetPort)
            return 1;
    }
    return 0;
}

short CTagDriver::GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                          char* parity)
{
    *portKind = kLdEthernetPort;
    *baud = 9600;
    *dataBits = 8;
    *stopBits = 1;
    *parity = 'N';
    return 1;
}

short CTagDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return TagConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

} // namespace td
