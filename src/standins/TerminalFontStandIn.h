#pragma once
// Stand-in for the legacy renderer's character tables and raster pattern and the
// application's two font caches until they are built: it records every legacy table
// selection and raster-pattern reset and hands out one stand-in font per distinct request,
// kept until the program ends. Delete this file and TerminalFontStandIn.cpp when those
// define the rest of TerminalFontSeam.h.

#include "terminal/TerminalFontSeam.h"

#include <optional>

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

// The code page of the last legacy table selection, none before the first or after
// ForgetLegacyTables.
std::optional<int32_t> GetSelectedLegacyTables();
// How many times the raster pattern was reset.
int32_t GetRasterPatternResets();
// Forgets the legacy table selection and the resets (the fonts stay cached).
void ForgetLegacyTables();

} // namespace td
