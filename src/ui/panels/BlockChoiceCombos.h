#pragma once
// The pair of combo boxes that choose a jump target: the block numbers (editable) and the
// names of the blocks that have one, each following the other. Names are shown as the name
// combo shows text: converted to the ANSI code page unless it shows the terminal's own
// characters.

class QComboBox;
class QString;

namespace td {

// Every block of the project in container order: its number into numbers, its name, when
// it has one, into names.
void FillBlockChoiceCombos(QComboBox& numbers, QComboBox& names);
// names selects the name of the block numbered by the text; none when there is no such
// block or it has no name.
void SelectBlockNameOfNumber(QComboBox& names, const QString& numberText);
// numbers shows the number of the first block whose name names shows; unchanged when no
// block has that name.
void ShowBlockNumberOfName(QComboBox& numbers, const QComboBox& names);

} // namespace td
