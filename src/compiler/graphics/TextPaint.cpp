// The previews of the text objects and alarm banners of graphic blocks on the later
// generations: the colour converter classes draw through the colour set with the object's
// colours, the two-colour classes through the two-colour set. Models with resizable fonts
// draw static texts as text fields (framed, aligned, scaled into the rectangle), the others
// their text alone; every other object is drawn as its field.

#include "compiler/graphics/TOGrAlarmBanner.h"
#include "compiler/graphics/TOGrAscii.h"
#include "compiler/graphics/TOGrDigText.h"
#include "compiler/graphics/TOGrJump.h"
#include "compiler/graphics/TOGrLibText.h"
#include "compiler/graphics/TOGrMultipleChoice.h"
#include "compiler/graphics/TOGrStaticText.h"
#include "compiler/graphics/LibraryTextLookups.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrLibText.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/text/TextModes.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <array>

namespace td {

namespace {

// Besides the field set, the choice decides how long a static text may be, which plain string call
// draws it and which alignment an ASCII field gets.
enum class PreviewSet { Colour, TwoColour };

// The texts the previews draw are cut to this many characters.
constexpr size_t kLongestPreviewText = 101;

// The set's text fields.
TextFieldSet& PreviewFieldSet(PreviewSet set)
{
    return set == PreviewSet::Colour ? RasterQ700::FieldSet() : RasterQ300::FieldSet();
}

// A field at the object's position in its font (the model's font index), with the
// object's rectangle for the resizable font and the font's style byte; the colours count
// only on the colour set.
TextField PreviewField(Terminal& terminal, DGrDynText& object, int32_t alignment, int32_t frame, uint32_t background,
                       uint32_t textColour)
{
    // The field's length is not filled in here. Each painter must set it before drawing, because
    // it comes from a different source per object: positions, the reserved length or the text
    // itself.
    return {.x1 = object.GetX(),
            .y1 = object.GetY(),
            .font = uint32_t(FontIndexOf(terminal, object)),
            .alignment = alignment,
            .frame = frame,
            .x2 = object.GetRight(),
            .y2 = object.GetBottom(),
            .style = uint8_t(FontStyleOf(object)),
            .background = background,
            .textColour = textColour};
}

// The two-colour classes draw at most this many characters of a static text.
constexpr size_t kLongestTwoColourStaticText = 48;
const char16_t* const kDigitalPlaceholder = u"DIGTX";
const char16_t* const kJumpPlaceholder = u"JUMP";
// This one is assigned directly when all texts are empty, so unlike the other two placeholders it
// depends on neither the frame nor the text mode.
const char16_t* const kChoicePlaceholder = u"MULTX";

// The placeholder of an object whose texts are empty: always in Unicode text mode, only
// for unframed objects otherwise.
const char16_t* placeholderFor(const char16_t* placeholder, int32_t frame)
{
    // A null result makes PreviewText return the empty text. Outside Unicode mode an object with
    // frame 0 therefore shows the placeholder, while one with frame 1 is drawn as an empty field.
    return IsUnicodeTextOn() || frame == 0 ? placeholder : nullptr;
}

// An object of another class is left unpainted, as in all the painters here. The converter must
// already have its terminal, since the painters use it without a check.
void paintStaticText(TObject& converter, DBase& object, PreviewSet set)
{
    auto* text = dynamic_cast<DGrStaticText*>(&object);
    if (!text)
        return;
    Terminal& terminal = *converter.GetTerminal();
    // The cut comes first, so the length computed below is that of the shown text. A text of 60
    // characters stays whole on the colour set and is cut to 48 on the two-colour set.
    const RenderText shown =
        PreviewText(text->text, set == PreviewSet::Colour ? kLongestPreviewText : kLongestTwoColourStaticText);
    const uint32_t textColour = text->textColor.GetValue();
    if (terminal.SupportsResizableFonts()) {
        TextField field = PreviewField(terminal, *text, AlignmentCode(text->adjust), text->frame.GetValue(),
                                       text->bgColor.GetValue(), textColour);
        // A reserved length of 0 means none is set, and the field is then as long as the shown
        // text. With 60 characters on the two-colour set, a reserved length of 20 gives 20, and 0
        // gives 48.
        const int32_t reserved = text->GetReservedLength();
        field.length = reserved != 0 ? reserved : int32_t(TextLength(shown));
        // Only static texts set this flag; the other painters leave it at its default.
        field.frameDrawing = true;
        DrawTextField(PreviewFieldSet(set), field, &shown);
        return;
    }
    // Without resizable fonts only position, text and font count, so alignment, frame, background
    // and rectangle have no effect. The two-colour call does not take the text colour either.
    const uint32_t font = uint32_t(FontIndexOf(terminal, *text));
    if (set == PreviewSet::Colour)
        RasterQ700::DrawString(text->GetX(), text->GetY(), shown, font, kTransparentColor, textColour);
    else
        RasterQ300::DrawString(text->GetX(), text->GetY(), shown, uint8_t(font));
}

void paintDigitalText(TObject& converter, DBase& object, PreviewSet set)
{
    auto* text = dynamic_cast<DGrDigText*>(&object);
    if (!text)
        return;
    Terminal& terminal = *converter.GetTerminal();
    const int32_t frame = text->frame.GetValue();
    // The order matters: index 0 holds the text of the off state and index 1 that of the on state.
    std::array<RenderText, 2> texts = {PreviewText(text->textOff, kLongestPreviewText),
                                       PreviewText(text->textOn, kLongestPreviewText)};
    // The placeholder stands in only when both states are empty, and then in the on state. If just
    // one text is empty it stays empty, so the preview shows that this state has no text.
    if (texts[0].empty() && texts[1].empty())
        texts[1] = PreviewText(text->textOn, kLongestPreviewText, placeholderFor(kDigitalPlaceholder, frame));
    TextField field = PreviewField(terminal, *text, AlignmentCode(text->adjust), frame, text->bgColor.GetValue(),
                                   text->textColor.GetValue());
    // The reserved length goes in as it is, even when it is 0; there is no fallback to the text's
    // length as for static texts.
    field.length = text->GetReservedLength();
    DrawChoiceField(PreviewFieldSet(set), field, texts);
}

// Two lengths reach the drawing call: the positions as the field's own length, and the reserved
// text length as a separate argument.
void paintJump(TObject& converter, DBase& object, PreviewSet set)
{
    auto* jump = dynamic_cast<DGrJump*>(&object);
    if (!jump)
        return;
    Terminal& terminal = *converter.GetTerminal();
    const int32_t frame = jump->Frame().GetValue();
    const RenderText shown = PreviewText(jump->Text(), kLongestPreviewText, placeholderFor(kJumpPlaceholder, frame));
    TextField field = PreviewField(terminal, *jump, AlignmentCode(jump->Adjust()), frame, jump->BgColor().GetValue(),
                                   jump->TextColor().GetValue());
    field.length = int32_t(jump->Positions().GetValue());
    DrawJumpField(PreviewFieldSet(set), field, shown, jump->GetReservedLength());
}

void paintMultipleChoice(TObject& converter, DBase& object, PreviewSet set)
{
    auto* choice = dynamic_cast<DGrMultipleChoice*>(&object);
    if (!choice)
        return;
    Terminal& terminal = *converter.GetTerminal();
    std::array<RenderText, DGrMultipleChoice::kChoices> texts;
    bool allEmpty = true;
    // Every text is fetched even after a filled one is found, because all of them are passed on. A
    // single filled text is enough to clear the flag and keep the placeholder away.
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i] = PreviewText(choice->texts[i], kLongestPreviewText);
        allEmpty = allEmpty && texts[i].empty();
    }
    if (allEmpty)
        texts[0] = kChoicePlaceholder;
    TextField field = PreviewField(terminal, *choice, AlignmentCode(choice->adjust), choice->frame.GetValue(),
                                   choice->bgColor.GetValue(), choice->textColor.GetValue());
    field.length = choice->GetReservedLength();
    DrawChoiceField(PreviewFieldSet(set), field, texts);
}

