/*
 * Lays out the Ethernet driver's record for the shared configuration code: which key fills which
 * bytes, and the values a fresh record starts with.
 */
#include "PicEthernetConfig.h"

namespace td {

namespace {

constexpr std::size_t entryOffset(int entry)
{
    // An entry takes 4 bytes: the node id at +0 and the 16-bit checksum at +2, with no key for the
    // byte at +1. The entries start at 12 + 3 * 16 = 60, so entry 1 has its id at 64 and its
    // checksum at 66.
    return kPicEthEntriesOffset + 4 * static_cast<std::size_t>(entry);
}

constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigUnsigned16, "PollInterval=", kPicEthPollIntervalOffset, 2},
    {LdConfigUnsigned16, "Timeout=", kPicEthTimeoutOffset, 2},
    {LdConfigUnsigned16, "Retries=", kPicEthRetriesOffset, 2},
    {LdConfigUnsigned16, "LowPoll=", kPicEthLowPollOffset, 2},
    {LdConfigUnsigned16, "Controller_Port=", kPicEthControllerPortOffset, 2},
    {LdConfigUnsigned16, "My_Port=", kPicEthMyPortOffset, 2},
    {LdConfigText, "IP_Addr=", PicEthIpOffset(0), kPicEthIpLength + 1},
    {LdConfigText, "IP_Addr2=", PicEthIpOffset(1), kPicEthIpLength + 1},
    {LdConfigText, "IP_Addr3=", PicEthIpOffset(2), kPicEthIpLength + 1},
    {LdConfigUnsigned8, "0_N=", entryOffset(0), 1},
    {LdConfigUnsigned16, "0_C=", entryOffset(0) + 2, 2},
    {LdConfigUnsigned8, "1_N=", entryOffset(1), 1},
    {LdConfigUnsigned16, "1_C=", entryOffset(1) + 2, 2},
    {LdConfigUnsigned8, "2_N=", entryOffset(2), 1},
    {LdConfigUnsigned16, "2_C=", entryOffset(2) + 2, 2},
};

// Makes a change in the number of keys fail the build until this count is adjusted.
static_assert(std::size(kKeys) == 15);

void picEthDefaults(LdConfigBlock& block)
{
    // The IP address texts and node entries get no value below and so start as zero bytes.
    for (unsigned char& byte : block.Field(0, kPicEthBlockSize))
        byte = 0;
    block.SetU16(kPicEthPollIntervalOffset, 50);
    block.SetU16(kPicEthTimeoutOffset, 500);
    block.SetU16(kPicEthRetriesOffset, 3);
    block.SetU16(kPicEthLowPollOffset, 10);
    block.SetU16(kPicEthControllerPortOffset, 7728);
    block.SetU16(kPicEthMyPortOffset, 6010);
}

} // namespace

const LdConfigDescription kPicEthConfig = {kKeys, kPicEthBlockSize, picEthDefaults, LdCanonicalDefaultPort};

} // namespace td
