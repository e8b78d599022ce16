#pragma once
// The names of recipe directories made from pasted text: the name is what the text starts
// with of letters, digits and '_', at most eight characters, made unique by a number at
// its end.

#include <functional>
#include <string>
#include <string_view>

namespace td {

// The longest name a recipe directory may have.
constexpr size_t kRecipeDirectoryNameLength = 8;

// The start of the text up to its first character that is not an ASCII letter, a digit or
// '_', cut to eight characters; empty when the text starts with none.
std::string RecipeDirectoryNameFromText(std::string_view text);
// The name itself while exists refuses it; else the first of name1, name2, ... that it
// does not refuse, the name cut so that name and number fit eight characters; empty when
// it refuses every number of up to seven digits.
std::string MakeUniqueRecipeDirectoryName(const std::string& name, const std::function<bool(const std::string&)>& exists);

} // namespace td
