#pragma once
// The emulated display of one paint of an editor: one byte a pixel holding the terminal's
// colour index. On a display that dithers grey every colour but black (0) and white (15)
// is stored as a black-and-white checkerboard, as the terminal shows it.

#include "render/TerminalScreen.h"

namespace td {

class ColorScreen : public TerminalScreen {
public:
    // The background is the current terminal's screen colour of the block's background
    // colour (0 without a terminal).
    ColorScreen(int32_t width, int32_t height, int32_t blockBackground);

    void PixelOn(uint32_t x, uint32_t y) override { SetPixelColor(x, y, 0); }
    void PutPixel(uint32_t x, uint32_t y, int32_t on) override;
    void SetPixelColor(uint32_t x, uint32_t y, uint8_t colour) override;
    uint32_t GetPixel(uint32_t x, uint32_t y) const override;
    void ClearRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Clear() override;
    // One pixel high (wide); nothing unless both ends lie on the screen.
    void HLineWide(int32_t x1, int32_t x2, int32_t y, int32_t width, int32_t colour) override;
    void VLineWide(int32_t x, int32_t y1, int32_t y2, int32_t width, int32_t colour) override;
    void HLineWideColor(int32_t x1, int32_t x2, int32_t y, int32_t width, uint8_t colour, int32_t halftone) override;
    void VLineWideColor(int32_t x, int32_t y1, int32_t y2, int32_t width, uint8_t colour, int32_t halftone) override;
    // Clipped to the screen; with halftone the pixels with x + y odd get index 0. No
    // dithering.
    void FillRectColor(int32_t x1, int32_t x2, int32_t y1, int32_t y2, uint8_t colour, int32_t halftone) override;

private:
    bool m_dithered = false;
};

} // namespace td
