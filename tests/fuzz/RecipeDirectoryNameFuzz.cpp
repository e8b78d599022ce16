// Fuzz target: the recipe directory name made from pasted text. The first line is the
// clipboard text, the other lines the names of the existing directories. The name has at
// most eight letters, digits and '_' and is none of the existing names.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "core/CharFilters.h"
#include "setup/RecipeDirectoryNames.h"

#include <set>
#include <sstream>
#include <string>

using namespace td;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string text;
    std::getline(lines, text);
    std::set<std::string> existing;
    for (std::string line; std::getline(lines, line);)
        existing.insert(line);
    const std::string pasted = RecipeDirectoryNameFromText(text);
    fuzz::Require(pasted.size() <= kRecipeDirectoryNameLength);
    fuzz::Require(AllCharsMatch(pasted, &IsRecipeNameChar));
    if (pasted.empty())
        return 0;
    const std::string name =
        MakeUniqueRecipeDirectoryName(pasted, [&](const std::string& n) { return existing.count(n) != 0; });
    fuzz::Require(name.size() <= kRecipeDirectoryNameLength);
    fuzz::Require(AllCharsMatch(name, &IsRecipeNameChar));
    fuzz::Require(name.empty() || existing.count(name) == 0);
    return 0;
}
