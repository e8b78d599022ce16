#include "terminal/Terminal.h"

#include "terminal/EditionTables.h"
#include "terminal/OwnedObjectsSeam.h"
#include "terminal/TerminalCatalogue.h"
#include "platform/StringTable.h"
#include "core/DBase.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

using Slot = Terminal::ConverterSlot;

template <typename T>
void freeHardware(T*& field)
{
    if (field) {
        FreeOwnedHardware(field);
        field = nullptr;
    }
}

// Data type bits of IO that only the models from firmware 4.00 on accept.
bool isLateIOKind(uint32_t dataTypeBit)
{
    return dataTypeBit == 0x10000 || dataTypeBit == 0x20000 || dataTypeBit == 0x80000 ||
           dataTypeBit == 0x100000;
}

} // namespace

Terminal::Terminal()
{
    Init();
}

Terminal::~Terminal()
{
    Destroy();
}

void Terminal::Init()
{
    m_display = nullptr;
    m_leds = nullptr;
    m_functionKeys = nullptr;
    m_keyboardKeys = nullptr;
    m_keyFieldKeys = nullptr;
    m_macroKeys = nullptr;
    m_indexFunction = nullptr;
    m_timeChFunction = nullptr;
    m_painter = nullptr;
    m_securityLevelField = nullptr;
    m_converters.fill(nullptr);
}

void Terminal::Destroy()
{
    freeHardware(m_display);
    freeHardware(m_leds);
    freeHardware(m_functionKeys);
    freeHardware(m_keyboardKeys);
    freeHardware(m_keyFieldKeys);
    freeHardware(m_macroKeys);
    freeHardware(m_indexFunction);
    freeHardware(m_timeChFunction);
    if (m_painter) {
        ReleaseOwnedPainter(m_painter);
        m_painter = nullptr;
    }
    freeHardware(m_securityLevelField);
    for (TObject*& converter : m_converters) {
        if (converter) {
            FreeOwnedConverter(converter);
            converter = nullptr;
        }
    }
}

