// The converter versions of the TAVIRO 69 models: which version of each object type a model
// speaks, where it differs from the model it continues.

#include "terminal/models/Taviro69.h"

#include "compiler/blocks/TOBlock.h"
#include "compiler/blocks/TOLogger.h"
#include "compiler/blocks/TOQkey.h"
#include "compiler/blocks/TOSymbol.h"
#include "compiler/blocks/TOTextBlock.h"
#include "compiler/blocks/TOTextLibraryTable.h"
#include "compiler/graphics/TOGrAlarmBanner.h"
#include "compiler/graphics/TOGrAscii.h"
#include "compiler/graphics/TOGrDigText.h"
#include "compiler/graphics/TOGrJump.h"
#include "compiler/graphics/TOGrLibText.h"
#include "compiler/graphics/TOGrMultiSymbol.h"
#include "compiler/graphics/TOGrMultipleChoice.h"
#include "compiler/graphics/TOGrStaticText.h"
#include "compiler/graphics/TOGrTouchKey.h"
#include "compiler/graphics/TOGrTrend.h"
#include "compiler/settings/TOSetupUI.h"

namespace td {

using Slot = Terminal::ConverterSlot;

// Sets the base for both branches of the 69 models. These three slots replace what the 67 model
// gives; the other slots go on to TAVIRO67_400.
TObject* TAVIRO69_400::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::SetupUI: return CreateConverter<TOSetupUI_Q700_600>(slot);
    case Slot::Block: return CreateConverter<TOBlock_Q700_500>(slot);
    case Slot::TextBlock: return CreateConverter<TOTextBlock_Q700_200>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Holds the same nine slot and class pairs as TAVIRO69_410. Neither class derives from the other,
// so a change to one list has to be repeated in the other to keep both orientations speaking the
// same versions.
TObject* TAVIRO69PORTRAIT_410::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TextLibraryTable: return CreateConverter<TOTextLibraryTable_Q7900_610>(slot);
    case Slot::GrAscii: return CreateConverter<TOGrAscii_Q700_610>(slot);
    case Slot::GrDigText: return CreateConverter<TOGrDigText_Q700_610>(slot);
    case Slot::GrJump: return CreateConverter<TOGrJump_Q700_610>(slot);
    case Slot::GrLibText: return CreateConverter<TOGrLibText_Q700_610>(slot);
    case Slot::GrMultipleChoice: return CreateConverter<TOGrMultipleChoice_Q700_610>(slot);
    case Slot::GrStaticText: return CreateConverter<TOGrStaticText_Q700_610>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_Q700_600>(slot);
    case Slot::Qkey: return CreateConverter<TOQkey>(slot);
    // SetupUI, for example, has no case here. It passes through the portrait 4.00 class, which has
    // no switch, and is answered by TAVIRO69_400 with TOSetupUI_Q700_600.
    default: return Base::ProvideConverter(slot);
    }
}

// Adds six choices on top of portrait 4.10 and matches the list of TAVIRO69_420, which has to be
// kept equal by hand.
TObject* TAVIRO69PORTRAIT_420::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::GrAlarmBanner: return CreateConverter<TOGrAlarmBanner_Q700_620>(slot);
    case Slot::GrMultiSymbol: return CreateConverter<TOGrMultiSymbol_Q700_620>(slot);
    case Slot::GrTouchKey: return CreateConverter<TOGrTouchKey_Q910_620>(slot);
    // Hides the GrTrend case of 4.10: the request ends here and TOGrTrend_Q700_600 is not created
    // for this model.
    case Slot::GrTrend: return CreateConverter<TOGrTrend_WithDataType>(slot);
    case Slot::Symbol: return CreateConverter<TOSymbol_Q700_620>(slot);
    case Slot::Logger: return CreateConverter<TOLogger>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// The landscape copy of the nine choices in TAVIRO69PORTRAIT_410. Slots outside the list go
// straight to TAVIRO69_400.
TObject* TAVIRO69_410::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::TextLibraryTable: return CreateConverter<TOTextLibraryTable_Q7900_610>(slot);
    case Slot::GrAscii: return CreateConverter<TOGrAscii_Q700_610>(slot);
    case Slot::GrDigText: return CreateConverter<TOGrDigText_Q700_610>(slot);
    case Slot::GrJump: return CreateConverter<TOGrJump_Q700_610>(slot);
    case Slot::GrLibText: return CreateConverter<TOGrLibText_Q700_610>(slot);
    case Slot::GrMultipleChoice: return CreateConverter<TOGrMultipleChoice_Q700_610>(slot);
    case Slot::GrStaticText: return CreateConverter<TOGrStaticText_Q700_610>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_Q700_600>(slot);
    case Slot::Qkey: return CreateConverter<TOQkey>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

// Answers six slots itself and leaves the rest to 4.10. GrAscii, for example, falls through to
// TAVIRO69_410 and gets TOGrAscii_Q700_610, while Block falls through both and gets
// TOBlock_Q700_500 from TAVIRO69_400.
TObject* TAVIRO69_420::ProvideConverter(ConverterSlot slot)
{
    switch (slot) {
    case Slot::GrAlarmBanner: return CreateConverter<TOGrAlarmBanner_Q700_620>(slot);
    case Slot::GrMultiSymbol: return CreateConverter<TOGrMultiSymbol_Q700_620>(slot);
    case Slot::GrTouchKey: return CreateConverter<TOGrTouchKey_Q910_620>(slot);
    case Slot::GrTrend: return CreateConverter<TOGrTrend_WithDataType>(slot);
    case Slot::Symbol: return CreateConverter<TOSymbol_Q700_620>(slot);
    case Slot::Logger: return CreateConverter<TOLogger>(slot);
    default: return Base::ProvideConverter(slot);
    }
}

} // namespace td
