// The converter versions of the ZEV models: which version of each object type a model
// speaks, where it differs from the model it continues.

#include "terminal/models/ZevModels.h"

#include "compiler/blocks/TOAlarm.h"
#include "compiler/blocks/TOAlarmGroup.h"
#include "compiler/blocks/TOBlock.h"
#include "compiler/blocks/TOGraphicBlock.h"
#include "compiler/blocks/TOKey.h"
#include "compiler/blocks/TOKeyField.h"
#include "compiler/blocks/TOLED.h"
#include "compiler/blocks/TOPassword.h"
#include "compiler/blocks/TOSymbol.h"
#include "compiler/blocks/TOSystemBlock.h"
#include "compiler/blocks/TOTextBlock.h"
#include "compiler/blocks/TOTextLibraryTable.h"
#include "compiler/blocks/TOTextLibraryText.h"
#include "compiler/blocks/TOTimeChannel.h"
#include "compiler/blocks/TOTxAnaBar.h"
#include "compiler/blocks/TOTxAnaNumeric.h"
#include "compiler/blocks/TOTxDateTime.h"
#include "compiler/blocks/TOTxDigText.h"
#include "compiler/blocks/TOTxJump.h"
#include "compiler/blocks/TOTxLibText.h"
#include "compiler/blocks/TOTxMultipleChoice.h"
#include "compiler/blocks/TOTxStaticChar.h"
#include "compiler/blocks/TOTxStaticString.h"
#include "compiler/blocks/TOTxText.h"
#include "compiler/graphics/TOGrAlarmBanner.h"
#include "compiler/graphics/TOGrAnaBar.h"
#include "compiler/graphics/TOGrAnaFill.h"
#include "compiler/graphics/TOGrAnaNumeric.h"
#include "compiler/graphics/TOGrAnaSMeter.h"
#include "compiler/graphics/TOGrAnaSlide.h"
#include "compiler/graphics/TOGrAnaVU.h"
#include "compiler/graphics/TOGrArc.h"
#include "compiler/graphics/TOGrAscii.h"
#include "compiler/graphics/TOGrClockAnalog.h"
#include "compiler/graphics/TOGrClockDigital.h"
#include "compiler/graphics/TOGrDiagram.h"
#include "compiler/graphics/TOGrDigFill.h"
#include "compiler/graphics/TOGrDigSymbol.h"
#include "compiler/graphics/TOGrDigText.h"
#include "compiler/graphics/TOGrDynFontFreeSize.h"
#include "compiler/graphics/TOGrDynText.h"
#include "compiler/graphics/TOGrEllipse.h"
#include "compiler/graphics/TOGrJump.h"
#include "compiler/graphics/TOGrKeyBox.h"
#include "compiler/graphics/TOGrLibText.h"
#include "compiler/graphics/TOGrLine.h"
#include "compiler/graphics/TOGrMultiSymbol.h"
#include "compiler/graphics/TOGrMultipleChoice.h"
#include "compiler/graphics/TOGrNumericTable.h"
#include "compiler/graphics/TOGrOPC.h"
#include "compiler/graphics/TOGrPrimitive.h"
#include "compiler/graphics/TOGrRectangle.h"
#include "compiler/graphics/TOGrStaticSymbol.h"
#include "compiler/graphics/TOGrStaticText.h"
#include "compiler/graphics/TOGrSysMonitor.h"
#include "compiler/graphics/TOGrTCPIPCmdPrompt.h"
#include "compiler/graphics/TOGrTouchKey.h"
#include "compiler/graphics/TOGrTrend.h"
#include "compiler/settings/TOKDPort.h"
#include "compiler/settings/TONetPort.h"
#include "compiler/settings/TOPLCPort.h"
#include "compiler/settings/TOPTNPort.h"
#include "compiler/settings/TOPortCfg.h"
#include "compiler/settings/TOPortSel.h"
#include "compiler/settings/TOSetup.h"
#include "compiler/settings/TOSetupAlarm.h"
#include "compiler/settings/TOSetupCardMemory.h"
#include "compiler/settings/TOSetupCardPBDP.h"
#include "compiler/settings/TOSetupCardXBC128E.h"
#include "compiler/settings/TOSetupClock.h"
#include "compiler/settings/TOSetupCountry.h"
#include "compiler/settings/TOSetupDataBuffert.h"
#include "compiler/settings/TOSetupDisk.h"
#include "compiler/settings/TOSetupExpansionPorts.h"
#include "compiler/settings/TOSetupIndex.h"
#include "compiler/settings/TOSetupModem.h"
#include "compiler/settings/TOSetupNetAccount.h"
#include "compiler/settings/TOSetupNetConnection.h"
#include "compiler/settings/TOSetupNetService.h"
#include "compiler/settings/TOSetupNoProt.h"
#include "compiler/settings/TOSetupOnline.h"
#include "compiler/settings/TOSetupPrinter.h"
#include "compiler/settings/TOSetupSlave.h"
#include "compiler/settings/TOSetupSystemSignals.h"
#include "compiler/settings/TOSetupUI.h"
#include "terminal/ConverterSettings.h"

namespace td {

using Slot = Terminal::ConverterSlot;

// Answers a request for one slot with the converter this model uses for it. The class named in the
// template argument is the version spoken, and the slot passed along is the place where the
// converter is cached. Every case returns, so the order of the cases has no effect, and a slot may
// be listed only once in a switch. A slot that is not listed goes to Base, which is how the later
// models below take over whatever they do not mention.
TObject* ZEV50_230::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxAnaBar: return CreateConverter<TOTxAnaBar>(slot);
    case Slot::TxAnaNumeric: return CreateConverter<TOTxAnaNumeric>(slot);
    case Slot::TxDateTime: return CreateConverter<TOTxDateTime>(slot);
    case Slot::TxDigText: return CreateConverter<TOTxDigText>(slot);
    case Slot::TxJump: return CreateConverter<TOTxJump>(slot);
    case Slot::TxMultipleChoice: return CreateConverter<TOTxMultipleChoice>(slot);
    case Slot::TxStaticChar: return CreateConverter<TOTxStaticChar>(slot);
    case Slot::TxText: return CreateConverter<TOTxText>(slot);
    case Slot::TimeChannel: return CreateConverter<TOTimeChannel>(slot);
    case Slot::Key: return CreateConverter<TOKey>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm>(slot);
    case Slot::Setup: return CreateConverter<TOSetup>(slot);
    case Slot::SetupAlarm: return CreateConverter<TOSetupAlarm>(slot);
    case Slot::SetupClock: return CreateConverter<TOSetupClock>(slot);
    case Slot::SetupNoProt: return CreateConverter<TOSetupNoProt>(slot);
    case Slot::SetupCountry: return CreateConverter<TOSetupCountry>(slot);
    case Slot::SetupOnline: return CreateConverter<TOSetupOnline>(slot);
    case Slot::SetupPrinter: return CreateConverter<TOSetupPrinter>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals>(slot);
    case Slot::SetupUI: return CreateConverter<TOSetupUI>(slot);
    case Slot::KDPort: return CreateConverter<TOKDPort>(slot);
    case Slot::PLCPort: return CreateConverter<TOPLCPort>(slot);
    case Slot::PTNPort: return CreateConverter<TOPTNPort>(slot);
    // Both port slots use the same class, so the number is what tells the two converters apart.
    // The later models that replace this pair pass 115 and 116 in the same way, and swapping them
    // would exchange the two ports.
    case Slot::PortCfgRS232: return CreateConverter<TOPortCfg>(slot, 115);
    case Slot::PortCfgRS422: return CreateConverter<TOPortCfg>(slot, 116);
    case Slot::PortSel: return CreateConverter<TOPortSel>(slot);
    case Slot::Block: return CreateConverter<TOBlock>(slot);
    case Slot::SystemBlock: return CreateConverter<TOSystemBlock>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock>(slot);
    // An unlisted slot is passed up and not refused here, so the answer for it is decided by the
    // class this model is built on.
    default: return Base::ProvideConverter(slot);
    }
}

