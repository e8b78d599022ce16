#pragma once
// One paint of the emulated display: a colour screen of the current display's size in the
// block's background colour, made the current screen together with a drawing context
// whose blits land on it, for the life of the scope. Both are cleared on every way out.

#include "objects/graphics/TerminalDC.h"
#include "render/ColorScreen.h"

namespace td {

class RasterPaintScope {
public:
    explicit RasterPaintScope(int32_t blockBackground);
    ~RasterPaintScope();
    RasterPaintScope(const RasterPaintScope&) = delete;
    RasterPaintScope& operator=(const RasterPaintScope&) = delete;

    ColorScreen& Screen() { return m_screen; }

private:
    // Blits bitmaps onto the scope's screen.
    class ScreenDC : public TerminalDC {
    public:
        explicit ScreenDC(ColorScreen& screen) : m_screen(screen) {}
        void BlitDib(int32_t x, int32_t y, int32_t w, int32_t h, const DibBytes& dib, int32_t transparent) override;

    private:
        ColorScreen& m_screen;
    };

    ColorScreen m_screen;
    ScreenDC m_context;
};

} // namespace td
