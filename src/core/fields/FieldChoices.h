#pragma once
// The choices of a field with a fixed set of values, as the lists of the dialogs offer
// them: only the choice texts the field itself accepts.

#include <functional>
#include <string>
#include <vector>

namespace td {

class DDataField;

// Appends every choice text of field (choices 0 to GetChoiceCount - 1) that the field
// accepts (IsValidText) to list; returns the choice count.
int FillListFromChoices(const DDataField& field, std::vector<std::string>& list);
// Calls visit with the number and text of every choice of field that the field accepts,
// in choice order; returns the choice count.
int ForEachAcceptedChoice(const DDataField& field, const std::function<void(int n, const char* text)>& visit);

} // namespace td
