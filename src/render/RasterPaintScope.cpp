/*
 * Installs a screen and a drawing context as the current ones for the scope's lifetime, and copies
 * bitmaps onto that screen. The public constructors both end in the private one, which does the
 * installing.
 */
#include "render/RasterPaintScope.h"

#include "core/DrawingState.h"
#include "core/ProjectAccessors.h"

namespace td {

RasterPaintScope::RasterPaintScope(int32_t blockBackground)
    : RasterPaintScope(GetDisplayWidth(), GetDisplayHeight(), blockBackground, nullptr)
{
}

RasterPaintScope::RasterPaintScope(int32_t width, int32_t height, int32_t blockBackground, TerminalDC& context)
    : RasterPaintScope(width, height, blockBackground, &context)
{
}

RasterPaintScope::RasterPaintScope(int32_t width, int32_t height, int32_t blockBackground, TerminalDC* context)
    : m_screen(width, height, blockBackground), m_ownContext(*this)
{
    SetCurrentColorScreen(&m_screen);
    SetCurrentDrawContext(context ? context : &m_ownContext);
}

RasterPaintScope::~RasterPaintScope()
{
    // The pointers go to null, not back to earlier values, so an enclosing scope would not be
    // current again.
    SetCurrentDrawContext(nullptr);
    SetCurrentColorScreen(nullptr);
}

void RasterPaintScope::Blit(int32_t x, int32_t y, int32_t w, int32_t h, const DibBytes& dib, int32_t transparent)
{
    DibBytes* bitmap = m_screen.GetDib();
    // The sums are 64-bit so that a huge x or w cannot wrap round and pass.
    const bool inside = x >= 0 && y >= 0 && w > 0 && h > 0 && int64_t(x) + w <= m_screen.GetWidth() &&
                        int64_t(y) + h <= m_screen.GetHeight();
    if (!bitmap || !inside)
        return;
    DibBlit(*bitmap, x, y, w, h, dib, 0, 0, transparent);
    // Two opposite corners cover the rectangle; x = 10 with w = 5 marks columns 10 and 14.
    m_screen.GrowDirtyRect(uint32_t(x), uint32_t(y));
    m_screen.GrowDirtyRect(uint32_t(x + w - 1), uint32_t(y + h - 1));
}

} // namespace td
