#pragma once
// The choices of a field with a fixed set of values, as the lists of the dialogs offer
// them: only the choice texts the field itself accepts.

#include <string>
#include <vector>

namespace td {

class DDataField;

// Appends every choice text of field (choices 0 to GetChoiceCount - 1) that the field
// accepts (IsValidText) to list; returns the choice count.
int FillListFromChoices(const DDataField& field, std::vector<std::string>& list);

} // namespace td
