// The converter versions of the TAVIRO 20 models: which version of each object type a model
// speaks, where it differs from the model it continues.

#include "terminal/models/Taviro20.h"

#include "compiler/blocks/TODDX.h"
#include "compiler/blocks/TOKey.h"
#include "compiler/blocks/TOMacroEventContainer.h"
#include "compiler/blocks/TOMacroKey.h"
#include "compiler/blocks/TOPassword.h"
#include "compiler/blocks/TOTextBlock.h"
#include "compiler/blocks/TOTxAnaNumeric.h"
#include "compiler/settings/TOPortCfg.h"
#include "compiler/settings/TOSetupCountry.h"
#include "compiler/settings/TOSetupMultiLanguage.h"
#include "compiler/settings/TOSetupRecipeSignals.h"
#include "compiler/settings/TOSetupSystemSignals.h"
#include "compiler/settings/TOSetupTranspCfg.h"
#include "compiler/settings/TOSetupUI.h"

namespace td {

using Slot = Terminal::ConverterSlot;

// Only TextBlock is decided at this level; every other slot is passed on to ZEVQ200_400.
TObject* TAVIRO20_200::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TextBlock: return CreateConverter<TOTextBlock_TAVIRO20>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// TextBlock is absent here, so it passes through default to TAVIRO20_200 and still yields
// TOTextBlock_TAVIRO20. A case added here would also take effect for TAVIRO20_420, which forwards
// what it does not list.
TObject* TAVIRO20_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxAnaNumeric: return CreateConverter<TOTxAnaNumeric_Q300_600>(slot);
    // Key and Password use the Q200_600 converters where TAVIRO10_400 uses the Q100_600 ones, so
    // the two lists are not interchangeable.
    case Slot::Key: return CreateConverter<TOKey_Q200_600>(slot);
    case Slot::Password: return CreateConverter<TOPassword_Q200_600>(slot);
    case Slot::DDX: return CreateConverter<TODDX>(slot);
    case Slot::SetupMultiLanguage: return CreateConverter<TOSetupMultiLanguage>(slot);
    case Slot::MacroEventContainer: return CreateConverter<TOMacroEventContainer>(slot);
    case Slot::MacroKey: return CreateConverter<TOMacroKey_1200>(slot);
    case Slot::SetupCountry: return CreateConverter<TOSetupCountry_Q200_600>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_Q200_600>(slot);
    case Slot::SetupRecipeSignals: return CreateConverter<TOSetupRecipeSignals_Q100_600>(slot);
    case Slot::SetupTranspCfg: return CreateConverter<TOSetupTranspCfg>(slot);
    case Slot::SetupUI: return CreateConverter<TOSetupUI_Q200_600>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Changes only the two port settings and leaves the rest to the chain. Password, for example, goes
// from here to TAVIRO20_400, which gives TOPassword_Q200_600.
TObject* TAVIRO20_420::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    // Both ports share one converter class, so the slot and the second argument, 115 or 116, are
    // what tell the two requests apart; each number must stay with its slot.
    case Slot::PortCfgRS232: return CreateConverter<TOPortCfg_TAVIRO12>(slot, 115);
    case Slot::PortCfgRS422: return CreateConverter<TOPortCfg_TAVIRO12>(slot, 116);
    default: return Base::ProvideConverter(slot);
    }
}

} // namespace td