// Replaces the text, key, setup and block versions that differ from ZEV50_230 and lists two slots
// which that model leaves to its Base, SetupIndex and NetPort. Slots such as TxAnaNumeric,
// TxDateTime and Alarm are missing on purpose of the scheme: they fall to the default and keep the
// version Base gives.
TObject* ZEV50_300::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxAnaBar: return CreateConverter<TOTxAnaBar_50_3>(slot);
    case Slot::TxDigText: return CreateConverter<TOTxDigText_50_3>(slot);
    case Slot::TxJump: return CreateConverter<TOTxJump_50_3>(slot);
    case Slot::TxMultipleChoice: return CreateConverter<TOTxMultipleChoice_50_3>(slot);
    case Slot::TxText: return CreateConverter<TOTxText_50_3>(slot);
    case Slot::Key: return CreateConverter<TOKey_50_3>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_50_3>(slot);
    case Slot::SetupIndex: return CreateConverter<TOSetupIndex>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_300>(slot);
    // ZEV50_230 has no case for this slot. Later models replace the version, withdraw the slot or
    // bring it back, so a change to its handling has to be followed through each of them.
    case Slot::NetPort: return CreateConverter<TONetPort>(slot);
    case Slot::Block: return CreateConverter<TOBlock_50_3>(slot);
    case Slot::SystemBlock: return CreateConverter<TOSystemBlock_50_3>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_50_3>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Lists the graphic slots, from GrAnaBar to GrTrend, together with GraphicBlock, none of which
// ZEV50_230 or ZEV50_300 mentions. The text, port and setup slots that those models do list get
// versions of their own here. Block, SetupAlarm, SetupClock, SetupNoProt, SetupPrinter and
// SetupIndex have no case and are answered by Base.
TObject* ZEV90_100::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxAnaBar: return CreateConverter<TOTxAnaBar_90>(slot);
    case Slot::TxAnaNumeric: return CreateConverter<TOTxAnaNumeric_90>(slot);
    case Slot::TxDateTime: return CreateConverter<TOTxDateTime_90>(slot);
    case Slot::TxDigText: return CreateConverter<TOTxDigText_90>(slot);
    case Slot::TxJump: return CreateConverter<TOTxJump_90>(slot);
    case Slot::TxMultipleChoice: return CreateConverter<TOTxMultipleChoice_90>(slot);
    case Slot::TxStaticChar: return CreateConverter<TOTxStaticChar_90>(slot);
    case Slot::TxText: return CreateConverter<TOTxText_90>(slot);
    case Slot::GrAnaBar: return CreateConverter<TOGrAnaBar>(slot);
    case Slot::GrAnaNumeric: return CreateConverter<TOGrAnaNumeric>(slot);
    case Slot::GrAnaSlide: return CreateConverter<TOGrAnaSlide>(slot);
    case Slot::GrAnaSMeter: return CreateConverter<TOGrAnaSMeter>(slot);
    case Slot::GrAnaVU: return CreateConverter<TOGrAnaVU>(slot);
    case Slot::GrArc: return CreateConverter<TOGrArc>(slot);
    case Slot::GrAscii: return CreateConverter<TOGrAscii>(slot);
    case Slot::GrClockAnalog: return CreateConverter<TOGrClockAnalog>(slot);
    case Slot::GrClockDigital: return CreateConverter<TOGrClockDigital>(slot);
    case Slot::GrDigFill: return CreateConverter<TOGrDigFill>(slot);
    case Slot::GrDigSymbol: return CreateConverter<TOGrDigSymbol>(slot);
    case Slot::GrDigText: return CreateConverter<TOGrDigText>(slot);
    case Slot::GrDynText: return CreateConverter<TOGrDynText>(slot);
    // Among the models here this is the one place that lists GrDynFontFreeSize, so any other model
    // gets this converter only when its default leads back to this switch.
    case Slot::GrDynFontFreeSize: return CreateConverter<TOGrDynFontFreeSize>(slot);
    case Slot::GrEllipse: return CreateConverter<TOGrEllipse>(slot);
    case Slot::GrJump: return CreateConverter<TOGrJump>(slot);
    case Slot::GrLine: return CreateConverter<TOGrLine>(slot);
    case Slot::GrMultipleChoice: return CreateConverter<TOGrMultipleChoice>(slot);
    case Slot::GrMultiSymbol: return CreateConverter<TOGrMultiSymbol>(slot);
    case Slot::GrPrimitive: return CreateConverter<TOGrPrimitive>(slot);
    case Slot::GrRectangle: return CreateConverter<TOGrRectangle>(slot);
    case Slot::GrStaticSymbol: return CreateConverter<TOGrStaticSymbol>(slot);
    case Slot::GrStaticText: return CreateConverter<TOGrStaticText>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend>(slot);
    case Slot::TimeChannel: return CreateConverter<TOTimeChannel_90>(slot);
    case Slot::Key: return CreateConverter<TOKey_90>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_90>(slot);
    // No other model makes a converter for LED; the two others that name the slot, ZEVQ100_400 and
    // ZEVQ910_400, do so to refuse it.
    case Slot::LED: return CreateConverter<TOLED>(slot);
    case Slot::Symbol: return CreateConverter<TOSymbol>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_90>(slot);
    case Slot::SetupCountry: return CreateConverter<TOSetupCountry_90>(slot);
    case Slot::SetupDataBuffert: return CreateConverter<TOSetupDataBuffert>(slot);
    case Slot::SetupOnline: return CreateConverter<TOSetupOnline_90>(slot);
    case Slot::SetupSlave: return CreateConverter<TOSetupSlave>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_90>(slot);
    case Slot::SetupUI: return CreateConverter<TOSetupUI_90>(slot);
    case Slot::NetPort: return CreateConverter<TONetPort_90>(slot);
    case Slot::KDPort: return CreateConverter<TOKDPort_90>(slot);
    case Slot::PLCPort: return CreateConverter<TOPLCPort_90>(slot);
    case Slot::PTNPort: return CreateConverter<TOPTNPort_90>(slot);
    // Only the class changes against ZEV50_230; the numbers stay bound to the same two slots.
    case Slot::PortCfgRS232: return CreateConverter<TOPortCfg_90>(slot, 115);
    case Slot::PortCfgRS422: return CreateConverter<TOPortCfg_90>(slot, 116);
    case Slot::GraphicBlock: return CreateConverter<TOGraphicBlock>(slot);
    case Slot::SystemBlock: return CreateConverter<TOSystemBlock_90>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_90>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Lists a small set of changes: new cases for GrAlarmBanner, GrDiagram and SetupDisk, and newer
