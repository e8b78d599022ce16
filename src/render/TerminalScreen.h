#pragma once
// The emulated terminal display: a packed bitmap of the display's size that the renderers
// draw on pixel by pixel, a background colour index and the rectangle drawn on since the
// last reset. This base class keeps one bit a pixel (a cleared bit is a lit pixel); the
// colour screen derives from it and keeps one colour index a pixel.

#include "objects/lists/Dib.h"

#include <cstdint>

namespace td {

class TerminalScreen {
public:
    // A one-bit screen cleared to the background (0: every pixel lit, else every pixel
    // unlit).
    TerminalScreen(int32_t width, int32_t height, uint8_t background);
    virtual ~TerminalScreen() = default;
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    // Pixels outside the screen are ignored by every operation.
    virtual void PixelOn(uint32_t x, uint32_t y);
    virtual void PutPixel(uint32_t x, uint32_t y, int32_t on);
    // Only the colour screen stores colours.
    virtual void SetPixelColor(uint32_t, uint32_t, uint8_t) {}
    virtual void PixelOff(int32_t x, int32_t y) { PutPixel(uint32_t(x), uint32_t(y), 0); }
    // 1 for a lit pixel (the colour screen: its index); 0 outside.
    virtual uint32_t GetPixel(uint32_t x, uint32_t y) const;
    // Every pixel of the rectangle (corners in any order) that lies on the screen set to
    // the background.
    virtual void ClearRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    virtual void Clear();
    // A band width rows high centred on y; the last argument is the halftone here and the
    // colour on the colour screen, which draws one row whatever the width.
    virtual void HLineWide(int32_t x1, int32_t x2, int32_t y, int32_t width, int32_t value);
    virtual void VLineWide(int32_t x, int32_t y1, int32_t y2, int32_t width, int32_t value);
    // Lights the rectangle clipped to the screen; with halftone only pixels with x + y even.
    virtual void FillRect(int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t halftone);
    virtual void HLineWideColor(int32_t, int32_t, int32_t, int32_t, uint8_t, int32_t) {}
    virtual void VLineWideColor(int32_t, int32_t, int32_t, int32_t, uint8_t, int32_t) {}
    virtual void FillRectColor(int32_t, int32_t, int32_t, int32_t, uint8_t, int32_t) {}
    virtual int32_t GetDirtyRect(uint32_t& left, uint32_t& top, uint32_t& right, uint32_t& bottom) const;
    virtual int32_t ResetDirtyRect();

    void GrowDirtyRect(uint32_t x, uint32_t y);
    bool IsDirty() const { return m_dirty != 0; }

    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    uint8_t GetBackground() const { return m_background; }
    // The bitmap (null when it could not be made: the screen is then 0 x 0).
    DibBytes* GetDib() { return m_bitmap.get(); }
    const DibBytes* GetDib() const { return m_bitmap.get(); }

protected:
    TerminalScreen() = default;
    // Makes the bitmap with the current terminal's colour table; a size that cannot be
    // made leaves a 0 x 0 screen without a bitmap.
    void Init(int32_t width, int32_t height, int32_t bitsPerPixel);
    bool Inside(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    // The stored row of pixel row y.
    uint8_t* Row(int32_t y) { return m_bits + size_t(m_height - 1 - y) * size_t(m_stride); }
    const uint8_t* Row(int32_t y) const { return m_bits + size_t(m_height - 1 - y) * size_t(m_stride); }
    // Orders and clips a rectangle to the screen; false when none of it is on the screen.
    bool ClipRect(int32_t& x1, int32_t& x2, int32_t& y1, int32_t& y2) const;
    void MarkDirty() { m_dirty = 1; }
    // The rows (columns) of a band width pixels wide around centre: from centre - width / 2
    // on, kept inside the 32-bit range for hostile widths.
    static void BandOf(int32_t centre, int32_t width, int32_t& first, int32_t& last);

    uint8_t m_background = 0;

private:
    void SetBit(uint32_t x, uint32_t y, bool lit);

    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_stride = 0;
    uint32_t m_dirtyLeft = 0;
    uint32_t m_dirtyTop = 0;
    uint32_t m_dirtyRight = 0;
    uint32_t m_dirtyBottom = 0;
    HDIB m_bitmap;
    uint8_t* m_bits = nullptr;
    int32_t m_dirty = 0;
};

} // namespace td
