#pragma once
// The TAVIRO 91 models, one class per model and firmware version.

#include "terminal/models/ZevModels.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO91_200 : public ZEVQ910_400 {
public:
    using Base = ZEVQ910_400;

    int32_t GetModelId() override { return 101; }
    std::string GetFamilyName() override { return "TAVIRO 91"; }
    bool IsBrandTaviro() override { return true; }
};

class TAVIRO91_300 : public TAVIRO91_200 {
public:
    using Base = TAVIRO91_200;

    int32_t GetModelId() override { return 107; }
    bool AllowsEventIOKind5() override { return true; }
};

class TAVIRO91_400 : public TAVIRO91_300 {
public:
    using Base = TAVIRO91_300;

    int32_t GetModelId() override { return 116; }
    bool IsIOKindSupported(uint32_t) override { return true; }
    bool PaintsBackgroundFirst() override { return false; }
    bool SupportsTwoControllers() override { return true; }
    bool SupportsModemTransfer() override { return true; }
    bool SupportsResizableFonts() override { return true; }
    bool SupportsSymbolScaling() override { return true; }
    bool HasScalingOption() override { return true; }
};

class TAVIRO91_410 : public TAVIRO91_400 {
public:
    using Base = TAVIRO91_400;

    int32_t GetModelId() override { return 126; }
    bool ForcesAutoModeSwitch() override { return false; }
    bool SupportsAutoModeSwitch() override { return true; }
};

class TAVIRO91_420 : public TAVIRO91_410 {
public:
    using Base = TAVIRO91_410;

    int32_t GetModelId() override { return 140; }
    bool SupportsInternalVariables() override { return true; }
};

} // namespace td