// versions for slots such as GrTrend, Key and Setup. SystemBlock is not among the blocks replaced
// here, so a change to it has to be made where Base finds it.
TObject* ZEV90_110::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::GrAlarmBanner: return CreateConverter<TOGrAlarmBanner>(slot);
    case Slot::GrAnaSlide: return CreateConverter<TOGrAnaSlide_110>(slot);
    case Slot::GrDiagram: return CreateConverter<TOGrDiagram>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_90_11>(slot);
    case Slot::TimeChannel: return CreateConverter<TOTimeChannel_90_11>(slot);
    case Slot::Key: return CreateConverter<TOKey_90_11>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_90_110>(slot);
    case Slot::SetupAlarm: return CreateConverter<TOSetupAlarm_90_11>(slot);
    case Slot::SetupDisk: return CreateConverter<TOSetupDisk>(slot);
    case Slot::SetupPrinter: return CreateConverter<TOSetupPrinter_90_11>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_90_11>(slot);
    case Slot::GraphicBlock: return CreateConverter<TOGraphicBlock_90_11>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_90_11>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Replaces nearly the whole set with its own versions, adds GrAnaFill, GrKeyBox, AlarmGroup and
// Password, and refuses two slots. A few slots have no case and still come from Base, among them
// SetupPrinter, SetupDisk, SetupNoProt, LED and PortSel, so an edit to the earlier models can
// change what this one speaks.
TObject* ZEVQ700_100::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxAnaBar: return CreateConverter<TOTxAnaBar_Q700>(slot);
    case Slot::TxAnaNumeric: return CreateConverter<TOTxAnaNumeric_Q700>(slot);
    case Slot::TxDateTime: return CreateConverter<TOTxDateTime_Q700>(slot);
    case Slot::TxDigText: return CreateConverter<TOTxDigText_Q700>(slot);
    case Slot::TxJump: return CreateConverter<TOTxJump_Q700>(slot);
    case Slot::TxMultipleChoice: return CreateConverter<TOTxMultipleChoice_Q700>(slot);
    case Slot::TxStaticChar: return CreateConverter<TOTxStaticChar_Q700>(slot);
    case Slot::TxText: return CreateConverter<TOTxText_Q700>(slot);
    case Slot::GrAlarmBanner: return CreateConverter<TOGrAlarmBanner_Q700>(slot);
    case Slot::GrAnaBar: return CreateConverter<TOGrAnaBar_Q700>(slot);
    // The only converter made for GrAnaFill in these models. ZEVQ300_100 takes the slot away again
    // by asking Terminal for it.
    case Slot::GrAnaFill: return CreateConverter<TOGrAnaFill>(slot);
    case Slot::GrAnaNumeric: return CreateConverter<TOGrAnaNumeric_Q700>(slot);
    case Slot::GrAnaSlide: return CreateConverter<TOGrAnaSlide_Q700>(slot);
    case Slot::GrAnaSMeter: return CreateConverter<TOGrAnaSMeter_Q700>(slot);
    case Slot::GrAnaVU: return CreateConverter<TOGrAnaVU_Q700>(slot);
    case Slot::GrArc: return CreateConverter<TOGrArc_Q700>(slot);
    case Slot::GrAscii: return CreateConverter<TOGrAscii_Q700>(slot);
    case Slot::GrClockAnalog: return CreateConverter<TOGrClockAnalog_Q700>(slot);
    case Slot::GrClockDigital: return CreateConverter<TOGrClockDigital_Q700>(slot);
    case Slot::GrDiagram: return CreateConverter<TOGrDiagram_Q700>(slot);
    case Slot::GrDigFill: return CreateConverter<TOGrDigFill_Q700>(slot);
    case Slot::GrDigSymbol: return CreateConverter<TOGrDigSymbol_Q700>(slot);
    case Slot::GrDigText: return CreateConverter<TOGrDigText_Q700>(slot);
    case Slot::GrDynText: return CreateConverter<TOGrDynText_Q700>(slot);
    case Slot::GrEllipse: return CreateConverter<TOGrEllipse_Q700>(slot);
    case Slot::GrJump: return CreateConverter<TOGrJump_Q700>(slot);
    case Slot::GrKeyBox: return CreateConverter<TOGrKeyBox>(slot);
    case Slot::GrLine: return CreateConverter<TOGrLine_Q700>(slot);
    case Slot::GrMultipleChoice: return CreateConverter<TOGrMultipleChoice_Q700>(slot);
    case Slot::GrMultiSymbol: return CreateConverter<TOGrMultiSymbol_Q700>(slot);
    case Slot::GrPrimitive: return CreateConverter<TOGrPrimitive_Q700>(slot);
    case Slot::GrRectangle: return CreateConverter<TOGrRectangle_Q700>(slot);
    case Slot::GrStaticSymbol: return CreateConverter<TOGrStaticSymbol_Q700>(slot);
    case Slot::GrStaticText: return CreateConverter<TOGrStaticText_Q700>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_Q700>(slot);
    case Slot::TimeChannel: return CreateConverter<TOTimeChannel_Q700>(slot);
    case Slot::Key: return CreateConverter<TOKey_Q700>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_Q700>(slot);
    case Slot::Symbol: return CreateConverter<TOSymbol_Q700>(slot);
    case Slot::AlarmGroup: return CreateConverter<TOAlarmGroup>(slot);
    case Slot::Password: return CreateConverter<TOPassword>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_Q700>(slot);
    case Slot::SetupAlarm: return CreateConverter<TOSetupAlarm_Q700>(slot);
    case Slot::SetupClock: return CreateConverter<TOSetupClock_Q700>(slot);
    case Slot::SetupCountry: return CreateConverter<TOSetupCountry_Q700>(slot);
    case Slot::SetupIndex: return CreateConverter<TOSetupIndex_Q700>(slot);
    case Slot::SetupOnline: return CreateConverter<TOSetupOnline_Q700>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_Q700>(slot);
    case Slot::SetupUI: return CreateConverter<TOSetupUI_Q700>(slot);
    case Slot::KDPort: return CreateConverter<TOKDPort_Q700>(slot);
    case Slot::PLCPort: return CreateConverter<TOPLCPort_Q700>(slot);
    case Slot::PTNPort: return CreateConverter<TOPTNPort_Q700>(slot);
    case Slot::PortCfgRS232: return CreateConverter<TOPortCfg_Q700>(slot, 115);
    case Slot::PortCfgRS422: return CreateConverter<TOPortCfg_Q700>(slot, 116);
    case Slot::Block: return CreateConverter<TOBlock_Q700>(slot);
    case Slot::GraphicBlock: return CreateConverter<TOGraphicBlock_Q700>(slot);
    case Slot::SystemBlock: return CreateConverter<TOSystemBlock_Q700>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_Q700>(slot);
    // Object types this model no longer supports.
    case Slot::SetupDataBuffert:
    // Both slots have converters in ZEV90_100. They need cases of their own here, because without
    // them the default would ask Base and could bring such an older converter back. A null answer
    // means that the model has no converter for the type.
    case Slot::NetPort:
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

