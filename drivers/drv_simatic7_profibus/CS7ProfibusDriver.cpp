/*
 * Binds the S7 address rules and the one-byte data-block access setting to the fieldbus driver
 * base. AddressModel builds a model from the configuration as it stands at the call, so no copy of
 * the setting can go stale here. The access also travels through a value shared by the whole
 * library: new defaults read it, and a configuration taken in successfully writes it.
 */
#include "CS7ProfibusDriver.h"

#include "S7ProfibusConfig.h"
#include "S7ProfibusPages.h"

namespace td {

namespace {

// Must match the position of the German row in kModels of the driver tables, counted from 0.
constexpr short kGermanModel = 1;

} // namespace

CS7ProfibusDriver::CS7ProfibusDriver() : CLdFieldbusPortDriver(&kS7ProfibusConfig) {}

short CS7ProfibusDriver::SetDefaultConfiguration()
{
    if (!CLdFieldbusPortDriver::SetDefaultConfiguration())
        return 0;
    // Has to follow the base call, because the block's own defaults write 0 to this byte.
    Config().SetU8(kS7MultiDataBlockOffset, S7RememberedMultiDataBlock());
    return 1;
}

short CS7ProfibusDriver::RememberAccess(short result)
{
    // A failed result leaves the remembered access as it was.
    if (result)
        S7RememberMultiDataBlock(Config().U8(kS7MultiDataBlockOffset));
    return result;
}

short CS7ProfibusDriver::EndConfigurationStrings()
{
    return RememberAccess(CLdFieldbusPortDriver::EndConfigurationStrings());
}

short CS7ProfibusDriver::SetConfigurationTransactionString(const char* text)
{
    return RememberAccess(CLdFieldbusPortDriver::SetConfigurationTransactionString(text));
}

short CS7ProfibusDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return S7ProfibusConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

S7AddressModel CS7ProfibusDriver::AddressModel() const
{
    return {SelectedModelName(), SelectedModelIndex() == kGermanModel, Config().U8(kS7MultiDataBlockOffset) != 0};
}

short CS7ProfibusDriver::CheckAddress(const S7Address& address)
{
    if (!address.IsEmpty() && !AddressModel().InModelRange(address))
        return LdSetErrorText(LD_ERR_VALIDATION, "Invalid address");
    return 1;
}

} // namespace td
