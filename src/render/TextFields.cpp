/*
 * Draws fixed-length text fields through a TextFieldSet, which supplies the boxes, frame, clearing
 * and text output. The object fields fill in a missing length, choose a sample text and end in
 * DrawTextField or DrawEditField. Both cut the length to the set's range, ask the set for the text
 * box and align the text into it.
 */
#include "render/TextFields.h"

#include <algorithm>

namespace td {

namespace {

int32_t cutLength(const TextFieldSet& set, int32_t length) { return std::clamp(length, 0, set.MostLength()); }

// Draws the units by the field's alignment into its text box.
void drawAligned(TextFieldSet& set, const TextField& field, std::u16string_view text, int32_t x1, int32_t y1,
                 int32_t x2, int32_t y2)
{
    if (field.alignment == 1) {
        if (field.length == 0)
            return;
        // Centred text goes to the set with the field length, since the set does the justifying;
        // the other alignments are laid out by AlignFieldText first.
        set.DrawJustified(field, CentredFieldText(text, field.length), x1, y1, x2, y2, field.length);
        return;
    }
    set.DrawScaled(field, AlignFieldText(text, field.length, field.alignment), x1, y1, x2, y2);
}

int32_t longest(std::span<const RenderText> texts)
{
    size_t most = 0;
    for (const RenderText& text : texts)
        most = std::max(most, TextLength(text));
    // Capped before narrowing so that a huge text length cannot turn negative.
    return int32_t(std::min<size_t>(most, INT32_MAX));
}

// The field's frame alone.
void drawFrameAlone(TextFieldSet& set, TextField field)
{
    field.frameDrawing = true;
    DrawTextField(set, field, nullptr);
}

void drawFilled(TextFieldSet& set, TextField field, char letter)
{
    // The cut must come before the string is built: a negative length converted to size_t would
    // ask for an enormous string.
    field.length = cutLength(set, field.length);
    const RenderText text = OemToText(std::string(size_t(field.length), letter));
    DrawTextField(set, field, &text);
}

} // namespace

// The cut length, and for bitmap fonts the computed box, are written back into the caller's field.
void DrawTextField(TextFieldSet& set, TextField& field, const RenderText* text)
{
    field.length = cutLength(set, field.length);
    const bool scalable = set.IsScalable(field.font);
    // A scalable font keeps the x2 and y2 the caller gave, because its box does not follow from
    // the character count.
    if (!scalable)
        set.FieldBox(field, field.length, field.frame != 0);
    if (field.frame != 0 && field.frameDrawing)
        set.DrawFrame(field);
    if (!text)
        return;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    set.FieldTextBox(field, field.length, x1, y1, x2, y2);
    // With frameDrawing set the inside is left alone, so the text goes over whatever the frame
    // drawing put there.
    if (!field.frameDrawing)
        set.ClearBox(field, x1, y1, x2, y2);
    drawAligned(set, field, *text, x1, y1, x2, y2);
}

void DrawEditField(TextFieldSet& set, TextField& field, std::string_view text)
{
    field.length = cutLength(set, field.length);
    std::string shown(text.substr(0, std::min(TextLength(text), size_t(field.length))));
    // Trailing blanks would otherwise count as text and shift the visible part left.
    if (field.alignment == 1 || field.alignment == 2)
        shown = TrimRight(shown);
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    set.FieldTextBox(field, field.length, x1, y1, x2, y2);
    set.ClearBox(field, x1, y1, x2, y2);
    drawAligned(set, field, OemToText(shown), x1, y1, x2, y2);
}

void DrawJumpField(TextFieldSet& set, TextField field, const RenderText& text, int32_t defaultLength)
{
    if (field.length == 0)
        field.length = defaultLength;
    field.frameDrawing = field.frame != 0;
    DrawTextField(set, field, &text);
}

void DrawLibraryTextField(TextFieldSet& set, TextField field, int32_t longestLibraryText)
{
    if (field.length == 0)
        field.length = longestLibraryText;
    // The helper takes a copy, so its frameDrawing flag does not leak into the text pass that
    // follows.
    drawFrameAlone(set, field);
    drawFilled(set, field, 'L');
}

void DrawChoiceField(TextFieldSet& set, TextField field, std::span<const RenderText> texts)
{
    if (field.length == 0)
        field.length = longest(texts);
    drawFrameAlone(set, field);
    const auto first = std::find_if(texts.begin(), texts.end(), [](const RenderText& t) { return TextLength(t) > 0; });
    // With no usable text an empty one is passed instead of null, so DrawTextField still goes on
    // to the text box.
    const RenderText shown = first == texts.end() ? RenderText() : *first;
    DrawTextField(set, field, &shown);
}

void DrawAsciiField(TextFieldSet& set, TextField field)
{
    drawFrameAlone(set, field);
    field.length = cutLength(set, field.length);
    DrawEditField(set, field, std::string(size_t(field.length), 'A'));
}

void DrawAlarmBannerField(TextFieldSet& set, TextField field)
{
    drawFrameAlone(set, field);
    field.alignment = 0;
    drawFilled(set, field, 'A');
}

} // namespace td