// Changes the settings, the ports and three of the blocks, and lists TxStaticString, GrOPC,
// SetupCardPBDP and SetupExpansionPorts for the first time. SystemBlock is not replaced with the
// other blocks, and the text and graphic slots of ZEVQ700_100 have no case, so Base answers for
// them.
TObject* ZEVQ700_110::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxStaticString: return CreateConverter<TOTxStaticString>(slot);
    case Slot::GrOPC: return CreateConverter<TOGrOPC>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_Q700_110>(slot);
    case Slot::SetupCardPBDP: return CreateConverter<TOSetupCardPBDP>(slot);
    case Slot::SetupExpansionPorts: return CreateConverter<TOSetupExpansionPorts>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_Q700_110>(slot);
    case Slot::SetupUI: return CreateConverter<TOSetupUI_Q700_110>(slot);
    // ZEVQ700_100 refuses this slot with null. The case here answers before Base is asked, so the
    // slot is in use again from this model on, until a later one refuses it.
    case Slot::NetPort: return CreateConverter<TONetPort_Q700_110>(slot);
    case Slot::KDPort: return CreateConverter<TOKDPort_Q700_110>(slot);
    case Slot::PLCPort: return CreateConverter<TOPLCPort_Q700_110>(slot);
    case Slot::PortCfgRS232: return CreateConverter<TOPortCfg_Q700_110>(slot, 115);
    case Slot::PortCfgRS422: return CreateConverter<TOPortCfg_Q700_110>(slot, 116);
    case Slot::Block: return CreateConverter<TOBlock_Q700_110>(slot);
    case Slot::GraphicBlock: return CreateConverter<TOGraphicBlock_Q700_110>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_Q700_110>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Adds the converter for SetupCardXBC128E and renews the setup and three blocks; all else is left
// to Base. ZEVQ300_400 calls this method by name to get the card, so a change to that case shows
// up there as well.
TObject* ZEVQ700_120::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::Setup: return CreateConverter<TOSetup_Q700_120>(slot);
    case Slot::SetupCardXBC128E: return CreateConverter<TOSetupCardXBC128E>(slot);
    case Slot::Block: return CreateConverter<TOBlock_Q700_120>(slot);
    case Slot::GraphicBlock: return CreateConverter<TOGraphicBlock_Q700_120>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_Q700_120>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Gives new versions for most text, graphic and setup slots, and adds the library texts and
// KeyField. GrDigSymbol, GrStaticSymbol, Alarm, TimeChannel, SetupOnline, SetupSystemSignals,
// KDPort and SystemBlock are not listed and follow Base. Two slots are taken away in different
// ways: GrAnaFill through Terminal, GrKeyBox with a plain null.
TObject* ZEVQ300_100::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxAnaBar: return CreateConverter<TOTxAnaBar_Q300>(slot);
    case Slot::TxAnaNumeric: return CreateConverter<TOTxAnaNumeric_Q300>(slot);
    case Slot::TxDateTime: return CreateConverter<TOTxDateTime_Q300>(slot);
    case Slot::TxDigText: return CreateConverter<TOTxDigText_Q300>(slot);
    // The plain library text class is also the one ZEVQ700_120z creates, and the same holds for
    // TextLibraryTable and TextLibraryText below. A change to one of these classes therefore
    // reaches both models.
    case Slot::TxLibText: return CreateConverter<TOTxLibText>(slot);
    case Slot::TxMultipleChoice: return CreateConverter<TOTxMultipleChoice_Q300>(slot);
    case Slot::TxText: return CreateConverter<TOTxText_Q300>(slot);
    case Slot::KeyField: return CreateConverter<TOKeyField>(slot);
    case Slot::TextLibraryTable: return CreateConverter<TOTextLibraryTable>(slot);
    case Slot::TextLibraryText: return CreateConverter<TOTextLibraryText>(slot);
    case Slot::GrAlarmBanner: return CreateConverter<TOGrAlarmBanner_Q300>(slot);
    case Slot::GrAnaBar: return CreateConverter<TOGrAnaBar_Q300>(slot);
    // Withdrawn the way the root withdraws: the cache is given as it is, never filled.
    case Slot::GrAnaFill: return Terminal::ProvideConverter(slot);
    // From here to GrTrend the graphic slots are replaced one by one. Leaving one out does not
    // remove it from the model: the request would go to Base and come back with whatever version
    // is found there.
    case Slot::GrAnaNumeric: return CreateConverter<TOGrAnaNumeric_Q300>(slot);
    case Slot::GrAnaSlide: return CreateConverter<TOGrAnaSlide_Q300>(slot);
    case Slot::GrAnaSMeter: return CreateConverter<TOGrAnaSMeter_Q300>(slot);
    case Slot::GrAnaVU: return CreateConverter<TOGrAnaVU_Q300>(slot);
    case Slot::GrArc: return CreateConverter<TOGrArc_Q300>(slot);
    case Slot::GrAscii: return CreateConverter<TOGrAscii_Q300>(slot);
    case Slot::GrClockAnalog: return CreateConverter<TOGrClockAnalog_Q300>(slot);
    case Slot::GrClockDigital: return CreateConverter<TOGrClockDigital_Q300>(slot);
    case Slot::GrDiagram: return CreateConverter<TOGrDiagram_Q300>(slot);
    case Slot::GrDigFill: return CreateConverter<TOGrDigFill_Q300>(slot);
    case Slot::GrDigText: return CreateConverter<TOGrDigText_Q300>(slot);
    case Slot::GrDynText: return CreateConverter<TOGrDynText_Q300>(slot);
    case Slot::GrEllipse: return CreateConverter<TOGrEllipse_Q300>(slot);
    case Slot::GrJump: return CreateConverter<TOGrJump_Q300>(slot);
    case Slot::GrLibText: return CreateConverter<TOGrLibText>(slot);
    case Slot::GrLine: return CreateConverter<TOGrLine_Q300>(slot);
    case Slot::GrMultipleChoice: return CreateConverter<TOGrMultipleChoice_Q300>(slot);
    case Slot::GrMultiSymbol: return CreateConverter<TOGrMultiSymbol_Q300>(slot);
    case Slot::GrPrimitive: return CreateConverter<TOGrPrimitive_Q300>(slot);
    case Slot::GrRectangle: return CreateConverter<TOGrRectangle_Q300>(slot);
    case Slot::GrStaticText: return CreateConverter<TOGrStaticText_Q300>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_Q300>(slot);
    case Slot::Key: return CreateConverter<TOKey_Q300>(slot);
    case Slot::Symbol: return CreateConverter<TOSymbol_Q300>(slot);
    case Slot::AlarmGroup: return CreateConverter<TOAlarmGroup_Q300>(slot);
    case Slot::Password: return CreateConverter<TOPassword_Q300>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_Q300>(slot);
    case Slot::SetupAlarm: return CreateConverter<TOSetupAlarm_Q300>(slot);
    case Slot::SetupCountry: return CreateConverter<TOSetupCountry_Q300>(slot);
    case Slot::SetupDisk: return CreateConverter<TOSetupDisk_Q300>(slot);
    case Slot::SetupExpansionPorts: return CreateConverter<TOSetupExpansionPorts_Q300>(slot);
    case Slot::SetupUI: return CreateConverter<TOSetupUI_Q300>(slot);
    // ZEVQ700_200 creates this same port class, so it has to keep suiting both models.
    case Slot::PLCPort: return CreateConverter<TOPLCPort_Q300>(slot);
    case Slot::Block: return CreateConverter<TOBlock_Q300>(slot);
    case Slot::GraphicBlock: return CreateConverter<TOGraphicBlock_Q300>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_Q300>(slot);
    // Object types this model no longer supports.
    case Slot::GrKeyBox:
        // The slot has a converter in ZEVQ700_100, so it is refused here by name and never gets as
        // far as the default.
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

