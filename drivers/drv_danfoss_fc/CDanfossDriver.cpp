#include "CDanfossDriver.h"

#include "DanfossConfig.h"
#include "DanfossPages.h"

namespace td {

CDanfossDriver::CDanfossDriver() : CLdQ50FamilyDriver(&kDanfossConfig) {}

short CDanfossDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return DanfossConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

DanfossAddressModel CDanfossDriver::AddressModel() const
{
    return {SelectedModelName()};
}

short CDanfossDriver::CheckAddress(const DanfossAddress& address)
{
    if (!address.IsEmpty() && !AddressModel().InModelRange(address))
        return LdSetErrorText(LD_ERR_VALIDATION, "Invalid address or station");
    return 1;
}

} // namespace td
