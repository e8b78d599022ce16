#pragma once
// The driver object of the sensor driver: ASCII data exchanged over TCP/IP with up to six
// sensors, each at its own IP address.

#include "CLdAddressDriver.h"
#include "SensorAddress.h"

namespace td {

class CSensorDriver : public CLdAddressDriver<SensorAddressModel> {
public:
    CSensorDriver();

    // Functions 1 and 3.
    short IsFunctionSupported(short function) override;
    // Function 2 by the framework's rule, function 5 on ports 1, 2 and 11.
    short IsFunctionValidOnPort(short function, short port) override;
    // Only the Ethernet port serves.
    short CanRunWithResources(short count, short* resources) override;
    // Port kind 11 with the usual serial values, which this driver does not use.
    short GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                  char* parity) override;
    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;

protected:
    // A parsed address must lie in the range of the selected model: -6 "Invalid address".
    short CheckAddress(const SensorAddress& address) override;
};

} // namespace td
