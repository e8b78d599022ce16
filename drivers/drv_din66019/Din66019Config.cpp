#include "Din66019Config.h"

namespace td {

namespace {

constexpr LdConfigKeyEntry kKeys[] = {
    {LdConfigUnsigned8, "Stn=", kLdDefaultStationOffset, 1},
    kLdCanonicalKeys[1],
    kLdCanonicalKeys[2],
    kLdCanonicalKeys[3],
    {LdConfigUnsigned8, "Service1=", kDin66019ServiceOffset, 1},
};

// Station 1. The service is no default: it keeps what it holds (service 0 on a new driver
// until the user picks service 1).
void din66019Defaults(LdConfigBlock& block)
{
    for (unsigned char& byte : block.Field(0, kDin66019ServiceOffset))
        byte = 0;
    LdTelegramDefaults(block);
    block.SetU8(kLdDefaultStationOffset, 1);
}

} // namespace

const LdConfigDescription kDin66019Config = {kKeys, kDin66019BlockSize, din66019Defaults, LdDefaultPortSevenEvenOne,
                                             {}, LdMissingTransactionKey::TakesDefaultElseKeeps};

} // namespace td
