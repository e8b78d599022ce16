#pragma once
// The driver object of the sensor driver: ASCII data exchanged over TCP/IP with up to six
// sensors, each at its own IP address.

#include "CLdDriver.h"
#include "SensorAddress.h"

namespace td {

class CSensorDriver : public CLdDriver {
public:
    CSensorDriver();

    short Init() override { return InitFirstModel(); }

    short ValidateIO(const char* io) override;
    short IOToConvNotation(const char* io, char* out, short len) override;
    short IOFromConvNotation(const char* conv, char* out, short len) override;
    short SubtractIO(const char* a, const char* b, int* diff) override;
    short AddIO(const char* io, int offset, char* out, short len) override;
    short CmpIO(const char* a, const char* b, short* cmp) override;
    short IsDigital(const char* io) override;
    short IsAnalog(const char* io) override;
    short AddressBase(const char* io) override;
    short MaxLenAddress() override;
    short SplitIO(const char* io, char* base, short len, int* datatype, short* index) override;
    short BuildIO(const char* base, int datatype, short index, char* out, short len) override;
    short GetDefaultClockIO(char* buf, short len) override;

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

private:
    // Parses and checks the model's range; -6 "Invalid I/O" or "Invalid address".
    short ParseValid(const char* io, SensorAddress& address);
};

} // namespace td