void paintAscii(TObject& converter, DBase& object, PreviewSet set)
{
    auto* ascii = dynamic_cast<DGrAscii*>(&object);
    if (!ascii)
        return;
    Terminal& terminal = *converter.GetTerminal();
    // The colour classes pass only whether the field is centred.
    const int32_t alignment = AlignmentCode(ascii->adjust);
    // On the colour set left 0 gives 0, centre 1 gives 1 and right 2 gives 0, so a right-aligned
    // field is drawn like a left-aligned one. The two-colour set receives the code unchanged.
    TextField field = PreviewField(terminal, *ascii, set == PreviewSet::Colour ? int32_t(alignment == 1) : alignment,
                                   ascii->frame.GetValue(), ascii->bgColor.GetValue(), ascii->textColor.GetValue());
    field.length = int32_t(ascii->positions.GetValue());
    // No text is passed, so the field's length rests on the positions alone.
    DrawAsciiField(PreviewFieldSet(set), field);
}

// The object refers to its text by number. Only the length looked up for that number is handed
// over, next to the positions as the field's length, and never the text itself.
void paintLibraryText(TObject& converter, DBase& object, PreviewSet set)
{
    auto* text = dynamic_cast<DGrLibText*>(&object);
    if (!text)
        return;
    Terminal& terminal = *converter.GetTerminal();
    TextField field = PreviewField(terminal, *text, AlignmentCode(text->adjust), text->frame.GetValue(),
                                   text->bgColor.GetValue(), text->textColor.GetValue());
    field.length = int32_t(text->positions.GetValue());
    DrawLibraryTextField(PreviewFieldSet(set), field, GetLibraryTableTextLength(text->no.GetValue()));
}

