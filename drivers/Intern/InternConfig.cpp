/*
 * Keeps the four device counts in a raw configuration block and converts between it and
 * InternAreas. The key table and both accessors share the same offsets, so a key and its count
 * cannot drift apart.
 */
#include "InternConfig.h"

namespace {

constexpr std::size_t kMDevicesOffset = 0;
constexpr std::size_t kDDevicesOffset = 2;
constexpr std::size_t kBupMDevicesOffset = 4;
constexpr std::size_t kBupDDevicesOffset = 6;

constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigUnsigned16, "InternalMDevices=", kMDevicesOffset, 2},
    {LdConfigUnsigned16, "InternalDDevices=", kDDevicesOffset, 2},
    {LdConfigUnsigned16, "InternalBupMDevices=", kBupMDevicesOffset, 2},
    {LdConfigUnsigned16, "InternalBupDDevices=", kBupDDevicesOffset, 2},
};

void setDefaults(LdConfigBlock& block)
{
    // All counts start at 0, which leaves only the system devices in existence.
    SetInternAreas(block, InternAreas{});
}

} // namespace

// The 8 is where the last count ends: offset 6 plus 2 bytes.
const LdConfigDescription kInternConfig = {kKeys, 8, setDefaults, LdDefaultPort38400};

InternAreas InternAreasOf(const LdConfigBlock& block)
{
    // A stored 65535 reads as -1, and InternAddressExists finds no number in an area with a
    // negative count.
    const auto count = [&](std::size_t offset) { return static_cast<std::int16_t>(block.U16(offset)); };
    return {count(kMDevicesOffset), count(kDDevicesOffset), count(kBupMDevicesOffset), count(kBupDDevicesOffset)};
}

void SetInternAreas(LdConfigBlock& block, const InternAreas& areas)
{
    block.SetU16(kMDevicesOffset, static_cast<std::uint16_t>(areas.mDevices));
    block.SetU16(kDDevicesOffset, static_cast<std::uint16_t>(areas.dDevices));
    block.SetU16(kBupMDevicesOffset, static_cast<std::uint16_t>(areas.bupMDevices));
    block.SetU16(kBupDDevicesOffset, static_cast<std::uint16_t>(areas.bupDDevices));
}