// Keeps the text side with versions of its own and refuses the graphic slots listed at the end,
// along with Symbol, AlarmGroup and several setup slots. TxAnaBar, TxAnaNumeric and TxDateTime are
// neither replaced nor refused, so they are still answered by Base. ZEVQ100_400 calls this method
// by name for SetupAlarm, which ties that model to the case here.
TObject* ZEVQ200_100::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxDigText: return CreateConverter<TOTxDigText_Q200>(slot);
    case Slot::TxLibText: return CreateConverter<TOTxLibText_Q200>(slot);
    case Slot::TxMultipleChoice: return CreateConverter<TOTxMultipleChoice_Q200>(slot);
    case Slot::TxText: return CreateConverter<TOTxText_Q200>(slot);
    case Slot::KeyField: return CreateConverter<TOKeyField_Q200>(slot);
    case Slot::TextLibraryTable: return CreateConverter<TOTextLibraryTable_Q200>(slot);
    case Slot::TextLibraryText: return CreateConverter<TOTextLibraryText_Q200>(slot);
    case Slot::TimeChannel: return CreateConverter<TOTimeChannel_Q200>(slot);
    case Slot::Key: return CreateConverter<TOKey_Q200>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_Q200>(slot);
    case Slot::Password: return CreateConverter<TOPassword_Q200>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_Q200>(slot);
    case Slot::SetupAlarm: return CreateConverter<TOSetupAlarm_Q200>(slot);
    case Slot::SetupCountry: return CreateConverter<TOSetupCountry_Q200>(slot);
    // This is the first printer class, the one ZEV50_230 creates, and not the TOSetupPrinter_90_11
    // of ZEV90_110. The case is needed for that step back; through the default the model would get
    // what Base has.
    case Slot::SetupPrinter: return CreateConverter<TOSetupPrinter>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_Q200>(slot);
    case Slot::SetupUI: return CreateConverter<TOSetupUI_Q200>(slot);
    case Slot::Block: return CreateConverter<TOBlock_Q200>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_Q200>(slot);
    // Object types this model no longer supports.
    case Slot::GrAlarmBanner:
    // Each slot in this group needs its own label. A graphic slot left out would go to the default
    // and be answered by Base, and a text-only model would then offer a graphic converter. When a
    // new graphic slot is added to an earlier model, this list is the place to decide about it.
    case Slot::GrAnaBar:
    case Slot::GrAnaNumeric:
    case Slot::GrAnaSlide:
    case Slot::GrAnaSMeter:
    case Slot::GrAnaVU:
    case Slot::GrArc:
    case Slot::GrAscii:
    case Slot::GrClockAnalog:
    case Slot::GrClockDigital:
    case Slot::GrDiagram:
    case Slot::GrDigFill:
    case Slot::GrDigSymbol:
    case Slot::GrDigText:
    case Slot::GrDynText:
    case Slot::GrEllipse:
    case Slot::GrJump:
    case Slot::GrLine:
    case Slot::GrMultipleChoice:
    case Slot::GrMultiSymbol:
    case Slot::GrPrimitive:
    case Slot::GrRectangle:
    case Slot::GrStaticSymbol:
    case Slot::GrStaticText:
    case Slot::GrTrend:
    case Slot::Symbol:
    case Slot::AlarmGroup:
    case Slot::SetupCardXBC128E:
    case Slot::SetupCardPBDP:
    case Slot::SetupDisk:
    case Slot::SetupExpansionPorts:
    case Slot::NetPort:
    case Slot::GraphicBlock:
        // Shared by all the labels above it: none of them has a statement of its own, so control
        // falls through to this one return.
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

// Differs in six slots: key, alarm, setup, printer, system signals and port selection. Everything
// else, refusals included, is whatever Base answers, so this model refuses nothing by itself.
TObject* TAVIRO20_100::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::Key: return CreateConverter<TOKey_TAVIRO20>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_TAVIRO20>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_TAVIRO20>(slot);
    case Slot::SetupPrinter: return CreateConverter<TOSetupPrinter_TAVIRO20>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_TAVIRO20>(slot);
    // TAVIRO30_100, ZEVQ700_400, ZEVQ710_400 and ZEVQ900_400 create this port selection class too.
    // Before them only ZEV50_230 lists the slot, with the plain TOPortSel.
    case Slot::PortSel: return CreateConverter<TOPortSel_TAVIRO>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Three changes on top of Base: the library text, the alarm and a modem setup. The alarm case has
// a second user, as ZEVQ100_400 calls this method by name when its alarms are switched on.
TObject* ZEVQ200_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    // The same class serves ZEVQ300_400, so the two models share one version of the library text.
    case Slot::TxLibText: return CreateConverter<TOTxLibText_Q300_400>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_Q200_400>(slot);
    case Slot::SetupModem: return CreateConverter<TOSetupModem>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Replaces the key, password, country, port and block versions and ties the two alarm slots to a
