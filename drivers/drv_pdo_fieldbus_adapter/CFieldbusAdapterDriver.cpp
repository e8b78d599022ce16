/*
 * Ties the shared canonical driver to the adapter's record, port rule, pages and address notation.
 */
#include "CFieldbusAdapterDriver.h"

#include "FieldbusConfig.h"
#include "FieldbusPages.h"

namespace td {

CFieldbusAdapterDriver::CFieldbusAdapterDriver() : CLdCanonicalDriver(&kFieldbusConfig) {}

short CFieldbusAdapterDriver::IsFunctionValidOnPort(short function, short port)
{
    return FunctionValidOn(function, port, {kLdSerialPort2});
}

short CFieldbusAdapterDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return FieldbusConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

FieldbusAddressModel CFieldbusAdapterDriver::AddressModel() const
{
    // Read from the record at each call, so a model obtained earlier keeps the old notation after
    // a change.
    return {Config().U8(kFieldbusSdoNotationOffset) != 0};
}

} // namespace td