TObject* Terminal::GetTOForType(int32_t typeId)
{
    // Calls the getter, not the cache, so that the model's override decides.
    switch (typeId) {
    case 2: return GetTOType2();
    case 3: return GetTOGraphicBlock();
    case 4: return GetTOSystemBlock();
    case 5: return GetTOTextBlock();
    case 6: return GetTOAlarm();
    case 7: return GetTOAlarmGroup();
    case 8: return GetTOKey();
    case 9: return GetTOLED();
    case 10: return GetTOPassword();
    case 11: return GetTODDX();
    case 13: return GetTOQkey();
    case 16: return GetTOSymbol();
    case 17: return GetTOTimeChannel();
    case 27: return GetTOMacroEventContainer();
    case 28: return GetTOGrDynFontFreeSize();
    case 29: return GetTOGrAlarmBanner();
    case 30: return GetTOGrAnaBar();
    case 31: return GetTOGrAnaFill();
    case 32: return GetTOGrAnaNumeric();
    case 33: return GetTOGrAnaSlide();
    case 34: return GetTOGrAnaSMeter();
    case 35: return GetTOGrAnaVU();
    case 36: return GetTOGrArc();
    case 37: return GetTOGrAscii();
    case 38: return GetTOGrClockAnalog();
    case 39: return GetTOGrClockDigital();
    case 40: return GetTOGrDiagram();
    case 41: return GetTOGrDigFill();
    case 42: return GetTOGrDigSymbol();
    case 43: return GetTOGrDigText();
    case 44: return GetTOGrDynText();
    case 45: return GetTOGrEllipse();
    case 46: return GetTOGrJump();
    case 49: return GetTOGrKeyBox();
    case 50: return GetTOGrLine();
    case 51: return GetTOGrMultipleChoice();
    case 52: return GetTOGrMultiSymbol();
    case 53: return GetTOGrNumericTable();
    case 54: return GetTOGrOPC();
    case 55: return GetTOGrRectangle();
    case 56: return GetTOGrStaticSymbol();
    case 57: return GetTOGrStaticText();
    case 58: return GetTOGrTouchKey();
    case 59: return GetTOGrSysMonitor();
    case 60: return GetTOGrTrend();
    case 61: return GetTOGrTCPIPCmdPrompt();
    case 62: return GetTOTxAnaNumeric();
    case 63: return GetTOTxAnaBar();
    case 64: return GetTOTxDateTime();
    case 65: return GetTOTxDigText();
    case 67: return GetTOTxJump();
    case 68: return GetTOTxMultipleChoice();
    case 69: return GetTOTxStaticChar();
    case 70: return GetTOTxStaticString();
    case 71: return GetTOTxText();
    case 72: return GetTOSetup();
    case 73: return GetTOSetupAlarm();
    case 74: return GetTOSetupClock();
    case 75: return GetTOSetupCountry();
    case 76: return GetTOSetupDataBuffert();
    case 78: return GetTOSetupIndex();
    case 79: return GetTOType79();
    case 80: return GetTOType80();
    case 81: return GetTOSetupModem();
    case 82: return GetTOSetupOnline();
    case 83: return GetTOSetupPrinter();
    case 84: return GetTOSetupSlave();
    case 85: return GetTOSetupSystemSignals();
    case 86: return GetTOSetupRecipeSignals();
    case 87: return GetTOSetupTranspCfg();
    case 88: return GetTOSetupUI();
    case 89: return GetTOSetupExpansionPorts();
    case 90: return GetTOSetupCardPBDP();
    case 91: return GetTOSetupCardXBC128E();
    case 92: return GetTOSetupCardXBC64E();
    case 94: return GetTOSetupCardMemory();
    case 97: return GetTOKDPort();
    case 99: return GetTONetPort();
    case 100: return GetTOPLCPort();
    case 101: return GetTOPTNPort();
    case 102: return GetTOKeyField();
    case 103: return GetTOGrLibText();
    case 104: return GetTOTxLibText();
    case 106: return GetTOTextLibraryTable();
    case 107:
    case 108: return GetTOTextLibraryText();
    case 115: return GetTOPortCfgRS232();
    case 116: return GetTOPortCfgRS422();
    case 117: return GetTOPortSel();
    case 130:
    case 131: return GetTOSetupNetConnection();
    case 132:
    case 133: return GetTOSetupNetAccount();
    case 136: return GetTOEvent();
    case 137: return GetTODigitalProperty();
    case 138: return GetTOAnalogProperty();
    case 139: return GetTOFuncContainer();
    case 140: return GetTOSizeFunc();
    case 141: return GetTOMoveFunc();
    case 142: return GetTOSetupMultiLanguage();
    case 143: return GetTOMacroKey();
    case 145: return GetTOLogger();
    default: return nullptr;
    }
}

// Identity and capability flags.

std::string Terminal::GetModelName()
{
    return TerminalCatalogue::GetModelName(GetModelId());
}

std::string Terminal::GetSeriesName() { return "Q-series"; }
bool Terminal::IsSmallModel() { return false; }
bool Terminal::SupportsUpload() { return true; }
bool Terminal::SupportsSetClock() { return true; }
bool Terminal::CanStopTransfer() { return true; }
bool Terminal::AllowsEventIOKind5() { return false; }
bool Terminal::GetDefaultEditInsertKeyField() { return true; }
bool Terminal::IsIOKindSupported(uint32_t dataTypeBit) { return !isLateIOKind(dataTypeBit); }
int32_t Terminal::GetMaxDynamicObjectsPerBlock() { return 0; }

bool Terminal::HasTouchScreen()
{
    return GetTOGrTouchKey() != nullptr;
}

// Block numbers and memory: the answers of the block-number and memory rules are still
// to come; until then the root's constants, and 0 or false where the root has a rule.

int32_t Terminal::GetSystemBlockNo0() { return 0; }
int32_t Terminal::GetSystemBlockNo1() { return 0; }
int32_t Terminal::GetSystemBlockNo7() { return 0; }
int32_t Terminal::GetSystemBlockNo2() { return 0; }
int32_t Terminal::GetSystemBlockNo3() { return 0; }
int32_t Terminal::GetSystemBlockNo8() { return 0; }
int32_t Terminal::GetSystemBlockNo9() { return 0; }
int32_t Terminal::GetFirstBlockNoRaw() { return 0; }
int32_t Terminal::GetFirstBlockNo() { return GetFirstBlockNoRaw(); }
int32_t Terminal::GetLastUserBlockNo() { return 989; }

