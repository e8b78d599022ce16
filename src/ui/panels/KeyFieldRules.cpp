/*
 * Derives the key numbers behind the text columns from a key range, and the enabled controls from
 * the size choice and the key count.
 */
#include "ui/panels/KeyFieldRules.h"

#include "terminal/THardware.h"

#include <algorithm>

namespace td {

KeyFieldColumns GetKeyFieldColumns(const TFKey* range)
{
    KeyFieldColumns columns;
    if (!range)
        return columns;
    columns.first = range->GetFirstKeyNo();
    columns.keyCount = range->GetKeyCount();
    // A range of 8 keys binds 6 columns and one of 4 binds 4; a negative count binds none.
    columns.bound = std::clamp(columns.keyCount, 0, KeyFieldColumns::kColumns);
    return columns;
}

KeyFieldControlStates GetKeyFieldControlStates(bool disabled, bool twoLines, bool singleRow, int32_t keyCount)
{
    KeyFieldControlStates states;
    states.twoLines = !singleRow;
    states.textsGroup = !disabled;
    states.upperLabel = twoLines && !singleRow;
    states.lowerLabel = !disabled;
    states.showEmpty = !disabled;
    for (int32_t i = 0; i < KeyFieldColumns::kColumns; ++i) {
        // With 4 keys, columns 0 to 3 are present and 4 and 5 stay disabled.
        const bool present = keyCount > i;
        states.keyName[i] = present && !disabled;
        states.lower[i] = present && !disabled;
        states.upper[i] = present && twoLines && !singleRow;
    }
    return states;
}

} // namespace td
