#pragma once
// The editable combo boxes of the windows: what the user types into the edit is what the
// box holds, as typed.

#include <QComboBox>

namespace td {

// Makes the combo box editable without the completer Qt gives an editable box. That
// completer completes a typed text inline to the first longer item ("HH:MM" shows as
// "HH:MM:SS", the rest selected), Enter takes the completion, and a text differing from an
// item in case only becomes the item: the user's own entry would be stored changed.
inline void MakeEditable(QComboBox& combo)
{
    combo.setEditable(true);
    combo.setCompleter(nullptr);
}

} // namespace td
