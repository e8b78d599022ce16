#pragma once
// Which keys the key selection dialogs offer: the keys 1 to 22 of a range that no key of
// the list defines yet; the others are shown with their definition and cannot be chosen.

#include <array>
#include <cstdint>
#include <string>

namespace td {

class DKeyContainer;
class TFKey;

struct KeySelectionChoices {
    static constexpr int32_t kKeys = 22;
    struct Choice {
        bool free = false;
        // The radio's text: "F<n>" for a free key, else the key's row with blanks for tabs.
        std::string text;
    };
    std::array<Choice, kKeys> keys;
    // The lowest free key, and the lowest free key of the key-field range; 0 for none.
    int32_t lowestFree = 0;
    int32_t lowestFreeKeyField = 0;
};
// Whether the key lies in the range; never for a null range.
bool IsKeyInRange(const TFKey* range, int32_t keyNo);
// range and keys may be null (nothing is free); keyFieldRange null: no key-field range.
KeySelectionChoices MarkFreeKeys(const TFKey* range, DKeyContainer* keys, const TFKey* keyFieldRange);

} // namespace td
