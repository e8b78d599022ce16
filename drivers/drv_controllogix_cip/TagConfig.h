#pragma once
// The configuration record of the tag driver: the IP address of each of three controllers
// and the telegram timing.

#include "LdConfigBlock.h"

#include <cstddef>

namespace td {

inline constexpr int kTagStationCount = 3;
inline constexpr std::size_t kTagIpLength = 15;
inline constexpr std::size_t kTagPollIntervalOffset = kTagStationCount * (kTagIpLength + 1);
inline constexpr std::size_t kTagRetriesOffset = kTagPollIntervalOffset + 2;
inline constexpr std::size_t kTagLowPollOffset = kTagRetriesOffset + 1;
inline constexpr std::size_t kTagTimeoutOffset = kTagLowPollOffset + 2;
inline constexpr std::size_t kTagBlockSize = kTagTimeoutOffset + 2;

constexpr std::size_t TagIpOffset(int station)
{
    return static_cast<std::size_t>(station) * (kTagIpLength + 1);
}

extern const LdConfigDescription kTagConfig;

} // namespace td
