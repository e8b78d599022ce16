#pragma once
// The driver object of the fetch/write driver: Siemens addresses counted by the S5 or S7
// choice of each controller, function 5 on the Ethernet port, and the driver's pages.

#include "CLdCanonicalDriver.h"
#include "SimaticAddress.h"

namespace td {

class CSimaticDriver : public CLdCanonicalDriver<SimaticAddressModel> {
public:
    CSimaticDriver();

    // Function 2 by the base's rule, function 5 on the Ethernet port only.
    short IsFunctionValidOnPort(short function, short port) override;
    // Port kind 11, 38400 baud, 8 data bits, 1 stop bit, odd parity.
    short GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                  char* parity) override;
    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;

protected:
    SimaticAddressModel AddressModel() const override;
};

} // namespace td
