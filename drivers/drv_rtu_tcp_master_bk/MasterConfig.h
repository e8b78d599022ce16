#pragma once
// The configuration record of the Modbus master driver: default station, word order, the
// three addressing options, block size, clock register, telegram timing, and the IP
// address and unit id of each of the six Ethernet nodes.

#include "LdConfigBlock.h"
#include "ModbusAddress.h"

#include <cstddef>

namespace td {

inline constexpr std::size_t kMasterStationOffset = 0;
inline constexpr std::size_t kMasterProtocolOffset = 1;
inline constexpr std::size_t kMasterFormatOffset = 2;
inline constexpr std::size_t kMasterAddrFormOffset = 3;
inline constexpr std::size_t kMasterBlockSizeOffset = 4;
inline constexpr std::size_t kMasterMaxAddressOffset = 6;
inline constexpr std::size_t kMasterAddressBaseOffset = 7;
inline constexpr std::size_t kMasterClockOffset = 8;
inline constexpr std::size_t kMasterLowPollOffset = kMasterClockOffset + kModbusAddressBytes;
inline constexpr std::size_t kMasterPollIntervalOffset = kMasterLowPollOffset + 2;
inline constexpr std::size_t kMasterTimeoutOffset = kMasterPollIntervalOffset + 2;
inline constexpr std::size_t kMasterRetriesOffset = kMasterTimeoutOffset + 2;
inline constexpr int kMasterNodeCount = 6;
inline constexpr std::size_t kMasterIpLength = 15;
inline constexpr std::size_t kMasterIpOffset = kMasterRetriesOffset + 1;
inline constexpr std::size_t kMasterUnitIdOffset = kMasterIpOffset + kMasterNodeCount * (kMasterIpLength + 1);
inline constexpr std::size_t kMasterBlockSize = kMasterUnitIdOffset + kMasterNodeCount;

constexpr std::size_t MasterIpOffset(int node)
{
    return kMasterIpOffset + static_cast<std::size_t>(node) * (kMasterIpLength + 1);
}

extern const LdConfigDescription kModbusMasterConfig;

// The addressing options a configuration record sets.
ModbusOptions MasterOptionsOf(const LdConfigBlock& block);

} // namespace td
