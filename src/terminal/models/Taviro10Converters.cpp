// The converter versions of the TAVIRO 10 models: which version of each object type a model
// speaks, where it differs from the model it continues.

#include "terminal/models/Taviro10.h"

#include "compiler/blocks/TODDX.h"
#include "compiler/blocks/TOKey.h"
#include "compiler/blocks/TOMacroEventContainer.h"
#include "compiler/blocks/TOMacroKey.h"
#include "compiler/blocks/TOPassword.h"
#include "compiler/blocks/TOTextBlock.h"
#include "compiler/blocks/TOTxAnaNumeric.h"
#include "compiler/settings/TOSetupMultiLanguage.h"
#include "compiler/settings/TOSetupRecipeSignals.h"
#include "compiler/settings/TOSetupSystemSignals.h"
#include "compiler/settings/TOSetupTranspCfg.h"
#include "compiler/settings/TOSetupUI.h"

namespace td {

using Slot = Terminal::ConverterSlot;

// Password and TextBlock are decided before ZEVQ100_400 is asked. The qualified Base call in
// default is not dispatched virtually, so it goes up one class instead of coming back here.
TObject* TAVIRO10_200::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::Password: return CreateConverter<TOPassword_Q200>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_TAVIRO10>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Base means TAVIRO10_200 here because the class redeclares the alias. Without that redeclaration
// the name would resolve to ZEVQ100_400, and the TextBlock case of TAVIRO10_200 would be skipped.
TObject* TAVIRO10_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TxAnaNumeric: return CreateConverter<TOTxAnaNumeric_Q300_600>(slot);
    case Slot::Key: return CreateConverter<TOKey_Q100_600>(slot);
    // Takes the place of the TOPassword_Q200 that TAVIRO10_200 would give. TextBlock is not listed
    // here, so it goes through default and still ends in TOTextBlock_TAVIRO10.
    case Slot::Password: return CreateConverter<TOPassword_Q100_600>(slot);
    case Slot::DDX: return CreateConverter<TODDX>(slot);
    case Slot::SetupMultiLanguage: return CreateConverter<TOSetupMultiLanguage>(slot);
    case Slot::MacroEventContainer: return CreateConverter<TOMacroEventContainer>(slot);
    case Slot::MacroKey: return CreateConverter<TOMacroKey_1200>(slot);
    // TAVIRO12_400 handles this slot itself, so this choice does not reach that model or
    // TAVIRO12_420.
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_Q200_600>(slot);
    case Slot::SetupRecipeSignals: return CreateConverter<TOSetupRecipeSignals_Q100_600>(slot);
    case Slot::SetupTranspCfg: return CreateConverter<TOSetupTranspCfg>(slot);
    case Slot::SetupUI: return CreateConverter<TOSetupUI_Q200_600>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

} // namespace td
