/*
 * Decides how macro steps are numbered and where a step may be inserted, dropped or pasted. Step
 * numbers run from 1 without gaps, and a jump may only be the last step. The number functions
 * rewrite the caller's list and return the new step's number without adding it; the checks only
 * answer.
 */
#include "ui/project/MacroTreeRules.h"

#include "objects/lists/DMacroEventContainer.h"
#include "objects/lists/KeySteps.h"

#include <algorithm>

namespace td {

int32_t LowestFreeMacroNumber(const std::vector<int32_t>& used)
{
    // Counts up from 0 to the first number not in use: {0, 1, 3} gives 2, an empty list 0.
    int32_t number = 0;
    while (std::find(used.begin(), used.end(), number) != used.end())
        ++number;
    return number;
}

namespace {

// Moves every number from first on one up; the new step's number is first.
int32_t openGapAt(std::vector<int32_t>& numbers, int32_t first)
{
    // With first = 2, {1, 2, 3} becomes {1, 3, 4}, which leaves 2 free.
    for (int32_t& number : numbers) {
        if (number >= first)
            ++number;
    }
    return first;
}

} // namespace

int32_t NumberInsertedAt(std::vector<int32_t>& numbers, int32_t target, bool jump)
{
    // A jump goes to the end whatever the target, so no number moves: after three steps it gets 4.
    if (jump)
        return static_cast<int32_t>(numbers.size()) + 1;
    return openGapAt(numbers, std::max(target, 1));
}

int32_t NumberInsertedAfter(std::vector<int32_t>& numbers, int32_t target, bool jump)
{
    if (jump)
        return static_cast<int32_t>(numbers.size()) + 1;
    return openGapAt(numbers, target + 1);
}

void RenumberAfterDelete(std::vector<int32_t>& numbers, int32_t deleted)
{
    // The deleted number must already be out of the list: {1, 3, 4} without 2 becomes {1, 2, 3},
    // whereas a 2 still in it would collide with the old 3.
    for (int32_t& number : numbers) {
        if (number > deleted)
            --number;
    }
}

MacroButtonStates GetMacroButtonStates(bool selected, const MacroShape& macro)
{
    MacroButtonStates states;
    states.insert = selected && macro.steps < DMacroEventContainer::kMaxSteps;
    // Appending after a jump would take it from the last place; inserting stays possible.
    states.append = selected && !macro.hasJump && macro.steps < DMacroEventContainer::kMaxSteps;
    states.edit = selected;
    return states;
}

bool CanDropStepOn(const MacroShape& target, bool targetIsJump, bool draggedIsJump, bool sameMacro)
{
    // A full macro still takes its own steps, because moving one adds none.
    const bool room = target.steps < DMacroEventContainer::kMaxSteps ||
                      (target.steps == DMacroEventContainer::kMaxSteps && sameMacro);
    return room && !targetIsJump && !(draggedIsJump && target.hasJump);
}

bool CanPasteStepOn(const MacroShape& target, bool targetIsJump, bool pastedIsJump)
{
    return target.steps < DMacroEventContainer::kMaxSteps && !targetIsJump && !(pastedIsJump && target.hasJump);
}

bool KeepsMacroRules(DMacroEventContainer& macro)
{
    const int32_t count = macro.GetCount();
    if (count > DMacroEventContainer::kMaxSteps)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        DMacroKey* step = macro.GetStepAt(i);
        if (!step)
            return false;
        if (step->type.GetValue() == KeyFunction::BlockJump && i != count - 1)
            return false;
    }
    return true;
}

std::string PastedMacroName(const std::string& name, size_t maxLength,
                            const std::function<bool(const std::string&)>& taken)
{
    for (uint32_t n = 1;; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        // The name is cut, not the suffix: with maxLength 10, "Station12" becomes "Statio (1)".
        // The room is worked out anew for each n, as " (10)" is one character longer.
        const size_t room = maxLength > suffix.size() ? maxLength - suffix.size() : 0;
        std::string candidate = name.substr(0, room) + suffix;
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace td
