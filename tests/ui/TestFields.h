#pragma once
// A field of a basic type made concrete for the tests, whose support by the current
// terminal the test decides.

#include "core/DDataField.h"

namespace td::test {

template <typename Base>
class Named : public Base {
public:
    const char* GetKeyword() const override { return "Value"; }
    bool IsSupported() const override { return supported; }
    bool supported = true;
};

} // namespace td::test