bool Terminal::IsUserBlockNo(int32_t blockNo)
{
    return GetFirstBlockNo() <= blockNo && blockNo <= GetLastUserBlockNo();
}

bool Terminal::IsSystemBlockNo(int32_t) { return false; }
bool Terminal::IsSpecialSystemBlockNo(int32_t) { return false; }

bool Terminal::IsValidBlockNo(int32_t blockNo)
{
    return IsUserBlockNo(blockNo) || IsSystemBlockNo(blockNo);
}

bool Terminal::PrefersTextBlocks() { return false; }
int32_t Terminal::GetProjectMemorySize() { return 0; }
int32_t Terminal::GetExtraMemorySize() { return 0; }

// Object codes: no model lists its codes yet.

const char* Terminal::GetObjectCode(DBase&) { return nullptr; }
const char* Terminal::GetTypeObjectCode(int32_t) { return nullptr; }
int32_t Terminal::GetTypeIdOfObjectCode(const char*) { return 0; }
std::unique_ptr<DBase> Terminal::CreateObjectOfCode(const char*) { return nullptr; }

// Hardware: the root never creates, it gives what a model's getter stored.

TDisplay* Terminal::GetDisplay() { return m_display; }
TLed* Terminal::GetLeds() { return m_leds; }
TFKey* Terminal::GetFunctionKeys() { return m_functionKeys; }
TFKey* Terminal::GetKeyboardKeys() { return m_keyboardKeys; }
TFKey* Terminal::GetKeyFieldKeys() { return m_keyFieldKeys; }
TFKey* Terminal::GetMacroKeys() { return m_macroKeys; }
TIndexFunction* Terminal::GetIndexFunction() { return m_indexFunction; }
TTimeChFunction* Terminal::GetTimeChFunction() { return m_timeChFunction; }
TerminalPainter* Terminal::GetTerminalPainter() { return m_painter; }

// Checks: the root accepts every colour and security level; the font and frame rules
// are still to come.

int32_t Terminal::CheckColor(DDataField&) { return 1001; }
int32_t Terminal::GetMaxColorIndex() { return 0; }
int32_t Terminal::CheckSecurityLevel(DDataField&) { return 1001; }
int32_t Terminal::CheckFrameType(DEnumerated&) { return 0; }
int32_t Terminal::CheckFont(DFFont&) { return 0; }
int32_t Terminal::CheckFixedFont(DFFixedFont&) { return 0; }
bool Terminal::IsColorDisplay() { return false; }
bool Terminal::HasReservedFlagA() { return false; }

// Built-in symbols: no model has a table yet.

bool Terminal::FindBuiltInSymbol(const char*, const BuiltInSymbol*&) { return false; }
bool Terminal::GetBuiltInSymbol(int32_t, const BuiltInSymbol*&) { return false; }

// Compiled sizes, alike in every model but the IO reference.

int32_t Terminal::GetIOReferenceSize() { return 3; }
int32_t Terminal::GetGraphicExtraSize() { return 2; }
int32_t Terminal::GetRecordExtraSize() { return 1; }
int32_t Terminal::GetRecordSizePartA() { return 28; }
int32_t Terminal::GetRecordSizePartB() { return 16; }
int32_t Terminal::GetRecordSizePartC() { return 10; }
int32_t Terminal::GetRecordSizePartD() { return 2; }
int32_t Terminal::GetRecordSizePartE() { return 2; }

// Key positions: still to come with the hardware descriptors.

bool Terminal::GetKeyPosition(int32_t, GrRect&, int32_t&) { return false; }
TFSecurityLevel* Terminal::GetSecurityLevelField() { return m_securityLevelField; }

// Converters: the root never creates, it gives what a model's getter stored.

