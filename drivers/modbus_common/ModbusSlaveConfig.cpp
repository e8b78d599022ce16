/*
 * Lays out the slave drivers' configuration block: the table ties each text key to the offset,
 * size and kind of its field, and slaveDefaults fills a new block. Both use the offsets of the
 * header, so a field that is moved there moves in both.
 */
#include "ModbusSlaveConfig.h"

namespace td {

namespace {

// Needs a literal digit, because #k becomes part of the key: 3 gives "3S=", "3C=", "3T=" and
// "3M=". A row takes 10 + 2 + 1 + 19 = 32 bytes and the rows start at 31, so row 3 starts at 127.
#define TD_SLAVE_ROW(k)                                                                         \
    {LdConfigAddress, #k "S=", SlaveRowOffset(k) + kSlaveRowFirstOffset, kModbusAddressBytes},  \
        {LdConfigUnsigned16, #k "C=", SlaveRowOffset(k) + kSlaveRowCountOffset, 2},             \
        {LdConfigUnsigned8, #k "T=", SlaveRowOffset(k) + kSlaveRowTypeOffset, 1},               \
        {LdConfigText, #k "M=", SlaveRowOffset(k) + kSlaveRowMapsToOffset, kSlaveMapsToLength + 1}

constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigUnsigned8, "DefaultStation=", kSlaveStationOffset, 1},
    {LdConfigProtocol, "Prot=", kSlaveProtocolOffset, 1},
    {LdConfigUnsigned8, "Format=", kSlaveFormatOffset, 1},
    {LdConfigUnsigned8, "AddrForm=", kSlaveAddrFormOffset, 1},
    {LdConfigAddress, "ClockIO=", kSlaveClockOffset, kModbusAddressBytes},
    {LdConfigUnsigned16, "EthTimeout=", kSlaveEthTimeoutOffset, 2},
    {LdConfigUnsigned8, "Mode=", kSlaveModeOffset, 1},
    {LdConfigUnsigned16, "MaxBit=", kSlaveMaxBitOffset, 2},
    {LdConfigUnsigned16, "MaxWord=", kSlaveMaxWordOffset, 2},
    {LdConfigAddress, "Status=", kSlaveStatusOffset, kModbusAddressBytes},
    TD_SLAVE_ROW(0), TD_SLAVE_ROW(1), TD_SLAVE_ROW(2), TD_SLAVE_ROW(3), TD_SLAVE_ROW(4),
    TD_SLAVE_ROW(5), TD_SLAVE_ROW(6), TD_SLAVE_ROW(7), TD_SLAVE_ROW(8), TD_SLAVE_ROW(9),
};

#undef TD_SLAVE_ROW

// Ten single keys plus four for each of the ten rows.
static_assert(std::size(kKeys) == 50);

ModbusAddress firstDevice(char table)
{
    // The entry stays 0, which suits the zero-based addressing that the cleared block selects.
    ModbusAddress address;
    address.table = table;
    return address;
}

void slaveDefaults(LdConfigBlock& block)
{
    for (unsigned char& byte : block.Field(0, kSlaveBlockSize))
        byte = 0;
    block.SetU8(kSlaveStationOffset, 2);
    block.SetU16(kSlaveEthTimeoutOffset, 5);
    block.SetU16(kSlaveMaxBitOffset, 40);
    block.SetU16(kSlaveMaxWordOffset, 40);
    // Zero bytes would not do for an empty address: its station and node are stored as 255,
    // meaning none.
    ModbusStoreAddress(ModbusAddress{}, block.Field(kSlaveClockOffset, kModbusAddressBytes));
    ModbusStoreAddress(ModbusAddress{}, block.Field(kSlaveStatusOffset, kModbusAddressBytes));
    for (int row = 0; row < kSlaveRowCount; ++row) {
        const std::size_t at = SlaveRowOffset(row);
        // Row 0 maps the first 2048 coils, row 1 the first 2048 holding registers.
        const ModbusAddress first = row == 0 ? firstDevice('0') : row == 1 ? firstDevice('4') : ModbusAddress{};
        ModbusStoreAddress(first, block.Field(at + kSlaveRowFirstOffset, kModbusAddressBytes));
        block.SetU16(at + kSlaveRowCountOffset, row < 2 ? 2048 : 0);
        block.SetU8(at + kSlaveRowTypeOffset, row == 0 ? SlaveTypeBit : SlaveTypeWord);
    }
}

} // namespace

// The port is chosen by the driver object from the selected protocol.
const LdConfigDescription kModbusSlaveConfig = {kKeys, kSlaveBlockSize, slaveDefaults, LdCanonicalDefaultPort};

} // namespace td
