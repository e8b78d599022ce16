/*
 * Supplies the driver's configuration description: text keys mapped to offsets in an 8-byte block,
 * and a function that fills in the defaults.
 */
#include "IaiControllerConfig.h"

namespace td {

namespace {

// Each row carries its own offset, so the key order need not follow the block's layout.
constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigUnsigned16, "PollInterval=", kIaiPollIntervalOffset, 2},
    {LdConfigUnsigned16, "Timeout=", kIaiTimeoutOffset, 2},
    {LdConfigUnsigned16, "Retries=", kIaiRetriesOffset, 2},
    {LdConfigUnsigned16, "LowPoll=", kIaiLowPollOffset, 2},
};

void iaiDefaults(LdConfigBlock& block)
{
    block.SetU16(kIaiRetriesOffset, 3);
    block.SetU16(kIaiPollIntervalOffset, 0);
    block.SetU16(kIaiLowPollOffset, 5);
    block.SetU16(kIaiTimeoutOffset, 2000);
}

} // namespace

const LdConfigDescription kIaiControllerConfig = {kKeys, kIaiBlockSize, iaiDefaults, LdDefaultPort38400};

} // namespace td
