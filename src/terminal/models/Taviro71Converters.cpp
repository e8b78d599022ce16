// The converter versions of the TAVIRO 71 models: which version of each object type a model
// speaks, where it differs from the model it continues.

#include "terminal/models/Taviro71.h"

#include "compiler/blocks/TOAlarm.h"
#include "compiler/blocks/TOBlock.h"
#include "compiler/blocks/TODDX.h"
#include "compiler/blocks/TOKey.h"
#include "compiler/blocks/TOLogger.h"
#include "compiler/blocks/TOMacroEventContainer.h"
#include "compiler/blocks/TOMacroKey.h"
#include "compiler/blocks/TOPassword.h"
#include "compiler/blocks/TOQkey.h"
#include "compiler/blocks/TOSymbol.h"
#include "compiler/blocks/TOTextLibraryTable.h"
#include "compiler/blocks/TOTxAnaNumeric.h"
#include "compiler/graphics/TOAnalogProperty.h"
#include "compiler/graphics/TODigitalProperty.h"
#include "compiler/graphics/TOEvent.h"
#include "compiler/graphics/TOFuncContainer.h"
#include "compiler/graphics/TOGrAlarmBanner.h"
#include "compiler/graphics/TOGrAnaSMeter.h"
#include "compiler/graphics/TOGrAscii.h"
#include "compiler/graphics/TOGrDigText.h"
#include "compiler/graphics/TOGrJump.h"
#include "compiler/graphics/TOGrLibText.h"
#include "compiler/graphics/TOGrMultiSymbol.h"
#include "compiler/graphics/TOGrMultipleChoice.h"
#include "compiler/graphics/TOGrStaticText.h"
#include "compiler/graphics/TOGrTouchKey.h"
#include "compiler/graphics/TOGrTrend.h"
#include "compiler/graphics/TOMoveFunc.h"
#include "compiler/graphics/TOSizeFunc.h"
#include "compiler/settings/TOSetupAlarm.h"
#include "compiler/settings/TOSetupExpansionPorts.h"
#include "compiler/settings/TOSetupModem.h"
#include "compiler/settings/TOSetupMultiLanguage.h"
#include "compiler/settings/TOSetupNetAccount.h"
#include "compiler/settings/TOSetupNetConnection.h"
#include "compiler/settings/TOSetupNetService.h"
#include "compiler/settings/TOSetupRecipeSignals.h"
#include "compiler/settings/TOSetupSystemSignals.h"
#include "compiler/settings/TOSetupTranspCfg.h"
#include "compiler/settings/TOSetupUI.h"

namespace td {

using Slot = Terminal::ConverterSlot;

// Changes a single slot, the expansion ports, and passes every other request on unchanged.
TObject* TAVIRO71_200::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::SetupExpansionPorts:
        return CreateConverter<TOSetupExpansionPorts_TAVIRO90_200>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Chooses the converters for firmware 3.00. The class suffixes mix Q700, Q900 and Q910, so the
// right class for a slot can't be worked out from the model name or from a neighbouring case.
TObject* TAVIRO71_300::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::GrTouchKey: return CreateConverter<TOGrTouchKey_Q910_500>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_Q700_500>(slot);
    case Slot::Key: return CreateConverter<TOKey_Q900_500>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_Q700_500>(slot);
    case Slot::SetupModem: return CreateConverter<TOSetupModem_Q700_500>(slot);
    // A later step replaces this: the 4.00 class has its own SetupUI case, which is reached first
    // there.
    case Slot::SetupUI: return CreateConverter<TOSetupUI_Q700_500>(slot);
    case Slot::SetupNetService: return CreateConverter<TOSetupNetService_Q900_500>(slot);
    case Slot::SetupNetConnection: return CreateConverter<TOSetupNetConnection_Q900_500>(slot);
    case Slot::SetupNetAccount: return CreateConverter<TOSetupNetAccount_Q900_500>(slot);
    case Slot::Block: return CreateConverter<TOBlock_Q900_500>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Chooses the converters for firmware 4.00, the longest list of this line. TAVIRO67_400 derives
// from this class and TAVIRO69_400 from that one, so a change here can also reach the 67 and 69
// models wherever they have no case of their own.
TObject* TAVIRO71_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxAnaNumeric: return CreateConverter<TOTxAnaNumeric_Q700_600>(slot);
    case Slot::TextLibraryTable: return CreateConverter<TOTextLibraryTable_Q7900>(slot);
    case Slot::GrAlarmBanner: return CreateConverter<TOGrAlarmBanner_Q700_600>(slot);
    case Slot::GrAnaSMeter: return CreateConverter<TOGrAnaSMeter_Q700_600>(slot);
    // Takes the place of the TOGrTouchKey_Q910_500 chosen for 3.00. Firmware 4.20 moves on again
    // to TOGrTouchKey_Q910_620, while 4.10 has no case and leaves the slot to its base.
    case Slot::GrTouchKey: return CreateConverter<TOGrTouchKey_Q910_600>(slot);
    case Slot::Key: return CreateConverter<TOKey_Q900_600>(slot);
    case Slot::Alarm: return CreateConverter<TOAlarm_Q700_600>(slot);
    case Slot::Password: return CreateConverter<TOPassword_Q700_600>(slot);
    // This class and several below carry no version suffix. Changing one of them affects each
    // model that names it, not just this firmware.
    case Slot::DDX: return CreateConverter<TODDX>(slot);
    case Slot::DigitalProperty: return CreateConverter<TODigitalProperty>(slot);
    case Slot::AnalogProperty: return CreateConverter<TOAnalogProperty>(slot);
    case Slot::Event: return CreateConverter<TOEvent>(slot);
    case Slot::FuncContainer: return CreateConverter<TOFuncContainer>(slot);
    case Slot::SizeFunc: return CreateConverter<TOSizeFunc>(slot);
    case Slot::MoveFunc: return CreateConverter<TOMoveFunc>(slot);
    case Slot::SetupMultiLanguage: return CreateConverter<TOSetupMultiLanguage>(slot);
    case Slot::MacroEventContainer: return CreateConverter<TOMacroEventContainer>(slot);
    case Slot::MacroKey: return CreateConverter<TOMacroKey>(slot);
    case Slot::SetupAlarm: return CreateConverter<TOSetupAlarm_Q700_600>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_Q700_600>(slot);
    case Slot::SetupRecipeSignals: return CreateConverter<TOSetupRecipeSignals_Q700_600>(slot);
    case Slot::SetupTranspCfg: return CreateConverter<TOSetupTranspCfg>(slot);
    // TAVIRO69_400 names this same class again, so a new choice here does not change the 69
    // models.
    case Slot::SetupUI: return CreateConverter<TOSetupUI_Q700_600>(slot);
    // GrTrend and Block are among the slots not listed above; a request for either leaves this
    // class and is decided by the base.
    default: return Base::ProvideConverter(slot);
    }
}

