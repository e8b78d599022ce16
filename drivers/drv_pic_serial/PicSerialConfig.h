#pragma once
// The configuration of the serial PiC driver: the terminal's own node id on the controllers'
// network (the panel node id) and 15 node entries. It has no key table of the framework: its
// configuration strings are "NodePanel" and the pairs "<e>_N" and "<e>_C" of each entry.

#include "LdConfigBlock.h"
#include "PicNodeEntries.h"

#include <cstddef>
#include <cstdint>

namespace td {

inline constexpr std::size_t kPicSerialPanelOffset = 0; // 16-bit, signed
inline constexpr std::size_t kPicSerialEntriesOffset = 2;
inline constexpr int kPicSerialEntryCount = 15;
inline constexpr std::size_t kPicSerialBlockSize = kPicSerialEntriesOffset + 4 * kPicSerialEntryCount;
inline constexpr std::int16_t kPicSerialDefaultPanel = 66;

// Node ids of 16 bits read signed, a checksum of 16 bits each.
inline constexpr PicEntryLayout kPicSerialEntries = {kPicSerialEntriesOffset, kPicSerialEntryCount, false, -32768,
                                                     32767};

// The defaults set only the panel node id: the node entries keep their values.
extern const LdConfigDescription kPicSerialConfig;

} // namespace td
