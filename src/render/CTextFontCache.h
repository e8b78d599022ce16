#pragma once
// The raster text fonts of the run, made on first request and kept until the cache ends.

#include "render/CTextFont.h"

#include <memory>
#include <vector>

namespace td {

class CTextFontCache {
public:
    // The first cached font of the resource whose zoom and both spacings are the requested
    // ones (cell and code range are not compared); otherwise a new font made from these values.
    CTextFont* GetFont(int32_t cellHeight, int32_t cellWidth, int32_t horizontalSpacing, int32_t verticalSpacing,
                       int32_t firstCode, int32_t lastCode, int32_t resource, int32_t zoom);
    // Whether a cached font was made from the resource.
    bool Contains(int32_t resource) const;
    // Whether the font object is one of the cache's.
    bool Holds(const CTextFont* font) const;

private:
    std::vector<std::unique_ptr<CTextFont>> m_fonts;
};

} // namespace td
