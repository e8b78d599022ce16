/*
 * Describes one terminal model as a single chain of five firmware steps on top of ZEVQ700_400.
 * Abilities gather along the chain: once a step answers true, the later steps inherit it, so the
 * 4.20 class also has the event kind of 3.00 and the modem transfer of 4.00.
 */
#pragma once
// The TAVIRO 70 models, one class per model and firmware version.

#include "terminal/models/ZevModels.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO70_200 : public ZEVQ700_400 {
public:
    using Base = ZEVQ700_400;

    // Has to be overridden in each new step, because an inherited id would make two firmware
    // versions look alike.
    int32_t GetModelId() override { return 98; }
    std::string GetFamilyName() override { return GetModelName(); }
    bool IsBrandTaviro() override { return true; }
};

class TAVIRO70_300 : public TAVIRO70_200 {
public:
    using Base = TAVIRO70_200;

    int32_t GetModelId() override { return 104; }
    bool AllowsEventIOKind5() override { return true; }
};

class TAVIRO70_400 : public TAVIRO70_300 {
public:
    using Base = TAVIRO70_300;

    int32_t GetModelId() override { return 113; }
    // Accepts every kind without looking at the value; 4.10 and 4.20 inherit this.
    bool IsIOKindSupported(uint32_t) override { return true; }
    bool PaintsBackgroundFirst() override { return false; }
    bool SupportsTwoControllers() override { return true; }
    bool SupportsModemTransfer() override { return true; }
    bool SupportsResizableFonts() override { return true; }
    bool SupportsSymbolScaling() override { return true; }
};

class TAVIRO70_410 : public TAVIRO70_400 {
public:
    using Base = TAVIRO70_400;

    int32_t GetModelId() override { return 123; }
};

class TAVIRO70_420 : public TAVIRO70_410 {
public:
    using Base = TAVIRO70_410;

    int32_t GetModelId() override { return 137; }
    bool SupportsInternalVariables() override { return true; }
};

} // namespace td
