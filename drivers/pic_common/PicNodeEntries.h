#pragma once
// The node entries of the PiC drivers: per controller a node id and a checksum. An entry
// whose node id is 0 is free. Configuration pairs "<n>_N" and "<n>_C" do not name the entry
// by their number: an "_N" pair picks the entry that holds its node id (else the first free
// one) and makes it the current entry, and a following "_C" pair sets the checksum of the
// current entry. The current entry is one value for the whole library, kept from one load
// of configuration strings to the next.

#include "LdConfigBlock.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace td {

struct PicNodeEntry {
    std::int32_t node = 0;
    std::uint16_t checksum = 0;
    bool operator==(const PicNodeEntry&) const = default;
};

// Where the entries lie in a record: entry e has its node id at offset + 4e (one byte, or two
// bytes read signed) and its checksum at offset + 4e + 2.
struct PicEntryLayout {
    std::size_t offset;
    int count;
    bool byteNode;
    std::int32_t lowestNode; // the node ids a value may give
    std::int32_t highestNode;
};

std::vector<PicNodeEntry> PicLoadEntries(const LdConfigBlock& block, const PicEntryLayout& layout);
void PicStoreEntries(LdConfigBlock& block, const PicEntryLayout& layout, std::span<const PicNodeEntry> entries);

enum class PicNodeKey { Other, Node, Checksum };

// What a key names once its leading number (read as atoi reads it) is taken off: "_N", "_C"
// or something else. With numbered, the key must start with a number up to 255.
PicNodeKey PicNodeKeyOf(std::string_view key, bool numbered);

// The entry that holds the node id, else the first free entry; none when all entries hold
// other node ids.
std::optional<int> PicEntryForNode(std::span<const PicNodeEntry> entries, std::int32_t node);

// A node id read as atoi reads it (no digits give 0); none when it lies outside the layout's
// range, where cutting it to its field would name another node.
std::optional<std::int32_t> PicNodeValue(const PicEntryLayout& layout, std::string_view text);
// A checksum read as atoi reads it, kept in its 16 bits.
std::uint16_t PicChecksumValue(std::string_view text);

// Applies one "_N" or "_C" pair to the entries through the library's current entry. A node id
// outside the layout's range is ignored like the pair of a full table: no entry is current
// until the next node id.
void PicApplyNodePair(std::span<PicNodeEntry> entries, const PicEntryLayout& layout, PicNodeKey key,
                      std::string_view value);

} // namespace td
