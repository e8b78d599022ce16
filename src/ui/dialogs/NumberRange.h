#pragma once
// The framework's range check of a number a dialog took from one of its edits.

#include <cstdint>

class QWidget;

namespace td {

// A value outside min..max is refused with "Please enter an integer between min and max."
// and the focus goes to the control with its text selected.
bool CheckNumberRange(QWidget* control, int64_t value, int64_t min, int64_t max);

} // namespace td
