#pragma once
// The choice of one entry of a numbered list (the blocks, the message libraries) by its
// number or by its name: a combo box of the entries' numbers and one of the non-empty
// names that mirror each other. The list is handed over as a walk that calls its visitor
// with each entry's number and name (in the terminal's code page), in list order, until
// the visitor answers false.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QString;

namespace td {

using NumberedNameVisitor = std::function<bool(int64_t number, const std::string& name)>;
using NumberedNameWalk = std::function<void(const NumberedNameVisitor& visit)>;

// Fills numbers with every entry's number and names with every non-empty name, both in list
// order.
void FillNumberedNames(QComboBox& numbers, QComboBox& names, const NumberedNameWalk& walk);
// Selects the name of the first entry the text numbers, read as "%d" reads it (a typed
// "1 2" numbers entry 1); no selection when the text is no entry's number or that entry
// has no name.
void SelectNameOfNumber(const QString& numberText, QComboBox& names, const NumberedNameWalk& walk);
// The number of the first entry whose name is the shown name.
std::optional<int64_t> NumberOfName(const QString& shown, const QComboBox& names, const NumberedNameWalk& walk);

} // namespace td
