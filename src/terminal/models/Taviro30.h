/*
 * Carries one model through five firmware versions, each class deriving from the version before
 * it. A method redefined at one level holds for the later ones until it is redefined again, so an
 * edit in an early class can change several models. Font handling shows this: TAVIRO30_400 and
 * TAVIRO30_410 each replace the index, name and check methods, and TAVIRO30_420 inherits the
 * latter set.
 */
#pragma once
// The TAVIRO 30 models, one class per model and firmware version.

#include "terminal/models/ZevModels.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO30_200 : public ZEVQ300_400 {
public:
    using Base = ZEVQ300_400;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Each later version has to override this, since one that left it out would report its
    // parent's id; TAVIRO30_300 would then answer 92 instead of 102.
    int32_t GetModelId() override { return 92; }
    const char* GetVersionText() override;
    int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel) override;
    int32_t GetDefaultBaudRate() override;
    std::string GetFamilyName() override { return GetModelName(); }
    bool IsBrandTaviro() override { return true; }
    // The alarm block 990 of keys and labels only (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO30_300 : public TAVIRO30_200 {
public:
    using Base = TAVIRO30_200;

    int32_t GetModelId() override { return 102; }
    bool IsSystemBlockNo(int32_t blockNo) override;
    const char* GetVersionText() override;
    // Replaced again in TAVIRO30_400, so among the classes here these rules apply to TAVIRO30_300
    // alone.
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool AllowsEventIOKind5() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO30_400 : public TAVIRO30_300 {
public:
    using Base = TAVIRO30_300;

    // Fonts and code pages (ModelFonts.cpp).
    int32_t GetFontIndex(DFFont* font) override;
    void GetFontName(int32_t fontNo, DFFont& font) override;

    // Object codes (TaviroCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 111; }
    int32_t CheckFont(DFFont& fontField) override;
    const char* GetVersionText() override;
    std::unique_ptr<TransferMessage> CreateTransferMessage() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    // The parameter is unnamed because the answer does not depend on it; TAVIRO30_410 and
    // TAVIRO30_420 inherit the same answer.
    bool IsIOKindSupported(uint32_t) override { return true; }
    bool PaintsBackgroundFirst() override { return false; }
    bool SupportsTwoControllers() override { return true; }
    bool SupportsModemTransfer() override { return true; }
    bool SupportsResizableFonts() override { return true; }
    bool SupportsSymbolScaling() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO30_410 : public TAVIRO30_400 {
public:
    using Base = TAVIRO30_400;

    // Fonts and code pages (ModelFonts.cpp).
    int32_t GetFontIndex(DFFont* font) override;
    void GetFontName(int32_t fontNo, DFFont& font) override;
    // Fixed fonts get their own index, name and check methods from this version on; the older
    // classes here leave them to ZEVQ300_400 or its ancestors.
    int32_t GetFixedFontIndex(DFFixedFont* font) override;
    void GetFixedFontName(int32_t fontNo, DFFixedFont& font) override;

    int32_t GetModelId() override { return 117; }
    int32_t CheckFont(DFFont& fontField) override;
    int32_t CheckFixedFont(DFFixedFont& fontField) override;
    const char* GetVersionText() override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO30_420 : public TAVIRO30_410 {
public:
    using Base = TAVIRO30_410;

    int32_t GetModelId() override { return 129; }
    const char* GetVersionText() override;
    // No other class in the TAVIRO 30 chain overrides this, so the earlier versions keep the
    // answer they inherit through ZEVQ300_400.
    bool IsPortAvailable(int32_t port) override;
    bool SupportsInternalVariables() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

} // namespace td
