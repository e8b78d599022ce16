#pragma once
// The driver object of the Lenze drive driver: code, register and bit addresses, the
// canonical port answers and the framework's sheet with stations 0 to 99.

#include "CLdCanonicalDriver.h"
#include "LenzeAddress.h"

namespace td {

class CLenzeDriver : public CLdCanonicalDriver<LenzeAddressModel> {
public:
    CLenzeDriver();

    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;
};

} // namespace td
