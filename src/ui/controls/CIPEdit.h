#pragma once
// The edit box of a dotted IP address: typing takes digits, "." and the control keys
// (Backspace, the clipboard keys) only; other characters are dropped. Pasted text is
// taken as it comes: the dialogs check the addresses on OK with CheckAddresses.

#include <QLineEdit>

#include <initializer_list>

namespace td {

class CIPEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // The edits' texts in order, disabled edits included: at the first that is not a
    // valid address "Bad IP address" is shown, that edit takes the focus and the answer
    // is false.
    static bool CheckAddresses(std::initializer_list<CIPEdit*> edits);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace td
