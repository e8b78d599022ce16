/*
 * Answers, model by model, the questions that the Terminal interface asks about memory, keys,
 * fonts, colours, ports, drivers and object codes. A class overrides only what differs from its
 * parent, so an answer comes from the nearest class up the chain that gives one, and from Terminal
 * if none does. The chain forks at ZEVQ700_120 into the Q300, Q200 and Q50 line and the later
 * Q700, Q710 and Q900 line, so an edit reaches all descendants that do not override it. Each class
 * has its own model id and converter lookup and no data members. Base names the direct parent and
 * must change whenever the inheritance does.
 */
#pragma once
// The ZEV models that the TAVIRO models continue, one class per model and firmware.
// The factory never creates them; they exist to be derived from. TAVIRO20_100 and
// TAVIRO30_100 sit among them because later ZEV models continue those two.

#include "terminal/Terminal.h"

#include <cstdint>
#include <string>

namespace td {

// Root of all the models below. An answer given here and not replaced further down still holds for
// the most derived model.
class ZEV50_230 : public Terminal {
public:
    using Base = Terminal;

    // Fonts and code pages (ModelFonts.cpp).
    CTextFont* GetPreviewTextFont(int32_t screenSize, int32_t unused, int32_t charSet) override;
    CCachedFont* GetTerminalFont(int32_t charSet) override;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;
    // DecodeIOType and EncodeIOType are overridden as a pair, here, in ZEV50_300 and in
    // ZEVQ700_100. Keep both in the same class when codes change, or a model would write codes by
    // one scheme and read them back by another.
    bool DecodeIOType(DIOValue& value, int32_t code) override;
    int32_t EncodeIOType(DIOValue& value) override;

    // Model ids are unique within this header but do not follow derivation: ZEVQ50_100 has 9,
    // although its ancestor ZEVQ700_100 has 27. Comparing ids by size therefore says nothing about
    // which model continues which.
    int32_t GetModelId() override { return 5; }
    bool IsSystemBlockNo(int32_t blockNo) override;
    bool IsBlockNoEditable(int32_t blockNo) override;
    // ZEV50_300 does not override this, so it has 27900 as well; ZEV90_100 is the first to raise
    // it.
    int32_t GetProjectMemorySize() override { return 27900; }
    TDisplay* GetDisplay() override;
    TFKey* GetFunctionKeys() override;
    TFKey* GetKeyboardKeys() override;
    TFKey* GetMacroKeys() override;
    TTimeChFunction* GetTimeChFunction() override;
    bool IsDriverSupported(const CDriverSelection& driver) override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    // The only override of this method in the header, so all models here share it, while
    // GetPortUseRules and IsPortAvailable change from class to class. The caller supplies the
    // array, and capacity limits how many entries may be written.
    int32_t GetPortGroupUses(int32_t use, int32_t* uses, int32_t capacity) override;
    bool IsPortAvailable(int32_t port) override;
    std::string GetFamilyName() override { return "50"; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Keeps the fonts, display, memory size, family name and object codes of ZEV50_230 and replaces
// the IO type codes, keyboard keys and port rules. Its GetTimeChFunction is the last override of
// that method, so all later models use it.
class ZEV50_300 : public ZEV50_230 {
public:
    using Base = ZEV50_230;

    // Object codes and IO type codes (ZevCodes.cpp).
    bool DecodeIOType(DIOValue& value, int32_t code) override;
    int32_t EncodeIOType(DIOValue& value) override;

    int32_t GetModelId() override { return 6; }
    TFKey* GetKeyboardKeys() override;
    TIndexFunction* GetIndexFunction() override;
    TTimeChFunction* GetTimeChFunction() override;
    // Works on the caller's message, passed by reference. ZEV90_100 overrides it once more, and
    // that version then serves all models derived from it.
    bool SendDesignerInfo(TransferMessage& message, const char* productText,
                          const char* versionText) override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Brings its own font numbering, code page handling, symbols and object codes. IO type codes still
// come from ZEV50_300 until ZEVQ700_100 replaces them.
class ZEV90_100 : public ZEV50_300 {
public:
    using Base = ZEV50_300;

    // Fonts and code pages (ModelFonts.cpp).
    int32_t GetFontIndex(DFFont* font) override;
    // Goes from number to font, where GetFontIndex goes from font to number. The two are
    // overridden together here, in ZEVQ700_100 and in ZEVQ300_100, and must agree on the numbering
    // or a stored font number would come back as a different font.
    void GetFontName(int32_t fontNo, DFFont& font) override;
    void SelectCodePage(int32_t codePage) override;
    void ResetCodePage() override;
    CTextFont* GetPreviewTextFont(int32_t screenSize, int32_t unused, int32_t charSet) override;
    CCachedFont* GetTerminalFont(int32_t charSet) override;

    // Built-in symbols (BuiltInSymbolTables.cpp).
    bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol) override;

    // Object codes and IO type codes (ZevCodes.cpp).
    const char* GetObjectCode(DBase& object) override;
    // The caller owns the returned object. This method and GetObjectCode are overridden in the
    // same classes, here and in ZEVQ700_100, while GetTypeIdOfObjectCode is also overridden alone
    // in many later models.
    std::unique_ptr<DBase> CreateObjectOfCode(const char* code) override;
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 7; }
    bool SendDesignerInfo(TransferMessage& message, const char* productText,
                          const char* versionText) override;
    bool IsSystemBlockNo(int32_t blockNo) override;
    // Stays false down to ZEVQ700_120 and through the later colour models; ZEVQ300_100 turns it on
    // for its own line.
    bool PrefersTextBlocks() override { return false; }
    int32_t GetProjectMemorySize() override { return 110000; }
    TDisplay* GetDisplay() override;
    TLed* GetLeds() override;
    TFKey* GetFunctionKeys() override;
    TFKey* GetKeyboardKeys() override;
    bool GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind) override;
    // The caller owns the new message. This version serves the models up to ZEVQ700_121p;
    // ZEVQ300_100, ZEVQ50_100 and ZEVQ700_200 each create their own.
    std::unique_ptr<TransferMessage> CreateTransferMessage() override;
    std::string GetFamilyName() override { return "90"; }
    // No later class turns this off, so it is true for all descendants.
    bool HasReservedFlagA() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Differs from ZEV90_100 only in its id, its lookup of object codes and its converters. The memory
// size of 110000 and the family name "90" are inherited.
class ZEV90_110 : public ZEV90_100 {
public:
    using Base = ZEV90_100;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 8; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// First colour model and the ancestor of all the Q models, including the monochrome ones. Anything
// colour-related added here must also be considered in ZEVQ300_100, which takes the colour
// behaviour back method by method.
class ZEVQ700_100 : public ZEV90_110 {
public:
    using Base = ZEV90_110;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Fonts and code pages (ModelFonts.cpp).
    int32_t GetFontIndex(DFFont* font) override;
    void GetFontName(int32_t fontNo, DFFont& font) override;
    // The fixed font numbering is overridden nowhere else, so the Q300 line uses it too although
    // it has its own GetFontIndex and GetFontName.
    int32_t GetFixedFontIndex(DFFixedFont* font) override;
    void GetFixedFontName(int32_t fontNo, DFFixedFont& font) override;
    void SelectCodePage(int32_t codePage) override;
    void ResetCodePage() override;

