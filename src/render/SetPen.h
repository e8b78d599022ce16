#pragma once
// One drawing set's way of drawing the instruments' parts in one colour: the two-colour
// set draws through its mode primitives and ignores the colour, the colour set draws in
// it. The angle arithmetic is the set's own (the colour set's is 16 bits wide).

#include "render/RasterGlyphs.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/RenderText.h"

#include <cstdint>
#include <string_view>

namespace td {

class SetPen {
public:
    SetPen(RasterSet set, uint32_t colour) : m_set(set), m_colour(colour) {}

    bool IsColour() const { return m_set == RasterSet::Q700; }
    SetPen In(uint32_t colour) const { return {m_set, colour}; }

    int32_t Sin(int32_t r, int32_t angle) const
    {
        return IsColour() ? RasterQ700::Sin(int16_t(r), int16_t(angle)) : RasterQ300::Sin(r, angle);
    }
    int32_t Cos(int32_t r, int32_t angle) const
    {
        return IsColour() ? RasterQ700::Cos(int16_t(r), int16_t(angle)) : RasterQ300::Cos(r, angle);
    }
    void Pixel(int32_t x, int32_t y) const
    {
        IsColour() ? RasterPutPixelColor(x, y, m_colour) : RasterPutPixelMode(x, y, 1);
    }
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
    {
        if (IsColour())
            RasterQ700::DrawLine(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), m_colour);
        else
            RasterQ300::DrawLine(x1, y1, x2, y2, 0);
    }
    uint8_t LineWidth() const { return IsColour() ? RasterQ700::GetLineWidth() : RasterQ300::GetLineWidth(); }
    void SetLineWidth(uint8_t width) const
    {
        IsColour() ? RasterQ700::SetLineWidth(width) : RasterQ300::SetLineWidth(width);
    }
    void FillCircle(int32_t cx, int32_t cy, int32_t r) const
    {
        IsColour() ? RasterQ700::FillEllipse(cx, cy, r, m_colour, 1.0) : RasterQ300::FillEllipse(cx, cy, r, 1.0, false);
    }
    void FontCell(uint32_t font, int32_t& width, int32_t& height) const
    {
        IsColour() ? RasterQ700::GetFontCell(font, width, height) : RasterQ300::GetFontCell(font & 0x3F, width, height);
    }
    // The text centred on (x, y): widened for the fonts above 1, 8-bit codes otherwise; the
    // colour set draws it on the background.
    void CentredText(int32_t x, int32_t y, std::string_view text, uint32_t font, uint32_t background) const
    {
        const bool wide = font > 1;
        if (IsColour()) {
            wide ? RasterQ700::DrawStringCentred(x, y, OemToText(text), font, background, m_colour)
                 : RasterQ700::DrawString8Centred(x, y, text, font, background, m_colour);
        } else {
            wide ? RasterQ300::DrawStringCentred(x, y, OemToText(text), uint8_t(font))
                 : RasterQ300::DrawString8Centred(x, y, text, uint8_t(font));
        }
    }

private:
    RasterSet m_set;
    uint32_t m_colour;
};

// Sets a pen's set's line width for the life of a scope and restores the previous one.
class PenWidth {
public:
    PenWidth(const SetPen& pen, uint8_t width) : m_pen(pen), m_previous(pen.LineWidth()) { pen.SetLineWidth(width); }
    ~PenWidth() { m_pen.SetLineWidth(m_previous); }
    PenWidth(const PenWidth&) = delete;
    PenWidth& operator=(const PenWidth&) = delete;

private:
    const SetPen& m_pen;
    uint8_t m_previous;
};

} // namespace td
