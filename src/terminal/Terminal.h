#pragma once
// A terminal model and firmware version: the object the whole program asks everything
// that differs between models (identity, block numbers, memory, object types and their
// converters, fonts, colours, keys, LEDs, ports, transfer options). Terminal is the
// abstract root; each model and firmware is a class of its own under models/, deriving
// from the model it continues and overriding only the answers that changed.
//
// The terminal owns its hardware descriptors and its converters, both created on first
// request by the model's getter and kept until the terminal is destroyed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

namespace td {

class BuiltInSymbol;
class CCachedFont;
class CDriverSelection;
class CTextFont;
class DBase;
class DDataField;
class DEnumerated;
class DFFixedFont;
class DFFont;
class DGraphicBlock;
class DIOValue;
class DSystemBlock;
class TDisplay;
class TerminalPainter;
class TFKey;
class TFSecurityLevel;
class TIndexFunction;
class TLed;
class TObject;
class TransferMessage;
class TTimeChFunction;
struct GrRect;

class Terminal {
public:
    // One converter cache per getter, in the order the terminal keeps them.
    enum class ConverterSlot : size_t {
    TxAnaBar,
    TxAnaNumeric,
    TxDateTime,
    TxDigText,
    TxJump,
    TxLibText,
    TxMultipleChoice,
    TxStaticChar,
    TxStaticString,
    TxText,
    KeyField,
    TextLibraryTable,
    TextLibraryText,
    Type2,
    GrAlarmBanner,
    GrAnaBar,
    GrAnaFill,
    GrAnaSlide,
    GrAnaSMeter,
    GrAnaNumeric,
    GrAnaVU,
    GrArc,
    GrAscii,
    GrClockAnalog,
    GrClockDigital,
    GrDiagram,
    GrDigFill,
    GrDigSymbol,
    GrDigText,
    GrDynFontFreeSize,
    GrDynText,
    GrEllipse,
    GrJump,
    GrKeyBox,
    GrLibText,
    GrLine,
    GrMultipleChoice,
    GrMultiSymbol,
    GrNumericTable,
    GrOPC,
    GrPrimitive,
    GrRectangle,
    GrStaticSymbol,
    GrStaticText,
    GrTouchKey,
    GrSysMonitor,
    GrTrend,
    GrTCPIPCmdPrompt,
    TimeChannel,
    Key,
    Alarm,
    LED,
    Symbol,
    AlarmGroup,
    Password,
    DDX,
    Qkey,
    Logger,
    DigitalProperty,
    AnalogProperty,
    Event,
    FuncContainer,
    SizeFunc,
    MoveFunc,
    SetupMultiLanguage,
    MacroEventContainer,
    MacroKey,
    Setup,
    SetupAlarm,
    SetupCardXBC128E,
    SetupCardXBC64E,
    SetupCardMemory,
    SetupCardPBDP,
    SetupClock,
    SetupNoProt,
    SetupCountry,
    SetupDataBuffert,
    SetupDisk,
    SetupExpansionPorts,
    SetupIndex,
    Type79,
    Type80,
    SetupModem,
    SetupOnline,
    SetupPrinter,
    SetupSlave,
    SetupSystemSignals,
    SetupRecipeSignals,
    SetupTranspCfg,
    SetupUI,
    SetupNetService,
    SetupNetConnection,
    SetupNetAccount,
    PLCPort,
    PTNPort,
    NetPort,
    KDPort,
    PortCfgRS232,
    PortCfgRS422,
    PortSel,
    Block,
    GraphicBlock,
    SystemBlock,
    TextBlock,
        Count
    };

    Terminal();
    virtual ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Frees every hardware descriptor and converter and releases the front-panel painter.
    void Destroy();
    // The converter of a project object type id; null when the model has none for it.
    TObject* GetTOForType(int32_t typeId);