void paintAlarmBanner(TObject& converter, DBase& object, PreviewSet set)
{
    auto* banner = dynamic_cast<DGrAlarmBanner*>(&object);
    if (!banner)
        return;
    Terminal& terminal = *converter.GetTerminal();
    const uint32_t background = banner->bgColor.GetValue();
    // The letters stand out from the banner's background: white on black, else black.
    const uint32_t letters = background == 0 ? 15 : 0;
    // A banner has no alignment of its own to pass, so the code is fixed at 0, which is left.
    TextField field = PreviewField(terminal, *banner, 0, banner->frame.GetValue(), background, letters);
    // The positions are unsigned and the length is signed. A value of 3000000000 is held at
    // 2147483647 instead of turning negative in the conversion.
    field.length = int32_t(std::min<uint32_t>(banner->positions.GetValue(), INT32_MAX));
    DrawAlarmBannerField(PreviewFieldSet(set), field);
}

} // namespace

// The overrides from here on only choose the set. Each passes itself as the converter, which is
// how the shared painter reaches the terminal.
void TOGrStaticText_Q700::Paint(DBase& object) { paintStaticText(*this, object, PreviewSet::Colour); }
void TOGrStaticText_Q300::Paint(DBase& object) { paintStaticText(*this, object, PreviewSet::TwoColour); }
void TOGrDigText_Q700::Paint(DBase& object) { paintDigitalText(*this, object, PreviewSet::Colour); }
void TOGrDigText_Q300::Paint(DBase& object) { paintDigitalText(*this, object, PreviewSet::TwoColour); }
void TOGrJump_Q700::Paint(DBase& object) { paintJump(*this, object, PreviewSet::Colour); }
void TOGrJump_Q300::Paint(DBase& object) { paintJump(*this, object, PreviewSet::TwoColour); }
void TOGrMultipleChoice_Q700::Paint(DBase& object) { paintMultipleChoice(*this, object, PreviewSet::Colour); }
void TOGrMultipleChoice_Q300::Paint(DBase& object) { paintMultipleChoice(*this, object, PreviewSet::TwoColour); }
void TOGrAscii_Q700::Paint(DBase& object) { paintAscii(*this, object, PreviewSet::Colour); }
void TOGrAscii_Q300::Paint(DBase& object) { paintAscii(*this, object, PreviewSet::TwoColour); }
void TOGrAlarmBanner_Q700::Paint(DBase& object) { paintAlarmBanner(*this, object, PreviewSet::Colour); }
void TOGrAlarmBanner_Q300::Paint(DBase& object) { paintAlarmBanner(*this, object, PreviewSet::TwoColour); }
// The library text class without a model suffix takes the two-colour set; its derived name below
// takes the colour set.
void TOGrLibText::Paint(DBase& object) { paintLibraryText(*this, object, PreviewSet::TwoColour); }
void TOGrLibText_Q700_120z::Paint(DBase& object) { paintLibraryText(*this, object, PreviewSet::Colour); }

} // namespace td
