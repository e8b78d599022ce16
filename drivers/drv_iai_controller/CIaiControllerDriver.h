#pragma once
// The driver object of the IAI robot controller driver: controller addresses, functions 1,
// 3 and 4, and the telegram sheet.

#include "CLdAddressDriver.h"
#include "IaiControllerAddress.h"

namespace td {

class CIaiControllerDriver : public CLdAddressDriver<IaiControllerAddressModel> {
public:
    CIaiControllerDriver();

    short IsFunctionSupported(short function) override;
    // The telegram sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;
};

} // namespace td