    // Identity and capability flags.
    virtual std::string GetModelName();
    virtual std::string GetFamilyName() = 0;
    virtual int32_t GetModelId() = 0;
    // Handed to each PLC driver plug-in when the driver list is built.
    virtual std::string GetSeriesName();
    virtual bool IsSmallModel();
    virtual bool SupportsUpload();
    virtual bool SupportsSetClock();
    virtual bool CanStopTransfer();
    virtual bool AllowsEventIOKind5();
    virtual bool GetDefaultEditInsertKeyField();
    virtual bool IsIOKindSupported(uint32_t dataTypeBit);
    // 0: no limit.
    virtual int32_t GetMaxDynamicObjectsPerBlock();
    virtual bool HasTouchScreen();

    // Block numbers and memory.
    virtual int32_t GetSystemBlockNo0();
    virtual int32_t GetSystemBlockNo1();
    virtual int32_t GetSystemBlockNo7();
    virtual int32_t GetSystemBlockNo2();
    virtual int32_t GetSystemBlockNo3();
    virtual int32_t GetSystemBlockNo8();
    virtual int32_t GetSystemBlockNo9();
    virtual int32_t GetFirstBlockNoRaw();
    virtual int32_t GetFirstBlockNo();
    virtual int32_t GetLastUserBlockNo();
    virtual bool IsUserBlockNo(int32_t blockNo);
    virtual bool IsSystemBlockNo(int32_t blockNo);
    virtual bool IsSpecialSystemBlockNo(int32_t blockNo);
    virtual bool IsValidBlockNo(int32_t blockNo);
    virtual bool PrefersTextBlocks();
    virtual int32_t GetProjectMemorySize();
    virtual int32_t GetExtraMemorySize();

    // Object codes of the terminal format.
    virtual const char* GetObjectCode(DBase& object);
    virtual const char* GetTypeObjectCode(int32_t typeId);
    virtual int32_t GetTypeIdOfObjectCode(const char* code);
    virtual std::unique_ptr<DBase> CreateObjectOfCode(const char* code);

    // Hardware descriptors, created on first call; null where the model has none.
    virtual TDisplay* GetDisplay();
    virtual TLed* GetLeds();
    virtual TFKey* GetFunctionKeys();
    virtual TFKey* GetKeyboardKeys();
    virtual TFKey* GetKeyFieldKeys();
    virtual TFKey* GetMacroKeys();
    virtual TIndexFunction* GetIndexFunction();
    virtual TTimeChFunction* GetTimeChFunction();
    virtual TerminalPainter* GetTerminalPainter();

    // Checks, answering validation codes.
    virtual int32_t CheckColor(DDataField& colorField);
    virtual int32_t GetMaxColorIndex();
    virtual int32_t CheckSecurityLevel(DDataField& securityLevelField);
    virtual int32_t CheckFrameType(DEnumerated& frameTypeField);
    virtual int32_t CheckFont(DFFont& fontField);
    virtual int32_t CheckFixedFont(DFFixedFont& fontField);
    virtual bool IsColorDisplay();
    virtual bool HasReservedFlagA();

    // Built-in symbols.
    virtual bool FindBuiltInSymbol(const char* name, const BuiltInSymbol*& symbol);
    virtual bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol);

    // Sizes in bytes that the compiled format adds to objects and records.
    virtual int32_t GetIOReferenceSize();
    virtual int32_t GetGraphicExtraSize();
    virtual int32_t GetRecordExtraSize();
    virtual int32_t GetRecordSizePartA();
    virtual int32_t GetRecordSizePartB();
    virtual int32_t GetRecordSizePartC();
    virtual int32_t GetRecordSizePartD();
    virtual int32_t GetRecordSizePartE();

