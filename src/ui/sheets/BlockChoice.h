#pragma once
// The block choice of a jump: a combo box of the project's block numbers in block order
// and one of the names of the named blocks, sorted, that mirror each other.

#include <cstdint>
#include <optional>
#include <string>

class QComboBox;
class QString;
class QWidget;

namespace td {

class DUnsigned;
class FieldBinding;

// Fills numbers with every block's number and names with every non-empty block name, in
// the project's block order.
void FillBlockCombos(QComboBox& numbers, QComboBox& names);
// Selects the name of the block the text numbers; no selection when the text is no number
// of a block or that block has no name.
void SelectBlockName(const QString& numberText, QComboBox& names);
// The number of the first block in block order whose name is the shown name.
std::optional<int32_t> BlockNumberOfName(const QString& shown, const QComboBox& names);
// Shows the number as the combo's text, selecting its item when it has one.
void ShowBlockNumber(QComboBox& numbers, int64_t number);
// Keeps the combos in step while the page lives: a number typed or chosen selects its
// block's name, a chosen name shows the number of the first block of that name.
void LinkBlockCombos(QWidget& page, QComboBox& numbers, QComboBox& names);
// The number combo's text bound to the field: digits and blanks up to limit characters; a
// number typed without a block is stored as typed.
void BindBlockNumber(FieldBinding& record, QWidget* owner, DUnsigned& field, std::string& text, QComboBox* numbers,
                     QWidget* label, int32_t limit);

} // namespace td
