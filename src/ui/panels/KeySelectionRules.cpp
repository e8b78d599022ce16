/*
 * Sorts the keys into free ones and ones shown with their definition, and notes the lowest free
 * key in passing.
 */
#include "ui/panels/KeySelectionRules.h"

#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/KeyRowText.h"
#include "terminal/THardware.h"

#include <algorithm>

namespace td {

bool IsKeyInRange(const TFKey* range, int32_t keyNo)
{
    // The end is exclusive: first key 9 with 8 keys covers 9 to 16.
    return range && keyNo >= range->GetFirstKeyNo() && keyNo < range->GetFirstKeyNo() + range->GetKeyCount();
}

KeySelectionChoices MarkFreeKeys(const TFKey* range, DKeyContainer* keys, const TFKey* keyFieldRange)
{
    KeySelectionChoices choices;
    for (int32_t n = 1; n <= KeySelectionChoices::kKeys; ++n) {
        KeySelectionChoices::Choice& choice = choices.keys[n - 1];
        choice.free = keys && IsKeyInRange(range, n) && !keys->FindKey(n);
        if (choice.free) {
            choice.text = "F" + std::to_string(n);
            // Keys are visited in ascending order, so the first hit is the lowest.
            if (!choices.lowestFree)
                choices.lowestFree = n;
            if (!choices.lowestFreeKeyField && IsKeyInRange(keyFieldRange, n))
                choices.lowestFreeKeyField = n;
            continue;
        }
        // A local key supplies the row text, so a key outside the range that the list does not
        // define gets a text too.
        DKey key(n);
        if (const DKey* stored = keys ? keys->FindKey(n) : nullptr)
            key.Assign(*stored);
        choice.text = FormatKeyRow(key);
        std::replace(choice.text.begin(), choice.text.end(), '\t', ' ');
    }
    return choices;
}

} // namespace td
