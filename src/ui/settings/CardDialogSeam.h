#pragma once
// The settings dialogs of the expansion cards (fieldbus, XBC-128E, XBC-64E and memory
// card) are registered here by card type. The expansion slots dialog runs the registered
// runner on its own copy of the card's settings, so that the edits reach the project only
// when the slots dialog ends with OK. A card type without a runner opens nothing.

#include <cstdint>
#include <functional>

namespace td {

class DBase;

// Runs the card's settings dialog modally on the settings object given.
using CardDialogRunner = std::function<void(DBase& settings)>;

// An empty runner removes the card type's dialog.
void SetCardDialog(int32_t cardType, CardDialogRunner runner);
// Null when no dialog is registered for the card type.
const CardDialogRunner* GetCardDialog(int32_t cardType);

} // namespace td
