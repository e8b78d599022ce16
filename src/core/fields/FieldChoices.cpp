/*
 * Walks a field's choices in number order and passes on those it accepts; the list filler only
 * supplies a visitor that appends.
 */
#include "core/fields/FieldChoices.h"

#include "core/DDataField.h"

namespace td {

int ForEachAcceptedChoice(const DDataField& field, const std::function<void(int n, const char* text)>& visit)
{
    const int count = field.GetChoiceCount();
    for (int n = 0; n < count; ++n) {
        const char* text = field.GetChoiceText(n);
        if (text && field.IsValidText(text))
            visit(n, text);
    }
    // Refused choices count too, so this can exceed the number of visits.
    return count;
}

int FillListFromChoices(const DDataField& field, std::vector<std::string>& list)
{
    return ForEachAcceptedChoice(field, [&list](int, const char* text) { list.emplace_back(text); });
}

} // namespace td
