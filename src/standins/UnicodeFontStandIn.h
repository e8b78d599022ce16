#pragma once
// Stand-in for the project's terminal Unicode font until it is built: the glyphs tests
// install, and a size of 32 bytes per installed glyph.

namespace td {

void InstallStandInGlyph(char16_t code);
void ClearStandInGlyphs();

} // namespace td