// user setting. The setting is read on every request and not stored here, so a change to it counts
// from the next request on. The calls that name another model run that model's switch directly,
// whatever Base is, and can do so because those models are among the classes this one is built on.
TObject* ZEVQ100_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::KeyField: return CreateConverter<TOKeyField_Q100>(slot);
    case Slot::Key: return CreateConverter<TOKey_Q100>(slot);
    // Alarms only while the user enables them, then as the ZEVQ200_400 has them.
    case Slot::Alarm:
        // With the setting off the answer has to be null. Going to the default would hand the
        // request to Base, which could still supply an alarm converter.
        if (!ConverterSettings::IsYES("Q100 Support Alarm"))
            return nullptr;
        // Ends in the Alarm case of ZEVQ200_400 and so gives TOAlarm_Q200_400.
        return ZEVQ200_400::ProvideConverter(slot);
    case Slot::Password: return CreateConverter<TOPassword_Q100>(slot);
    // Alarms only while the user enables them, then as the ZEVQ200_100 has them.
    case Slot::SetupAlarm:
        // Uses the same setting name as the Alarm case. The two must stay equal, or the model
        // could have alarms without their setup, or the setup without alarms.
        if (!ConverterSettings::IsYES("Q100 Support Alarm"))
            return nullptr;
        // Goes to ZEVQ200_100 because the SetupAlarm case is there, giving TOSetupAlarm_Q200;
        // ZEVQ200_400 has no case for this slot.
        return ZEVQ200_100::ProvideConverter(slot);
    case Slot::SetupCountry: return CreateConverter<TOSetupCountry_Q100>(slot);
    // Goes back to the plain port class of ZEV50_230 and passes over the later ones such as
    // TOKDPort_Q700_110. Without this case the version from Base would be used.
    case Slot::KDPort: return CreateConverter<TOKDPort>(slot);
    case Slot::PortCfgRS232: return CreateConverter<TOPortCfg_Q100>(slot, 115);
    case Slot::PortCfgRS422: return CreateConverter<TOPortCfg_Q100>(slot, 116);
    case Slot::Block: return CreateConverter<TOBlock_Q100>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_Q100>(slot);
    // Object types this model no longer supports.
    case Slot::LED:
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

// Keeps a few slots with versions of its own and refuses a long list, among them the alarms, the
// time channel, the library texts and most of the setup. ASCII text is the one slot that depends
// on a user setting. Slots in neither group, such as Block, SetupCountry and PLCPort, go to Base.
TObject* ZEVQ50_100::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxAnaNumeric: return CreateConverter<TOTxAnaNumeric_Q50>(slot);
    case Slot::TxDigText: return CreateConverter<TOTxDigText_Q50>(slot);
    // Text objects only while the user enables them; a converter made earlier stays
    // cached but is not given while the setting is off.
    case Slot::TxText:
        // The setting is looked at before CreateConverter, so nothing is created while it is off.
        // Turning it on takes effect with the next request for the slot.
        if (!ConverterSettings::IsYES("Q50 Support ASCII"))
            return nullptr;
        return CreateConverter<TOTxText_Q50>(slot);
    case Slot::Key: return CreateConverter<TOKey_Q50>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_Q50_100>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_Q50>(slot);
    case Slot::KDPort: return CreateConverter<TOKDPort_Q50>(slot);
    case Slot::PortCfgRS232: return CreateConverter<TOPortCfg_Q50>(slot, 115);
    case Slot::PortCfgRS422: return CreateConverter<TOPortCfg_Q50>(slot, 116);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_Q50>(slot);
    // Object types this model no longer supports.
    case Slot::TxAnaBar:
    // These are refused whatever the settings say. Alarm and SetupAlarm are in the group, so the
    // alarm setting that ZEVQ100_400 reads plays no part in this model.
    case Slot::TxDateTime:
    case Slot::TxLibText:
    case Slot::TxMultipleChoice:
    case Slot::KeyField:
    case Slot::TextLibraryTable:
    case Slot::TextLibraryText:
    case Slot::TimeChannel:
    case Slot::Alarm:
    case Slot::Password:
    case Slot::SetupAlarm:
    case Slot::SetupClock:
    case Slot::SetupIndex:
    case Slot::SetupModem:
    case Slot::SetupOnline:
    case Slot::SetupPrinter:
    case Slot::SetupUI:
    case Slot::SystemBlock:
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

// Takes the key, alarm, setup, system signals and memory card classes that ZEVQ700_200 also
// creates, and has its own password, country and expansion port versions. An edit to one of the
// shared classes has to hold for both models.
TObject* ZEVQ300_110::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::Key: return CreateConverter<TOKey_Q700_200>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_Q700_200>(slot);
    case Slot::Password: return CreateConverter<TOPassword_Q300_110>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_Q700_200>(slot);
    case Slot::SetupCardMemory: return CreateConverter<TOSetupCardMemory>(slot);
    case Slot::SetupCountry: return CreateConverter<TOSetupCountry_Q300_110>(slot);
    case Slot::SetupExpansionPorts: return CreateConverter<TOSetupExpansionPorts_Q300_110>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_Q700_200>(slot);
    // Object types this model no longer supports.
    case Slot::SetupDisk:
        // ZEVQ300_100 creates TOSetupDisk_Q300 for this slot. The null here keeps the request from
        // reaching such a converter through Base, while SetupCardMemory gets a converter above.
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

// Renews seven slots, mostly setup, and refuses a card and the net port. Its alarm class is shared
// with ZEVQ700_400 and ZEVQ710_400, and its port selection class with TAVIRO20_100. The graphic
// and text slots are not mentioned and stay as Base has them.
TObject* TAVIRO30_100::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::Key: return CreateConverter<TOKey_TAVIRO30>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_Q700_400>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_TAVIRO30>(slot);
    case Slot::SetupExpansionPorts: return CreateConverter<TOSetupExpansionPorts_TAVIRO>(slot);
    case Slot::SetupPrinter: return CreateConverter<TOSetupPrinter_TAVIRO30>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_TAVIRO30>(slot);
    case Slot::PortSel: return CreateConverter<TOPortSel_TAVIRO>(slot);
    // Object types this model no longer supports.
    case Slot::SetupCardXBC128E:
    // NetPort and the card are named so that the default cannot pass them on. ZEVQ300_400 later
    // restores the card alone and does not mention NetPort.
    case Slot::NetPort:
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

// Adds the command prompt, the modem and the three net setup slots, and replaces the library texts
// and expansion ports. One slot is answered by calling an earlier model by name; the rest of the
// unlisted slots go to Base.
TObject* ZEVQ300_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxLibText: return CreateConverter<TOTxLibText_Q300_400>(slot);
    case Slot::GrLibText: return CreateConverter<TOGrLibText_Q300_400>(slot);
    // This model has a class of its own for the prompt, while ZEVQ700_400, ZEVQ710_400 and
    // ZEVQ900_400 create the plain TOGrTCPIPCmdPrompt.
    case Slot::GrTCPIPCmdPrompt: return CreateConverter<TOGrTCPIPCmdPrompt_Q300>(slot);
    // The card that TAVIRO30_100 gave up is back, as the ZEVQ700_120 has it.
    case Slot::SetupCardXBC128E: return ZEVQ700_120::ProvideConverter(slot);
    case Slot::SetupExpansionPorts: return CreateConverter<TOSetupExpansionPorts_Q300_400>(slot);
    case Slot::SetupModem: return CreateConverter<TOSetupModem>(slot);
    case Slot::SetupNetService: return CreateConverter<TOSetupNetService>(slot);
    case Slot::SetupNetConnection: return CreateConverter<TOSetupNetConnection>(slot);
    case Slot::SetupNetAccount: return CreateConverter<TOSetupNetAccount>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Five slots with versions of their own. GrKeyBox is answered here before Base is asked, so the
