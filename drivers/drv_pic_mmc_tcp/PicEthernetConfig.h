#pragma once
// The configuration record of the PiC Ethernet driver: telegram timing, the ports of the
// controllers and the terminal, up to three controller IP addresses and three node entries.

#include "LdConfigBlock.h"
#include "PicNodeEntries.h"

#include <cstddef>

namespace td {

inline constexpr std::size_t kPicEthPollIntervalOffset = 0;
inline constexpr std::size_t kPicEthTimeoutOffset = 2;
inline constexpr std::size_t kPicEthRetriesOffset = 4;
inline constexpr std::size_t kPicEthLowPollOffset = 6;
inline constexpr std::size_t kPicEthControllerPortOffset = 8;
inline constexpr std::size_t kPicEthMyPortOffset = 10;
inline constexpr int kPicEthIpCount = 3;
inline constexpr std::size_t kPicEthIpLength = 15;
inline constexpr std::size_t kPicEthIpOffset = 12;
inline constexpr std::size_t kPicEthEntriesOffset = kPicEthIpOffset + kPicEthIpCount * (kPicEthIpLength + 1);
inline constexpr int kPicEthEntryCount = 3;
inline constexpr std::size_t kPicEthBlockSize = kPicEthEntriesOffset + 4 * kPicEthEntryCount;

constexpr std::size_t PicEthIpOffset(int controller)
{
    return kPicEthIpOffset + static_cast<std::size_t>(controller) * (kPicEthIpLength + 1);
}

// Node ids of one byte, a checksum of 16 bits each.
inline constexpr PicEntryLayout kPicEthEntries = {kPicEthEntriesOffset, kPicEthEntryCount, true, 0, 255};

extern const LdConfigDescription kPicEthConfig;

} // namespace td
