/*
 * Layers three firmware versions in one inheritance chain over ZEVQ200_400. A query goes to the
 * newest class first and climbs until an override answers it. Version text and model id are given
 * anew at each level, while the driver defaults and the brand are set once in TAVIRO20_200 and
 * inherited.
 */
#pragma once
// The TAVIRO 20 models, one class per model and firmware version.

#include "terminal/models/ZevModels.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO20_200 : public ZEVQ200_400 {
public:
    using Base = ZEVQ200_400;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    int32_t GetModelId() override { return 90; }
    const char* GetVersionText() override;
    int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel) override;
    int32_t GetDefaultBaudRate() override;
    std::string GetFamilyName() override { return GetModelName(); }
    bool IsBrandTaviro() override { return true; }
    // The character display's alarm block 990 (SystemBlocks.cpp).
    int32_t BuildAlarmBlock(DSystemBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO20_400 : public TAVIRO20_200 {
public:
    using Base = TAVIRO20_200;

    int32_t GetModelId() override { return 110; }
    const char* GetVersionText() override;
    // TAVIRO20_420 does not override this, so it uses the same TransferMessage4k as TAVIRO20_400.
    // The unique_ptr passes ownership to the caller.
    std::unique_ptr<TransferMessage> CreateTransferMessage() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    // The argument is ignored, so the answer is true for any kind.
    bool IsIOKindSupported(uint32_t) override { return true; }
    bool SupportsTwoControllers() override { return true; }
    bool SupportsModemTransfer() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO20_420 : public TAVIRO20_400 {
public:
    using Base = TAVIRO20_400;

    int32_t GetModelId() override { return 128; }
    const char* GetVersionText() override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

} // namespace td
