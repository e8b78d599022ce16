/*
 * Turns field values into validation codes: GetFieldNumber reduces a field to a number, the level
 * and frame checks compare a number with a range, and CheckFontRule tests a font against a list of
 * cells or of size texts. Nothing is stored or changed.
 */
#include "terminal/ModelChecks.h"

#include "core/DDataField.h"
#include "core/fields/DFFixedFont.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace td {

namespace {

using Cell = std::pair<uint32_t, uint32_t>;

// Each list contains the one before it: B adds 6 by 8 and C adds 12 by 16, so a 12 by 16 font
// passes C but fails A and B.
constexpr std::array<Cell, 6> kCellsA = {{{5, 5}, {8, 8}, {8, 16}, {16, 8}, {16, 16}, {32, 32}}};
constexpr std::array<Cell, 7> kCellsB = {
    {{5, 5}, {6, 8}, {8, 8}, {8, 16}, {16, 8}, {16, 16}, {32, 32}}};
constexpr std::array<Cell, 8> kCellsC = {
    {{5, 5}, {6, 8}, {8, 8}, {8, 16}, {12, 16}, {16, 8}, {16, 16}, {32, 32}}};
constexpr std::array<std::string_view, 7> kSizesD = {"5x5", "6x8", "8x8", "8x16",
                                                      "16x8", "16x16", "32x32"};

template <size_t N>
int32_t checkCell(const DFFixedFont& font, const std::array<Cell, N>& cells)
{
    const Cell cell {font.GetWidth(), font.GetHeight()};
    return std::find(cells.begin(), cells.end(), cell) != cells.end() ? 0 : kIllegalFont;
}

int32_t checkSizeText(const DFFixedFont& font, bool with12x16)
{
    const std::string& text = font.GetSizeText();
    // The text must match exactly. The fixed sizes equal those of kCellsB, so a size added for
    // both kinds of rule must go into both lists.
    const bool listed = std::find(kSizesD.begin(), kSizesD.end(), text) != kSizesD.end() ||
                        (with12x16 && text == "12x16") ||
                        text == DFFixedFont::ResizableSizeText();
    return listed ? 0 : kIllegalFont;
}

} // namespace

int64_t GetFieldNumber(const DDataField& field)
{
    if (const auto* number = dynamic_cast<const DUnsigned*>(&field))
        return number->GetValue();
    if (const auto* number = dynamic_cast<const DUnsignedLong*>(&field))
        return number->GetValue();
    if (const auto* number = dynamic_cast<const DInteger*>(&field))
        return number->GetValue();
    if (const auto* number = dynamic_cast<const DEnumerated*>(&field))
        return number->GetValue();
    return ParseLong32(field.GetTextValue());
}

int32_t CheckSecurityLevelValue(int64_t level)
{
    return level < 0 || level > 8 ? kIllegalSecurityLevel : 0;
}

int32_t CheckFrameTypeValue(int64_t frameType, int32_t highestFrameType)
{
    // The 64-bit value is compared unnarrowed, so a huge number cannot wrap into range. With a
    // highest type of 1, type 2 is refused.
    return frameType >= 0 && frameType <= highestFrameType ? 0 : kIllegalFrameType;
}

int32_t CheckFontRule(const DFFixedFont& font, FontRule rule)
{
    switch (rule) {
    case FontRule::A: return checkCell(font, kCellsA);
    case FontRule::B: return checkCell(font, kCellsB);
    case FontRule::C: return checkCell(font, kCellsC);
    case FontRule::D: return checkSizeText(font, false);
    case FontRule::E: return checkSizeText(font, true);
    }
    // Reached only by a value outside the enumerators, which is refused.
    return kIllegalFont;
}

} // namespace td
