// The converter versions of the TAVIRO 12 models: which version of each object type a model
// speaks, where it differs from the model it continues.

#include "terminal/models/Taviro12.h"

#include "compiler/settings/TOKDPort.h"
#include "compiler/settings/TOPortCfg.h"
#include "compiler/settings/TOSetupCountry.h"
#include "compiler/settings/TOSetupSystemSignals.h"

namespace td {

using Slot = Terminal::ConverterSlot;

TObject* TAVIRO12_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::SetupCountry: return CreateConverter<TOSetupCountry_T12>(slot);
    case Slot::SetupSystemSignals: return CreateConverter<TOSetupSystemSignals_TAVIRO12>(slot);
    case Slot::KDPort: return CreateConverter<TOKDPort_Q700>(slot);
    case Slot::PortCfgRS232: return CreateConverter<TOPortCfg_TAVIRO12>(slot, 115);
    case Slot::PortCfgRS422: return CreateConverter<TOPortCfg_TAVIRO12>(slot, 116);
    default: return Base::ProvideConverter(slot);
    }
}

} // namespace td
