#pragma once
// The baud rates that each generation of the serial port converters accepts, and the
// check of a rate against one of them.

#include <cstdint>
#include <span>

namespace td {

namespace BaudrateSet {
inline constexpr uint32_t Up38400[] = {600, 1200, 2400, 4800, 9600, 19200, 38400};
// The second generation left out 38400.
inline constexpr uint32_t Up57600No38400[] = {600, 1200, 2400, 4800, 9600, 19200, 57600};
inline constexpr uint32_t Up57600[] = {600, 1200, 2400, 4800, 9600, 19200, 38400, 57600};
inline constexpr uint32_t Up115200[] = {600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
inline constexpr uint32_t From9600To38400[] = {9600, 19200, 38400};
inline constexpr uint32_t Only9600[] = {9600};
} // namespace BaudrateSet

// 0 when the rate is in the set, else 1005.
inline int32_t CheckBaudrateIn(std::span<const uint32_t> rates, uint32_t rate)
{
    for (const uint32_t accepted : rates) {
        if (accepted == rate)
            return 0;
    }
    return 1005;
}

} // namespace td
