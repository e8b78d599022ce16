#pragma once
// The driver object of the IDEC PLC driver: the serial drivers' common form with IDEC
// operands checked against the ranges of the selected model, functions 1, 3 and 4, and the
// "Q50 v1.0" terminal family.

#include "CLdQ50FamilyDriver.h"
#include "CSerialFormDriver.h"
#include "IdecAddress.h"

namespace td {

class CIdecDriver : public CLdQ50FamilyDriver<CSerialFormDriver<IdecAddressModel>> {
public:
    CIdecDriver();

    short IsFunctionSupported(short function) override { return SerialFunctionSupported(function); }
};

} // namespace td
