/*
 * Joins the drive address model, the configuration and its sheet to the framework's driver object.
 * The selected model's name goes into each address model, so range checks follow the current
 * selection.
 */
#include "CDanfossDriver.h"

#include "DanfossConfig.h"
#include "DanfossPages.h"

#include <cstdint>
#include <string_view>

namespace td {

CDanfossDriver::CDanfossDriver() : CLdQ50FamilyDriver(&kDanfossConfig) {}

short CDanfossDriver::IsFunctionValidOnPort(short function, short port)
{
    // Calls CLdDriver directly, passing over the rules of the classes between.
    return CLdDriver::IsFunctionValidOnPort(function, port);
}

short CDanfossDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return DanfossConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

short CDanfossDriver::SetConfigurationTransactionString(const char* text)
{
    // Must be read before the base call, which overwrites it.
    const std::uint8_t station = Config().U8(kLdDefaultStationOffset);
    const short result = CLdQ50FamilyDriver::SetConfigurationTransactionString(text);
    if (result == 1 && std::string_view(text).find("DefaultStation=") == std::string_view::npos)
        Config().SetU8(kLdDefaultStationOffset, station);
    return result;
}

DanfossAddressModel CDanfossDriver::AddressModel() const
{
    return {SelectedModelName()};
}

short CDanfossDriver::CheckAddress(const DanfossAddress& address)
{
    // The empty address passes without a range check.
    if (!address.IsEmpty() && !AddressModel().InModelRange(address))
        return LdSetErrorText(LD_ERR_VALIDATION, "Invalid address or station");
    return 1;
}

} // namespace td
