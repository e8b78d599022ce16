#pragma once
// What the languages ask of the project's terminal Unicode font: whether it holds a glyph
// for a character, the size of its compiled data, and the refresh after the Unicode texts
// changed. The Unicode font of the project implements it; until then
// UnicodeFontStandIn.cpp answers from glyphs tests install.

#include <cstdint>

namespace td {

bool HasUnicodeGlyph(char16_t code);
int32_t GetUnicodeFontSize();
void RefreshUnicodeCharacters();

} // namespace td
