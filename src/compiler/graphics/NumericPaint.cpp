// The previews of analog numerics: the object's offset formatted in its field, through the
// oldest generation's renderer, the colour set or the two-colour set.

#include "compiler/graphics/AdjustCodes.h"
#include "compiler/graphics/TOGrAnaNumeric.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "render/LegacyTextFields.h"
#include "render/NumberFields.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// Any adjustment other than centred gives 0. The result is an integer because TextField takes it
// as its alignment; the oldest renderer's call turns it back into a bool.
int32_t centreFlag(const DGrAnaNumeric& number)
{
    return number.adjust.GetValue() == kAdjustCenter ? 1 : 0;
}

// The offset and gain travel with the format, as no live signal value exists in a preview. All
// three converters use this, so a change here reaches each generation.
NumberFormat formatOf(const DGrAnaNumeric& number)
{
    return {.decimals = static_cast<int32_t>(number.decimals.GetValue()),
            .leadingZeros = number.zeroFill.GetValue(),
            .offset = static_cast<float>(number.offset.GetValue()),
            .gain = static_cast<float>(number.gain.GetValue())};
}

// The two later generations differ only in the set they pass, so both paint through here. An
// object of another class is ignored.
void paintNumberObject(TObject& converter, DBase& object, RasterSet set)
{
    auto* number = dynamic_cast<DGrAnaNumeric*>(&object);
    if (!number)
        return;
    Terminal& terminal = *converter.GetTerminal();
    // Besides the corner, the later sets get the right and bottom edges, the font style and the
    // colours, none of which the oldest renderer's call takes.
    const TextField field {.x1 = number->GetX(),
                           .y1 = number->GetY(),
                           .font = static_cast<uint32_t>(FontIndexOf(terminal, *number)),
                           .length = static_cast<int32_t>(number->positions.GetValue()),
                           .alignment = centreFlag(*number),
                           .frame = number->frame.GetValue(),
                           .x2 = number->GetRight(),
                           .y2 = number->GetBottom(),
                           .style = static_cast<uint8_t>(FontStyleOf(*number)),
                           .background = number->bgColor.GetValue(),
                           .textColour = number->textColor.GetValue()};
    DrawNumberObject(set, field, formatOf(*number));
}

} // namespace

// The oldest generation paints by itself because its renderer takes single arguments instead of a
// field record. Right and bottom edges are not passed, so the character count and font set the
// extent.
void TOGrAnaNumeric::Paint(DBase& object)
{
    auto* number = dynamic_cast<DGrAnaNumeric*>(&object);
    if (!number)
        return;
    const NumberFormat format = formatOf(*number);
    LegacyRasterRenderer::DrawNumeric(number->GetX(), number->GetY(),
                                      static_cast<uint32_t>(FontIndexOf(*GetTerminal(), *number)),
                                      static_cast<int32_t>(number->positions.GetValue()), format.decimals,
                                      format.leadingZeros, centreFlag(*number) != 0, format.offset, format.gain,
                                      number->frame.GetValue() != 0);
}

void TOGrAnaNumeric_Q700::Paint(DBase& object)
{
    paintNumberObject(*this, object, RasterSet::Q700);
}

void TOGrAnaNumeric_Q300::Paint(DBase& object)
{
    paintNumberObject(*this, object, RasterSet::Q300);
}

} // namespace td
