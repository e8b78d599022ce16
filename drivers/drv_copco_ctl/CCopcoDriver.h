#pragma once
// The driver object of the tightening controller driver: register and module addresses
// checked against their ranges, Float with exponent five places wide, and the serial
// drivers' sheet with the default station and the time between polls.

#include "CLdFloatExponentDriver.h"
#include "CSerialFormDriver.h"
#include "CopcoAddress.h"

namespace td {

class CCopcoDriver
    : public CSerialFormDriver<CopcoAddressModel, CLdFloatExponentDriver<CLdAddressDriver<CopcoAddressModel>>> {
public:
    CCopcoDriver();
};

} // namespace td