TObject* Terminal::GetTOTxAnaBar() { return ConverterCache(Slot::TxAnaBar); }
TObject* Terminal::GetTOTxAnaNumeric() { return ConverterCache(Slot::TxAnaNumeric); }
TObject* Terminal::GetTOTxDateTime() { return ConverterCache(Slot::TxDateTime); }
TObject* Terminal::GetTOTxDigText() { return ConverterCache(Slot::TxDigText); }
TObject* Terminal::GetTOTxJump() { return ConverterCache(Slot::TxJump); }
TObject* Terminal::GetTOTxLibText() { return ConverterCache(Slot::TxLibText); }
TObject* Terminal::GetTOTxMultipleChoice() { return ConverterCache(Slot::TxMultipleChoice); }
TObject* Terminal::GetTOTxStaticChar() { return ConverterCache(Slot::TxStaticChar); }
TObject* Terminal::GetTOTxStaticString() { return ConverterCache(Slot::TxStaticString); }
TObject* Terminal::GetTOTxText() { return ConverterCache(Slot::TxText); }
TObject* Terminal::GetTOKeyField() { return ConverterCache(Slot::KeyField); }
TObject* Terminal::GetTOTextLibraryTable() { return ConverterCache(Slot::TextLibraryTable); }
TObject* Terminal::GetTOTextLibraryText() { return ConverterCache(Slot::TextLibraryText); }
TObject* Terminal::GetTOType2() { return ConverterCache(Slot::Type2); }
TObject* Terminal::GetTOGrAlarmBanner() { return ConverterCache(Slot::GrAlarmBanner); }
TObject* Terminal::GetTOGrAnaBar() { return ConverterCache(Slot::GrAnaBar); }
TObject* Terminal::GetTOGrAnaFill() { return ConverterCache(Slot::GrAnaFill); }
TObject* Terminal::GetTOGrAnaNumeric() { return ConverterCache(Slot::GrAnaNumeric); }
TObject* Terminal::GetTOGrAnaSlide() { return ConverterCache(Slot::GrAnaSlide); }
TObject* Terminal::GetTOGrAnaSMeter() { return ConverterCache(Slot::GrAnaSMeter); }
TObject* Terminal::GetTOGrAnaVU() { return ConverterCache(Slot::GrAnaVU); }
TObject* Terminal::GetTOGrArc() { return ConverterCache(Slot::GrArc); }
TObject* Terminal::GetTOGrAscii() { return ConverterCache(Slot::GrAscii); }
TObject* Terminal::GetTOGrClockAnalog() { return ConverterCache(Slot::GrClockAnalog); }
TObject* Terminal::GetTOGrClockDigital() { return ConverterCache(Slot::GrClockDigital); }
TObject* Terminal::GetTOGrDiagram() { return ConverterCache(Slot::GrDiagram); }
TObject* Terminal::GetTOGrDigFill() { return ConverterCache(Slot::GrDigFill); }
TObject* Terminal::GetTOGrDigSymbol() { return ConverterCache(Slot::GrDigSymbol); }
TObject* Terminal::GetTOGrDigText() { return ConverterCache(Slot::GrDigText); }
TObject* Terminal::GetTOGrDynText() { return ConverterCache(Slot::GrDynText); }
TObject* Terminal::GetTOGrDynFontFreeSize() { return ConverterCache(Slot::GrDynFontFreeSize); }
TObject* Terminal::GetTOGrEllipse() { return ConverterCache(Slot::GrEllipse); }
TObject* Terminal::GetTOGrJump() { return ConverterCache(Slot::GrJump); }
TObject* Terminal::GetTOGrKeyBox() { return ConverterCache(Slot::GrKeyBox); }
TObject* Terminal::GetTOGrLibText() { return ConverterCache(Slot::GrLibText); }
TObject* Terminal::GetTOGrLine() { return ConverterCache(Slot::GrLine); }
TObject* Terminal::GetTOGrMultipleChoice() { return ConverterCache(Slot::GrMultipleChoice); }
TObject* Terminal::GetTOGrMultiSymbol() { return ConverterCache(Slot::GrMultiSymbol); }
TObject* Terminal::GetTOGrNumericTable() { return ConverterCache(Slot::GrNumericTable); }
TObject* Terminal::GetTOGrOPC() { return ConverterCache(Slot::GrOPC); }
TObject* Terminal::GetTOGrPrimitive() { return ConverterCache(Slot::GrPrimitive); }
TObject* Terminal::GetTOGrRectangle() { return ConverterCache(Slot::GrRectangle); }
TObject* Terminal::GetTOGrStaticSymbol() { return ConverterCache(Slot::GrStaticSymbol); }
TObject* Terminal::GetTOGrStaticText() { return ConverterCache(Slot::GrStaticText); }
TObject* Terminal::GetTOGrTouchKey() { return ConverterCache(Slot::GrTouchKey); }
TObject* Terminal::GetTOGrSysMonitor() { return ConverterCache(Slot::GrSysMonitor); }
TObject* Terminal::GetTOGrTrend() { return ConverterCache(Slot::GrTrend); }
TObject* Terminal::GetTOGrTCPIPCmdPrompt() { return ConverterCache(Slot::GrTCPIPCmdPrompt); }
TObject* Terminal::GetTOTimeChannel() { return ConverterCache(Slot::TimeChannel); }
TObject* Terminal::GetTOKey() { return ConverterCache(Slot::Key); }
TObject* Terminal::GetTOAlarm() { return ConverterCache(Slot::Alarm); }
TObject* Terminal::GetTOLED() { return ConverterCache(Slot::LED); }
TObject* Terminal::GetTOSymbol() { return ConverterCache(Slot::Symbol); }
TObject* Terminal::GetTOAlarmGroup() { return ConverterCache(Slot::AlarmGroup); }
TObject* Terminal::GetTOPassword() { return ConverterCache(Slot::Password); }
TObject* Terminal::GetTODDX() { return ConverterCache(Slot::DDX); }
TObject* Terminal::GetTOQkey() { return ConverterCache(Slot::Qkey); }
TObject* Terminal::GetTOLogger() { return ConverterCache(Slot::Logger); }
TObject* Terminal::GetTODigitalProperty() { return ConverterCache(Slot::DigitalProperty); }
TObject* Terminal::GetTOAnalogProperty() { return ConverterCache(Slot::AnalogProperty); }
TObject* Terminal::GetTOEvent() { return ConverterCache(Slot::Event); }
TObject* Terminal::GetTOFuncContainer() { return ConverterCache(Slot::FuncContainer); }
TObject* Terminal::GetTOSizeFunc() { return ConverterCache(Slot::SizeFunc); }
TObject* Terminal::GetTOMoveFunc() { return ConverterCache(Slot::MoveFunc); }
TObject* Terminal::GetTOSetupMultiLanguage() { return ConverterCache(Slot::SetupMultiLanguage); }
TObject* Terminal::GetTOMacroEventContainer() { return ConverterCache(Slot::MacroEventContainer); }
TObject* Terminal::GetTOMacroKey() { return ConverterCache(Slot::MacroKey); }
TObject* Terminal::GetTOSetup() { return ConverterCache(Slot::Setup); }
TObject* Terminal::GetTOSetupAlarm() { return ConverterCache(Slot::SetupAlarm); }
TObject* Terminal::GetTOSetupCardXBC128E() { return ConverterCache(Slot::SetupCardXBC128E); }
TObject* Terminal::GetTOSetupCardXBC64E() { return ConverterCache(Slot::SetupCardXBC64E); }
TObject* Terminal::GetTOSetupCardMemory() { return ConverterCache(Slot::SetupCardMemory); }
TObject* Terminal::GetTOSetupCardPBDP() { return ConverterCache(Slot::SetupCardPBDP); }
TObject* Terminal::GetTOSetupClock() { return ConverterCache(Slot::SetupClock); }
TObject* Terminal::GetTOSetupNoProt() { return ConverterCache(Slot::SetupNoProt); }
TObject* Terminal::GetTOSetupCountry() { return ConverterCache(Slot::SetupCountry); }
TObject* Terminal::GetTOSetupDataBuffert() { return ConverterCache(Slot::SetupDataBuffert); }
TObject* Terminal::GetTOSetupDisk() { return ConverterCache(Slot::SetupDisk); }
TObject* Terminal::GetTOSetupExpansionPorts() { return ConverterCache(Slot::SetupExpansionPorts); }
TObject* Terminal::GetTOSetupIndex() { return ConverterCache(Slot::SetupIndex); }
TObject* Terminal::GetTOType79() { return ConverterCache(Slot::Type79); }
TObject* Terminal::GetTOType80() { return ConverterCache(Slot::Type80); }
TObject* Terminal::GetTOSetupModem() { return ConverterCache(Slot::SetupModem); }
TObject* Terminal::GetTOSetupOnline() { return ConverterCache(Slot::SetupOnline); }
TObject* Terminal::GetTOSetupPrinter() { return ConverterCache(Slot::SetupPrinter); }
TObject* Terminal::GetTOSetupSlave() { return ConverterCache(Slot::SetupSlave); }
TObject* Terminal::GetTOSetupSystemSignals() { return ConverterCache(Slot::SetupSystemSignals); }
TObject* Terminal::GetTOSetupRecipeSignals() { return ConverterCache(Slot::SetupRecipeSignals); }
TObject* Terminal::GetTOSetupTranspCfg() { return ConverterCache(Slot::SetupTranspCfg); }
TObject* Terminal::GetTOSetupUI() { return ConverterCache(Slot::SetupUI); }
TObject* Terminal::GetTOSetupNetService() { return ConverterCache(Slot::SetupNetService); }
TObject* Terminal::GetTOSetupNetConnection() { return ConverterCache(Slot::SetupNetConnection); }
TObject* Terminal::GetTOSetupNetAccount() { return ConverterCache(Slot::SetupNetAccount); }
TObject* Terminal::GetTONetPort() { return ConverterCache(Slot::NetPort); }
TObject* Terminal::GetTOKDPort() { return ConverterCache(Slot::KDPort); }
TObject* Terminal::GetTOPLCPort() { return ConverterCache(Slot::PLCPort); }
TObject* Terminal::GetTOPTNPort() { return ConverterCache(Slot::PTNPort); }
TObject* Terminal::GetTOPortCfgRS232() { return ConverterCache(Slot::PortCfgRS232); }
TObject* Terminal::GetTOPortCfgRS422() { return ConverterCache(Slot::PortCfgRS422); }
TObject* Terminal::GetTOPortSel() { return ConverterCache(Slot::PortSel); }
TObject* Terminal::GetTOBlock() { return ConverterCache(Slot::Block); }
TObject* Terminal::GetTOGraphicBlock() { return ConverterCache(Slot::GraphicBlock); }
TObject* Terminal::GetTOSystemBlock() { return ConverterCache(Slot::SystemBlock); }
TObject* Terminal::GetTOTextBlock() { return ConverterCache(Slot::TextBlock); }

