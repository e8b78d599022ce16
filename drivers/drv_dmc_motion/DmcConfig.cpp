/*
 * Ties the text keys of the configuration to offsets and sizes in the record, and supplies the
 * routine that fills a record with defaults.
 */
#include "DmcConfig.h"

namespace td {

namespace {

constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigProtocol, "Protocol=", kDmcProtocolOffset, 1},
    {LdConfigText, "PLC_IP_Addr0=", kDmcIpOffset, kDmcIpLength + 1},
    {LdConfigUnsigned16, "LowPoll=", kDmcLowPollOffset, 2},
    {LdConfigUnsigned16, "Timeout=", kDmcTimeoutOffset, 2},
    {LdConfigUnsigned8, "Retries=", kDmcRetriesOffset, 1},
};

void dmcDefaults(LdConfigBlock& block)
{
    // Clearing the whole block first gives the protocol index and the second field their value 0,
    // since no line below sets them.
    for (unsigned char& byte : block.Field(0, kDmcBlockSize))
        byte = 0;
    block.SetText(kDmcIpOffset, kDmcIpLength + 1, "192.168.98.10");
    block.SetU16(kDmcLowPollOffset, 10);
    block.SetU16(kDmcTimeoutOffset, 2000);
    block.SetU8(kDmcRetriesOffset, 3);
    block.SetU16(kDmcPortNumberOffset, 502);
}

} // namespace

const LdConfigDescription kDmcConfig = {kKeys, kDmcBlockSize, dmcDefaults, nullptr};

} // namespace td
