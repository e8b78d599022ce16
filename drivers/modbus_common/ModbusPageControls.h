#pragma once
// What the configuration pages of the Modbus drivers share for their controls: texts between
// the record's 8-bit bytes and the controls, labels bound to their control, refusing a
// control's value, and the radio buttons of a 0/1 option.

#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace td {

QString latin1(const std::string& text);
std::string fromEdit(const QLineEdit* edit);
// A label whose mnemonic moves the focus to the buddy.
QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent);
// Tells the user why the control's value is refused, gives it the focus with an edit box's
// text selected; false, so that a page can refuse in one statement.
bool refuse(const char* message, QWidget* control);

// A pair of radio buttons for a 0/1 option, named after their control numbers; the second
// button stands for 1.
class RadioPair {
public:
    RadioPair(QWidget* parent, const QString& first, int firstId, const QString& second, int secondId, bool value);
    bool Value() const;
    QRadioButton* First() const { return m_first; }
    QRadioButton* Second() const { return m_second; }

private:
    QRadioButton* m_first;
    QRadioButton* m_second;
};

} // namespace td