    // Key positions and security levels.
    virtual bool GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind);
    virtual TFSecurityLevel* GetSecurityLevelField();

    // Converters, one per project object type, created on first call; null when the
    // model does not support the type.
    virtual TObject* GetTOTxAnaBar();
    virtual TObject* GetTOTxAnaNumeric();
    virtual TObject* GetTOTxDateTime();
    virtual TObject* GetTOTxDigText();
    virtual TObject* GetTOTxJump();
    virtual TObject* GetTOTxLibText();
    virtual TObject* GetTOTxMultipleChoice();
    virtual TObject* GetTOTxStaticChar();
    virtual TObject* GetTOTxStaticString();
    virtual TObject* GetTOTxText();
    virtual TObject* GetTOKeyField();
    virtual TObject* GetTOTextLibraryTable();
    virtual TObject* GetTOTextLibraryText();
    virtual TObject* GetTOType2();
    virtual TObject* GetTOGrAlarmBanner();
    virtual TObject* GetTOGrAnaBar();
    virtual TObject* GetTOGrAnaFill();
    virtual TObject* GetTOGrAnaNumeric();
    virtual TObject* GetTOGrAnaSlide();
    virtual TObject* GetTOGrAnaSMeter();
    virtual TObject* GetTOGrAnaVU();
    virtual TObject* GetTOGrArc();
    virtual TObject* GetTOGrAscii();
    virtual TObject* GetTOGrClockAnalog();
    virtual TObject* GetTOGrClockDigital();
    virtual TObject* GetTOGrDiagram();
    virtual TObject* GetTOGrDigFill();
    virtual TObject* GetTOGrDigSymbol();
    virtual TObject* GetTOGrDigText();
    virtual TObject* GetTOGrDynText();
    virtual TObject* GetTOGrDynFontFreeSize();
    virtual TObject* GetTOGrEllipse();
    virtual TObject* GetTOGrJump();
    virtual TObject* GetTOGrKeyBox();
    virtual TObject* GetTOGrLibText();
    virtual TObject* GetTOGrLine();
    virtual TObject* GetTOGrMultipleChoice();
    virtual TObject* GetTOGrMultiSymbol();
    virtual TObject* GetTOGrNumericTable();
    virtual TObject* GetTOGrOPC();
    virtual TObject* GetTOGrPrimitive();
    virtual TObject* GetTOGrRectangle();
    virtual TObject* GetTOGrStaticSymbol();
    virtual TObject* GetTOGrStaticText();
    virtual TObject* GetTOGrTouchKey();
    virtual TObject* GetTOGrSysMonitor();
    virtual TObject* GetTOGrTrend();
    virtual TObject* GetTOGrTCPIPCmdPrompt();
    virtual TObject* GetTOTimeChannel();
    virtual TObject* GetTOKey();
    virtual TObject* GetTOAlarm();
    virtual TObject* GetTOLED();
    virtual TObject* GetTOSymbol();
    virtual TObject* GetTOAlarmGroup();
    virtual TObject* GetTOPassword();
    virtual TObject* GetTODDX();
    virtual TObject* GetTOQkey();
    virtual TObject* GetTOLogger();
    virtual TObject* GetTODigitalProperty();
    virtual TObject* GetTOAnalogProperty();
    virtual TObject* GetTOEvent();
    virtual TObject* GetTOFuncContainer();
    virtual TObject* GetTOSizeFunc();
    virtual TObject* GetTOMoveFunc();
    virtual TObject* GetTOSetupMultiLanguage();
    virtual TObject* GetTOMacroEventContainer();
    virtual TObject* GetTOMacroKey();
    virtual TObject* GetTOSetup();
    virtual TObject* GetTOSetupAlarm();
    virtual TObject* GetTOSetupCardXBC128E();
    virtual TObject* GetTOSetupCardXBC64E();
    virtual TObject* GetTOSetupCardMemory();
    virtual TObject* GetTOSetupCardPBDP();
    virtual TObject* GetTOSetupClock();
    virtual TObject* GetTOSetupNoProt();
    virtual TObject* GetTOSetupCountry();
    virtual TObject* GetTOSetupDataBuffert();
    virtual TObject* GetTOSetupDisk();
    virtual TObject* GetTOSetupExpansionPorts();
    virtual TObject* GetTOSetupIndex();
    virtual TObject* GetTOType79();
    virtual TObject* GetTOType80();
    virtual TObject* GetTOSetupModem();
    virtual TObject* GetTOSetupOnline();
    virtual TObject* GetTOSetupPrinter();
    virtual TObject* GetTOSetupSlave();
    virtual TObject* GetTOSetupSystemSignals();
    virtual TObject* GetTOSetupRecipeSignals();
    virtual TObject* GetTOSetupTranspCfg();
    virtual TObject* GetTOSetupUI();
    virtual TObject* GetTOSetupNetService();
    virtual TObject* GetTOSetupNetConnection();
    virtual TObject* GetTOSetupNetAccount();
    virtual TObject* GetTONetPort();
    virtual TObject* GetTOKDPort();
    virtual TObject* GetTOPLCPort();
    virtual TObject* GetTOPTNPort();
    virtual TObject* GetTOPortCfgRS232();
    virtual TObject* GetTOPortCfgRS422();
    virtual TObject* GetTOPortSel();
    virtual TObject* GetTOBlock();
    virtual TObject* GetTOGraphicBlock();
    virtual TObject* GetTOSystemBlock();
    virtual TObject* GetTOTextBlock();

    // IO type codes of the terminal format.
    virtual bool DecodeIOType(DIOValue& value, int32_t code);
    virtual int32_t EncodeIOType(DIOValue& value);

    // Fonts and code pages.
    virtual int32_t GetFontIndex(DFFont* font);
    virtual int32_t GetFixedFontIndex(DFFixedFont* font);
    virtual void GetFontName(int32_t fontNo, DFFont& font);
    virtual void GetFixedFontName(int32_t fontNo, DFFixedFont& font);
    virtual void SelectCodePage(int32_t codePage);
    virtual void ResetCodePage();

    // Default system blocks: 1 when the block was filled, 0 when the model builds none.
    virtual int32_t BuildSystemBlock0(DGraphicBlock& block);
    virtual int32_t BuildSystemBlock2(DGraphicBlock& block);
    virtual int32_t BuildAlarmBlock(DSystemBlock& block);

    // Transfer capabilities.
    virtual bool SupportsSendOptions();
    virtual double GetScaleFactor();
    virtual bool GetAutoModeSwitchDefault();
    virtual bool ForcesAutoModeSwitch();
    virtual bool SupportsAutoModeSwitch();
    virtual bool HasReservedFlagB();

    // Default colours (palette indexes).
    virtual int32_t GetDefaultBgColor();
    virtual int32_t GetDefaultTextColor();
    virtual int32_t GetDefaultCurveColor1();
    virtual int32_t GetDefaultCurveColor2();
    virtual int32_t GetDefaultGridColor();
    virtual int32_t GetDefaultNeedleColor();
    virtual int32_t GetDefaultOnColor();
    virtual int32_t GetDefaultOffColor();
    virtual int32_t GetDefaultButtonColor();
    virtual int32_t GetDefaultColorA();
    virtual int32_t GetDefaultFillColor();
    virtual int32_t GetDefaultColorB();
    virtual bool SupportsPartialSend();
    virtual bool SupportsSpeedNegotiation();
    virtual int32_t MapScreenColor(int32_t color);
    virtual int32_t MapPaletteColor(int32_t color);

    // Versions and transfer messages.
    virtual bool SendDesignerInfo(TransferMessage& message, const char* productText,
                                  const char* versionText);
    // A new message of the model's kind, owned by the caller; null when there is none.
    virtual std::unique_ptr<TransferMessage> CreateTransferMessage();
    virtual bool CanCheckTerminalVersion();
    virtual int32_t CompareTerminalVersion(const char* reportedVersion);
    virtual bool WritesEmptyDiskSettings();
    virtual bool WritesTextBlockScreenFlag();
    // A static text of the model and firmware; models with one firmware text share it.
    virtual const char* GetVersionText();

    // Drivers and ports.
    virtual int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol,
                                     std::string& plcModel);
    virtual bool IsDriverSupported(const CDriverSelection& driver);
    virtual bool SupportsLoadableDrivers();
    virtual int32_t GetDriverInterfaceVersions(int16_t& first, int16_t& second, int16_t& third,
                                               int16_t& fourth);
    virtual uint32_t GetPortUseRules(int32_t use, int32_t portId);
    virtual int32_t GetPortGroupUses(int32_t use, int32_t* uses, int32_t capacity);
    virtual bool IsPortAvailable(int32_t portId);
    virtual int32_t GetDefaultBaudRate();
    virtual bool UsesDriverAddressText();
    // Whether a driver's interface versions (minimum and maximum of its two interfaces)
    // overlap the model's.
    bool IsDriverInterfaceCompatible(int16_t driverMin1, int16_t driverMax1, int16_t driverMin2,
                                     int16_t driverMax2);
    // Whether the project's driver can serve a port use (PortUses.h) on a port id.
    bool IsPortUsableBy(int32_t use, int32_t port);
    // Whether a port id exists in the current project: 1 (no port); 2 and 3 when available;
    // a card port when available and a card in one of the model's slots provides it.
    bool IsPortInProject(int32_t port);
    // The first port id from 2 to 14 that exists in the project and is the use's fixed
    // port by the port rules; 0 when there is none.
    int32_t GetFixedPort(int32_t use);

    // Brand flags; they choose the brand column of the edition texts.
    virtual bool IsBrandTaviro();
    virtual bool IsBrandVonn();
    virtual bool IsBrandKrt();
    virtual bool IsBrandHn();
    virtual bool IsBrandWy();
    virtual bool IsBrandLr();
    virtual bool IsBrandZev();

    // Preview resources.
    virtual CTextFont* GetPreviewTextFont(int32_t screenSize, int32_t unused, int32_t charSet);
    virtual bool IsCachedTextFont(const CTextFont* font);
    virtual CCachedFont* GetTerminalFont(int32_t charSet);

    // Further capabilities.
    virtual int32_t GetReservedConstant();
    virtual int32_t GetXBC128EMinimum();
    // Negative: no limit on the number of blocks.
    virtual int32_t GetMaxBlockCount();
    virtual bool IsBlockNoEditable(int32_t blockNo);
    virtual bool PaintsBackgroundFirst();
    virtual bool SupportsTwoControllers();
    virtual bool SupportsInternalVariables();
    virtual bool SupportsModemTransfer();
    virtual bool SupportsResizableFonts();
    virtual bool SupportsSymbolScaling();
    virtual bool HasScalingOption();
    virtual bool IsPortrait();
    virtual bool SendsOrientation();
    virtual bool HasLongSetupRecord();
    virtual bool ComputesObjectSizes();
    virtual bool IsPortConfigValueValid(int32_t value);
    virtual std::string GetExpansionSlotText(int32_t kind);

