#pragma once
// The servo drive driver object: the canonical configuration and the address syntax of
// KollmorgenAddress behind the framework's operations.

#include "CLdAddressDriver.h"
#include "KollmorgenAddress.h"

class CLdDriverImpl : public CLdAddressDriver<KollmorgenAddressModel> {
public:
    CLdDriverImpl();

    short IsFunctionSupported(short function) override;
    short IsFunctionValidOnPort(short function, short port) override;

    short CmpIO(const char* a, const char* b, short* cmp) override;
    short SplitIO(const char* io, char* base, short len, int* datatype, short* index) override;
    short BuildIO(const char* base, int datatype, short index, char* out, short len) override;

    short CompoundValidate() override;
    short IsResourceUsed(int resource) override;
    // The framework's configuration sheet (the Qt part of the library).
    short Configure(short portCount, short* portIds, const char** portNames) override;
};
