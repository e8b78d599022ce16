/*
 * Adapts the shared canonical driver to PiC controllers on Ethernet. Configuration pairs arrive
 * between a start and an end call: node pairs are held back, the rest go straight to the base, and
 * the end call merges the held pairs into the record's node entries. A transaction text takes
 * another path, in which unusable node ids are removed before the base reads it.
 */
#include "CPicEthernetDriver.h"

#include "PicEthernetConfig.h"
#include "PicEthernetPages.h"

#include <algorithm>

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
    // Drops pairs left from a sequence that was never ended, so they cannot leak into this one.
    m_nodePairs.clear();
    return CLdCanonicalDriver::StartConfigurationStrings();
}

short CPicEthernetDriver::SetConfigurationString(const char* key, const char* value)
{
    if (PicNodeKeyOf(key, false) == PicNodeKey::Other)
        return CLdCanonicalDriver::SetConfigurationString(key, value);
    // Stored as string copies, so the caller may reuse its buffers before the end call.
    m_nodePairs.emplace_back(key, value);
    return 1;
}

short CPicEthernetDriver::EndConfigurationStrings()
{
    const auto pairs = std::move(m_nodePairs);
    m_nodePairs.clear();
    // The base finishes first, so the entries loaded next come from the record as it leaves it,
    // and the held pairs are applied on top in arrival order.
    CLdCanonicalDriver::EndConfigurationStrings();
    std::vector<PicNodeEntry> entries = PicLoadEntries(Config(), kPicEthEntries);
    for (const auto& [key, value] : pairs)
        PicApplyNodePair(entries, kPicEthEntries, PicNodeKeyOf(key, false), value);
    PicStoreEntries(Config(), kPicEthEntries, entries);
    return 1;
}

short CPicEthernetDriver::SetConfigurationTransactionString(const char* text)
{
    std::string transaction = text;
    for (int entry = 0; entry < kPicEthEntryCount; ++entry) {
        const std::string key = std::to_string(entry) + "_N=";
        // The key table reads the first occurrence of a key: drop node ids beyond a byte,
        // which the key table would cut into another node's id, until one fits.
        for (std::size_t found = transaction.find(key); found != std::string::npos; found = transaction.find(key)) {
            const std::size_t start = found + key.size();
            const std::size_t end = std::min(transaction.find('\n', start), transaction.size());
            if (PicNodeValue(kPicEthEntries, transaction.substr(start, end - start)))
                break;
            // Takes the line's newline along, if there is one. With "1_N=300", then "1_N=5", the
            // first line goes, the search restarts and 5 is kept. Each pass shortens the text, so
            // the loop ends.
            transaction.erase(found, std::min(end + 1, transaction.size()) - found);
        }
    }
    return CLdCanonicalDriver::SetConfigurationTransactionString(transaction.c_str());
}

short CPicEthernetDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return PicEthernetConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

} // namespace td
