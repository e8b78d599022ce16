#include "DanfossConfig.h"

namespace td {

namespace {

constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigUnsigned8, "DefaultStation=", kLdDefaultStationOffset, 1},
    {LdConfigUnsigned16, "PollInterval=", kDanfossPollIntervalOffset, 2},
    {LdConfigUnsigned16, "Timeout=", kDanfossTimeoutOffset, 2},
    {LdConfigUnsigned16, "Retries=", kDanfossRetriesOffset, 2},
    {LdConfigUnsigned16, "LowPoll=", kDanfossLowPollOffset, 2},
};

void danfossDefaults(LdConfigBlock& block)
{
    for (unsigned char& byte : block.Field(0, kDanfossBlockSize))
        byte = 0;
    block.SetU8(kLdDefaultStationOffset, 1);
    block.SetU16(kDanfossLowPollOffset, 5);
    block.SetU16(kDanfossTimeoutOffset, 2000);
    block.SetU16(kDanfossRetriesOffset, 3);
}

} // namespace

// A transaction text sets a key it does not name to 0 (the driver keeps its default station,
// see CDanfossDriver).
const LdConfigDescription kDanfossConfig = {kKeys, kDanfossBlockSize, danfossDefaults, LdCanonicalDefaultPort, {},
                                            LdMissingTransactionKey::SetsZero};

} // namespace td
