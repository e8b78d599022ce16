#pragma once
// The text of a key label made from a block's name: split into the upper and lower label
// of a key field, or broken into the lines of a label drawn beside a key.

#include <cstdint>
#include <string>
#include <vector>

namespace td {

template <typename Text>
struct KeyFieldLabelOf {
    // False: the label fits one line and stands as the lower label alone.
    bool twoLines = false;
    Text upper;
    Text lower;
};
using KeyFieldLabel = KeyFieldLabelOf<std::string>;

// A label longer than limit characters is split at the last blank among its first limit + 1
// characters, else after limit characters; the lower label keeps at most limit characters.
// The wide form counts wide characters.
KeyFieldLabel SplitKeyFieldLabel(const std::string& label, int32_t limit);
KeyFieldLabelOf<std::u16string> SplitKeyFieldLabel(const std::u16string& label, int32_t limit);
// One line per word (blanks dropped); a word longer than maxLine goes on in further lines
// of maxLine characters.
std::vector<std::string> BreakLabelLines(const std::string& label, int32_t maxLine);

} // namespace td
