/*
 * Answers error-text queries from one map of controller number to text, which the two setters
 * change.
 */
#include "core/DriverErrorStandIn.h"

#include "core/DriverErrorSeam.h"

#include <map>

namespace td {

namespace {

std::map<int, std::string>& errorTexts()
{
    static std::map<int, std::string> texts;
    return texts;
}

} // namespace

std::optional<std::string> GetPlcDriverLastErrorText(int controller)
{
    const auto& texts = errorTexts();
    const auto it = texts.find(controller);
    if (it == texts.end())
        return std::nullopt;
    return it->second;
}

void SetStandInPlcDriverErrorText(int controller, std::optional<std::string> text)
{
    // No text removes the entry, so the lookup gives nullopt again; an empty string stays an entry
    // and is returned as text.
    if (text)
        errorTexts()[controller] = std::move(*text);
    else
        errorTexts().erase(controller);
}

void ResetStandInPlcDriverErrors()
{
    errorTexts().clear();
}

} // namespace td
