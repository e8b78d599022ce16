#include "render/LegacyRasterRenderer.h"

#include "render/TextBoxes.h"

#include <array>

namespace td::LegacyRasterRenderer {

namespace {

constexpr std::array<FontKindMetrics, 6> kKinds = {{
    {5, 5, 0, 0}, {8, 8, 1, 1}, {8, 16, 1, 2}, {16, 8, 2, 1}, {16, 16, 2, 2}, {32, 32, 4, 2},
}};

} // namespace

void GetFontCell(uint32_t kind, int32_t& width, int32_t& height)
{
    if (const FontKindMetrics* metrics = FindFontKind(kKinds, kind)) {
        width = metrics->width;
        height = metrics->height;
    }
}

void GetFontGap(uint32_t kind, int32_t& columns, int32_t& rows)
{
    if (const FontKindMetrics* metrics = FindFontKind(kKinds, kind)) {
        columns = metrics->gapX;
        rows = metrics->gapY;
    }
}

} // namespace td::LegacyRasterRenderer
