#pragma once
// The text properties of the current project that the terminal renderers read.

#include <cstdint>

namespace td {

// Fills glyph with the 16x16 glyph of the character from the current project's Unicode
// character table; a character without one (or no project) gives 32 bytes of 0xFF.
// Returns 1.
int GetCurrentProjectGlyph(uint16_t code, uint8_t (&glyph)[32]);
// Whether the current project keeps its texts in Unicode; false without a project.
bool IsCurrentProjectUnicodeText();
// The font of the current project's current language when that language has one of its
// own; -1 otherwise.
int32_t GetCurrentLanguageFont();

} // namespace td
