/*
 * Describes the 256-colour relatives of the 67 models, again as a landscape and a portrait branch
 * that part below the 4.00 class. TAVIRO69_400 derives from TAVIRO67_400, so the null key and LED
 * tables and the family name come from there. It does not derive from the later 67 classes, so
 * what those add for 4.10 and 4.20 is stated again here.
 */
#pragma once
// The TAVIRO 69 models, one class per model and firmware version.

#include "terminal/models/Taviro67.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO69_400 : public TAVIRO67_400 {
public:
    using Base = TAVIRO67_400;

    // Built-in symbols (BuiltInSymbolTables.cpp).
    bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol) override;

    int32_t GetModelId() override { return 96; }
    // One less than the 256 colours of this model's display, in place of the inherited 15.
    int32_t GetMaxColorIndex() override { return 255; }
    // Needs its own layout because the inherited one fixes 16 colours and the alternative palette.
    // The size still follows IsPortrait, so the portrait classes need no display code.
    TDisplay* GetDisplay() override;
    const char* GetVersionText() override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO69PORTRAIT_400 : public TAVIRO69_400 {
public:
    using Base = TAVIRO69_400;

    int32_t GetModelId() override { return 97; }
    const char* GetVersionText() override;
    bool IsPortrait() override { return true; }
};

class TAVIRO69PORTRAIT_410 : public TAVIRO69PORTRAIT_400 {
public:
    using Base = TAVIRO69PORTRAIT_400;

    int32_t GetModelId() override { return 122; }
    const char* GetVersionText() override;
    // Repeats the pair of answers in TAVIRO69_410, since this class does not derive from that one.
    bool ForcesAutoModeSwitch() override { return false; }
    bool SupportsAutoModeSwitch() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO69PORTRAIT_420 : public TAVIRO69PORTRAIT_410 {
public:
    using Base = TAVIRO69PORTRAIT_410;

    int32_t GetModelId() override { return 136; }
    const char* GetVersionText() override;
    bool IsPortAvailable(int32_t port) override;
    bool SupportsInternalVariables() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO69_410 : public TAVIRO69_400 {
public:
    using Base = TAVIRO69_400;

    int32_t GetModelId() override { return 121; }
    const char* GetVersionText() override;
    bool ForcesAutoModeSwitch() override { return false; }
    bool SupportsAutoModeSwitch() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO69_420 : public TAVIRO69_410 {
public:
    using Base = TAVIRO69_410;

    int32_t GetModelId() override { return 135; }
    const char* GetVersionText() override;
    bool IsPortAvailable(int32_t port) override;
    bool SupportsInternalVariables() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

} // namespace td
