#pragma once
// Where both drawing sets place a string of n characters in a font's cells, and the boxes
// of framed strings and scaled fields. Positions are worked out in 64 bits and cut to the
// 32-bit range, so lengths and coordinates from project files cannot overflow.

#include "render/TextBoxes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace td {

class ColorScreen;

// A font's cell and the blank columns and rows at its right and bottom.
using CellMetrics = FontKindMetrics;

// A kind's metrics from a drawing set's GetFontCell and GetFontGap.
inline CellMetrics MetricsOf(void (*cell)(uint32_t, int32_t&, int32_t&), void (*gap)(uint32_t, int32_t&, int32_t&),
                             uint32_t kind)
{
    CellMetrics m;
    cell(kind, m.width, m.height);
    gap(kind, m.gapX, m.gapY);
    return m;
}

inline int32_t ClampedX(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The text's left when centred on cx (the trailing gap left out) and its top when centred
// on cy.
inline int32_t CentredX(int32_t cx, size_t n, const CellMetrics& m)
{
    return ClampedX(cx - (int64_t(n) * m.width - m.gapX) / 2);
}
inline int32_t CentredY(int32_t cy, const CellMetrics& m) { return cy - (m.height - m.gapY) / 2; }
// Centred between x1 and x2, never left of x1.
inline int32_t BetweenX(int32_t x1, int32_t x2, size_t n, const CellMetrics& m)
{
    return std::max(x1, ClampedX((int64_t(x1) + x2) / 2 - (int64_t(n) * m.width - m.gapX) / 2));
}
// Centred on cx with the whole cells.
inline int32_t HCentredX(int32_t cx, size_t n, const CellMetrics& m)
{
    return ClampedX(cx - int64_t(n) * m.width / 2);
}

// A framed string's box and its text's top left.
struct FramedBox {
    int32_t x1, y1, x2, y2, textX, textY;
};

inline FramedBox FramedBoxAt(int32_t x, int32_t y, size_t n, const CellMetrics& m, int32_t margin)
{
    return {x,
            y,
            ClampedX(int64_t(x) + 2 * int64_t(margin) + int64_t(n) * m.width),
            ClampedX(int64_t(y) + 2 * int64_t(margin) + m.height),
            ClampedX(int64_t(x) + margin + 1),
            ClampedX(int64_t(y) + margin)};
}

// The scalable font's text box: the given corner, and all sides 5 pixels inwards when
// framed.
inline void ScalableTextBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, bool framed, int32_t givenX2,
                            int32_t givenY2)
{
    x2 = givenX2;
    y2 = givenY2;
    if (framed) {
        x1 = ClampedX(int64_t(x1) + 5);
        y1 = ClampedX(int64_t(y1) + 5);
        x2 = ClampedX(int64_t(x2) - 5);
        y2 = ClampedX(int64_t(y2) - 5);
    }
}

// Moves both sides of a scaled box inwards so that n characters keep the width they have
// in a full field of fieldLength and stay centred.
inline void JustifyScaledBox(int32_t& x1, int32_t& x2, size_t n, int32_t fieldLength)
{
    if (fieldLength == 0)
        return;
    const int64_t inset = (int64_t(fieldLength) - int64_t(n)) * (int64_t(x2) - x1) / fieldLength / 2;
    x1 = ClampedX(x1 + inset);
    x2 = ClampedX(x2 - inset);
}

// Calls draw(i, x) for each of n cells from x on that can reach the current screen.
template <class Draw>
void ForEachVisibleCell(int32_t x, size_t n, int32_t cellWidth, Draw draw);

// Negative x1, y1 become 0; x2 and y2 are cut to the current screen's last column and row.
void ClampToDisplay(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2);

// The current screen's width, 0 without one.
int32_t CurrentScreenWidth();

template <class Draw>
void ForEachVisibleCell(int32_t x, size_t n, int32_t cellWidth, Draw draw)
{
    // The widest glyph reaches 32 pixels right of its cell's left.
    constexpr int64_t kWidestGlyph = 32;
    const int64_t width = CurrentScreenWidth();
    for (size_t i = 0; i < n; ++i) {
        const int64_t cellX = int64_t(x) + int64_t(i) * cellWidth;
        if (cellX >= width)
            break;
        if (cellX + kWidestGlyph >= 0)
            draw(i, int32_t(cellX));
    }
}

} // namespace td
