/*
 * Gives the root answers of a terminal model, from block numbers and checks to default colours,
 * which a model replaces by overriding, and owns the objects stored in it. A converter request by
 * type id runs from GetTOForType to a getter, on to ProvideConverter and, in the root, to a cache
 * slot that stays null until something is stored there. The descriptor getters hand out their
 * stored pointers in the same way. Several answers are computed from other getters, so overriding
 * one method can change what others report. Init clears the pointers before first use and Destroy
 * gives back whatever they hold.
 */
#include "terminal/Terminal.h"

#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/fields/DFFont.h"
#include "platform/StringTable.h"
#include "terminal/EditionTables.h"
#include "terminal/ModelChecks.h"
#include "terminal/OwnedObjectsSeam.h"
#include "terminal/TDisplay.h"
#include "terminal/TerminalCatalogue.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

using Slot = Terminal::ConverterSlot;

// Takes the pointer by reference, so the member itself becomes null and a second Destroy finds
// nothing left to free. The static type of the field selects the FreeOwnedHardware overload; the
// delete takes place in OwnedHardware.cpp, which includes the class definitions that a correct
// virtual destructor call needs.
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
    // Compares whole values, so the caller has to pass exactly one bit. 0x10000 matches, 0x40000
    // does not, and a mask such as 0x30000, which combines two late bits, matches nothing and
    // counts as not late.
    return dataTypeBit == 0x10000 || dataTypeBit == 0x20000 || dataTypeBit == 0x80000 ||
           dataTypeBit == 0x100000;
}

} // namespace

Terminal::Terminal()
{
    // While this constructor runs, the model's part of the object does not exist yet, so no
    // override of a model class can be reached from here.
    Init();
}

Terminal::~Terminal()
{
    // The model's part is already destroyed by now, so the release must not depend on members or
    // overrides of a model class. The terminal's own members are still alive until this body ends.
    Destroy();
}

// Overwrites the pointers without freeing what they held. It therefore suits a new terminal or one
// that Destroy has just emptied; on a terminal in use the stored objects would leak.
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

// Leaves every pointer null, the same state that Init sets up. A new owned member has to be added
// to both methods, or it starts undefined or is never freed. Each field must own its object alone:
// the same pointer stored in two fields would be freed twice, because only the field being handled
// is set to null.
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
    // The painter is shared, so it goes back to the registry and is not deleted here; a delete
    // would take it from the other holders.
    if (m_painter) {
        ReleaseOwnedPainter(m_painter);
        m_painter = nullptr;
    }
    freeHardware(m_securityLevelField);
    // The loop variable is a reference to the slot. With a plain pointer copy, the null assignment
    // would be lost and the slot would keep pointing at a freed object.
    for (TObject*& converter : m_converters) {
        if (converter) {
            FreeOwnedConverter(converter);
            converter = nullptr;
        }
    }
}

// Finds the converter for a type id. Null can mean two things: the id is not listed, or it is
// listed but the model's getter has no converter to give. Callers have to test for null and cannot
// tell the two cases apart.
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
    // Both ids lead to the same getter and so to one shared converter. The pairs 130 and 131, and
    // 132 and 133, work alike, so the converter cannot learn from this lookup which of the two ids
    // was asked for.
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
    // Ids in the gaps of the list, such as 12, 47 or 48, end here just like negative or too large
    // ones.
    default: return nullptr;
    }
}

// Identity and capability flags.

std::string Terminal::GetModelName()
{
    // The name follows from the model id, so a model that supplies its id needs no name of its own
    // as long as the catalogue lists it.
    return TerminalCatalogue::GetModelName(GetModelId());
}

std::string Terminal::GetSeriesName() { return "Q-series"; }
bool Terminal::IsSmallModel() { return false; }
bool Terminal::SupportsUpload() { return true; }
bool Terminal::SupportsSetClock() { return true; }
bool Terminal::CanStopTransfer() { return true; }
bool Terminal::AllowsEventIOKind5() { return false; }
bool Terminal::GetDefaultEditInsertKeyField() { return true; }
// The root refuses the four late bits and accepts anything else: 0x20000 gives false, 0x40000
// gives true. A model that accepts late IO has to override this.
bool Terminal::IsIOKindSupported(uint32_t dataTypeBit) { return !isLateIOKind(dataTypeBit); }
int32_t Terminal::GetMaxDynamicObjectsPerBlock() { return 0; }

