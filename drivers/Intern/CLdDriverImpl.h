#pragma once
// The internal driver object: the device areas of its configuration and the address
// syntax of InternAddress behind the framework's operations.

#include "CLdAddressDriver.h"
#include "InternAddress.h"
#include "InternConfig.h"

class CLdDriverImpl : public CLdAddressDriver<InternAddressModel> {
public:
    CLdDriverImpl();

    short CmpIO(const char* a, const char* b, short* cmp) override;
    short BuildIO(const char* base, int datatype, short index, char* out, short len) override;
    // The settings page and the about page (the Qt part of the library).
    short Configure(short portCount, short* portIds, const char** portNames) override;

protected:
    InternAddressModel AddressModel() const override { return InternAddressModel{Areas()}; }

private:
    InternAreas Areas() const { return InternAreasOf(Config()); }
};
