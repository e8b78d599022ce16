#pragma once
// The driver object of the S7 Profibus DP driver: S7 addresses in the model's mnemonics and
// the configured data-block access, the fieldbus port only, and a sheet with the data format
// and about pages.

#include "CLdAddressDriver.h"
#include "CLdFieldbusPortDriver.h"
#include "S7ProfibusAddress.h"

namespace td {

class CS7ProfibusDriver : public CLdFieldbusPortDriver<CLdAddressDriver<S7AddressModel>> {
public:
    CS7ProfibusDriver();

    // The defaults take the data-block access the library remembers.
    short SetDefaultConfiguration() override;
    // Taking in a configuration makes its access the one the library remembers.
    short EndConfigurationStrings() override;
    short SetConfigurationTransactionString(const char* text) override;
    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;

protected:
    S7AddressModel AddressModel() const override;
    // An address outside the model's range table: -6 "Invalid address".
    short CheckAddress(const S7Address& address) override;
    // 38400 baud, odd parity, 1 stop bit, 8 data bits.
    LdSerialCommPar FieldbusLine() const override { return {38400, 'O', 1, 8}; }

private:
    short RememberAccess(short result);
};

} // namespace td
