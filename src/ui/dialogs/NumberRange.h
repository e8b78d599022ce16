#pragma once
// The framework's checks of what a dialog took from one of its edits: the range of a number
// and the length of a text.

#include <cstdint>

class QLineEdit;
class QString;
class QWidget;

namespace td {

// A value outside min..max is refused with "Please enter an integer between min and max."
// and the focus goes to the control with its text selected.
bool CheckNumberRange(QWidget* control, int64_t value, int64_t min, int64_t max);
// A text of more than max characters is refused with "Please enter no more than max
// characters." and the focus goes to the control with its text selected.
bool CheckTextLength(QWidget* control, const QString& text, int max);

// Reads the edit's text as an unsigned number within min..max into value: a text that is no
// such number is refused with "Please enter a positive integer.", a number outside the
// range by CheckNumberRange; a refused text gets the focus and value is left alone.
bool ReadUnsignedInRange(QLineEdit* edit, uint32_t min, uint32_t max, uint32_t& value);
// Reads the edit's text, blanks around it allowed, as a whole number into value: a text
// that is no such number is refused with "Please enter an integer." and gets the focus.
bool ReadInteger(QLineEdit* edit, int32_t& value);

} // namespace td
