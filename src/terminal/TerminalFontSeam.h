#pragma once
// What the terminal models need of the renderers and the application's font caches: the
// renderers' character tables and the legacy renderer's raster pattern, the raster text
// fonts of the preview and the terminal fonts made from the terminal font files. The
// firmware-style renderer selects its tables (render/CharacterTables.cpp) and the render
// layer holds the two caches (render/TerminalFontCaches.cpp).

#include <cstdint>
#include <string>

namespace td {

class CCachedFont;
class CTextFont;

// The two table sets of the preview renderer, and the legacy renderer's glyph tables.
enum class CharacterTables { Graphic, CharacterDisplay, Legacy };

// A raster text font of the cache: its cell, its bitmap resource and its scale (the
// font's zoom). The fonts hold codes 0 to 255 without spacing.
struct TextFontRequest {
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    int32_t resource = 0;
    int32_t scale = 1;
    bool operator==(const TextFontRequest&) const = default;
};

// A terminal font made from a file of the terminal-font folder.
struct TerminalFontRequest {
    std::string file;
    std::string face;
    uint8_t charSet = 0;
    bool operator==(const TerminalFontRequest&) const = default;
};

// Selects the character tables of a code page. Legacy takes 850 for its code page 850
// table and any other value for its other table.
void SelectCharacterTables(CharacterTables tables, int32_t codePage);
// The legacy renderer's part of SelectCharacterTables.
void SelectLegacyTables(int32_t codePage);
// Sets the legacy renderer's raster pattern back to 0.
void ResetRasterPattern();
// The cached font for the request, made on first use; null when it cannot be made.
CTextFont* GetCachedTextFont(const TextFontRequest& request);
// Whether the text-font cache holds the font object.
bool TextFontCacheHolds(const CTextFont* font);
// The cached terminal font of the request's face, made on first use.
CCachedFont* GetCachedTerminalFont(const TerminalFontRequest& request);

} // namespace td
