#pragma once
// The driver object of the CAN Open adapter: bus object addresses in the SDO notation the
// configuration sets, function 5 on the second serial port only, and the adapter's pages.

#include "CLdCanonicalDriver.h"
#include "FieldbusAddress.h"

namespace td {

class CFieldbusAdapterDriver : public CLdCanonicalDriver<FieldbusAddressModel> {
public:
    CFieldbusAdapterDriver();

    // Function 2 by the base's rule, function 5 on port 2 only.
    short IsFunctionValidOnPort(short function, short port) override;
    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;

protected:
    FieldbusAddressModel AddressModel() const override;
};

} // namespace td
