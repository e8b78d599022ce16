/*
 * Answers port and serial questions for the motion controller driver by the index of the selected
 * protocol, and opens its settings sheet.
 */
#include "CDmcMotionDriver.h"

#include "DmcConfig.h"
#include "DmcPages.h"
#include "DmcPorts.h"

namespace td {

CDmcMotionDriver::CDmcMotionDriver() : CLdCanonicalDriver(&kDmcConfig) {}

short CDmcMotionDriver::IsFunctionValidOnPort(short function, short port)
{
    // Only function 5 depends on the protocol's ports; every other function goes to the base rule.
    if (function == 5)
        return DmcPortServes(SelectedProtocolIndex(), port);
    return FunctionValidOn(function, port, {});
}

short CDmcMotionDriver::CanRunWithResources(short count, short* resources)
{
    // One suitable port is enough; an empty list gives 0.
    for (short i = 0; i < count; ++i) {
        if (DmcPortServes(SelectedProtocolIndex(), resources[i]))
            return 1;
    }
    return 0;
}

short CDmcMotionDriver::GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                                char* parity)
{
    // The initialiser runs baud, parity, stop bits, data bits, which is not the order of the
    // output parameters.
    const LdSerialCommPar par{19200, 'N', 1, 8};
    return AnswerSerialPar(DmcDefaultPortKind(SelectedProtocolIndex()), par, portKind, baud, dataBits, stopBits,
                           parity);
}

short CDmcMotionDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return DmcConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

} // namespace td
