/*
 * Fits the fetch/write driver to the Ethernet port and gives its base an address model built from
 * the configuration at each call.
 */
#include "CSimaticDriver.h"

#include "SimaticConfig.h"
#include "SimaticPages.h"

namespace td {

CSimaticDriver::CSimaticDriver() : CLdCanonicalDriver(&kSimaticConfig) {}

short CSimaticDriver::IsFunctionValidOnPort(short function, short port)
{
    return FunctionValidOn(function, port, {kLdEthernetPort});
}

short CSimaticDriver::GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                              char* parity)
{
    const LdSerialCommPar par{38400, 'O', 1, 8};
    return AnswerSerialPar(kLdEthernetPort, par, portKind, baud, dataBits, stopBits, parity);
}

short CSimaticDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return SimaticConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

SimaticAddressModel CSimaticDriver::AddressModel() const
{
    SimaticAddressModel model;
    // A system byte of 0 means S5 and any other value S7. The flag decides whether numbers in that
    // controller's data blocks count words or bytes.
    for (int controller = 0; controller < kSimaticControllerCount; ++controller)
        model.isS5[controller] = Config().U8(SimaticSystemOffset(controller)) == 0;
    return model;
}

} // namespace td
