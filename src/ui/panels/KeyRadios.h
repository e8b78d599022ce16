#pragma once
// The key radios of the key selection dialogs: "F1" to "F22" (ids 736 to 757) in two
// columns of eleven, showing which keys can be chosen.

#include "ui/panels/KeySelectionRules.h"

#include <array>
#include <cstdint>

class QGridLayout;
class QRadioButton;
class QWidget;

namespace td {

using KeyRadioArray = std::array<QRadioButton*, KeySelectionChoices::kKeys>;

constexpr int32_t kFirstKeyRadio = 736;

// Adds the radios to the grid, one exclusive group owned by the owner.
KeyRadioArray AddKeyRadios(QWidget* owner, QGridLayout& grid);
// Gives each radio its choice's text and state and checks key checked (0: none).
void ShowKeyChoices(const KeyRadioArray& radios, const KeySelectionChoices& choices, int32_t checked);
// The number of the first checked radio; 0 when none is checked.
int32_t GetCheckedKey(const KeyRadioArray& radios);

} // namespace td
