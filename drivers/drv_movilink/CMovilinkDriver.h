#pragma once
// The driver object of the MOVILINK driver: drive addresses checked against the ranges of
// the selected model, the canonical port answers and the station page.

#include "CLdCanonicalDriver.h"
#include "MovilinkAddress.h"

namespace td {

class CMovilinkDriver : public CLdCanonicalDriver<MovilinkAddressModel> {
public:
    CMovilinkDriver();

    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;

protected:
    MovilinkAddressModel AddressModel() const override;
    // A number outside its area's range or a station outside 0..99, 254 and 255:
    // -6 "Invalid address or station".
    short CheckAddress(const MovilinkAddress& address) override;
};

} // namespace td