// IO type codes: no model lists its codes yet.

bool Terminal::DecodeIOType(DIOValue&, int32_t) { return false; }
int32_t Terminal::EncodeIOType(DIOValue&) { return 0; }

// Fonts and code pages: still to come with the preview renderer.

int32_t Terminal::GetFontIndex(DFFont*) { return 0; }
int32_t Terminal::GetFixedFontIndex(DFFixedFont*) { return 0; }
void Terminal::GetFontName(int32_t, DFFont&) {}
void Terminal::GetFixedFontName(int32_t, DFFixedFont&) {}
void Terminal::SelectCodePage(int32_t) {}
void Terminal::ResetCodePage() {}

// Default system blocks: still to come.

int32_t Terminal::BuildSystemBlock0(DGraphicBlock&) { return 0; }
int32_t Terminal::BuildSystemBlock2(DGraphicBlock&) { return 0; }
int32_t Terminal::BuildAlarmBlock(DSystemBlock&) { return 0; }

// Transfer capabilities.

bool Terminal::SupportsSendOptions() { return false; }
double Terminal::GetScaleFactor() { return 1.0; }
bool Terminal::GetAutoModeSwitchDefault() { return ForcesAutoModeSwitch(); }
bool Terminal::ForcesAutoModeSwitch() { return false; }
bool Terminal::SupportsAutoModeSwitch() { return false; }
bool Terminal::HasReservedFlagB() { return false; }

