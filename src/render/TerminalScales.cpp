/*
 * Draws a straight value scale in either set: ticks first, then longer marks with their labels.
 * The two public functions wrap the record in a short-lived ScaleDrawing, whose Draw turns step
 * counts into pixel distances, lets position() map them to the base line and hands the results to
 * mark() and label(). The set is looked at just where pixels, fonts and text are handled, so the
 * geometry is the same for both. The result is the longest label in characters, not pixels.
 */
#include "render/TerminalScales.h"

#include "platform/Numbers.h"
#include "render/MostScaleMarks.h"
#include "render/NoBackgroundColour.h"
#include "render/RasterCurves.h"
#include "render/RasterGlyphs.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/RenderText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace td {

namespace {

// Adds a half and truncates towards zero: 2.5 gives 3, while -2.7 gives -2.
int64_t rounded(float v)
{
    return static_cast<int64_t>(std::trunc(v + 0.5f));
}

class ScaleDrawing {
public:
    ScaleDrawing(RasterSet set, const ScaleRecord& scale) : m_set(set), m_scale(scale)
    {
        // The two-colour set looks up its cell by the low six bits of the font byte; the colour
        // set takes the font as it is.
        if (set == RasterSet::Q300)
            RasterQ300::GetFontCell(scale.font & 0x3F, m_cellWidth, m_cellHeight);
        else
            RasterQ700::GetFontCell(scale.font, m_cellWidth, m_cellHeight);
    }

    int32_t Draw()
    {
        if (m_scale.orientation > 4)
            return 0;
        const float range = m_scale.max - m_scale.min;
        // The subtraction is done in 64 bits because the difference of two far corners can exceed
        // int32_t.
        const float length = vertical() ? float(int64_t(m_scale.y2) - m_scale.y1) : float(int64_t(m_scale.x2) - m_scale.x1);
        float tickPixels = 0;
        if (m_scale.tickStep != 0) {
            const float n = range / m_scale.tickStep;
            // A base line of 200 pixels with range 100 and step 5 has 20 steps of 10 pixels. n may
            // have a fraction; the loop then stops at the last whole step.
            tickPixels = length / n;
            if (MarksDrawable(n))
                for (int32_t i = 0; i <= n; ++i)
                    mark(position(i, n, tickPixels), 2);
        }
        if (m_scale.labelStep == 0)
            return 0;
        // Labels sit on the ticks when the label step is a whole number of tick steps.
        const float k = m_scale.tickStep != 0 ? std::trunc(m_scale.labelStep / m_scale.tickStep) : 0;
        // Steps of 20 and 5 give k = 4 and match exactly; 25 and 10 give k = 2, and 20 is not 25,
        // so those labels are spaced on their own.
        const bool onTicks = m_scale.tickStep != 0 && k * m_scale.tickStep == m_scale.labelStep;
        const float m = range / m_scale.labelStep;
        const float labelPixels = length / m;
        if (!MarksDrawable(m))
            return 0;
        // Every label is drawn, also where the steps are too close for their texts: the
        // terminal shows them over each other, and so does the preview.
        int32_t longest = 0;
        for (int32_t t = m_scale.skipFirst ? 1 : 0; t <= m; ++t) {
            // On ticks the offset is built from the tick distance, so label 2 with k = 4 rounds
            // exactly like tick 8 and cannot land a pixel beside it.
            const int32_t p = onTicks ? position(t, m, t * k * tickPixels, true) : position(t, m, labelPixels);
            // One pixel longer than a tick, so it covers the tick at the same place.
            mark(p, 3);
            const std::string text = labelText(t);
            label(p, text);
            longest = std::max(longest, static_cast<int32_t>(text.size()));
        }
        return longest;
    }

private:
    bool vertical() const { return m_scale.orientation <= 1; }
    bool below() const { return m_scale.orientation == 4; }
    bool right() const { return m_scale.side != 0; }

