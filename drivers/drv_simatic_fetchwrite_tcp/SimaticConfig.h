#pragma once
// The configuration record of the fetch/write driver: per controller its IP address, its
// fetch and write ports and whether it is an S5 or an S7, then the telegram timing.

#include "LdConfigBlock.h"

#include <cstddef>

namespace td {

inline constexpr int kSimaticControllerCount = 3;
inline constexpr std::size_t kSimaticIpLength = 15;
inline constexpr std::size_t kSimaticPortsOffset = kSimaticControllerCount * (kSimaticIpLength + 1);
inline constexpr std::size_t kSimaticSystemOffset = kSimaticPortsOffset + 2 * 2 * kSimaticControllerCount;
inline constexpr std::size_t kSimaticPollIntervalOffset = kSimaticSystemOffset + kSimaticControllerCount + 1;
inline constexpr std::size_t kSimaticLowPollOffset = kSimaticPollIntervalOffset + 2;
inline constexpr std::size_t kSimaticTimeoutOffset = kSimaticLowPollOffset + 2;
inline constexpr std::size_t kSimaticBlockSize = kSimaticTimeoutOffset + 2;

constexpr std::size_t SimaticIpOffset(int controller)
{
    return static_cast<std::size_t>(controller) * (kSimaticIpLength + 1);
}
constexpr std::size_t SimaticFetchPortOffset(int controller)
{
    return kSimaticPortsOffset + 2 * static_cast<std::size_t>(controller);
}
constexpr std::size_t SimaticWritePortOffset(int controller)
{
    return SimaticFetchPortOffset(controller + kSimaticControllerCount);
}
// 8-bit: 0 = S5, 1 = S7.
constexpr std::size_t SimaticSystemOffset(int controller)
{
    return kSimaticSystemOffset + static_cast<std::size_t>(controller);
}

extern const LdConfigDescription kSimaticConfig;

} // namespace td
