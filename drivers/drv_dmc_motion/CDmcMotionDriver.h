#pragma once
// The driver object of the motion controller driver: Galil mnemonics, bits, registers and
// array variables; ports and pages by the selected protocol's index.

#include "CLdCanonicalDriver.h"
#include "DmcAddress.h"

namespace td {

class CDmcMotionDriver : public CLdCanonicalDriver<DmcAddressModel> {
public:
    CDmcMotionDriver();

    // Function 2 by the base's rule, function 5 on the ports of the protocol (DmcPorts.h).
    short IsFunctionValidOnPort(short function, short port) override;
    short CanRunWithResources(short count, short* resources) override;
    // The protocol's port kind, 19200 baud, 8 data bits, 1 stop bit, no parity.
    short GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                  char* parity) override;
    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;
};

} // namespace td
