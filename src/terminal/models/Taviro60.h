/*
 * Describes one terminal model through five firmware steps, each class deriving from the step
 * before it and overriding just the answers that change. The methods are virtual, so a query runs
 * the override nearest to the object's own class and otherwise falls back along the chain to
 * ZEVQ600_400. An override added to an early step therefore also changes the later steps, unless
 * they replace it.
 */
#pragma once
// The TAVIRO 60 models, one class per model and firmware version.

#include "terminal/models/ZevModels.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO60_200 : public ZEVQ600_400 {
public:
    using Base = ZEVQ600_400;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Each step has its own id, and the ids follow no even spacing (93, 103, 112, 118, 130). A new
    // firmware class that leaves this out reports the id of the class it derives from.
    int32_t GetModelId() override { return 93; }
    const char* GetVersionText() override;
    int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel) override;
    int32_t GetDefaultBaudRate() override;
    std::string GetFamilyName() override { return GetModelName(); }
    bool IsBrandTaviro() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO60_300 : public TAVIRO60_200 {
public:
    using Base = TAVIRO60_200;

    int32_t GetModelId() override { return 103; }
    bool IsSystemBlockNo(int32_t blockNo) override;
    const char* GetVersionText() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool AllowsEventIOKind5() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO60_400 : public TAVIRO60_300 {
public:
    using Base = TAVIRO60_300;

    // Fonts and code pages (ModelFonts.cpp).
    int32_t GetFontIndex(DFFont* font) override;
    // Returns nothing, so the result can reach the caller only through the font reference.
    void GetFontName(int32_t fontNo, DFFont& font) override;

    // Object codes (TaviroCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 112; }
    int32_t CheckFont(DFFont& fontField) override;
    const char* GetVersionText() override;
    std::unique_ptr<TransferMessage> CreateTransferMessage() override;
    // Replaces the port rules of 3.00; 4.10 and 4.20 inherit this version.
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    // The argument is ignored: from this step on every kind value is accepted, with no range
    // check.
    bool IsIOKindSupported(uint32_t) override { return true; }
    bool PaintsBackgroundFirst() override { return false; }
    bool SupportsTwoControllers() override { return true; }
    bool SupportsModemTransfer() override { return true; }
    bool SupportsResizableFonts() override { return true; }
    bool SupportsSymbolScaling() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO60_410 : public TAVIRO60_400 {
public:
    using Base = TAVIRO60_400;

    // Fonts and code pages (ModelFonts.cpp).
    int32_t GetFontIndex(DFFont* font) override;
    // This step replaces both font lookups of 4.00, the one from font to number and the one from
    // number to font. Change them as a pair, so that a number made by one is understood by the
    // other.
    void GetFontName(int32_t fontNo, DFFont& font) override;
    int32_t GetFixedFontIndex(DFFixedFont* font) override;
    void GetFixedFontName(int32_t fontNo, DFFixedFont& font) override;

    int32_t GetModelId() override { return 118; }
    int32_t CheckFont(DFFont& fontField) override;
    int32_t CheckFixedFont(DFFixedFont& fontField) override;
    const char* GetVersionText() override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO60_420 : public TAVIRO60_410 {
public:
    using Base = TAVIRO60_410;

    int32_t GetModelId() override { return 130; }
    const char* GetVersionText() override;
    bool IsPortAvailable(int32_t port) override;
    bool SupportsInternalVariables() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

} // namespace td
