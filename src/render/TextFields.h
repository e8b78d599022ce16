#pragma once
// Text fields of the firmware-style renderer: a fixed number of character positions
// aligned left, centred or right, optionally framed, in a bitmap font or scaled into a
// box, and the fields of the text objects built on them. Both drawing sets share the
// steps; each supplies its boxes, frame, background and text drawing.

#include "render/RenderText.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace td {

struct TextField {
    int32_t x1 = 0;
    int32_t y1 = 0;
    // Two-colour set: the font byte; colour set: the font kind.
    uint32_t font = 0;
    // Character positions, cut to the set's most.
    int32_t length = 0;
    // 0 left, 1 centred, 2 right.
    int32_t alignment = 0;
    // Two-colour set: framed or not; colour set: the bevel style 0 (none), 1 or 2.
    int32_t frame = 0;
    // The scalable font's box; filled in with the field's box for the bitmap fonts.
    int32_t x2 = 0;
    int32_t y2 = 0;
    // The scaled text's style byte.
    uint8_t style = 0;
    // Draw the frame and leave the inside as it is.
    bool frameDrawing = false;
    // Colour set only: the background (also the bevel's colour) and the text colour.
    uint32_t background = 0;
    uint32_t textColour = 0;
};

// One drawing set as its text fields see it.
class TextFieldSet {
public:
    virtual ~TextFieldSet() = default;
    virtual int32_t MostLength() const = 0;
    virtual bool IsScalable(uint32_t font) const = 0;
    // GetFieldBox of one row, framed or not.
    virtual void FieldBox(TextField& field, int32_t length, bool framed) const = 0;
    // GetFieldTextBox of the field.
    virtual void FieldTextBox(const TextField& field, int32_t length, int32_t& x1, int32_t& y1, int32_t& x2,
                              int32_t& y2) const = 0;
    virtual void DrawFrame(const TextField& field) = 0;
    virtual void ClearBox(const TextField& field, int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // DrawScaledString of the text in the box (spacing 0, the field's style).
    virtual void DrawScaled(const TextField& field, const RenderText& text, int32_t x1, int32_t y1, int32_t x2,
                            int32_t y2) = 0;
    // DrawScaledStringJustified with the field's length.
    virtual void DrawJustified(const TextField& field, const RenderText& text, int32_t x1, int32_t y1, int32_t x2,
                               int32_t y2, int32_t length) = 0;
};

// The field with the text (none: the frame alone).
void DrawTextField(TextFieldSet& set, TextField& field, const RenderText* text);
// An 8-bit text in a field: its first length bytes, the text box always cleared, trailing
// blanks cut for right and centred fields.
void DrawEditField(TextFieldSet& set, TextField& field, std::string_view text);

// The fields of the text objects: the frame alone, then the text. A length of 0 is taken
// from the texts.
// Jump: the object's text, framed when the field is, in a field length long, or
// defaultLength when that is 0.
void DrawJumpField(TextFieldSet& set, TextField field, const RenderText& text, int32_t defaultLength);
// Library text: the letter L in every position; length from the longest text of the
// object's library table.
void DrawLibraryTextField(TextFieldSet& set, TextField field, int32_t longestLibraryText);
// Digital text and multiple choice: the first text that is not empty; length from the
// longest.
void DrawChoiceField(TextFieldSet& set, TextField field, std::span<const RenderText> texts);
// ASCII input: the letter A in every position, as an edit field.
void DrawAsciiField(TextFieldSet& set, TextField field);
// Alarm banner: the letter A in every position, aligned left whatever the field says.
void DrawAlarmBannerField(TextFieldSet& set, TextField field);

} // namespace td
