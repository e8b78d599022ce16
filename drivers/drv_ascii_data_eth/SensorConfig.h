#pragma once
// The configuration record of the sensor driver: the IP address of each of six sensors and
// the telegram timing.

#include "LdConfigBlock.h"

#include <cstddef>

namespace td {

inline constexpr int kSensorIpCount = 6;
inline constexpr std::size_t kSensorIpLength = 15;
inline constexpr std::size_t kSensorLowPollOffset = kSensorIpCount * (kSensorIpLength + 1);
inline constexpr std::size_t kSensorTimeoutOffset = kSensorLowPollOffset + 2;
inline constexpr std::size_t kSensorRetriesOffset = kSensorTimeoutOffset + 2;
inline constexpr std::size_t kSensorBlockSize = kSensorRetriesOffset + 1;

constexpr std::size_t SensorIpOffset(int sensor)
{
    return static_cast<std::size_t>(sensor) * (kSensorIpLength + 1);
}

extern const LdConfigDescription kSensorConfig;

} // namespace td
