#pragma once
// One paint of the emulated display: a colour screen in the block's background colour,
// made the current screen together with a drawing context whose blits land on it, for the
// life of the scope. Both are cleared on every way out. The drawing context of the editors
// (render/TerminalDrawContext.h) makes its surface through a scope too.

#include "objects/graphics/TerminalDC.h"
#include "render/ColorScreen.h"

namespace td {

class RasterPaintScope {
public:
    // A screen of the current display's size; the scope's own context blits onto it.
    explicit RasterPaintScope(int32_t blockBackground);
    // A screen of width x height with context as the current drawing context.
    RasterPaintScope(int32_t width, int32_t height, int32_t blockBackground, TerminalDC& context);
    ~RasterPaintScope();
    RasterPaintScope(const RasterPaintScope&) = delete;
    RasterPaintScope& operator=(const RasterPaintScope&) = delete;

    ColorScreen& Screen() { return m_screen; }
    // Copies a w x h bitmap onto the screen with its top-left corner at (x, y), leaving the
    // screen's pixel wherever the bitmap holds the transparent index (-1: none), and grows
    // the dirty rectangle by it. Nothing unless the whole rectangle lies on the screen.
    void Blit(int32_t x, int32_t y, int32_t w, int32_t h, const DibBytes& dib, int32_t transparent);

private:
    // Blits bitmaps onto the scope's screen.
    class ScreenDC : public TerminalDC {
    public:
        explicit ScreenDC(RasterPaintScope& scope) : m_scope(scope) {}
        void BlitDib(int32_t x, int32_t y, int32_t w, int32_t h, const DibBytes& dib, int32_t transparent) override
        {
            m_scope.Blit(x, y, w, h, dib, transparent);
        }

    private:
        RasterPaintScope& m_scope;
    };

    // context null: the scope's own.
    RasterPaintScope(int32_t width, int32_t height, int32_t blockBackground, TerminalDC* context);

    ColorScreen m_screen;
    ScreenDC m_ownContext;
};

} // namespace td
