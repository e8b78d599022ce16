/*
 * Ties each key of the configuration text to its field in the 55-byte record and supplies the
 * defaults. An address field has 16 bytes, 15 characters and an end byte, so the timing fields
 * start at offset 48.
 */
#include "TagConfig.h"

namespace td {

namespace {

constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigText, "IP_Addr1=", TagIpOffset(0), kTagIpLength + 1},
    {LdConfigText, "IP_Addr2=", TagIpOffset(1), kTagIpLength + 1},
    {LdConfigText, "IP_Addr3=", TagIpOffset(2), kTagIpLength + 1},
    {LdConfigUnsigned16, "PollInt=", kTagPollIntervalOffset, 2},
    {LdConfigUnsigned8, "Retr=", kTagRetriesOffset, 1},
    {LdConfigUnsigned16, "Low=", kTagLowPollOffset, 2},
    {LdConfigUnsigned16, "Tout=", kTagTimeoutOffset, 2},
};

static_assert(std::size(kKeys) == 7);

void tagDefaults(LdConfigBlock& block)
{
    // Zeroing comes first, as it would wipe the values set below; addresses and poll interval stay
    // zero.
    for (unsigned char& byte : block.Field(0, kTagBlockSize))
        byte = 0;
    block.SetU8(kTagRetriesOffset, 1);
    block.SetU16(kTagLowPollOffset, 5);
    block.SetU16(kTagTimeoutOffset, 500);
}

} // namespace

const LdConfigDescription kTagConfig = {kKeys, kTagBlockSize, tagDefaults, LdCanonicalDefaultPort};

} // namespace td
