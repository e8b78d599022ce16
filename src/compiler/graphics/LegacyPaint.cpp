// The oldest generation's previews of its text objects, input field, alarm banner and
// clocks, drawn through its own renderer at the object's position in the model's font.
// Texts are drawn as the terminal holds them, in its OEM code page.

#include "compiler/graphics/AdjustCodes.h"
#include "compiler/graphics/TOGrAlarmBanner.h"
#include "compiler/graphics/TOGrAscii.h"
#include "compiler/graphics/TOGrClockAnalog.h"
#include "compiler/graphics/TOGrClockDigital.h"
#include "compiler/graphics/TOGrDigText.h"
#include "compiler/graphics/TOGrJump.h"
#include "compiler/graphics/TOGrMultipleChoice.h"
#include "compiler/graphics/TOGrStaticText.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/graphics/DGrClockAnalog.h"
#include "objects/graphics/DGrClockDigital.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/lists/DMultiLangString.h"
#include "render/LegacyInstruments.h"
#include "render/LegacyRasterRenderer.h"
#include "render/LegacyTextFields.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <climits>

namespace td {

namespace {

// The renderer keeps each choice text in 8 bytes with its terminating zero.
constexpr size_t kLongestChoiceText = 7;

// A template, so that each object class can be passed on to FontIndexOf under its own type. The
// converter must have a terminal, since the pointer is dereferenced without a test.
template <class Object>
uint32_t fontOf(TObject& converter, Object& object)
{
    return static_cast<uint32_t>(FontIndexOf(*converter.GetTerminal(), object));
}

// A count of character positions from a project file, kept within the renderer's integers.
int32_t positionsOf(uint32_t positions)
{
    // Clamping comes before the cast: 3000000000 becomes 2147483647, where a plain cast to a
    // signed 32-bit integer would give a negative count.
    return static_cast<int32_t>(std::min<uint32_t>(positions, INT32_MAX));
}

} // namespace

// Only the upper left corner is passed, so the size of the drawn text follows from the string and
// the font, not from the object's right and bottom edges.
void TOGrStaticText::Paint(DBase& object)
{
    if (auto* text = dynamic_cast<DGrStaticText*>(&object))
        LegacyRasterRenderer::DrawString(text->GetX(), text->GetY(), text->text.GetCurrentText(),
                                         fontOf(*this, *text));
}

void TOGrDigText::Paint(DBase& object)
{
    auto* text = dynamic_cast<DGrDigText*>(&object);
    if (!text)
        return;
    // This text is a copy that may be changed, because the placeholder below may replace it; the
    // object's own text is not touched.
    std::string off = text->textOff.GetCurrentText();
    const std::string on = text->textOn.GetCurrentText();
    // The placeholder appears only when both states are blank. If just one is blank, it is passed
    // on empty, so the preview still reflects that state.
    if (off.empty() && on.empty())
        off = "DIGTX";
    LegacyRasterRenderer::DrawTwoStateText(text->GetX(), text->GetY(), off, on, fontOf(*this, *text),
                                           text->adjust.GetValue() == kAdjustCenter, text->frame.GetValue() != 0);
}

void TOGrJump::Paint(DBase& object)
{
    // The position count goes through positionsOf, so that a very large number in the project does
    // not turn negative.
    if (auto* jump = dynamic_cast<DGrJump*>(&object))
        LegacyRasterRenderer::DrawJumpText(jump->GetX(), jump->GetY(), fontOf(*this, *jump),
                                           positionsOf(jump->Positions().GetValue()),
                                           jump->Adjust().GetValue() == kAdjustCenter, jump->Text().GetCurrentText(),
                                           jump->Frame().GetValue() != 0);
}

void TOGrMultipleChoice::Paint(DBase& object)
{
    auto* choice = dynamic_cast<DGrMultipleChoice*>(&object);
    if (!choice)
        return;
    LegacyRasterRenderer::ChoiceTexts texts;
    // The cut is made in bytes, as the renderer's buffer is: "AUTOMATIC" becomes "AUTOMAT",
    // leaving the eighth byte for the zero. Shorter texts pass unchanged, because substr stops at
    // the end of the string.
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = choice->texts[i].GetCurrentText().substr(0, kLongestChoiceText);
    // This runs after all texts are copied, and fills only the first one. A single text that is
    // not empty is enough to keep the placeholder out.
    if (std::all_of(texts.begin(), texts.end(), [](const std::string& text) { return text.empty(); }))
        texts[0] = "MULTX";
    LegacyRasterRenderer::DrawMultipleChoice(choice->GetX(), choice->GetY(), texts, fontOf(*this, *choice),
                                             choice->adjust.GetValue() == kAdjustCenter, choice->frame.GetValue() != 0);
}

void TOGrAscii::Paint(DBase& object)
{
    // The field is drawn without any content of its own: its look comes from position, font,
    // character count, adjustment and frame.
    if (auto* ascii = dynamic_cast<DGrAscii*>(&object))
        LegacyRasterRenderer::DrawAscii(ascii->GetX(), ascii->GetY(), fontOf(*this, *ascii),
                                        static_cast<int32_t>(ascii->positions.GetValue()),
                                        ascii->adjust.GetValue() == kAdjustCenter, ascii->frame.GetValue() != 0);
}

void TOGrAlarmBanner::Paint(DBase& object)
{
    // The banner has neither adjustment nor frame to pass; its extent comes from the font and the
    // number of positions.
    if (auto* banner = dynamic_cast<DGrAlarmBanner*>(&object))
        LegacyRasterRenderer::DrawAlarmBanner(banner->GetX(), banner->GetY(), fontOf(*this, *banner),
                                              static_cast<int32_t>(banner->positions.GetValue()));
}

void TOGrClockAnalog::Paint(DBase& object)
{
    if (auto* clock = dynamic_cast<DGrClockAnalog*>(&object)) {
        // The radius is half the object's width, and the height is not consulted. With x 10 and
        // right 110, t is 50 and the centre lies 50 to the right of x and 50 below y; an odd width
        // loses its half pixel to the integer division.
        const int32_t t = (clock->GetRight() - clock->GetX()) / 2;
        LegacyRasterRenderer::DrawAnalogClock(clock->GetX() + t, clock->GetY() + t, t, clock->frame.GetValue() != 0);
    }
}

void TOGrClockDigital::Paint(DBase& object)
{
    // Weekday, date and time are separate switches, handed on as they are, so the renderer decides
    // how the chosen parts are put together.
    if (auto* clock = dynamic_cast<DGrClockDigital*>(&object))
        LegacyRasterRenderer::DrawDigitalClock(clock->GetX(), clock->GetY(), clock->weekday.GetValue(),
                                               clock->date.GetValue(), clock->time.GetValue(), fontOf(*this, *clock),
                                               clock->frame.GetValue() != 0);
}

} // namespace td
