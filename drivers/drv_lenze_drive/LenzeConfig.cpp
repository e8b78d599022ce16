/*
 * Describes the configuration record and fills its defaults.
 */
#include "LenzeConfig.h"

namespace td {

namespace {

void lenzeDefaults(LdConfigBlock& block)
{
    LdTelegramDefaults(block);
    // Set after the telegram defaults, so that they cannot replace it.
    block.SetU8(kLdDefaultStationOffset, 1);
}

} // namespace

const LdConfigDescription kLenzeConfig = {kLdCanonicalKeys, kLdCanonicalBlockSize, lenzeDefaults,
                                          LdCanonicalDefaultPort};

} // namespace td
