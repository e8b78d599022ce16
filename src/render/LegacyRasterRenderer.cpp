#include "render/LegacyRasterRenderer.h"

#include <array>

namespace td::LegacyRasterRenderer {

namespace {

struct KindMetrics {
    int32_t width;
    int32_t height;
    int32_t gapX;
    int32_t gapY;
};

constexpr std::array<KindMetrics, 6> kKinds = {{
    {5, 5, 0, 0}, {8, 8, 1, 1}, {8, 16, 1, 2}, {16, 8, 2, 1}, {16, 16, 2, 2}, {32, 32, 4, 2},
}};

} // namespace

void GetFontCell(uint32_t kind, int32_t& width, int32_t& height)
{
    if (kind >= kKinds.size())
        return;
    width = kKinds[kind].width;
    height = kKinds[kind].height;
}

void GetFontGap(uint32_t kind, int32_t& columns, int32_t& rows)
{
    if (kind >= kKinds.size())
        return;
    columns = kKinds[kind].gapX;
    rows = kKinds[kind].gapY;
}

} // namespace td::LegacyRasterRenderer
