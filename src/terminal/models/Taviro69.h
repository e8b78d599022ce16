#pragma once
// The TAVIRO 69 models, one class per model and firmware version.

#include "terminal/models/Taviro67.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO69_400 : public TAVIRO67_400 {
public:
    using Base = TAVIRO67_400;

    int32_t GetModelId() override { return 96; }
};

class TAVIRO69PORTRAIT_400 : public TAVIRO69_400 {
public:
    using Base = TAVIRO69_400;

    int32_t GetModelId() override { return 97; }
    bool IsPortrait() override { return true; }
};

class TAVIRO69PORTRAIT_410 : public TAVIRO69PORTRAIT_400 {
public:
    using Base = TAVIRO69PORTRAIT_400;

    int32_t GetModelId() override { return 122; }
    bool ForcesAutoModeSwitch() override { return false; }
    bool SupportsAutoModeSwitch() override { return true; }
};

class TAVIRO69PORTRAIT_420 : public TAVIRO69PORTRAIT_410 {
public:
    using Base = TAVIRO69PORTRAIT_410;

    int32_t GetModelId() override { return 136; }
    bool SupportsInternalVariables() override { return true; }
};

class TAVIRO69_410 : public TAVIRO69_400 {
public:
    using Base = TAVIRO69_400;

    int32_t GetModelId() override { return 121; }
    bool ForcesAutoModeSwitch() override { return false; }
    bool SupportsAutoModeSwitch() override { return true; }
};

class TAVIRO69_420 : public TAVIRO69_410 {
public:
    using Base = TAVIRO69_410;

    int32_t GetModelId() override { return 135; }
    bool SupportsInternalVariables() override { return true; }
};

} // namespace td
