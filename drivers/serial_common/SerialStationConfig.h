#pragma once
// The configuration of the serial drivers' common form: one 16-bit value, the default
// station, under the key "DefaultStation" (default 0). The framework's configuration strings
// and transaction text serve it as they are: a transaction text without the key restores
// the default station.

#include "LdConfigBlock.h"

#include <cstddef>

namespace td {

inline constexpr std::size_t kSerialStationOffset = kLdDefaultStationOffset;
inline constexpr std::size_t kSerialStationBlockSize = 2;

inline constexpr LdConfigKeyEntry kSerialStationKeys[] = {
    {LdConfigUnsigned16, "DefaultStation=", kSerialStationOffset, 2},
};

// Default station 0.
void SerialStationDefaults(LdConfigBlock& block);

// The description of a serial driver's record with its own default port (for instance
// LdDefaultPort38400).
constexpr LdConfigDescription SerialStationConfig(int (*defaultPort)(LdSerialCommPar&))
{
    return {kSerialStationKeys, kSerialStationBlockSize, SerialStationDefaults, defaultPort};
}

} // namespace td
