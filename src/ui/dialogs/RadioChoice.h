#pragma once
// The layout of the small choice dialogs: a group of radio buttons (the control id as the
// object name, the button's position as its choice) above OK and Cancel.

#include <QButtonGroup>

#include <initializer_list>
#include <utility>

class QDialog;

namespace td {

// The group's buttons answer checkedId() with their choice (0, 1, ...), -1 with none.
QButtonGroup* BuildRadioChoice(QDialog* dialog, const char* groupTitle,
                               std::initializer_list<std::pair<int, const char*>> buttons);
// Checks the button of the choice; -1 (or any other value) clears them all.
void SetRadioChoice(QButtonGroup* group, int choice);

} // namespace td