    // The position of step i of n, step pixels apart (offset already in pixels when
    // given); the last step exactly at the end of the base line.
    int32_t position(int32_t i, float n, float pixels, bool offsetGiven = false) const
    {
        const int64_t offset = rounded(offsetGiven ? pixels : i * pixels);
        // True just for a whole n at its last step; it returns the corner itself, free of
        // rounding. With n = 3.3 no step is the end.
        const bool end = float(i) == n;
        using RasterCurves::Clamped;
        switch (m_scale.orientation) {
        case 0: return end ? m_scale.y1 : Clamped(m_scale.y2 - offset);
        case 1: return end ? m_scale.y2 : Clamped(m_scale.y1 + offset);
        case 3: return end ? m_scale.x1 : Clamped(m_scale.x2 - offset);
        default: return end ? m_scale.x2 : Clamped(m_scale.x1 + offset);
        }
    }

    std::string labelText(int32_t t) const
    {
        // In single precision, as the terminal adds: where the steps meet -min the sum is
        // exactly 0.
        return FormatC("%g", double(m_scale.min + m_scale.labelStep * float(t)));
    }

    void pixel(int32_t x, int32_t y) const
    {
        if (m_set == RasterSet::Q300)
            RasterPutPixelMode(x, y, 1);
        else
            RasterPutPixelColor(x, y, m_scale.colour);
    }

    // A tick or label mark of size pixels away from the base line.
    void mark(int32_t p, int32_t size) const
    {
        using RasterCurves::Clamped;
        // Starts at 1, so the base line's own pixel is left alone.
        for (int32_t k = 1; k <= size; ++k) {
            if (!vertical())
                pixel(p, Clamped(below() ? int64_t(m_scale.y1) + k : int64_t(m_scale.y1) - k));
            else
                pixel(Clamped(right() ? int64_t(m_scale.x2) + k : int64_t(m_scale.x1) - k), p);
        }
    }

    void label(int32_t p, const std::string& text) const
    {
        // Fonts 0 and 1 go to the String8 functions with the text unchanged; higher ones take it
        // through OemToText first.
        const bool wide = m_scale.font > 1;
        if (!vertical()) {
            // Distance from the base line to the text's centre: a cell 8 high gives 9, clear of
            // the 3 pixel mark.
            const int32_t away = m_cellHeight / 2 + 5;
            const int32_t y = below() ? m_scale.y1 + away : m_scale.y1 - away;
            if (m_set == RasterSet::Q300) {
                const auto font = static_cast<uint8_t>(m_scale.font);
                wide ? RasterQ300::DrawStringCentred(p, y, OemToText(text), font)
                     : RasterQ300::DrawString8Centred(p, y, text, font);
            } else {
                wide ? RasterQ700::DrawStringCentred(p, y, OemToText(text), m_scale.font, kNoBackground, m_scale.colour)
                     : RasterQ700::DrawString8Centred(p, y, text, m_scale.font, kNoBackground, m_scale.colour);
            }
            return;
        }
        // Left labels end at a common edge, so x depends on the text's length: three characters 6
        // wide start at x1 - 22. Right labels all start at x2 + 5.
        const int32_t x = right() ? m_scale.x2 + 5 : m_scale.x1 - static_cast<int32_t>(text.size()) * m_cellWidth - 4;
        const int32_t y = p - m_cellHeight / 2 + 1;
        if (m_set == RasterSet::Q300) {
            const auto font = static_cast<uint8_t>(m_scale.font);
            wide ? RasterQ300::DrawString(x, y, OemToText(text), font) : RasterQ300::DrawString8(x, y, text, font);
        } else {
            wide ? RasterQ700::DrawString(x, y, OemToText(text), m_scale.font, kNoBackground, m_scale.colour)
                 : RasterQ700::DrawString8(x, y, text, m_scale.font, kNoBackground, m_scale.colour);
        }
    }

    RasterSet m_set;
    // Held by reference: the record must outlive the drawing, as it does in the functions below,
    // which use a temporary.
    const ScaleRecord& m_scale;
    int32_t m_cellWidth = 0;
    int32_t m_cellHeight = 0;
};

} // namespace

int32_t RasterQ300::DrawScale(const ScaleRecord& scale)
{
    return ScaleDrawing(RasterSet::Q300, scale).Draw();
}

int32_t RasterQ700::DrawScale(const ScaleRecord& scale)
{
    return ScaleDrawing(RasterSet::Q700, scale).Draw();
}

} // namespace td