// Infers the touch screen from the touch-key converter, so the two cannot disagree. The question
// runs the getter and with it whatever the model's binding does to provide a converter; in the
// root the answer is false until the GrTouchKey slot is filled.
bool Terminal::HasTouchScreen()
{
    return GetTOGrTouchKey() != nullptr;
}

// Block numbers and memory. The numbers 990 to 999 are reserved for system blocks; each
// model has its own set of them.

int32_t Terminal::GetSystemBlockNo0() { return 990; }
int32_t Terminal::GetSystemBlockNo1() { return 991; }
int32_t Terminal::GetSystemBlockNo7() { return 997; }
int32_t Terminal::GetSystemBlockNo2() { return 992; }
int32_t Terminal::GetSystemBlockNo3() { return 993; }
int32_t Terminal::GetSystemBlockNo8() { return 998; }
int32_t Terminal::GetSystemBlockNo9() { return 999; }
int32_t Terminal::GetFirstBlockNoRaw() { return 0; }
// Passes on the raw number, so a model that overrides only GetFirstBlockNoRaw also moves the lower
// end of the user range.
int32_t Terminal::GetFirstBlockNo() { return GetFirstBlockNoRaw(); }
int32_t Terminal::GetLastUserBlockNo() { return 989; }

// Both ends belong to the range. With the root's numbers, 0 and 989 are user blocks while -1 and
// 990 are not. The limits come from the getters, so a model's own numbers apply without overriding
// this test.
bool Terminal::IsUserBlockNo(int32_t blockNo)
{
    return GetFirstBlockNo() <= blockNo && blockNo <= GetLastUserBlockNo();
}

// With the root's numbers this is true for 990, 991, 998 and 999. The numbers 992, 993 and 997
// have getters but are not compared here, so they get false. A model that renumbers one of the
// four compared blocks changes this answer too.
bool Terminal::IsSystemBlockNo(int32_t blockNo)
{
    return blockNo == GetSystemBlockNo0() || blockNo == GetSystemBlockNo1() ||
           blockNo == GetSystemBlockNo8() || blockNo == GetSystemBlockNo9();
}

// IsValidBlockNo does not ask this, so overriding it alone does not make a further number valid.
bool Terminal::IsSpecialSystemBlockNo(int32_t) { return false; }

// Accepts the user range and the four numbers of IsSystemBlockNo. In the root 500 and 990 pass,
// while 995 and 1000 fail because they are in neither set.
bool Terminal::IsValidBlockNo(int32_t blockNo)
{
    return IsUserBlockNo(blockNo) || IsSystemBlockNo(blockNo);
}

bool Terminal::PrefersTextBlocks() { return true; }
int32_t Terminal::GetProjectMemorySize() { return 0; }
int32_t Terminal::GetExtraMemorySize() { return 0; }

// Object codes: no model lists its codes yet.

// The object codes are defined in ObjectCodes.cpp.

// Hardware: the root never creates, it gives what a model's getter stored.

TDisplay* Terminal::GetDisplay() { return m_display; }
// Null until a model has stored a descriptor, as with the getters below, so callers must test the
// result. The terminal keeps ownership: a caller that deletes the object leaves a dangling pointer
// for Destroy.
TLed* Terminal::GetLeds() { return m_leds; }
TFKey* Terminal::GetFunctionKeys() { return m_functionKeys; }
TFKey* Terminal::GetKeyboardKeys() { return m_keyboardKeys; }
TFKey* Terminal::GetKeyFieldKeys() { return m_keyFieldKeys; }
TFKey* Terminal::GetMacroKeys() { return m_macroKeys; }
TIndexFunction* Terminal::GetIndexFunction() { return m_indexFunction; }
TTimeChFunction* Terminal::GetTimeChFunction() { return m_timeChFunction; }
// Hands out the stored pointer without taking another share. The caller must not release it,
// because Destroy gives the terminal's one share back.
TerminalPainter* Terminal::GetTerminalPainter() { return m_painter; }

// Checks: the root accepts every colour and security level.

int32_t Terminal::CheckColor(DDataField&) { return 1001; }

// Indexes start at 0, so the highest is one below the colour count: 2 colours give 1, 16 give 15
// and 256 give 255. Without a display the answer is 0. It asks GetDisplay and not the member, so
// that a model that creates its display on first request gets the chance to do so.
int32_t Terminal::GetMaxColorIndex()
{
    TDisplay* display = GetDisplay();
    return display ? display->GetColorCount() - 1 : 0;
}

