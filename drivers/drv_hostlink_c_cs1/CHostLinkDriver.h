#pragma once
// The driver object of the Host Link driver: addresses read and written with the names of
// the series its selected model belongs to, BCD 16 as the default data type of timers and
// counters, the "Q50 v1.0" terminal family and the station page.

#include "CLdAddressDriver.h"
#include "CLdQ50FamilyDriver.h"
#include "HostLinkAddress.h"

namespace td {

class CHostLinkDriver : public CLdQ50FamilyDriver<CLdAddressDriver<HostLinkAddressModel>> {
public:
    CHostLinkDriver();

    // BCD 16 for timers and counters; other addresses have none (-4).
    short GetDefaultDatatype(const char* io, int* datatype) override;
    // The host lists the default station only; the model index is still answered by index.
    short GetNoOfConfigurationStrings() override { return 1; }
    // The station page and the about page; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;

protected:
    HostLinkAddressModel AddressModel() const override;
};

} // namespace td
