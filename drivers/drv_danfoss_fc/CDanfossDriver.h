#pragma once
// The driver object of the Danfoss FC drive driver: drive addresses checked against the
// ranges of the selected model, the canonical functions, the framework's ports and the
// terminal family "Q50 v1.0".

#include "CLdCanonicalDriver.h"
#include "CLdQ50FamilyDriver.h"
#include "DanfossAddress.h"

namespace td {

class CDanfossDriver : public CLdQ50FamilyDriver<CLdCanonicalDriver<DanfossAddressModel>> {
public:
    CDanfossDriver();

    // The framework's ports: functions 2 and 5 on ports 1 to 7 but port 5.
    short IsFunctionValidOnPort(short function, short port) override;
    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;
    // Keys the text does not name are set to 0, except the default station, which stays:
    // station 0 is the drives' broadcast address, so every address without a station of
    // its own would reach all drives on the line.
    short SetConfigurationTransactionString(const char* text) override;

protected:
    DanfossAddressModel AddressModel() const override;
    // A device or number outside the model's ranges: -6 "Invalid address or station".
    short CheckAddress(const DanfossAddress& address) override;
    int Q50ImageVersion() const override { return 0x010001; }
};

} // namespace td