// The field is not read. Unlike TFSecurityLevel::Check, which answers 0 or 1035, this gives 1001
// for every level.
int32_t Terminal::CheckSecurityLevel(DDataField&) { return 1001; }

int32_t Terminal::CheckFrameType(DEnumerated& frameTypeField)
{
    return CheckFrameTypeValue(frameTypeField.GetValue(), 1);
}

int32_t Terminal::CheckFont(DFFont& fontField) { return CheckFontRule(fontField, FontRule::A); }

// Applies the same rule as CheckFont but by its own call, so a model that overrides CheckFont
// alone leaves its fixed fonts under rule A.
int32_t Terminal::CheckFixedFont(DFFixedFont& fontField)
{
    return CheckFontRule(fontField, FontRule::A);
}

// A flag of its own, not derived from the display: even with a 256-colour descriptor stored, the
// root answers false until a model overrides it.
bool Terminal::IsColorDisplay() { return false; }
bool Terminal::HasReservedFlagA() { return false; }

// Built-in symbols: no model has a table yet.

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

// Key positions: the root has no keys on its front.

bool Terminal::GetKeyPosition(int32_t, GrRect&, int32_t&) { return false; }
// Null until a model stores its rule, so a caller has to test the pointer before it calls Check.
TFSecurityLevel* Terminal::GetSecurityLevelField() { return m_securityLevelField; }

// Converters: every getter asks the model's binding; the root's binding never creates, it
// gives what a model stored.

