#pragma once
// The TAVIRO 67 models, one class per model and firmware version.

#include "terminal/models/Taviro71.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO67_400 : public TAVIRO71_400 {
public:
    using Base = TAVIRO71_400;

    int32_t GetModelId() override { return 94; }
    std::string GetFamilyName() override { return GetModelName(); }
    int32_t GetXBC128EMinimum() override { return 0; }
    bool SendsOrientation() override { return true; }
};

class TAVIRO67PORTRAIT_400 : public TAVIRO67_400 {
public:
    using Base = TAVIRO67_400;

    int32_t GetModelId() override { return 95; }
    bool IsPortrait() override { return true; }
};

class TAVIRO67PORTRAIT_410 : public TAVIRO67PORTRAIT_400 {
public:
    using Base = TAVIRO67PORTRAIT_400;

    int32_t GetModelId() override { return 120; }
    bool ForcesAutoModeSwitch() override { return false; }
    bool SupportsAutoModeSwitch() override { return true; }
};

class TAVIRO67PORTRAIT_420 : public TAVIRO67PORTRAIT_410 {
public:
    using Base = TAVIRO67PORTRAIT_410;

    int32_t GetModelId() override { return 132; }
    bool SupportsInternalVariables() override { return true; }
};

class TAVIRO67_410 : public TAVIRO67_400 {
public:
    using Base = TAVIRO67_400;

    int32_t GetModelId() override { return 119; }
    bool ForcesAutoModeSwitch() override { return false; }
    bool SupportsAutoModeSwitch() override { return true; }
};

class TAVIRO67_420 : public TAVIRO67_410 {
public:
    using Base = TAVIRO67_410;

    int32_t GetModelId() override { return 131; }
    bool SupportsInternalVariables() override { return true; }
};

} // namespace td
