#pragma once
// The TAVIRO 41 models, one class per model and firmware version.

#include "terminal/models/Taviro67.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO41_420 : public TAVIRO67_420 {
public:
    using Base = TAVIRO67_420;

    int32_t GetModelId() override { return 133; }
    std::string GetExpansionSlotText(int32_t kind) override;
};

class TAVIRO41PORTRAIT_420 : public TAVIRO41_420 {
public:
    using Base = TAVIRO41_420;

    int32_t GetModelId() override { return 134; }
    bool IsPortrait() override { return true; }
};

} // namespace td
