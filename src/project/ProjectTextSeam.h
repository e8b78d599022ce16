#pragma once
// What the renderers' text routines need of a project's multi-language texts and its
// terminal Unicode font: a character's glyph, whether texts are Unicode, and the font of
// the current language. The multi-language texts and the Unicode character table define
// these; until they land ProjectTextStandIn.cpp answers.

#include <cstdint>

namespace td {

class DProject;

// Fills glyph with the 16x16 glyph of the character (two bytes a row); false when the
// project's character table has none.
bool GetProjectGlyph(DProject& project, uint16_t code, uint8_t (&glyph)[32]);
bool IsProjectUnicodeTextMode(const DProject& project);
// The font of the project's current language table when that table has a font of its own;
// -1 otherwise.
int32_t GetProjectLanguageFont(const DProject& project);

} // namespace td
