#pragma once
// The configuration record of the Modbus slave drivers: station, word order, addressing,
// Ethernet timeout, clock register, and the protocol conversion that maps up to ten ranges
// of the terminal's Modbus tables onto devices of another controller.

#include "LdConfigBlock.h"
#include "ModbusAddress.h"

#include <cstddef>

namespace td {

inline constexpr std::size_t kSlaveStationOffset = 0;
inline constexpr std::size_t kSlaveFormatOffset = 1;
inline constexpr std::size_t kSlaveAddrFormOffset = 2;
inline constexpr std::size_t kSlaveProtocolOffset = 3;
inline constexpr std::size_t kSlaveEthTimeoutOffset = 4;
inline constexpr std::size_t kSlaveClockOffset = 6;
inline constexpr std::size_t kSlaveModeOffset = kSlaveClockOffset + kModbusAddressBytes;
inline constexpr std::size_t kSlaveMaxBitOffset = kSlaveModeOffset + 1;
inline constexpr std::size_t kSlaveMaxWordOffset = kSlaveMaxBitOffset + 2;
inline constexpr std::size_t kSlaveStatusOffset = kSlaveMaxWordOffset + 2;
inline constexpr std::size_t kSlaveRowsOffset = kSlaveStatusOffset + kModbusAddressBytes;

// One mapping row: first device, device count, device type, the other controller's device.
inline constexpr int kSlaveRowCount = 10;
inline constexpr std::size_t kSlaveMapsToLength = 18;
inline constexpr std::size_t kSlaveRowFirstOffset = 0;
inline constexpr std::size_t kSlaveRowCountOffset = kModbusAddressBytes;
inline constexpr std::size_t kSlaveRowTypeOffset = kSlaveRowCountOffset + 2;
inline constexpr std::size_t kSlaveRowMapsToOffset = kSlaveRowTypeOffset + 1;
inline constexpr std::size_t kSlaveRowSize = kSlaveRowMapsToOffset + kSlaveMapsToLength + 1;
inline constexpr std::size_t kSlaveBlockSize = kSlaveRowsOffset + kSlaveRowCount * kSlaveRowSize;

constexpr std::size_t SlaveRowOffset(int row)
{
    return kSlaveRowsOffset + static_cast<std::size_t>(row) * kSlaveRowSize;
}

// Conversion modes and row device types as the record holds them.
enum SlaveConversionMode : std::uint8_t { SlaveModeNone = 0, SlaveModeDirect = 1, SlaveModeCached = 2 };
enum SlaveDeviceType : std::uint8_t { SlaveTypeBit = 0, SlaveTypeWord = 1, SlaveTypeDword = 2, SlaveTypeString = 3 };

extern const LdConfigDescription kModbusSlaveConfig;

} // namespace td
