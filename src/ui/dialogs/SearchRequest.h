#pragma once
// What the Find dialog and a searchable view exchange: the text to find (OEM bytes and
// UTF-16), the options and the direction, and which option buttons the view supports;
// and the two matchers a view tests its texts with.

#include <array>
#include <string>
#include <string_view>

namespace td {

struct SearchRequest {
    // The option buttons, in the order of OptionEnabled.
    enum Option { kWholeWordOption, kLanguageOnlyOption, kMatchCaseOption, kUpOption, kDownOption };

    bool LanguageOnly = false;
    bool WholeWord = false;
    bool MatchCase = false;
    // The view supplied the text as UTF-16.
    bool IsWide = false;
    // +1 down, -1 up.
    int Direction = 1;
    std::string Text;
    std::u16string TextW;
    std::array<bool, 5> OptionEnabled{true, true, true, true, true};

    void Copy(const SearchRequest& other) { *this = other; }
};

// Whether text (OEM bytes, or UTF-16) holds the request's text under its case and
// whole-word options. A whole word stands between characters that are no ASCII letters or
// digits (or the ends of the text). The request is never changed; an empty text to find
// matches nothing.
bool MatchAnsi(std::string_view text, const SearchRequest& request);
bool MatchWide(std::u16string_view text, const SearchRequest& request);

} // namespace td
