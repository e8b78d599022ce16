#pragma once
// Filling the combo boxes of dialogs and views from fields: the choices a field accepts,
// the field's current text selected, and the security level combos.

#include <string>

class QComboBox;

namespace td {

class DBase;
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
// FillComboFromChoices, then selects the item equal to text (an ANSI text; whole, case
// ignored); with none, no item is selected. True when one was found.
bool FillComboAndSelectText(const DDataField& field, QComboBox& combo, const std::string& text);
// Adds the names of the current project's symbols in library order (each symbol's long
// name where the terminal shows long names), then the names of the current terminal's
// built-in symbols; the names are converted from the terminal's code page unless the
// combo box shows that code page itself.
void FillSymbolNameCombo(QComboBox& combo);
// FillSymbolNameCombo, then selects the item equal to the field's text.
bool FillSymbolNameComboAndSelect(const DDataField& field, QComboBox& combo);
// Fills the number combo with "0" and then "1" to "8", and the text combo with an empty
// item and then the names of the eight security levels, converted from the terminal's
// code page unless the text combo shows that code page itself.
void FillLanguageTextCombos(QComboBox& numberCombo, QComboBox& textCombo, const DPassword& passwords);
// The security level pair of the access pages, for the object's security-level field. With
// the field found and supported by the terminal: the pair filled as FillLanguageTextCombos
// fills it from the project's passwords, the field's text selected in the level combo
// (whole text, case kept; nothing for a level outside "0" to "8") and the same index in
// the name combo. The user's choice in either combo is mirrored in the other from then on.
// Without a supported field both stay empty. Answers the field, or null.
DDataField* SetupSecurityLevelPair(QComboBox& levelCombo, QComboBox& nameCombo, DBase* object);

} // namespace td
