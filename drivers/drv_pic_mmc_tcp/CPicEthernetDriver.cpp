#include "CPicEthernetDriver.h"

#include "PicEthernetConfig.h"
#include "PicEthernetPages.h"

namespace td {

CPicEthernetDriver::CPicEthernetDriver() : CLdCanonicalDriver(&kPicEthConfig) {}

short CPicEthernetDriver::IsFunctionValidOnPort(short function, short port)
{
    return FunctionValidOn(function, port, {kLdSerialPort1, kLdSerialPort2, kLdEthernetPort});
}

short CPicEthernetDriver::CanRunWithResources(short count, short* resources)
{
    return RunsOnOneOf(count, resources, {kLdEthernetPort});
}

short CPicEthernetDriver::GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                                  char* parity)
{
    LdSerialCommPar par;
    LdCanonicalDefaultPort(par);
    return AnswerSerialPar(kLdEthernetPort, par, portKind, baud, dataBits, stopBits, parity);
}

short CPicEthernetDriver::StartConfigurationStrings()
{
    m_nodePairs.clear();
    return CLdCanonicalDriver::StartConfigurationStrings();
}

short CPicEthernetDriver::SetConfigurationString(const char* key, const char* value)
{
    if (PicNodeKeyOf(key, false) == PicNodeKey::Other)
        return CLdCanonicalDriver::SetConfigurationString(key, value);
    m_nodePairs.emplace_back(key, value);
    return 1;
}

short CPicEthernetDriver::EndConfigurationStrings()
{
    const auto pairs = std::move(m_nodePairs);
    m_nodePairs.clear();
    // A refused value of the key table leaves the whole configuration as it was.
    if (!CLdCanonicalDriver::EndConfigurationStrings())
        return 0;
    std::vector<PicNodeEntry> entries = PicLoadEntries(Config(), kPicEthEntries);
    for (const auto& [key, value] : pairs)
        PicApplyNodePair(entries, kPicEthEntries, PicNodeKeyOf(key, false), value);
    PicStoreEntries(Config(), kPicEthEntries, entries);
    return 1;
}

short CPicEthernetDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return PicEthernetConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

} // namespace td
