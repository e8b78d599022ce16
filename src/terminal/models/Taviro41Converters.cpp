// The converter versions of the TAVIRO 41 models: which version of each object type a model
// speaks, where it differs from the model it continues.

#include "terminal/models/Taviro41.h"

#include "compiler/blocks/TOAlarmGroup.h"
#include "compiler/blocks/TOBlock.h"
#include "compiler/blocks/TOTextBlock.h"
#include "compiler/graphics/TOGrAnaSMeter.h"
#include "compiler/graphics/TOGrTouchKey.h"
#include "compiler/graphics/TOGrTrend.h"
#include "compiler/settings/TOPortCfg.h"
#include "compiler/settings/TOPortSel.h"
#include "compiler/settings/TOSetupExpansionPorts.h"
#include "compiler/settings/TOSetupSystemSignals.h"
#include "compiler/settings/TOSetupUI.h"

namespace td {

using Slot = Terminal::ConverterSlot;

// Picks the converter class for one slot from this model's own cases; a slot without a case goes
// to the base model. The cases have to come before the call to Base, because Base would otherwise
// answer first with its own version of a slot such as GrTrend.
TObject* TAVIRO41_420::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::GrAnaSMeter: return CreateConverter<TOGrAnaSMeter_TAVIRO41_420>(slot);
    case Slot::GrTouchKey: return CreateConverter<TOGrTouchKey_TAVIRO41_420>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_TAVIRO41_420>(slot);
    case Slot::AlarmGroup: return CreateConverter<TOAlarmGroup_TAVIRO41_420>(slot);
    case Slot::SetupExpansionPorts: return CreateConverter<TOSetupExpansionPorts_TAVIRO41>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_TAVIRO41>(slot);
    case Slot::SetupUI: return CreateConverter<TOSetupUI_TAVIRO41_420>(slot);
    // Both serial port slots use the same class and differ only in the slot and the number passed
    // with it, 115 for PortCfgRS232 and 116 for PortCfgRS422. Both numbers are plain integers, so
    // swapping them would still compile.
    case Slot::PortCfgRS232: return CreateConverter<TOPortCfg_TAVIRO12>(slot, 115);
    case Slot::PortCfgRS422: return CreateConverter<TOPortCfg_TAVIRO12>(slot, 116);
    case Slot::PortSel: return CreateConverter<TOPortSel_TAVIRO41>(slot);
    case Slot::Block: return CreateConverter<TOBlock_TAVIRO41_420>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_TAVIRO41_420>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

} // namespace td
