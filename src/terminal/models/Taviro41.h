/*
 * Adapts TAVIRO67_420 to a model with its own display, ports, built-in symbols and a colour range
 * that ends at index 15. The portrait class changes just its id, version text and orientation
 * flag, so colours, ports and converters come from TAVIRO41_420 for both.
 */
#pragma once
// The TAVIRO 41 models, one class per model and firmware version.

#include "terminal/models/Taviro67.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO41_420 : public TAVIRO67_420 {
public:
    using Base = TAVIRO67_420;

    // Built-in symbols (BuiltInSymbolTables.cpp).
    bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol) override;

    int32_t GetModelId() override { return 133; }
    bool IsSystemBlockNo(int32_t blockNo) override;
    // This is the highest index, not a count. The defaults below stay within 0 to 15, and none of
    // the others equals the background's 15, so they remain distinct from it.
    int32_t GetMaxColorIndex() override { return 15; }
    int32_t GetDefaultBgColor() override { return 15; }
    int32_t GetDefaultCurveColor1() override { return 0; }
    int32_t GetDefaultCurveColor2() override { return 7; }
    int32_t GetDefaultGridColor() override { return 7; }
    int32_t GetDefaultNeedleColor() override { return 0; }
    int32_t GetDefaultOnColor() override { return 0; }
    int32_t GetDefaultOffColor() override { return 7; }
    int32_t GetDefaultButtonColor() override { return 7; }
    int32_t GetDefaultFillColor() override { return 0; }
    TDisplay* GetDisplay() override;
    const char* GetVersionText() override;
    bool IsPortAvailable(int32_t port) override;
    std::string GetExpansionSlotText(int32_t kind) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
    // The alarm block 990 and the system monitor block 992 of touch keys (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    int32_t BuildSystemBlock2(DGraphicBlock& block) override;
};

class TAVIRO41PORTRAIT_420 : public TAVIRO41_420 {
public:
    using Base = TAVIRO41_420;

    int32_t GetModelId() override { return 134; }
    const char* GetVersionText() override;
    // GetDisplay is not overridden along with this flag, so both orientations go through the
    // function of TAVIRO41_420.
    bool IsPortrait() override { return true; }
};

} // namespace td