TObject* Terminal::ProvideConverter(ConverterSlot slot) { return ConverterCache(slot); }
// The getters differ only in their slot, and the slot must fit the getter's name: all of them
// return TObject*, so the compiler would not notice a wrong one and the caller would get another
// type's converter. A model can replace one converter by overriding its getter, or change how all
// are provided by overriding ProvideConverter.
TObject* Terminal::GetTOTxAnaBar() { return ProvideConverter(Slot::TxAnaBar); }
TObject* Terminal::GetTOTxAnaNumeric() { return ProvideConverter(Slot::TxAnaNumeric); }
TObject* Terminal::GetTOTxDateTime() { return ProvideConverter(Slot::TxDateTime); }
TObject* Terminal::GetTOTxDigText() { return ProvideConverter(Slot::TxDigText); }
TObject* Terminal::GetTOTxJump() { return ProvideConverter(Slot::TxJump); }
TObject* Terminal::GetTOTxLibText() { return ProvideConverter(Slot::TxLibText); }
TObject* Terminal::GetTOTxMultipleChoice() { return ProvideConverter(Slot::TxMultipleChoice); }
TObject* Terminal::GetTOTxStaticChar() { return ProvideConverter(Slot::TxStaticChar); }
TObject* Terminal::GetTOTxStaticString() { return ProvideConverter(Slot::TxStaticString); }
TObject* Terminal::GetTOTxText() { return ProvideConverter(Slot::TxText); }
TObject* Terminal::GetTOKeyField() { return ProvideConverter(Slot::KeyField); }
TObject* Terminal::GetTOTextLibraryTable() { return ProvideConverter(Slot::TextLibraryTable); }
TObject* Terminal::GetTOTextLibraryText() { return ProvideConverter(Slot::TextLibraryText); }
TObject* Terminal::GetTOType2() { return ProvideConverter(Slot::Type2); }
TObject* Terminal::GetTOGrAlarmBanner() { return ProvideConverter(Slot::GrAlarmBanner); }
TObject* Terminal::GetTOGrAnaBar() { return ProvideConverter(Slot::GrAnaBar); }
TObject* Terminal::GetTOGrAnaFill() { return ProvideConverter(Slot::GrAnaFill); }
TObject* Terminal::GetTOGrAnaNumeric() { return ProvideConverter(Slot::GrAnaNumeric); }
TObject* Terminal::GetTOGrAnaSlide() { return ProvideConverter(Slot::GrAnaSlide); }
TObject* Terminal::GetTOGrAnaSMeter() { return ProvideConverter(Slot::GrAnaSMeter); }
TObject* Terminal::GetTOGrAnaVU() { return ProvideConverter(Slot::GrAnaVU); }
TObject* Terminal::GetTOGrArc() { return ProvideConverter(Slot::GrArc); }
TObject* Terminal::GetTOGrAscii() { return ProvideConverter(Slot::GrAscii); }
TObject* Terminal::GetTOGrClockAnalog() { return ProvideConverter(Slot::GrClockAnalog); }
TObject* Terminal::GetTOGrClockDigital() { return ProvideConverter(Slot::GrClockDigital); }
TObject* Terminal::GetTOGrDiagram() { return ProvideConverter(Slot::GrDiagram); }
TObject* Terminal::GetTOGrDigFill() { return ProvideConverter(Slot::GrDigFill); }
TObject* Terminal::GetTOGrDigSymbol() { return ProvideConverter(Slot::GrDigSymbol); }
TObject* Terminal::GetTOGrDigText() { return ProvideConverter(Slot::GrDigText); }
TObject* Terminal::GetTOGrDynText() { return ProvideConverter(Slot::GrDynText); }
TObject* Terminal::GetTOGrDynFontFreeSize() { return ProvideConverter(Slot::GrDynFontFreeSize); }
TObject* Terminal::GetTOGrEllipse() { return ProvideConverter(Slot::GrEllipse); }
TObject* Terminal::GetTOGrJump() { return ProvideConverter(Slot::GrJump); }
TObject* Terminal::GetTOGrKeyBox() { return ProvideConverter(Slot::GrKeyBox); }
TObject* Terminal::GetTOGrLibText() { return ProvideConverter(Slot::GrLibText); }
TObject* Terminal::GetTOGrLine() { return ProvideConverter(Slot::GrLine); }
TObject* Terminal::GetTOGrMultipleChoice() { return ProvideConverter(Slot::GrMultipleChoice); }
TObject* Terminal::GetTOGrMultiSymbol() { return ProvideConverter(Slot::GrMultiSymbol); }
TObject* Terminal::GetTOGrNumericTable() { return ProvideConverter(Slot::GrNumericTable); }
TObject* Terminal::GetTOGrOPC() { return ProvideConverter(Slot::GrOPC); }
// Has no type id in GetTOForType, so a lookup by id does not reach it. The same holds for
// GetTOSetupNoProt, GetTOSetupDisk, GetTOSetupNetService and GetTOBlock.
TObject* Terminal::GetTOGrPrimitive() { return ProvideConverter(Slot::GrPrimitive); }
TObject* Terminal::GetTOGrRectangle() { return ProvideConverter(Slot::GrRectangle); }
TObject* Terminal::GetTOGrStaticSymbol() { return ProvideConverter(Slot::GrStaticSymbol); }
TObject* Terminal::GetTOGrStaticText() { return ProvideConverter(Slot::GrStaticText); }
TObject* Terminal::GetTOGrTouchKey() { return ProvideConverter(Slot::GrTouchKey); }
TObject* Terminal::GetTOGrSysMonitor() { return ProvideConverter(Slot::GrSysMonitor); }
TObject* Terminal::GetTOGrTrend() { return ProvideConverter(Slot::GrTrend); }
TObject* Terminal::GetTOGrTCPIPCmdPrompt() { return ProvideConverter(Slot::GrTCPIPCmdPrompt); }
TObject* Terminal::GetTOTimeChannel() { return ProvideConverter(Slot::TimeChannel); }
TObject* Terminal::GetTOKey() { return ProvideConverter(Slot::Key); }
TObject* Terminal::GetTOAlarm() { return ProvideConverter(Slot::Alarm); }
TObject* Terminal::GetTOLED() { return ProvideConverter(Slot::LED); }
TObject* Terminal::GetTOSymbol() { return ProvideConverter(Slot::Symbol); }
TObject* Terminal::GetTOAlarmGroup() { return ProvideConverter(Slot::AlarmGroup); }
TObject* Terminal::GetTOPassword() { return ProvideConverter(Slot::Password); }
TObject* Terminal::GetTODDX() { return ProvideConverter(Slot::DDX); }
TObject* Terminal::GetTOQkey() { return ProvideConverter(Slot::Qkey); }
TObject* Terminal::GetTOLogger() { return ProvideConverter(Slot::Logger); }
TObject* Terminal::GetTODigitalProperty() { return ProvideConverter(Slot::DigitalProperty); }
TObject* Terminal::GetTOAnalogProperty() { return ProvideConverter(Slot::AnalogProperty); }
TObject* Terminal::GetTOEvent() { return ProvideConverter(Slot::Event); }
TObject* Terminal::GetTOFuncContainer() { return ProvideConverter(Slot::FuncContainer); }
TObject* Terminal::GetTOSizeFunc() { return ProvideConverter(Slot::SizeFunc); }
TObject* Terminal::GetTOMoveFunc() { return ProvideConverter(Slot::MoveFunc); }
TObject* Terminal::GetTOSetupMultiLanguage() { return ProvideConverter(Slot::SetupMultiLanguage); }
TObject* Terminal::GetTOMacroEventContainer() { return ProvideConverter(Slot::MacroEventContainer); }
TObject* Terminal::GetTOMacroKey() { return ProvideConverter(Slot::MacroKey); }
TObject* Terminal::GetTOSetup() { return ProvideConverter(Slot::Setup); }
TObject* Terminal::GetTOSetupAlarm() { return ProvideConverter(Slot::SetupAlarm); }
TObject* Terminal::GetTOSetupCardXBC128E() { return ProvideConverter(Slot::SetupCardXBC128E); }
TObject* Terminal::GetTOSetupCardXBC64E() { return ProvideConverter(Slot::SetupCardXBC64E); }
TObject* Terminal::GetTOSetupCardMemory() { return ProvideConverter(Slot::SetupCardMemory); }
TObject* Terminal::GetTOSetupCardPBDP() { return ProvideConverter(Slot::SetupCardPBDP); }
TObject* Terminal::GetTOSetupClock() { return ProvideConverter(Slot::SetupClock); }
TObject* Terminal::GetTOSetupNoProt() { return ProvideConverter(Slot::SetupNoProt); }
TObject* Terminal::GetTOSetupCountry() { return ProvideConverter(Slot::SetupCountry); }
TObject* Terminal::GetTOSetupDataBuffert() { return ProvideConverter(Slot::SetupDataBuffert); }
TObject* Terminal::GetTOSetupDisk() { return ProvideConverter(Slot::SetupDisk); }
TObject* Terminal::GetTOSetupExpansionPorts() { return ProvideConverter(Slot::SetupExpansionPorts); }
TObject* Terminal::GetTOSetupIndex() { return ProvideConverter(Slot::SetupIndex); }
TObject* Terminal::GetTOType79() { return ProvideConverter(Slot::Type79); }
TObject* Terminal::GetTOType80() { return ProvideConverter(Slot::Type80); }
TObject* Terminal::GetTOSetupModem() { return ProvideConverter(Slot::SetupModem); }
TObject* Terminal::GetTOSetupOnline() { return ProvideConverter(Slot::SetupOnline); }
TObject* Terminal::GetTOSetupPrinter() { return ProvideConverter(Slot::SetupPrinter); }
TObject* Terminal::GetTOSetupSlave() { return ProvideConverter(Slot::SetupSlave); }
TObject* Terminal::GetTOSetupSystemSignals() { return ProvideConverter(Slot::SetupSystemSignals); }
TObject* Terminal::GetTOSetupRecipeSignals() { return ProvideConverter(Slot::SetupRecipeSignals); }
TObject* Terminal::GetTOSetupTranspCfg() { return ProvideConverter(Slot::SetupTranspCfg); }
TObject* Terminal::GetTOSetupUI() { return ProvideConverter(Slot::SetupUI); }
TObject* Terminal::GetTOSetupNetService() { return ProvideConverter(Slot::SetupNetService); }
TObject* Terminal::GetTOSetupNetConnection() { return ProvideConverter(Slot::SetupNetConnection); }
TObject* Terminal::GetTOSetupNetAccount() { return ProvideConverter(Slot::SetupNetAccount); }
TObject* Terminal::GetTONetPort() { return ProvideConverter(Slot::NetPort); }
TObject* Terminal::GetTOKDPort() { return ProvideConverter(Slot::KDPort); }
TObject* Terminal::GetTOPLCPort() { return ProvideConverter(Slot::PLCPort); }
TObject* Terminal::GetTOPTNPort() { return ProvideConverter(Slot::PTNPort); }
TObject* Terminal::GetTOPortCfgRS232() { return ProvideConverter(Slot::PortCfgRS232); }
TObject* Terminal::GetTOPortCfgRS422() { return ProvideConverter(Slot::PortCfgRS422); }
TObject* Terminal::GetTOPortSel() { return ProvideConverter(Slot::PortSel); }
TObject* Terminal::GetTOBlock() { return ProvideConverter(Slot::Block); }
TObject* Terminal::GetTOGraphicBlock() { return ProvideConverter(Slot::GraphicBlock); }
TObject* Terminal::GetTOSystemBlock() { return ProvideConverter(Slot::SystemBlock); }
TObject* Terminal::GetTOTextBlock() { return ProvideConverter(Slot::TextBlock); }

