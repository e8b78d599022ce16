/*
 * Describes one terminal family as a chain of five classes, in which each firmware version derives
 * from the one before it and overrides what differs. A question that a class leaves out is
 * answered by its nearest ancestor, in the end by ZEVQ910_400 or its bases, so a changed answer
 * also reaches the later versions that do not override it. Each class has its own model id, which
 * must agree with the row and the case for it in TerminalCatalogue.cpp.
 */
#pragma once
// The TAVIRO 91 models, one class per model and firmware version.

#include "terminal/models/ZevModels.h"

#include <cstdint>
#include <string>

namespace td {

// LEDs, macro keys and key positions are not overridden anywhere in this chain, so the null and
// false answers of ZEVQ910_400 hold for the five versions.
class TAVIRO91_200 : public ZEVQ910_400 {
public:
    using Base = ZEVQ910_400;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Built-in symbols (BuiltInSymbolTables.cpp).
    bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol) override;

    int32_t GetModelId() override { return 101; }
    const char* GetVersionText() override;
    int32_t GetDefaultBaudRate() override;
    std::string GetFamilyName() override { return "TAVIRO 91"; }
    bool IsBrandTaviro() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO91_300 : public TAVIRO91_200 {
public:
    using Base = TAVIRO91_200;

    int32_t GetModelId() override { return 107; }
    // Asks Base first and adds one block number; the 4.x classes do not override it and so accept
    // that block too.
    bool IsSystemBlockNo(int32_t blockNo) override;
    const char* GetVersionText() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool AllowsEventIOKind5() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO91_400 : public TAVIRO91_300 {
public:
    using Base = TAVIRO91_300;

    // Fonts and code pages (ModelFonts.cpp).
    int32_t GetFontIndex(DFFont* font) override;
    void GetFontName(int32_t fontNo, DFFont& font) override;

    // Object codes (TaviroCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 116; }
    int32_t CheckFont(DFFont& fontField) override;
    int32_t GetMaxColorIndex() override { return 255; }
    const char* GetVersionText() override;
    std::unique_ptr<TransferMessage> CreateTransferMessage() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    // The argument is ignored: any I/O kind counts as supported, also for 4.10 and 4.20.
    bool IsIOKindSupported(uint32_t) override { return true; }
    bool PaintsBackgroundFirst() override { return false; }
    bool SupportsTwoControllers() override { return true; }
    bool SupportsModemTransfer() override { return true; }
    bool SupportsResizableFonts() override { return true; }
    bool SupportsSymbolScaling() override { return true; }
    bool HasScalingOption() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO91_410 : public TAVIRO91_400 {
public:
    using Base = TAVIRO91_400;

    int32_t GetModelId() override { return 126; }
    const char* GetVersionText() override;
    // Read together with the next answer: the automatic mode switch is offered here but not
    // forced.
    bool ForcesAutoModeSwitch() override { return false; }
    bool SupportsAutoModeSwitch() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

class TAVIRO91_420 : public TAVIRO91_410 {
public:
    using Base = TAVIRO91_410;

    int32_t GetModelId() override { return 140; }
    const char* GetVersionText() override;
    bool IsPortAvailable(int32_t port) override;
    bool SupportsInternalVariables() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

} // namespace td
