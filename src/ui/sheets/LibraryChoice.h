#pragma once
// The message library choice of a library text: a combo box of the numbers of the
// project's message libraries (the text library's tables below the language tables, which
// are never offered) and one of the names of the named ones, in library order, that mirror
// each other.

#include <cstdint>
#include <optional>

class QComboBox;
class QString;

namespace td {

// Fills numbers with every message library's number and names with every non-empty name.
void FillLibraryCombos(QComboBox& numbers, QComboBox& names);
// Selects the name of the message library the text numbers; no selection when the text is
// no number of a message library or that library has no name.
void SelectLibraryName(const QString& numberText, QComboBox& names);
// The number of the first message library in library order whose name is the shown name.
std::optional<uint32_t> LibraryNumberOfName(const QString& shown, const QComboBox& names);

} // namespace td
