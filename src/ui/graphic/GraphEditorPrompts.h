#pragma once
// The questions the graphic editor's controller puts to the user in dialogs: the name of
// a new symbol, and which of several overlapping objects to edit. The controller reaches
// its dialogs only through these, so that it stays free of the widget toolkit.

#include <string>
#include <vector>

namespace td {

class DGrObject;

// "Create symbol" asking for a name, empty at first; false on Cancel, else the typed name
// (OEM) in name.
bool AskNewSymbolName(std::string& name);
// The object chooser over the candidates; the chosen one, or null on Cancel.
DGrObject* AskObjectToEdit(const std::vector<DGrObject*>& candidates);

} // namespace td
