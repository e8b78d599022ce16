#pragma once
// The TAVIRO 10 models, one class per model and firmware version.

#include "terminal/models/ZevModels.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO10_200 : public ZEVQ100_400 {
public:
    using Base = ZEVQ100_400;

    int32_t GetModelId() override { return 88; }
    std::string GetFamilyName() override { return GetModelName(); }
    bool GetAutoModeSwitchDefault() override { return true; }
    bool IsBrandTaviro() override { return true; }
};

class TAVIRO10_400 : public TAVIRO10_200 {
public:
    using Base = TAVIRO10_200;

    int32_t GetModelId() override { return 108; }
    bool IsIOKindSupported(uint32_t) override { return true; }
    bool SupportsTwoControllers() override { return true; }
    bool SupportsModemTransfer() override { return true; }
};

} // namespace td