// refusal in ZEVQ300_100 does not apply to this model. The numeric table has a class apart from
// the plain one that ZEVQ700_200 creates.
TObject* ZEVQ600_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::GrKeyBox: return CreateConverter<TOGrKeyBox_Q600>(slot);
    case Slot::GrNumericTable: return CreateConverter<TOGrNumericTable_Q600>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_Q600>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_Q600>(slot);
    case Slot::SetupUI: return CreateConverter<TOSetupUI_Q600>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Brings the library texts to this model with the classes ZEVQ300_100 uses, except for GrLibText,
// which has a version of its own, and refuses SetupDisk. The code lookup of this model accepts the
// library text codes DL and XT, so the two methods belong together when library texts are changed.
TObject* ZEVQ700_120z::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxLibText: return CreateConverter<TOTxLibText>(slot);
    case Slot::TextLibraryTable: return CreateConverter<TOTextLibraryTable>(slot);
    case Slot::TextLibraryText: return CreateConverter<TOTextLibraryText>(slot);
    case Slot::GrLibText: return CreateConverter<TOGrLibText_Q700_120z>(slot);
    // Object types this model no longer supports.
    case Slot::SetupDisk:
        // ZEV90_110 creates a converter for this slot, and ZEVQ700_100 to ZEVQ700_120 do not
        // mention it. An explicit null is what keeps the default from passing the request on.
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

// Two port versions are the whole difference. Any other slot, refused ones included, gets the
// answer of Base.
TObject* ZEVQ700_121p::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::PLCPort: return CreateConverter<TOPLCPort_Q700_121p>(slot);
    case Slot::PTNPort: return CreateConverter<TOPTNPort_Q700_121p>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Renews the key, alarm, password, setup and two of the block versions and adds the numeric table
// and the memory card. Block and SystemBlock are not listed and follow Base. Several of its
// classes also serve ZEVQ300_110, and its PLC port class is the one from ZEVQ300_100.
TObject* ZEVQ700_200::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxDigText: return CreateConverter<TOTxDigText_Q700_200>(slot);
    case Slot::TxMultipleChoice: return CreateConverter<TOTxMultipleChoice_Q700_200>(slot);
    case Slot::GrNumericTable: return CreateConverter<TOGrNumericTable>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_Q700_200>(slot);
    case Slot::Key: return CreateConverter<TOKey_Q700_200>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_Q700_200>(slot);
    case Slot::Symbol: return CreateConverter<TOSymbol_Q700_200>(slot);
    case Slot::Password: return CreateConverter<TOPassword_Q700_200>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_Q700_200>(slot);
    case Slot::SetupAlarm: return CreateConverter<TOSetupAlarm_Q700_200>(slot);
    // Replaces the card class of ZEVQ700_120. ZEVQ300_400 is not affected, because it asks
    // ZEVQ700_120 by name.
    case Slot::SetupCardXBC128E: return CreateConverter<TOSetupCardXBC128E_Q700_200>(slot);
    case Slot::SetupCardMemory: return CreateConverter<TOSetupCardMemory>(slot);
    case Slot::SetupCountry: return CreateConverter<TOSetupCountry_Q700_200>(slot);
    case Slot::SetupExpansionPorts: return CreateConverter<TOSetupExpansionPorts_Q700_200>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_Q700_200>(slot);
    case Slot::PLCPort: return CreateConverter<TOPLCPort_Q300>(slot);
    case Slot::GraphicBlock: return CreateConverter<TOGraphicBlock_Q700_200>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_Q700_200>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Adds the system monitor, the command prompt, the modem and the net setup, and renews the
// versions of the key, alarm and setup slots. Most of these cases are repeated in ZEVQ710_400 and
// many in ZEVQ900_400, each as a list of its own. A case changed here is not carried over to those
// lists, so look at all three.
TObject* ZEVQ700_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxLibText: return CreateConverter<TOTxLibText_Q700_400>(slot);
    case Slot::GrDiagram: return CreateConverter<TOGrDiagram_Q700_400>(slot);
    case Slot::GrLibText: return CreateConverter<TOGrLibText_Q700_400>(slot);
    case Slot::GrSysMonitor: return CreateConverter<TOGrSysMonitor>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_Q700_400>(slot);
    case Slot::GrTCPIPCmdPrompt: return CreateConverter<TOGrTCPIPCmdPrompt>(slot);
    case Slot::Key: return CreateConverter<TOKey_Q700_400>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_Q700_400>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_Q700_400>(slot);
    case Slot::SetupAlarm: return CreateConverter<TOSetupAlarm_Q700_400>(slot);
    case Slot::SetupExpansionPorts: return CreateConverter<TOSetupExpansionPorts_Q700_400>(slot);
    case Slot::SetupModem: return CreateConverter<TOSetupModem>(slot);
    case Slot::SetupPrinter: return CreateConverter<TOSetupPrinter_Q700_400>(slot);
    // The class bears another model's name, but it is the one this model, ZEVQ710_400 and
    // ZEVQ900_400 all create for the system signals.
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_TAVIRO70>(slot);
    case Slot::SetupNetService: return CreateConverter<TOSetupNetService>(slot);
    case Slot::SetupNetConnection: return CreateConverter<TOSetupNetConnection>(slot);
    case Slot::SetupNetAccount: return CreateConverter<TOSetupNetAccount>(slot);
    case Slot::PortSel: return CreateConverter<TOPortSel_TAVIRO>(slot);
    // Object types this model no longer supports.
    case Slot::NetPort:
        // NetPort is refused although ZEVQ700_110 supplies it; the net service, connection and
        // account slots above have converters of their own and are not touched by this.
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

// Adds the touch key, changes the alarm group and the online setup, and refuses TxJump and
// GrKeyBox. The code lookup of this model accepts TK, which is the other half of the touch key
// support. What is not listed comes from Base.
TObject* ZEVQ710_200::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::GrTouchKey: return CreateConverter<TOGrTouchKey_Q710_200>(slot);
    case Slot::AlarmGroup: return CreateConverter<TOAlarmGroup_Q710>(slot);
    case Slot::SetupOnline: return CreateConverter<TOSetupOnline_Q710>(slot);
    // Object types this model no longer supports.
    case Slot::TxJump:
    // Both slots have converters in earlier models, TxJump from ZEV50_230 on and GrKeyBox from
    // ZEVQ700_100 on, so they are stopped here before the default can look for them.
    case Slot::GrKeyBox:
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

