#pragma once
// Comparison of names, keywords and choice texts without regard to case, the same in
// every process locale: only the ASCII letters fold.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace td {

inline char FoldAsciiCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

inline bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldAsciiCase(x) == FoldAsciiCase(y);
           });
}

// Order without regard to case: -1, 0 or 1, byte by byte after folding, a shorter text
// before a longer one it begins.
inline int CompareNoCase(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(FoldAsciiCase(a[i]));
        const auto y = static_cast<unsigned char>(FoldAsciiCase(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

inline bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// The order of sorted lists: without regard to case, a text that does not begin with a
// letter or a digit ("<None>", "[Current default]") ahead of those that do. Bytes above
// 127 count as letters.
inline bool SortedListLess(std::string_view a, std::string_view b)
{
    const auto plain = [](std::string_view text) {
        if (text.empty())
            return false;
        const auto c = static_cast<unsigned char>(text.front());
        return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    if (plain(a) != plain(b))
        return !plain(a);
    return CompareNoCase(a, b) < 0;
}

} // namespace td