    // Built-in symbols (BuiltInSymbolTables.cpp).
    bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol) override;

    // Object codes and IO type codes (ZevCodes.cpp).
    const char* GetObjectCode(DBase& object) override;
    std::unique_ptr<DBase> CreateObjectOfCode(const char* code) override;
    int32_t GetTypeIdOfObjectCode(const char* code) override;
    bool DecodeIOType(DIOValue& value, int32_t code) override;
    int32_t EncodeIOType(DIOValue& value) override;

    int32_t GetModelId() override { return 27; }
    bool IsSystemBlockNo(int32_t blockNo) override;
    bool IsSpecialSystemBlockNo(int32_t blockNo) override;
    bool IsBlockNoEditable(int32_t blockNo) override;
    // Holds for the Q700 models up to ZEVQ700_121p. ZEVQ300_100 and ZEVQ700_200 replace it for
    // their own lines.
    int32_t GetProjectMemorySize() override { return 400000; }
    int32_t CheckColor(DDataField& colorField) override;
    int32_t CheckSecurityLevel(DDataField& securityLevelField) override;
    int32_t CheckFrameType(DEnumerated& frameTypeField) override;
    int32_t CheckFont(DFFont& fontField) override;
    int32_t CheckFixedFont(DFFixedFont& fontField) override;
    bool IsColorDisplay() override { return true; }
    // Colour indexes pass through unchanged here and in MapPaletteColor, for example 14 stays 14.
    // ZEVQ300_100 overrides both because its display has no colour.
    int32_t MapScreenColor(int32_t color) override { return color; }
    int32_t MapPaletteColor(int32_t color) override { return color; }
    // The eleven default colours from here to GetDefaultColorB form one set. A monochrome
    // descendant has to override all of them, since one left out would fall back to a colour index
    // from this class.
    int32_t GetDefaultBgColor() override { return 3; }
    int32_t GetDefaultCurveColor1() override { return 4; }
    int32_t GetDefaultCurveColor2() override { return 14; }
    int32_t GetDefaultGridColor() override { return 7; }
    int32_t GetDefaultNeedleColor() override { return 4; }
    int32_t GetDefaultOnColor() override { return 4; }
    int32_t GetDefaultOffColor() override { return 2; }
    int32_t GetDefaultButtonColor() override { return 7; }
    int32_t GetDefaultColorA() override { return 11; }
    int32_t GetDefaultFillColor() override { return 7; }
    int32_t GetDefaultColorB() override { return 11; }
    TDisplay* GetDisplay() override;
    TLed* GetLeds() override;
    TFKey* GetFunctionKeys() override;
    TFKey* GetKeyboardKeys() override;
    TIndexFunction* GetIndexFunction() override;
    bool GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind) override;
    TFSecurityLevel* GetSecurityLevelField() override;
    const char* GetVersionText() override;
    // Remains true for all descendants. ZEVQ50_100 keeps it but supplies its own
    // CompareTerminalVersion.
    bool CanCheckTerminalVersion() override { return true; }
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    std::string GetFamilyName() override { return "Q700"; }
    bool SupportsSendOptions() override { return true; }
    // Inherited widely, also by ZEVQ900_100. The exceptions are 0 in ZEVQ600_400 and ZEVQ910_400,
    // 8 in the Q710 models and 46 in ZEVQ900_400.
    int32_t GetXBC128EMinimum() override { return 40; }
    // The alarm block 990 with its key box, symbols and marks (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Changes part of the default colours and switches on several transfer abilities that all later
// models inherit unless they turn them off again.
class ZEVQ700_110 : public ZEVQ700_100 {
public:
    using Base = ZEVQ700_100;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 28; }
    // Background and button colours trade places against ZEVQ700_100, from 3 and 7 to 7 and 3.
    // Grid and fill were 7 there and would match the new background, so they move to 8 and 4. The
    // other seven defaults are inherited, such as 4 and 14 for the two curves.
    int32_t GetDefaultBgColor() override { return 7; }
    int32_t GetDefaultGridColor() override { return 8; }
    int32_t GetDefaultButtonColor() override { return 3; }
    int32_t GetDefaultFillColor() override { return 4; }
    TFKey* GetMacroKeys() override;
    const char* GetVersionText() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool IsPortAvailable(int32_t port) override;
    // True for the descendants except the Q710 models and ZEVQ910_400, which return false here and
    // true from ForcesAutoModeSwitch.
    bool SupportsAutoModeSwitch() override { return true; }
    bool HasReservedFlagB() override { return true; }
    // ZEVQ50_100 is the only descendant that turns this off.
    bool SupportsPartialSend() override { return true; }
    bool SupportsSpeedNegotiation() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// The fork of the chain: ZEVQ300_100 and ZEVQ700_120z both derive from this class. A change here
// reaches the monochrome and the colour models alike.
class ZEVQ700_120 : public ZEVQ700_110 {
public:
    using Base = ZEVQ700_110;

