/*
 * Describes a touch terminal in a landscape and a portrait form, both growing out of TAVIRO67_400,
 * which itself continues TAVIRO71_400. The tree splits below that class: one branch runs through
 * the landscape firmware 4.10 and 4.20, the other through portrait 4.00, 4.10 and 4.20. A change
 * in TAVIRO67_400 reaches both branches, but one in a later landscape class does not reach its
 * portrait twin and has to be made there too.
 */
#pragma once
// The TAVIRO 67 models, one class per model and firmware version.

#include "terminal/models/Taviro71.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO67_400 : public TAVIRO71_400 {
public:
    using Base = TAVIRO71_400;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Built-in symbols (BuiltInSymbolTables.cpp).
    bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol) override;

    int32_t GetModelId() override { return 94; }
    // The highest index is one less than the 16 colours given to the display, so the valid indexes
    // are 0 to 15. Keep the two in step.
    int32_t GetMaxColorIndex() override { return 15; }
    TDisplay* GetDisplay() override;
    // This and the four key getters below return null, so callers have to test the pointer before
    // they walk a table.
    TLed* GetLeds() override;
    TFKey* GetFunctionKeys() override;
    TFKey* GetKeyboardKeys() override;
    TFKey* GetKeyFieldKeys() override;
    TFKey* GetMacroKeys() override;
    // Returns false and leaves rect and kind untouched, so their contents mean nothing after the
    // call.
    bool GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind) override;
    const char* GetVersionText() override;
    std::string GetFamilyName() override { return GetModelName(); }
    int32_t GetXBC128EMinimum() override { return 0; }
    bool SendsOrientation() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
    // The alarm block 990 and the system monitor block 992 of touch keys (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    int32_t BuildSystemBlock2(DGraphicBlock& block) override;
};

class TAVIRO67PORTRAIT_400 : public TAVIRO67_400 {
public:
    using Base = TAVIRO67_400;

    int32_t GetModelId() override { return 95; }
    const char* GetVersionText() override;
    // This one answer turns the inherited display: GetDisplay asks for it and lays out 240 by 320
    // pixels with 30 columns and 40 rows, instead of 320 by 240 with 40 and 30.
    bool IsPortrait() override { return true; }
};

class TAVIRO67PORTRAIT_410 : public TAVIRO67PORTRAIT_400 {
public:
    using Base = TAVIRO67PORTRAIT_400;

    int32_t GetModelId() override { return 120; }
    const char* GetVersionText() override;
    // Read together with the next answer: the switch is offered but not forced. The 4.20 portrait
    // class inherits both.
    bool ForcesAutoModeSwitch() override { return false; }
    bool SupportsAutoModeSwitch() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO67PORTRAIT_420 : public TAVIRO67PORTRAIT_410 {
public:
    using Base = TAVIRO67PORTRAIT_410;

    int32_t GetModelId() override { return 132; }
    const char* GetVersionText() override;
    bool IsPortAvailable(int32_t port) override;
    bool SupportsInternalVariables() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO67_410 : public TAVIRO67_400 {
public:
    using Base = TAVIRO67_400;

    int32_t GetModelId() override { return 119; }
    const char* GetVersionText() override;
    bool ForcesAutoModeSwitch() override { return false; }
    bool SupportsAutoModeSwitch() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO67_420 : public TAVIRO67_410 {
public:
    using Base = TAVIRO67_410;

    int32_t GetModelId() override { return 131; }
    const char* GetVersionText() override;
    bool IsPortAvailable(int32_t port) override;
    bool SupportsInternalVariables() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

} // namespace td
