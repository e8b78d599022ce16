/*
 * Ties the shared fieldbus driver to this card's key table, configuration sheet and address model.
 * The address model is built anew for each request from the selected model's name, so a range
 * check follows the current selection.
 */
#include "CAnybusCardDriver.h"

#include "AnybusConfig.h"
#include "AnybusPages.h"

namespace td {

CAnybusCardDriver::CAnybusCardDriver() : CLdFieldbusPortDriver(&kAnybusConfig) {}

short CAnybusCardDriver::GetNoOfConfigurationStrings()
{
    return kAnybusConfigurationStrings;
}

short CAnybusCardDriver::GetConfigurationString(short index, char* key, short keyLen, char* value, short valueLen)
{
    // The key table has a seventh entry, the protocol, so the limit is enforced here: index 6
    // fails before the base class sees it.
    if (index < 0 || index >= kAnybusConfigurationStrings)
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    return CLdFieldbusPortDriver::GetConfigurationString(index, key, keyLen, value, valueLen);
}

short CAnybusCardDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return AnybusConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

AnybusAddressModel CAnybusCardDriver::AddressModel() const
{
    return {SelectedModelName()};
}

short CAnybusCardDriver::CheckAddress(const AnybusAddress& address)
{
    // The empty address names no device and so has no range to check; it passes.
    if (!address.IsEmpty() && !AddressModel().InModelRange(address))
        return LdSetErrorText(LD_ERR_VALIDATION, "Invalid address");
    return 1;
}

} // namespace td
