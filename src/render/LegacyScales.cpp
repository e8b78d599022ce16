/*
 * Draws the ticks and labels of a linear scale along one side of a rectangle, for integer and for
 * real limits. The two entry points turn away orientations they don't handle, and ScaleDrawing
 * does the rest: Draw divides the range by each step, walk turns mark numbers into pixel
 * positions, and tick and label place the marks beside the axis. The result is the longest label
 * in characters, 0 when none was drawn.
 */
#include "render/LegacyScales.h"

#include "platform/Numbers.h"
#include "render/LegacyRasterRenderer.h"
#include "render/LegacyScaleValues.h"
#include "render/MostScaleMarks.h"
#include "render/RasterCurves.h"
#include "render/RasterPrimitives.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

namespace td::LegacyRasterRenderer {

namespace {

constexpr int32_t kMinorTick = 2;
constexpr int32_t kMajorTick = 3;

std::string labelOf(int64_t value)
{
    return std::to_string(value);
}

// Float values promote to double and so arrive here, while the integer scale's 64-bit running
// value picks the overload above.
std::string labelOf(double value)
{
    return FormatC("%g", value);
}

// Keeps only a reference to the scale, which must therefore outlive the object.
template <class Number>
class ScaleDrawing {
public:
    explicit ScaleDrawing(const Scale<Number>& scale, bool exactEnd) : m_scale(scale), m_exactEnd(exactEnd)
    {
        GetFontCell(scale.kind, m_cellWidth, m_cellHeight);
    }

    int32_t Draw()
    {
        const int64_t length =
            vertical() ? int64_t(m_scale.y2) - m_scale.y1 : int64_t(m_scale.x2) - m_scale.x1;
        const double range = double(m_scale.maximum) - double(m_scale.minimum);
        if (m_scale.minorStep != 0)
            walk(range / double(m_scale.minorStep), double(length), 0, [this](int32_t p) { tick(p, kMinorTick); });
        int32_t longest = 0;
        if (m_scale.majorStep != 0) {
            // Labels count up by the major step from the first labelled tick.
            Running value = m_scale.minimum;
            if (m_scale.skipFirst)
                value += m_scale.majorStep;
            walk(range / double(m_scale.majorStep), double(length), m_scale.skipFirst ? 1 : 0, [&](int32_t p) {
                tick(p, kMajorTick);
                const std::string text = labelOf(value);
                label(p, text);
                longest = std::max(longest, static_cast<int32_t>(text.size()));
                value += m_scale.majorStep;
            });
        }
        return longest;
    }

private:
    using Running = std::conditional_t<std::is_integral_v<Number>, int64_t, float>;

    // Calls at(position) for i = first, first + 1, ... while i <= n.
    template <class At>
    void walk(double n, double length, int32_t first, At at) const
    {
        if (!MarksDrawable(n))
            return;
        // n may be fractional: a range of 10 with step 4 over 100 pixels gives n = 2.5 and marks
        // at 0, 40 and 80.
        const double step = length / n;
        for (int32_t i = first; i <= n; ++i) {
            // Mark 0 is set apart because with n = 0 the step is not finite, and 0 times it would
            // not be a number.
            int64_t offset = i == 0 ? 0 : int64_t(std::floor(i * step));
            // Rounding can leave floor one pixel short of the end; this puts the last mark exactly
            // there when n is whole.
            if (m_exactEnd && i == n)
                offset = int64_t(length);
            at(position(offset));
        }
    }

    int32_t position(int64_t offset) const
    {
        switch (m_scale.orientation) {
        // Orientation 0 counts upward from y2, 1 downward from y1, 3 leftward from x2, and the
        // others rightward from x1.
        case 0: return RasterCurves::Clamped(m_scale.y2 - offset);
        case 1: return RasterCurves::Clamped(m_scale.y1 + offset);
        case 3: return RasterCurves::Clamped(m_scale.x2 - offset);
        default: return RasterCurves::Clamped(m_scale.x1 + offset);
        }
    }

    bool vertical() const { return m_scale.orientation <= 1; }
    bool below() const { return m_scale.orientation == 4; }
    bool right() const { return m_scale.labelSide != 0; }

    // A tick of size pixels away from the axis.
    void tick(int32_t p, int32_t size) const
    {
        using RasterCurves::Clamped;
        for (int32_t k = 1; k <= size; ++k) {
            if (!vertical())
                RasterSetPixel(p, Clamped(below() ? int64_t(m_scale.y1) + k : int64_t(m_scale.y1) - k));
            else
                RasterSetPixel(Clamped(right() ? int64_t(m_scale.x2) + k : int64_t(m_scale.x1) - k), p);
        }
    }

    void label(int32_t p, const std::string& text) const
    {
        if (!vertical()) {
            // With 5-pixel cells this is 7, so the label fills pixels 5 to 9 from the axis and
            // clears the 3-pixel major tick.
            const int32_t away = m_cellHeight / 2 + 5;
            DrawStringCentered(p, below() ? m_scale.y1 + away : m_scale.y1 - away, text, m_scale.kind);
        } else if (right()) {
            DrawString(m_scale.x2 + 5, p - 2, text, m_scale.kind);
        } else {
            // "100" in 5-pixel cells starts 19 pixels left of x1 and its last cell ends at x1 - 5;
            // p - 2 centres the 5 rows on the tick.
            DrawString(m_scale.x1 - static_cast<int32_t>(text.size()) * m_cellWidth - 4, p - 2, text, m_scale.kind);
        }
    }

    const Scale<Number>& m_scale;
    bool m_exactEnd;
    int32_t m_cellWidth = 0;
    int32_t m_cellHeight = 0;
};

} // namespace

int32_t DrawIntScale(const Scale<int32_t>& scale)
{
    if (scale.orientation > 4)
        return 0;
    return ScaleDrawing<int32_t>(scale, false).Draw();
}

int32_t DrawFloatScale(const Scale<float>& scale)
{
    // Orientation 4, with marks below the axis, is accepted for integer scales only.
    if (scale.orientation > 3)
        return 0;
    return ScaleDrawing<float>(scale, true).Draw();
}

} // namespace td::LegacyRasterRenderer
