#pragma once
// The framework's range check of a number a dialog took from one of its edits.

#include <cstdint>

class QLineEdit;
class QWidget;

namespace td {

// A value outside min..max is refused with "Please enter an integer between min and max."
// and the focus goes to the control with its text selected.
bool CheckNumberRange(QWidget* control, int64_t value, int64_t min, int64_t max);

// Reads the edit's text as an unsigned number within min..max into value: a text that is no
// such number is refused with "Please enter a positive integer.", a number outside the
// range by CheckNumberRange; a refused text gets the focus and value is left alone.
bool ReadUnsignedInRange(QLineEdit* edit, uint32_t min, uint32_t max, uint32_t& value);

} // namespace td