// IO type codes: no model lists its codes yet.

// The IO type codes are defined in ObjectCodes.cpp.

// Fonts and code pages: TerminalFonts.cpp.

// Default system blocks: still to come.

int32_t Terminal::BuildSystemBlock0(DGraphicBlock&) { return 0; }
// The block passed in is not touched, here as in the two neighbouring methods, so after a result
// of 0 from the root the caller still has the block as it was.
int32_t Terminal::BuildSystemBlock2(DGraphicBlock&) { return 0; }
int32_t Terminal::BuildAlarmBlock(DSystemBlock&) { return 0; }

// Transfer capabilities.

bool Terminal::SupportsSendOptions() { return false; }
double Terminal::GetScaleFactor() { return 1.0; }
// Follows ForcesAutoModeSwitch, so a model that forces the switch also has it on by default.
// SupportsAutoModeSwitch is not consulted, and a model that overrides only that one keeps a
// default of false.
bool Terminal::GetAutoModeSwitchDefault() { return ForcesAutoModeSwitch(); }
bool Terminal::ForcesAutoModeSwitch() { return false; }
bool Terminal::SupportsAutoModeSwitch() { return false; }
bool Terminal::HasReservedFlagB() { return false; }

// Default colours.

int32_t Terminal::GetDefaultBgColor() { return 0; }
// Same index as the background, as are the other defaults of this group. Text and background
// differ only once a model overrides at least one of them.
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
// Yields only 0 or 15: 1 becomes 0, and any other input, 0 and 15 included, becomes 15. Applied to
// a result of MapScreenColor, colour 0 goes to 1 and then to 0, while colour 7 goes to 0 and then
// to 15.
int32_t Terminal::MapPaletteColor(int32_t color) { return color == 1 ? 0 : 15; }

