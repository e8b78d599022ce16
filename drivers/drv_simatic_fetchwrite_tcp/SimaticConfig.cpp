/*
 * Maps the configuration keys of three controllers and the telegram timing to places in a 70-byte
 * record, and fills that record with its defaults. The key table and simaticDefaults take their
 * places from the same offset functions and constants, so text and defaults agree on the layout.
 * kSimaticConfig hands both to the framework.
 */
#include "SimaticConfig.h"

namespace td {

namespace {

#define TD_SIMATIC_IP(n) {LdConfigText, "IP" #n "=", SimaticIpOffset((n) - 1), kSimaticIpLength + 1}
// Numbers 1 to 3 are the fetch ports and 4 to 6 the write ports that follow them: TcpPort4 lands
// at 48 + 2 * 3 = 54, the write port of the first controller.
#define TD_SIMATIC_PORT(n) {LdConfigUnsigned16, "TcpPort" #n "=", SimaticFetchPortOffset((n) - 1), 2}
#define TD_SIMATIC_SYSTEM(n) {LdConfigUnsigned8, "PlcSystem" #n "=", SimaticSystemOffset((n) - 1), 1}

constexpr LdConfigKeyEntry kKeys[] = {
    TD_SIMATIC_IP(1),     TD_SIMATIC_IP(2),     TD_SIMATIC_IP(3),
    TD_SIMATIC_PORT(1),   TD_SIMATIC_PORT(2),   TD_SIMATIC_PORT(3),
    TD_SIMATIC_PORT(4),   TD_SIMATIC_PORT(5),   TD_SIMATIC_PORT(6),
    TD_SIMATIC_SYSTEM(1), TD_SIMATIC_SYSTEM(2), TD_SIMATIC_SYSTEM(3),
    {LdConfigUnsigned16, "PollInterval=", kSimaticPollIntervalOffset, 2},
    {LdConfigUnsigned16, "LowPoll=", kSimaticLowPollOffset, 2},
    {LdConfigUnsigned16, "Timeout=", kSimaticTimeoutOffset, 2},
};

#undef TD_SIMATIC_IP
#undef TD_SIMATIC_PORT
#undef TD_SIMATIC_SYSTEM

static_assert(std::size(kKeys) == 15);

void simaticDefaults(LdConfigBlock& block)
{
    // The poll interval gets no value further down, so this loop is what makes its default 0.
    for (unsigned char& byte : block.Field(0, kSimaticBlockSize))
        byte = 0;
    const char* ips[] = {"192.168.1.1", "192.168.1.2", "192.168.1.3"};
    for (int controller = 0; controller < kSimaticControllerCount; ++controller) {
        block.SetText(SimaticIpOffset(controller), kSimaticIpLength + 1, ips[controller]);
        block.SetU16(SimaticFetchPortOffset(controller), static_cast<std::uint16_t>(5000 + 2 * controller));
        block.SetU16(SimaticWritePortOffset(controller), static_cast<std::uint16_t>(5001 + 2 * controller));
        block.SetU8(SimaticSystemOffset(controller), 1);
    }
    block.SetU16(kSimaticLowPollOffset, 10);
    block.SetU16(kSimaticTimeoutOffset, 1000);
}

} // namespace

const LdConfigDescription kSimaticConfig = {kKeys, kSimaticBlockSize, simaticDefaults, nullptr};

} // namespace td
