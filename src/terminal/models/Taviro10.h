/*
 * Builds each model by overriding only what differs from the ZEV model or the older firmware it
 * continues. Virtual calls land on the nearest override, so a change in TAVIRO10_200 also reaches
 * TAVIRO10_400 unless that class overrides the same method.
 */
#pragma once
// The TAVIRO 10 models, one class per model and firmware version.

#include "terminal/models/ZevModels.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO10_200 : public ZEVQ100_400 {
public:
    using Base = ZEVQ100_400;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    int32_t GetModelId() override { return 88; }
    TFKey* GetFunctionKeys() override;
    TFKey* GetKeyboardKeys() override;
    TFKey* GetKeyFieldKeys() override;
    // Returns false and leaves rect and kind untouched without a display or for a keyNo outside 1
    // to 3. On a 120-pixel display key 3 gets x 40 to 79, with both y values 0.
    bool GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind) override;
    const char* GetVersionText() override;
    int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel) override;
    int32_t GetDefaultBaudRate() override;
    std::string GetFamilyName() override { return GetModelName(); }
    bool GetAutoModeSwitchDefault() override { return true; }
    bool IsBrandTaviro() override { return true; }
    // The character display's alarm block 990 (SystemBlocks.cpp).
    int32_t BuildAlarmBlock(DSystemBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO10_400 : public TAVIRO10_200 {
public:
    using Base = TAVIRO10_200;

    int32_t GetModelId() override { return 108; }
    const char* GetVersionText() override;
    std::unique_ptr<TransferMessage> CreateTransferMessage() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool IsIOKindSupported(uint32_t) override { return true; }
    bool SupportsTwoControllers() override { return true; }
    bool SupportsModemTransfer() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

} // namespace td
