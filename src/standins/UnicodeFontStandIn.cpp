/*
 * Keeps the installed codes in one process-wide set, so installing a code twice counts once: three
 * distinct codes give a size of 96 bytes, and clearing brings it back to 0.
 */
#include "standins/UnicodeFontStandIn.h"

#include "objects/lists/UnicodeFontSeam.h"

#include <set>

namespace td {

namespace {

// Bytes of one 16 by 16 glyph.
constexpr int32_t kGlyphBytes = 32;

std::set<char16_t>& glyphs()
{
    static std::set<char16_t> installed;
    return installed;
}

} // namespace

bool HasUnicodeGlyph(char16_t code)
{
    return glyphs().count(code) != 0;
}

int32_t GetUnicodeFontSize()
{
    return int32_t(glyphs().size()) * kGlyphBytes;
}

void RefreshUnicodeCharacters() {}

void InstallStandInGlyph(char16_t code)
{
    glyphs().insert(code);
}

void ClearStandInGlyphs()
{
    glyphs().clear();
}

} // namespace td
