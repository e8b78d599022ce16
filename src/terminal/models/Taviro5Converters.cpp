// The converter versions of the TAVIRO 5 models: which version of each object type a model
// speaks, where it differs from the model it continues.

#include "terminal/models/Taviro5.h"

#include "compiler/blocks/TOTxText.h"
#include "terminal/ConverterSettings.h"

namespace td {

using Slot = Terminal::ConverterSlot;

TObject* TAVIRO5_100::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    // Text objects only while the user enables them; a converter made earlier stays
    // cached but is not given while the setting is off.
    case Slot::TxText:
        if (!ConverterSettings::IsYES("T5 Support ASCII"))
            return nullptr;
        return CreateConverter<TOTxText_Q50>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

} // namespace td
