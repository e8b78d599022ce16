#include "CCopcoDriver.h"

#include "SerialStationConfig.h"

namespace td {

namespace {

constexpr std::size_t kPollPauseOffset = 2;

constexpr LdConfigKeyEntry kKeys[] = {
    kSerialStationKeys[0],
    {LdConfigUnsigned16, "TimeBetweenPolls=", kPollPauseOffset, 2},
};

void copcoDefaults(LdConfigBlock& block)
{
    block.SetU16(kSerialStationOffset, 0);
    block.SetU16(kPollPauseOffset, 0);
}

int copcoPort(LdSerialCommPar& par)
{
    par = {9600, 'N', 1, 8};
    return 1; // a port of kind 2
}

constexpr LdConfigDescription kConfig = {kKeys, kPollPauseOffset + 2, copcoDefaults, copcoPort};

// The spin arrows offer stations 0 to 126; the edit takes any value its 16-bit field holds.
constexpr LdNumberField kSettings[] = {
    {1004, "&Default Station:", kSerialStationOffset, 2, 0, 0xFFFF, nullptr, nullptr, nullptr, 1006, 1005, 0, 126},
    {1008, "&Time between polls (ms):", kPollPauseOffset, 2, 0, 9999},
};

} // namespace

CCopcoDriver::CCopcoDriver() : CSerialFormDriver(kConfig, kSettings) {}

} // namespace td
