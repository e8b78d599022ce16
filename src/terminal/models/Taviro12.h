#pragma once
// The TAVIRO 12 models, one class per model and firmware version.

#include "terminal/models/Taviro10.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO12_400 : public TAVIRO10_400 {
public:
    using Base = TAVIRO10_400;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Fonts and code pages (ModelFonts.cpp).
    CTextFont* GetPreviewTextFont(int32_t screenSize, int32_t unused, int32_t charSet) override;
    CCachedFont* GetTerminalFont(int32_t charSet) override;

    int32_t GetModelId() override { return 109; }
    const char* GetVersionText() override;
    std::string GetFamilyName() override { return "T12"; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO12_420 : public TAVIRO12_400 {
public:
    using Base = TAVIRO12_400;

    int32_t GetModelId() override { return 127; }
    const char* GetVersionText() override;
    bool SupportsInternalVariables() override { return true; }
};

} // namespace td
