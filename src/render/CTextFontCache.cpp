/*
 * Owns the raster fonts, each made when no cached one matches the requested resource, zoom and
 * spacings, and tells whether a resource or a font object is among them.
 */
#include "render/CTextFontCache.h"

#include <algorithm>

namespace td {

CTextFont* CTextFontCache::GetFont(int32_t cellHeight, int32_t cellWidth, int32_t horizontalSpacing,
                                   int32_t verticalSpacing, int32_t firstCode, int32_t lastCode, int32_t resource,
                                   int32_t zoom)
{
    for (const auto& font : m_fonts) {
        if (font->GetKey() == resource && font->GetZoom() == zoom && font->GetHorizontalSpacing() == horizontalSpacing &&
            font->GetVerticalSpacing() == verticalSpacing)
            return font.get();
    }
    // The vector holds owning pointers, so a font's address stays the same when the vector grows
    // and earlier results of GetFont remain valid.
    m_fonts.push_back(std::make_unique<CTextFont>(cellHeight, cellWidth, horizontalSpacing, verticalSpacing, firstCode,
                                                  lastCode, resource, zoom));
    return m_fonts.back().get();
}

bool CTextFontCache::Contains(int32_t resource) const
{
    return std::any_of(m_fonts.begin(), m_fonts.end(), [&](const auto& font) { return font->GetKey() == resource; });
}

bool CTextFontCache::Holds(const CTextFont* font) const
{
    // Compares addresses without reading the font; null gives false.
    return font &&
           std::any_of(m_fonts.begin(), m_fonts.end(), [&](const auto& held) { return held.get() == font; });
}

} // namespace td
