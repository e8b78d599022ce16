#pragma once
// The command buttons of the dialogs and form views: a push button that is a dialog item.

#include <cstdint>

class QPushButton;

namespace td {

// A push button with the text that is the dialog item with the id, with its tool tip.
QPushButton* DialogButton(const char* text, int32_t id, const char* toolTip);

} // namespace td
