#pragma once
// The driver object of the SIMATIC S5 3964R/RK512 driver: S5 operands in the letters of
// the selected model's language, no configuration of its own, a sheet with the versions
// page only.

#include "CLdAddressDriver.h"
#include "CLdFloatExponentDriver.h"
#include "Rk512Address.h"

namespace td {

class CRk512Driver : public CLdFloatExponentDriver<CLdAddressDriver<Rk512AddressModel>> {
public:
    CRk512Driver();

    short IsFunctionSupported(short function) override;
    // No data type is proposed, and no error set.
    short GetDefaultDatatype(const char*, int*) override { return 0; }
    // A 32-bit type keeps its base a double word: the base carries type code 2, which is
    // written as no suffix.
    short SplitIO(const char* io, char* base, short len, int* datatype, short* index) override;
    // The driver has no keys: every index answers an empty key and value.
    short GetConfigurationString(short index, char* key, short keyLen, char* value, short valueLen) override;
    short Configure(short portCount, short* portIds, const char** portNames) override;

protected:
    Rk512AddressModel AddressModel() const override;
};

} // namespace td