// Repeats the list of ZEVQ700_400 with three differences: it adds the touch key, adds SetupOnline,
// and uses another system monitor class. TxJump and GrKeyBox have no case, so whether this model
// has them is decided by Base. Keep the shared cases in step with ZEVQ700_400 when either list is
// edited.
TObject* ZEVQ710_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxLibText: return CreateConverter<TOTxLibText_Q700_400>(slot);
    case Slot::GrDiagram: return CreateConverter<TOGrDiagram_Q700_400>(slot);
    case Slot::GrLibText: return CreateConverter<TOGrLibText_Q700_400>(slot);
    case Slot::GrTouchKey: return CreateConverter<TOGrTouchKey_Q710_400>(slot);
    // The monitor class is the one ZEVQ910_400 creates; ZEVQ700_400 and ZEVQ900_100 use the plain
    // TOGrSysMonitor.
    case Slot::GrSysMonitor: return CreateConverter<TOGrSysMonitor_Q910_400>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_Q700_400>(slot);
    case Slot::GrTCPIPCmdPrompt: return CreateConverter<TOGrTCPIPCmdPrompt>(slot);
    case Slot::Key: return CreateConverter<TOKey_Q700_400>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_Q700_400>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_Q700_400>(slot);
    case Slot::SetupAlarm: return CreateConverter<TOSetupAlarm_Q700_400>(slot);
    case Slot::SetupExpansionPorts: return CreateConverter<TOSetupExpansionPorts_Q700_400>(slot);
    case Slot::SetupModem: return CreateConverter<TOSetupModem>(slot);
    // Chooses the class of ZEVQ700_100, not the TOSetupOnline_Q710 of ZEVQ710_200. The case has to
    // stay for that choice to hold whatever Base supplies.
    case Slot::SetupOnline: return CreateConverter<TOSetupOnline_Q700>(slot);
    case Slot::SetupPrinter: return CreateConverter<TOSetupPrinter_Q700_400>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_TAVIRO70>(slot);
    case Slot::SetupNetService: return CreateConverter<TOSetupNetService>(slot);
    case Slot::SetupNetConnection: return CreateConverter<TOSetupNetConnection>(slot);
    case Slot::SetupNetAccount: return CreateConverter<TOSetupNetAccount>(slot);
    case Slot::PortSel: return CreateConverter<TOPortSel_TAVIRO>(slot);
    // Object types this model no longer supports.
    case Slot::NetPort:
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

// Gives this model its own diagram, key box, alarm, setup, printer, expansion port and block
// versions, and adds the system monitor and the modem. The plain classes TOGrSysMonitor and
// TOSetupModem are shared with ZEVQ700_400. SystemBlock is not listed with the other three blocks
// and is left to Base.
TObject* ZEVQ900_100::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::GrDiagram: return CreateConverter<TOGrDiagram_Q900>(slot);
    case Slot::GrKeyBox: return CreateConverter<TOGrKeyBox_Q900>(slot);
    case Slot::GrSysMonitor: return CreateConverter<TOGrSysMonitor>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_Q900>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_Q900>(slot);
    case Slot::SetupExpansionPorts: return CreateConverter<TOSetupExpansionPorts_Q900>(slot);
    case Slot::SetupModem: return CreateConverter<TOSetupModem>(slot);
    case Slot::SetupPrinter: return CreateConverter<TOSetupPrinter_Q900>(slot);
    case Slot::Block: return CreateConverter<TOBlock_Q900>(slot);
    case Slot::GraphicBlock: return CreateConverter<TOGraphicBlock_Q900>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_Q900>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Close to the list of ZEVQ700_400, but with its own alarm banner, alarm and expansion port
// classes. GrDiagram, GrSysMonitor and SetupModem, which ZEVQ700_400 lists, have no case here and
// are answered by Base; ZEVQ900_100 is the model that lists them with Q900 or plain versions.
TObject* ZEVQ900_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxLibText: return CreateConverter<TOTxLibText_Q700_400>(slot);
    case Slot::GrAlarmBanner: return CreateConverter<TOGrAlarmBanner_Q900>(slot);
    case Slot::GrLibText: return CreateConverter<TOGrLibText_Q700_400>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_Q700_400>(slot);
    case Slot::GrTCPIPCmdPrompt: return CreateConverter<TOGrTCPIPCmdPrompt>(slot);
    case Slot::Key: return CreateConverter<TOKey_Q700_400>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_Q900_400>(slot);
    case Slot::Setup: return CreateConverter<TOSetup_Q700_400>(slot);
    case Slot::SetupAlarm: return CreateConverter<TOSetupAlarm_Q700_400>(slot);
    // One of the few places where this list leaves the Q700_400 classes, so copying the
    // ZEVQ700_400 cases over this switch would lose it.
    case Slot::SetupExpansionPorts: return CreateConverter<TOSetupExpansionPorts_Q900_400>(slot);
    case Slot::SetupPrinter: return CreateConverter<TOSetupPrinter_Q700_400>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_TAVIRO70>(slot);
    case Slot::SetupNetService: return CreateConverter<TOSetupNetService>(slot);
    case Slot::SetupNetConnection: return CreateConverter<TOSetupNetConnection>(slot);
    case Slot::SetupNetAccount: return CreateConverter<TOSetupNetAccount>(slot);
    case Slot::PortSel: return CreateConverter<TOPortSel_TAVIRO>(slot);
    // Object types this model no longer supports.
    case Slot::NetPort:
        // NetPort is refused as in ZEVQ700_400 and ZEVQ710_400; the three net setup slots stay
        // available through their cases above.
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

// Gives the diagram and the alarm group their own versions, takes the touch key and system monitor
// classes that ZEVQ710_400 also uses, and refuses four slots. Unlisted slots go to Base. The code
// lookup of this model accepts TK as well, so touch keys depend on both methods.
TObject* ZEVQ910_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::GrDiagram: return CreateConverter<TOGrDiagram_Q910_400>(slot);
    case Slot::GrTouchKey: return CreateConverter<TOGrTouchKey_Q710_400>(slot);
    case Slot::GrSysMonitor: return CreateConverter<TOGrSysMonitor_Q910_400>(slot);
    case Slot::AlarmGroup: return CreateConverter<TOAlarmGroup_Q910>(slot);
    // Object types this model no longer supports.
    case Slot::TxJump:
    case Slot::GrKeyBox:
    // Key is refused outright, which no other model here does; touch keys have a slot of their own
    // and still get a converter above. Without this label the default would pass the request on,
    // and a key version such as TOKey_Q700_400 could come back from Base.
    case Slot::Key:
    case Slot::LED:
        return nullptr;
    default: return Base::ProvideConverter(slot);
    }
}

} // namespace td
