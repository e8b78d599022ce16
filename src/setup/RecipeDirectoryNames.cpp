/*
 * Cuts a directory name out of free text and numbers it until the caller's test accepts it.
 */
#include "setup/RecipeDirectoryNames.h"

#include "core/CharFilters.h"

#include <algorithm>

namespace td {

std::string RecipeDirectoryNameFromText(std::string_view text)
{
    const auto end = std::find_if_not(text.begin(), text.end(),
                                      [](char c) { return IsRecipeNameChar(static_cast<unsigned char>(c)); });
    const size_t length = std::min<size_t>(static_cast<size_t>(end - text.begin()), kRecipeDirectoryNameLength);
    return std::string(text.substr(0, length));
}

std::string MakeUniqueRecipeDirectoryName(const std::string& name, const std::function<bool(const std::string&)>& exists)
{
    std::string candidate = name;
    std::string base = name;
    // With "RECIPES1" refused, number 1 cuts the base to "RECIPES" and tries "RECIPES1" again,
    // then "RECIPES2"; number 10 gives "RECIPE10". The base only shrinks, which is enough because
    // the numbers never get shorter.
    for (unsigned number = 1; exists(candidate); ++number) {
        const std::string suffix = std::to_string(number);
        // No room left for the name: every shorter number was refused.
        if (suffix.size() >= kRecipeDirectoryNameLength)
            return {};
        if (base.size() + suffix.size() > kRecipeDirectoryNameLength)
            base.resize(kRecipeDirectoryNameLength - suffix.size());
        candidate = base + suffix;
    }
    // A name accepted at the first test comes back uncut, even if longer than eight characters.
    return candidate;
}

} // namespace td