    int32_t GetModelId() override { return 29; }
    const char* GetVersionText() override;
    bool IsDriverSupported(const CDriverSelection& driver) override;
    // Holds until a _400 model returns 18. TAVIRO20_100, TAVIRO30_100, ZEVQ700_200, ZEVQ710_200
    // and ZEVQ900_100 still return 6.
    int32_t GetIOReferenceSize() override { return 6; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Monochrome model derived from a colour one, so much of it undoes colour behaviour: the colour
// check, both colour maps and the whole set of default colours. Two lines continue it, one through
// ZEVQ200_100 and one through ZEVQ300_110.
class ZEVQ300_100 : public ZEVQ700_120 {
public:
    using Base = ZEVQ700_120;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Fonts and code pages (ModelFonts.cpp).
    int32_t GetFontIndex(DFFont* font) override;
    void GetFontName(int32_t fontNo, DFFont& font) override;
    // ResetCodePage is not overridden here and comes from ZEVQ700_100. What this method selects
    // must therefore be something that the inherited reset can undo.
    void SelectCodePage(int32_t codePage) override;
    CTextFont* GetPreviewTextFont(int32_t screenSize, int32_t unused, int32_t charSet) override;

    // Built-in symbols (BuiltInSymbolTables.cpp).
    bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol) override;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 16; }
    bool PrefersTextBlocks() override { return true; }
    int32_t GetProjectMemorySize() override { return 128000; }
    // Returns 1001 without looking at the field, so any colour value gives the same result. No
    // descendant overrides it.
    int32_t CheckColor(DDataField&) override { return 1001; }
    int32_t CheckFrameType(DEnumerated& frameTypeField) override;
    int32_t CheckFont(DFFont& fontField) override;
    bool IsColorDisplay() override { return false; }
    int32_t MapScreenColor(int32_t color) override;
    int32_t MapPaletteColor(int32_t color) override;
    // Background 15 with 0 for all ten other defaults, so everything drawn in a default colour has
    // the same index and only the background differs. The descendants inherit the set; ZEVQ600_400
    // alone changes the background.
    int32_t GetDefaultBgColor() override { return 15; }
    int32_t GetDefaultCurveColor1() override { return 0; }
    int32_t GetDefaultCurveColor2() override { return 0; }
    int32_t GetDefaultGridColor() override { return 0; }
    int32_t GetDefaultNeedleColor() override { return 0; }
    int32_t GetDefaultOnColor() override { return 0; }
    int32_t GetDefaultOffColor() override { return 0; }
    int32_t GetDefaultButtonColor() override { return 0; }
    int32_t GetDefaultColorA() override { return 0; }
    int32_t GetDefaultFillColor() override { return 0; }
    int32_t GetDefaultColorB() override { return 0; }
    TDisplay* GetDisplay() override;
    TLed* GetLeds() override;
    TFKey* GetFunctionKeys() override;
    TFKey* GetKeyboardKeys() override;
    TFKey* GetKeyFieldKeys() override;
    bool GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind) override;
    const char* GetVersionText() override;
    // Also used by the Q200, Q100, Q600 and TAVIRO models below; only ZEVQ50_100 replaces it in
    // this line.
    std::unique_ptr<TransferMessage> CreateTransferMessage() override;
    bool IsDriverSupported(const CDriverSelection& driver) override;
    std::string GetFamilyName() override { return "Q300"; }
    // The alarm block 990 of keys and labels only (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// First model with a character display. Its alarm block is built by BuildAlarmBlock on a
// DSystemBlock, not by BuildSystemBlock0 on a DGraphicBlock, and the descendants down to
// ZEVQ50_100 each override BuildAlarmBlock in turn.
class ZEVQ200_100 : public ZEVQ300_100 {
public:
    using Base = ZEVQ300_100;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Fonts and code pages (ModelFonts.cpp).
    CTextFont* GetPreviewTextFont(int32_t screenSize, int32_t unused, int32_t charSet) override;
    CCachedFont* GetTerminalFont(int32_t charSet) override;

