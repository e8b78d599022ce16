#pragma once
// The TAVIRO 60 models, one class per model and firmware version.

#include "terminal/models/ZevModels.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO60_200 : public ZEVQ600_400 {
public:
    using Base = ZEVQ600_400;

    int32_t GetModelId() override { return 93; }
    std::string GetFamilyName() override { return GetModelName(); }
    bool IsBrandTaviro() override { return true; }
};

class TAVIRO60_300 : public TAVIRO60_200 {
public:
    using Base = TAVIRO60_200;

    int32_t GetModelId() override { return 103; }
    bool AllowsEventIOKind5() override { return true; }
};

class TAVIRO60_400 : public TAVIRO60_300 {
public:
    using Base = TAVIRO60_300;

    int32_t GetModelId() override { return 112; }
    bool IsIOKindSupported(uint32_t) override { return true; }
    bool PaintsBackgroundFirst() override { return false; }
    bool SupportsTwoControllers() override { return true; }
    bool SupportsModemTransfer() override { return true; }
    bool SupportsResizableFonts() override { return true; }
    bool SupportsSymbolScaling() override { return true; }
};

class TAVIRO60_410 : public TAVIRO60_400 {
public:
    using Base = TAVIRO60_400;

    int32_t GetModelId() override { return 118; }
};

class TAVIRO60_420 : public TAVIRO60_410 {
public:
    using Base = TAVIRO60_410;

    int32_t GetModelId() override { return 130; }
    bool SupportsInternalVariables() override { return true; }
};

} // namespace td
