#pragma once
// The driver object of the tag driver: controllers reached over Ethernet, signals
// named by tag, array element and bit.

#include "CLdDriver.h"
#include "TagAddress.h"

namespace td {

class CTagDriver : public CLdDriver {
public:
    CTagDriver();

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
    // An index register is taken only on an array element or a bit.
    short BuildIO(const char* base, int datatype, short index, char* out, short len) override;
    short GetDefaultClockIO(char* buf, short len) override;

    // Functions 1 and 3.
    short IsFunctionSupported(short function) override;
    // Function 2 by the framework's rule, function 5 on the Ethernet port only.
    short IsFunctionValidOnPort(short function, short port) override;
    // Only the Ethernet port serves.
    short CanRunWithResources(short count, short* resources) override;
    // Port kind 11, 9600 baud, 8 data bits, 1 stop bit, no parity.
    short GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                  char* parity) override;
    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;

private:
    short ParseValid(const char* io, TagAddress& address);
};

} // namespace td
