#pragma once
// The block choice of a jump: a combo box of the project's block numbers in block order
// and one of the names of the named blocks, sorted, that mirror each other.

#include <cstdint>
#include <optional>

class QComboBox;
class QString;

namespace td {

// Fills numbers with every block's number and names with every non-empty block name.
void FillBlockCombos(QComboBox& numbers, QComboBox& names);
// Selects the name of the block the text numbers; no selection when the text is no number
// of a block or that block has no name.
void SelectBlockName(const QString& numberText, QComboBox& names);
// The number of the first block in block order whose name is the shown name.
std::optional<int32_t> BlockNumberOfName(const QString& shown, const QComboBox& names);
// Shows the number as the combo's text, selecting its item when it has one.
void ShowBlockNumber(QComboBox& numbers, int64_t number);

} // namespace td
