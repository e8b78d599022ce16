/*
 * Cuts label text to a given width in two ways: both SplitKeyFieldLabel forms share one template
 * that yields at most two parts, while BreakLabelLines yields as many lines as the words need.
 */
#include "ui/diagram/KeyFieldLabel.h"

#include <algorithm>

namespace td {

namespace {

template <typename Text>
KeyFieldLabelOf<Text> split(const Text& label, int32_t limit)
{
    KeyFieldLabelOf<Text> result;
    const auto m = size_t(std::max(limit, 0));
    if (label.size() <= m) {
        result.lower = label;
        return result;
    }
    result.twoLines = true;
    // One character past the limit is searched too, so a blank right after a full upper part
    // counts: "MAIN PUMP" with limit 4 gives "MAIN" and "PUMP".
    const Text head = label.substr(0, m + 1);
    const size_t blank = head.rfind(typename Text::value_type(' '));
    if (blank != Text::npos) {
        result.upper = label.substr(0, blank);
        result.lower = label.substr(blank + 1, m);
    } else {
        result.upper = label.substr(0, m);
        result.lower = label.substr(m, m);
    }
    return result;
}

} // namespace

KeyFieldLabel SplitKeyFieldLabel(const std::string& label, int32_t limit)
{
    return split(label, limit);
}

KeyFieldLabelOf<std::u16string> SplitKeyFieldLabel(const std::u16string& label, int32_t limit)
{
    return split(label, limit);
}

std::vector<std::string> BreakLabelLines(const std::string& label, int32_t maxLine)
{
    // At least 1, since a zero step would keep the inner loop from ever advancing.
    const auto width = size_t(std::max(maxLine, 1));
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < label.size()) {
        if (label[at] == ' ') {
            ++at;
            continue;
        }
        const size_t end = std::min(label.find(' ', at), label.size());
        for (size_t start = at; start < end; start += width)
            lines.push_back(label.substr(start, std::min(width, end - start)));
        at = end;
    }
    return lines;
}

} // namespace td
