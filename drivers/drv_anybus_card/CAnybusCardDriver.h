#pragma once
// The driver object of the Profibus DP slave card: slave-area and terminal addresses checked
// against the model's ranges, the fieldbus port only, six configuration strings and the
// card's sheet.

#include "AnybusAddress.h"
#include "CLdAddressDriver.h"
#include "CLdFieldbusPortDriver.h"

namespace td {

class CAnybusCardDriver : public CLdFieldbusPortDriver<CLdAddressDriver<AnybusAddressModel>> {
public:
    CAnybusCardDriver();

    // The six values; the protocol index is in the transaction text only.
    short GetNoOfConfigurationStrings() override;
    // Index 0 to 5; any other fails with -5.
    short GetConfigurationString(short index, char* key, short keyLen, char* value, short valueLen) override;
    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;

protected:
    AnybusAddressModel AddressModel() const override;
    // A number outside the model's range of its device: -6 "Invalid address".
    short CheckAddress(const AnybusAddress& address) override;
    // 9600 baud, no parity, 1 stop bit, 8 data bits.
    LdSerialCommPar FieldbusLine() const override { return {9600, 'N', 1, 8}; }
};

} // namespace td
