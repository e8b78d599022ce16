#pragma once
// Stand-in for the renderers' character tables and the application's two font caches
// until the renderers are built: it records every table selection and raster-pattern
// reset and hands out one stand-in font per distinct request, kept until the program
// ends. Delete this file and TerminalFontStandIn.cpp when the renderers define the
// functions of TerminalFontSeam.h.

#include "terminal/TerminalFontSeam.h"

#include <optional>
#include <utility>

namespace td {

// A raster text font of the stand-in cache: the request that made it.
class CTextFont {
public:
    explicit CTextFont(const TextFontRequest& request) : request(request) {}
    const TextFontRequest request;
};

// A Windows font of the stand-in cache: the request that made it.
class CCachedFont {
public:
    explicit CCachedFont(const TerminalFontRequest& request) : request(request) {}
    const TerminalFontRequest request;
};

// The last table selection, none before the first or after ForgetCharacterTables.
std::optional<std::pair<CharacterTables, int32_t>> GetSelectedCharacterTables();
// How many times the raster pattern was reset.
int32_t GetRasterPatternResets();
// Forgets the table selection and the resets (the fonts stay cached).
void ForgetCharacterTables();

} // namespace td
