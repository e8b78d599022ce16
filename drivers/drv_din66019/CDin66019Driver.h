#pragma once
// The driver object of the DIN 66019 II driver: drive parameter addresses, the canonical port
// answers and the settings page.

#include "CLdCanonicalDriver.h"
#include "Din66019Address.h"

namespace td {

class CDin66019Driver : public CLdCanonicalDriver<Din66019AddressModel> {
public:
    CDin66019Driver();

    // The configuration sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;
};

} // namespace td