// Default colours.

int32_t Terminal::GetDefaultBgColor() { return 0; }
int32_t Terminal::GetDefaultTextColor() { return 0; }
int32_t Terminal::GetDefaultCurveColor1() { return 0; }
int32_t Terminal::GetDefaultCurveColor2() { return 0; }
int32_t Terminal::GetDefaultGridColor() { return 0; }
int32_t Terminal::GetDefaultNeedleColor() { return 0; }
int32_t Terminal::GetDefaultOnColor() { return 0; }
int32_t Terminal::GetDefaultOffColor() { return 0; }
int32_t Terminal::GetDefaultButtonColor() { return 0; }
int32_t Terminal::GetDefaultColorA() { return 0; }
int32_t Terminal::GetDefaultFillColor() { return 0; }
int32_t Terminal::GetDefaultColorB() { return 0; }
bool Terminal::SupportsPartialSend() { return false; }
bool Terminal::SupportsSpeedNegotiation() { return false; }

// Two-colour screens fold every colour onto their two.
int32_t Terminal::MapScreenColor(int32_t color) { return color == 0 ? 1 : 0; }
int32_t Terminal::MapPaletteColor(int32_t color) { return color == 1 ? 0 : 15; }

// Versions and messages: still to come.

bool Terminal::SendDesignerInfo(TransferMessage&, const char*, const char*) { return false; }
std::unique_ptr<TransferMessage> Terminal::CreateTransferMessage() { return nullptr; }
bool Terminal::CanCheckTerminalVersion() { return false; }
int32_t Terminal::CompareTerminalVersion(const char*) { return 0; }
bool Terminal::WritesEmptyDiskSettings() { return false; }
bool Terminal::WritesTextBlockScreenFlag() { return false; }
std::string Terminal::GetVersionText() { return {}; }

