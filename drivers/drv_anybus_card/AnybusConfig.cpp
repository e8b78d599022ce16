/*
 * Describes the card's configuration block: a table ties each text key to a type, an offset and a
 * width, and a function fills in the starting values.
 */
#include "AnybusConfig.h"

namespace td {

namespace {

constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigInteger32, "Bidirectional=", kAnybusBidirectionalOffset, 4},
    {LdConfigInteger32, "StartAddress=", kAnybusStartAddressOffset, 4},
    {LdConfigInteger32, "EndAddress=", kAnybusEndAddressOffset, 4},
    {LdConfigInteger32, "DataFormat=", kAnybusDataFormatOffset, 4},
    {LdConfigInteger32, "AnyBusICSlaveAddress=", kAnybusSlaveAddressOffset, 4},
    {LdConfigInteger32, "AnyBusICSize=", kAnybusBufferSizeOffset, 4},
    {LdConfigProtocol, "Protocol=", kAnybusProtocolOffset, 1},
};

// The one entry beyond the configuration strings is the protocol index, so a new key has to raise
// that count too.
static_assert(std::size(kKeys) == kAnybusConfigurationStrings + 1);

void anybusDefaults(LdConfigBlock& block)
{
    // Cleared first, so that whatever is not set below starts at 0: not bidirectional, start
    // address 0, Motorola order.
    for (unsigned char& byte : block.Field(0, kAnybusBlockSize))
        byte = 0;
    block.SetI32(kAnybusEndAddressOffset, 31);
    block.SetI32(kAnybusSlaveAddressOffset, 3);
    block.SetI32(kAnybusBufferSizeOffset, 32);
}

} // namespace

// A transaction text sets every key it does not name to 0.
const LdConfigDescription kAnybusConfig = {kKeys, kAnybusBlockSize, anybusDefaults, nullptr, {},
                                           LdMissingTransactionKey::SetsZero};

} // namespace td
