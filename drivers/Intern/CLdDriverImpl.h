#pragma once
// The internal driver object: the device areas of its configuration and the address
// syntax of InternAddress behind the framework's operations.

#include "CLdDriver.h"
#include "InternConfig.h"

class CLdDriverImpl : public CLdDriver {
public:
    CLdDriverImpl();

    short Init() override;

    short ValidateIO(const char* io) override;
    short IOToConvNotation(const char* io, char* out, short len) override;
    short IOFromConvNotation(const char* conv, char* out, short len) override;
    short SubtractIO(const char* a, const char* b, int* diff) override;
    short AddIO(const char* io, int offset, char* out, short len) override;
    short CmpIO(const char* a, const char* b, short* cmp) override;
    short IsDigital(const char* io) override;
    short IsAnalog(const char* io) override;
    short AddressBase(const char* io) override;
    short MaxLenAddress() override;
    short SplitIO(const char* io, char* base, short len, int* datatype, short* index) override;
    short BuildIO(const char* base, int datatype, short index, char* out, short len) override;
    short GetDefaultClockIO(char* buf, short len) override;
    // The settings page and the about page (the Qt part of the library).
    short Configure(short portCount, short* portIds, const char** portNames) override;

private:
    InternAreas Areas() const { return InternAreasOf(Config()); }
};