protected:
    // The cache a model's getter fills on its first call.
    TObject*& ConverterCache(ConverterSlot slot) { return m_converters[static_cast<size_t>(slot)]; }
    // The converter a model binds to a cache, behind every converter getter. Each model
    // overrides it for the caches whose version it changes and hands the others on to the
    // model it continues; the root gives the cache as it is and never creates.
    virtual TObject* ProvideConverter(ConverterSlot slot);
    // Creates the converter of a cache on its first request and keeps it for the terminal's
    // life. A failed allocation leaves the cache empty, so the next request tries again.
    template <class Version, class... Args>
    TObject* CreateConverter(ConverterSlot slot, Args... args)
    {
        TObject*& cache = ConverterCache(slot);
        if (!cache)
            cache = new (std::nothrow) Version(this, args...);
        return cache;
    }

    TDisplay* m_display;
    TLed* m_leds;
    TFKey* m_functionKeys;
    TFKey* m_keyboardKeys;
    TFKey* m_keyFieldKeys;
    TFKey* m_macroKeys;
    TIndexFunction* m_indexFunction;
    TTimeChFunction* m_timeChFunction;
    // Shared between the terminals of one family: released, never deleted.
    TerminalPainter* m_painter;
    TFSecurityLevel* m_securityLevelField;

private:
    void Init();

    std::array<TObject*, static_cast<size_t>(ConverterSlot::Count)> m_converters;
};

} // namespace td