// Chooses the converters for firmware 4.10. The list equals those of TAVIRO69_410 and
// TAVIRO69PORTRAIT_410, but those classes derive from the 67 model and not from this one, so an
// edit here does not carry over to them.
TObject* TAVIRO71_410::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    // Replaces the plain TOTextLibraryTable_Q7900 of 4.00. The case has to be met before Base is
    // asked, or the older table version would be chosen.
    case Slot::TextLibraryTable: return CreateConverter<TOTextLibraryTable_Q7900_610>(slot);
    case Slot::GrAscii: return CreateConverter<TOGrAscii_Q700_610>(slot);
    case Slot::GrDigText: return CreateConverter<TOGrDigText_Q700_610>(slot);
    case Slot::GrJump: return CreateConverter<TOGrJump_Q700_610>(slot);
    case Slot::GrLibText: return CreateConverter<TOGrLibText_Q700_610>(slot);
    case Slot::GrMultipleChoice: return CreateConverter<TOGrMultipleChoice_Q700_610>(slot);
    case Slot::GrStaticText: return CreateConverter<TOGrStaticText_Q700_610>(slot);
    // The trend gets its _600 class only at this step, although most other _600 classes of this
    // line are chosen in 4.00. The suffix of a converter therefore does not show which firmware
    // step selects it.
    case Slot::GrTrend: return CreateConverter<TOGrTrend_Q700_600>(slot);
    case Slot::Qkey: return CreateConverter<TOQkey>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Chooses the converters for firmware 4.20, with the same six pairs as TAVIRO69_420 and its
// portrait twin. The three switches are separate, so a new version for one slot has to be entered
// in each model that should use it.
TObject* TAVIRO71_420::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::GrAlarmBanner: return CreateConverter<TOGrAlarmBanner_Q700_620>(slot);
    case Slot::GrMultiSymbol: return CreateConverter<TOGrMultiSymbol_Q700_620>(slot);
    case Slot::GrTouchKey: return CreateConverter<TOGrTouchKey_Q910_620>(slot);
    // Takes over from the TOGrTrend_Q700_600 of 4.10; the request returns here and does not reach
    // the older case.
    case Slot::GrTrend: return CreateConverter<TOGrTrend_WithDataType>(slot);
    case Slot::Symbol: return CreateConverter<TOSymbol_Q700_620>(slot);
    case Slot::Logger: return CreateConverter<TOLogger>(slot);
    // A slot not listed above keeps its earlier version: GrJump is not among these cases, so its
    // converter comes from the base and not from this step.
    default: return Base::ProvideConverter(slot);
    }
}

} // namespace td
