#include "core/fields/FieldChoices.h"

#include "core/DDataField.h"

namespace td {

int FillListFromChoices(const DDataField& field, std::vector<std::string>& list)
{
    const int count = field.GetChoiceCount();
    for (int n = 0; n < count; ++n) {
        const char* text = field.GetChoiceText(n);
        if (text && field.IsValidText(text))
            list.emplace_back(text);
    }
    return count;
}

} // namespace td