// Versions and messages: TerminalVersions.cpp.

// Drivers and ports: models/DriverRules.cpp.

// Brand flags.

bool Terminal::IsBrandTaviro() { return false; }
bool Terminal::IsBrandVonn() { return false; }
bool Terminal::IsBrandKrt() { return false; }
bool Terminal::IsBrandHn() { return false; }
bool Terminal::IsBrandWy() { return false; }
bool Terminal::IsBrandLr() { return false; }

// The fallback brand: true when none of the other six flags is set, which is the case in the root.
// A further brand flag has to join this list, or a model that sets it would report two brands at
// once.
bool Terminal::IsBrandZev()
{
    return !(IsBrandTaviro() || IsBrandWy() || IsBrandLr() || IsBrandVonn() || IsBrandKrt() ||
             IsBrandHn());
}

// Further capabilities.

int32_t Terminal::GetReservedConstant() { return 0; }
int32_t Terminal::GetXBC128EMinimum() { return 0; }
// Negative, so it cannot serve as an ordinary upper limit: a caller that compares a block count
// with it directly would find every count too large, even 0.
int32_t Terminal::GetMaxBlockCount() { return -1; }
// Ignores the number, so in the root reserved numbers such as 990 count as editable too.
bool Terminal::IsBlockNoEditable(int32_t) { return true; }
bool Terminal::PaintsBackgroundFirst() { return true; }
// From here to HasLongSetupRecord the root answers false, so a new model claims none of these
// features until it overrides the matching method.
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
// Exactly 1 passes; 0, 2 and negative values are refused. A model with more settings has to
// override this.
bool Terminal::IsPortConfigValueValid(int32_t value) { return value == 1; }

// Kinds 3 and 4 share one text and cannot be told apart by it. An unknown kind, 0 included, gives
// an empty string and no error, so the caller has to be ready for an empty text.
std::string Terminal::GetExpansionSlotText(int32_t kind)
{
    switch (kind) {
    case 1: return LoadResString(679);
    // The number is appended in code, so the string table entry must not contain it, in any
    // language, or it would appear twice.
    case 2: return LoadResString(678) + " 1";
    case 3:
    case 4: return GetEditionBrandString(8);
    default: return {};
    }
}

} // namespace td
