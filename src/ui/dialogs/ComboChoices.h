#pragma once
// Filling the combo boxes of dialogs and views from fields: the choices a field accepts,
// the field's current text selected, and the security level combos.

class QComboBox;

namespace td {

class DDataField;
class DPassword;

// Adds every choice text of field that the field accepts, in choice order, with the
// choice number as the item's data.
void FillComboFromChoices(const DDataField& field, QComboBox& combo);
// Selects the item whose text equals the field's text (whole text, case ignored); with
// none, no item is selected. True when one was found.
bool SelectFieldTextInCombo(const DDataField& field, QComboBox& combo);
// FillComboFromChoices, then SelectFieldTextInCombo.
bool FillComboAndSelect(const DDataField& field, QComboBox& combo);
// Fills the number combo with "0" and then "1" to "8", and the text combo with an empty
// item and then the names of the eight security levels, converted from the terminal's
// code page unless the text combo shows that code page itself.
void FillLanguageTextCombos(QComboBox& numberCombo, QComboBox& textCombo, const DPassword& passwords);

} // namespace td
