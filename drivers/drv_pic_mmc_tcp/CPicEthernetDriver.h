#pragma once
// The driver object of the PiC Ethernet driver: PiC addresses without range checks, function
// 5 on the serial ports and the Ethernet port, and node entries chosen by node id.

#include "CLdCanonicalDriver.h"
#include "PicEthernetAddress.h"

#include <string>
#include <utility>
#include <vector>

namespace td {

class CPicEthernetDriver : public CLdCanonicalDriver<PicEthernetAddressModel> {
public:
    CPicEthernetDriver();

    short IsFunctionValidOnPort(short function, short port) override;
    // Runs only with the Ethernet port.
    short CanRunWithResources(short count, short* resources) override;
    // Port kind 11 with the framework's serial values.
    short GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                  char* parity) override;

    // "_N" and "_C" pairs go to the node entries (by node id, not by their number), every
    // other pair to the key table.
    short StartConfigurationStrings() override;
    short SetConfigurationString(const char* key, const char* value) override;
    short EndConfigurationStrings() override;
    // The key table's transaction text, except that a node id beyond a byte is left out (its
    // entry field keeps the default) instead of being cut into another node's id.
    short SetConfigurationTransactionString(const char* text) override;

    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;

private:
    std::vector<std::pair<std::string, std::string>> m_nodePairs;
};

} // namespace td
