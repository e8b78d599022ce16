#pragma once
// The servo drive driver object: the canonical configuration and the address syntax of
// KollmorgenAddress behind the framework's operations.

#include "CLdDriver.h"

class CLdDriverImpl : public CLdDriver {
public:
    CLdDriverImpl();

    short Init() override;
    short IsFunctionSupported(short function) override;
    short IsFunctionValidOnPort(short function, short port) override;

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

    short CompoundValidate() override;
    short IsResourceUsed(int resource) override;
    // The framework's configuration sheet (the Qt part of the library).
    short Configure(short portCount, short* portIds, const char** portNames) override;
};
