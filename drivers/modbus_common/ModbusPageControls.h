#pragma once
// What the configuration pages of the Modbus drivers share for their controls: texts between
// the record's 8-bit bytes and the controls, labels bound to their control, refusing a
// control's value.

#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QWidget;

namespace td {

QString latin1(const std::string& text);
std::string fromEdit(const QLineEdit* edit);
// A label whose mnemonic moves the focus to the buddy.
QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent);
// Tells the user why the control's value is refused, gives it the focus with an edit box's
// text selected; false, so that a page can refuse in one statement.
bool refuse(const char* message, QWidget* control);

} // namespace td
