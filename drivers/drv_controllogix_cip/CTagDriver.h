#pragma once
// The driver object of the tag driver: controllers reached over Ethernet, signals
// named by tag, array element and bit.

#include "CLdAddressDriver.h"
#include "TagAddress.h"

namespace td {

class CTagDriver : public CLdAddressDriver<TagAddressModel> {
public:
    CTagDriver();

    // An index register is taken only on an array element or a bit.
    short BuildIO(const char* base, int datatype, short index, char* out, short len) override;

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
};

} // namespace td
