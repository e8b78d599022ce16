#pragma once
// The box computation both drawing sets of the firmware-style renderer share: the pixels
// a run of characters, or a text field around it, covers from a top-left corner.

#include <cstdint>
#include <span>

namespace td {

// One font kind of a drawing set: its cell and the blank columns and rows at its right
// and bottom.
struct FontKindMetrics {
    int32_t width = 0;
    int32_t height = 0;
    int32_t gapX = 0;
    int32_t gapY = 0;
};

// The kind's row of a set's table; null outside it.
inline const FontKindMetrics* FindFontKind(std::span<const FontKindMetrics> kinds, uint32_t kind)
{
    return kind < kinds.size() ? &kinds[kind] : nullptr;
}

// A font as the box computation sees it: the value the caller passed (compared whole, so
// a font byte with extra flags takes none of the corrections of its kind), its cell, its
// trailing gap and which value is the set's 32 by 32 kind.
struct TextBoxFont {
    uint32_t value = 0;
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    int32_t gapX = 0;
    int32_t gapY = 0;
    uint32_t bigKind = 0;
};

// The text box of length characters in rows rows; inset moves the corner inside a frame.
void ComputeTextBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, const TextBoxFont& font, int32_t length,
                    int32_t rows, bool inset);
// The text box without inset, grown by a frame when framed: one more row for the kinds
// 1, 2 and 4 (and 5 where withKind5), then 10 pixels each way.
void ComputeFieldBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, const TextBoxFont& font, int32_t length,
                     int32_t rows, bool framed, bool withKind5);

} // namespace td
