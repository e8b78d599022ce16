/*
 * Describes the adapter's 17-byte record to the shared configuration code. The key table maps text
 * keys to offsets, and the defaults function gives the record its values before any key is
 * applied.
 */
#include "FieldbusConfig.h"

namespace td {

namespace {

// The last number is the field's width in bytes and must agree with the type and the header's
// offsets: baudRate fills bytes 2 and 3, and PollInterval starts at 4.
constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigUnsigned8, "DefaultNode=", kFieldbusDefaultNodeOffset, 1},
    {LdConfigUnsigned8, "ownAddress=", kFieldbusOwnAddressOffset, 1},
    {LdConfigUnsigned16, "baudRate=", kFieldbusBaudRateOffset, 2},
    {LdConfigUnsigned8, "MasterMode=", kFieldbusMasterModeOffset, 1},
    {LdConfigUnsigned8, "EmergencyCode=", kFieldbusEmergencyCodeOffset, 1},
    {LdConfigUnsigned8, "SDO_Manager=", kFieldbusSdoManagerOffset, 1},
    {LdConfigUnsigned8, "Watchdog time=", kFieldbusWatchdogOffset, 1},
    {LdConfigUnsigned8, "SDO_Addr_Type=", kFieldbusSdoNotationOffset, 1},
    {LdConfigUnsigned16, "PollInterval=", kFieldbusPollIntervalOffset, 2},
    {LdConfigUnsigned16, "Timeout=", kFieldbusTimeoutOffset, 2},
    {LdConfigUnsigned16, "Retries=", kFieldbusRetriesOffset, 2},
    {LdConfigUnsigned16, "LowPoll=", kFieldbusLowPollOffset, 2},
};

static_assert(std::size(kKeys) == 12);

void fieldbusDefaults(LdConfigBlock& block)
{
    // Poll interval, watchdog time and master mode are not set below and stay 0, which makes the
    // terminal an NMT slave by default.
    for (unsigned char& byte : block.Field(0, kFieldbusBlockSize))
        byte = 0;
    block.SetU8(kFieldbusDefaultNodeOffset, 2);
    block.SetU8(kFieldbusOwnAddressOffset, 1);
    block.SetU16(kFieldbusBaudRateOffset, 125);
    block.SetU16(kFieldbusLowPollOffset, 5);
    block.SetU16(kFieldbusTimeoutOffset, 1000);
    block.SetU16(kFieldbusRetriesOffset, 3);
    block.SetU8(kFieldbusEmergencyCodeOffset, 2);
    block.SetU8(kFieldbusSdoManagerOffset, 1);
    // Decimal notation: index 0x6000 is then written as 24576.
    block.SetU8(kFieldbusSdoNotationOffset, 1);
}

// 38400 baud, 8 data bits, 1 stop bit, no parity on a port of kind 2.
int fieldbusDefaultPort(LdSerialCommPar& par)
{
    par.baud = 38400;
    par.dataBits = 8;
    par.stopBits = 1;
    par.parity = 'N';
    return 1;
}

} // namespace

const LdConfigDescription kFieldbusConfig = {kKeys, kFieldbusBlockSize, fieldbusDefaults, fieldbusDefaultPort};

} // namespace td