// Drivers and ports: still to come.

int32_t Terminal::GetDefaultDriver(std::string& driverTitle, std::string& protocol,
                                   std::string& plcModel)
{
    driverTitle.clear();
    protocol.clear();
    plcModel.clear();
    return 1;
}

bool Terminal::IsDriverSupported(const CDriverSelection&) { return false; }
bool Terminal::SupportsLoadableDrivers() { return false; }

int32_t Terminal::GetDriverInterfaceVersions(int16_t& first, int16_t& second, int16_t& third,
                                             int16_t& fourth)
{
    first = second = third = fourth = 0;
    return 1;
}

uint32_t Terminal::GetPortUseRules(int32_t, int32_t) { return 0; }
int32_t Terminal::GetPortGroupUses(int32_t, int32_t*, int32_t) { return 0; }
bool Terminal::IsPortAvailable(int32_t) { return false; }
int32_t Terminal::GetDefaultBaudRate() { return 0; }
bool Terminal::UsesDriverAddressText() { return false; }

// Brand flags.

bool Terminal::IsBrandTaviro() { return false; }
bool Terminal::IsBrandVonn() { return false; }
bool Terminal::IsBrandKrt() { return false; }
bool Terminal::IsBrandHn() { return false; }
bool Terminal::IsBrandWy() { return false; }
bool Terminal::IsBrandLr() { return false; }

bool Terminal::IsBrandZev()
{
    return !(IsBrandTaviro() || IsBrandWy() || IsBrandLr() || IsBrandVonn() || IsBrandKrt() ||
             IsBrandHn());
}

// Preview resources: still to come with the renderers.

CTextFont* Terminal::GetPreviewTextFont(int32_t, int32_t, int32_t) { return nullptr; }
bool Terminal::IsCachedTextFont(const CTextFont*) { return false; }
CCachedFont* Terminal::GetTerminalFont(int32_t) { return nullptr; }

// Further capabilities.

int32_t Terminal::GetReservedConstant() { return 0; }
int32_t Terminal::GetXBC128EMinimum() { return 0; }
int32_t Terminal::GetMaxBlockCount() { return -1; }
bool Terminal::IsBlockNoEditable(int32_t) { return true; }
bool Terminal::PaintsBackgroundFirst() { return true; }
bool Terminal::SupportsTwoControllers() { return false; }
bool Terminal::SupportsInternalVariables() { return false; }
bool Terminal::SupportsModemTransfer() { return false; }
bool Terminal::SupportsResizableFonts() { return false; }
bool Terminal::SupportsSymbolScaling() { return false; }
bool Terminal::HasScalingOption() { return false; }
bool Terminal::IsPortrait() { return false; }
bool Terminal::SendsOrientation() { return false; }
bool Terminal::HasLongSetupRecord() { return false; }
bool Terminal::ComputesObjectSizes() { return true; }
bool Terminal::IsPortConfigValueValid(int32_t value) { return value == 1; }

std::string Terminal::GetExpansionSlotText(int32_t kind)
{
    switch (kind) {
    case 1: return LoadResString(679);
    case 2: return LoadResString(678) + " 1";
    case 3:
    case 4: return GetEditionBrandString(8);
    default: return {};
    }
}

} // namespace td
