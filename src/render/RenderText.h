#pragma once
// The texts the firmware-style renderer draws. A render text is a run of 16-bit units: in
// Unicode text mode Unicode characters, otherwise OEM codes (one byte each). Every text
// ends at its first 0 unit or at its end, so a text read from a project file of any length
// is measured and copied within its own storage.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

using RenderText = std::u16string;

// The units before the terminator.
size_t TextLength(std::u16string_view text);
size_t TextLength(std::string_view text);

// The 11 OEM codes (code page 437) whose Unicode characters the terminal's Unicode font
// places elsewhere; every other code keeps its value (its low 8 bits the other way).
char16_t OemToUnicodeChar(uint8_t code);
uint8_t UnicodeToOemChar(char16_t unit);

// An 8-bit text as render text: widened with OemToUnicodeChar in Unicode text mode, else
// each byte as a unit.
RenderText OemToText(std::string_view text);
// A render text back as 8-bit text: narrowed with UnicodeToOemChar in Unicode text mode,
// else each unit's low byte.
std::string TextToOem(std::u16string_view text);
// The text without its trailing tabs, line feeds and spaces.
std::string TrimRight(std::string_view text);

// The units a text field of length positions shows, by alignment: 2 right (the text's
// first positions after leading spaces), any other value but 1 left (the text, then
// spaces). Centred fields (1) show CentredFieldText.
RenderText AlignFieldText(std::u16string_view text, int32_t length, int32_t alignment);
// A centred field's text: at most its first length units, without leading spaces.
RenderText CentredFieldText(std::u16string_view text, int32_t length);

} // namespace td
