#pragma once
// The TAVIRO 20 models, one class per model and firmware version.

#include "terminal/models/ZevModels.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO20_200 : public ZEVQ200_400 {
public:
    using Base = ZEVQ200_400;

    int32_t GetModelId() override { return 90; }
    std::string GetFamilyName() override { return GetModelName(); }
    bool IsBrandTaviro() override { return true; }
};

class TAVIRO20_400 : public TAVIRO20_200 {
public:
    using Base = TAVIRO20_200;

    int32_t GetModelId() override { return 110; }
    bool IsIOKindSupported(uint32_t) override { return true; }
    bool SupportsTwoControllers() override { return true; }
    bool SupportsModemTransfer() override { return true; }
};

class TAVIRO20_420 : public TAVIRO20_400 {
public:
    using Base = TAVIRO20_400;

    int32_t GetModelId() override { return 128; }
};

} // namespace td
