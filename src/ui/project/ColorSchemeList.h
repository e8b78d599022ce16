#pragma once
// The scheme lists of the colour scheme dialog, the project settings and the graphic
// editor: "[Current default]" first, then the scheme files of a terminal family.

#include <string>

class QComboBox;

namespace td {

class Terminal;

// Fills the combo box with "[Current default]" and the scheme names of the model's family,
// nothing selected; false when the family's colour folder has no usable path.
bool FillColorSchemeList(QComboBox* combo, Terminal& model);
// The graphic editor's scheme combo box: the same list.
inline bool FillColorSchemeCombo(QComboBox* combo, Terminal& model)
{
    return FillColorSchemeList(combo, model);
}
// Selects the scheme of the OEM name: the entry of that name (without regard to case), else
// the first one that begins with it, else item 0. Answers the selected index.
int SelectColorScheme(QComboBox* combo, const std::string& oemName);

} // namespace td
