#include "render/RasterPaintScope.h"

#include "core/DrawingState.h"
#include "core/ProjectAccessors.h"

namespace td {

RasterPaintScope::RasterPaintScope(int32_t blockBackground)
    : m_screen(GetDisplayWidth(), GetDisplayHeight(), blockBackground), m_context(m_screen)
{
    SetCurrentColorScreen(&m_screen);
    SetCurrentDrawContext(&m_context);
}

RasterPaintScope::~RasterPaintScope()
{
    SetCurrentDrawContext(nullptr);
    SetCurrentColorScreen(nullptr);
}

void RasterPaintScope::ScreenDC::BlitDib(int32_t x, int32_t y, int32_t w, int32_t h, const DibBytes& dib,
                                         int32_t transparent)
{
    DibBytes* bitmap = m_screen.GetDib();
    const bool inside = x >= 0 && y >= 0 && w > 0 && h > 0 && int64_t(x) + w <= m_screen.GetWidth() &&
                        int64_t(y) + h <= m_screen.GetHeight();
    if (!bitmap || !inside)
        return;
    DibBlit(*bitmap, x, y, w, h, dib, 0, 0, transparent);
    m_screen.GrowDirtyRect(uint32_t(x), uint32_t(y));
    m_screen.GrowDirtyRect(uint32_t(x + w - 1), uint32_t(y + h - 1));
}

} // namespace td
