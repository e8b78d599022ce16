/*
 * Ties the text keys of the configuration to fields of one byte record, gives that record its
 * defaults and reads the numbering options back out of it. The key table, masterDefaults and
 * MasterOptionsOf share the same offset constants, so a field that moves must move there and
 * nowhere else. kModbusMasterConfig bundles the table, the record size and the defaults for the
 * driver object.
 */
#include "MasterConfig.h"

namespace td {

namespace {

// The digit n goes into both the key and the offset: "IP2=" lies 2 x 16 = 32 bytes after "IP0=".
#define TD_MASTER_IP(n) {LdConfigText, "IP" #n "=", MasterIpOffset(n), kMasterIpLength + 1}
#define TD_MASTER_UNIT(n) {LdConfigUnsigned8, "UnitId" #n "=", kMasterUnitIdOffset + (n), 1}

constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigUnsigned8, "Stn=", kMasterStationOffset, 1},
    {LdConfigProtocol, "Prot=", kMasterProtocolOffset, 1},
    {LdConfigUnsigned8, "Format=", kMasterFormatOffset, 1},
    {LdConfigUnsigned8, "AddrForm=", kMasterAddrFormOffset, 1},
    {LdConfigUnsigned16, "BlockSize=", kMasterBlockSizeOffset, 2},
    {LdConfigUnsigned8, "MaxAddress=", kMasterMaxAddressOffset, 1},
    {LdConfigUnsigned8, "AddressBase=", kMasterAddressBaseOffset, 1},
    {LdConfigAddress, "ClockIO=", kMasterClockOffset, kModbusAddressBytes},
    {LdConfigUnsigned16, "LowPoll=", kMasterLowPollOffset, 2},
    {LdConfigUnsigned16, "PollInterval=", kMasterPollIntervalOffset, 2},
    {LdConfigUnsigned16, "Timeout=", kMasterTimeoutOffset, 2},
    {LdConfigUnsigned8, "Retries=", kMasterRetriesOffset, 1},
    TD_MASTER_IP(0), TD_MASTER_IP(1), TD_MASTER_IP(2), TD_MASTER_IP(3), TD_MASTER_IP(4), TD_MASTER_IP(5),
    TD_MASTER_UNIT(0), TD_MASTER_UNIT(1), TD_MASTER_UNIT(2), TD_MASTER_UNIT(3), TD_MASTER_UNIT(4),
    TD_MASTER_UNIT(5),
};

#undef TD_MASTER_IP
#undef TD_MASTER_UNIT

// Twelve single keys, then an IP address and a unit id for each of six nodes.
static_assert(std::size(kKeys) == 24);

void masterDefaults(LdConfigBlock& block)
{
    // Clearing comes first: the poll interval, the numbering options, the unit ids and the
    // addresses of nodes 1 to 5 get no other default.
    for (unsigned char& byte : block.Field(0, kMasterBlockSize))
        byte = 0;
    block.SetU8(kMasterStationOffset, 2);
    block.SetU16(kMasterBlockSizeOffset, 32);
    ModbusStoreAddress(ModbusAddress{}, block.Field(kMasterClockOffset, kModbusAddressBytes));
    block.SetU16(kMasterLowPollOffset, 10);
    block.SetU16(kMasterTimeoutOffset, 2000);
    block.SetU8(kMasterRetriesOffset, 3);
    block.SetText(MasterIpOffset(0), kMasterIpLength + 1, "192.168.98.1");
}

} // namespace

// The port is chosen by the driver object from the selected protocol.
const LdConfigDescription kModbusMasterConfig = {kKeys, kMasterBlockSize, masterDefaults, LdCanonicalDefaultPort};

ModbusOptions MasterOptionsOf(const LdConfigBlock& block)
{
    ModbusOptions options;
    options.oneBased = block.U8(kMasterAddrFormOffset) != 0;
    options.wideEntries = block.U8(kMasterMaxAddressOffset) != 0;
    options.hexadecimal = block.U8(kMasterAddressBaseOffset) != 0;
    return options;
}

} // namespace td