    int32_t GetModelId() override { return 14; }
    bool IsSystemBlockNo(int32_t blockNo) override;
    // No block number counts as special here, whatever is passed in. This replaces the test
    // inherited from ZEVQ700_100 and applies down to ZEVQ50_100.
    bool IsSpecialSystemBlockNo(int32_t) override { return false; }
    // This is 10 * 1024. TAVIRO20_100, ZEVQ200_400 and ZEVQ100_400 inherit it; ZEVQ50_100 reduces
    // it to 512.
    int32_t GetExtraMemorySize() override { return 10240; }
    int32_t GetProjectMemorySize() override;
    TDisplay* GetDisplay() override;
    TLed* GetLeds() override;
    TFKey* GetFunctionKeys() override;
    TFKey* GetKeyboardKeys() override;
    TFKey* GetKeyFieldKeys() override;
    bool GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind) override;
    const char* GetVersionText() override;
    // This and WritesTextBlockScreenFlag stay false in all models derived from this one. As both
    // decide what is written, changing either here changes the output for the whole line down to
    // ZEVQ50_100.
    bool WritesEmptyDiskSettings() override { return false; }
    bool WritesTextBlockScreenFlag() override { return false; }
    bool IsDriverSupported(const CDriverSelection& driver) override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool IsPortAvailable(int32_t port) override;
    std::string GetFamilyName() override { return "Q200"; }
    // The character display's alarm block 990 (SystemBlocks.cpp).
    int32_t BuildAlarmBlock(DSystemBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Adds the driver behaviour and the TAVIRO identity in the middle of the ZEV line. ZEVQ200_400
// keeps the driver part and takes the identity back, so a new override here must be checked for
// whether it should hold for ZEV models too.
class TAVIRO20_100 : public ZEVQ200_100 {
public:
    using Base = ZEVQ200_100;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    int32_t GetModelId() override { return 89; }
    const char* GetVersionText() override;
    // The texts come back through the three string references. ZEVQ200_400 has its own version,
    // which ZEVQ100_400 and ZEVQ50_100 inherit.
    int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel) override;
    bool IsDriverSupported(const CDriverSelection& driver) override;
    // SupportsLoadableDrivers, UsesDriverAddressText, IsDriverSupported and GetDefaultDriver are
    // overridden as a group here and in TAVIRO30_100, ZEVQ700_400, ZEVQ710_400 and ZEVQ900_400.
    // None of these five derives from another, so a common change has to be made in each of them.
    bool SupportsLoadableDrivers() override;
    bool UsesDriverAddressText() override;
    int32_t GetDefaultBaudRate() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool IsPortAvailable(int32_t port) override;
    // Takes the full model name as the family name. ZEVQ200_400 must return a fixed text again, or
    // its family name would follow its model name too.
    std::string GetFamilyName() override { return GetModelName(); }
    bool GetAutoModeSwitchDefault() override { return true; }
    bool IsBrandTaviro() override { return true; }
    // The character display's alarm block 990 (SystemBlocks.cpp).
    int32_t BuildAlarmBlock(DSystemBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Continues TAVIRO20_100 as a ZEV model. It has its own default driver, baud rate and port rules,
// while the supported drivers and available ports are still those of TAVIRO20_100.
class ZEVQ200_400 : public TAVIRO20_100 {
public:
    using Base = TAVIRO20_100;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    int32_t GetModelId() override { return 15; }
    const char* GetVersionText() override;
    int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel) override;
    int32_t GetDefaultBaudRate() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    std::string GetFamilyName() override { return "Q200"; }
    // Three times the 6 inherited from ZEVQ700_120. ZEVQ100_400 and ZEVQ50_100 inherit the 18, the
    // latter in spite of its _100 suffix.
    int32_t GetIOReferenceSize() override { return 18; }
    // Undoes the true of TAVIRO20_100. Without this line the Q200, Q100 and Q50 models from here
    // on would all report the TAVIRO brand.
    bool IsBrandTaviro() override { return false; }
    // The character display's alarm block 990 (SystemBlocks.cpp).
    int32_t BuildAlarmBlock(DSystemBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Replaces the hardware side, that is painter, display, LEDs, keys and fonts. Drivers, baud rate
// and port rules come unchanged from ZEVQ200_400 and TAVIRO20_100, so edits there reach this
// model.
class ZEVQ100_400 : public ZEVQ200_400 {
public:
    using Base = ZEVQ200_400;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Fonts and code pages (ModelFonts.cpp).
    CTextFont* GetPreviewTextFont(int32_t screenSize, int32_t unused, int32_t charSet) override;
    CCachedFont* GetTerminalFont(int32_t charSet) override;

    int32_t GetModelId() override { return 10; }
    bool IsSystemBlockNo(int32_t blockNo) override;
    // ZEVQ50_100 lowers this to 50.
    int32_t GetMaxBlockCount() override { return 150; }
    TDisplay* GetDisplay() override;
    TLed* GetLeds() override;
    TFKey* GetFunctionKeys() override;
    TFKey* GetKeyboardKeys() override;
    TFKey* GetKeyFieldKeys() override;
    bool GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind) override;
    const char* GetVersionText() override;
    std::string GetFamilyName() override { return "Q100"; }
    bool GetDefaultEditInsertKeyField() override { return false; }
    bool HasLongSetupRecord() override { return true; }
    // The character display's alarm block 990 (SystemBlocks.cpp).
    int32_t BuildAlarmBlock(DSystemBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// The smallest model sits at the end of the longest chain, so it mostly limits what it inherits:
// less memory, fewer blocks and several abilities switched off. LEDs, keys and key positions are
// still those of ZEVQ100_400. A new ability added to any ancestor applies here as well unless it
// is overridden.
class ZEVQ50_100 : public ZEVQ100_400 {
public:
    using Base = ZEVQ100_400;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Fonts and code pages (ModelFonts.cpp).
    CTextFont* GetPreviewTextFont(int32_t screenSize, int32_t unused, int32_t charSet) override;

    int32_t GetModelId() override { return 9; }
    // Goes with GetMaxBlockCount: counted from 0, the numbers 0 to 49 are exactly 50 blocks.
    // Change the two together.
    int32_t GetLastUserBlockNo() override { return 49; }
    bool IsSystemBlockNo(int32_t blockNo) override;
    int32_t GetExtraMemorySize() override { return 512; }
    int32_t GetMaxBlockCount() override { return 50; }
    // This is 16 * 1024, a fixed value in place of the calculated one from ZEVQ200_100.
    int32_t GetProjectMemorySize() override { return 16384; }
    TDisplay* GetDisplay() override;
    TIndexFunction* GetIndexFunction() override;
    TFSecurityLevel* GetSecurityLevelField() override;
    const char* GetVersionText() override;
    std::unique_ptr<TransferMessage> CreateTransferMessage() override;
    // Needed because CanCheckTerminalVersion is still true through ZEVQ700_100, so the reported
    // version of this model is compared by its own rule.
    int32_t CompareTerminalVersion(const char* reportedVersion) override;
    int32_t GetDefaultBaudRate() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    std::string GetFamilyName() override { return "Q50"; }
    std::string GetSeriesName() override { return "Q50 v1.0"; }
    bool IsSmallModel() override { return true; }
    bool SupportsUpload() override { return false; }
    bool SupportsSetClock() override { return false; }
    bool CanStopTransfer() override { return false; }
    // Expects exactly one type bit, since the whole value is compared: 0x40 gives true, but 0x20,
    // 0 and a combination such as 0x41 give false. Callers with several types must ask once for
    // each bit.
    bool IsIOKindSupported(uint32_t dataTypeBit) override;
    int32_t GetMaxDynamicObjectsPerBlock() override { return 4; }
    // Send options and partial sending are turned off against the inherited true, while the
    // automatic mode switch and speed negotiation keep the value they have from ZEVQ700_110.
    bool SupportsSendOptions() override { return false; }
    bool SupportsAutoModeSwitch() override { return true; }
    bool SupportsPartialSend() override { return false; }
    bool SupportsSpeedNegotiation() override { return true; }
    bool ComputesObjectSizes() override { return false; }
    // The character display's alarm block 990 (SystemBlocks.cpp).
    int32_t BuildAlarmBlock(DSystemBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Starts the second line below ZEVQ300_100, beside ZEVQ200_100. It keeps the display, keys, fonts
// and painter and changes the memory size, drivers, version text and alarm block.
class ZEVQ300_110 : public ZEVQ300_100 {
public:
    using Base = ZEVQ300_100;

    int32_t GetModelId() override { return 17; }
    int32_t GetProjectMemorySize() override;
    const char* GetVersionText() override;
    bool IsDriverSupported(const CDriverSelection& driver) override;
    // The alarm block 990 of keys and labels only (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// The counterpart of TAVIRO20_100 for the graphic line, with the same set of driver, port and
// brand overrides. The two are not related by derivation beyond ZEVQ300_100, so changes to one do
// not reach the other.
class TAVIRO30_100 : public ZEVQ300_110 {
public:
    using Base = ZEVQ300_110;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    int32_t GetModelId() override { return 91; }
    // Turns off again what ZEVQ300_100 switched on. ZEVQ300_400 inherits the false, whereas
    // ZEVQ300_110 still returns true.
    bool PrefersTextBlocks() override { return false; }
    const char* GetVersionText() override;
    int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel) override;
    bool IsDriverSupported(const CDriverSelection& driver) override;
    bool SupportsLoadableDrivers() override;
    bool UsesDriverAddressText() override;
    int32_t GetDefaultBaudRate() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool IsPortAvailable(int32_t port) override;
    std::string GetFamilyName() override { return GetModelName(); }
    bool GetAutoModeSwitchDefault() override { return true; }
    bool IsBrandTaviro() override { return true; }
    // The alarm block 990 of keys and labels only (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Continues TAVIRO30_100 as a ZEV model: brand and family name are set back, while the supported
// drivers, loadable drivers and driver address text are inherited.
class ZEVQ300_400 : public TAVIRO30_100 {
public:
    using Base = TAVIRO30_100;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 18; }
    // This is 27 * 1024, also used by ZEVQ600_400. ZEVQ300_110 and TAVIRO30_100 do not override
    // this and keep the value from Terminal.
    int32_t GetExtraMemorySize() override { return 27648; }
    int32_t GetProjectMemorySize() override;
    const char* GetVersionText() override;
    int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel) override;
    int32_t GetDefaultBaudRate() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool IsPortAvailable(int32_t port) override;
    std::string GetFamilyName() override { return "Q300"; }
    int32_t GetIOReferenceSize() override { return 18; }
    // Sets the brand back for this model and for ZEVQ600_400, which does not override it.
    bool IsBrandTaviro() override { return false; }
    // The alarm block 990 of keys and labels only (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Has its own display, keys and key positions, but takes LEDs, fonts, memory sizes, drivers and
// ports from the Q300 line.
class ZEVQ600_400 : public ZEVQ300_400 {
public:
    using Base = ZEVQ300_400;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 21; }
    bool PrefersTextBlocks() override { return false; }
    // The only default colour that changes. The others remain 0 from ZEVQ300_100, so default lines
    // and text marks use index 0 on a background of 1.
    int32_t GetDefaultBgColor() override { return 1; }
    TDisplay* GetDisplay() override;
    TFKey* GetFunctionKeys() override;
    TFKey* GetKeyboardKeys() override;
    TFKey* GetKeyFieldKeys() override;
    bool GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind) override;
    const char* GetVersionText() override;
    std::string GetFamilyName() override { return "Q600"; }
    int32_t GetXBC128EMinimum() override { return 0; }
    // The alarm block 990 of keys and labels only (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Starts the later colour line. Apart from id, version text, object code lookup and converters it
// behaves as ZEVQ700_120, including the 400000 for project memory.
class ZEVQ700_120z : public ZEVQ700_120 {
public:
    using Base = ZEVQ700_120;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 30; }
    const char* GetVersionText() override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// A side branch from which no other model here derives, so overrides made here affect this model
// alone.
class ZEVQ700_121p : public ZEVQ700_120z {
public:
    using Base = ZEVQ700_120z;

    // Built-in symbols (BuiltInSymbolTables.cpp).
    bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol) override;

    int32_t GetModelId() override { return 86; }
    const char* GetVersionText() override;
    bool IsDriverSupported(const CDriverSelection& driver) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Common parent of ZEVQ700_400, ZEVQ710_200 and ZEVQ900_100. Its display, memory sizes and
// transfer message are the starting point for all three, so a change here has to suit each of
// them.
class ZEVQ700_200 : public ZEVQ700_120z {
public:
    using Base = ZEVQ700_120z;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 31; }
    // This is 30 * 1024. None of the models derived from this class overrides it.
    int32_t GetExtraMemorySize() override { return 30720; }
    int32_t GetProjectMemorySize() override;
    // Highest colour index, so 0 to 15 gives 16 colours. All the default colours inherited from
    // ZEVQ700_110 lie within that range, the largest being 14.
    int32_t GetMaxColorIndex() override { return 15; }
    TDisplay* GetDisplay() override;
    TFKey* GetKeyboardKeys() override;
    const char* GetVersionText() override;
    std::unique_ptr<TransferMessage> CreateTransferMessage() override;
    bool IsDriverSupported(const CDriverSelection& driver) override;
    // The alarm block 990 with its key box, symbols and marks (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Adds the driver group, the system monitor block and the larger IO reference size to ZEVQ700_200.
// Keys, display and alarm block are inherited.
class ZEVQ700_400 : public ZEVQ700_200 {
public:
    using Base = ZEVQ700_200;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 32; }
    // The two number tests are overridden in the same class that introduces BuildSystemBlock2, as
    // also in ZEVQ710_400 and ZEVQ900_100. The tests and the builders must agree on which block
    // numbers the system owns.
    bool IsSystemBlockNo(int32_t blockNo) override;
    bool IsSpecialSystemBlockNo(int32_t blockNo) override;
    const char* GetVersionText() override;
    int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel) override;
    bool IsDriverSupported(const CDriverSelection& driver) override;
    bool SupportsLoadableDrivers() override;
    bool UsesDriverAddressText() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool IsPortAvailable(int32_t port) override;
    int32_t GetIOReferenceSize() override { return 18; }
    bool GetAutoModeSwitchDefault() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
    // The system monitor block 992 (SystemBlocks.cpp).
    int32_t BuildSystemBlock2(DGraphicBlock& block) override;
};

// Has its own front panel, LEDs, keys and key positions, but the display, memory sizes and drivers
// of ZEVQ700_200. It does not derive from ZEVQ700_400 and so has none of that model's driver
// overrides.
class ZEVQ710_200 : public ZEVQ700_200 {
public:
    using Base = ZEVQ700_200;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Built-in symbols (BuiltInSymbolTables.cpp).
    bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol) override;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 35; }
    TLed* GetLeds() override;
    TFKey* GetFunctionKeys() override;
    TFKey* GetKeyboardKeys() override;
    bool GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind) override;
    const char* GetVersionText() override;
    std::string GetFamilyName() override { return "Q710"; }
    // Works together with the next method: the switch is forced and so is not reported as
    // supported. Both must change together, because the inherited SupportsAutoModeSwitch is true.
    bool ForcesAutoModeSwitch() override { return true; }
    bool SupportsAutoModeSwitch() override { return false; }
    int32_t GetXBC128EMinimum() override { return 8; }
    // The alarm block 990 with its column of touch keys (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Overrides the same methods as ZEVQ700_400, but on top of ZEVQ710_200. The classes are separate
// branches, so a change to the _400 behaviour of one usually has to be repeated in the other.
class ZEVQ710_400 : public ZEVQ710_200 {
public:
    using Base = ZEVQ710_200;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 36; }
    bool IsSystemBlockNo(int32_t blockNo) override;
    bool IsSpecialSystemBlockNo(int32_t blockNo) override;
    const char* GetVersionText() override;
    int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel) override;
    bool IsDriverSupported(const CDriverSelection& driver) override;
    bool SupportsLoadableDrivers() override;
    bool UsesDriverAddressText() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool IsPortAvailable(int32_t port) override;
    int32_t GetIOReferenceSize() override { return 18; }
    // Only a default. ForcesAutoModeSwitch is still true and SupportsAutoModeSwitch still false
    // from ZEVQ710_200.
    bool GetAutoModeSwitchDefault() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
    // The system monitor block 992 (SystemBlocks.cpp).
    int32_t BuildSystemBlock2(DGraphicBlock& block) override;
};

// Has its own display, LEDs, keys and memory size. It already introduces the system monitor block,
// which the Q700 and Q710 lines get only with their _400 models, but it still uses the drivers of
// ZEVQ700_200.
class ZEVQ900_100 : public ZEVQ700_200 {
public:
    using Base = ZEVQ700_200;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Built-in symbols (BuiltInSymbolTables.cpp).
    bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol) override;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 37; }
    bool IsSystemBlockNo(int32_t blockNo) override;
    bool IsSpecialSystemBlockNo(int32_t blockNo) override;
    int32_t GetProjectMemorySize() override;
    TDisplay* GetDisplay() override;
    TLed* GetLeds() override;
    TFKey* GetFunctionKeys() override;
    // GetKeyPosition is not overridden along with the keys, so key positions still come from
    // ZEVQ700_100. A key number added here must be one that the inherited method can place.
    TFKey* GetKeyboardKeys() override;
    const char* GetVersionText() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool IsPortAvailable(int32_t port) override;
    std::string GetFamilyName() override { return "Q900"; }
    // ZEVQ900_400 and ZEVQ910_400 inherit this limit; the only other one set in this header is the
    // 4 of ZEVQ50_100.
    int32_t GetMaxDynamicObjectsPerBlock() override { return 256; }
    // The alarm block 990 with its key box, symbols and marks (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
    // The system monitor block 992 (SystemBlocks.cpp).
    int32_t BuildSystemBlock2(DGraphicBlock& block) override;
};

