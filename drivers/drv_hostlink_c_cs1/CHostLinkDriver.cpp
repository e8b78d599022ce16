/*
 * Connects the generic address driver to Host Link addresses: the selected model decides which
 * area names the address model uses, and that model then serves the parsing.
 */
#include "CHostLinkDriver.h"

#include "HostLinkConfig.h"
#include "HostLinkPages.h"
#include "LdInterface.h"

namespace td {

namespace {

constexpr char kCs1Model[] = "CS1 Series";
constexpr int kBcd16Mask = 0x400;

} // namespace

CHostLinkDriver::CHostLinkDriver() : CLdQ50FamilyDriver(&kHostLinkConfig) {}

HostLinkAddressModel CHostLinkDriver::AddressModel() const
{
    // The comparison is by exact text, so the constant must stay equal to the model name in the
    // driver tables.
    return {SelectedModelName() == kCs1Model};
}

short CHostLinkDriver::GetDefaultDatatype(const char* io, int* datatype)
{
    HostLinkAddress address;
    if (!AddressModel().Parse(io, address))
        return InvalidIO();
    // An empty text parses as the empty address and is refused here, not as an invalid operand.
    if (address.device != HostLinkPresent && address.device != HostLinkTimer && address.device != HostLinkCounter)
        return LdSetError(LD_ERR_NOT_SUPPORTED);
    *datatype = kBcd16Mask;
    return 1;
}

short CHostLinkDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return HostLinkConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

} // namespace td
