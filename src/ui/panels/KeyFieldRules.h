#pragma once
// What the key field dialog shows without asking any widget: which keys its six text
// columns stand for and which of its controls are enabled for a size choice.

#include <array>
#include <cstdint>

namespace td {

class TFKey;

// Column i stands for key first + i and for the key field's label entry i; only the first
// bound columns (at most six) take texts.
struct KeyFieldColumns {
    static constexpr int32_t kColumns = 6;
    int32_t first = 0;
    int32_t keyCount = 0;
    int32_t bound = 0;
};
// No range: no column is bound.
KeyFieldColumns GetKeyFieldColumns(const TFKey* range);

struct KeyFieldControlStates {
    bool twoLines = false;
    bool textsGroup = false;
    bool upperLabel = false;
    bool lowerLabel = false;
    bool showEmpty = false;
    std::array<bool, KeyFieldColumns::kColumns> keyName{};
    std::array<bool, KeyFieldColumns::kColumns> lower{};
    std::array<bool, KeyFieldColumns::kColumns> upper{};
};
// disabled: "Disabled" checked; twoLines: "2 lines" checked; singleRow: the range offers one
// label row only; keyCount: the keys of the range.
KeyFieldControlStates GetKeyFieldControlStates(bool disabled, bool twoLines, bool singleRow, int32_t keyCount);

} // namespace td