// Adds the driver group and the larger IO reference size. Unlike ZEVQ700_400 and ZEVQ710_400 it
// has no block number tests or monitor block of its own, since ZEVQ900_100 already supplies them.
class ZEVQ900_400 : public ZEVQ900_100 {
public:
    using Base = ZEVQ900_100;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 38; }
    const char* GetVersionText() override;
    int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel) override;
    bool IsDriverSupported(const CDriverSelection& driver) override;
    bool SupportsLoadableDrivers() override;
    bool UsesDriverAddressText() override;
    uint32_t GetPortUseRules(int32_t use, int32_t port) override;
    bool IsPortAvailable(int32_t port) override;
    int32_t GetIOReferenceSize() override { return 18; }
    bool GetAutoModeSwitchDefault() override { return true; }
    // Replaces the 40 that ZEVQ900_100 still has from ZEVQ700_100.
    int32_t GetXBC128EMinimum() override { return 46; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

// Changes the front panel, symbols, LEDs, keys and both system blocks of ZEVQ900_400. Display,
// memory, drivers, ports and block number tests are inherited, so BuildSystemBlock2 must fit the
// numbers that ZEVQ900_100 recognises.
class ZEVQ910_400 : public ZEVQ900_400 {
public:
    using Base = ZEVQ900_400;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    // Built-in symbols (BuiltInSymbolTables.cpp).
    bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol) override;

    // Object codes and IO type codes (ZevCodes.cpp).
    int32_t GetTypeIdOfObjectCode(const char* code) override;

    int32_t GetModelId() override { return 40; }
    TLed* GetLeds() override;
    TFKey* GetFunctionKeys() override;
    TFKey* GetKeyboardKeys() override;
    TFKey* GetMacroKeys() override;
    bool GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind) override;
    const char* GetVersionText() override;
    std::string GetFamilyName() override { return "Q910"; }
    // The same pair of answers as in ZEVQ710_200. It has to be repeated because this class
    // descends from ZEVQ900_400, where the inherited SupportsAutoModeSwitch is true.
    bool ForcesAutoModeSwitch() override { return true; }
    bool SupportsAutoModeSwitch() override { return false; }
    int32_t GetXBC128EMinimum() override { return 0; }
    // The alarm block 990 with its column of touch keys (SystemBlocks.cpp).
    int32_t BuildSystemBlock0(DGraphicBlock& block) override;
    TObject* ProvideConverter(ConverterSlot slot) override;
    // The system monitor block 992 (SystemBlocks.cpp).
    int32_t BuildSystemBlock2(DGraphicBlock& block) override;
};

} // namespace td
