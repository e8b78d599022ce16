#pragma once
// The TAVIRO 30 models, one class per model and firmware version.

#include "terminal/models/ZevModels.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO30_200 : public ZEVQ300_400 {
public:
    using Base = ZEVQ300_400;

    int32_t GetModelId() override { return 92; }
    std::string GetFamilyName() override { return GetModelName(); }
    bool IsBrandTaviro() override { return true; }
};

class TAVIRO30_300 : public TAVIRO30_200 {
public:
    using Base = TAVIRO30_200;

    int32_t GetModelId() override { return 102; }
    bool AllowsEventIOKind5() override { return true; }
};

class TAVIRO30_400 : public TAVIRO30_300 {
public:
    using Base = TAVIRO30_300;

    int32_t GetModelId() override { return 111; }
    bool IsIOKindSupported(uint32_t) override { return true; }
    bool PaintsBackgroundFirst() override { return false; }
    bool SupportsTwoControllers() override { return true; }
    bool SupportsModemTransfer() override { return true; }
    bool SupportsResizableFonts() override { return true; }
    bool SupportsSymbolScaling() override { return true; }
};

class TAVIRO30_410 : public TAVIRO30_400 {
public:
    using Base = TAVIRO30_400;

    int32_t GetModelId() override { return 117; }
};

class TAVIRO30_420 : public TAVIRO30_410 {
public:
    using Base = TAVIRO30_410;

    int32_t GetModelId() override { return 129; }
    bool SupportsInternalVariables() override { return true; }
};

} // namespace td
