/*
 * Gives the terminal models their fonts from two caches, each made on its first use and kept for
 * the rest of the run, by passing the fields of a request on as the cache's key.
 */
#include "render/TerminalFontCaches.h"

#include "render/CFontCache.h"
#include "render/CTextFontCache.h"
#include "terminal/TerminalFontSeam.h"

namespace td {

namespace {

// The raster fonts the models ask for hold every 8-bit code, with no spacing.
constexpr int32_t kFirstCode = 0;
constexpr int32_t kLastCode = 255;

} // namespace

CTextFontCache& GetTextFontCache()
{
    static CTextFontCache cache;
    return cache;
}

CFontCache& GetFontCache()
{
    static CFontCache cache;
    return cache;
}

CTextFont* GetCachedTextFont(const TextFontRequest& request)
{
    return GetTextFontCache().GetFont(request.cellHeight, request.cellWidth, 0, 0, kFirstCode, kLastCode,
                                      request.resource, request.scale);
}

// Only asks whether the cache has this font; no font is requested by it.
bool TextFontCacheHolds(const CTextFont* font) { return GetTextFontCache().Holds(font); }

CCachedFont* GetCachedTerminalFont(const TerminalFontRequest& request)
{
    return GetFontCache().GetFont(request.file, request.face, request.charSet);
}

} // namespace td
