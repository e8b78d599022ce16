/*
 * Ties the canonical driver to the MOVILINK addresses, configuration record and sheet.
 */
#include "CMovilinkDriver.h"

#include "MovilinkConfig.h"
#include "MovilinkPages.h"

namespace td {

CMovilinkDriver::CMovilinkDriver() : CLdCanonicalDriver(&kMovilinkConfig) {}

short CMovilinkDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return MovilinkConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

// Built anew on each call, so it follows the current model selection.
MovilinkAddressModel CMovilinkDriver::AddressModel() const
{
    return {SelectedModelIndex(), SelectedModelName()};
}

short CMovilinkDriver::CheckAddress(const MovilinkAddress& address)
{
    // Parse accepts X5, for example, but its area starts at 8192, so it is refused here.
    if (!address.IsEmpty() && !AddressModel().InModelRange(address))
        return LdSetErrorText(LD_ERR_VALIDATION, "Invalid address or station");
    return 1;
}

} // namespace td
