/*
 * Tests whether a text holds the text of a search request. Both matchers bring their input to
 * UTF-16 and hand it to matchUnits, which applies the case and whole-word options; MatchAnsi
 * converts the request's Text, while MatchWide takes TextW as it is.
 */
#include "ui/dialogs/SearchRequest.h"

#include "platform/CodePage.h"

#include <QChar>

namespace td {

namespace {

bool isWordUnit(char16_t unit)
{
    // An underscore or an accented letter ends a word: "net" is a whole word in "my_net".
    return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
}

std::u16string upperCase(std::u16string_view text)
{
    std::u16string upper(text);
    // Converting unit by unit keeps the length, so positions in the copy are those of the text.
    for (char16_t& unit : upper)
        unit = QChar(unit).toUpper().unicode();
    return upper;
}

bool matchUnits(std::u16string_view text, std::u16string_view wanted, const SearchRequest& request)
{
    // find() reports an empty text at the position where it starts, so the loop below could stay
    // at one place for ever.
    if (wanted.empty())
        return false;
    // Declared outside the block because text and wanted become views into these strings.
    std::u16string upperText, upperWanted;
    if (!request.MatchCase) {
        upperText = upperCase(text);
        upperWanted = upperCase(wanted);
        text = upperText;
        wanted = upperWanted;
    }
    for (size_t at = text.find(wanted); at != std::u16string_view::npos; at = text.find(wanted, at + wanted.size())) {
        if (!request.WholeWord)
            return true;
        const size_t end = at + wanted.size();
        const bool startsWord = at == 0 || !isWordUnit(text[at - 1]);
        const bool endsWord = end == text.size() || !isWordUnit(text[end]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

} // namespace

bool MatchAnsi(std::string_view text, const SearchRequest& request)
{
    // The OEM code page has one UTF-16 unit per byte: positions and word boundaries stay.
    return matchUnits(OemToWide(text), OemToWide(request.Text), request);
}

bool MatchWide(std::u16string_view text, const SearchRequest& request)
{
    return matchUnits(text, request.TextW, request);
}

} // namespace td
