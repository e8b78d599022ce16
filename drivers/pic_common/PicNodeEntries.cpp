/*
 * Moves the node entries between the configuration record and a vector, and applies text pairs to
 * that vector. PicApplyNodePair changes the vector only; the record changes when PicStoreEntries
 * writes it back. The pairs must be applied in their given order, because g_currentEntry carries
 * the entry picked by a node pair over to the checksum pairs after it.
 */
#include "PicNodeEntries.h"

#include "LdAddressText.h"

namespace td {

namespace {

constexpr int kNoEntry = -1;

// One value for every driver object of the library.
int g_currentEntry = 0;

std::size_t nodeOffset(const PicEntryLayout& layout, int entry)
{
    return layout.offset + 4 * static_cast<std::size_t>(entry);
}

} // namespace

std::vector<PicNodeEntry> PicLoadEntries(const LdConfigBlock& block, const PicEntryLayout& layout)
{
    std::vector<PicNodeEntry> entries(static_cast<std::size_t>(layout.count));
    for (int e = 0; e < layout.count; ++e) {
        const std::size_t at = nodeOffset(layout, e);
        // The two-byte form keeps its sign: 0xFFFF loads as -1.
        entries[e].node = layout.byteNode ? block.U8(at) : static_cast<std::int16_t>(block.U16(at));
        entries[e].checksum = block.U16(at + 2);
    }
    return entries;
}

void PicStoreEntries(LdConfigBlock& block, const PicEntryLayout& layout, std::span<const PicNodeEntry> entries)
{
    // Stops at the shorter of layout and span; record entries beyond the span keep their old
    // values.
    for (int e = 0; e < layout.count && static_cast<std::size_t>(e) < entries.size(); ++e) {
        const std::size_t at = nodeOffset(layout, e);
        if (layout.byteNode)
            block.SetU8(at, static_cast<std::uint8_t>(entries[e].node));
        else
            block.SetU16(at, static_cast<std::uint16_t>(entries[e].node));
        block.SetU16(at + 2, entries[e].checksum);
    }
}

PicNodeKey PicNodeKeyOf(std::string_view key, bool numbered)
{
    std::size_t digits = 0;
    const std::int32_t number = LdAtoi(key, &digits);
    // With numbered, "300_C" and a bare "_C" are both Other; without it both name a checksum.
    if (numbered && (digits == 0 || number > 0xFF))
        return PicNodeKey::Other;
    key.remove_prefix(digits);
    if (key == "_N")
        return PicNodeKey::Node;
    if (key == "_C")
        return PicNodeKey::Checksum;
    return PicNodeKey::Other;
}

std::optional<int> PicEntryForNode(std::span<const PicNodeEntry> entries, std::int32_t node)
{
    // The whole table is searched for the id before a free entry is taken, so a node is not
    // entered twice: with ids 0 and 5, node 5 gives entry 1, not the free entry 0.
    for (std::size_t e = 0; e < entries.size(); ++e) {
        if (entries[e].node == node)
            return static_cast<int>(e);
    }
    for (std::size_t e = 0; e < entries.size(); ++e) {
        if (entries[e].node == 0)
            return static_cast<int>(e);
    }
    return std::nullopt;
}

std::optional<std::int32_t> PicNodeValue(const PicEntryLayout& layout, std::string_view text)
{
    const std::int32_t number = LdAtoi(text);
    if (number < layout.lowestNode || number > layout.highestNode)
        return std::nullopt;
    return number;
}

std::uint16_t PicChecksumValue(std::string_view text)
{
    // Only the low 16 bits stay: "65537" gives 1.
    return static_cast<std::uint16_t>(LdAtoi(text));
}

void PicApplyNodePair(std::span<PicNodeEntry> entries, const PicEntryLayout& layout, PicNodeKey key,
                      std::string_view value)
{
    if (key == PicNodeKey::Node) {
        // A node id cut to its field would take over another controller's entry; with no
        // entry current the checksum that follows goes nowhere rather than into the last one.
        const auto node = PicNodeValue(layout, value);
        if (!node) {
            g_currentEntry = kNoEntry;
            return;
        }
        const auto entry = PicEntryForNode(entries, *node);
        g_currentEntry = entry ? *entry : kNoEntry;
        if (entry)
            entries[*entry].node = *node;
    } else if (key == PicNodeKey::Checksum) {
        // The upper bound matters because the current entry may come from an earlier, longer
        // table. Before the first node pair it is 0, so a checksum then goes into the first entry.
        if (g_currentEntry >= 0 && static_cast<std::size_t>(g_currentEntry) < entries.size())
            entries[g_currentEntry].checksum = PicChecksumValue(value);
    }
}

} // namespace td
