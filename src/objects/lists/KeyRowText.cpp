/*
 * Builds the tab-separated row of a function key from its name and its action columns. An unused
 * key has no action columns, so its row ends right after the tab that follows the name.
 */
#include "objects/lists/KeyRowText.h"

#include "objects/lists/DKey.h"
#include "objects/lists/KeyListSeams.h"
#include "objects/lists/KeySteps.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace td {

std::string FormatKeyName(const DKey& key)
{
    return FormatC("F%u", key.no.GetValue());
}

std::string FormatKeyAction(const DKey& key)
{
    if (key.IsUnused())
        return {};
    const int32_t action = key.type.GetValue();
    std::string text = key.type.GetTextValue();
    if (IsStepFunction(action) && key.value.IsSupported())
        text += FormatC("%u", key.value.GetValue());
    // Either branch brings the row to two tabs after the key function, so the block name and the
    // signal share the last column.
    text += '\t';
    if (action == KeyFunction::BlockJump) {
        const auto block = static_cast<int32_t>(key.blockNo.GetValue());
        text += FormatC("%d\t", block) + (BlockExists(block) ? GetBlockName(block) : LoadResString(kMissingBlockText));
    } else {
        text += '\t' + key.io.GetAddress();
    }
    return OemToAnsi(text);
}

std::string FormatKeyRow(const DKey& key)
{
    return FormatKeyName(key) + '\t' + FormatKeyAction(key);
}

} // namespace td
