/*
 * Keeps one table from card type to dialog runner, which one function fills or empties and the
 * other searches.
 */
#include "ui/settings/CardDialogSeam.h"

#include <map>

namespace td {

namespace {

std::map<int32_t, CardDialogRunner>& runners()
{
    // Created on first use, so runners can be registered during static initialisation.
    static std::map<int32_t, CardDialogRunner> table;
    return table;
}

} // namespace

void SetCardDialog(int32_t cardType, CardDialogRunner runner)
{
    if (runner)
        runners()[cardType] = std::move(runner);
    else
        runners().erase(cardType);
}

const CardDialogRunner* GetCardDialog(int32_t cardType)
{
    const auto found = runners().find(cardType);
    return found == runners().end() ? nullptr : &found->second;
}

} // namespace td
